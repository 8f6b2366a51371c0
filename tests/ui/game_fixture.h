#pragma once

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QRadioButton>
#include <QTest>
#include <QThread>
#include <QTimer>
#include <filesystem>
#include <functional>
#include <memory>

#include "core/rules.h"
#include "dialogs/new_game_dialog.h"
#include "files/settings.h"
#include "platform/game_clock.h"
#include "support/fake_services.h"
#include "support/open_window.h"
#include "support/qt_wait.h"
#include "support/recording_window.h"
#include "ui/backdrop.h"
#include "ui/board_square.h"
#include "ui/game_form.h"
#include "widgets/desk_window.h"

namespace discora::test {

// What the player picks in the new-game dialog; the defaults are the dialog's own.
struct DialogChoice {
    bool againstComputer = true;
    bool blackStarts = true;
    bool userBlack = true;
};

inline Form3* OpenNewGameDialog() {
    return OpenWindow<Form3>();
}

// The player's part in the open new-game dialog: the choices, then Begin. inspect sees the
// dialog first. With Animate Windows on, the dialog is still sliding away when this returns.
inline void BeginNewGame(DialogChoice choice = {}, std::function<void(Form3&)> inspect = {}) {
    Form3* dialog = OpenNewGameDialog();
    ASSERT_NE(dialog, nullptr) << "no new-game dialog is open";
    // The player answers once the dialog stands on the desk with the keys.
    ASSERT_TRUE(WaitUntil([dialog] { return dialog->isAncestorOf(QApplication::focusWidget()); }));
    if (inspect) inspect(*dialog);
    dialog->mode[choice.againstComputer ? 0 : 1]->click();
    dialog->plyr[choice.blackStarts ? 1 : 0]->click();
    if (choice.againstComputer) dialog->clr[choice.userBlack ? 1 : 0]->click();
    dialog->BeginClick();
}

// A game window on a private folder, with fake services. The settings file it reads at start
// switches both animations off so that games run quickly; tests that need them switch them on.
class GameWindowTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // The game's timers and waits run ten times faster than real time.
        SetClockScale(0.1);
        char pattern[] = "/tmp/discora-ui-test-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        dir = pattern;
        game.AppDir = dir;
        game.TempDir = dir;
        GameState options;
        options.TempDir = dir;
        options.AnimWindows = kFalse;
        options.AnimCounters = kFalse;
        RecordingWindow quiet;
        SaveSettings(options, quiet);
        backdrop = std::make_unique<Form1>();
        backdrop->Load();
        form = std::make_unique<Form2>(game, services, *backdrop);
    }
    void TearDown() override {
        form.reset();
        backdrop.reset();
        std::filesystem::remove_all(dir);
    }

    // The game window closed and made again on the same folder, as at the next start of the
    // program; StartGame then loads it.
    void RestartGameWindow() {
        form.reset();
        game = GameState{};
        game.AppDir = dir;
        game.TempDir = dir;
        form = std::make_unique<Form2>(game, services, *backdrop);
    }

    void StartGame(DialogChoice choice = {}) {
        form->Load();
        BeginNewGame(choice);
    }

    // The first legal square of the side to move, in scan order; 0 when it has none.
    int FirstLegalSquare() const {
        for (int col = 1; col <= 8; ++col)
            for (int row = 1; row <= 8; ++row)
                if (IsLegalMove(game.Board, game.CurPlayer, col, row)) return SquareIndex(col, row);
        return 0;
    }
    void ClickSquare(int index) {
        QTest::mouseClick(form->grid(index), Qt::LeftButton, {}, QPoint(10, 10));
    }
    bool IdleForPlayer() const {
        return game.TimerJob == kNoJob && game.Phase == MatchPhase::PlayerToMove &&
               !(game.GameMode == 1 && game.CurPlayer == game.CompPlayer);
    }
    // A tool window (the setup board, the tutor) stands on the desk above the game window, in
    // its frame around the content's design size, and has left the keys with the game window.
    void ExpectToolWindowOnTheDesk(const QWidget& tool, QSize client, FrameLook look) const {
        EXPECT_EQ(tool.parentWidget(), backdrop.get());
        EXPECT_FALSE(tool.isWindow());
        EXPECT_EQ(tool.size(), client.grownBy(FrameMargins(look)));
        const QObjectList& stack = backdrop->children();
        EXPECT_GT(stack.indexOf(&tool), stack.indexOf(form.get())) << "below the game window";
        EXPECT_TRUE(form->isAncestorOf(QApplication::focusWidget())) << "took the keys";
    }
    int Count(const std::string& line) const {
        return static_cast<int>(std::count(services.log.begin(), services.log.end(), line));
    }

    std::string dir;
    GameState game;
    FakeServices services;
    std::unique_ptr<Form1> backdrop;
    std::unique_ptr<Form2> form;
};

}  // namespace discora::test
