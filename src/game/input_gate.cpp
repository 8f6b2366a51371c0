#include "game/input_gate.h"

#include "core/play.h"

namespace discora {

bool InputTaken(const GameState& g, Input input) {
    switch (input) {
        case Input::Move:
            return BoardFree(g);
        case Input::Square:
            return BoardFree(g) || (g.TutorState >= 2 && !g.MoveInProgress);
        case Input::Command:
            return !g.MoveInProgress;
        case Input::History:
            return !g.MoveInProgress && g.SetupMode == kFalse && g.TutorState == 0;
        case Input::Anytime:
            return true;
    }
    return false;
}

}  // namespace discora
