// A saved game given from outside the game window: named on the command line at start-up, or
// passed on by a second start to the running game; and Ctrl+Q, the desktop's quit key.
#include <QToolButton>
#include <filesystem>
#include <fstream>

#include "dialogs/setup_board_dialog.h"
#include "files/game_file.h"
#include "game_fixture.h"
#include "support/board_picture.h"

namespace discora::test {
namespace {

class SavedGameFromOutside : public GameWindowTest {
  protected:
    // A saved game of the player's against the computer, black to move.
    std::string SavedGame() {
        GameState saved;
        saved.Board = BoardFromPicture(kOtherGameBoard);
        saved.CurPlayer = 0;
        saved.GameMode = 0;
        saved.Level = 3;
        const std::string path = dir + "/saved.dsc";
        EXPECT_EQ(WriteGameFile(saved, path), kTrue);
        return path;
    }
    std::vector<std::string> Messages() const {
        std::vector<std::string> messages;
        for (const auto& line : services.log)
            if (line.rfind("message ", 0) == 0) messages.push_back(line);
        return messages;
    }
};

TEST_F(SavedGameFromOutside, NamedAtStartUpItIsInPlayWithoutTheNewGameDialog) {
    const std::string path = SavedGame();
    form->Load(path);
    EXPECT_EQ(OpenNewGameDialog(), nullptr);
    EXPECT_TRUE(form->isVisible());
    EXPECT_EQ(PictureOf(game.Board), PictureOf(BoardFromPicture(kOtherGameBoard)));
    EXPECT_EQ(game.Level, 3);
    const auto messages = Messages();
    ASSERT_EQ(messages.size(), 2u);
    EXPECT_EQ(messages[1], "message information [Discora - Load File] Load success.");
}

// Named at start-up but damaged: the load's error, then the new-game dialog, which holds back
// what follows the first game's Begin (the game window, the music), and a file passed on
// meanwhile is refused.
TEST_F(SavedGameFromOutside, DamagedAtStartUpItLeadsToTheNewGameDialog) {
    services.midiOutput = true;
    const std::string bad = dir + "/bad.dsc";
    std::ofstream(bad) << "nonsense";
    services.answers = {MsgResult::Yes};
    form->Load(bad);
    EXPECT_EQ(Messages().back(),
              "message critical [Discora - Load File Error] The game file could not be loaded.");
    ASSERT_NE(OpenNewGameDialog(), nullptr);
    EXPECT_FALSE(form->isVisible());
    EXPECT_TRUE(services.music.log.empty());
    const std::size_t before = services.log.size();
    EXPECT_FALSE(form->LoadFileFromOutside(SavedGame()));
    EXPECT_EQ(services.log.size(), before) << "nothing asked while the dialog is open";

    BeginNewGame({.againstComputer = false});
    EXPECT_EQ(OpenNewGameDialog(), nullptr);
    EXPECT_TRUE(form->isVisible());
    EXPECT_EQ(game.GameMode, 0);
    EXPECT_EQ(form->blackScoreText(), "2");
    EXPECT_EQ(services.music.log, std::vector<std::string>{"play discora1.mid"});
}

TEST_F(SavedGameFromOutside, PassedOnToTheRunningGameOnlyWhileLoadGameCouldBeChosen) {
    StartGame();
    ASSERT_TRUE(WaitUntil([&] { return IdleForPlayer(); }));
    const std::string path = SavedGame();

    // With the setup board open, Load Game is not offered: the file is refused, nothing asked.
    form->action(Menu::SetupBoard)->trigger();
    ASSERT_FALSE(form->action(Menu::Load)->isEnabled());
    const std::size_t before = services.log.size();
    EXPECT_FALSE(form->LoadFileFromOutside(path));
    EXPECT_EQ(services.log.size(), before);
    SetupBoard* setup = OpenWindow<SetupBoard>();
    ASSERT_NE(setup, nullptr);
    setup->Command2->click();  // Cancel: the game from before comes back
    ASSERT_TRUE(WaitUntil([&] { return form->action(Menu::Load)->isEnabled(); }));

    services.log.clear();
    EXPECT_TRUE(form->LoadFileFromOutside(path));
    EXPECT_EQ(PictureOf(game.Board), PictureOf(BoardFromPicture(kOtherGameBoard)));
    const auto messages = Messages();
    ASSERT_FALSE(messages.empty());
    EXPECT_EQ(messages.back(), "message information [Discora - Load File] Load success.");
    EXPECT_FALSE(std::filesystem::exists(AutoSavePath(game))) << "the safety copy is gone";
}

// A second start that could not make its file's name absolute (it was started in a folder
// that has been deleted) passes the name on as given: it meant that start's folder, so the
// running copy does not look for it in its own, and the load fails as a bad file's does.
TEST_F(SavedGameFromOutside, ANameThatIsNotAbsoluteFailsAsABadFile) {
    StartGame();
    ASSERT_TRUE(WaitUntil([&] { return IdleForPlayer(); }));
    const std::string before = PictureOf(game.Board);
    SavedGame();
    const std::filesystem::path started = std::filesystem::current_path();
    std::filesystem::current_path(dir);  // where "saved.dsc" would be found
    services.log.clear();
    for (const std::string name : {"saved.dsc", ""}) {
        SCOPED_TRACE("[" + name + "]");
        EXPECT_TRUE(form->LoadFileFromOutside(name));
        const auto messages = Messages();
        ASSERT_GE(messages.size(), 2u);
        EXPECT_EQ(
            messages[1],
            "message critical [Discora - Load File Error] The game file could not be loaded.");
        EXPECT_EQ(PictureOf(game.Board), before) << "the game in progress came back";
        services.log.clear();
    }
    std::filesystem::current_path(started);
}

TEST_F(SavedGameFromOutside, CtrlQAsksTheQuitQuestionInTheNewGameDialog) {
    bool asked = false;
    services.onMessage = [&](const std::string& text) {
        asked = asked || text == "Are you sure you want to quit?";
    };
    form->Load();
    BeginNewGame({}, [&](Form3& dialog) {
        services.answers = {MsgResult::No};
        QTest::keyClick(dialog.mode[0], Qt::Key_Q, Qt::ControlModifier);
        EXPECT_TRUE(asked);
        EXPECT_TRUE(dialog.isVisible()) << "No: the dialog goes on";
    });
    EXPECT_TRUE(asked);
}

}  // namespace
}  // namespace discora::test
