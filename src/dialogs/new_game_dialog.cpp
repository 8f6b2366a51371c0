/*
 * Builds the new-game dialog, collects the player's choices and hands them to the host when the
 * player begins. Mouse moves over the controls come in through the event filter and light captions
 * and set the help line, while moves over the bare background put the colours back. Beginning a
 * game sets closing_, passes the choices on, and then unloads the dialog at once or after a slide.
 * Until that has happened, quitting by button, key or window manager goes to the host, and the
 * enabled state of extbtn decides whether it may.
 */
#include "dialogs/new_game_dialog.h"

#include <QApplication>
#include <QCloseEvent>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QRadioButton>

#include "art/artwork.h"
#include "art/palette.h"
#include "platform/fonts.h"
#include "platform/screen.h"
#include "widgets/accessible_role.h"
#include "widgets/desk_window.h"
#include "widgets/label_button.h"
#include "widgets/quit_question.h"
#include "widgets/slide_off.h"
#include "widgets/twips.h"

namespace discora {

namespace {

// The help topic about this dialog.
constexpr int kNewGameHelpTopic = 1;

QColor ButtonText() {
    return QApplication::palette().color(QPalette::ButtonText);
}

// The colour of an enabled control's text; disabled, it keeps the toolkit's grey.
void SetTextColour(QWidget* widget, const QColor& colour) {
    // This is a copy, so the changes count only once it is set back on the widget.
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Active, QPalette::WindowText, colour);
    palette.setColor(QPalette::Inactive, QPalette::WindowText, colour);
    widget->setPalette(palette);
}

// Radio buttons with the same parent exclude each other, so giving each pair its own frame makes
// the three choices independent.
QRadioButton* MakeOption(QGroupBox* frame, const QString& caption, const QString& tip, int top) {
    auto* option = new QRadioButton(caption, frame);
    option->setToolTip(tip);
    // In the 152-pixel Mode frame an option is 138 wide and ends at 148, 4 pixels inside the right
    // edge.
    option->setGeometry(10, top, frame->width() - 14, 22);
    // Without tracking, moves arrive only while a mouse button is held, and hovering would not be
    // noticed.
    option->setMouseTracking(true);
    option->setFont(frame->font());
    SetTextColour(option, ButtonText());
    return option;
}

QGroupBox* MakeFrame(QWidget* parent, const QString& caption, const QRect& geometry) {
    auto* frame = new QGroupBox(caption, parent);
    frame->setGeometry(geometry);
    frame->setFont(GameFont(9, true));
    frame->setMouseTracking(true);
    SetTextColour(frame, ButtonText());
    return frame;
}

}  // namespace

