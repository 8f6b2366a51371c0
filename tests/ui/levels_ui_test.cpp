// Options > Computer Level with the engine's levels: the menu and the level display, view.ini
// beside an unchanged settings file, and a game saved at Master that comes back at Master.
#include <QMenu>

#include "files/game_file.h"
#include "game_fixture.h"
#include "support/scratch_folder.h"

namespace discora::test {
namespace {

const Menu kLevelItems[] = {Menu::Level1, Menu::Level2, Menu::Level3, Menu::LevelAdvanced,
                            Menu::LevelMaster};

class LevelsTest : public GameWindowTest {
  protected:
    std::vector<Menu> Checked() const {
        std::vector<Menu> checked;
        for (Menu item : kLevelItems)
            if (form->action(item)->isChecked()) checked.push_back(item);
        return checked;
    }
    QString LevelHover() {
        QWidget* figure = form->findChild<QWidget*>("levlab");
        QMouseEvent event(QEvent::MouseMove, QPointF(2, 2), figure->mapToGlobal(QPointF(2, 2)),
                          Qt::NoButton, Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(figure, &event);
        return form->statusText();
    }
    // The settings written as at the end of a session, and the program started again.
    void QuitAndStartAgain() {
        form->EndSession();
        services.ended = false;
        RestartGameWindow();
        StartGame();
    }
};

TEST_F(LevelsTest, FiveLevelsInTheMenuEachShownInTheDisplay) {
    StartGame();
    QStringList entries;
    for (QAction* entry : form->action(Menu::Levels)->menu()->actions()) entries << entry->text();
    EXPECT_EQ(entries, QStringList({"Beginner", "Intermediate", "Expert", "Advanced", "Master"}));

    const struct {
        Menu item;
        int level;
        const char* figure;
        const char* hover;
    } cases[] = {
        {Menu::LevelMaster, kMaster, "M", "The computer is playing on level Master ."},
        {Menu::Level1, 1, "1", "The computer is playing on level 1 ."},
        {Menu::LevelAdvanced, kAdvanced, "A", "The computer is playing on level Advanced ."},
        {Menu::Level3, 3, "3", "The computer is playing on level 3 ."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.figure);
        form->action(c.item)->trigger();
        EXPECT_EQ(game.Level, c.level);
        EXPECT_EQ(Checked(), std::vector<Menu>{c.item});
        EXPECT_EQ(form->levelText(), c.figure);
        EXPECT_EQ(LevelHover(), c.hover);
    }
}

TEST_F(LevelsTest, TheEngineLevelsLiveInViewIniAndTheSettingsFileSaysExpert) {
    StartGame();
    const std::string settingsAtExpert = [&] {
        form->action(Menu::Level3)->trigger();
        QuitAndStartAgain();
        return ReadBytes(dir + "/discora.ini");
    }();
    for (Menu item : {Menu::LevelAdvanced, Menu::LevelMaster}) {
        form->action(item)->trigger();
        QuitAndStartAgain();
        EXPECT_EQ(ReadBytes(dir + "/discora.ini"), settingsAtExpert);
        EXPECT_EQ(Checked(), std::vector<Menu>{item});
    }
    EXPECT_NE(ReadBytes(dir + "/view.ini").find("Level=Master\n"), std::string::npos);

    // Back to a classic level: nothing of Master is left to come back.
    form->action(Menu::Level2)->trigger();
    EXPECT_EQ(ReadBytes(dir + "/view.ini").find("Level="), std::string::npos);
    QuitAndStartAgain();
    EXPECT_EQ(Checked(), std::vector<Menu>{Menu::Level2});
}

TEST_F(LevelsTest, AGameSavedAtMasterComesBackAtMasterInThisInstallation) {
    StartGame();  // the player (black) to move, so that the computer does not think
    form->action(Menu::LevelMaster)->trigger();
    const std::string saved = dir + "/master.dsc";
    services.fileAnswers = {saved};
    form->action(Menu::Save)->trigger();
    // The file is the one an Expert game writes, byte for byte.
    GameState asExpert = game;
    asExpert.Level = kExpert;
    EXPECT_EQ(ReadBytes(saved), GameFileText(SavedGameOf(asExpert)));

    const auto loadSaved = [&] {
        services.fileAnswers = {saved};
        services.answers = {MsgResult::Yes};
        form->action(Menu::Load)->trigger();
    };
    form->action(Menu::Level1)->trigger();
    loadSaved();
    EXPECT_EQ(game.Level, kMaster);
    EXPECT_EQ(form->levelText(), "M");

    // After a restart too; a copy of the game saved at Expert over it comes back at Expert.
    QuitAndStartAgain();
    loadSaved();
    EXPECT_EQ(game.Level, kMaster);
    form->action(Menu::Level3)->trigger();
    services.fileAnswers = {saved};
    form->action(Menu::Save)->trigger();
    form->action(Menu::LevelMaster)->trigger();
    loadSaved();
    EXPECT_EQ(game.Level, kExpert);

    // A damaged file: the game from before comes back from the safety copy, at its level.
    form->action(Menu::LevelMaster)->trigger();
    WriteBytes(dir + "/bad.dsc", "not a game");
    services.fileAnswers = {dir + "/bad.dsc"};
    services.answers = {MsgResult::Yes};
    form->action(Menu::Load)->trigger();
    EXPECT_EQ(services.Messages().back(),
              "message information [Discora - Restore previous game] Your previous game has been "
              "restored.");
    EXPECT_EQ(game.Level, kMaster);
}

}  // namespace
}  // namespace discora::test
