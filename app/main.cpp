#include <QApplication>

#include "app/start_game.h"

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    // The game and its windows go before the application does.
    const auto game = quarnel::startGame();
    return app.exec();
}
