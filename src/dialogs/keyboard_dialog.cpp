/*
 * Lets the player choose the keys for the four directions and the left click, and hands them to
 * the host on OK. Load hides the game window and fills the controls from the host's current keys.
 * OkClick passes the settings on and then joins CancelClick, whose closing path slides the dialog
 * away when animation is on and ends in Unload, which gives the game window back. Mouse moves over
 * the controls go through eventFilter to HoverOver, which updates the help line, the colours and
 * the direction picture; a move over the bare dialog resets the colours and the picture.
 */
#include "dialogs/keyboard_dialog.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QRadioButton>
#include <QTimer>

#include "art/artwork.h"
#include "art/keyboard_art.h"
#include "art/palette.h"
#include "platform/fonts.h"
#include "platform/screen.h"
#include "widgets/accessible_role.h"
#include "widgets/desk_window.h"
#include "widgets/label_button.h"
#include "widgets/slide_off.h"
#include "widgets/twips.h"

namespace discora {

namespace {

QColor ButtonText() {
    // Asked for at each call, so that the colour follows the application's palette as it is at
    // that moment.
    return QApplication::palette().color(QPalette::ButtonText);
}

void SetColours(QWidget* widget, const QColor& text, const QColor& background = {}) {
    QPalette palette = widget->palette();
    // Labels draw with WindowText and line edits with Text, so both are set and one helper serves
    // both kinds.
    palette.setColor(QPalette::WindowText, text);
    palette.setColor(QPalette::Text, text);
    // The default background is an invalid colour, which leaves the widget's present background
    // alone. Hover changes rely on this to alter the text colour only.
    if (background.isValid()) {
        palette.setColor(QPalette::Window, background);
        palette.setColor(QPalette::Base, background);
        widget->setAutoFillBackground(true);
    }
    widget->setPalette(palette);
}

QLineEdit* MakeKeyBox(QWidget* parent, const QRect& geometry) {
    auto* box = new QLineEdit(parent);
    box->setGeometry(geometry);
    // A box stands for one key, so it holds a single character.
    box->setMaxLength(1);
    box->setAlignment(Qt::AlignCenter);
    box->setMouseTracking(true);
    SetColours(box, Qt::black, Qt::white);
    return box;
}

LabelButton* MakeButton(QWidget* parent, const QString& caption, const QString& tip,
                        const QRect& geometry) {
    auto* button = new LabelButton(caption, tip, geometry, GameFont(9.75, true), parent);
    button->setTextColor(Qt::black);
    return button;
}

QRadioButton* MakeOption(QGroupBox* frame, const QString& caption, const QString& tip,
                         const QRect& geometry) {
    auto* option = new QRadioButton(caption, frame);
    option->setGeometry(geometry);
    option->setToolTip(tip);
    option->setMouseTracking(true);
    option->setStyleSheet("QRadioButton { background: black; color: white; }");
    return option;
}

// The Enter key's symbol: a stem coming down and turning left into an arrow head, drawn as the
// five lines of its design, in twips from the symbol's top-left corner.
class EnterSymbol : public QWidget {
  public:
    explicit EnterSymbol(QWidget* parent) : QWidget(parent) {
        // Clicks and moves go through the symbol to the frame beneath it.
        setAttribute(Qt::WA_TransparentForMouseEvents);
    }

