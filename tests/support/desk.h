#pragma once

// The main window in a test session, for the paths that start at its picture
// buttons and menu entries.

#include <QAction>
#include <QCoreApplication>
#include <QLabel>
#include <QMouseEvent>

#include "core/main_windows.h"
#include "support/ui_session.h"

namespace quarnel::test {

struct Desk {
    TestSession t;
    FrmMainGame* main = nullptr;

    Desk() {
        main = new FrmMainGame(*t);
        t->adopt(main);
        main->show();
    }

    // Presses and releases a picture button.
    void press(const char* picture) {
        auto* target = main->findChild<QLabel*>(picture);
        ASSERT_NE(target, nullptr) << picture;
        const QPointF at(5, 5);
        for (auto type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
            QMouseEvent event(type, at, target->mapToGlobal(at), Qt::LeftButton,
                              type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton,
                              Qt::NoModifier);
            QCoreApplication::sendEvent(target, &event);
        }
    }

    void menu(const char* entry) {
        auto* action = main->findChild<QAction*>(entry);
        ASSERT_NE(action, nullptr) << entry;
        action->trigger();
    }

    GameState& state() { return t.state(); }
};

}  // namespace quarnel::test
