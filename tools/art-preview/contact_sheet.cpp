/*
 * Paints one preview image that shows the program's artwork side by side, each picture under a
 * caption. ContactSheet creates the image, sets up one painter and places each group at fixed
 * logical coordinates. It hands that painter to PaintBoard for the two boards and to Caption for
 * the headings, so pen, brush and font carry over from one group to the next. The device pixel
 * ratio goes to nearly all the art calls, which lets pictures be made at the sheet's resolution
 * instead of being scaled up.
 */
#include "contact_sheet.h"

#include <QFont>
#include <QPainter>
#include <string_view>

#include "art/artwork.h"

namespace discora::preview {
namespace {

namespace art = discora::art;

constexpr int kSquare = 39;
constexpr int kPitch = 42;
constexpr int kMargin = 3;

// A position with every kind of square: c is the cursor on an empty square, w and b the
// cursor on counters, H the computer's chosen move.
constexpr std::string_view kBoard =
    "........"
    "...B...."
    "..WBBWc."
    "..BWwB.."
    ".WWbWWH."
    "...BBWB."
    "....W..."
    "........";

// Turns one letter of kBoard into its picture: capitals W and B are plain counters, small letters
// have the cursor on them. Any other character, the dot included, gives a plain empty square.
QPixmap SquarePicture(char code, qreal dpr) {
    switch (code) {
        case 'W':
            return art::Counter(true, false, kSquare, dpr);
        case 'B':
            return art::Counter(false, false, kSquare, dpr);
        case 'w':
            return art::Counter(true, true, kSquare, dpr);
        case 'b':
            return art::Counter(false, true, kSquare, dpr);
        case 'c':
            return art::EmptySquare(true, kSquare, dpr);
        case 'H':
            return art::HighlightedSquare(kSquare, dpr);
        default:
            return art::EmptySquare(false, kSquare, dpr);
    }
}

// The board as the game window lays it out: black backing, squares at a 42 pixel pitch, the
// four marker dots.
void PaintBoard(QPainter& painter, QPoint origin, qreal dpr, bool veiled) {
    // Seven pitches, the last square and both margins: 7 * 42 + 39 + 2 * 3 = 339 pixels.
    const int side = 7 * kPitch + kSquare + 2 * kMargin;
    const QRect backing(origin, QSize(side, side));
    painter.fillRect(backing, Qt::black);
    // Index n runs row by row, so n = 20 is column 4 of row 2. kBoard must keep its 64 characters,
    // since the index is not checked.
    for (int n = 0; n < 64; ++n) {
        const QPoint at = origin + QPoint(kMargin + (n % 8) * kPitch, kMargin + (n / 8) * kPitch);
        painter.drawPixmap(QRect(at, QSize(kSquare, kSquare)), SquarePicture(kBoard[n], dpr));
    }
    // The caption before the board leaves a light pen set, which would outline the dots.
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::black);
    for (int x : {2, 6}) {
        for (int y : {2, 6}) {
            // The 1.5 puts the dot in the middle of the 3 pixel gap between squares: for x = 2, 3
            // + 84 - 1.5 = 85.5, between 84 and 87. The dots come after the squares because they
            // overlap their corners.
            const QPointF dot =
                origin + QPointF(kMargin + x * kPitch - 1.5, kMargin + y * kPitch - 1.5);
            painter.drawEllipse(dot, 6.5, 6.5);
        }
    }
    // Painted last, so the veil also covers the dots and the black backing.
    if (veiled) {
        painter.setPen(Qt::black);
        painter.setBrush(art::GameOverVeilBrush());
        // The outline adds a pixel to the rectangle's size, so it is drawn one smaller to stay
        // within the backing.
        painter.drawRect(backing.adjusted(0, 0, -1, -1));
    }
}

void Caption(QPainter& painter, QPoint at, const QString& text) {
    painter.setPen(QColor(230, 230, 230));
    painter.drawText(at, text);
}

}  // namespace

