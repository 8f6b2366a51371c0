#include "ui/game_form.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QMenuBar>
#include <QScreen>
#include <QThread>
#include <cstdio>

#include "brain/turn_timer.h"
#include "core/play.h"
#include "core/rules.h"
#include "dialogs/new_game.h"
#include "dialogs/setup_board_ok.h"
#include "files/load_save.h"
#include "files/settings.h"
#include "ui/art/artwork.h"
#include "ui/backdrop.h"
#include "ui/board_square.h"
#include "ui/fonts.h"
#include "ui/quit_question.h"
#include "ui/shape_widget.h"
#include "ui/twips.h"

namespace discora {

namespace {

const QColor kGreen(0, 128, 0);
const QColor kMaroon(128, 0, 0);
constexpr const char* kSquareTip = "Click to place your counter.";

// Design places of the board's squares, in twips.
constexpr int kGridLeft = 96;
constexpr int kGridPitch = 624;
constexpr int kSquareSize = 588;

QLabel* MakeLabel(QWidget* parent, const QString& text, const QRect& geometry, const QString& tip) {
    auto* label = new QLabel(text, parent);
    label->setGeometry(geometry);
    label->setToolTip(tip);
    label->setMouseTracking(true);
    return label;
}

QLabel* MakePicture(QWidget* parent, const QRect& geometry, const QString& tip) {
    auto* picture = MakeLabel(parent, {}, geometry, tip);
    picture->setFrameStyle(QFrame::Box | QFrame::Plain);
    picture->setScaledContents(true);
    return picture;
}

void SetMaroon(QWidget* widget) {
    QPalette palette = widget->palette();
    palette.setColor(QPalette::WindowText, kMaroon);
    widget->setPalette(palette);
}

}  // namespace

Form2::Form2(GameState& game, Services& services, Form1& backdrop)
    : QMainWindow(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                               Qt::MSWindowsFixedSizeDialogHint),
      g_(game),
      services_(services),
      backdrop_(backdrop) {
    setWindowTitle("Discora");
    setCursor(art::GamePointer());
    BuildControls();
    BuildMenus();

    Timer1.setInterval(500);
    connect(&Timer1, &QTimer::timeout, this, [this] { TurnTimerTick(g_, *this, *this); });
    Timer2.setSingleShot(false);
    connect(&Timer2, &QTimer::timeout, this, [this] {
        g_.DelayDone = kTrue;
        Timer2.stop();
    });
}

Form2::~Form2() = default;

void Form2::BuildControls() {
    canvas_ = new QWidget(this);
    canvas_->setAutoFillBackground(true);
    QPalette palette = canvas_->palette();
    palette.setColor(QPalette::Window, kGreen);
    canvas_->setPalette(palette);
    canvas_->setFont(GameFont(8.25));
    canvas_->setFixedSize(Px(7065), Px(5685));
    setCentralWidget(canvas_);

    // Created back to front: a later sibling lies over an earlier one.
    Shape1 = new ShapeWidget(ShapeWidget::Kind::Rectangle, Qt::NoPen, Qt::black, canvas_);
    Shape1->setGeometry(TwipRect(48, 48, 5052, 5052));
    for (int index = 1; index <= 64; ++index) {
        auto* square = new BoardSquare(index, canvas_);
        const int col = IndexColumn(index), row = IndexRow(index);
        square->setGeometry(TwipRect(kGridLeft + kGridPitch * (col - 1),
                                     kGridLeft + kGridPitch * (row - 1), kSquareSize, kSquareSize));
        connect(square, &BoardSquare::clicked, this, &Form2::OnGridClick);
        connect(square, &BoardSquare::doubleClicked, this, &Form2::OnGridDblClick);
        Grid[index - 1] = square;
    }

    const QFont headingFont = GameFont(9.75, true);
    Image3 = MakePicture(canvas_, TwipRect(6330, 2160, 630, 585), "Current player");
    Label3 = MakeLabel(canvas_, "Player", TwipRect(5325, 2310, 870, 255), "Current player");
    Label3->setFont(headingFont);
    SetMaroon(Label3);
    Shape2 = new ShapeWidget(ShapeWidget::Kind::Rectangle, QPen(kGreen, 2), Qt::NoBrush, canvas_);
    Shape2->setGeometry(TwipRect(48, 48, 5052, 5052));
    Status = MakeLabel(canvas_, {}, TwipRect(120, 5400, 6855, 255), "Status bar");
    SetMaroon(Status);
    Label4 = MakeLabel(canvas_, "Computer Level", TwipRect(5325, 3075, 1215, 450),
                       "Computers level of play.");
    Label4->setFont(headingFont);
    Label4->setWordWrap(true);
    SetMaroon(Label4);
    levlab = MakeLabel(canvas_, "1", TwipRect(6570, 3120, 390, 345), "Computers level of play.");
    levlab->setFont(headingFont);
    levlab->setAlignment(Qt::AlignCenter);
    levlab->setFrameStyle(QFrame::Box | QFrame::Plain);
    const QPoint dotPlaces[] = {{3732, 3720}, {1224, 3720}, {1224, 1212}, {3720, 1212}};
    for (int i = 0; i < 4; ++i) {
        dots_[i] = new ShapeWidget(ShapeWidget::Kind::Circle, Qt::NoPen, Qt::black, canvas_);
        dots_[i]->setGeometry(TwipRect(dotPlaces[i].x(), dotPlaces[i].y(), 204, 204));
    }
    Mask = new ShapeWidget(ShapeWidget::Kind::Rectangle, QPen(Qt::black), art::GameOverVeilBrush(),
                           canvas_);
    Mask->setGeometry(TwipRect(48, 48, 5052, 5052));
    Mask->hide();
    Line1 = new ShapeWidget(ShapeWidget::Kind::Rectangle, Qt::NoPen, Qt::black, canvas_);
    Line1->setGeometry(0, Px(5280) - 1, Px(6960), 2);

    Scores = new QGroupBox("Scores", canvas_);
    Scores->setGeometry(TwipRect(5280, 144, 1692, 1665));
    Scores->setFont(headingFont);
    SetMaroon(Scores);
    Image1 = MakePicture(Scores, TwipRect(96, 240, 636, 624), "Whites score.");
    Image2 = MakePicture(Scores, TwipRect(90, 960, 630, 630), "Blacks score.");
    for (QLabel** score : {&Label1, &Label2}) {
        const bool white = score == &Label1;
        *score = MakeLabel(Scores, {},
                           white ? TwipRect(915, 360, 495, 375) : TwipRect(915, 1080, 495, 375),
                           white ? "Whites score." : "Blacks score.");
        (*score)->setAlignment(Qt::AlignCenter);
        (*score)->setFrameStyle(QFrame::Box | QFrame::Plain);
        QPalette scorePalette = (*score)->palette();
        scorePalette.setColor(QPalette::WindowText, Qt::white);
        (*score)->setPalette(scorePalette);
    }

    Image1->setPixmap(art::Counter(true, false, Image1->width(), Image1->devicePixelRatioF()));
    Image2->setPixmap(art::Counter(false, false, Image2->width(), Image2->devicePixelRatioF()));

    const std::pair<QObject*, const char*> names[] = {
        {Shape1, "Shape1"}, {Shape2, "Shape2"}, {Mask, "Mask"},     {Line1, "Line1"},
        {Scores, "Scores"}, {Label1, "Label1"}, {Label2, "Label2"}, {Label3, "Label3"},
        {Label4, "Label4"}, {Image1, "Image1"}, {Image2, "Image2"}, {Image3, "Image3"},
        {levlab, "levlab"}, {Status, "Status"}};
    for (auto [object, name] : names) object->setObjectName(name);

    for (QWidget* widget : std::initializer_list<QWidget*>{Image1, Label1, Image2, Label2, Image3,
                                                           Label4, levlab, Label3})
        widget->installEventFilter(this);
}

void Form2::BuildMenus() {
    auto add = [this](QMenu* menu, Menu item, const QString& caption,
                      const QKeySequence& shortcut = {}, bool checkable = false) {
        QAction* action = menu->addAction(caption);
        action->setShortcut(shortcut);
        action->setCheckable(checkable);
        actions_[item] = action;
        return action;
    };
    QMenu* game = menuBar()->addMenu("&Game");
    connect(add(game, Menu::New, "&New", QKeySequence("Ctrl+N")), &QAction::triggered, this,
            &Form2::NewClick);
    game->addSeparator();
    connect(add(game, Menu::Load, "&Load Game", QKeySequence("Ctrl+O")), &QAction::triggered, this,
            &Form2::LoadGameClick);
    connect(add(game, Menu::Save, "&Save Game", QKeySequence("Ctrl+S")), &QAction::triggered, this,
            &Form2::SaveGameClick);
    game->addSeparator();
    connect(add(game, Menu::SuggestMove, "Suggest &Move"), &QAction::triggered, this,
            &Form2::SuggestMoveMenuClick);
    game->addSeparator();
    connect(add(game, Menu::Quit, "&Quit (Esc)"), &QAction::triggered, this, &Form2::QuitClick);

    op_ = menuBar()->addMenu("&Options");
    actions_[Menu::Options] = op_->menuAction();
    add(op_, Menu::SetupBoard, "Setup &Board", {}, true);
    op_->addSeparator();
    lev_ = op_->addMenu("&Computer Level");
    actions_[Menu::Levels] = lev_->menuAction();
    const char* levelNames[] = {"Beginner", "Intermediate", "Expert"};
    const Menu levelItems[] = {Menu::Level1, Menu::Level2, Menu::Level3};
    for (int n = 1; n <= 3; ++n) {
        connect(add(lev_, levelItems[n - 1], levelNames[n - 1], {}, true), &QAction::triggered,
                this, [this, n] { LevelClick(n); });
    }
    op_->addSeparator();
    add(op_, Menu::Music, "M&usic", {}, true)->setChecked(true);
    add(op_, Menu::Volume, "Adjust &Volume");
    op_->addSeparator();
    add(op_, Menu::Keyboard, "Use &Keyboard", {}, true);
    add(op_, Menu::KeyboardCustom, "Customize ke&yboard")->setEnabled(false);
    op_->addSeparator();
    connect(add(op_, Menu::FlipCounters, "&Flip Counters", {}, true), &QAction::triggered, this,
            &Form2::FlipCountersClick);
    QAction* anw = add(op_, Menu::AnimateWindows, "Animate &Windows", {}, true);
    anw->setChecked(true);
    connect(anw, &QAction::triggered, this, &Form2::AnimateWindowsClick);

    // Setup Board, Music and Use Keyboard are not built yet: a click leaves their check marks
    // as the game's state has them.
    for (Menu item : {Menu::SetupBoard, Menu::Music, Menu::Keyboard}) {
        QAction* action = actions_[item];
        connect(action, &QAction::triggered, this,
                [action](bool checked) { action->setChecked(!checked); });
    }

    QMenu* help = menuBar()->addMenu("&Help");
    add(help, Menu::Instructions, "&Instructions        F1");
    help->addSeparator();
    add(help, Menu::HintsTactics, "Hints && &Tactics");
    help->addSeparator();
    add(help, Menu::RunTutor, "&Run Tutor");
    help->addSeparator();
    add(help, Menu::License, "Lic&ense");
    add(help, Menu::About, "&About");
}

void Form2::Load() {
    setWindowIcon(art::ProgramIcon());
    backdrop_.hide();
    backdrop_.show();
    LayoutGrid();
    LoadSettings(g_, *this, [this] { return services_.HasMidiOutput(); });
    if (g_.Level == 1) SetMenuChecked(Menu::Level1, true);
    if (g_.Level == 2) SetMenuChecked(Menu::Level2, true);
    if (g_.Level == 3) SetMenuChecked(Menu::Level3, true);
    if (g_.MusicOn == 0) SetMenuChecked(Menu::Music, false);
    SetMenuChecked(Menu::AnimateWindows, g_.AnimWindows != 0);
    SetMenuChecked(Menu::FlipCounters, g_.AnimCounters != 0);
    SetMenuChecked(Menu::Keyboard, g_.KeyboardOn != 0);
    SetMenuEnabled(Menu::KeyboardCustom, g_.KeyboardOn == kTrue);
    for (BoardSquare* square : Grid) square->setToolTip(kSquareTip);
    g_.SoundAvail = services_.HasAudioOutput() ? 1 : 0;

    g_.SoundBusy = kFalse;
    g_.TutorState = 0;
    g_.CurPlayer = 1;
    g_.GameMode = 1;
    g_.CompPlayer = 0;
    g_.BestCol = 0;
    g_.BestRow = 0;
    g_.TimerJob = kNoJob;
    g_.GameOver = kFalse;
    g_.WhiteCount = 2;
    g_.BlackCount = 2;
    g_.SetupMode = kFalse;
    g_.MoveFound = kFalse;
    g_.SuggestCount = 0;
    g_.CursorCol = 1;
    g_.CursorRow = 1;
    ShowSideToMove(1);

    setFixedSize(sizeHint());
    if (QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
    // The window shows once the player has begun a game in the new-game dialog.
    Timer1.start();
    ResetGame(newGameHost());
    quitCaption_ = " &Quit";
}

// --- GameWindow ---------------------------------------------------------------------------

void Form2::DrawCell(int col, int row) {
    if (!OnBoard(col, row)) return;
    BoardSquare* square = Grid[SquareIndex(col, row) - 1];
    const bool cursorHere = g_.CursorCol == col && g_.CursorRow == row && g_.KeyboardOn == kTrue;
    const bool highlighted = cursorHere || g_.TutorState == 1;
    const int size = square->width();
    const qreal dpr = square->devicePixelRatioF();
    switch (g_.Board(col, row)) {
        case Cell::Empty:
            square->setPicture(art::EmptySquare(highlighted, size, dpr));
            if (!highlighted) square->setToolTip(kSquareTip);
            break;
        case Cell::White:
        case Cell::Black:
            square->setPicture(
                art::Counter(g_.Board(col, row) == Cell::White, highlighted, size, dpr));
            if (!highlighted) square->setToolTip({});
            break;
        case Cell::Highlight:
            square->setPicture(art::HighlightedSquare(size, dpr));
            break;
    }
}

void Form2::ShowFlipFrame(int col, int row, int frame) {
    BoardSquare* square = Grid[SquareIndex(col, row) - 1];
    square->setPicture(art::FlipFrame(frame, square->width(), square->devicePixelRatioF()));
}

void Form2::Delay(int milliseconds) {
    Timer2.setInterval(milliseconds);
    g_.DelayDone = kFalse;
    Timer2.start();
    while (g_.DelayDone == kFalse) {
        QApplication::processEvents();
        QThread::msleep(10);
    }
}

void Form2::ShowScores(int white, int black) {
    Label1->setText(QString::number(white));
    Label2->setText(QString::number(black));
}

void Form2::SetStatus(const std::string& text) {
    Status->setText(QString::fromStdString(text));
}

void Form2::ShowSideToMove(int side) {
    image3White_ = side != 0;
    Image3->setPixmap(
        art::Counter(image3White_, false, Image3->width(), Image3->devicePixelRatioF()));
}

void Form2::ShowGameOverVeil(bool shown) {
    Mask->setVisible(shown);
}

void Form2::EnableSuggestMove(bool enabled) {
    SetMenuEnabled(Menu::SuggestMove, enabled);
}

MsgResult Form2::MessageBox(const std::string& text, MsgIcon icon, MsgButtons buttons,
                            const std::string& title) {
    return services_.MessageBox(text, icon, buttons, title);
}

void Form2::BusyPointer() {
    if (busy_) return;
    busy_ = true;
    QApplication::setOverrideCursor(Qt::WaitCursor);
}

void Form2::NormalPointer() {
    if (!busy_) return;
    busy_ = false;
    QApplication::restoreOverrideCursor();
}

void Form2::PlaySoundFile(const std::string& name) {
    if (g_.SoundBusy != kFalse || g_.SoundAvail != 1) return;
    // An effect that ended before this call returned must still clear the flag.
    g_.SoundBusy = kTrue;
    services_.PlayEffect(g_.AppDir + "/" + name, [this] { g_.SoundBusy = kFalse; });
}

// --- GameControls -------------------------------------------------------------------------

void Form2::SetMenuEnabled(Menu item, bool enabled) {
    actions_.at(item)->setEnabled(enabled);
}

void Form2::SetMenuChecked(Menu item, bool checked) {
    actions_.at(item)->setChecked(checked);
}

void Form2::SetLevelCaption(int level) {
    levlab->setText(QString::number(level));
}

void Form2::ShowLevelDisplay(bool shown) {
    levlab->setVisible(shown);
    Label4->setVisible(shown);
}

void Form2::RestoreGameWindow() {
    showNormal();
    raise();
    activateWindow();
}

void Form2::SetTurnTimerEnabled(bool enabled) {
    if (enabled) {
        Timer1.start();
    } else {
        Timer1.stop();
    }
}

void Form2::DrawBoard() {
    for (int col = 1; col <= kBoardSize; ++col)
        for (int row = 1; row <= kBoardSize; ++row) DrawCell(col, row);
}

void Form2::CloseSetupBoard() {}

// --- layout -------------------------------------------------------------------------------

void Form2::LayoutGrid() {
    const double designLeft1 = kGridLeft / double(kTwipsPerPixel);
    const double designLeft2 = (kGridLeft + kGridPitch) / double(kTwipsPerPixel);
    const int pitch = RoundHalfEven(designLeft2 - designLeft1);
    auto square = [this](int col, int row) { return Grid[SquareIndex(col, row) - 1]; };
    for (int row = 1; row <= 7; ++row) {
        for (int col = 1; col <= 8; ++col) {
            if (col < 8)
                square(col + 1, row)
                    ->move(square(col, row)->x() + pitch, square(col + 1, row)->y());
            square(col, row + 1)->move(square(col, row + 1)->x(), square(col, row)->y() + pitch);
        }
    }
    for (int col = 1; col < 8; ++col)
        square(col + 1, 8)->move(square(col, 8)->x() + pitch, square(col + 1, 8)->y());
    for (int row = 1; row < 8; ++row)
        square(8, row + 1)->move(square(8, row + 1)->x(), square(8, row)->y() + pitch);

    const int backing = square(8, 1)->x() + square(8, 1)->width();
    Shape1->resize(backing, backing);
    Shape2->resize(backing + 1, backing + 1);
    Mask->setGeometry(Shape2->geometry());
}

// --- commands -----------------------------------------------------------------------------

bool Form2::BoardBusy() const {
    return g_.MoveInProgress;
}

NewGameHost Form2::newGameHost() {
    return {g_, *this, *this, services_, backdrop_, this, quitCaption_};
}

void Form2::NewClick() {
    if (BoardBusy()) return;
    if (Mask->isVisible()) {
        StartFreshGame();
        ShowGameOverVeil(false);
        return;
    }
    if (MessageBox("This will end your current game.", MsgIcon::Exclamation, MsgButtons::OkCancel,
                   "Discora - New Game") == MsgResult::Ok)
        StartFreshGame();
}

void Form2::StartFreshGame() {
    for (Menu item : {Menu::SetupBoard, Menu::SuggestMove, Menu::Load, Menu::Save, Menu::New})
        SetMenuEnabled(item, true);
    SetMenuChecked(Menu::SetupBoard, false);
    ResetGame(newGameHost());
    if (const std::string path = AutoSavePath(g_); !path.empty()) std::remove(path.c_str());
}

LoadSaveHost Form2::loadSaveHost() {
    return {g_,
            *this,
            *this,
            services_,
            [this] { ResetGame(newGameHost()); },
            [this] {
                return SetupBoardOk(g_, *this, *this, [this] { ShowNewGameDialog(newGameHost()); });
            }};
}

void Form2::LoadGameClick() {
    if (BoardBusy()) return;
    LoadSaveHost host = loadSaveHost();
    LoadClick(host);
}

void Form2::SaveGameClick() {
    if (BoardBusy()) return;
    LoadSaveHost host = loadSaveHost();
    SaveClick(host);
}

void Form2::QuitClick() {
    if (!AskToQuit(services_, backdrop_)) return;
    SetStatus("Saving configuration...");
    QApplication::processEvents();
    SaveSettings(g_, *this);
    backdrop_.setEnabled(true);
    backdrop_.hide();
    services_.EndProgram();
}

void Form2::LevelClick(int level) {
    const Menu items[] = {Menu::Level1, Menu::Level2, Menu::Level3};
    for (int n = 1; n <= 3; ++n) SetMenuChecked(items[n - 1], n == level);
    g_.Level = static_cast<std::int16_t>(level);
    SetLevelCaption(level);
}

void Form2::FlipCountersClick() {
    g_.AnimCounters = action(Menu::FlipCounters)->isChecked() ? kTrue : kFalse;
}

void Form2::AnimateWindowsClick() {
    g_.AnimWindows = action(Menu::AnimateWindows)->isChecked() ? kTrue : kFalse;
}

void Form2::SuggestMoveMenuClick() {
    SuggestMoveClick(g_, *this);
}

void Form2::OnGridClick(int index) {
    GridClick(g_, *this, index);
}

void Form2::OnGridDblClick(int index) {
    GridDblClick(g_, *this, index);
}

// --- events -------------------------------------------------------------------------------

void Form2::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape) {
        QuitClick();
        return;
    }
    QMainWindow::keyPressEvent(event);
}