  protected:
    void paintEvent(QPaintEvent*) override {
        static constexpr int kLines[5][4] = {{240, 0, 240, 240},
                                             {240, 240, 120, 240},
                                             {120, 120, 0, 240},
                                             {0, 240, 120, 360},
                                             {120, 120, 120, 360}};
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(QPen(Qt::black, 2, Qt::SolidLine, Qt::SquareCap));
        // Turns twips into pixels. The lines are also shifted by one pixel, so that half of the
        // 2-pixel pen is not cut off at the top and left.
        const double s = 1.0 / kTwipsPerPixel;
        for (const auto& l : kLines)
            painter.drawLine(QPointF(1 + l[0] * s, 1 + l[1] * s),
                             QPointF(1 + l[2] * s, 1 + l[3] * s));
    }
};

}  // namespace

KeyCustom::KeyCustom(KeyboardHost& host, QWidget* desk) : QWidget(desk), host_(host) {
    setObjectName("keyboardDialog");
    ShowToAccessibilityAs(this, QAccessible::Dialog);
    setAccessibleName(tr("Keyboard Settings"));
    setAttribute(Qt::WA_DeleteOnClose);
    setFixedSize(Px(5325), Px(3405));
    setWindowTitle("Discora");
    setWindowIcon(art::ProgramIcon());
    setCursor(art::GamePointer());
    // Makes moves arrive with no button held, which the hover help depends on. Tracking is not
    // inherited, so the key boxes, the options, the frame and the check box switch it on for
    // themselves.
    setMouseTracking(true);
    setFont(GameFont(9.75));

    Title = new QLabel(tr("Keyboard Settings"), this);
    Title->setGeometry(TwipRect(960, 120, 3372, 252));
    Title->setAlignment(Qt::AlignCenter);
    Title->setFont(GameFont(12, true));
    SetColours(Title, art::palette::kBrightGreen);

    // Its picture is set in Load; until then the button has only its place and its tip.
    Command3 = new LabelButton(this);
    Command3->setGeometry(TwipRect(4785, 30, 405, 375));
    Command3->setToolTip(tr("Help."));
    Command3->setAccessibleName(tr("Help"));
    connect(Command3, &LabelButton::clicked, this, [this] { host_.OpenHelp(); });

    Image1 = new QLabel(this);
    Image1->setGeometry(TwipRect(2355, 600, 2415, 855));
    Image1->setScaledContents(true);

    TextUp = MakeKeyBox(this, TwipRect(600, 480, 372, 384));
    TextLeft = MakeKeyBox(this, TwipRect(120, 960, 372, 384));
    Image2 = new QLabel(this);
    Image2->setGeometry(TwipRect(528, 912, 528, 480));
    Image2->setScaledContents(true);
    TextRight = MakeKeyBox(this, TwipRect(1104, 960, 372, 384));
    TextDown = MakeKeyBox(this, TwipRect(600, 1440, 372, 384));

    Command1 = MakeButton(this, tr("OK"), tr("Apply settings and return to game."),
                          TwipRect(120, 2040, 1212, 252));
    CnclBtn = MakeButton(this, tr("Cancel"), tr("Return to game without applying the settings."),
                         TwipRect(1560, 2040, 1212, 252));

    Frame1 = new QGroupBox(tr("Left click"), this);
    Frame1->setGeometry(TwipRect(3000, 1680, 2172, 972));
    Frame1->setToolTip(tr("Key to use for left click."));
    Frame1->setMouseTracking(true);
    SetColours(Frame1, ButtonText(), art::palette::kBoardGreen);
    // Both options have the frame as their parent, so checking one unchecks the other.
    Option1 =
        MakeOption(Frame1, tr("Enter"), tr("Use the Enter key."), TwipRect(120, 240, 1092, 324));
    Option2 =
        MakeOption(Frame1, tr("Custom"), tr("Specify a new key."), TwipRect(120, 600, 1332, 252));
    Option1->setChecked(true);
    // Stands in the same place as the Enter symbol; Option1Click and Option2Click show one and
    // hide the other.
    LeftClk = MakeKeyBox(Frame1, TwipRect(1560, 360, 372, 384));
    LeftClk->setToolTip(tr("Type in the key to use for left click."));
    enter = new EnterSymbol(Frame1);
    // The lines span 240 by 360 twips; the two extra pixels each way leave room for the pen's
    // width.
    enter->setGeometry(TwipRect(1560, 360, 240 + 2 * kTwipsPerPixel, 360 + 2 * kTwipsPerPixel));

    Check1 = new QCheckBox(tr("Enable arrow keys also."), this);
    Check1->setGeometry(TwipRect(120, 2520, 2772, 252));
    Check1->setToolTip(tr("Use arrow keys also along with the above settings."));
    Check1->setMouseTracking(true);
    Check1->setStyleSheet(
        QString("QCheckBox { background: %1; }").arg(art::palette::kBoardGreen.name()));
    SetColours(Check1, Qt::black);

    status = new QLabel(tr("Current keyboard settings."), this);
    status->setGeometry(TwipRect(120, 3120, 4965, 255));
    status->setFont(GameFont(8.25));
    status->setToolTip(tr("Help box."));
    SetColours(status, Qt::white);

    // These are the controls HoverOver has an answer for. A new control needs both a place in this
    // list and a branch there to get hover help.
    for (QWidget* w :
         std::initializer_list<QWidget*>{Command1, CnclBtn, Command3, Check1, Frame1, Option1,
                                         Option2, TextUp, TextDown, TextLeft, TextRight})
        w->installEventFilter(this);
    // The direction numbers are 1 up, 2 down, 3 right and 4 left, the same as in HoverOver; 0 is
    // used when no direction is meant.
    const std::pair<QLineEdit*, int> movement[] = {
        {TextUp, 1}, {TextDown, 2}, {TextRight, 3}, {TextLeft, 4}};
    for (auto [box, direction] : movement)
        connect(box, &QLineEdit::textChanged, this,
                [this, box, direction] { MovementChanged(box, direction); });
    // Unlike the movement boxes, this one keeps a letter in the case it was typed in.
    connect(LeftClk, &QLineEdit::textChanged, this,
            [this] { status->setText(tr("Use %1 as left click.").arg(LeftClk->text())); });
    connect(Option1, &QRadioButton::clicked, this, &KeyCustom::Option1Click);
    connect(Option2, &QRadioButton::clicked, this, &KeyCustom::Option2Click);
    connect(Command1, &LabelButton::clicked, this, &KeyCustom::OkClick);
    connect(CnclBtn, &LabelButton::clicked, this, &KeyCustom::CancelClick);
    // The help picture comes after the buttons, so that the keys start in the first key box.
    setTabOrder(CnclBtn, Command3);

    MoveToScreenCentre(this);
}

void KeyCustom::Load() {
    // Unload is the counterpart that brings the game window back, so closing has to go through it.
    host_.HideGameWindow();
    Command3->setPicture(art::HelpIcon(Command3->width(), devicePixelRatioF()));
    Image1->setPixmap(art::KeyboardPicture(Image1->size(), devicePixelRatioF()));
    const KeyboardKeys keys = host_.CurrentKeys();
    Check1->setChecked(keys.arrowKeys);
    // Setting a value from code runs the same handlers as the player's change would.
    if (QString::fromStdString(keys.click).toUpper() == "ENTER") {
        Option1->setChecked(true);
        // Any case of the word Enter leads here. setChecked does not send clicked, so the handler
        // has to be called directly to show the symbol and hide the key box.
        Option1Click();
    } else {
        Option2->setChecked(true);
        Option2Click();
        LeftClk->setText(QString::fromStdString(keys.click));
    }
    TextUp->setText(QString::fromStdString(keys.up));
    TextDown->setText(QString::fromStdString(keys.down));
    TextLeft->setText(QString::fromStdString(keys.left));
    TextRight->setText(QString::fromStdString(keys.right));
    // Filling the boxes can run MovementChanged, which leaves the picture on the last direction
    // changed; this puts it back.
    ShowDirection(0);
}

void KeyCustom::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    // Comes first because it covers the whole dialog; the strip behind the help line and the rule
    // are drawn on top of it.
    painter.drawPixmap(rect(), art::DialogBackground(size(), devicePixelRatioF()));
    // The help line's white text needs a dark ground on the light paper.
    painter.fillRect(status->geometry().adjusted(-3, -1, 3, 1),
                     art::palette::kBoardGreen.darker(160));
    // The rule above the help line.
    painter.setPen(QPen(Qt::black, 2));
    painter.drawLine(QPointF(Px(120), Px(3000)), QPointF(Px(5160), Px(3000)));
}