QImage ContactSheet(qreal dpr) {
    const QSize logical(1180, 1170);
    // The image holds device pixels, 2360 x 2340 at a ratio of 2. With the ratio set before the
    // painter starts, all coordinates below stay logical.
    QImage sheet(logical * dpr, QImage::Format_ARGB32_Premultiplied);
    sheet.setDevicePixelRatio(dpr);
    sheet.fill(QColor(48, 48, 52));
    QPainter painter(&sheet);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    QFont label;
    label.setPixelSize(13);
    painter.setFont(label);

    Caption(painter, QPoint(20, 24), "Board in play (cursor, move marker)");
    PaintBoard(painter, QPoint(20, 34), dpr, false);
    Caption(painter, QPoint(380, 24), "Game over veil");
    PaintBoard(painter, QPoint(380, 34), dpr, true);

    Caption(painter, QPoint(740, 24), "Flip frames 1-4, white turning black");
    for (int frame = 1; frame <= 4; ++frame) {
        painter.drawPixmap(QRect(740 + (frame - 1) * 46, 34, kSquare * 1, kSquare),
                           art::FlipFrame(frame, kSquare, dpr));
    }
    Caption(painter, QPoint(740, 100), "Same, enlarged x3");
    for (int frame = 1; frame <= 4; ++frame) {
        painter.drawPixmap(QRect(740 + (frame - 1) * 104, 110, 100, 100),
                           art::FlipFrame(frame, 100, dpr));
    }
    Caption(painter, QPoint(740, 236), "Squares x3: W, B, cursor W, B, empty, marker");
    const QPixmap big[] = {art::Counter(true, false, 66, dpr), art::Counter(false, false, 66, dpr),
                           art::Counter(true, true, 66, dpr),  art::Counter(false, true, 66, dpr),
                           art::EmptySquare(true, 66, dpr),    art::HighlightedSquare(66, dpr)};
    for (int n = 0; n < 6; ++n) painter.drawPixmap(QRect(740 + n * 70, 246, 66, 66), big[n]);

    Caption(painter, QPoint(740, 336), "Help icon 32 and 64, pointer on board and paper");
    painter.drawPixmap(QRect(740, 346, 32, 32), art::HelpIcon(32, dpr));
    painter.drawPixmap(QRect(780, 346, 64, 64), art::HelpIcon(64, dpr));
    const QPixmap pointer = art::GamePointer().pixmap();
    painter.drawPixmap(QRect(860, 346, 64, 64), art::EmptySquare(false, 64, dpr));
    // The pointer's pixmap takes no size or ratio, so the target rectangle scales it to 32 logical
    // pixels.
    painter.drawPixmap(QRect(866, 352, 32, 32), pointer);
    painter.drawPixmap(QRect(934, 346, 64, 64), art::DialogBackground(QSize(64, 64), dpr));
    painter.drawPixmap(QRect(940, 352, 32, 32), pointer);

    Caption(painter, QPoint(20, 890), "Program icon 16, 24, 32, 48, 64, 128, 256");
    int x = 20;
    const QIcon icon = art::ProgramIcon();
    for (int side : {16, 24, 32, 48, 64, 128, 256}) {
        painter.drawPixmap(QRect(x, 900, side, side), icon.pixmap(QSize(side, side), dpr));
        // Each icon starts 10 pixels after the last: 20, 46, 80, 122 and so on, the largest ending
        // at 648.
        x += side + 10;
    }

    Caption(painter, QPoint(20, 420), "Dialog background with the dialogs' text colours");
    const QRect dialog(20, 430, 388, 221);
    painter.drawPixmap(dialog, art::DialogBackground(dialog.size(), dpr));
    QFont georgia;
    georgia.setFamilies({"Georgia", "Liberation Serif"});
    georgia.setPixelSize(22);
    georgia.setBold(true);
    painter.setFont(georgia);
    painter.setPen(QColor(128, 0, 0));
    painter.drawText(dialog.adjusted(0, 12, 0, 0), Qt::AlignHCenter | Qt::AlignTop, "Discora");
    georgia.setPixelSize(13);
    // The painter keeps its own copy of the font, so a new size counts only once it is set again.
    painter.setFont(georgia);
    painter.setPen(Qt::black);
    painter.drawText(dialog.adjusted(20, 60, 0, 0), Qt::AlignLeft | Qt::AlignTop,
                     "Mode\n   ( ) Computer vs Player\n   ( ) Player vs Player");
    painter.setPen(QColor(128, 0, 0));
    painter.drawText(dialog.adjusted(20, 150, 0, 0), Qt::AlignLeft | Qt::AlignTop,
                     "Choose options and click 'OK' to begin.");
    painter.setPen(QColor(255, 255, 0));
    painter.drawText(dialog.adjusted(250, 185, 0, 0), Qt::AlignLeft | Qt::AlignTop, "Begin");
    painter.setPen(Qt::white);
    painter.drawText(dialog.adjusted(310, 185, 0, 0), Qt::AlignLeft | Qt::AlignTop, "Mode");
    painter.drawPixmap(QRect(dialog.right() - 40, dialog.top() + 10, 32, 32),
                       art::HelpIcon(32, dpr));
    // Caption sets the colour but not the font, so the label font must return before the next
    // heading.
    painter.setFont(label);

    Caption(painter, QPoint(430, 420), "Backdrop 720x405 with quit dimming on its right half");
    const QRect backdrop(430, 430, 720, 405);
    painter.drawImage(backdrop, art::Splash(backdrop.size(), dpr));
    painter.fillRect(
        QRect(backdrop.center().x(), backdrop.top(), backdrop.width() / 2, backdrop.height()),
        art::DimmingBrush());
    Caption(painter, QPoint(20, 670), "About logo 147x202");
    painter.drawImage(QRect(20, 680, 147, 202), art::Splash(QSize(147, 202), dpr));
    return sheet;
}

}  // namespace discora::preview
