/*
 * Drives Suggest Move and the computer's delayed turns through the menus of the game window and
 * follows them by the job the game's timer is on. A suggestion passes from kSuggestionShown to
 * kNoJob; a computer turn passes from kComputerToMove through kComputerSquareShown until the
 * player may act. The tests wait for one of these stages before they look, since the highlight and
 * the disabled menus last only as long as the stage does. The board, the scores, the status line
 * and the services' log then tell what happened.
 */
#include "game_fixture.h"

namespace discora::test {
namespace {

// The count rises as soon as the menu item is triggered, before the square is shown. Each round
// waits until the timer has no job left, so the next request meets an idle board, and the eleventh
// is refused because of the count and not because the board is busy.
TEST_F(GameWindowTest, TenSuggestionsThenRefusal) {
    StartGame();
    for (int n = 1; n <= 10; ++n) {
        form->action(Menu::SuggestMove)->trigger();
        EXPECT_EQ(game.SuggestCount, n);
        ASSERT_TRUE(WaitUntil([&] { return game.TimerJob == kSuggestionShown; }));
        const int col = game.BestCol, row = game.BestRow;
        EXPECT_EQ(game.Board(col, row), Cell::Highlight);
        // Only the start is compared, because the text goes on after the dash. The row comes first
        // in the text, while Board takes the column first.
        EXPECT_TRUE(form->statusText().startsWith(
            QString("Move suggested at : (row %1,column %2 \u2013 ").arg(row).arg(col)))
            << form->statusText().toStdString();
        ASSERT_TRUE(WaitUntil([&] { return game.TimerJob == kNoJob; }));
        EXPECT_EQ(game.Board(col, row), Cell::Empty);
    }
    form->action(Menu::SuggestMove)->trigger();
    EXPECT_EQ(game.SuggestCount, 10);
    EXPECT_EQ(game.TimerJob, kNoJob);
    EXPECT_EQ(services.log.back(),
              "message exclamation [Discora - Suggest Move] Use of the Suggest Move facility is "
              "not encouraged, and more than 10 moves will not be suggested.");
    // The sound is logged before the message box, so it is the last entry but one.
    EXPECT_EQ(services.log[services.log.size() - 2], "effect noway.trb");
    EXPECT_EQ(form->statusText(), "More than 10 moves are not suggested.");

    // A new game keeps the count.
    services.answers = {MsgResult::Ok};
    form->action(Menu::New)->trigger();
    BeginNewGame({});
    EXPECT_EQ(game.SuggestCount, 10);
}

TEST_F(GameWindowTest, SuggestionIsSearchedAtExpertAndLevelRestored) {
    StartGame();
    form->action(Menu::Level1)->trigger();
    form->action(Menu::SuggestMove)->trigger();
    ASSERT_TRUE(WaitUntil([&] { return game.TimerJob == kSuggestionShown; }));
    EXPECT_EQ(game.Level, 1);
    EXPECT_TRUE(form->action(Menu::Options)->isEnabled());
}

// Requests are made in both stages of the computer's turn, before its search and while its chosen
// square is shown. Neither may change the job.
TEST_F(GameWindowTest, SuggestionWhileTheComputerIsToMoveIsIgnored) {
    StartGame({.blackStarts = true, .userBlack = false});  // the computer (black) opens
    ASSERT_EQ(game.TimerJob, kComputerToMove);
    form->action(Menu::SuggestMove)->trigger();
    EXPECT_EQ(game.SuggestCount, 0);
    EXPECT_EQ(game.TimerJob, kComputerToMove);
    ASSERT_TRUE(WaitUntil([&] { return game.TimerJob == kComputerSquareShown; }));
    form->action(Menu::SuggestMove)->trigger();
    EXPECT_EQ(game.TimerJob, kComputerSquareShown);
    ASSERT_TRUE(WaitUntil([&] { return IdleForPlayer(); }));
    for (int col = 1; col <= 8; ++col)
        for (int row = 1; row <= 8; ++row) EXPECT_NE(game.Board(col, row), Cell::Highlight);
    // Black's opening adds one counter and turns one white one: 2 + 1 + 1 = 4.
    EXPECT_EQ(form->blackScoreText(), "4");
}

TEST_F(GameWindowTest, SuggestAndSetupBoardAreDisabledWhileTheBoardIsBusy) {
    auto menusEnabled = [&] {
        return std::pair(form->action(Menu::SuggestMove)->isEnabled(),
                         form->action(Menu::SetupBoard)->isEnabled());
    };
    const std::pair disabled(false, false), enabled(true, true);
    StartGame({.blackStarts = true, .userBlack = false});  // the computer (black) opens
    ASSERT_EQ(game.TimerJob, kComputerToMove);
    EXPECT_EQ(menusEnabled(), disabled);
    ASSERT_TRUE(WaitUntil([&] { return game.TimerJob == kComputerSquareShown; }));
    EXPECT_EQ(menusEnabled(), disabled) << "the search's end enabled them again";
    ASSERT_TRUE(WaitUntil([&] { return IdleForPlayer(); }));
    EXPECT_EQ(menusEnabled(), enabled);

    form->action(Menu::SuggestMove)->trigger();
    EXPECT_EQ(menusEnabled(), disabled);
    ASSERT_TRUE(WaitUntil([&] { return game.TimerJob == kNoJob; }));
    EXPECT_EQ(menusEnabled(), enabled);
}

TEST_F(GameWindowTest, NewDuringTheComputersPauseDropsTheShownMove) {
    StartGame({.blackStarts = true, .userBlack = false});
    ASSERT_TRUE(WaitUntil([&] { return game.TimerJob == kComputerSquareShown; }));
    // Wait inside the pause before the shown move is played, then start a new game there.
    bool newGameStarted = false;
    // The function schedules itself again every 5 ms until the phase is right. It refers to itself
    // by reference, so it has to be a named std::function that lives while a timer is pending.
    std::function<void()> poll = [&] {
        if (game.Phase == MatchPhase::ComputerSquareShown) {
            services.answers = {MsgResult::Ok};
            form->action(Menu::New)->trigger();
            BeginNewGame({.againstComputer = false});
            newGameStarted = true;
            return;
        }
        QTimer::singleShot(5, poll);
    };
    QTimer::singleShot(5, poll);
    ASSERT_TRUE(WaitUntil([&] { return newGameStarted; }));
    RunEventsFor(1500);  // longer than the pause of the move that was dropped
    EXPECT_EQ(game.GameMode, 0);
    EXPECT_EQ(game.TimerJob, kNoJob);
    // Had the dropped move still been played, black would have 4 counters and white 1, five in all
    // instead of four.
    EXPECT_EQ(form->whiteScoreText(), "2");
    EXPECT_EQ(form->blackScoreText(), "2");
    int counters = 0;
    for (int col = 1; col <= 8; ++col)
        for (int row = 1; row <= 8; ++row) counters += game.Board(col, row) != Cell::Empty;
    EXPECT_EQ(counters, 4);
}

}  // namespace
}  // namespace discora::test
