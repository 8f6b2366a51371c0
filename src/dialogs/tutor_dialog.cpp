#include "dialogs/tutor_dialog.h"

#include <QApplication>
#include <QCloseEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QTextEdit>

#include "art/artwork.h"
#include "art/palette.h"
#include "art/tool_pictures.h"
#include "platform/fonts.h"
#include "platform/screen.h"
#include "widgets/label_button.h"
#include "widgets/twips.h"

namespace discora {

namespace {

constexpr int kDesignWidth = 3915;
constexpr int kDesignHeight = 3300;
// Where the window stood at design time; its place on the screen is worked out from it.
constexpr int kDesignTop = 540;

QColor ButtonText() {
    return QApplication::palette().color(QPalette::ButtonText);
}

LabelButton* MakeButton(QWidget* parent, const QString& caption, const QString& tip,
                        const QRect& place) {
    auto* button = new LabelButton(caption, tip, place, PlayfulFont(12, true), parent);
    // Reached with Tab from the game window; a click leaves the keys where they are.
    button->setFocusPolicy(Qt::TabFocus);
    button->setTextColor(ButtonText());
    return button;
}

}  // namespace

Tutor::Tutor(TutorHost& host, QWidget* desk) : DeskWindow(desk, FrameLook::Caption), host_(host) {
    setObjectName("tutor");
    setWindowTitle(tr("Discora Tutor"));
    setAccessibleName(tr("Tutor"));
    setWindowIcon(art::ProgramIcon());
    SetClientSize({Px(kDesignWidth), Px(kDesignHeight)});
    client()->setAutoFillBackground(true);
    QPalette green = client()->palette();
    green.setColor(QPalette::Window, art::palette::kBoardGreen);
    client()->setPalette(green);
    setMouseTracking(true);

    Text1 = new QTextEdit(client());
    Text1->setGeometry(TwipRect(120, 120, kDesignWidth - 240, 2100));
    Text1->setReadOnly(true);
    Text1->setFrameStyle(QFrame::NoFrame);
    Text1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Text1->setFont(PlayfulFont(9));
    Text1->setFocusPolicy(Qt::NoFocus);
    QPalette text = Text1->palette();
    text.setColor(QPalette::Base, art::palette::kBoardGreen);
    text.setColor(QPalette::Text, Qt::white);
    Text1->setPalette(text);

    Image1 = new QLabel(client());
    Image1->setGeometry(TwipRect(240, 2340, 480, 480));
    Image1->setPixmap(art::WizardIcon(Image1->width(), devicePixelRatioF()));
    Image1->setEnabled(false);
    Frame1 = new QLabel(client());
    Frame1->setGeometry(TwipRect(120, 2820, 720, 255));
    Frame1->setAlignment(Qt::AlignCenter);
    Frame1->setFont(PlayfulFont(8));
    QPalette white = Frame1->palette();
    white.setColor(QPalette::WindowText, Qt::white);
    Frame1->setPalette(white);

    Command1 = MakeButton(client(), tr("Next"), tr("Continue."), TwipRect(1800, 2460, 900, 420));
    Command2 = MakeButton(client(), tr("Close"), tr("Quit tutor."), TwipRect(2820, 2460, 900, 420));
    Command1->installEventFilter(this);
    Command2->installEventFilter(this);
    Image1->installEventFilter(this);
    connect(Command1, &LabelButton::clicked, this, [this] { host_.TutorNextClick(); });
    connect(Command2, &LabelButton::clicked, this, [this] { host_.TutorCloseClick(); });
}

void Tutor::ShowBeside(QWidget* gameWindow) {
    Place(gameWindow);
    ShowAboveWithoutKeys(this);
}

void Tutor::Place(QWidget* gameWindow) {
    const QSize screen = ScreenArea(this).size() * kTwipsPerPixel;
    const int left = screen.width() - width() * kTwipsPerPixel - 100;
    const int top = (screen.height() - kDesignTop) / 4;
    move(Px(left), Px(top));
    // The backdrop covers the screen from its left edge.
    gameWindow->move(Px(50), Px((screen.height() - top) / 8));
}

void Tutor::SetCaption(const std::string& caption) {
    setWindowTitle(QString::fromStdString(caption));
}

void Tutor::SetText(const std::string& text) {
    Text1->setPlainText(QString::fromStdString(text));
}

void Tutor::EnableNext(bool enabled) {
    Command1->setEnabled(enabled);
}

void Tutor::EnableWizard(bool enabled) {
    Image1->setEnabled(enabled);
    Frame1->setText(enabled ? tr("Wizard") : "");
}

void Tutor::closeEvent(QCloseEvent* event) {
    // No close button: a close request from the window manager is the Close button.
    event->ignore();
    if (isVisible()) host_.TutorCloseClick();
}

void Tutor::mouseMoveEvent(QMouseEvent* event) {
    // Moves that a control passed on are not moves over the window itself.
    const QPoint at = client()->mapFrom(this, event->position().toPoint());
    if (!client()->rect().contains(at) || client()->childAt(at) == nullptr) {
        Command1->setTextColor(ButtonText());
        Command2->setTextColor(ButtonText());
    }
    QWidget::mouseMoveEvent(event);
}

bool Tutor::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::MouseMove) {
        if (watched == Command1) HoverOver(Command1, Command2);
        if (watched == Command2) HoverOver(Command2, Command1);
    }
    if (event->type() == QEvent::MouseButtonRelease && watched == Image1 && Image1->isEnabled())
        host_.TutorWizardClick();
    return QWidget::eventFilter(watched, event);
}

void Tutor::HoverOver(LabelButton* over, LabelButton* other) {
    other->setTextColor(ButtonText());
    // The first movement over the button lights it up and sounds; later ones change nothing. A
    // button that cannot act now stays grey and silent.
    if (over->isEnabled() && over->textColor() == ButtonText()) {
        over->setTextColor(Qt::yellow);
        host_.PlayHoverSound();
    }
}

}  // namespace discora
