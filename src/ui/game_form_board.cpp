// The game window's board: a click on a square (by the mouse or by the keyboard's click key) and
// the second click of a quick pair, through the input gate to the match.

#include "game/input_gate.h"
#include "ui/game_form.h"

namespace discora {

void Form2::SquareClick(int index) {
    TakeInput(g_, *this, Input::Square, [&] {
        // The tutor counts the click once its move has been played out.
        match_.GridClick(index, [this] {
            if (tutorSession_) tutorSession_->BoardClicked();
        });
    });
}

void Form2::SquareDoubleClick(int index) {
    TakeInput(g_, *this, Input::Move, [&] { match_.GridDblClick(index); });
}

}  // namespace discora
