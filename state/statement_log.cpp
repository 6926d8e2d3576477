/*
 * Builds the log's whole text from its pieces, and compares a log with a text piece by piece
 * without joining the pieces.
 */
#include "state/statement_log.h"

#include <ostream>

namespace quarnel {

std::string StatementLog::text() const {
    std::string whole;
    whole.reserve(size());
    forEachPiece([&](std::string_view piece) { whole += piece; });
    return whole;
}

// Equal sizes mean the pieces, taken in order, use up the text exactly.
bool operator==(const StatementLog& log, std::string_view text) {
    if (log.size() != text.size()) return false;
    bool same = true;
    log.forEachPiece([&](std::string_view piece) {
        same = same && text.substr(0, piece.size()) == piece;
        text.remove_prefix(piece.size());
    });
    return same;
}

void PrintTo(const StatementLog& log, std::ostream* out) {
    *out << '"' << log.text() << '"';
}

}  // namespace quarnel
