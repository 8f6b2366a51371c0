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

template <typename Window>
int OpenCount() {
    int n = 0;
    for (QWidget* w : QApplication::allWidgets())
        if (qobject_cast<Window*>(w) && w->isVisible()) ++n;
    return n;
}

void CheckBoard(const GameView& view, std::vector<std::string>& broken) {
    const GameState& g = view.g;
    int white = 0;
    int black = 0;
    std::vector<std::pair<int, int>> highlighted;
    for (int col = 1; col <= kBoardSize; ++col) {
        for (int row = 1; row <= kBoardSize; ++row) {
            const auto code = static_cast<unsigned>(g.Board(col, row));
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
    const bool countsSettled = !g.MoveInProgress && g.TutorState == TutorMode::Off &&
                               !view.boxOpen && OpenCount<Form3>() == 0;
    if (countsSettled && (g.WhiteCount != white || g.BlackCount != black))
        broken.push_back("counts " + std::to_string(g.WhiteCount) + " white, " +
                         std::to_string(g.BlackCount) + " black; the board has " +
                         std::to_string(white) + " white, " + std::to_string(black) + " black");

    if (highlighted.size() > 1)
        broken.push_back(std::to_string(highlighted.size()) + " highlighted squares");
    const bool jobShowsSquare =
        g.TimerJob == kComputerSquareShown || g.TimerJob == kSuggestionShown;
    for (const auto& [col, row] : highlighted) {
        if (!jobShowsSquare)
            broken.push_back("highlighted square " + Square(col, row) + " with turn timer job " +
                             std::to_string(g.TimerJob));
        else if (col != g.BestCol || row != g.BestRow)
            broken.push_back("highlighted square " + Square(col, row) + " but the job shows " +
                             Square(g.BestCol, g.BestRow));
    }
    if (g.TimerJob < kNoJob || g.TimerJob > kSuggestionShown)
        broken.push_back("turn timer job " + std::to_string(g.TimerJob));
    // The computer thinks on another thread only for its own pending move.
    if (g.StopThinking &&
        (g.TimerJob != kComputerToMove || g.GameMode != 1 || g.CurPlayer != g.CompPlayer))
        broken.push_back("the computer thinks with turn timer job " + std::to_string(g.TimerJob) +
                         ", side to move " + std::to_string(g.CurPlayer));
    if ((g.CurPlayer != 0 && g.CurPlayer != 1) || (g.GameMode != 0 && g.GameMode != 1))
        broken.push_back("side to move " + std::to_string(g.CurPlayer) + ", mode " +
                         std::to_string(g.GameMode));
}

void CheckWindows(const GameView& view, std::vector<std::string>& broken) {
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
    const int square = view.form.grid(1)->width();
    if (!IsZoomStep(view.g.ZoomPercent) || square != Px(588, view.g.ZoomPercent / 100.0))
        broken.push_back("zoom " + std::to_string(view.g.ZoomPercent) + " % with squares of " +
                         std::to_string(square) + " pixels");
    const QRect desk = view.backdrop.rect();
    const QRect window = view.form.geometry();
    if (view.form.isVisible() && window.width() <= desk.width() &&
        window.height() <= desk.height() && !desk.contains(window))
        broken.push_back("the game window is not wholly on the screen");
    const bool covered = OpenCount<Form3>() > 0 || OpenCount<KeyCustom>() > 0;
    if (!view.form.isVisible() && !covered)
        broken.push_back("the game window is hidden and no dialog covers it");
}

void CheckPrivateFolder(const GameView& view, std::vector<std::string>& broken) {
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(view.privateFolder, error)) {
        const std::string name = entry.path().filename().string();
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
