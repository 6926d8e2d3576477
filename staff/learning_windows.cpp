/*
 * Shows the courses not yet learned in a list and passes the player's choice to takeCourse.
 * refresh rebuilds the list whenever a day passes. products_ maps each list position back to its
 * product, and dropped_ keeps a choice that a finished course removed from the list.
 */
#include "staff/learning_windows.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>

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

    frame.layout->addWidget(textLabel("I want to learn how to make", this, "lblWant"));
    cboCourse = promptList("cboCourse", "--Select Product--", {}, this);
    frame.layout->addWidget(cboCourse);
    lblUnderWay = textLabel("", this, "lblUnderWay");
    frame.layout->addWidget(lblUnderWay);

    const CancelOkRow row =
        cancelOkRow(this, frame.layout, "Command2", "Cancel", "Command1", "Take The Course");
    Command1 = row.ok;
    Command2 = row.cancel;
    connect(Command1, &QPushButton::clicked, this, &FrmLearnProduct::takeIt);
    // A choice of the player's own replaces one a course ending took away.
    connect(cboCourse, &QComboBox::activated, this, [this] { dropped_.reset(); });

    // Called before the dayPassed connection so that the list is filled when the window first
    // shows.
    refresh();
    // A course may end on any day while the window is open.
    connect(&session_, &Session::dayPassed, this, &FrmLearnProduct::refresh);
}

std::optional<int> FrmLearnProduct::chosenProduct() const {
    const auto index = selectedIndex(cboCourse);
    // A position with no matching entry in products_ counts as no choice.
    if (!index || *index >= static_cast<int>(products_.size())) return std::nullopt;
    return products_[*index];
}

void FrmLearnProduct::refresh() {
    // The choice is read before the list is cleared, because clearing loses it.
    const std::optional<int> chosen = chosenProduct();
    products_.clear();
    cboCourse->clear();
    for (const Course& course : coursesOffered(session_.state())) {
        cboCourse->addItem(qs(courseEntry(course)));
        products_.push_back(course.product);
    }
    cboCourse->setCurrentIndex(-1);
    // The chosen product keeps its place by product, not by position. For example, product 5 at
    // position 3 stays selected at position 3 once product 2 is learned and drops out, since the
    // list then runs 1, 3, 4, 5, 6.
    if (chosen) {
        const auto kept = std::find(products_.begin(), products_.end(), *chosen);
        if (kept != products_.end())
            cboCourse->setCurrentIndex(static_cast<int>(kept - products_.begin()));
        else
            dropped_ = chosen;
    }
    lblUnderWay->setText(qs(learningStatus(session_.state())));
}

void FrmLearnProduct::takeIt() {
    std::optional<int> product = chosenProduct();
    // For a dropped product, takeCourse finds it already learned and tells the player so.
    if (!product) product = dropped_;
    actOn(takeCourse(session_.state(), session_.dialogs(), product), this);
}

}  // namespace quarnel
