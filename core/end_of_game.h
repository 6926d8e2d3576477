#pragma once

#include <string>
#include <vector>

#include "state/game_state.h"

namespace quarnel {

// A competitor's final worth: its value plus 500 of its shares.
double softtDiscTotal(const GameState& state);
double freinerTotal(const GameState& state);

// The verdict of the rich uncle, worked out once when the game ends.
struct Verdict {
    bool won = false;
    std::vector<std::string> statistics;  // the lines of the statistics list
    std::string letter;                   // the uncle's letter
    std::string buttonCaption;            // the caption of the button that ends the program
    std::string pictureFile;              // "YouWin.bmp" or "YouLose.bmp" in the program's folder
};

// The company wins only when its cash beats both competitors' totals; a tie loses.
Verdict decideVerdict(const GameState& state);

}  // namespace quarnel
