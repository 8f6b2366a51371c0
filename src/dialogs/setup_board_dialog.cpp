#include "dialogs/setup_board_dialog.h"

#include <QApplication>
#include <QCloseEvent>
#include <QFrame>
#include <QKeyEvent>
#include <QToolButton>

#include "art/artwork.h"
#include "art/tool_pictures.h"
#include "widgets/twips.h"

namespace discora {

namespace {

constexpr int kDesignWidth = 1980;
constexpr int kDesignHeight = 2130;
// Where the window stood at design time; its place on the screen is worked out from it.
constexpr int kDesignTop = 1065;

}  // namespace

SetupBoard::SetupBoard(SetupBoardHost& host, QWidget* desk)
    : DeskWindow(desk, FrameLook::ToolCaption), host_(host) {
    setObjectName("setupBoard");
    setWindowTitle(tr("Setup Board"));
    setAccessibleName(tr("Setup Board"));
    setWindowIcon(art::ProgramIcon());
    SetClientSize({Px(kDesignWidth), Px(kDesignHeight)});

    auto button = [this](art::SetupPicture picture, const QRect& place, const QString& tip) {
        auto* b = new QToolButton(client());
        b->setGeometry(place);
        b->setToolTip(tip);
        // A picture button: a screen reader names it by what its tooltip says.
        b->setAccessibleName(tip);
        // Reached with Tab from the game window; a click leaves the keys where they are.
        b->setFocusPolicy(Qt::TabFocus);
        const QSize face = place.size() - QSize(8, 8);
        b->setIconSize(face);
        b->setIcon(QIcon(art::SetupButtonPicture(picture, face, devicePixelRatioF())));
        return b;
    };
    using art::SetupPicture;
    Command3 = button(SetupPicture::Clear, TwipRect(120, 120, 540, 495), tr("Clear the board"));
    Command4 = button(SetupPicture::CornersWhite, TwipRect(696, 120, 540, 495),
                      tr("Four corner advantage to white."));
    Command5 = button(SetupPicture::CornersBlack, TwipRect(1272, 120, 540, 495),
                      tr("Four corner advantage to black."));
    Command6 = button(SetupPicture::BorderWhite, TwipRect(120, 696, 540, 495),
                      tr("Border advantage to white."));
    Command7 = button(SetupPicture::BorderBlack, TwipRect(696, 696, 540, 495),
                      tr("Border advantage to black."));
    Command1 = button(SetupPicture::Ok, TwipRect(120, 1512, 732, 492), tr("OK"));
    Command2 = button(SetupPicture::Cancel, TwipRect(1080, 1512, 732, 492), tr("Cancel"));

    Line1 = new QFrame(client());
    Line1->setGeometry(Px(120), Px(1320) - 1, Px(1800) - Px(120), 2);
    Line1->setAutoFillBackground(true);
    QPalette black = Line1->palette();
    black.setColor(QPalette::Window, Qt::black);
    Line1->setPalette(black);

    const std::pair<QToolButton*, SetupPattern> patterns[] = {
        {Command3, SetupPattern::Clear},
        {Command4, SetupPattern::CornersWhite},
        {Command5, SetupPattern::CornersBlack},
        {Command6, SetupPattern::BorderWhite},
        {Command7, SetupPattern::BorderBlack}};
    // A click that reaches the board once it has closed (the second of a double click on OK)
    // asks nothing more of the game.
    for (const auto& [b, pattern] : patterns)
        connect(b, &QToolButton::clicked, this, [this, p = pattern] {
            if (isVisible()) host_.SetupPatternClick(p);
        });
    connect(Command1, &QToolButton::clicked, this, [this] {
        if (isVisible()) host_.SetupOkClick();
    });
    connect(Command2, &QToolButton::clicked, this, [this] {
        if (isVisible()) host_.SetupCancelClick(BackupMade);
    });
}

void SetupBoard::ShowBeside() {
    Place();
    ShowAboveWithoutKeys(this);
}

void SetupBoard::Place() {
    const QSize screen = ScreenArea(this).size() * kTwipsPerPixel;
    const int left = screen.width() - width() * kTwipsPerPixel - 100;
    const int top = (screen.height() - kDesignTop) / 4;
    move(Px(left), Px(top));
}

void SetupBoard::closeEvent(QCloseEvent* event) {
    // No close button: a close request from the window manager is Cancel, which closes the
    // window itself.
    event->ignore();
    if (isVisible()) host_.SetupCancelClick(BackupMade);
}

void SetupBoard::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        // The button with the focus, else Clear, the default button.
        auto* focused = qobject_cast<QToolButton*>(QApplication::focusWidget());
        (focused && isAncestorOf(focused) ? focused : Command3)->click();
        return;
    }
    DeskWindow::keyPressEvent(event);
}

}  // namespace discora
