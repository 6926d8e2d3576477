// The game's boxes as the player sees them: standard Qt message and input
// boxes with the game's title, and the timers held still while one waits.
#include "platform/qt_dialogs.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QInputDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <functional>

using namespace quarnel;

namespace {

// Records what a box showed while it was open, because after message, ask or input returns the box
// is gone. waiting captures dialogs.waiting() at that moment.
struct SeenBox {
    QString title;
    QString text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    bool waiting = false;
};

// Once the box is up, looks at it and then answers it with `answer`.
void whenABoxOpens(const std::function<void(QWidget*)>& answer) {
    // singleShot(0) queues the lambda, so it runs inside the modal box's own event loop once the
    // dialog call blocks. It answers the first visible message or input box among the top-level
    // widgets, and records a failure if there is none.
    QTimer::singleShot(0, [answer] {
        for (QWidget* w : QApplication::topLevelWidgets()) {
            if (w->isVisible() && (qobject_cast<QMessageBox*>(w) || qobject_cast<QInputDialog*>(w))) {
                answer(w);
                return;
            }
        }
        ADD_FAILURE() << "no box opened";
    });
}

// For an input dialog the cast fails, so text is empty and the icon is NoIcon; only the title and
// waiting are meaningful then.
SeenBox look(QWidget* w, const QtDialogs& dialogs) {
    auto* box = qobject_cast<QMessageBox*>(w);
    return {w->windowTitle(), box ? box->text() : QString(), box ? box->icon() : QMessageBox::NoIcon,
            dialogs.waiting()};
}

}  // namespace

TEST(QtDialogs, MessageIsAStandardBoxWithTheGameTitle) {
    QtDialogs dialogs;
    SeenBox seen;
    whenABoxOpens([&](QWidget* w) {
        seen = look(w, dialogs);
        qobject_cast<QMessageBox*>(w)->button(QMessageBox::Ok)->click();
    });
    dialogs.message("Your company must have a name.");
    EXPECT_EQ(seen.title, "Quarnel");
    EXPECT_EQ(seen.text, "Your company must have a name.");
    EXPECT_EQ(seen.icon, QMessageBox::NoIcon);
    // The dialogs report waiting while the box is up and stop as soon as it is answered; this is
    // the flag the game's timers follow.
    EXPECT_TRUE(seen.waiting);
    EXPECT_FALSE(dialogs.waiting());
}

TEST(QtDialogs, QuestionsAnswerYesNoAndOkCancel) {
    const struct {
        QuestionButtons buttons;
        QMessageBox::StandardButton pressed;
        bool answer;
    } cases[] = {
        {QuestionButtons::YesNo, QMessageBox::Yes, true},
        {QuestionButtons::YesNo, QMessageBox::No, false},
        {QuestionButtons::OkCancel, QMessageBox::Ok, true},
        {QuestionButtons::OkCancel, QMessageBox::Cancel, false},
    };
    // Each case gets a fresh QtDialogs. The ASSERT inside the answering lambda only returns from
    // that lambda, not from the test.
    for (const auto& c : cases) {
        QtDialogs dialogs;
        SeenBox seen;
        whenABoxOpens([&](QWidget* w) {
            seen = look(w, dialogs);
            QAbstractButton* button = qobject_cast<QMessageBox*>(w)->button(c.pressed);
            ASSERT_NE(button, nullptr);
            button->click();
        });
        // The title argument, "Sorry" here, replaces the game title, and MessageIcon::Warning
        // becomes QMessageBox::Warning. The pressed button maps to true for Yes or Ok and false
        // for No or Cancel.
        EXPECT_EQ(dialogs.ask("Distribute?", c.buttons, MessageIcon::Warning, "Sorry"), c.answer);
        EXPECT_EQ(seen.title, "Sorry");
        EXPECT_EQ(seen.icon, QMessageBox::Warning);
    }
}

TEST(QtDialogs, InputBoxGivesTheLineOrNothingWhenCancelled) {
    QtDialogs dialogs;
    whenABoxOpens([](QWidget* w) {
        auto* box = qobject_cast<QInputDialog*>(w);
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(box->windowTitle(), "End Game");
        EXPECT_EQ(box->labelText(), "Please type in the day you wish the game to end.");
        box->setTextValue("120");
        box->accept();
    });
    // An accepted input box returns the typed line.
    EXPECT_EQ(dialogs.input("Please type in the day you wish the game to end.", "End Game", ""), "120");

    // A rejected box returns std::nullopt, so a cancel stays distinct from an accepted empty line.
    whenABoxOpens([](QWidget* w) { qobject_cast<QInputDialog*>(w)->reject(); });
    EXPECT_EQ(dialogs.input("Please type in the day you wish the game to end.", "End Game", ""),
              std::nullopt);
}
