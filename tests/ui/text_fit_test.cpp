// No word-wrapped text of these windows is cut off: each label gets the
// height its lines need at the window's width.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QLabel>

#include "support/ui_session.h"

using namespace quarnel;

TEST(TextFit, LongDescriptionsShowEveryLine) {
    for (const WindowId id : {WindowId::FrmGoPublic, WindowId::FrmGetStats, WindowId::FrmStatement,
                              WindowId::FrmBudget, WindowId::FrmContent, WindowId::frmAbout}) {
        SCOPED_TRACE(std::string(windowName(id)));
        test::TestSession t;
        QWidget* w = t->show(id);
        ASSERT_NE(w, nullptr);
        QCoreApplication::processEvents();
        for (QLabel* label : w->findChildren<QLabel*>()) {
            if (!label->wordWrap() || label->text().isEmpty()) continue;
            SCOPED_TRACE(label->objectName().toStdString());
            EXPECT_GE(label->height(), label->heightForWidth(label->width()));
        }
        w->close();
    }
}
