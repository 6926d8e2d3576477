/*
 * Tests the score mail. composeHighScore puts cash and day in the subject and the typed name and
 * email in the text, turning every line break into a space so typed text can never begin a new
 * header line. mailMessage writes the headers, a blank line and the text, flattens breaks again,
 * and wraps so that no line passes 998 characters or starts inside a UTF-8 letter.
 */
#include "core/high_score.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

using namespace quarnel;

// Cash prints without trailing zeros (1e6 as 1000000, 123456.5 as is); an empty name or email
// leaves its label with nothing after it.
TEST(HighScore, SubjectAndTextCarryCashDayNameAndEmail) {
    const struct {
        double cash, day;
        const char* name;
        const char* email;
        const char* subject;
        const char* text;
    } cases[] = {
        {123456.5, 210, "Mira", "mira@example.org", "Money - 123456.5  Day - 210",
         "Name - Mira  Email - mira@example.org"},
        {-300, 0, "", "", "Money - -300  Day - 0", "Name -   Email - "},
        {1e6, 1095, "Ann\r\nBcc: everyone@example.org", "a@b\nX-Evil: 1", "Money - 1000000  Day - 1095",
         "Name - Ann Bcc: everyone@example.org  Email - a@b X-Evil: 1"},
    };
    for (const auto& c : cases) {
        GameState s;
        s.cash.set(c.cash);
        s.currentDay = c.day;
        const HighScoreMail mail = composeHighScore(s, c.name, c.email);
        EXPECT_EQ(mail.to, kHighScoreAddress);
        EXPECT_EQ(mail.subject, c.subject);
        EXPECT_EQ(mail.text, c.text);
    }
}

TEST(HighScore, TypedTextTurnsEveryLineBreakIntoASpace) {
    const struct {
        std::string typed, kept;
    } cases[] = {
        {"plain name", "plain name"},
        {"a\rb\nc\r\nd", "a b c d"},
        {"tab\there\v\f", "tab here  "},
        {"x\xc2\x85y\xe2\x80\xa8z\xe2\x80\xa9!", "x y z !"},
        {"bell\a\x1b", "bell"},
        {"Zoë \xe2\x82\xac", "Zoë \xe2\x82\xac"},  // other letters and signs stay
        {std::string("nul\0byte", 8), "nulbyte"},
    };
    // Every kind of line break becomes one space each, including the multibyte ones in the fourth
    // case; bell, escape and NUL are dropped; other multibyte letters pass through unchanged.
    for (const auto& c : cases) EXPECT_EQ(singleLine(c.typed), c.kept);
}

TEST(HighScore, MessageHasHeadersThenTheText) {
    // The newline in the text is flattened here too, so mailMessage does not rely on the text
    // already being single-line.
    const HighScoreMail mail{kHighScoreAddress, "Money - 5  Day - 7", "Name - A\nB: c  Email - "};
    EXPECT_EQ(mailMessage(mail), "To: " + kHighScoreAddress +
                                     "\n"
                                     "Subject: Money - 5  Day - 7\n"
                                     "MIME-Version: 1.0\n"
                                     "Content-Type: text/plain; charset=UTF-8\n"
                                     "Content-Transfer-Encoding: 8bit\n"
                                     "\n"
                                     "Name - A B: c  Email - \n");
}

TEST(HighScore, NoLineOfTheMessageIsLongerThan998Characters) {
    GameState s;
    // Extreme cash and day make the subject as long as number formatting can make it.
    s.cash.set(-1.7976931348623157e308);
    s.currentDay = 1e300;
    const std::string longName =
        std::string(997, 'a') + "\xc3\xab" + std::string(3000, 'z');  // an e-umlaut at the cut
    // The name puts a two-byte letter near the wrap point, so the cut must fall outside it.
    const std::string message = mailMessage(composeHighScore(s, longName, std::string(2000, 'c')));
    std::size_t lineStart = 0, letters = 0;
    while (lineStart < message.size()) {
        const std::size_t end = message.find('\n', lineStart);
        ASSERT_NE(end, std::string::npos);
        EXPECT_LE(end - lineStart, 998u);
        const std::string line = message.substr(lineStart, end - lineStart);
        // A first byte of the form 10xxxxxx is a UTF-8 continuation byte, which would mean the
        // line began inside a letter.
        EXPECT_FALSE(!line.empty() && (static_cast<unsigned char>(line[0]) & 0xc0) == 0x80)
            << "cut inside a letter";
        letters += std::count(line.begin(), line.end(), 'z');
        lineStart = end + 1;
    }
    // Counting all 3000 'z' across the lines shows that wrapping splits lines without dropping
    // characters.
    EXPECT_EQ(letters, 3000u);  // nothing is lost in the wrapping
}
