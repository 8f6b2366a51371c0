/*
 * Plays the lesson on the game's own board: Load sets up the opening position, each press of Next
 * carries out one script entry through RunStep, and BoardClicked counts the learner's clicks in
 * the free play. The phases share GameState: TutorState tells which one is running, and a set
 * TimerJob holds back Next and the Wizard. Unload has to follow Load, because it writes back the
 * level that Load kept.
 */
#include "game/tutor.h"

#include "core/player_text.h"
#include "core/rules.h"
#include "game/transitions.h"
#include "game/tutor_script.h"

namespace discora {

namespace {

std::string TutorTitle() {
    return Tr("Tutor", "Discora - Tutor");
}
// The click that turns FreePlayArmed into FreePlay is itself counted, as number 1.
constexpr int kFreePlayClicks = 17;

void EnableGameWindowMenus(GameControls& controls, bool enabled) {
    for (Menu item : {Menu::Game, Menu::Options, Menu::Help})
        controls.SetMenuEnabled(item, enabled);
}

}  // namespace

bool TutorMayStart(GameFlow& flow) {
    if (flow.g.SetupMode != kFalse) {
        flow.window.MessageBox(
            Tr("Tutor",
               "Please switch off the Setup Board Mode in order to run the Discora Tutor."),
            MsgIcon::Critical, MsgButtons::Ok, TutorTitle());
        return false;
    }
    return flow.window.MessageBox(Tr("Tutor", "This will end your current game."),
                                  MsgIcon::Exclamation, MsgButtons::OkCancel,
                                  TutorTitle()) == MsgResult::Ok;
}

void TutorSession::Load() {
    GameState& g = flow_.g;
    // First, so that the board's marks are off from the first refresh on.
    g.TutorState = TutorMode::Scripted;
    g.Board.Fill(Cell::Empty);
    panel_.EnableWizard(false);
    g.GameMode = 0;
    keptLevel_ = g.Level;
    g.Level = 1;
    flow_.controls.DropPendingMove();
    // NextClick and WizardClick return while a job is set, so one left from the ended game would
    // hold the lesson up.
    g.TimerJob = kNoJob;
    g.TutorMoves = 0;
    EnableGameWindowMenus(flow_.controls, false);
    // The script counts on this layout, as (column, row): step 1 highlights the white counter at
    // (5, 4), which step 3 closes in from (5, 3) against the black one at (5, 5).
    g.Board(4, 4) = Cell::Black;
    g.Board(5, 4) = Cell::White;
    g.Board(4, 5) = Cell::White;
    g.Board(5, 5) = Cell::Black;
    // The move list starts afresh with the lesson's board.
    StartHistory(g);
    flow_.controls.DrawBoard();
    CountCounters(g, &flow_.window, kTrue);
    step_ = 0;
    panel_.SetText(Tr("Tutor", kTutorWelcome));
}

void TutorSession::NextClick() {
    if (flow_.g.TimerJob != kNoJob) return;
    const int index = step_++;
    if (index < static_cast<int>(TutorScript().size())) RunStep(index);
}

// Placements only write the board; a changed square shows once it is redrawn. Step 3, for
// instance, puts black on (5, 3), draws it plain and then with the glow, so the glow has to come
// last.
void TutorSession::RunStep(int index) {
    GameState& g = flow_.g;
    const TutorStep& step = TutorScript()[static_cast<std::size_t>(index)];
    panel_.SetText(Tr("Tutor", step.text));
    if (step.clearBoard) g.Board.Fill(Cell::Empty);
    for (const TutorPlacement& p : step.placements) g.Board(p.square.col, p.square.row) = p.cell;

    if (step.plainAll) flow_.controls.DrawBoard();
    for (const TutorSquare& s : step.plain) flow_.window.DrawCell(s.col, s.row);
    g.TutorState = TutorMode::Scripted;
    for (const TutorSquare& s : step.highlighted)
        flow_.window.DrawCell(s.col, s.row, SquareMark::Glow);
    if (step.showScores) CountCounters(g, &flow_.window, kTrue);
    if (!step.caption.empty()) panel_.SetCaption(Tr("Tutor", step.caption));

    switch (step.extra) {
        case TutorExtra::None:
            break;
        case TutorExtra::ArmFreePlay:
            g.GameMode = 1;
            g.CompPlayer = 1;
            g.TutorState = TutorMode::FreePlayArmed;
            // Next comes back with the learner's first click, in BoardClicked, so step 9 cannot
            // run before the free play has begun.
            panel_.EnableNext(false);
            g.CurPlayer = 0;
            break;
        case TutorExtra::LeaveFreePlay:
            g.GameMode = 0;
            panel_.EnableWizard(false);
            flow_.window.SetStatus("");
            break;
        case TutorExtra::LastText:
            panel_.EnableNext(false);
            break;
    }
    // A board the script has set is where the moves of the list start from.
    if (step.clearBoard || !step.placements.empty()) StartHistory(g);
}

void TutorSession::BoardClicked() {
    GameState& g = flow_.g;
    if (g.TutorState == TutorMode::Off) return;
    if (g.TutorState == TutorMode::FreePlayArmed) {
        panel_.SetText(Tr("Tutor", kTutorFreePlay));
        panel_.EnableNext(true);
        panel_.EnableWizard(true);
        g.TutorState = TutorMode::FreePlay;
    }
    if (g.TutorState == TutorMode::FreePlay && ++g.TutorMoves >= kFreePlayClicks) EndFreePlay();
    // The redraw also wipes the glow that WizardClick drew, which is not stored in the board.
    if (InFreePlay(g)) flow_.controls.DrawBoard();
}

// Drops the job before the message box opens, so no computer move is pending while the box waits.
// BestCol and BestRow are 0 when the side has no move, hence the OnBoard test before the board is
// read.
void TutorSession::EndFreePlay() {
    GameState& g = flow_.g;
    g.TutorMoves = kFreePlayClicks;
    // The pending computer move is dropped; a square already marked for it is cleared.
    if (g.TimerJob == kComputerSquareShown && OnBoard(g.BestCol, g.BestRow) &&
        g.Board(g.BestCol, g.BestRow) == Cell::Highlight)
        g.Board(g.BestCol, g.BestRow) = Cell::Empty;
    flow_.controls.DropPendingMove();
    g.TimerJob = kNoJob;
    g.GameMode = 0;
    flow_.window.MessageBox(Tr("Tutor", kTutorPressNext), MsgIcon::Information, MsgButtons::Ok,
                            TutorTitle());
    flow_.controls.DrawBoard();
    g.TutorState = TutorMode::Scripted;
    panel_.EnableWizard(false);
    panel_.SetText(Tr("Tutor", kTutorPressNext));
}

void TutorSession::WizardClick() {
    GameState& g = flow_.g;
    if (g.TimerJob != kNoJob) return;
    for (int col = 1; col <= kBoardSize; ++col)
        for (int row = 1; row <= kBoardSize; ++row)
            if (IsLegalMove(g.Board, g.CurPlayer, col, row))
                flow_.window.DrawCell(col, row, SquareMark::Glow);
    g.TutorState = TutorMode::FreePlay;
}

bool TutorSession::CloseConfirmed() {
    // The last entry is step 13, and NextClick has already raised the counter to 14 when it runs,
    // so from then on nothing is asked.
    if (step_ > 13) return true;
    return flow_.window.MessageBox(Tr("Tutor", "Are you sure you want to close the tutor?"),
                                   MsgIcon::Exclamation, MsgButtons::YesNo,
                                   TutorTitle()) == MsgResult::Yes;
}

void TutorSession::Unload() {
    EnableGameWindowMenus(flow_.controls, true);
    flow_.g.Level = keptLevel_;
}

}  // namespace discora
