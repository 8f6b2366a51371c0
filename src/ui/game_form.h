#pragma once

#include <QMainWindow>
#include <QPointer>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/game_controls.h"
#include "core/game_state.h"
#include "core/game_window.h"
#include "dialogs/about_box.h"
#include "dialogs/new_game_dialog.h"
#include "dialogs/setup_board_dialog.h"
#include "dialogs/tutor_dialog.h"
#include "game/game_flow.h"
#include "game/input_gate.h"
#include "game/match.h"
#include "game/move_search.h"
#include "game/music.h"
#include "platform/services.h"
#include "platform/timer_scheduler.h"
#include "platform/worker_thread.h"
#include "ui/keyboard_host.h"

namespace discora {

class BoardSquare;
class BoardView;
class Form1;
class GameMenus;
class InfoPanel;
class MoveList;

// Form2: the game window, on the backdrop's desk in a frame with the caption "Discora". It lays
// out the board view, the displays and the menus, owns the match, and routes every command,
// click and key through the input gate to the game flow. To the game it is the window it draws
// on, its menus and the opener of its dialogs.
class Form2 : public QMainWindow,
              public GameWindow,
              public GameControls,
              public GameDialogs,
              public NewGameHost,
              public AboutHost,
              public SetupBoardHost,
              public TutorHost {
    Q_OBJECT
  public:
    Form2(GameState& game, Services& services, Form1& backdrop);
    ~Form2() override;

    // The start-up of the game window: lays out the board, reads the settings, sets the menus,
    // gives the game its first state and opens the new-game dialog, or, with `startFile`, loads
    // that saved game in its place.
    void Load(const std::optional<std::string>& startFile = std::nullopt);

    // A saved game passed on by another start of the program, loaded as Load Game would load it,
    // but only while the player could choose Load Game here: the game window shown, no box or
    // dialog open in front of it. False when it was not loaded. A name that is not absolute
    // is a file that cannot be loaded.
    bool LoadFileFromOutside(const std::string& path);
    // The board's squares, which the help keeps clear of.
    const QWidget* board() const;

    // The end of the player's session (a logout, SIGTERM): writes the settings as Quit does,
    // without a question or a box, and ends the program.
    void EndSession();

    // Use Keyboard: switches keyboard play on or off and turns the menu's check mark over. The
    // tutor calls it too, to switch keyboard play off before it starts.
    void KeyboardClick();

    // GameWindow
    using GameWindow::DrawCell;
    void DrawCell(int col, int row, SquareMark mark) override;
    void ShowFlipFrame(int col, int row, int frame) override;
    void ShowScores(int white, int black) override;
    void SetStatus(const std::string& text) override;
    void ShowSideToMove(int side) override;
    void ShowGameOverVeil(bool shown) override;
    bool GameOverVeilShown() const override;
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
    void RestoreGameWindow() override;  // also NewGameHost's
    void SettleMatch() override;
    void DropPendingMove() override;
    void ShowBoardBusy(bool busy) override;
    void DrawBoard() override;
    void CloseSetupBoard() override;
    void CloseTutor() override;

    // GameDialogs
    void OpenNewGameDialog(std::function<void()> begun) override;
    std::optional<std::string> OpenFileName(const FileDialogRequest& request) override;
    std::optional<std::string> SaveFileName(const FileDialogRequest& request) override;

    // NewGameHost
    void BeginGame(const NewGameChoice& choice) override;
    void NewGameDialogClosed() override;
    bool AnimateWindows() const override;
    void QuitFromDialog() override;
    void PlayHoverSound() override;     // also AboutHost's
    void ShowHelp(int topic) override;  // also AboutHost's

    // AboutHost
    void OpenWebAddress(const std::string& address) override;
    std::string ProgramFolder() const override;

    // SetupBoardHost
    void SetupPatternClick(SetupPattern pattern) override;
    void SetupOkClick() override;
    void SetupCancelClick(std::int16_t backupMade) override;

    // TutorHost
    void TutorNextClick() override;
    void TutorCloseClick() override;
    void TutorWizardClick() override;

    // For tests and the status texts.
    QAction* action(Menu item) const;
    BoardSquare* grid(int index) const;
    QString statusText() const;
    QString whiteScoreText() const;
    QString blackScoreText() const;
    QString levelText() const;
    bool levelDisplayShown() const;
    bool veilShown() const;
    bool sideToMoveIsWhite() const;
    LevelSearch& search() { return search_; }
    const LevelSearch& search() const { return search_; }
    // A step of the match waits for its time: a flip's next frame, the computer's pause, a
    // shown square.
    bool matchStepsPending() const { return scheduler_.Pending() > 0; }
    SetupBoard* setupBoard() const { return setupBoard_; }
    Tutor* tutor() const { return tutor_; }
    MoveList* moveList() const { return moveList_; }
    // The game window's size at `percent` of its layout, as the zoom would make it.
    QSize SizeAtZoom(int percent) const;

  protected:
    void paintEvent(QPaintEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    // Sees every key that reaches the game window before its controls do.
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    // How a menu entry reaches the game: run through the input gate as `input`, or, without
    // one, by a route that passes the gate itself (the history and zoom entries). mark, where
    // there is one, sets the entry's check mark first, whether the game takes the input or not.
    struct MenuRoute {
        std::optional<Input> input;
        std::function<void()> run;
        std::function<void()> mark;
    };
    // The table of every menu entry's route.
    void RouteMenus();
    void OnMenu(Menu item);
    // Escape, and the keys of keyboard play; true when the key was the game's.
    bool OnKey(QKeyEvent* event);
    void QuitClick();
    // The quit question, with the match standing still while it is asked.
    bool AskToQuitHeld();
    void LevelClick(int level);
    // A click on square index 1..64, by mouse or by the keyboard's click key, with the tutor's
    // step after it.
    void SquareClick(int index);
    // The second click of a quick pair on square index 1..64.
    void SquareDoubleClick(int index);
    void SetupBoardClick();
    // Undo, Redo, Copy Game, Paste Game and the move list.
    void HistoryMenu(Menu item);
    void ShowMoveList(bool shown);
    // Brings the move list (when it is shown), the board's marks and whether Undo and Redo
    // can act up to the game.
    void RefreshMoveList();
    // Show Last Move, Show Legal Moves and the move list as the player left them.
    void LoadViewOptions();
    void RunTutorClick();
    // Zoom In, Zoom Out and Actual Size.
    void ZoomMenu(Menu item);
    // The player's zoom: the layout at `percent`, the window refitted about its centre, and
    // view.ini written.
    void ZoomTo(int percent);
    // Places the content of the window (the board, the displays, the move list) at `percent` of
    // its layout, fonts and pictures with it.
    void LayOutContent(int percent);
    // Fits the window to its content, at the largest zoom up to the present one that fits on
    // the screen: about its centre or from its top left corner, wholly on the screen where it
    // fits. The other windows on the desk keep their places beside it.
    void FitToContent(bool keepCentre);
    // The window at the largest zoom up to the present one that fits on the screen and beside
    // the open tool windows, sized to its content; its place is left to the caller.
    void SizeToContent();
    // The window sized to its content and at its place on the screen as it is now: centred, or
    // at the left while the tutor is open; the tool windows at theirs. The zoom that the tool
    // windows held back comes back once they are closed.
    void PlaceOnScreen();
    // The setup board and the tutor, where open.
    std::vector<QWidget*> ToolWindows() const;
    bool toolWindowsOpen() const;
    // The widest the window may be to stand beside the open tool windows.
    int RoomBesideToolWindows() const;
    // Moves the window off a tool window it overlaps, into the wider strip beside it.
    void StandClearOfToolWindows();
    bool FitsOnScreen(QSize size) const;
    // Whether the window at `percent` fits on the screen and beside the open tool windows.
    bool ZoomFits(int percent) const;
    // Zoom In where a larger step fits on the screen, Zoom Out and Actual Size above 100 %.
    void EnableZoomEntries();

    GameState& g_;
    Services& services_;
    Form1& backdrop_;
    GameFlow flow_;
    // The match's timed steps; held while a box or file dialog is open.
    TimerScheduler scheduler_;
    // The computer's thinking at the engine's levels runs on worker_; search_ goes first, so
    // that a search under way is cancelled before the worker waits for it.
    WorkerThread worker_;
    LevelSearch search_;
    Match match_;
    Music music_;
    GameKeyboardHost keyboardHost_;
    QPointer<KeyCustom> keyboardDialog_;

    QWidget* canvas_ = nullptr;
    BoardView* board_ = nullptr;
    InfoPanel* info_ = nullptr;
    GameMenus* menus_ = nullptr;
    MoveList* moveList_ = nullptr;
    std::map<Menu, MenuRoute> menuRoutes_;
    QPointer<Form3> newGameDialog_;
    // What waits for the game begun in the new-game dialog.
    std::function<void()> afterNewGame_;
    QPointer<frmAbout> about_;
    QPointer<SetupBoard> setupBoard_;
    QPointer<Tutor> tutor_;
    std::unique_ptr<TutorSession> tutorSession_;
    int layoutPercent_ = 0;  // the zoom the content is laid out at
    // The zoom the player chose, while the tool windows hold it back; else 0.
    int zoomBeforeToolWindows_ = 0;
    bool busy_ = false;
    // The new-game dialog's quit button reads "Quit" the first time and " &Quit" later on.
    QString quitCaption_ = tr("Quit");
};

}  // namespace discora
