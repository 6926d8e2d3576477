/*
 * Produces the statement text with its total line, either as the log stores it or for display with
 * CR LF pairs made into LF. The display form walks the log's pieces once, carrying a trailing CR
 * across each seam between pieces.
 */
#include "core/statement.h"

#include "state/numbers.h"

namespace quarnel {

std::string statementWithTotal(const GameState& state) {
    return state.statementText.text() + "\r\n" + " Total Company Value: " + plainNumber(state.cash.value());
}

std::string statementShown(const GameState& state) {
    const StatementLog& log = state.statementText;
    const std::string total = " Total Company Value: " + plainNumber(state.cash.value());
    std::string shown;
    // An upper bound: joining CR LF pairs only shortens the text, and 1 is the LF before the
    // total.
    shown.reserve(log.size() + 1 + total.size());
    // The log is kept in pieces, and an entry's CR LF may fall either side of
    // the seam between two of them.
    bool carriageReturnHeld = false;
    log.forEachPiece([&](std::string_view piece) {
        if (carriageReturnHeld) {
            // A CR held back from the last piece: with an LF next, the pair becomes one LF, so
            // pieces "a\r" and "\nb" give "a\nb"; otherwise the lone CR is kept.
            shown += piece.front() == '\n' ? "\n" : "\r";
            if (piece.front() == '\n') piece.remove_prefix(1);
            carriageReturnHeld = false;
        }
        for (std::size_t cr = piece.find("\r\n"); cr != std::string_view::npos; cr = piece.find("\r\n")) {
            shown.append(piece.substr(0, cr));
            shown += '\n';
            piece.remove_prefix(cr + 2);
        }
        carriageReturnHeld = !piece.empty() && piece.back() == '\r';
        if (carriageReturnHeld) piece.remove_suffix(1);
        shown.append(piece);
    });
    // A CR ending the last piece has no LF to pair with, so it is kept.
    if (carriageReturnHeld) shown += '\r';
    shown += '\n';
    shown += total;
    return shown;
}

}  // namespace quarnel