void KeyCustom::MovementChanged(QLineEdit* box, int direction) {
    const QString upper = box->text().toUpper();
    // setText sends textChanged again. After typing w the handler runs a second time with W, finds
    // nothing left to change and goes no deeper.
    if (upper != box->text()) box->setText(upper);
    ShowDirection(direction);
}

void KeyCustom::ShowDirection(int direction) {
    direction_ = direction;
    Image2->setPixmap(art::DirectionPicture(direction, Image2->height(), devicePixelRatioF()));
}

void KeyCustom::Option1Click() {
    // A custom key is dropped on turning to Enter, so going back to Custom starts with an empty
    // box.
    LeftClk->clear();
    LeftClk->hide();
    enter->show();
}

void KeyCustom::Option2Click() {
    LeftClk->show();
    enter->hide();
}

void KeyCustom::OkClick() {
    host_.SetArrowKeys(Check1->isChecked());
    std::string click;
    if (Option1->isChecked()) {
        // The whole word stands for the Enter key, where a custom key is a single character. Load
        // recognises the word when the dialog is next opened.
        click = "Enter";
        LeftClk->clear();
    } else if (LeftClk->text().isEmpty()) {
        host_.MessageBox(tr("No Left-Click key specified").toStdString(), MsgIcon::Critical,
                         MsgButtons::Ok, tr("Discora - Customize Keyboard Error").toStdString());
        // The dialog stays open and SetKeys is not called, so the player can type the missing key
        // or choose Enter.
        return;
    } else {
        click = LeftClk->text().toStdString();
    }
    host_.SetKeys(click, TextUp->text().toStdString(), TextDown->text().toStdString(),
                  TextLeft->text().toStdString(), TextRight->text().toStdString());
    // The settings are with the host by now, so what remains is the same closing that Cancel does.
    CancelClick();
}

