/*
 * Chooses the heading font and draws a title as filled outlines, not as plain text. The title is
 * turned into one path, which is then painted several times from back to front: halo, shadow and
 * gold face. Only this path allows the wide strokes and the gradient across the letters.
 */
#include "art/title_painter.h"

#include <QFont>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

#include "art/palette.h"

namespace discora::art::detail {

QFont TitleFont(qreal pixel_size, bool italic) {
    QFont font;
    font.setFamilies({QStringLiteral("Georgia"), QStringLiteral("Liberation Serif"),
                      QStringLiteral("DejaVu Serif"), QStringLiteral("serif")});
    // The font takes whole pixels above zero, so 0.3 becomes 1.
    font.setPixelSize(std::max(1, qRound(pixel_size)));
    // Italic text is never bold here, and upright text always is.
    font.setBold(!italic);
    font.setItalic(italic);
    font.setStyleHint(QFont::Serif);
    return font;
}

qreal PaintGoldTitle(QPainter& painter, const QString& text, QPointF centre, qreal pixel_size) {
    QFont font = TitleFont(pixel_size);
    font.setLetterSpacing(QFont::PercentageSpacing, 104);
    QPainterPath letters;
    letters.addText(0, 0, font, text);
    const QRectF box = letters.boundingRect();
    // Centres the drawn shapes, not the baseline, so the result depends on the letters in the
    // text.
    letters.translate(centre - box.center());
    const QRectF placed = letters.boundingRect();

    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    // A dark halo, then a drop shadow, so the letters stand off the felt.
    painter.setBrush(Qt::NoBrush);
    // The strokes overlap, so the halo is darkest next to the letters, where all three lie.
    for (int ring = 3; ring >= 1; --ring) {
        painter.setPen(QPen(QColor(0, 0, 0, 34), pixel_size * 0.035 * ring, Qt::SolidLine,
                            Qt::RoundCap, Qt::RoundJoin));
        painter.drawPath(letters);
    }
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0, 0, 0, 150));
    painter.drawPath(letters.translated(pixel_size * 0.025, pixel_size * 0.045));

    QLinearGradient gold(placed.topLeft(), placed.bottomLeft());
    gold.setColorAt(0.0, palette::kGoldLight);
    gold.setColorAt(0.45, palette::kGold);
    gold.setColorAt(0.55, palette::kGoldDark);
    gold.setColorAt(1.0, palette::kGold);
    painter.setPen(QPen(palette::kGoldOutline, pixel_size * 0.014));
    painter.setBrush(gold);
    painter.drawPath(letters);
    painter.restore();
    // The width of the letter shapes alone, without outline, halo or shadow.
    return placed.width();
}

}  // namespace discora::art::detail
