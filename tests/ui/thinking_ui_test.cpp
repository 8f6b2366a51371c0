// The computer thinking on another thread at the engine's levels: the game goes on meanwhile,
// and a move given up never comes back.
#include <QClipboard>
#include <atomic>
#include <utility>
#include <vector>

#include "game_fixture.h"
#include "support/board_picture.h"
#include "ui/move_list.h"

namespace discora::test {
namespace {

// An engine that thinks until the test lets it answer or until it is cancelled. Its n-th search
// answers the n-th legal square of the position counted from the end, so that the answers of
// two searches of the same position differ.
class SlowEngine {
  public:
    EngineSearch Search() {
        return [this](const BoardArray& board, int side, int,
                      const std::atomic<bool>& cancel) -> std::optional<ChosenSquare> {
            const int n = ++started;
            while (!release && !cancel) QThread::msleep(1);
            if (cancel) ++cancelled;
            std::vector<ChosenSquare> legal;
            for (int col = 1; col <= 8; ++col)
                for (int row = 1; row <= 8; ++row)
                    if (IsLegalMove(board, side, col, row)) legal.push_back({col, row});
            return legal[legal.size() - static_cast<std::size_t>(n)];
        };
    }
    std::atomic<int> started{0}, cancelled{0};
    std::atomic<bool> release{false};
};

class ThinkingTest : public GameWindowTest {
  protected:
    // The computer (black) opens at Master with the slow engine; returns when it thinks.
    void StartThinking() {
        form->search().SetEngine(engine.Search());
        form->Load();
        BeginNewGame({.blackStarts = true, .userBlack = false},
                     [this](Form3&) { game.Level = kMaster; });
        ASSERT_TRUE(WaitUntil([&] { return engine.started == 1; }));
    }
    int Counters(Cell cell) const {
        int n = 0;
        for (int col = 1; col <= 8; ++col)
            for (int row = 1; row <= 8; ++row) n += game.Board(col, row) == cell;
        return n;
    }

