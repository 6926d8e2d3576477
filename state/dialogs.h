#pragma once

#include <optional>
#include <string>

namespace quarnel {

inline const std::string kGameTitle = "Quarnel";

enum class MessageIcon { None, Information, Warning, Critical, Question };
enum class QuestionButtons { YesNo, OkCancel };
// The answers to "Do you want to save the game first?".
enum class SaveFirst { Save, Discard, Cancel };

// How the game speaks to the player: message boxes, questions and input boxes.
class Dialogs {
public:
    virtual ~Dialogs() = default;

    virtual void message(const std::string& text, MessageIcon icon, const std::string& title) = 0;
    // True for Yes or OK.
    virtual bool ask(const std::string& text, QuestionButtons buttons, MessageIcon icon,
                     const std::string& title) = 0;
    // The line typed, or nothing when the player cancelled.
    virtual std::optional<std::string> input(const std::string& prompt, const std::string& title,
                                             const std::string& defaultText) = 0;

    // A question with the buttons Save, Discard and Cancel. A player that
    // cannot be asked keeps the game: Cancel.
    virtual SaveFirst askSaveFirst(const std::string& text, const std::string& title) {
        (void)text;
        (void)title;
        return SaveFirst::Cancel;
    }

    // True while a box waits for the player; the timers stay still meanwhile.
    virtual bool waiting() const { return false; }

    void message(const std::string& text, MessageIcon icon = MessageIcon::None) {
        message(text, icon, kGameTitle);
    }
    bool ask(const std::string& text, QuestionButtons buttons = QuestionButtons::YesNo,
             MessageIcon icon = MessageIcon::None) {
        return ask(text, buttons, icon, kGameTitle);
    }
};

}  // namespace quarnel