void Form2::closeEvent(QCloseEvent* event) {
    // The window has no close box; a close asked for by the system goes through Quit.
    event->ignore();
    QuitClick();
}

bool Form2::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::MouseMove || event->type() == QEvent::Enter) {
        if (watched != Label3) ShowHoverText(watched);
    } else if (event->type() == QEvent::MouseButtonRelease && watched == Label3) {
        ShowHoverText(watched);
    }
    return QMainWindow::eventFilter(watched, event);
}

void Form2::ShowHoverText(QObject* watched) {
    if (watched == Image1 || watched == Label1) {
        Status->setText("White has " + Label1->text() + " counters on the board.");
    } else if (watched == Image2 || watched == Label2) {
        Status->setText("Black has " + Label2->text() + " counters on the board.");
    } else if (watched == Image3 || watched == Label3) {
        Status->setText(image3White_ ? "Whites turn..." : "Blacks turn...");
    } else if (watched == Label4 || watched == levlab) {
        Status->setText("The computer is playing on level " + levlab->text() + " .");
    }
}

// --- for tests ----------------------------------------------------------------------------

QAction* Form2::action(Menu item) const {
    return actions_.at(item);
}
QString Form2::statusText() const {
    return Status->text();
}
QString Form2::whiteScoreText() const {
    return Label1->text();
}
QString Form2::blackScoreText() const {
    return Label2->text();
}
QString Form2::levelText() const {
    return levlab->text();
}
bool Form2::levelDisplayShown() const {
    return levlab->isVisible();
}
bool Form2::veilShown() const {
    return Mask->isVisible();
}

}  // namespace discora