// The host is kept by reference and must outlive the dialog.
Form3::Form3(NewGameHost& host, const QString& quitCaption, QWidget* desk)
    : QWidget(desk), host_(host) {
    setObjectName("newGameDialog");
    ShowToAccessibilityAs(this, QAccessible::Dialog);
    setAccessibleName(tr("New Game"));
    setFixedSize(Px(5820), Px(3315));
    setWindowTitle("Discora");
    setWindowIcon(art::ProgramIcon());
    setCursor(art::GamePointer());
    setMouseTracking(true);
    setFont(GameFont(8.25));

    Title = new QLabel("Discora", this);
    Title->setGeometry(0, 4, width(), 36);
    Title->setAlignment(Qt::AlignCenter);
    Title->setFont(PlayfulFont(20, true));
    SetTextColour(Title, art::palette::kMaroon);

    Frame1 = MakeFrame(this, tr("Mode"), QRect(10, 44, 152, 74));
    mode[0] =
        MakeOption(Frame1, tr("&Computer vs Player"), tr("Play the game with the computer."), 22);
    mode[1] =
        MakeOption(Frame1, tr("&Player vs Player"), tr("Play the game with another player."), 46);
    // setChecked does not emit clicked, so ModeClick does not run here; Frame3 starts enabled,
    // which already fits this default.
    mode[0]->setChecked(true);
    Frame2 = MakeFrame(this, tr("Start with"), QRect(170, 44, 100, 74));
    plyr[0] = MakeOption(Frame2, tr("W&hite"), tr("White starts the game."), 22);
    plyr[1] = MakeOption(Frame2, tr("B&lack"), tr("Black starts the game."), 46);
    plyr[1]->setChecked(true);
    Frame3 = MakeFrame(this, tr("Your color"), QRect(278, 44, 100, 74));
    clr[0] = MakeOption(Frame3, tr("Whit&e"), tr("You play with the white counters."), 22);
    clr[1] = MakeOption(Frame3, tr("Blac&k"), tr("You play with the black counters."), 46);
    clr[1]->setChecked(true);

    status = new QLabel(tr("Choose options and click 'OK' to begin."), this);
    status->setGeometry(10, 126, width() - 20, 22);
    status->setToolTip(tr("Help box."));
    status->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    status->setMouseTracking(true);

    Command3 = new LabelButton(this);
    Command3->setGeometry(12, 166, 36, 36);
    Command3->setPicture(art::HelpIcon(36, devicePixelRatioF()));
    Command3->setToolTip(tr("Help"));
    Command3->setAccessibleName(tr("Help"));

    okbtn = new LabelButton(tr("Begin"), tr("Begin the game with selected options."),
                            QRect(196, 166, 84, 36), PlayfulFont(15, true), this);
    extbtn = new LabelButton(quitCaption, tr("Quit the game."), QRect(290, 166, 84, 36),
                             PlayfulFont(15, true), this);

    // A move over a control goes to that control and not to the dialog, so the filter is what lets
    // HoverOver see it.
    for (QWidget* w : std::initializer_list<QWidget*>{mode[0], mode[1], plyr[0], plyr[1], clr[0],
                                                      clr[1], okbtn, extbtn, Command3})
        w->installEventFilter(this);
    for (QRadioButton* option : mode)
        connect(option, &QRadioButton::clicked, this, &Form3::ModeClick);
    connect(okbtn, &LabelButton::clicked, this, &Form3::BeginClick);
    connect(extbtn, &LabelButton::clicked, this, &Form3::QuitClick);
    connect(Command3, &LabelButton::clicked, this, [this] { host_.ShowHelp(kNewGameHelpTopic); });

    MoveToScreenCentre(this);
}

void Form3::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.drawPixmap(rect(), art::DialogBackground(size(), devicePixelRatioF()));
    painter.setPen(QPen(art::palette::kMaroon, 2));
    // The 2-pixel pen is centred on the rectangle's edge; moving that edge in by 1 keeps the whole
    // stroke inside the widget.
    painter.drawRect(QRectF(rect()).adjusted(1, 1, -1, -1));
}

void Form3::ModeClick() {
    const bool againstComputer = mode[0]->isChecked();
    Frame3->setEnabled(againstComputer);
    // An option disabled by its own call stays disabled when its frame is enabled again, so frame
    // and options must get the same value.
    for (QRadioButton* option : clr) option->setEnabled(againstComputer);
}

void Form3::BeginClick() {
    // One game per dialog: a second click while it slides away begins nothing.
    if (closing_) return;
    // Set before BeginGame, so a click that arrives while that call is still running is turned
    // away as well.
    closing_ = true;
    NewGameChoice choice;
    choice.againstComputer = mode[0]->isChecked();
    choice.blackStarts = plyr[1]->isChecked();
    // With two players Frame3 is disabled, so userWhite is false even if White was checked before
    // the mode was changed.
    choice.userWhite = Frame3->isEnabled() && clr[0]->isChecked();
    host_.BeginGame(choice);
    if (!host_.AnimateWindows()) {
        Unload();
        return;
    }
    // This also shuts off the quit key and window-manager closes during the slide, as both test
    // this button.
    extbtn->setEnabled(false);
    // The slide counts in twips: x is scaled up on the way in, and each new left is divided back
    // to pixels for move. Unload goes along as a callback because the dialog must stay alive and
    // visible while it moves.
    SlideOffScreen(
        this, x() * kTwipsPerPixel, ScreenSizeTwips().width(), 200, 20,
        [this](int left) { move(left / kTwipsPerPixel, y()); }, [this] { Unload(); });
}

void Form3::Unload() {
    extbtn->setEnabled(true);
    hide();
    host_.RestoreGameWindow();
    // Unload can run inside the dialog's own click handler, so deletion is left to the event loop.
    // The object, and with it host_, is still valid for the call that follows.
    deleteLater();
    host_.NewGameDialogClosed();
}

void Form3::QuitClick() {
    host_.QuitFromDialog();
}

