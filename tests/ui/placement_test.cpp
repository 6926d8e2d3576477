// Where windows open: by their frame, the top-placed ones near the top of the
// screen, the rest over the main window, and none exactly on top of another.
#include "platform/placement.h"

#include <gtest/gtest.h>

#include <QEventLoop>
#include <QGuiApplication>
#include <QPointer>
#include <QScreen>
#include <QTimer>
#include <QWidget>
#include <cstdlib>
#include <memory>

#include "support/desk.h"

using namespace quarnel;

namespace {

QRect availableArea() {
    return QGuiApplication::primaryScreen()->availableGeometry();
}

// Lets the event loop go round: windows that open others once they show do so.
void settle() {
    QEventLoop loop;
    QTimer::singleShot(0, &loop, &QEventLoop::quit);
    loop.exec();
}

void closeNow(QWidget* window) {
    QPointer<QWidget> gone = window;
    window->close();
    EXPECT_TRUE(test::closedAndGone(gone));
}

const char* nameOf(WindowId id) {
    return windowName(id).data();
}

}  // namespace

TEST(WindowPlacement, TopPlacedWindowsOpenSevenBelowTheTopOfTheScreenCentredAcrossIt) {
    test::Desk desk;
    desk.state().hasWebSpace = true;  // so the web products window opens alone
    desk.state().hasWebAccount = true;
    const QRect area = availableArea();
    for (WindowId id : {WindowId::FrmDistribute, WindowId::FrmMarketProduct, WindowId::FrmSignUpWeb,
                        WindowId::FrmMakeWebPage, WindowId::FrmAdvertise, WindowId::FrmAffiliate}) {
        QWidget* window = desk.t->show(id);
        ASSERT_NE(window, nullptr) << nameOf(id);
        settle();
        ASSERT_TRUE(window->isVisible()) << nameOf(id);
        const QRect frame = window->frameGeometry();
        EXPECT_EQ(frame.top(), area.top() + 7) << nameOf(id);
        EXPECT_LE(std::abs((frame.left() - area.left()) - (area.right() - frame.right())), 1) << nameOf(id);
        EXPECT_TRUE(area.contains(frame)) << nameOf(id);
        closeNow(window);
    }
    // The main window itself sits at the very top, centred too.
    const QRect main = desk.main->frameGeometry();
    EXPECT_EQ(main.top(), area.top());
    EXPECT_LE(std::abs((main.left() - area.left()) - (area.right() - main.right())), 1);
}

TEST(WindowPlacement, OtherWindowsOpenCentredOverTheMainWindowWhereverItIs) {
    test::Desk desk;
    const QRect area = availableArea();
    // The main window away from its place at the top: lower down, then in the
    // bottom-right corner.
    for (QPoint mainAt :
         {QPoint(area.left() + (area.width() - desk.main->frameGeometry().width()) / 2, area.top() + 40),
          QPoint(area.right() + 1 - desk.main->frameGeometry().width(),
                 area.bottom() + 1 - desk.main->frameGeometry().height())}) {
        desk.main->move(mainAt);
        const QRect main = desk.main->frameGeometry();
        ASSERT_EQ(main.topLeft(), mainAt);
        for (WindowId id : {WindowId::FrmGoPublic, WindowId::FrmGetStats, WindowId::FrmContent,
                            WindowId::FrmHaveYourSelf, WindowId::FrmEmployeeCount, WindowId::FrmHireVP}) {
            QWidget* window = desk.t->show(id);
            ASSERT_NE(window, nullptr) << nameOf(id);
            const QRect frame = window->frameGeometry();
            EXPECT_NE(frame.topLeft(), area.topLeft()) << nameOf(id);
            EXPECT_TRUE(area.contains(frame)) << nameOf(id);
            // Centred over the main window, unless that would take it off the
            // screen: then it touches the screen's edge on that side.
            const int across = frame.center().x() - main.center().x();
            const int down = frame.center().y() - main.center().y();
            if (frame.right() < area.right())
                EXPECT_LE(std::abs(across), 1) << nameOf(id);
            else
                EXPECT_LE(across, 0) << nameOf(id);
            if (frame.bottom() < area.bottom())
                EXPECT_LE(std::abs(down), 1) << nameOf(id);
            else
                EXPECT_LE(down, 0) << nameOf(id);
            closeNow(window);
        }
    }
}

TEST(WindowPlacement, TheWebAccountWindowOpensBesideTheWebProductsWindowNotOnIt) {
    test::Desk desk;
    desk.state().hasWebSpace = false;  // the web products window asks for an account once it shows
    QWidget* products = desk.t->show(WindowId::FrmMakeWebPage);
    ASSERT_NE(products, nullptr);
    settle();
    QWidget* account = desk.t->find(WindowId::FrmSignUpWeb);
    ASSERT_NE(account, nullptr);
    // Both want the same spot at the top; the one opened second steps down and right.
    EXPECT_EQ(products->frameGeometry().top(), availableArea().top() + 7);
    EXPECT_EQ(account->frameGeometry().topLeft(),
              products->frameGeometry().topLeft() + QPoint(kCascadeStep, kCascadeStep));
}

TEST(WindowPlacement, AWindowThatWouldCoverAnotherStepsAsideAndStaysOnTheScreen) {
    test::Desk desk;
    const QRect area = availableArea();
    QWidget* stats = desk.t->show(WindowId::FrmGetStats);
    ASSERT_NE(stats, nullptr);
    const QRect first = stats->frameGeometry();

    // Another window of the same size, opened over the main window too.
    auto twin = std::make_unique<QWidget>();
    twin->setFixedSize(stats->size());
    placeWindow(twin.get(), desk.main);
    twin->show();
    EXPECT_EQ(twin->frameGeometry().topLeft(), first.topLeft() + QPoint(kCascadeStep, kCascadeStep));

    // A window opened over one in the bottom-right corner cannot step down or
    // to the right: it steps left instead, and all of it shows.
    const QPoint corner(area.right() + 1 - first.width(), area.bottom() + 1 - first.height());
    stats->move(corner);
    ASSERT_EQ(stats->frameGeometry().topLeft(), corner);
    auto opened = std::make_unique<QWidget>();
    opened->setFixedSize(stats->size());
    placeWindow(opened.get(), stats);  // centred over the window in the corner
    opened->show();
    EXPECT_EQ(opened->frameGeometry().topLeft(), corner - QPoint(kCascadeStep, 0));
    EXPECT_TRUE(area.contains(opened->frameGeometry()));
}

TEST(WindowPlacement, AFrameLargerThanTheScreenKeepsItsTitleBarOnIt) {
    const QRect area(0, 30, 800, 570);  // a panel across the top
    const QSize tall(500, 700);
    const QPoint top = topCentreSpot(tall, area, 7);
    EXPECT_EQ(top, QPoint(150, 30));
    const QPoint over = centredOverSpot(tall, QRect(600, 400, 100, 100), area);
    EXPECT_EQ(over, QPoint(300, 30));
    const QSize wide(900, 200);
    EXPECT_EQ(keptInside(QPoint(-50, 500), wide, area), QPoint(0, 400));
}
