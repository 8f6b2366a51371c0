/*
 * Compares the state of a running game with a set of rules and returns one sentence for each rule
 * found broken. BrokenRules passes one list through the checks of the board, the windows and the
 * private folder, and each adds to it without stopping at the first fault, so an empty list means
 * that none was found. The board check also counts the highlighted squares and hands that number
 * to the phase check. Nothing here changes the game; rules that do not hold in the middle of a
 * command are left out while a box or certain dialogs are open.
 */
#include "monkey/invariants.h"

#include <QApplication>
#include <filesystem>
#include <map>
#include <utility>

#include "core/zoom_steps.h"
#include "dialogs/about_box.h"
#include "dialogs/keyboard_dialog.h"
#include "dialogs/new_game_dialog.h"
#include "dialogs/setup_board_dialog.h"
#include "dialogs/tutor_dialog.h"
#include "dialogs/volume_window.h"
#include "platform/help_window.h"
#include "ui/backdrop.h"
#include "ui/board_square.h"
#include "ui/game_form.h"
#include "widgets/twips.h"

namespace discora::monkey {

namespace {

std::string Square(int col, int row) {
    return "(column " + std::to_string(col) + ", row " + std::to_string(row) + ")";
}

// Searches all widgets of the application, not just top-level ones, because a window may be the
// child of another. Hidden windows do not count, and an object of a class derived from Window
// does.
template <typename Window>
int OpenCount() {
    int n = 0;
    for (QWidget* w : QApplication::allWidgets())
        if (qobject_cast<Window*>(w) && w->isVisible()) ++n;
    return n;
}

// The match's phase agrees with the board: its job is the one the phase stands for, a shown
// square is on the board, and a phase under way has its next step set (the computer thinking
// on another thread excepted) while an idle game has none. Inside a box a command is half done
// and the match stands still, so only what the box cannot change is checked then.
void CheckPhase(const GameView& view, std::size_t highlighted, std::vector<std::string>& broken) {
    const GameState& g = view.g;
    if (view.boxOpen) return;
    std::int16_t job = kNoJob;
    // PlayerToMove and MovePlaying keep the kNoJob set above: while a move is being played out, no
    // job may be pending.
    switch (g.Phase) {
        case MatchPhase::PlayerToMove:
        case MatchPhase::MovePlaying:
            break;
        case MatchPhase::ComputerThinking:
            job = kComputerToMove;
            break;
        case MatchPhase::ComputerSquareShown:
            job = kComputerSquareShown;
            break;
        case MatchPhase::SuggestionThinking:
            job = kSuggestionRequested;
            break;
        case MatchPhase::SuggestionShown:
            job = kSuggestionShown;
            break;
    }
    const std::string phase = "match phase " + std::to_string(static_cast<int>(g.Phase));
    if (g.TimerJob != job)
        broken.push_back(phase + " with turn timer job " + std::to_string(g.TimerJob));
    const bool shows =
        g.Phase == MatchPhase::ComputerSquareShown || g.Phase == MatchPhase::SuggestionShown;
    // The order matters: OnBoard is tested before the cell is read, so a BestCol or BestRow
    // outside the board is reported and not used as an index.
    if (shows && (highlighted != 1 || !OnBoard(g.BestCol, g.BestRow) ||
                  g.Board(g.BestCol, g.BestRow) != Cell::Highlight))
        broken.push_back(phase + " without its square shown");
    // ComputerThinking is in neither this rule nor the idle one below, since it may go with or
    // without a step set: a search on another thread has none until it answers.
    const bool waitsForAStep =
        g.Phase != MatchPhase::PlayerToMove && g.Phase != MatchPhase::ComputerThinking;
    if (waitsForAStep && !view.form.matchStepsPending())
        broken.push_back(phase + " with no step set to go on");
    if (g.Phase == MatchPhase::PlayerToMove && view.form.matchStepsPending())
        broken.push_back("an idle match with a step set");
}

void CheckBoard(const GameView& view, std::vector<std::string>& broken) {
    const GameState& g = view.g;
    int white = 0;
    int black = 0;
    std::vector<std::pair<int, int>> highlighted;
    for (int col = 1; col <= kBoardSize; ++col) {
        for (int row = 1; row <= kBoardSize; ++row) {
            const auto code = static_cast<unsigned>(g.Board(col, row));
            // As unsigned, a negative code becomes a very large number, so this one comparison
            // catches values on both sides of the valid range. It relies on Highlight being the
            // highest code. Such a square is reported once and left out of the counts.
            if (code > static_cast<unsigned>(Cell::Highlight)) {
                broken.push_back("square " + Square(col, row) +
                                 " holds no cell code: " + std::to_string(code));
                continue;
            }
            if (g.Board(col, row) == Cell::White) ++white;
            if (g.Board(col, row) == Cell::Black) ++black;
            if (g.Board(col, row) == Cell::Highlight) highlighted.emplace_back(col, row);
        }
    }
    // The stored counts may lag behind the board while a move is played out, and they are not
    // compared during the tutor, inside a box or under the new-game dialog.
    const bool countsSettled = g.Phase != MatchPhase::MovePlaying && g.TutorState == TutorMode::Off &&
                               !view.boxOpen && OpenCount<Form3>() == 0;
    // A highlighted square belongs to neither colour, so a shown move does not upset the
    // comparison.
    if (countsSettled && (g.WhiteCount != white || g.BlackCount != black))
        broken.push_back("counts " + std::to_string(g.WhiteCount) + " white, " +
                         std::to_string(g.BlackCount) + " black; the board has " +
                         std::to_string(white) + " white, " + std::to_string(black) + " black");

    if (highlighted.size() > 1)
        broken.push_back(std::to_string(highlighted.size()) + " highlighted squares");
    const bool phaseShowsSquare = g.Phase == MatchPhase::ComputerSquareShown ||
                                  g.Phase == MatchPhase::SuggestionShown;
    // Each highlight is judged on its own. With two of them in a phase that shows a square, at
    // least one differs from BestCol and BestRow and is named here, besides the message about
    // their number.
    for (const auto& [col, row] : highlighted) {
        if (!phaseShowsSquare)
            broken.push_back("highlighted square " + Square(col, row) + " in match phase " +
                             std::to_string(static_cast<int>(g.Phase)));
        else if (col != g.BestCol || row != g.BestRow)
            broken.push_back("highlighted square " + Square(col, row) + " but the job shows " +
                             Square(g.BestCol, g.BestRow));
    }
    CheckPhase(view, highlighted.size(), broken);
    // Relies on kNoJob being the lowest job number and kSuggestionShown the highest; a job added
    // outside that range would be reported.
    if (g.TimerJob < kNoJob || g.TimerJob > kSuggestionShown)
        broken.push_back("turn timer job " + std::to_string(g.TimerJob));
    // The computer thinks on another thread only for its own pending move.
    if (view.form.search().Running() &&
        (g.Phase != MatchPhase::ComputerThinking || g.GameMode != 1 || g.CurPlayer != g.CompPlayer))
        broken.push_back("the computer thinks in match phase " +
                         std::to_string(static_cast<int>(g.Phase)) + ", side to move " +
                         std::to_string(g.CurPlayer));
    if ((g.CurPlayer != 0 && g.CurPlayer != 1) || (g.GameMode != 0 && g.GameMode != 1))
        broken.push_back("side to move " + std::to_string(g.CurPlayer) + ", mode " +
                         std::to_string(g.GameMode));
}

void CheckWindows(const GameView& view, std::vector<std::string>& broken) {
    // Each of these windows may be open at most once. The count is taken by class, so a second
    // copy is found whoever opened it.
    const std::pair<const char*, int> open[] = {
        {"backdrop", OpenCount<Form1>()},
        {"game window", OpenCount<Form2>()},
        {"new-game dialog", OpenCount<Form3>()},
        {"About box", OpenCount<frmAbout>()},
        {"setup board", OpenCount<SetupBoard>()},
        {"tutor", OpenCount<Tutor>()},
        {"keyboard dialog", OpenCount<KeyCustom>()},
        {"volume window", OpenCount<VolumeWindow>()},
        {"help window", OpenCount<HelpWindow>()},
    };
    for (const auto& [name, count] : open)
        if (count > 1) broken.push_back(std::to_string(count) + " of the " + name + " open");

    if (!view.backdrop.isVisible()) broken.push_back("the backdrop is hidden");
    // The first square stands for all of them. Dividing by 100.0 keeps the fraction: 125 percent
    // gives a factor of 1.25, where whole numbers would give 1.
    const int square = view.form.grid(1)->width();
    if (!IsZoomStep(view.g.ZoomPercent) || square != Px(588, view.g.ZoomPercent / 100.0))
        broken.push_back("zoom " + std::to_string(view.g.ZoomPercent) + " % with squares of " +
                         std::to_string(square) + " pixels");
    // rect() starts at 0,0, so the game window's geometry is taken as measured from the backdrop's
    // top left corner.
    const QRect desk = view.backdrop.rect();
    const QRect window = view.form.geometry();
    // A window wider or higher than the backdrop cannot fit, so the rule applies only when both
    // sides would.
    if (view.form.isVisible() && window.width() <= desk.width() &&
        window.height() <= desk.height() && !desk.contains(window))
        broken.push_back("the game window is not wholly on the screen");
    // Only the new-game and keyboard dialogs may stand in for a hidden game window.
    const bool covered = OpenCount<Form3>() > 0 || OpenCount<KeyCustom>() > 0;
    if (!view.form.isVisible() && !covered)
        broken.push_back("the game window is hidden and no dialog covers it");
}

void CheckPrivateFolder(const GameView& view, std::vector<std::string>& broken) {
    std::error_code error;
    // With the error code a folder that cannot be opened does not throw: the loop then has no
    // entries, and the failure is reported after it.
    for (const auto& entry : std::filesystem::directory_iterator(view.privateFolder, error)) {
        const std::string name = entry.path().filename().string();
        // Any other entry is reported, a subfolder included. None of the three files has to exist,
        // so an empty folder passes.
        if (name != "discora.ini" && name != "current.sav" && name != "view.ini")
            broken.push_back("stray file in the private folder: " + name);
    }
    if (error) broken.push_back("the private folder cannot be read: " + error.message());
}

}  // namespace

std::vector<std::string> BrokenRules(const GameView& view) {
    std::vector<std::string> broken;
    CheckBoard(view, broken);
    CheckWindows(view, broken);
    CheckPrivateFolder(view, broken);
    return broken;
}

}  // namespace discora::monkey
