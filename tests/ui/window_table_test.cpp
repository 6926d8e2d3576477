// Every window of the game by its id: it is built by the factory table, or at
// the start of a game, or it is still to come. Every button and menu entry of
// the main window opens the window it names, or nothing while that window is
// still to come.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPointer>
#include <algorithm>
#include <array>
#include <set>
#include <string>

#include "app/window_factories.h"
#include "core/main_windows.h"
#include "support/ui_session.h"

using namespace quarnel;

namespace {

// Built once by the start of a game, never by a factory.
constexpr WindowId kBuiltAtStart[] = {WindowId::FrmStartUp, WindowId::FrmStartUp2, WindowId::FrmMainGame};

// Windows the game does not have yet. This list only shrinks; every window is built now.
constexpr std::array<WindowId, 0> kNotBuiltYet{};

template <class List>
bool listed(const List& list, WindowId id) {
    return std::find(std::begin(list), std::end(list), id) != std::end(list);
}

std::string nameOf(WindowId id) {
    return std::string(windowName(id));
}

// The names of the visible windows other than the main window.
std::set<std::string> openWindows() {
    std::set<std::string> names;
    for (QWidget* top : QApplication::topLevelWidgets())
        if (top->isVisible() && top->objectName() != "FrmMainGame")
            names.insert(top->objectName().toStdString());
    return names;
}

void closeOpenWindows() {
    for (QWidget* top : QApplication::topLevelWidgets())
        if (top->isVisible() && top->objectName() != "FrmMainGame") top->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void click(QWidget* target) {
    const QPointF at(5, 5);
    for (auto type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
        QMouseEvent event(type, at, target->mapToGlobal(at), Qt::LeftButton,
                          type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(target, &event);
    }
}

std::set<std::string> expectedAfterOpening(WindowId id) {
    if (listed(kNotBuiltYet, id)) return {};
    return {nameOf(id)};
}

}  // namespace

TEST(WindowTable, EveryIdHasItsFactoryOrIsStillToCome) {
    const WindowFactories& factories = windowFactories();
    std::set<std::string_view> names;
    for (const WindowEntry& w : kWindows) {
        SCOPED_TRACE(nameOf(w.id));
        EXPECT_TRUE(names.insert(w.name).second) << "two windows share a name";
        EXPECT_EQ(windowIdNamed(w.name), w.id);
        const bool hasFactory = factories[static_cast<std::size_t>(w.id)] != nullptr;
        if (listed(kBuiltAtStart, w.id))
            EXPECT_FALSE(hasFactory);
        else
            EXPECT_NE(hasFactory, listed(kNotBuiltYet, w.id)) << "a built window leaves the not-built list";
    }
    EXPECT_EQ(windowIdNamed("FrmNoSuchWindow"), std::nullopt);
}

TEST(WindowTable, EachFactoryBuildsItsOwnNamedWindowOnce) {
    test::TestSession t;
    for (const WindowEntry& w : kWindows) {
        if (listed(kBuiltAtStart, w.id) || listed(kNotBuiltYet, w.id)) continue;
        SCOPED_TRACE(nameOf(w.id));
        QWidget* window = t->show(w.id);
        ASSERT_NE(window, nullptr);
        EXPECT_EQ(window->objectName().toStdString(), nameOf(w.id));
        EXPECT_TRUE(window->isVisible());
        EXPECT_EQ(t->show(w.id), window) << "an open window comes to the front, no second one opens";
        EXPECT_EQ(t->find(w.id), window);
        if (w.id != WindowId::FrmWinLoss) window->close();  // closing the verdict ends the program
    }
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

TEST(WindowTable, EveryPictureButtonOpensItsWindow) {
    test::TestSession t;
    auto* main = new FrmMainGame(*t);
    t->adopt(main);
    main->show();
    // "Look At Tips" answers only with an advisor; the main window's loading starts a new game without one.
    t.state().hasAdvisor = true;
    for (const auto& button : main->pictureButtons()) {
        SCOPED_TRACE(button.picture->objectName().toStdString());
        closeOpenWindows();
        click(button.picture);
        EXPECT_EQ(openWindows(), expectedAfterOpening(button.window));
    }
    closeOpenWindows();
}

TEST(WindowTable, EveryMenuEntryOpensItsWindow) {
    test::TestSession t;
    auto* main = new FrmMainGame(*t);
    t->adopt(main);
    main->show();
    int entries = 0;
    for (QAction* action : main->findChildren<QAction*>()) {
        const QVariant window = action->property("window");
        if (!window.isValid()) continue;
        SCOPED_TRACE(action->objectName().toStdString());
        const std::optional<WindowId> id = windowIdNamed(window.toString().toStdString());
        ASSERT_TRUE(id.has_value());
        closeOpenWindows();
        action->trigger();
        EXPECT_EQ(openWindows(), expectedAfterOpening(*id));
        ++entries;
    }
    EXPECT_EQ(entries, 31);  // every entry that opens a window
    closeOpenWindows();
}
