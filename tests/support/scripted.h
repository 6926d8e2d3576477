#pragma once

// Scripted stand-ins for the two seams: the player's answers and the random draws.

#include <gtest/gtest.h>

#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "state/dialogs.h"
#include "state/random.h"

namespace quarnel::test {

struct ShownBox {
    enum class Kind { Message, Question, Input } kind;
    std::string text;
    MessageIcon icon;
    std::string title;
    std::string defaultText;  // input boxes: the text the box starts with
};

// Records every box and answers questions and input boxes from queues. A
// question or input box with no answer queued fails the test, and so does an
// answer left unused.
class ScriptedDialogs : public Dialogs {
public:
    using Dialogs::ask;
    using Dialogs::message;

    ~ScriptedDialogs() override {
        EXPECT_TRUE(answers_.empty()) << answers_.size() << " answer(s) to questions never asked";
        EXPECT_TRUE(inputs_.empty()) << inputs_.size() << " input(s) never asked for";
        EXPECT_TRUE(saveFirst_.empty()) << saveFirst_.size() << " answer(s) to \"save first?\" never asked";
    }

    ScriptedDialogs& answerSaveFirst(SaveFirst choice) {
        saveFirst_.push_back(choice);
        return *this;
    }

    ScriptedDialogs& answer(bool yes) {
        answers_.push_back(yes);
        return *this;
    }
    ScriptedDialogs& type(std::optional<std::string> line) {
        inputs_.push_back(std::move(line));
        return *this;
    }

    void message(const std::string& text, MessageIcon icon, const std::string& title) override {
        shown.push_back({ShownBox::Kind::Message, text, icon, title, {}});
    }
    bool ask(const std::string& text, QuestionButtons, MessageIcon icon, const std::string& title) override {
        shown.push_back({ShownBox::Kind::Question, text, icon, title, {}});
        if (answers_.empty()) {
            ADD_FAILURE() << "Unexpected question: " << text;
            return false;
        }
        const bool yes = answers_.front();
        answers_.pop_front();
        return yes;
    }
    SaveFirst askSaveFirst(const std::string& text, const std::string& title) override {
        shown.push_back({ShownBox::Kind::Question, text, MessageIcon::Question, title, {}});
        if (saveFirst_.empty()) {
            ADD_FAILURE() << "Unexpected question: " << text;
            return SaveFirst::Cancel;
        }
        const SaveFirst choice = saveFirst_.front();
        saveFirst_.pop_front();
        return choice;
    }
    std::optional<std::string> input(const std::string& prompt, const std::string& title,
                                     const std::string& defaultText) override {
        shown.push_back({ShownBox::Kind::Input, prompt, MessageIcon::None, title, defaultText});
        if (inputs_.empty()) {
            ADD_FAILURE() << "Unexpected input box: " << prompt;
            return std::nullopt;
        }
        auto line = inputs_.front();
        inputs_.pop_front();
        return line;
    }

    // The texts of every box shown so far, in order.
    std::vector<std::string> texts() const {
        std::vector<std::string> out;
        for (const auto& box : shown) out.push_back(box.text);
        return out;
    }
    void clear() { shown.clear(); }

    std::vector<ShownBox> shown;

private:
    std::deque<bool> answers_;
    std::deque<std::optional<std::string>> inputs_;
    std::deque<SaveFirst> saveFirst_;
};

// Hands out the queued draws in order; when the queue runs dry it answers
// `fallback` (0.5 unless set), or fails the test when strict.
class ScriptedRandom : public Random {
public:
    ScriptedRandom() = default;
    ScriptedRandom(std::initializer_list<double> draws) : draws_(draws) {}

    ScriptedRandom& then(double draw) {
        draws_.push_back(draw);
        return *this;
    }
    ScriptedRandom& strict() {
        strict_ = true;
        return *this;
    }
    ScriptedRandom& fallback(double draw) {
        fallback_ = draw;
        return *this;
    }

    double next() override {
        ++drawn;
        if (draws_.empty()) {
            if (strict_) ADD_FAILURE() << "More random draws than scripted";
            return fallback_;
        }
        const double d = draws_.front();
        draws_.pop_front();
        return d;
    }
    std::size_t left() const { return draws_.size(); }

    int drawn = 0;

private:
    std::deque<double> draws_;
    bool strict_ = false;
    double fallback_ = 0.5;
};

}  // namespace quarnel::test