void KeyCustom::CancelClick() {
    // A second click on either button during the slide ends here.
    if (closing_) return;
    closing_ = true;
    if (!host_.AnimateWindows()) {
        Unload();
        return;
    }
    // The slide counts in twips from the window's present top to the screen's height. Each new top
    // is turned back into pixels for the move, and Unload follows when the slide is over.
    SlideOffScreen(
        this, y() * kTwipsPerPixel, ScreenSizeTwips().height(), 200, 20,
        [this](int top) { move(x(), top / kTwipsPerPixel); }, [this] { Unload(); });
}

void KeyCustom::Unload() {
    host_.RestoreGameWindow();
    // Has to be set before close(), because closeEvent turns down a close without it. Once
    // accepted, the close also deletes the dialog, as WA_DeleteOnClose asks.
    unloading_ = true;
    close();
}

void KeyCustom::closeEvent(QCloseEvent* event) {
    // Only the dialog closes itself, once it has given the game window back. A close request is
    // Cancel, run once this close is over (Cancel closes the dialog itself, which a close cannot
    // do from inside another); during the slide it is already under way.
    if (unloading_) {
        QWidget::closeEvent(event);
        return;
    }
    event->ignore();
    if (!closing_) QTimer::singleShot(0, this, &KeyCustom::CancelClick);
}

void KeyCustom::keyPressEvent(QKeyEvent* event) {
    // F1 opens the help here as it does over the game window.
    if (event->key() == Qt::Key_F1) {
        host_.OpenHelp();
        return;
    }
    QWidget::keyPressEvent(event);
}

