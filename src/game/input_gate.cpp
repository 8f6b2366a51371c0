#include "game/input_gate.h"

#include "core/play.h"

namespace discora {

bool InputTaken(const GameState& g, Input input) {
    switch (input) {
        case Input::Move:
            return BoardFree(g);
        case Input::Square:
            return BoardFree(g) || (InFreePlay(g) && !g.MoveInProgress);
        case Input::Command:
            return !g.MoveInProgress;
        case Input::History:
            return !g.MoveInProgress && g.SetupMode == kFalse && g.TutorState == TutorMode::Off;
        case Input::Anytime:
            return true;
    }
    return false;
}

}  // namespace discora
