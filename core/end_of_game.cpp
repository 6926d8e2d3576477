/*
 * Works out the end-of-game verdict by setting the player's cash against each competitor's total,
 * which is its company value plus 500 times its share price. The verdict also carries the
 * statistics lines and, for a win or a loss, the uncle's letter, button caption and picture.
 * resultOf turns a verdict into a hall entry.
 */
#include "core/end_of_game.h"

#include "state/numbers.h"

namespace quarnel {

double softtDiscTotal(const GameState& state) {
    return state.softtDiscValue + state.softtDiscStockPrice.num() * 500;
}

double freinerTotal(const GameState& state) {
    return state.freinerValue + state.freinerStockPrice.num() * 500;
}

Verdict decideVerdict(const GameState& state) {
    const double cash = state.cash.value();
    const double softtDisc = softtDiscTotal(state);
    const double freiner = freinerTotal(state);

    Verdict v;
    v.company = state.options.companyName;
    v.day = state.currentDay;
    v.cash = cash;
    v.softtDisc = softtDisc;
    v.freiner = freiner;
    v.statistics = {
        "Company Statistics:",
        state.options.companyName + " - " + moneyText(cash),
        "SofttDisc - " + moneyText(softtDisc),
        "Zudodez Erer - " + moneyText(freiner),
    };
    // Winning needs cash strictly above both totals, so a tie with either competitor is a loss.
    // E.g. cash 10,000 beats SofttDisc at value 7,000 with share price 5 (total 9,500), but still
    // loses if Zudodez Erer totals 12,000.
    v.won = cash > softtDisc && cash > freiner;
    if (v.won) {
        v.letter =
            "From Your Rich Uncle: \"I gave you this money in hope that you would succeed. You never let "
            "me down when I was alive, and you still haven't. Keep the business: it's 100% yours. Make "
            "millions or even billions off of it!\"";
        v.buttonCaption = "You have succeeded. Exit Quarnel 2000.";
        v.pictureFile = "YouWin.bmp";
    } else {
        v.letter =
            "From Your Rich Uncle: \"Up to $250,000 dollars was available for you. You accepted the "
            "challenge and you did not succeed. This is the first time you have let me down. The "
            "company and all its cash and possesions are mine.\"";
        v.buttonCaption = "You did not succeed, try again. Exit Quarnel 2000.";
        v.pictureFile = "YouLose.bmp";
    }
    return v;
}

HallEntry resultOf(const Verdict& verdict) {
    return {verdict.company, verdict.cash, verdict.day, verdict.won, verdict.softtDisc, verdict.freiner, {}};
}

}  // namespace quarnel
