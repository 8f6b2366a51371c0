#include "files/view_options.h"

#include <gtest/gtest.h>

#include "support/board_picture.h"

namespace discora {
namespace {

TEST(ViewOptions, WrittenAndReadBackAndOnlyWhatIsUnderstoodCounts) {
    GameState g;
    EXPECT_EQ(ViewOptionsText(g),
              "[View]\nShowLastMove=0\nShowLegalMoves=0\nMoveList=0\nZoom=100\n");
    g.ShowLastMove = true;
    g.MoveListShown = true;
    g.ZoomPercent = 175;
    GameState back;
    ReadViewOptionsText(back, ViewOptionsText(g));
    EXPECT_TRUE(back.ShowLastMove);
    EXPECT_FALSE(back.ShowLegalMoves);
    EXPECT_TRUE(back.MoveListShown);
    EXPECT_EQ(back.ZoomPercent, 175);

    GameState damaged;
    ReadViewOptionsText(damaged, "ShowLastMove=yes\nShowLegalMoves=1\r\nMoveList\n\x01\x02");
    EXPECT_FALSE(damaged.ShowLastMove);
    EXPECT_TRUE(damaged.ShowLegalMoves);
    EXPECT_FALSE(damaged.MoveListShown);
}

TEST(ViewOptions, OnlyAZoomStepIsTaken) {
    for (const char* line : {"Zoom=150", "Zoom=200\r"}) {
        GameState g;
        ReadViewOptionsText(g, line);
        EXPECT_NE(g.ZoomPercent, 100) << line;
    }
    for (const char* line : {"Zoom=225", "Zoom=50", "Zoom=150%", "Zoom= 150", "Zoom=-125",
                             "Zoom=99999999999999999999", "Zoom="}) {
        GameState g;
        ReadViewOptionsText(g, line);
        EXPECT_EQ(g.ZoomPercent, 100) << line;
    }
}

// Advanced and Master are read only over the Expert that the settings file holds for them: any
// other level there was chosen since (by an earlier version, which knows only the file).
TEST(ViewOptions, AnEngineLevelTakesThePlaceOfExpertOnly) {
    GameState master;
    master.Level = kMaster;
    const std::string text = ViewOptionsText(master);
    EXPECT_NE(text.find("\nLevel=Master\n"), std::string::npos);
    const struct {
        std::int16_t fromSettings;
        const char* line;
        std::int16_t level;
    } cases[] = {
        {kExpert, "Level=Master", kMaster},     {kExpert, "Level=Advanced\r", kAdvanced},
        {kBeginner, "Level=Master", kBeginner}, {4, "Level=Advanced", 4},
        {kExpert, "Level=master", kExpert},     {kExpert, "Level=Expert", kExpert},
        {kExpert, "Level=6", kExpert},
    };
    for (const auto& c : cases) {
        GameState g;
        g.Level = c.fromSettings;
        ReadViewOptionsText(g, c.line);
        EXPECT_EQ(g.Level, c.level) << c.fromSettings << " and " << c.line;
    }
    GameState classic;
    classic.Level = kExpert;
    EXPECT_EQ(ViewOptionsText(classic).find("Level="), std::string::npos);
}

// Saved games hold Master as Expert; the games saved at Master or Advanced here are known by
// their text and come back at their level, written to view.ini and read from it.
TEST(ViewOptions, GamesSavedAtEngineLevelsComeBackAtTheirLevel) {
    GameState g;
    g.Board = test::StartBoard();
    g.Level = kMaster;
    const SavedGame atMaster = SavedGameOf(g);
    RememberSavedGameLevel(g, atMaster);
    g.Board(3, 4) = Cell::Black;
    g.Level = kAdvanced;
    const SavedGame atAdvanced = SavedGameOf(g);
    RememberSavedGameLevel(g, atAdvanced);
    g.Level = kBeginner;

    GameState later;
    later.Level = kExpert;
    ReadViewOptionsText(later, ViewOptionsText(g));
    EXPECT_EQ(later.Level, kExpert) << "the level in play is Beginner";
    EXPECT_EQ(LevelOfLoadedGame(later, atMaster), kMaster);
    EXPECT_EQ(LevelOfLoadedGame(later, atAdvanced), kAdvanced);

    // Another game, or the same one at another level in its file, is taken at its file's level.
    SavedGame other = atMaster;
    other.SuggestCount = 1;
    EXPECT_EQ(LevelOfLoadedGame(later, other), kExpert);
    SavedGame beginner = atMaster;
    beginner.Level = kBeginner;
    EXPECT_EQ(LevelOfLoadedGame(later, beginner), kBeginner);

    // The same game saved again at Expert is Expert's from then on.
    later.Level = kExpert;
    RememberSavedGameLevel(later, atMaster);
    EXPECT_EQ(LevelOfLoadedGame(later, atMaster), kExpert);
    EXPECT_EQ(LevelOfLoadedGame(later, atAdvanced), kAdvanced);
}

TEST(ViewOptions, TheOldestSavedGameIsForgottenFirstAndBadLinesAreSkipped) {
    GameState g;
    g.Level = kMaster;
    std::vector<SavedGame> games;
    for (std::size_t n = 0; n <= kMaxSavedGameLevels; ++n) {
        g.SuggestCount = static_cast<std::int16_t>(n);
        games.push_back(SavedGameOf(g));
        RememberSavedGameLevel(g, games.back());
    }
    EXPECT_EQ(g.SavedGameLevels.size(), kMaxSavedGameLevels);
    EXPECT_EQ(LevelOfLoadedGame(g, games.front()), kExpert);
    EXPECT_EQ(LevelOfLoadedGame(g, games[1]), kMaster);
    EXPECT_EQ(LevelOfLoadedGame(g, games.back()), kMaster);

    GameState read;
    ReadViewOptionsText(read,
                        "SavedGame=0123456789abcdef,Master\n"
                        "SavedGame=0123456789abcdef,Expert\n"
                        "SavedGame=0123456789abcdeg,Master\n"
                        "SavedGame=0123456789abcde,Master\n"
                        "SavedGame=0123456789ABCDEF,Master\n");
    ASSERT_EQ(read.SavedGameLevels.size(), 1u);
    EXPECT_EQ(read.SavedGameLevels[0].fingerprint, 0x0123456789abcdefull);
    EXPECT_EQ(read.SavedGameLevels[0].level, kMaster);
}

}  // namespace
}  // namespace discora
