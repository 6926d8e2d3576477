#pragma once

// A session for window tests: scripted boxes and draws, the assets folder as
// the program's folder, the game's window factories, and an end of program
// that is only recorded.

#include <QCoreApplication>
#include <QEvent>
#include <QPointer>
#include <QWidget>
#include <memory>

#include "app/window_factories.h"
#include "platform/session.h"
#include "support/scripted.h"

namespace quarnel::test {

struct TestSession {
    ScriptedDialogs* dialogs = nullptr;
    ScriptedRandom* random = nullptr;
    std::unique_ptr<Session> session;
    bool programEnded = false;

    TestSession() {
        auto d = std::make_unique<ScriptedDialogs>();
        auto r = std::make_unique<ScriptedRandom>();
        dialogs = d.get();
        random = r.get();
        session = std::make_unique<Session>(std::move(d), std::move(r), QString(QUARNEL_ASSETS_DIR));
        session->setWindowFactories(windowFactories());
        session->endProgramHook = [this] { programEnded = true; };
    }

    Session& operator*() { return *session; }
    Session* operator->() { return session.get(); }
    GameState& state() { return session->state(); }
};

// True once a window that closed has really been deleted.
inline bool closedAndGone(QPointer<QWidget>& window) {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return window.isNull();
}

}  // namespace quarnel::test
