#include "ui/game_form.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QMenuBar>
#include <QPainter>
#include <QTimer>

#include "art/artwork.h"
#include "art/palette.h"
#include "core/rules.h"
#include "core/zoom_steps.h"
#include "dialogs/volume_window.h"
#include "files/settings.h"
#include "files/view_options.h"
#include "game/engine_levels.h"
#include "game/file_commands.h"
#include "game/input_gate.h"
#include "game/new_game.h"
#include "game/start_up.h"
#include "game/transitions.h"
#include "platform/desk_frame.h"
#include "platform/fonts.h"
#include "platform/game_clock.h"
#include "ui/backdrop.h"
#include "ui/board_view.h"
#include "ui/game_menus.h"
#include "ui/info_panel.h"
#include "ui/keyboard_play.h"
#include "widgets/desk_window.h"
#include "widgets/quit_question.h"
#include "widgets/twips.h"

namespace discora {

Form2::Form2(GameState& game, Services& services, Form1& backdrop)
    : QMainWindow(&backdrop),
      g_(game),
      services_(services),
      backdrop_(backdrop),
      flow_{game, *this, *this, *this},
      search_([this](std::function<void()> work,
                     std::function<void()> then) { worker_.Run(std::move(work), std::move(then)); },
              EngineLevelMove),
      match_(game, *this, *this, scheduler_, search_),
      music_(game, *this, services.MusicOutput(),
             [this](int ms, std::function<void()> then) {
                 QTimer::singleShot(ClockMs(ms), this, std::move(then));
             }),
      keyboardHost_(game, *this, *this, services, this) {
    // QMainWindow makes itself a window of its own; this one stands on the desk.
    setWindowFlags(Qt::Widget);
    setObjectName("gameWindow");
    setWindowTitle("Discora");
    setAccessibleName("Discora");
    setCursor(art::GamePointer());
    setContentsMargins(FrameMargins(FrameLook::Caption));
    // Out of sight until the player has begun a game in the new-game dialog.
    hide();

    canvas_ = new QWidget(this);
    canvas_->setAutoFillBackground(true);
    QPalette palette = canvas_->palette();
    palette.setColor(QPalette::Window, art::palette::kBoardGreen);
    canvas_->setPalette(palette);
    canvas_->setFocusPolicy(Qt::StrongFocus);
    setCentralWidget(canvas_);
    setFocusProxy(canvas_);
    ShareTabOrderWithToolWindows(this);
    board_ = new BoardView(g_, canvas_);
    info_ = new InfoPanel(canvas_);
    menus_ = new GameMenus(menuBar(), this);
    LayOutContent(kActualSize);

    connect(board_, &BoardView::squareClicked, this, &Form2::SquareClick);
    connect(board_, &BoardView::squareDoubleClicked, this, &Form2::SquareDoubleClick);
    RouteMenus();
    connect(menus_, &GameMenus::triggered, this, &Form2::OnMenu);

    qApp->installEventFilter(this);
}

Form2::~Form2() {
    qApp->removeEventFilter(this);
    // A new-game dialog still open (the program ends from it) goes with the window it serves.
    delete newGameDialog_;
    match_.EndAll();
    tutorSession_.reset();
    delete tutor_;
    delete setupBoard_;
}

void Form2::Load(const std::optional<std::string>& startFile) {
    setWindowIcon(art::ProgramIcon());
    LoadSettings(g_, *this, [this] { return services_.HasMidiOutput(); });
    MenusFromSettings(g_, *this);
    board_->ResetSquareTips();
    g_.SoundAvail = services_.HasAudioOutput() ? 1 : 0;
    SetStartingState(g_);
    ShowSideToMove(1);

    setFixedSize(sizeHint());
    LoadViewOptions();
    MoveToScreenCentre(this);
    // The window shows once the player has begun a game in the new-game dialog, or once the
    // saved game named at start-up is in play; the music starts then.
    auto started = [this] {
        quitCaption_ = tr(" &Quit");
        music_.Start();
    };
    if (startFile)
        LoadFileAtStartUp(flow_, *startFile, started);
    else
        ResetGame(flow_, started);
    SettleMatch();
}

bool Form2::LoadFileFromOutside(const std::string& path) {
    if (!isVisible() || BoxOpenOnDesk() || QApplication::activePopupWidget() || keyboardDialog_ ||
        !action(Menu::Load)->isEnabled())
        return false;
    // A name the other start could not make absolute meant a file of its own folder, not of
    // this copy's: it is read as the empty name, which names no file, and fails as a bad file.
    const std::string name = path.starts_with('/') ? path : std::string();
    return TakeInput(g_, *this, Input::Command, [&] { LoadChosenFile(flow_, name); });
}

const QWidget* Form2::board() const {
    return board_;
}

// --- routing ------------------------------------------------------------------------------

void Form2::RouteMenus() {
    const auto level = [this](int chosen) { return [this, chosen] { LevelClick(chosen); }; };
    // The help topics: the contents, Hints & Tactics, the licence.
    const auto help = [this](int topic) { return [this, topic] { ShowHelp(topic); }; };
    const auto option = [this](Menu item, std::int16_t GameState::*flag) {
        return [this, item, flag] { g_.*flag = menus_->IsChecked(item) ? kTrue : kFalse; };
    };
    const auto history = [this](Menu item) { return [this, item] { HistoryMenu(item); }; };
    const auto zoom = [this](Menu item) { return [this, item] { ZoomMenu(item); }; };
    menuRoutes_ = {
        {Menu::New, {Input::Command, [this] { NewGameClick(flow_); }}},
        {Menu::Load, {Input::Command, [this] { LoadClick(flow_); }}},
        {Menu::Save, {Input::Command, [this] { SaveClick(flow_); }}},
        {Menu::SuggestMove, {Input::Move, [this] { SuggestMoveClick(g_, *this); }}},
        {Menu::Quit, {Input::Anytime, [this] { QuitClick(); }}},
        {Menu::Level1, {Input::Anytime, level(kBeginner)}},
        {Menu::Level2, {Input::Anytime, level(kIntermediate)}},
        {Menu::Level3, {Input::Anytime, level(kExpert)}},
        {Menu::LevelAdvanced, {Input::Anytime, level(kAdvanced)}},
        {Menu::LevelMaster, {Input::Anytime, level(kMaster)}},
        {Menu::Instructions, {Input::Anytime, help(0)}},
        {Menu::HintsTactics, {Input::Anytime, help(10)}},
        {Menu::License, {Input::Anytime, help(6)}},
        {Menu::About, {Input::Anytime, [this] { ShowAboutBox(about_, *this, this); }}},
        {Menu::FlipCounters,
         {Input::Anytime, option(Menu::FlipCounters, &GameState::AnimCounters)}},
        {Menu::AnimateWindows,
         {Input::Anytime, option(Menu::AnimateWindows, &GameState::AnimWindows)}},
        // The click has turned the check mark over already: it was checked when it shows none.
        {Menu::Music,
         {Input::Anytime, [this] { music_.MenuClick(!menus_->IsChecked(Menu::Music)); }}},
        {Menu::Volume,
         {Input::Anytime,
          [this] {
              if (!services_.OpenDesktopMixer()) ShowVolumeWindow(services_, this);
          }}},
        // KeyboardClick turns the check mark over itself, as the tutor calls it without a click;
        // the click's own turn is taken back first.
        {Menu::Keyboard,
         {Input::Anytime, [this] { KeyboardClick(); },
          [this] { menus_->SetChecked(Menu::Keyboard, !menus_->IsChecked(Menu::Keyboard)); }}},
        {Menu::KeyboardCustom,
         {Input::Anytime,
          [this] {
              // One keyboard dialog at a time.
              if (!keyboardDialog_) keyboardDialog_ = ShowKeyboardDialog(keyboardHost_, &backdrop_);
          }}},
        // Not while the computer's move or a suggestion waits: setup mode would let the timer's
        // move edit a square. The check mark follows setup mode, which the command may leave off.
        {Menu::SetupBoard,
         {Input::Move, [this] { SetupBoardClick(); },
          [this] { menus_->SetChecked(Menu::SetupBoard, g_.SetupMode != kFalse); }}},
        {Menu::RunTutor, {Input::Command, [this] { RunTutorClick(); }}},
        {Menu::UndoMove, {std::nullopt, history(Menu::UndoMove)}},
        {Menu::RedoMove, {std::nullopt, history(Menu::RedoMove)}},
        {Menu::CopyGame, {std::nullopt, history(Menu::CopyGame)}},
        {Menu::PasteGame, {std::nullopt, history(Menu::PasteGame)}},
        {Menu::MoveList, {std::nullopt, history(Menu::MoveList)}},
        {Menu::ShowLastMove, {std::nullopt, history(Menu::ShowLastMove)}},
        {Menu::ShowLegalMoves, {std::nullopt, history(Menu::ShowLegalMoves)}},
        {Menu::ZoomIn, {std::nullopt, zoom(Menu::ZoomIn)}},
        {Menu::ZoomOut, {std::nullopt, zoom(Menu::ZoomOut)}},
        {Menu::ActualSize, {std::nullopt, zoom(Menu::ActualSize)}},
    };
}

void Form2::OnMenu(Menu item) {
    const auto found = menuRoutes_.find(item);
    if (found == menuRoutes_.end()) return;
    const MenuRoute& route = found->second;
    if (route.mark) route.mark();
    if (route.input)
        TakeInput(g_, *this, *route.input, route.run);
    else
        route.run();
}

bool Form2::OnKey(QKeyEvent* event) {
    const int key = event->key();
    if (const auto steps = ArrowKeySteps(g_, key); !steps.empty()) {
        TakeInput(g_, *this, Input::Anytime, [&] { MoveCursor(g_, *this, steps.front()); });
        return true;
    }
    const bool escape = IsQuitKey(event);
    if (escape) TakeInput(g_, *this, Input::Anytime, [this] { QuitClick(); });
    // Keys held with Ctrl or Alt belong to the menus and their shortcuts.
    if (event->modifiers() & (Qt::ControlModifier | Qt::AltModifier)) return escape;
    const bool enter = key == Qt::Key_Return || key == Qt::Key_Enter;
    const TypedKeyAction action = TypedKey(g_, enter ? QString() : event->text(), enter);
    if (action.click) SquareClick(action.click);
    for (CursorStep step : action.steps)
        TakeInput(g_, *this, Input::Anytime, [&] { MoveCursor(g_, *this, step); });
    return escape || action.click || !action.steps.empty();
}

void Form2::KeyboardClick() {
    SwitchKeyboardPlay(g_, *this, *this, menus_->IsChecked(Menu::Keyboard));
}

bool Form2::eventFilter(QObject* watched, QEvent* event) {
    // A new screen size: the windows at their places on it, the game window at the zoom the
    // screen has room for.
    if (watched == &backdrop_ && event->type() == QEvent::Resize) PlaceOnScreen();
    if (event->type() != QEvent::KeyPress) return QMainWindow::eventFilter(watched, event);
    auto* widget = qobject_cast<QWidget*>(watched);
    // Keys for an open menu, a box in front of the window or another window on the desk are
    // theirs.
    if (!widget || (widget != this && !isAncestorOf(widget)) || QApplication::activePopupWidget() ||
        BoxOpenOnDesk())
        return QMainWindow::eventFilter(watched, event);
    auto* key = static_cast<QKeyEvent*>(event);
    if (key->key() == Qt::Key_F1) {
        TakeInput(g_, *this, Input::Anytime, [this] { ShowHelp(0); });
        return true;
    }
    return OnKey(key) || QMainWindow::eventFilter(watched, event);
}

void Form2::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    PaintWindowFrame(painter, rect(), windowTitle(), FrameLook::Caption);
}

void Form2::closeEvent(QCloseEvent* event) {
    // The window has no close box; a close asked for by the window manager goes through Quit.
    event->ignore();
    TakeInput(g_, *this, Input::Anytime, [this] { QuitClick(); });
}

// --- commands that belong to the window -----------------------------------------------------

void Form2::QuitClick() {
    if (!AskToQuitHeld()) {
        // Whatever held the focus (the menu bar after a menu was closed) gives it back.
        canvas_->setFocus();
        return;
    }
    match_.EndAll();
    SetStatus(tr("Saving configuration...").toStdString());
    // Painted now, without letting a second Quit in while the settings are written.
    repaint();
    SaveSettings(g_, *this);
    SaveViewOptions(g_);
    backdrop_.hide();
    services_.EndProgram();
}

void Form2::EndSession() {
    match_.EndAll();
    WriteSettingsFile(g_);
    SaveViewOptions(g_);
    services_.EndProgram();
}

void Form2::LevelClick(int level) {
    g_.Level = static_cast<std::int16_t>(level);
    ShowLevel(g_, *this);
    // Advanced and Master are told apart from Expert in view.ini alone.
    SaveViewOptions(g_);
}

}  // namespace discora