void KeyCustom::SetLook(LabelButton* button, Look look) {
    // Slot 0 belongs to Command1 and slot 1 to CnclBtn. HoverButton reads the looks by the same
    // rule, so a third button would need a slot in both places.
    looks_[button == Command1 ? 0 : 1] = look;
    button->setTextColor(look == Look::Lit      ? QColor(Qt::yellow)
                         : look == Look::Normal ? ButtonText()
                                                : QColor(Qt::black));
}

void KeyCustom::SetCaptionColours(bool checkWhite, bool frameWhite) {
    // No background is passed in either call, so the green behind the two captions stays and only
    // the text changes.
    SetColours(Check1, checkWhite ? QColor(Qt::white) : ButtonText());
    SetColours(Frame1, frameWhite ? QColor(Qt::white) : ButtonText());
}

void KeyCustom::mouseMoveEvent(QMouseEvent* event) {
    // Moves that a control passed on are not moves over the dialog itself.
    if (childAt(event->position().toPoint())) return;
    ShowDirection(0);
    // Going back to Normal is what lets a button light up and sound again the next time the mouse
    // enters it.
    SetLook(Command1, Look::Normal);
    SetLook(CnclBtn, Look::Normal);
    SetCaptionColours(false, false);
}

bool KeyCustom::eventFilter(QObject* watched, QEvent* event) {
    // The event is noted and then passed on, so the controls still get their own mouse moves.
    if (event->type() == QEvent::MouseMove) HoverOver(watched);
    return QWidget::eventFilter(watched, event);
}

void KeyCustom::HoverButton(LabelButton* over, LabelButton* other, const QString& help) {
    // The mouse can jump from one button to the other without a move over the bare dialog, so the
    // other one is put back here.
    SetLook(other, Look::Normal);
    // The sound is heard once per entry: a label already lit stays as it is; one that cannot
    // act now stays grey and silent.
    if (!over->isEnabled() || looks_[over == Command1 ? 0 : 1] != Look::Normal) return;
    status->setText(help);
    SetLook(over, Look::Lit);
    host_.PlayHoverSound();
}

void KeyCustom::HoverOver(QObject* watched) {
    if (watched == Command1) {
        HoverButton(Command1, CnclBtn, tr("Save settings and return to game."));
    } else if (watched == CnclBtn) {
        HoverButton(CnclBtn, Command1, tr("Return to game without saving settings."));
    } else if (watched == Command3) {
        status->setText(tr("Open up the help file."));
    } else if (watched == Check1) {
        status->setText(tr("Allow use of arrow keys."));
        // Stays white until a move over the bare dialog sets the captions back.
        SetColours(Check1, Qt::white);
    } else if (watched == Frame1) {
        SetColours(Frame1, Qt::white);
    } else if (watched == Option1) {
        status->setText(tr("Use enter for left click."));
    } else if (watched == Option2) {
        status->setText(tr("Use %1 as left click.").arg(LeftClk->text()));
    } else {
        const std::pair<QLineEdit*, std::pair<QString, int>> boxes[] = {
            {TextUp, {tr("Up - %1"), 1}},
            {TextDown, {tr("Down - %1"), 2}},
            {TextRight, {tr("Right - %1"), 3}},
            {TextLeft, {tr("Left - %1"), 4}}};
        for (const auto& [box, what] : boxes) {
            if (watched != box) continue;
            // With W in the Up box, the English help line reads Up - W.
            status->setText(what.first.arg(box->text()));
            ShowDirection(what.second);
        }
    }
}

KeyCustom* ShowKeyboardDialog(KeyboardHost& host, QWidget* desk) {
    auto* dialog = new KeyCustom(host, desk);
    // Runs before the dialog is shown, so that it first appears with its pictures and keys in
    // place.
    dialog->Load();
    StandAlone(dialog);
    dialog->show();
    dialog->raise();
    GiveKeysTo(dialog);
    // Usable only while the dialog is open, since the dialog deletes itself on closing.
    return dialog;
}

}  // namespace discora
