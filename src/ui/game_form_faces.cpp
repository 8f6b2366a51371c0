// What the game flow, the dialogs and the tests see of the game window: the narrow faces it
// serves, each handed on to the board view, the displays, the menus or the services.
#include <QAction>
#include <QApplication>
#include <utility>

#include "files/settings.h"
#include "files/view_options.h"
#include "game/input_gate.h"
#include "game/new_game.h"
#include "platform/desktop_window.h"
#include "ui/backdrop.h"
#include "ui/board_view.h"
#include "ui/game_form.h"
#include "ui/game_menus.h"
#include "ui/info_panel.h"
#include "widgets/quit_question.h"

namespace discora {

// --- GameWindow ---------------------------------------------------------------------------

void Form2::DrawCell(int col, int row, SquareMark mark) {
    // Squares are addressed by column and row here, while grid() takes one running index.
    board_->DrawCell(col, row, mark);
}

void Form2::ShowFlipFrame(int col, int row, int frame) {
    board_->ShowFlipFrame(col, row, frame);
}

void Form2::ShowScores(int white, int black) {
    info_->ShowScores(white, black);
}

void Form2::SetStatus(const std::string& text) {
    // The text is read as UTF-8, which is what fromStdString expects.
    info_->SetStatus(QString::fromStdString(text));
}

void Form2::ShowSideToMove(int side) {
    info_->ShowSideToMove(side);
    // A change of side can alter the marks on the squares and what Undo and Redo may do, so both
    // are brought up to date with it.
    RefreshMoveList();
}

void Form2::ShowGameOverVeil(bool shown) {
    board_->ShowVeil(shown);
}

bool Form2::GameOverVeilShown() const {
    return board_->veilShown();
}

void Form2::EnableSuggestMove(bool enabled) {
    // Goes through the menus' stored flag, not straight to the entry: while the board is busy the
    // entry stays grey, and a true given then takes effect once the board is free.
    SetMenuEnabled(Menu::SuggestMove, enabled);
}

MsgResult Form2::MessageBox(const std::string& text, MsgIcon icon, MsgButtons buttons,
                            const std::string& title) {
    // The hold is a local object, so it lasts until the answer has been fetched and ends on every
    // way out, an exception included.
    SchedulerHold hold(scheduler_);
    return services_.MessageBox(text, icon, buttons, title);
}

// Qt keeps override cursors on a stack, so each set needs its own restore. busy_ keeps at most one
// of ours there: two calls here followed by one NormalPointer() bring the normal pointer back.
void Form2::BusyPointer() {
    if (busy_) return;
    busy_ = true;
    QApplication::setOverrideCursor(Qt::WaitCursor);
}

void Form2::NormalPointer() {
    // Without a pointer of our own on the stack there is nothing to take off; restoring anyway
    // could remove a cursor set elsewhere.
    if (!busy_) return;
    busy_ = false;
    QApplication::restoreOverrideCursor();
}

// A sound asked for while another is playing is dropped, not queued. The same happens unless
// SoundAvail is exactly 1.
void Form2::PlaySoundFile(const std::string& name) {
    if (g_.SoundBusy != kFalse || g_.SoundAvail != 1) return;
    // An effect that ended before this call returned must still clear the flag.
    g_.SoundBusy = kTrue;
    // The name is relative to the program's folder. The callback holds this window's pointer, so
    // the window must still exist when the effect ends.
    services_.PlayEffect(g_.AppDir + "/" + name, [this] { g_.SoundBusy = kFalse; });
}

// --- GameControls -------------------------------------------------------------------------

void Form2::SetMenuEnabled(Menu item, bool enabled) {
    menus_->SetEnabled(item, enabled);
}

void Form2::SetMenuChecked(Menu item, bool checked) {
    menus_->SetChecked(item, checked);
}

void Form2::SetLevelCaption(int level) {
    info_->SetLevelCaption(level);
}

void Form2::ShowLevelDisplay(bool shown) {
    info_->ShowLevelDisplay(shown);
}

void Form2::RestoreGameWindow() {
    show();
    // Below the tool windows that stand on it.
    lower();
    desktop::ReturnFocus(this);
}

void Form2::SettleMatch() {
    match_.Settle();
}

void Form2::DropPendingMove() {
    match_.DropPending();
}

// The menus hold back the entries that need a free board; the refresh then sets Undo and Redo,
// which SetBoardBusy does not touch, along with the marks on the squares.
void Form2::ShowBoardBusy(bool busy) {
    menus_->SetBoardBusy(busy);
    RefreshMoveList();
}

void Form2::DrawBoard() {
    board_->DrawBoard();
    // The marks are set apart from the counters, so a full redraw is followed by a refresh of
    // them.
    RefreshMoveList();
}

// --- GameDialogs --------------------------------------------------------------------------

void Form2::OpenNewGameDialog(std::function<void()> begun) {
    // Kept for NewGameDialogClosed(), which runs it. It is stored before the dialog opens, so that
    // a close finds it however early it comes.
    afterNewGame_ = std::move(begun);
    // The qualifier is needed: inside the class the plain name finds this member, which hides the
    // free function and takes other arguments.
    newGameDialog_ = discora::OpenNewGameDialog(*this, quitCaption_, this, &backdrop_);
}

std::optional<std::string> Form2::OpenFileName(const FileDialogRequest& request) {
    SchedulerHold hold(scheduler_);
    return services_.OpenFileName(request);
}

std::optional<std::string> Form2::SaveFileName(const FileDialogRequest& request) {
    SchedulerHold hold(scheduler_);
    return services_.SaveFileName(request);
}

bool Form2::AskToQuitHeld() {
    // Held for as long as the question is open, as for the message box and the file dialogs.
    SchedulerHold hold(scheduler_);
    return AskToQuit(services_, backdrop_);
}

// --- NewGameHost --------------------------------------------------------------------------

void Form2::BeginGame(const NewGameChoice& choice) {
    // The window is passed twice because it serves the free function in two roles. The lambda
    // refers to the caller's choice, so it may run only while this call lasts.
    TakeInput(g_, *this, Input::Command, [&] { discora::BeginGame(g_, *this, *this, choice); });
}

void Form2::NewGameDialogClosed() {
    // As at the end of an input: what waited for the game, then the match takes up its job.
    if (auto begun = std::exchange(afterNewGame_, {})) begun();
    SettleMatch();
}

bool Form2::AnimateWindows() const {
    return g_.AnimWindows == kTrue;
}

void Form2::QuitFromDialog() {
    TakeInput(g_, *this, Input::Anytime, [this] {
        // A refusal leaves before anything is touched: the match goes on and nothing is saved.
        // After a yes the order matters, with the match ended and both saves made before the
        // program is told to end.
        if (!AskToQuitHeld()) return;
        match_.EndAll();
        SaveSettings(g_, *this);
        SaveViewOptions(g_);
        services_.EndProgram();
    });
}

void Form2::PlayHoverSound() {
    PlaySoundFile(kHoverSound);
}

void Form2::ShowHelp(int topic) {
    services_.ShowHelp(topic);
}

// --- AboutHost ----------------------------------------------------------------------------

void Form2::OpenWebAddress(const std::string& address) {
    services_.OpenWebAddress(address);
}

std::string Form2::ProgramFolder() const {
    return g_.AppDir;
}

// --- for tests ----------------------------------------------------------------------------

QAction* Form2::action(Menu item) const {
    return menus_->action(item);
}
// The index runs from 1 to 64, as RefreshMoveList() uses it, not from 0.
BoardSquare* Form2::grid(int index) const {
    return board_->square(index);
}
QString Form2::statusText() const {
    return info_->statusText();
}
QString Form2::whiteScoreText() const {
    return info_->whiteScoreText();
}
QString Form2::blackScoreText() const {
    return info_->blackScoreText();
}
QString Form2::levelText() const {
    return info_->levelText();
}
bool Form2::levelDisplayShown() const {
    return info_->levelDisplayShown();
}
bool Form2::veilShown() const {
    return board_->veilShown();
}
bool Form2::sideToMoveIsWhite() const {
    return info_->sideToMoveIsWhite();
}

}  // namespace discora
