/*
 * Shows the release-date lines in a list above an OK button that closes the window.
 */
#include "products/release_dates_windows.h"

#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "platform/form_parts.h"
#include "platform/session.h"
#include "products/release_dates.h"

namespace quarnel {

FrmReleaseDate::FrmReleaseDate(Session& session, QWidget* parent) : QWidget(parent) {
    const FormFrame frame = standardFrame(
        this, session, WindowId::FrmReleaseDate,
        {.caption = "Find The Release Date",
         .title = "Find Release Date",
         .description =
             "This window allows you to find the release date for a specific software package. The "
             "release date can help you determine which to build a web page for first, market first, "
             "etc... Use the list box to view when the product will be finished!"});

    // The list is built only when the window opens.
    List1 = new QListWidget(this);
    List1->setObjectName("List1");
    keepNarrow(List1);
    for (const std::string& line : releaseDateLines(session.state())) addName(List1, qs(line));
    frame.layout->addWidget(List1);

    Command1 = namedButton("Command1", "OK", this);
    frame.layout->addWidget(Command1);
    connect(Command1, &QPushButton::clicked, this, &QWidget::close);
    // OK is both the default and the Escape button, so Enter and Escape both close the window.
    setMainButton(this, Command1);
    setEscapeButton(this, Command1);
}

}  // namespace quarnel