    SlowEngine engine;
};

TEST_F(ThinkingTest, TheGameAnswersWhileTheComputerThinks) {
    StartThinking();
    EXPECT_EQ(form->statusText(), "Computing a move....Please wait......");
    EXPECT_EQ(game.Phase, MatchPhase::ComputerThinking);
    EXPECT_FALSE(form->matchStepsPending()) << "nothing of the game is timed while it thinks";

    // Escape asks to quit and is answered; the menus work; a click on the board is not a move.
    services.answers = {MsgResult::No};
    QTest::keyClick(form.get(), Qt::Key_Escape);
    EXPECT_EQ(services.Messages().back(),
              "message exclamation [Discora - Confirm Quit] Are you sure you want to quit?");
    form->action(Menu::ShowLegalMoves)->trigger();
    EXPECT_TRUE(game.ShowLegalMoves);
    form->action(Menu::MoveList)->trigger();
    EXPECT_TRUE(form->moveList()->isVisible());
    ClickSquare(SquareIndex(4, 3));
    EXPECT_EQ(Counters(Cell::Black), 2);
    EXPECT_EQ(game.TimerJob, kComputerToMove);
    EXPECT_EQ(engine.cancelled, 0);
    EXPECT_EQ(engine.started, 1);

    // Its answer shows the square, and the move follows after the pause.
    engine.release = true;
    ASSERT_TRUE(WaitUntil([&] { return game.TimerJob == kComputerSquareShown; }));
    EXPECT_TRUE(form->statusText().startsWith("Moving at : "));
    ASSERT_TRUE(WaitUntil([&] { return IdleForPlayer(); }));
    EXPECT_EQ(Counters(Cell::Black), 4);
    EXPECT_EQ(Counters(Cell::White), 1);
}

TEST_F(ThinkingTest, ANewGameStopsTheThinkingAndItsAnswerIsNeverPlayed) {
    StartThinking();
    // A new game in which the computer opens again.
    services.answers = {MsgResult::Ok};
    form->action(Menu::New)->trigger();
    BeginNewGame({.blackStarts = true, .userBlack = false});
    ASSERT_TRUE(WaitUntil([&] { return engine.cancelled == 1; }));
    ASSERT_TRUE(WaitUntil([&] { return engine.started == 2; }));

    // The second search's answer comes after the first one's would have: only it is played.
    engine.release = true;
    ASSERT_TRUE(WaitUntil([&] { return IdleForPlayer(); }));
    EXPECT_EQ(Counters(Cell::Black), 4);
    EXPECT_EQ(Counters(Cell::White), 1);
    EXPECT_EQ(game.History.Size(), 1u);
}

// The computer's answer that comes while a question box is open waits for the box: nothing of
// the game moves under it, and once the box is answered with "go on" the move is played.
TEST_F(ThinkingTest, AnAnswerDuringAQuestionBoxWaitsForTheBox) {
    struct Question {
        const char* what;
        std::function<void()> ask;
        MsgResult goOn;
    };
    const Question questions[] = {
        {"New", [this] { form->action(Menu::New)->trigger(); }, MsgResult::Cancel},
        {"Quit", [this] { QTest::keyClick(form.get(), Qt::Key_Escape); }, MsgResult::No},
    };
    form->search().SetEngine(engine.Search());
    form->Load();
    BeginNewGame({}, [this](Form3&) { game.Level = kMaster; });  // the player black
    for (const Question& q : questions) {
        ClickSquare(FirstLegalSquare());
        ASSERT_TRUE(WaitUntil([&] { return game.Phase == MatchPhase::ComputerThinking; }));
        ASSERT_TRUE(WaitUntil([&] { return form->search().Running(); })) << q.what;
        const std::string board = PictureOf(game.Board);
        bool asked = false;
        bool answeredUnderTheBox = false;
        services.onMessage = [&](const std::string&) {
            if (std::exchange(asked, true)) return;
            engine.release = true;
            // The answer is back on the game's thread once the search no longer runs.
            EXPECT_TRUE(WaitUntil([&] { return !form->search().Running(); })) << q.what;
            // A step posted on the game's clock now runs after anything the answer posted.
            bool passed = false;
            QTimer::singleShot(0, form.get(), [&] { passed = true; });
            EXPECT_TRUE(WaitUntil([&] { return passed; })) << q.what;
            answeredUnderTheBox =
                PictureOf(game.Board) != board || game.TimerJob != kComputerToMove;
        };
        services.answers = {q.goOn};
        q.ask();
        services.onMessage = nullptr;
        EXPECT_TRUE(asked) << q.what;
        EXPECT_FALSE(answeredUnderTheBox) << q.what;
        EXPECT_FALSE(services.ended) << q.what;
        // After the box the answer goes on: the square is shown, then played.
        ASSERT_TRUE(WaitUntil([&] { return game.TimerJob == kComputerSquareShown; })) << q.what;
        ASSERT_TRUE(WaitUntil([&] { return IdleForPlayer(); })) << q.what;
        EXPECT_EQ(game.History.Size(), q.what == std::string("New") ? 2u : 4u) << q.what;
        engine.release = false;
    }
}

// Each command that replaces the game, or ends it, while the computer thinks on the player's
// move: the thinking ends at once, and its answer, handed back afterwards, is never played.
class ThinkingEndedTest;
struct EndingCommand {
    const char* name;
    void (*run)(ThinkingEndedTest& test);
};

class ThinkingEndedTest : public ThinkingTest, public ::testing::WithParamInterface<EndingCommand> {
  public:
    void Trigger(Menu item) { form->action(item)->trigger(); }
    using GameWindowTest::form;
    using GameWindowTest::services;
    std::string saved;
};

TEST_P(ThinkingEndedTest, TheThinkingEndsAndItsAnswerIsNeverPlayed) {
    form->search().SetEngine(engine.Search());
    form->Load();
    BeginNewGame({}, [this](Form3&) { game.Level = kMaster; });  // the player black
    saved = dir + "/opening.dsc";
    services.fileAnswers = {saved};
    Trigger(Menu::Save);
    ClickSquare(FirstLegalSquare());
    ASSERT_TRUE(WaitUntil([&] { return engine.started == 1; }));

    GetParam().run(*this);
    EXPECT_FALSE(form->search().Running());
    ASSERT_TRUE(WaitUntil([&] { return engine.cancelled == 1; })) << "the engine thinks on";
    const std::string board = PictureOf(game.Board);
    const std::int16_t job = game.TimerJob;

    // The dropped search answers; a search started after it answers later on the same worker,
    // so once its answer is in, the dropped one has come back too.
    engine.release = true;
    bool after = false;
    form->search().SetEngine([](const BoardArray&, int, int, const std::atomic<bool>&) {
        return std::optional<ChosenSquare>(ChosenSquare{1, 1});
    });
    form->search().Start(game.Board, 0, kMaster,
                         [&](std::optional<ChosenSquare>) { after = true; });
    ASSERT_TRUE(WaitUntil([&] { return after; }));
    EXPECT_EQ(PictureOf(game.Board), board);
    EXPECT_EQ(game.TimerJob, job);
    EXPECT_EQ(engine.started, 1);
}

void UndoMove(ThinkingEndedTest& t) {
    t.Trigger(Menu::UndoMove);
}
void LoadGame(ThinkingEndedTest& t) {
    t.services.fileAnswers = {t.saved};
    t.services.answers = {MsgResult::Yes};
    t.Trigger(Menu::Load);
}
// Without the player's settings the loaded board goes through the setup board's OK and the
// new-game dialog; the thinking has ended before "Load success." shows the new board.
void LoadGameWithoutSettings(ThinkingEndedTest& t) {
    t.services.fileAnswers = {t.saved};
    t.services.answers = {MsgResult::No};
    bool thinkingAtSuccess = true;
    t.services.onMessage = [&](const std::string& text) {
        if (text == "Load success.") thinkingAtSuccess = t.form->search().Running();
    };
    t.Trigger(Menu::Load);
    t.services.onMessage = {};
    EXPECT_FALSE(thinkingAtSuccess);
    BeginNewGame();
}
void PasteGame(ThinkingEndedTest& t) {
    QApplication::clipboard()->setText("f5d6");
    t.Trigger(Menu::PasteGame);
}
void RunTutor(ThinkingEndedTest& t) {
    t.Trigger(Menu::RunTutor);
}
void Quit(ThinkingEndedTest& t) {
    QTest::keyClick(t.form.get(), Qt::Key_Escape);
    EXPECT_TRUE(t.services.ended);
}

INSTANTIATE_TEST_SUITE_P(
    Commands, ThinkingEndedTest,
    ::testing::Values(EndingCommand{"Undo", UndoMove}, EndingCommand{"Load", LoadGame},
                      EndingCommand{"LoadWithoutSettings", LoadGameWithoutSettings},
                      EndingCommand{"Paste", PasteGame}, EndingCommand{"Tutor", RunTutor},
                      EndingCommand{"Quit", Quit}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace discora::test
