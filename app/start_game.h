#pragma once

#include <QString>
#include <memory>

#include "platform/session.h"

namespace quarnel {

// Starts a game as the program does: the first set-up window, with the main
// window disabled behind it. Without seams the real message boxes and a
// clock-seeded generator are used. The caller owns the session and ends it
// before the application.
std::unique_ptr<Session> startGame(std::unique_ptr<Dialogs> dialogs = nullptr,
                                   std::unique_ptr<Random> random = nullptr, QString appPath = QString());

// Shows the set-up windows of a new game: the first one over the main window,
// which it shows disabled; the second waits, hidden, for its turn.
void showSetUp(Session& session);

// Opens the saved game the program was started with: the game goes straight on,
// or a message says what is wrong and the set-up window stays.
bool openGameAtStart(Session& session, const QString& saveFile);

}  // namespace quarnel
