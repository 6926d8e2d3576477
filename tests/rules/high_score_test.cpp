#include "core/high_score.h"

#include <gtest/gtest.h>

using namespace quarnel;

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
         "Name - AnnBcc: everyone@example.org  Email - a@bX-Evil: 1"},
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

TEST(HighScore, TypedTextLosesEveryLineBreak) {
    const struct {
        std::string typed, kept;
    } cases[] = {
        {"plain name", "plain name"},
        {"a\rb\nc\r\nd", "abcd"},
        {"tab\there\v\f", "tabhere"},
        {"x\xc2\x85y\xe2\x80\xa8z\xe2\x80\xa9!", "xyz!"},
        {"Zoë \xe2\x82\xac", "Zoë \xe2\x82\xac"},  // other letters and signs stay
        {std::string("nul\0byte", 8), "nulbyte"},
    };
    for (const auto& c : cases) EXPECT_EQ(singleLine(c.typed), c.kept);
}

TEST(HighScore, MessageHasHeadersThenTheText) {
    const HighScoreMail mail{kHighScoreAddress, "Money - 5  Day - 7", "Name - A\nB: c  Email - "};
    EXPECT_EQ(mailMessage(mail), "To: " + kHighScoreAddress +
                                     "\n"
                                     "Subject: Money - 5  Day - 7\n"
                                     "MIME-Version: 1.0\n"
                                     "Content-Type: text/plain; charset=UTF-8\n"
                                     "Content-Transfer-Encoding: 8bit\n"
                                     "\n"
                                     "Name - AB: c  Email - \n");
}
