#include "products/release_dates_windows.h"

#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/session_ui.h"
#include "platform/form_parts.h"
#include "platform/window_look.h"
#include "products/release_dates.h"

namespace quarnel {

FrmReleaseDate::FrmReleaseDate(Session& session, QWidget* parent) : QWidget(parent) {
    setObjectName("FrmReleaseDate");
    setWindowTitle("Find The Release Date");
    paintBlack(this);
    setFixedWidth(420);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(addBanner(session, this), 0, Qt::AlignHCenter);
    layout->addWidget(titleLabel("Find Release Date", this));
    layout->addWidget(
        textLabel("This window allows you to find the release date for a specific software package. The "
                  "release date can "
                  "help you determine which to build a web page for first, market first, etc... Use the list "
                  "box to view "
                  "when the product will be finished!",
                  this, "lblText"));

    // The list is built only when the window opens.
    List1 = new QListWidget(this);
    List1->setObjectName("List1");
    for (const std::string& line : releaseDateLines(session.state()))
        List1->addItem(QString::fromStdString(line));
    layout->addWidget(List1);

    Command1 = namedButton("Command1", "OK", this);
    layout->addWidget(Command1);
    connect(Command1, &QPushButton::clicked, this, &QWidget::close);
}

}  // namespace quarnel
