// The game as the player starts it (the same start as app/main.cpp), ending
// at the first paint of its main window.

#include <QApplication>

#include "app/first_paint.h"
#include "app/start_game.h"
#include "platform/font_warm_up.h"

int main(int argc, char* argv[]) {
    quarnel::startReadingFonts();
    QApplication app(argc, argv);
    const quarnel::QuitAtFirstPaint quit("FrmMainGame");
    const auto game = quarnel::startGame();
    return app.exec();
}
