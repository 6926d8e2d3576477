/*
 * Declares the Qt version of Dialogs, whose counter of open boxes answers waiting(). The using
 * declarations keep the base class's other ask and message overloads visible, which these
 * overrides would otherwise hide.
 */
#pragma once

#include "state/dialogs.h"

namespace quarnel {

// The game's boxes as standard Qt message and input boxes.
class QtDialogs : public Dialogs {
public:
    using Dialogs::ask;
    using Dialogs::message;

    void message(const std::string& text, MessageIcon icon, const std::string& title) override;
    bool ask(const std::string& text, QuestionButtons buttons, MessageIcon icon,
             const std::string& title) override;
    std::optional<std::string> input(const std::string& prompt, const std::string& title,
                                     const std::string& defaultText) override;
    SaveFirst askSaveFirst(const std::string& text, const std::string& title) override;
    bool waiting() const override { return depth_ > 0; }

private:
    // Raised and lowered only by the Waiting guard. A box opened from within another box's event
    // loop makes it 2.
    int depth_ = 0;
};

}  // namespace quarnel
