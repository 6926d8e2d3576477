#pragma once

// Boxes for the benchmarks, which play days on which no box ever opens.

#include <optional>
#include <string>

#include "state/dialogs.h"

namespace quarnel::bench {

class NoDialogs : public Dialogs {
public:
    void message(const std::string&, MessageIcon, const std::string&) override {}
    bool ask(const std::string&, QuestionButtons, MessageIcon, const std::string&) override { return false; }
    std::optional<std::string> input(const std::string&, const std::string&, const std::string&) override {
        return {};
    }
};

}  // namespace quarnel::bench
