// A long game's memory: a busy company (201 young cheap shareware listings,
// each writing a statement line every day, about 5 KB) is played to the given
// day, then one thing the player does with its whole statement log is done
// once and timed:
//
//   quarnel_long_game_probe DAYS play|statement|autosave
//   quarnel_long_game_probe DAYS save FILE
//   quarnel_long_game_probe open FILE
//
// "play" only plays; "statement" opens the statement window and shows it;
// "autosave" is the monthly autosave, "save" Save Game... to FILE, and "open"
// Open Game... of FILE in a program that has played nothing. Prints the day,
// the log's size, the step's time and the program's peak memory;
// scripts/bench-long-game.sh runs each step in a program of its own, so each
// peak is that step's on top of the game.

#include <sys/resource.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QPlainTextEdit>
#include <QTemporaryDir>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

#include "app/window_factories.h"
#include "bench/busy_game.h"
#include "core/clock.h"
#include "core/statement_windows.h"
#include "platform/saved_games.h"
#include "platform/session.h"
#include "state/dialogs.h"

using namespace quarnel;
using namespace quarnel::bench;

namespace {

// Boxes are answered at once; a message (a failed save) is printed.
class PrintedDialogs : public Dialogs {
public:
    void message(const std::string& text, MessageIcon, const std::string&) override {
        std::printf("message: %s\n", text.c_str());
    }
    bool ask(const std::string&, QuestionButtons, MessageIcon, const std::string&) override { return false; }
    std::optional<std::string> input(const std::string&, const std::string&, const std::string&) override {
        return {};
    }
};

long peakKiB() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

// The busy company played from day 0, its month settling every 30 days.
GameState playedTo(int days) {
    GameState s = busyGame(true);
    for (int i = 0; i < kSharewareSlots; ++i) s.swRating[i] = 20;  // 5 x 20 is above every price: all cheap
    s.currentDay = 0;
    s.nextMonthDay = 30;
    FastRandom random;
    for (int day = 0; day < days; ++day) tick(s, random);
    return s;
}

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const bool opening = argc > 2 && std::string(argv[1]) == "open";
    const int days = opening ? 0 : argc > 1 ? std::atoi(argv[1]) : 1095;
    const std::string step = opening ? "open" : argc > 2 ? argv[2] : "play";
    const QString file = QString::fromLocal8Bit(opening ? argv[2] : argc > 3 ? argv[3] : "");
    if ((step == "save" || step == "open") && file.isEmpty()) {
        std::fprintf(stderr, "%s needs a file\n", step.c_str());
        return 2;
    }

    Session session(std::make_unique<PrintedDialogs>(), std::make_unique<FastRandom>(), QString());
    session.setWindowFactories(windowFactories());
    QTemporaryDir folder;
    session.setSaveFolder(folder.path());
    if (!opening) session.state() = playedTo(days);
    const long before = peakKiB();

    QElapsedTimer timer;
    timer.start();
    if (step == "statement") {
        auto* window = session.show<FrmStatement>(WindowId::FrmStatement);
        if (!window) return 1;
        QApplication::processEvents();
        window->Text1->viewport()->repaint();
    } else if (step == "save") {
        if (!session.savedGames().saveTo(file)) return 1;
    } else if (step == "autosave") {
        session.savedGames().autosave();
    } else if (step == "open") {
        if (!session.savedGames().openFrom(file)) return 1;
    } else if (step != "play") {
        std::fprintf(stderr, "unknown step %s\n", step.c_str());
        return 2;
    }
    const qint64 ms = timer.elapsed();
    std::printf("day %.0f, log %.1f MB: %s %lld ms, peak %.0f MiB (%.0f MiB before the step)\n",
                session.state().currentDay, static_cast<double>(session.state().statementText.size()) / 1e6,
                step.c_str(), static_cast<long long>(ms), static_cast<double>(peakKiB()) / 1024,
                static_cast<double>(before) / 1024);
    return 0;
}
