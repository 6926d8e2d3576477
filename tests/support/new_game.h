#pragma once

// The three windows of a new game, made as the game makes them: the main
// window, the second set-up window waiting hidden, and the first one shown.

#include "core/main_windows.h"
#include "core/startup_windows.h"
#include "support/ui_session.h"

namespace quarnel::test {

struct NewGame {
    TestSession t;
    FrmMainGame* main = nullptr;
    FrmStartUp2* options = nullptr;
    FrmStartUp* registration = nullptr;

    NewGame() {
        main = new FrmMainGame(*t);
        t->adopt(main);
        options = new FrmStartUp2(*t);
        t->adopt(options);
        registration = new FrmStartUp(*t);
        t->adopt(registration);
        registration->show();
    }
};

}  // namespace quarnel::test
