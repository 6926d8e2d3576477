#include <QApplication>
#include <memory>

#include "core/session_ui.h"

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    // The game and its windows go before the application does.
    const std::unique_ptr<quarnel::Session> game(quarnel::startGame());
    return app.exec();
}
