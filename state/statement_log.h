#pragma once

#include <iosfwd>
#include <string>
#include <string_view>

#include "state/growing_list.h"

namespace quarnel {

// The company's statement: every entry of the game, each followed by CR LF.
// It grows by kilobytes a day and reaches tens of megabytes in a long game,
// so copies share its text (see GrowingList) and it is read in pieces.
class StatementLog {
public:
    static constexpr std::size_t kPieceSize = std::size_t{256} * 1024;

    StatementLog() = default;
    explicit StatementLog(std::string_view text) { append(text); }
    StatementLog& operator=(std::string_view text) {
        clear();
        append(text);
        return *this;
    }

    void append(std::string_view text) { chars_.append(text.data(), text.size()); }
    void clear() { chars_.clear(); }
    std::size_t size() const { return chars_.size(); }
    bool empty() const { return chars_.empty(); }

    // Calls visit(std::string_view) for each piece of the text in order; no
    // piece is empty.
    template <class Visit>
    void forEachPiece(Visit&& visit) const {
        chars_.forEachRun(
            [&](const char* text, std::size_t length) { visit(std::string_view(text, length)); });
    }
    // The whole text in one string.
    std::string text() const;

    friend bool operator==(const StatementLog& log, std::string_view text);
    friend bool operator==(const StatementLog& a, const StatementLog& b) { return a.chars_ == b.chars_; }

private:
    GrowingList<char, kPieceSize> chars_;
};

// Test frameworks print a log that differs as its text.
void PrintTo(const StatementLog& log, std::ostream* out);

}  // namespace quarnel
