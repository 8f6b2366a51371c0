#pragma once

#include <QMainWindow>
#include <QTimer>
#include <array>
#include <map>

#include "core/game_controls.h"
#include "core/game_state.h"
#include "core/game_window.h"
#include "dialogs/new_game.h"
#include "files/load_save.h"
#include "platform/services.h"

class QAction;
class QGroupBox;
class QLabel;
class QMenu;

namespace discora {

class BoardSquare;
class Form1;
class ShapeWidget;

// Form2: the game window. It shows the board, the scores, the side to move, the level and the
// status line, carries the menus and the two timers, and is the window the game logic draws on.
class Form2 : public QMainWindow, public GameWindow, public GameControls {
    Q_OBJECT
  public:
    Form2(GameState& game, Services& services, Form1& backdrop);
    ~Form2() override;

    // The start-up of the game window: lays out the board, reads the settings, sets the menus,
    // gives the game its first state and opens the new-game dialog.
    void Load();

    // GameWindow
    void DrawCell(int col, int row) override;
    void ShowFlipFrame(int col, int row, int frame) override;
    void Delay(int milliseconds) override;
    void ShowScores(int white, int black) override;
    void SetStatus(const std::string& text) override;
    void ShowSideToMove(int side) override;
    void ShowGameOverVeil(bool shown) override;
    void EnableSuggestMove(bool enabled) override;
    MsgResult MessageBox(const std::string& text, MsgIcon icon, MsgButtons buttons,
                         const std::string& title) override;
    void BusyPointer() override;
    void NormalPointer() override;
    void PlaySoundFile(const std::string& name) override;

    // GameControls
    void SetMenuEnabled(Menu item, bool enabled) override;
    void SetMenuChecked(Menu item, bool checked) override;
    void SetLevelCaption(int level) override;
    void ShowLevelDisplay(bool shown) override;
    void RestoreGameWindow() override;
    void SetTurnTimerEnabled(bool enabled) override;
    void DrawBoard() override;
    void CloseSetupBoard() override;

    // Places the 64 squares at a whole-pixel pitch, with the backing, frame and veil around them.
    void LayoutGrid();

    // Menu commands.
    void NewClick();
    void QuitClick();
    void LevelClick(int level);
    void FlipCountersClick();
    void AnimateWindowsClick();
    void SuggestMoveMenuClick();
    void LoadGameClick();
    void SaveGameClick();
    // A fresh game: menus back to play, a new game from the dialog, the safety copy deleted.
    void StartFreshGame();

    // For tests and the status texts.
    QAction* action(Menu item) const;
    BoardSquare* grid(int index) const { return Grid[index - 1]; }
    QString statusText() const;
    QString whiteScoreText() const;
    QString blackScoreText() const;
    QString levelText() const;
    bool levelDisplayShown() const;
    bool veilShown() const;
    bool sideToMoveIsWhite() const { return image3White_; }

  protected:
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void BuildControls();
    void BuildMenus();
    void OnGridClick(int index);
    void OnGridDblClick(int index);
    void ShowHoverText(QObject* watched);
    bool BoardBusy() const;
    NewGameHost newGameHost();
    LoadSaveHost loadSaveHost();

    GameState& g_;
    Services& services_;
    Form1& backdrop_;

    // Controls, named as the game logic knows them.
    QWidget* canvas_ = nullptr;
    QGroupBox* Scores = nullptr;
    QLabel* Label1 = nullptr;  // white's score
    QLabel* Label2 = nullptr;  // black's score
    QLabel* Image1 = nullptr;  // the white counter
    QLabel* Image2 = nullptr;  // the black counter
    QLabel* Image3 = nullptr;  // the side to move
    QLabel* Label3 = nullptr;  // "Player"
    QLabel* Label4 = nullptr;  // "Computer Level"
    QLabel* levlab = nullptr;
    QLabel* Status = nullptr;
    ShapeWidget* Shape1 = nullptr;  // the board's black backing
    ShapeWidget* Shape2 = nullptr;  // the green frame round the board
    ShapeWidget* Mask = nullptr;    // the game-over veil
    ShapeWidget* Line1 = nullptr;
    std::array<ShapeWidget*, 4> dots_{};
    std::array<BoardSquare*, 64> Grid{};
    QTimer Timer1;  // the turn timer
    QTimer Timer2;  // the wait of Delay

    std::map<Menu, QAction*> actions_;
    QMenu* op_ = nullptr;
    QMenu* lev_ = nullptr;
    bool image3White_ = true;
    bool busy_ = false;
    // The new-game dialog's quit button reads "Quit" the first time and " &Quit" later on.
    QString quitCaption_ = "Quit";
};

}  // namespace discora
