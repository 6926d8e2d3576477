#include "staff/learning_windows.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "platform/form_parts.h"
#include "platform/session.h"
#include "staff/learning.h"

namespace quarnel {

FrmLearnProduct::FrmLearnProduct(Session& session, QWidget* parent) : QWidget(parent), session_(session) {
    const FormFrame frame =
        standardFrame(this, session, WindowId::FrmLearnProduct,
                      {.caption = "Learn A Product",
                       .title = "Learn A Product",
                       .description = "Some products are too big to make without learning how first. Choose "
                                      "the product you want to learn to "
                                      "make and press Take The Course. The course fee is paid at once; when "
                                      "the course is over you will find "
                                      "the product under Learned Products when you make software."});

    QStringList entries;
    for (const Course& course : coursesOffered(session.state())) {
        entries << qs(courseEntry(course));
        products_.push_back(course.product);
    }
    frame.layout->addWidget(textLabel("I want to learn how to make", this, "lblWant"));
    cboCourse = promptList("cboCourse", "--Select Product--", entries, this);
    frame.layout->addWidget(cboCourse);
    lblUnderWay = textLabel(qs(courseUnderWay(session.state())), this, "lblUnderWay");
    frame.layout->addWidget(lblUnderWay);

    const CancelOkRow row =
        cancelOkRow(this, frame.layout, "Command2", "Cancel", "Command1", "Take The Course");
    Command1 = row.ok;
    Command2 = row.cancel;
    connect(Command1, &QPushButton::clicked, this, &FrmLearnProduct::takeIt);
}

void FrmLearnProduct::takeIt() {
    std::optional<int> product;
    if (const auto index = selectedIndex(cboCourse); index && *index < static_cast<int>(products_.size()))
        product = products_[*index];
    actOn(takeCourse(session_.state(), session_.dialogs(), product), this);
}

}  // namespace quarnel
