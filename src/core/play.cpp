/*
 * Answers two small questions about the game state and the setup board, changing nothing itself.
 */
#include "core/play.h"

namespace discora {

bool BoardFree(const GameState& g) {
    return g.Phase == MatchPhase::PlayerToMove && g.TimerJob == kNoJob;
}

Cell NextSetupCell(Cell c) {
    switch (c) {
        case Cell::Empty:
            return Cell::White;
        case Cell::White:
            return Cell::Black;
        case Cell::Black:
            return Cell::Empty;
        case Cell::Highlight:
            break;
    }
    // A highlighted square leaves the switch and comes back unchanged.
    return c;
}

}  // namespace discora
