#include <QApplication>

#include "app/start_game.h"

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QApplication::setApplicationName("quarnelgame");  // names the folder of the autosave
    // The game and its windows go before the application does.
    const auto game = quarnel::startGame();
    // A saved game given to the program opens at once.
    const QStringList arguments = QApplication::arguments();
    if (arguments.size() > 1) quarnel::openGameAtStart(*game, arguments.at(1));
    return app.exec();
}
