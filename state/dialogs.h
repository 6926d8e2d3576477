#pragma once

#include <optional>
#include <string>

namespace quarnel {

inline const std::string kGameTitle = "Quarnel";

enum class MessageIcon { None, Information, Warning, Critical, Question };
enum class QuestionButtons { YesNo, OkCancel };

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
