#pragma once

#include <string>
#include <string_view>

#include "state/game_state.h"

namespace quarnel {

// Where every high score goes.
inline const std::string kHighScoreAddress = "highscores@quarnel.example";

inline const std::string kHighScoreSubmitted = "Your high score has been submitted!";

struct HighScoreMail {
    std::string to;
    std::string subject;  // "Money - " cash "  Day - " day
    std::string text;     // "Name - " name "  Email - " e-mail
};

// What the player typed, made safe to put in a mail: every line break or tab
// becomes a space and every other control character is taken out, so it can
// never start a new header.
std::string singleLine(std::string_view typed);

// The high-score mail for the cash and day of the moment and what the player typed.
HighScoreMail composeHighScore(const GameState& state, std::string_view name, std::string_view email);

// The whole message as a mail program reads it on its standard input: the
// headers, an empty line and the text, each line ending in a line feed and
// none longer than 998 characters.
std::string mailMessage(const HighScoreMail& mail);

// What the player is told when the score could not be sent, with the reason.
std::string highScoreNotSent(std::string_view reason);

}  // namespace quarnel