void Form3::closeEvent(QCloseEvent* event) {
    // A close asked for by the window manager is the Quit button: the program never runs on
    // without a window the player can use.
    event->ignore();
    if (extbtn->isEnabled()) QuitClick();
}

void Form3::mouseMoveEvent(QMouseEvent* event) {
    // Moves that a control passed on are not moves over the dialog itself.
    if (childAt(event->position().toPoint())) return;
    // Besides darkening the labels, this makes them ready to light and sound again, since
    // HoverOver acts only on a label in the normal text colour.
    okbtn->setTextColor(ButtonText());
    extbtn->setTextColor(ButtonText());
    SetFrameColours(nullptr);
    QWidget::mouseMoveEvent(event);
}

bool Form3::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::MouseMove) HoverOver(watched);
    // The move is only observed: the base filter returns false, so the control still handles it.
    return QWidget::eventFilter(watched, event);
}

void Form3::keyPressEvent(QKeyEvent* event) {
    // The quit key is used up here even while the button is disabled, so it does not travel on to
    // the base class.
    if (IsQuitKey(event)) {
        if (extbtn->isEnabled()) QuitClick();
        return;
    }
    switch (event->key()) {
        case Qt::Key_F1:
            host_.ShowHelp(kNewGameHelpTopic);
            return;
        // Begin is the dialog's default action and Quit its way out, as a dialog's buttons are.
        case Qt::Key_Return:
        // Key_Enter is the one on the numeric keypad. During the slide okbtn is still enabled, and
        // closing_ is what stops a repeated press.
        case Qt::Key_Enter:
            if (okbtn->isEnabled()) BeginClick();
            return;
        default:
            QWidget::keyPressEvent(event);
    }
}

// At most one frame is highlighted, as the others are reset in the same pass; nullptr matches none
// and clears all three.
void Form3::SetFrameColours(QGroupBox* white) {
    for (QGroupBox* frame : {Frame1, Frame2, Frame3}) {
        SetTextColour(frame, frame == white ? QColor(Qt::white) : ButtonText());
        // A white caption sits on a dark tab so that it stands out from the light paper.
        frame->setStyleSheet(frame == white ? "QGroupBox::title { color: white; background: "
                                              "rgb(110, 60, 25); border-radius: 3px; }"
                                            : QString());
    }
}

void Form3::HoverOver(QObject* watched) {
    // A control that cannot act now neither lights up nor explains itself.
    if (auto* control = qobject_cast<QWidget*>(watched); control && !control->isEnabled()) return;
    if (watched == mode[0] || watched == mode[1]) {
        status->setText(tr("Choose the game mode."));
        SetFrameColours(Frame1);
    } else if (watched == plyr[0] || watched == plyr[1]) {
        status->setText(tr("Choose who will begin the game."));
        SetFrameColours(Frame2);
    } else if (watched == clr[0] || watched == clr[1]) {
        status->setText(tr("Choose the color of your counter."));
        SetFrameColours(Frame3);
    } else if (watched == Command3) {
        status->setText(tr("Open up the help file."));
    } else if (watched == okbtn || watched == extbtn) {
        LabelButton* over = watched == okbtn ? okbtn : extbtn;
        LabelButton* other = watched == okbtn ? extbtn : okbtn;
        // The mouse can jump the 10-pixel gap between the buttons (one ends at 280, the next
        // starts at 290) without a move over the background, so the label left behind is reset
        // here.
        other->setTextColor(ButtonText());
        // The first movement over the button lights it up and sounds; later ones change nothing.
        // A button that cannot act now stays grey and silent.
        if (over->isEnabled() && over->textColor() == ButtonText()) {
            status->setText(over == okbtn ? tr("Begin the game") : tr("Quit Discora"));
            over->setTextColor(Qt::yellow);
            host_.PlayHoverSound();
        }
    }
}

Form3* OpenNewGameDialog(NewGameHost& host, const QString& quitCaption, QWidget* gameWindow,
                         QWidget* desk) {
    // The returned pointer is good only until the event loop carries out the deleteLater in
    // Unload, so a caller must not use it after that.
    auto* dialog = new Form3(host, quitCaption, desk);
    // The game window stays out of sight while the dialog is open.
    if (gameWindow) gameWindow->hide();
    StandAlone(dialog);
    dialog->show();
    dialog->raise();
    GiveKeysTo(dialog);
    return dialog;
}

}  // namespace discora
