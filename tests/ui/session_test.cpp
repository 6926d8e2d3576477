#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QEvent>
#include <QWidget>

#include "support/ui_session.h"

using namespace quarnel;

namespace {

class FrmSample : public QWidget {
    Q_OBJECT
public:
    explicit FrmSample(Session&) { setObjectName("FrmSample"); }
};

}  // namespace

TEST(Session, ModelessWindowsAreSingle) {
    test::TestSession t;
    FrmSample* first = t->show<FrmSample>();
    EXPECT_EQ(t->show<FrmSample>(), first);
    EXPECT_TRUE(first->isVisible());

    first->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(t->find<FrmSample>(), nullptr);
    EXPECT_NE(t->show<FrmSample>(), nullptr);
}

TEST(Session, AWindowClosedInAHandlerOpensAfreshAtOnce) {
    test::TestSession t;
    QWidget* first = t->show(WindowId::FrmReleaseDate);
    ASSERT_NE(first, nullptr);
    first->close();  // deleted only when the event loop comes round
    QWidget* second = t->show(WindowId::FrmReleaseDate);
    ASSERT_NE(second, nullptr);
    EXPECT_NE(second, first);
    EXPECT_TRUE(second->isVisible());
    EXPECT_EQ(t->find(WindowId::FrmReleaseDate), second);
}

TEST(Session, ProgramFolderEndsWithASlashAndEndingRunsOnce) {
    test::TestSession t;
    EXPECT_TRUE(t->appPath().endsWith('/'));
    int stops = 0;
    t->onEnding = [&] { ++stops; };
    t->endProgram();
    t->endProgram();
    EXPECT_EQ(stops, 1);
    EXPECT_TRUE(t.programEnded);
}

#include "session_test.moc"
