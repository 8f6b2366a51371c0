/*
 * Answers from the match phase, setup mode and tutor state whether a kind of input is taken now,
 * changing nothing in the game.
 */
#include "game/input_gate.h"

#include "core/play.h"

namespace discora {

namespace {

bool MovePlaying(const GameState& g) {
    return g.Phase == MatchPhase::MovePlaying;
}

}  // namespace

bool InputTaken(const GameState& g, Input input) {
    switch (input) {
        case Input::Move:
            return BoardFree(g);
        case Input::Square:
            return BoardFree(g) || (InFreePlay(g) && !MovePlaying(g));
        case Input::Command:
            return !MovePlaying(g);
        case Input::History:
            return !MovePlaying(g) && g.SetupMode == kFalse && g.TutorState == TutorMode::Off;
        case Input::Anytime:
            return true;
    }
    // Reached only by a value outside the enumerators, which is refused.
    return false;
}

}  // namespace discora
