#include "core/high_score.h"

#include "state/numbers.h"

namespace quarnel {

std::string singleLine(std::string_view typed) {
    std::string out;
    out.reserve(typed.size());
    for (std::size_t i = 0; i < typed.size(); ++i) {
        const auto c = static_cast<unsigned char>(typed[i]);
        if (c < 0x20 || c == 0x7f) continue;
        // The Unicode line breaks: NEL (C2 85), LINE and PARAGRAPH SEPARATOR (E2 80 A8/A9).
        if (c == 0xc2 && i + 1 < typed.size() && static_cast<unsigned char>(typed[i + 1]) == 0x85) {
            ++i;
            continue;
        }
        if (c == 0xe2 && i + 2 < typed.size() && static_cast<unsigned char>(typed[i + 1]) == 0x80 &&
            (static_cast<unsigned char>(typed[i + 2]) == 0xa8 ||
             static_cast<unsigned char>(typed[i + 2]) == 0xa9)) {
            i += 2;
            continue;
        }
        out += typed[i];
    }
    return out;
}

HighScoreMail composeHighScore(const GameState& state, std::string_view name, std::string_view email) {
    HighScoreMail mail;
    mail.to = kHighScoreAddress;
    mail.subject = "Money - " + plainNumber(state.cash.value()) + "  Day - " + plainNumber(state.currentDay);
    mail.text = "Name - " + singleLine(name) + "  Email - " + singleLine(email);
    return mail;
}

std::string mailMessage(const HighScoreMail& mail) {
    return "To: " + singleLine(mail.to) + "\n" + "Subject: " + singleLine(mail.subject) +
           "\n"
           "MIME-Version: 1.0\n"
           "Content-Type: text/plain; charset=UTF-8\n"
           "Content-Transfer-Encoding: 8bit\n"
           "\n" +
           singleLine(mail.text) + "\n";
}

std::string highScoreNotSent(std::string_view reason) {
    return "Your high score could not be sent: " + std::string(reason) +
           ". Nothing was submitted; the game goes on.";
}

}  // namespace quarnel
