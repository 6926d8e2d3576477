#pragma once

// The windows of a new game, made as the game makes them: the main window
// and the first set-up window shown; the second is built when asked for, as
// the first one's Continue builds it.

#include "core/main_windows.h"
#include "core/startup_windows.h"
#include "support/ui_session.h"

namespace quarnel::test {

struct NewGame {
    TestSession t;
    FrmMainGame* main = nullptr;
    FrmStartUp* registration = nullptr;

    NewGame() {
        main = new FrmMainGame(*t);
        t->adopt(main);
        registration = new FrmStartUp(*t);
        t->adopt(registration);
        registration->show();
    }

    FrmStartUp2* options() { return optionsWindow(*t); }
};

}  // namespace quarnel::test
