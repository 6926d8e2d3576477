// The yardstick for the game's start-up: a bare Qt Widgets program that opens
// one main window with a menu bar and ends at its first paint.

#include <QApplication>
#include <QMainWindow>
#include <QMenuBar>

#include "app/first_paint.h"

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    const quarnel::QuitAtFirstPaint quit("bare");
    QMainWindow window;
    window.setObjectName("bare");
    window.setWindowTitle("Bare");
    window.menuBar()->addMenu("File")->addAction("Exit");
    window.resize(484, 526);
    window.show();
    return app.exec();
}
