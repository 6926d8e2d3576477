#include "app/start_game.h"

#include <QApplication>
#include <QIcon>

#include "app/window_factories.h"
#include "core/main_windows.h"
#include "core/startup_windows.h"
#include "platform/font_warm_up.h"
#include "platform/window_look.h"

namespace quarnel {

// The game starts with the first set-up window over the main window, which it
// shows disabled; the second set-up window is built when its turn comes.
std::unique_ptr<Session> startGame(std::unique_ptr<Dialogs> dialogs, std::unique_ptr<Random> random,
                                   QString appPath) {
    auto session = std::make_unique<Session>(std::move(dialogs), std::move(random), std::move(appPath));
    session->setWindowFactories(windowFactories());
    useGameText();
    QApplication::setWindowIcon(QIcon(session->assetPath("icon.png")));
    session->savedGames().tidyUpInterruptedWrites();
    finishReadingFonts();  // the windows measure their text as they are built
    auto* main = new FrmMainGame(*session);
    session->adopt(main);
    Session* game = session.get();
    session->beginSetUp = [game] { showSetUp(*game); };
    showSetUp(*session);
    return session;
}

void showSetUp(Session& session) {
    // A new game in the same run sets up with new windows.
    for (const WindowId id : {WindowId::FrmStartUp, WindowId::FrmStartUp2})
        delete session.find(id, FindHidden::Yes);
    auto* registration = new FrmStartUp(session);
    session.adopt(registration);
    registration->show();
}

bool openGameAtStart(Session& session, const QString& saveFile) {
    return session.savedGames().openFrom(saveFile);
}

}  // namespace quarnel
