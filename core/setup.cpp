#include "core/setup.h"

#include "state/numbers.h"

namespace quarnel {

bool acceptRegistration(GameState& state, Dialogs& dialogs, std::string& moneyText,
                        const std::string& companyName, const std::string& logoFile) {
    // The starting money must be a number; nothing is written otherwise.
    const auto typed = parseNumber(moneyText);
    if (!typed) {
        dialogs.message(
            "There was an error. Please make sure that all the fields are filled with the correct info.");
        return false;
    }

    // Out of range (above the maximum, or 0 or less): the player gets 100000.
    double money = *typed;
    if (money > kMaximumStartingMoney || money <= 0) {
        dialogs.message(
            "You want more than $250,000 for your business. That is not allowed. You'll get $100,000 "
            "instead.");
        moneyText = kReplacementStartingMoney;
        money = *parseNumber(moneyText);
    }
    state.cash.set(money);

    // The company needs a name; the cash stays written.
    if (trimmed(companyName).empty()) {
        dialogs.message("Your company must have a name.");
        return false;
    }

    // The logo is the file last chosen in the logo dialog.
    state.logoPath = logoFile;

    // The competitors start a little ahead.
    state.softtDiscValue = money + kCompetitorHeadStart;
    state.freinerValue = money + kCompetitorHeadStart;
    return true;
}

std::string companyCaption(const std::string& companyName) {
    return companyName + "®";
}

SkillBars settleSkillBar(int moved, int other) {
    // Each step back is itself a change that runs the rule again.
    while (moved > 0 && moved + other > kSkillPoints) --moved;
    return {moved, kSkillPoints - (moved + other)};
}

void fixGameOptions(GameState& state, const GameOptions& options) {
    state.options = options;
}

}  // namespace quarnel
