#pragma once

namespace discora {

// Menu items of the game window that the game logic enables, disables or checks.
enum class Menu {
    New,
    Load,
    Save,
    SuggestMove,
    Quit,
    Game,     // the whole Game menu
    Options,  // the whole Options menu
    SetupBoard,
    Levels,  // the Computer Level submenu
    Level1,
    Level2,
    Level3,
    LevelAdvanced,
    LevelMaster,
    Music,
    Volume,
    Keyboard,
    KeyboardCustom,
    FlipCounters,
    AnimateWindows,
    Instructions,
    HintsTactics,
    RunTutor,
    License,
    About,
    Help,  // the whole Help menu
    UndoMove,
    RedoMove,
    CopyGame,
    PasteGame,
    MoveList,
    ShowLastMove,
    ShowLegalMoves,
    ZoomIn,
    ZoomOut,
    ActualSize,
};

// The rest of the game window that the match and the file commands drive, besides the
// board operations of GameWindow.
class GameControls {
  public:
    virtual ~GameControls() = default;

    virtual void SetMenuEnabled(Menu item, bool enabled) = 0;
    virtual void SetMenuChecked(Menu item, bool checked) = 0;
    // The level figure and its heading.
    virtual void SetLevelCaption(int level) = 0;
    virtual void ShowLevelDisplay(bool shown) = 0;
    // Brings the game window back from the minimised state.
    virtual void RestoreGameWindow() = 0;
    // After every input: the match takes up the job the input has posted in TimerJob (the
    // computer to move, a suggestion requested).
    virtual void SettleMatch() = 0;
    // Drops the computer's pending move or a suggestion, with its search and its timed steps.
    virtual void DropPendingMove() = 0;
    // While the board is busy (the computer's move or a suggestion pending, a move in play) the
    // entries that need it free, Suggest Move and Setup Board, show disabled, whatever the game
    // has set them to.
    virtual void ShowBoardBusy(bool busy) = 0;
    virtual void DrawBoard() = 0;
    // Closes the setup-board window if it is open.
    virtual void CloseSetupBoard() = 0;
    // Closes the tutor window if it is open, giving the game window back its place.
    virtual void CloseTutor() = 0;
};

}  // namespace discora
