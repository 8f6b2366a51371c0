// The game window's side of the setup board and the tutor: opening and closing the two tool
// windows, and routing their buttons through the input gate.

#include "game/input_gate.h"
#include "game/new_game.h"
#include "game/setup_ok.h"
#include "ui/backdrop.h"
#include "ui/game_form.h"
#include "ui/game_menus.h"
#include "ui/info_panel.h"

namespace discora {

// --- setup board ----------------------------------------------------------------------------

void Form2::SetupBoardClick() {
    ShowGameOverVeil(false);
    SetStatus(tr("Click on the board to place a counter.").toStdString());
    setupBoard_ = new SetupBoard(*this, &backdrop_);
    setupBoard_->ShowBeside();
    // Called after the dialog is shown, because only visible tool windows count when the room for
    // the game window is worked out.
    PlaceOnScreen();
    // The result stays with the dialog, as cancelling needs it again: CancelSetupMode() takes it
    // by way of SetupCancelClick().
    setupBoard_->BackupMade = BeginSetupMode(flow_);
}

void Form2::SetupPatternClick(SetupPattern pattern) {
    TakeInput(g_, *this, Input::Move, [&] { ApplySetupPattern(flow_, pattern); });
}

void Form2::SetupOkClick() {
    TakeInput(g_, *this, Input::Command, [this] { SetupBoardOk(flow_); });
}

void Form2::SetupCancelClick(std::int16_t backupMade) {
    TakeInput(g_, *this, Input::Command, [&] { CancelSetupMode(flow_, backupMade); });
}

void Form2::CloseSetupBoard() {
    if (!setupBoard_) return;
    setupBoard_->hide();
    // Its own button's click may be what closes it.
    setupBoard_->deleteLater();
    // Cleared before placing, so the window no longer reckons with the dialog. If it was zoomed
    // down from 150 to 125 to make room and no other tool window is open, it goes back to 150.
    setupBoard_ = nullptr;
    PlaceOnScreen();
}

// --- tutor ----------------------------------------------------------------------------------

void Form2::RunTutorClick() {
    if (!TutorMayStart(flow_)) return;
    if (menus_->IsChecked(Menu::Keyboard)) KeyboardClick();
    ShowGameOverVeil(false);
    tutor_ = new Tutor(*this, &backdrop_);
    tutor_->ShowBeside(this);
    info_->ShowTutorLayout(true);
    PlaceOnScreen();
    // The session works on the tutor window by reference, so the window is made first and, in
    // CloseTutor(), goes last.
    tutorSession_ = std::make_unique<TutorSession>(flow_, *tutor_);
    tutorSession_->Load();
}

void Form2::TutorNextClick() {
    TakeInput(g_, *this, Input::Move, [this] {
        // Checked inside the gate, at the moment the click is handled, since the tutor may have
        // been closed by then.
        if (tutorSession_) tutorSession_->NextClick();
    });
}

void Form2::TutorWizardClick() {
    TakeInput(g_, *this, Input::Move, [this] {
        if (tutorSession_) tutorSession_->WizardClick();
    });
}

void Form2::TutorCloseClick() {
    TakeInput(g_, *this, Input::Command, [this] {
        // Without a session, or when the player does not confirm, the tutor stays as it is and the
        // game is not reset.
        if (!tutorSession_ || !tutorSession_->CloseConfirmed()) return;
        CloseTutor();
        ResetGame(flow_);
    });
}

void Form2::CloseTutor() {
    // The session tells whether the tutor is open, so a second call does nothing.
    if (!tutorSession_) return;
    tutorSession_->Unload();
    tutorSession_.reset();
    info_->ShowTutorLayout(false);
    if (tutor_) {
        tutor_->hide();
        tutor_->deleteLater();
        tutor_ = nullptr;
    }
    PlaceOnScreen();
}

}  // namespace discora
