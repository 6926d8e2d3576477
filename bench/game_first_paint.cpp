// The game as the player starts it (the same start as app/main.cpp), ending
// at the first paint of its main window.

#include <QApplication>

#include "app/start_game.h"
#include "bench/first_paint.h"

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    const quarnel::bench::QuitAtFirstPaint quit("FrmMainGame");
    const auto game = quarnel::startGame();
    return app.exec();
}
