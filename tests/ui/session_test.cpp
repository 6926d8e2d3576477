/*
 * Checks the session's window bookkeeping: an id with a factory entry shows a single window, a
 * closed window is replaced at once by a new one, and ending the program runs onEnding only once.
 */
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QEvent>
#include <QWidget>

#include "support/ui_session.h"

using namespace quarnel;

namespace {

// A window of the game's kind, built by a factory table of its own.
class FrmSample : public QWidget {
    Q_OBJECT
public:
    explicit FrmSample(Session&) {}
};

WindowFactories sampleFactories() {
    WindowFactories factories{};
    // Only the frmAbout entry is filled; every other id in this table has no factory.
    factories[static_cast<std::size_t>(WindowId::frmAbout)] = [](Session& s) -> QWidget* {
        auto* w = new FrmSample(s);
        w->setObjectName("frmAbout");
        return w;
    };
    return factories;
}

}  // namespace

TEST(Session, ModelessWindowsAreSingle) {
    test::TestSession t;
    static const WindowFactories factories = sampleFactories();
    t->setWindowFactories(factories);
    FrmSample* first = t->show<FrmSample>(WindowId::frmAbout);
    ASSERT_NE(first, nullptr);
    // A second show returns the window already open rather than building another.
    EXPECT_EQ(t->show<FrmSample>(WindowId::frmAbout), first);
    EXPECT_TRUE(first->isVisible());

    first->close();
    // Flushing DeferredDelete removes the closed window, so find returns null and show builds a
    // new one.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(t->find<FrmSample>(WindowId::frmAbout), nullptr);
    EXPECT_NE(t->show<FrmSample>(WindowId::frmAbout), nullptr);
    // The typed form answers nothing for a window of another class.
    t->setWindowFactories(windowFactories());
    ASSERT_NE(t->show(WindowId::FrmReleaseDate), nullptr);
    // The FrmReleaseDate window exists, but the typed find returns null because it is not an
    // FrmSample.
    EXPECT_EQ(t->find<FrmSample>(WindowId::FrmReleaseDate), nullptr);
}

TEST(Session, AWindowClosedInAHandlerOpensAfreshAtOnce) {
    test::TestSession t;
    QWidget* first = t->show(WindowId::FrmReleaseDate);
    ASSERT_NE(first, nullptr);
    first->close();  // deleted only when the event loop comes round
    QWidget* second = t->show(WindowId::FrmReleaseDate);
    ASSERT_NE(second, nullptr);
    // The old window is still waiting to be deleted, yet show builds a new one and find returns
    // it.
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
    // Calling endProgram twice runs onEnding once and sets programEnded.
    EXPECT_EQ(stops, 1);
    EXPECT_TRUE(t.programEnded);
}

#include "session_test.moc"
