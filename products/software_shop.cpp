/*
 * Holds the fixed shop catalogue of programming, art, sound and virus-detection software, and the
 * rules for buying from it. shopItems picks a line's table. ownedItem finds the entry that matches
 * the company's current tool of that line, and shopListText uses it to mark list entries as owned.
 * buySoftware writes the chosen entry into the game state, charges its price and records it on the
 * statement.
 */
#include "products/software_shop.h"

#include "state/numbers.h"

namespace quarnel {

namespace {

// Each description is its pieces below joined with nothing between them; the
// blanks at their ends and the runs of blanks belong to the text.
constexpr ShopItem kProgrammingTools[] = {
    {"B-BIL", "B-BIL", 0, -4, 99,
     "The Basic Beginners Instruction Language (B-BIL) allows for quick production of programs. "
     "With it's easy-to-use interface, you can start building professional applications right away. "
     " Price: $99  Quality: 0    Time: -2"},
    {"Smart Choice", "Smart Choice", 2, -2, 249,
     "Smart Choice is the best choice you can make. Smart Choice allows you to build robust programs in "
     "little time. The code is extremely easy to write and understand. Professional applications are just "
     "$249 away.  Quality: +2    Time: -1"},
    {"Easy Money 2000", "Easy Money 2000", 3, 0, 599,
     "Easy Money 2000 is designed to create lightning fast applications in little time. Easy Money 2000 "
     "is known for it's exceptional ability to create software designed for work. Build unlimited "
     "applications for "
     "only $599.  Quality: +3   Time: 0"},
    {"Couting", "Couting", 4, 4, 995,
     "Couting is a modified version of the C++ language. Professional programmers really like Couting as it "
     "allows you to make great programs with only a little bit of learning. If you want professional "
     "applications "
     "get this! It's only $995.  Quality: +4   Time: +2"},
    {"C++", "C++", 6, 8, 1995,
     "The C++ language is an extremely powerful language that can create almost any general purpose "
     "application. "
     "\"It's always the balance between time and quality. C++ can create quality programs\", says founder of "
     "Zevuvuva Veva. "
     "Price: $1995 and $400/mo. Quality: +6   Time: +4"},
};

constexpr ShopItem kArtPrograms[] = {
    {"The Max", "The Max", 1, 0, 699,
     "The Max is a simple to use computer graphics designer. It has been designed to allow inexperienced "
     "computer graphics designers produce quality graphics in no time. At an afforable price of $699, "
     "you can start designing graphics NOW!  Quality: +1   Time: -3"},
    {"EngineArt", "EngineArt", 2, 0, 1599,
     "EngineArt can produce quality art in the hands of a level 3 artist. EngineArt uses simple shapes "
     "such as cubes, spheres, etc. to produce 3D art. While circles, squares, etc. are used for 2D art. Best "
     "of all, it only "
     "costs $1599.  Quality: +2   Time: -1"},
    {"Special Art 2000", "Special Art 2000", 3, 0, 2099,
     "Special Art 2000 uses a simple interface to produce high quality art. This software even includes "
     "a wizard for creating characters in games, normally an extra $49, for FREE! Special Art 2000 can "
     "produce 3D and 2D grpahics. "
     " Cost: $2099  Quality: +3   Time: 0"},
    {"3D Start 3000", "3D Start 3000", 5, 0, 3995,
     "3D Start 3000 is designed to create robust graphics for computer games. This sofware is extremely good "
     "at 3D art, however, a patch is available for download for creating 2D art. 3D Start 3000 is designed "
     "for level 5 programmers. "
     " Price: $3995 and $100/mo.  Quality: +5   Time: +2"},
};

constexpr ShopItem kSoundPrograms[] = {
    {"Recorder", "Recorder", 1, 0, 199,
     "Recorder is a well-known brand of sound editors in Zevuvuva Veva. This version of Recorder is intended "
     "for small businesses. "
     "It includes basic sound editing, such as fade or 3D sound effects. This version of Recorder costs "
     "$199.  Quality: +1   Time: -1"},
    {"Recorder Professional", "Recorder Professional", 5, 0, 1599,
     "Recorder Professional is a suite of sound editing tools for large businesses. The majority of Softwaar "
     "Cities' large companies use Recorder "
     "Professional. This version of the popular Recorder series includes Voice Maker, Voice Changer and "
     "more. It costs "
     "$1599.  Quality +5   Time: 0"},
    {"HardRock Corder", "HardRock Corder", 8, 0, 2995,
     "HardRock Corder is designed for professional recording studios. Games benefit the most from this "
     "software."
     "\"HardRock Corder can actually make a voice from text. It can also make gunshot sounds to near "
     "perfection.\" "
     " Cost: $2995  Quality: +8   Time: +2"},
};

constexpr ShopItem kVirusDetectors[] = {
    {"Virus Detection Version 4", "Virus Detection 4", 50, 0, 199,
     "Viruses can creep into your system without any \"symptoms\". That's why you need Virus Detection 4. "
     "It'll catch viruses in their tracks. "
     "This version has been designed for personal or small business use and large businesses may experience "
     "problems. Purchase this software for only $199.  Chance of stopping a virus: 50%"},
    {"Virus Detection Version 4 Professional Edition", "Virus Detection 4 Prfessional Edition", 100, 0, 699,
     "Large businesses can be ruined by virus as their multi-million dollar plans can be deleted. Virus "
     "Detection 4 Professional Edition will stop "
     "every single virus that comes into your computer. The Professional Edition does a quick check every 5 "
     "minutes for viruses on your computer. Buy it now for only $699.  Chance of stopping a virus: 100%"},
};
}  // namespace

// The switch covers every line; the empty span is returned only for a value outside the enum.
std::span<const ShopItem> shopItems(ToolLine line) {
    switch (line) {
        case ToolLine::Programming: return kProgrammingTools;
        case ToolLine::Art: return kArtPrograms;
        case ToolLine::Sound: return kSoundPrograms;
        case ToolLine::Security: return kVirusDetectors;
    }
    return {};
}

// For the security line the value compared is the protection level. The first entry whose name and
// value both equal the held tool's gives the index, counted in the same table shopItems returns.
std::optional<int> ownedItem(const GameState& state, ToolLine line) {
    // A tool the company made itself may carry a shop tool's name; its value tells them apart.
    std::string_view name;
    double value = 0;
    switch (line) {
        case ToolLine::Programming:
            name = state.pgmToolName;
            value = state.pgmToolQuality.num();
            break;
        case ToolLine::Art:
            name = state.artToolName;
            value = state.artToolQuality;
            break;
        case ToolLine::Sound:
            name = state.soundToolName;
            value = state.soundToolQuality;
            break;
        case ToolLine::Security:
            name = state.virusToolName;
            value = state.virusProtection.num();
            break;
    }
    const auto items = shopItems(line);
    for (std::size_t i = 0; i < items.size(); ++i)
        if (items[i].toolName == name && items[i].value == value) return static_cast<int>(i);
    return std::nullopt;
}

// Builds the list entry at index: the entry's list text, with " (owned)" added when it is the
// company's current tool. An index outside the table yields an empty string, and nothing owned
// never adds the mark.
std::string shopListText(const GameState& state, ToolLine line, int index) {
    const auto items = shopItems(line);
    if (index < 0 || index >= static_cast<int>(items.size())) return {};
    std::string text(items[index].listText);
    if (ownedItem(state, line) == index) text += " (owned)";
    return text;
}

std::string purchaseStatementLine(const ShopItem& item) {
    // The price goes in parentheses after a leading blank, in the statement's own layout.
    return " Software Purchase: ($" + plainNumber(item.price) + ")";
}

// Returns Stay only when the art check fails.
WindowAfter buySoftware(GameState& state, Dialogs& dialogs, ToolLine line, std::optional<int> selected) {
    // Art software can be bought only once a programming tool with a non-blank name is held;
    // otherwise the window stays open and nothing changes.
    if (line == ToolLine::Art && trimmed(state.pgmToolName).empty()) {
        dialogs.message(kNeedProgrammingFirst, MessageIcon::Warning, "Sorry");
        return WindowAfter::Stay;
    }

    const auto items = shopItems(line);
    WindowAfter outcome = WindowAfter::Close;
    // A missing or out-of-range selection changes nothing and charges nothing.
    if (selected && *selected >= 0 && *selected < static_cast<int>(items.size())) {
        const ShopItem& item = items[*selected];
        switch (line) {
            case ToolLine::Programming:
                state.pgmToolName = item.toolName;
                state.pgmToolQuality = item.value;
                // Only a programming tool also replaces the tool time that makingTime may add.
                state.pgmToolTime = item.time;
                break;
            case ToolLine::Art:
                state.artToolName = item.toolName;
                state.artToolQuality = item.value;
                break;
            case ToolLine::Sound:
                state.soundToolName = item.toolName;
                state.soundToolQuality = item.value;
                break;
            case ToolLine::Security:
                state.virusToolName = item.toolName;
                // The detector's value becomes the protection level itself.
                state.virusProtection = item.value;
                break;
        }
        // The full price is taken from cash and then logged on the statement as a purchase line.
        state.cash.add(-item.price);
        appendStatement(state, purchaseStatementLine(item));
        outcome = WindowAfter::Close;
    }
    // Every path past the art check ends with this message.
    dialogs.message(kThankYouForPurchasing);
    return outcome;
}

}  // namespace quarnel
