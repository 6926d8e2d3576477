// The first opening of Company History in a game that has just started: the
// game's windows are up, its history holds the given number of days, and the
// charts library is not loaded yet. Prints the opening's time, to the end of
// its first paint; scripts/bench-history-open.sh runs it in fresh programs.
//
//   quarnel_history_first_open [DAYS]     (default 1095)

#include <QApplication>
#include <QElapsedTimer>
#include <cstdio>
#include <cstdlib>
#include <memory>

#include "app/start_game.h"
#include "bench/busy_game.h"
#include "bench/no_dialogs.h"
#include "core/history_windows.h"
#include "platform/line_chart.h"
#include "platform/session.h"

using namespace quarnel;
using namespace quarnel::bench;

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    setChartsLibraryPath(QUARNEL_CHARTS_PATH);  // the one built with the benchmarks
    const int days = argc > 1 ? std::atoi(argv[1]) : 1095;

    const auto game = startGame(std::make_unique<NoDialogs>(), std::make_unique<FastRandom>(),
                                QApplication::applicationDirPath() + "/..");
    QApplication::processEvents();  // the start's first paint
    DayHistory& history = game->state().history;
    FastRandom random;
    for (int day = 1; day <= days; ++day) history.push_back(wanderingDay(day, random));

    QElapsedTimer timer;
    timer.start();
    game->show<FrmHistory>(WindowId::FrmHistory);
    QApplication::processEvents();
    std::printf("%.2f\n", static_cast<double>(timer.nsecsElapsed()) / 1e6);
    return 0;
}
