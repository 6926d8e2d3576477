#pragma once

// Making a product, alone or with a team: the product rule, the business
// software it needs, its quality and making time, the project slot it takes,
// the offers that follow, and the finishing and closing steps of the windows.

#include <optional>
#include <string>

#include "products/catalogue.h"
#include "state/dialogs.h"
#include "state/game_state.h"
#include "state/random.h"
#include "state/window_id.h"

namespace quarnel {

inline const std::string kAcceptTitle = "Accept";
inline const std::string kNoFreeSlotMessage =
    "There is no room for another product: every project place is taken. Distribute a finished product "
    "to free its place, then try again.";
inline const std::string kNoFreeCardSlotMessage =
    "There is no room for another simple card game: it must fit among your first 31 project places. "
    "Distribute a finished product to free a place, then try again.";

inline constexpr double kRecordersCost = 20000;

// The team chosen in the team window's three lists.
struct TeamSize {
    int programmers = 0;
    int artists = 0;
    int soundMakers = 0;
};

// What the player chose in a creation window when pressing its main button.
struct CreationOrder {
    CreationWindow window = CreationWindow::CreateSoftware;
    std::optional<int> category;
    std::optional<int> type;
    int complexity = -1;  // its index; with none chosen it counts as -1 in the time and quality sums
    std::string name;
    bool demo = false;
    bool recordersTicked = false;
    bool recordersEnabled = false;
    TeamSize team;  // the team window only
};

enum class MakeOutcome {
    NoRule,           // nothing matched the choices: the window closes, nothing changed
    MissingSoftware,  // a needed business program is missing: the window closes, nothing changed
    Declined,         // the player refused the making time: the window stays open
    NoFreeSlot,       // nowhere to keep the product: the window closes, nothing stored
    Made,             // the product took its slot: the window closes
};

struct MakeResult {
    MakeOutcome outcome = MakeOutcome::NoRule;
    std::optional<int> slot;  // the slot filled, when made
    WindowAfter after() const {
        return outcome == MakeOutcome::Declined ? WindowAfter::Stay : WindowAfter::Close;
    }
};

// The rule of the order's choices, with the company's learned products.
std::optional<ProductRule> ruleFor(const GameState& state, const CreationOrder& order);

// Tests the rule's business software in order, showing each failed test's message.
// False when the making stops.
bool checkNeeds(const GameState& state, Dialogs& dialogs, const ProductRule& rule);

// The rule's quality expression for complexity c, before any point is lost.
double qualityExpression(const GameState& state, const ProductRule& rule, int complexity);

// The starting quality: the expression, less Int(2r) when it reaches the rule's threshold.
double startingQuality(const GameState& state, Random& random, const ProductRule& rule, int complexity);

// Days of making: complexity part + base (divided by the team in the team window) + T.
double makingTime(const GameState& state, const ProductRule& rule, CreationWindow window, int complexity,
                  const TeamSize& team);

// The lowest free project slot the rule may take, or nothing.
std::optional<int> firstFreeSlotFor(const GameState& state, const ProductRule& rule);

// The offer that follows a product: adopt it as the company's own tool, or set up
// a web station for a music player. q is the starting quality.
void runOffer(GameState& state, Dialogs& dialogs, Random& random, const ProductRule& rule, int slot, double q,
              const std::string& name);

// The last adjustments to a freshly made product in slot s.
void finishProduct(GameState& state, Random& random, const CreationOrder& order, int slot);

// The main button of either creation window: every step from the rule to the
// finishing step. The window closes unless the result says otherwise, and its
// closing runs closeCreation().
MakeResult makeProduct(GameState& state, Dialogs& dialogs, Random& random, const CreationOrder& order);

// Run on every closing of a creation window: a product that did not take slot 0
// is finished after the product in the slot below, so the completion day of that
// slot is added to its own. Nothing is added when either slot was emptied in the
// meantime. filledSlot is none afterwards.
void closeCreation(GameState& state, std::optional<int>& filledSlot);

}  // namespace quarnel
