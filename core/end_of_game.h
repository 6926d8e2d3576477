#pragma once

#include <string>
#include <vector>

#include "state/game_state.h"
#include "state/hall_of_fame.h"

namespace quarnel {

// A competitor's final worth: its value plus 500 of its shares.
double softtDiscTotal(const GameState& state);
double freinerTotal(const GameState& state);

// The verdict of the rich uncle, worked out once when the game ends.
struct Verdict {
    bool won = false;
    // The figures it was decided on, at its moment.
    std::string company;
    double day = 0;
    double cash = 0;
    double softtDisc = 0;
    double freiner = 0;
    std::vector<std::string> statistics;  // the lines of the statistics list
    std::string letter;                   // the uncle's letter
    std::string buttonCaption;            // the caption of the button that ends the program
    std::string pictureFile;              // "YouWin.bmp" or "YouLose.bmp" in the program's folder
};

// The company wins only when its cash beats both competitors' totals; a tie loses.
Verdict decideVerdict(const GameState& state);

// The verdict's result for the hall of fame; the date is the caller's to give.
HallEntry resultOf(const Verdict& verdict);

}  // namespace quarnel
