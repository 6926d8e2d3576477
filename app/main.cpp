#include <QApplication>

#include "core/session_ui.h"

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    quarnel::startGame();
    return app.exec();
}
