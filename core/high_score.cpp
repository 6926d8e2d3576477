#include "core/high_score.h"

#include "state/numbers.h"

namespace quarnel {

namespace {

// The longest line a mail may carry, without its line ending.
constexpr std::size_t kLongestMailLine = 998;

unsigned char byteAt(std::string_view text, std::size_t i) {
    return i < text.size() ? static_cast<unsigned char>(text[i]) : 0;
}

// The length of the line break at i (CR LF counts as one), or 0.
std::size_t lineBreakAt(std::string_view text, std::size_t i) {
    const unsigned char c = byteAt(text, i);
    if (c == '\r' && byteAt(text, i + 1) == '\n') return 2;
    if (c == '\r' || c == '\n' || c == '\v' || c == '\f' || c == '\t') return 1;
    // The Unicode line breaks: NEL (C2 85), LINE and PARAGRAPH SEPARATOR (E2 80 A8/A9).
    if (c == 0xc2 && byteAt(text, i + 1) == 0x85) return 2;
    if (c == 0xe2 && byteAt(text, i + 1) == 0x80 &&
        (byteAt(text, i + 2) == 0xa8 || byteAt(text, i + 2) == 0xa9))
        return 3;
    return 0;
}

// Lines no longer than a mail allows, cut between characters, never inside one.
std::string wrapped(std::string_view text) {
    std::string out;
    while (text.size() > kLongestMailLine) {
        std::size_t cut = kLongestMailLine;
        while (cut > 0 && (byteAt(text, cut) & 0xc0) == 0x80) --cut;  // not inside a UTF-8 character
        out += text.substr(0, cut);
        out += '\n';
        text.remove_prefix(cut);
    }
    out += text;
    return out;
}

}  // namespace

std::string singleLine(std::string_view typed) {
    std::string out;
    out.reserve(typed.size());
    for (std::size_t i = 0; i < typed.size(); ++i) {
        if (const std::size_t length = lineBreakAt(typed, i)) {
            out += ' ';
            i += length - 1;
            continue;
        }
        const unsigned char c = byteAt(typed, i);
        if (c < 0x20 || c == 0x7f) continue;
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
           wrapped(singleLine(mail.text)) + "\n";
}

std::string highScoreNotSent(std::string_view reason) {
    return "Your high score could not be sent: " + std::string(reason) +
           ". Nothing was submitted; the game goes on.";
}

}  // namespace quarnel
