#include "core/events.h"

#include <string>

#include "state/numbers.h"

namespace quarnel {

namespace {

// The boost of shareware sales that an offended person's web site brings.
const std::string kBoost = "almost";

void receptionistOffence(GameState& s, Dialogs& dialogs, Random& random) {
    if (!s.receptionistBlunt) return;
    const double x = intFloor(random.next() * 10000);
    if (x <= 7000) return;
    dialogs.message(
        "Your receptionist offended somebody. That person is now setting up a web site against your "
        "company.");
    s.salesMood = kBoost;
}

void virus(GameState& s, Dialogs& dialogs, Random& random) {
    const double y = intFloor(random.next() * 10000);
    if (y >= 10) return;
    const double z = intFloor(random.next() * 100);
    if (z <= s.virusProtection.num()) return;

    const double name = intFloor(random.next() * 1000);
    dialogs.message("The Y-" + plainNumber(name) + " virus has struck. You've lost all current projects!",
                    MessageIcon::Warning);
    // Every product in the making or not yet distributed is lost; the demand
    // and the shareware listings stay.
    for (int i = 0; i < kProjectSlots; ++i) {
        s.projName[i].clear();
        s.projDoneDay[i].clear();
    }
}

}  // namespace

bool sixtySecondEvents(GameState& s, Dialogs& dialogs, Random& random, bool musicOn) {
    if (s.salesMood == kBoost) s.salesMood.clear();
    receptionistOffence(s, dialogs, random);
    virus(s, dialogs, random);
    return musicOn;
}

}  // namespace quarnel
