// The backdrop: a dark green felt table with a board seen at an angle, a few loose counters
// and the game's name in gold.

#include <QCoreApplication>
#include <QHash>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPolygonF>
#include <QRadialGradient>
#include <QTransform>
#include <algorithm>
#include <cmath>
#include <future>
#include <memory>
#include <optional>
#include <thread>
#include <utility>

#include "art/artwork.h"
#include "art/board_motif.h"
#include "art/canvas.h"
#include "art/counter_painter.h"
#include "art/palette.h"
#include "art/picture_store.h"
#include "art/texture.h"
#include "art/title_painter.h"
#include "files/fingerprint.h"

namespace discora::art {
namespace {

void PaintFelt(QPainter& painter, const QRectF& area) {
    QRadialGradient felt(QPointF(area.center().x(), area.height() * 0.42),
                         std::hypot(area.width(), area.height()) * 0.62);
    felt.setColorAt(0.0, palette::kFeltCentre);
    felt.setColorAt(0.5, palette::kFeltMiddle);
    felt.setColorAt(1.0, palette::kFeltEdge);
    painter.fillRect(area, felt);
    detail::PaintTexture(painter, area, detail::FeltTile());

    // The warm light of a lamp above the table.
    QRadialGradient lamp(QPointF(area.center().x(), area.height() * 0.18),
                         std::max(area.width(), area.height()) * 0.55);
    lamp.setColorAt(0.0, QColor(255, 246, 200, 34));
    lamp.setColorAt(1.0, QColor(255, 246, 200, 0));
    painter.fillRect(area, lamp);
}

// The board lies on the table, its near edge running off the bottom of the picture and its far
// edge fading into the dusk of the room.
void PaintTableBoard(QPainter& painter, const QRectF& area) {
    const qreal near_width = std::min(area.width() * 0.95, area.height() * 1.25);
    const qreal far_width = near_width * 0.6;
    const qreal far_y = area.height() * 0.43;
    const qreal near_y = area.height() * 1.06;
    const qreal mid_x = area.center().x();
    const QPolygonF on_table{
        QPointF(mid_x - far_width / 2, far_y), QPointF(mid_x + far_width / 2, far_y),
        QPointF(mid_x + near_width / 2, near_y), QPointF(mid_x - near_width / 2, near_y)};
    const qreal flat_side = 1000.0;
    const QPolygonF flat{QPointF(0, 0), QPointF(flat_side, 0), QPointF(flat_side, flat_side),
                         QPointF(0, flat_side)};
    QTransform perspective;
    if (!QTransform::quadToQuad(flat, on_table, perspective)) return;

    QImage layer = detail::BlankImage(area.size(), painter.device()->devicePixelRatioF());
    QPainter board(&layer);
    detail::PrepareForArt(board);
    board.translate(-area.topLeft());
    board.setBrush(QColor(0, 0, 0, 30));
    for (int spread = 4; spread >= 1; --spread) {
        board.setPen(QPen(QColor(0, 0, 0, 30), area.height() * 0.008 * spread, Qt::SolidLine,
                          Qt::RoundCap, Qt::RoundJoin));
        board.drawPolygon(on_table.translated(0, area.height() * 0.012));
    }
    board.setTransform(perspective, true);
    detail::PaintBoardMotif(board, QRectF(0, 0, flat_side, flat_side));
    board.resetTransform();

    QLinearGradient fade(QPointF(0, far_y - area.height() * 0.02),
                         QPointF(0, far_y + (near_y - far_y) * 0.55));
    fade.setColorAt(0.0, QColor(0, 0, 0, 0));
    fade.setColorAt(0.35, QColor(0, 0, 0, 110));
    fade.setColorAt(1.0, QColor(0, 0, 0, 255));
    board.setCompositionMode(QPainter::CompositionMode_DestinationIn);
    board.fillRect(QRectF(QPointF(0, 0), area.size()), fade);
    board.end();

    painter.save();
    painter.setOpacity(0.82);
    painter.drawImage(area.topLeft(), layer);
    painter.restore();
}

void PaintLooseCounters(QPainter& painter, const QRectF& area) {
    const qreal size = std::min(area.width(), area.height()) * 0.2;
    struct Loose {
        qreal x, y, scale, turn;
    };
    const Loose counters[] = {
        {0.07, 0.80, 1.0, 0.0},    {0.17, 0.90, 0.95, 180.0}, {0.05, 0.97, 1.05, 35.0},
        {0.93, 0.79, 0.95, 180.0}, {0.86, 0.93, 1.0, 0.0},
    };
    for (const Loose& counter : counters) {
        const qreal side = size * counter.scale;
        const QPointF centre(area.left() + area.width() * counter.x,
                             area.top() + area.height() * counter.y);
        detail::PaintCounter(painter,
                             QRectF(centre - QPointF(side / 2, side / 2), QSizeF(side, side)),
                             counter.turn);
    }
}

// The English motto, also the key of its translations.
constexpr const char* kEnglishMotto =
    QT_TRANSLATE_NOOP("Splash", "A game of strategy from the mysterious east.");

// The motto under the title, in the player's language.
QString Motto() {
    return QCoreApplication::translate("Splash", kEnglishMotto);
}

void PaintHeading(QPainter& painter, const QRectF& area) {
    const qreal title_size = std::min(area.width() * 0.14, area.height() * 0.15);
    const QPointF title_centre(area.center().x(), area.height() * 0.17);
    const qreal title_width =
        detail::PaintGoldTitle(painter, QStringLiteral("Discora"), title_centre, title_size);

    // A gold rule under the title, with a white and a black counter at its middle.
    const qreal rule_y = title_centre.y() + title_size * 0.6;
    const qreal half_rule = title_width * 0.62;
    QLinearGradient rule(QPointF(title_centre.x() - half_rule, 0),
                         QPointF(title_centre.x() + half_rule, 0));
    rule.setColorAt(0.0, QColor(230, 182, 66, 0));
    rule.setColorAt(0.5, palette::kGold);
    rule.setColorAt(1.0, QColor(230, 182, 66, 0));
    painter.fillRect(QRectF(title_centre.x() - half_rule, rule_y - title_size * 0.01, 2 * half_rule,
                            std::max(1.0, title_size * 0.02)),
                     rule);
    const qreal pair = title_size * 0.34;
    for (int side : {-1, 1}) {
        const QPointF centre(title_centre.x() + side * pair * 0.36, rule_y);
        detail::PaintCounter(painter,
                             QRectF(centre - QPointF(pair / 2, pair / 2), QSizeF(pair, pair)),
                             side < 0 ? 0.0 : 180.0);
    }

    const qreal motto_size = title_size * 0.2;
    if (motto_size < 8) return;  // too small to read on the About box's logo
    painter.save();
    painter.setFont(detail::TitleFont(motto_size, true));
    const QRectF motto_box(area.left(), rule_y + pair * 0.45, area.width(), motto_size * 1.8);
    painter.setPen(QColor(0, 0, 0, 160));
    const QString motto = Motto();
    painter.drawText(motto_box.translated(motto_size * 0.06, motto_size * 0.08), Qt::AlignCenter,
                     motto);
    painter.setPen(QColor(238, 230, 196));
    painter.drawText(motto_box, Qt::AlignCenter, motto);
    painter.restore();
}

void PaintVignette(QPainter& painter, const QRectF& area) {
    QRadialGradient vignette(area.center(), std::hypot(area.width(), area.height()) * 0.58);
    vignette.setColorAt(0.0, QColor(0, 0, 0, 0));
    vignette.setColorAt(0.65, QColor(0, 0, 0, 25));
    vignette.setColorAt(1.0, QColor(0, 0, 0, 170));
    painter.fillRect(area, vignette);
}

// The kept picture is named for its size and, where the motto is translated, for the motto
// too, so that a start in another language draws the picture with its own motto.
QString KeptName(QSizeF logical, qreal dpr) {
    QString name =
        QStringLiteral("splash-%1x%2@%3").arg(logical.width()).arg(logical.height()).arg(dpr);
    if (const QString motto = Motto(); motto != QLatin1String(kEnglishMotto))
        name += QStringLiteral("-%1").arg(Fingerprint(motto.toStdString()), 16, 16, QChar('0'));
    return name;
}

// Reads the picture kept under `name` (its pages as `pages` says), or draws it and keeps it.
// Any thread.
QImage MakeSplash(const QString& name, QSizeF logical, qreal dpr, MappedFile::Pages pages) {
    if (auto stored = detail::StoredPicture(name, detail::DevicePixels(logical, dpr),
                                            detail::RatioOf(dpr), pages))
        return std::move(*stored);
    QImage picture = detail::BlankImage(logical, dpr);
    QPainter painter(&picture);
    detail::PrepareForArt(painter);
    const QRectF area(QPointF(0, 0), logical);
    PaintFelt(painter, area);
    PaintTableBoard(painter, area);
    PaintLooseCounters(painter, area);
    PaintVignette(painter, area);
    PaintHeading(painter, area);
    painter.end();
    // The felt covers every pixel: the picture is opaque, and shown as a window takes it.
    picture = detail::AsOpaque(picture);
    detail::StorePicture(name, picture);
    return picture;
}

QSizeF LogicalSize(QSize size) {
    return QSizeF(std::max(size.width(), 1), std::max(size.height(), 1));
}

QString KeyOf(const QString& name) {
    return "discora-art/" + name;
}

// The picture that PrepareSplash has begun, under its key.
struct Prepared {
    QString key;
    std::shared_future<QImage> picture;
};

std::optional<Prepared>& PreparedSplash() {
    static std::optional<Prepared> prepared;
    return prepared;
}

}  // namespace

void PrepareSplash(QSize size, qreal dpr) {
    const QSizeF logical = LogicalSize(size);
    const QString name = KeptName(logical, dpr);
    auto underWay = std::make_shared<detail::PictureUnderWay>();
    std::packaged_task<QImage()> task([name, logical, dpr, underWay]() mutable {
        // Shown whole at once: every page read as it is mapped.
        QImage picture = MakeSplash(name, logical, dpr, MappedFile::Pages::AtOnce);
        underWay.reset();
        return picture;
    });
    PreparedSplash() = Prepared{KeyOf(name), task.get_future().share()};
    std::thread(std::move(task)).detach();
    // The program does not end under a picture still being drawn.
    QObject::connect(qApp, &QCoreApplication::aboutToQuit, qApp, [] {
        if (PreparedSplash()) PreparedSplash()->picture.wait();
        PreparedSplash().reset();
    });
}

QImage Splash(QSize size, qreal dpr) {
    const QSizeF logical = LogicalSize(size);
    const QString name = KeptName(logical, dpr);
    return detail::KeptLargePicture(KeyOf(name), [&] {
        // The first picture asked for after PrepareSplash takes the prepared one, or lets it go.
        std::optional<Prepared> prepared = std::exchange(PreparedSplash(), std::nullopt);
        if (prepared && prepared->key == KeyOf(name)) return prepared->picture.get();
        // Most paints show a part (the rows under a square): those pages are read as shown.
        return MakeSplash(name, logical, dpr, MappedFile::Pages::AsRead);
    });
}

void LetSplashGo(QSize size, qreal dpr) {
    const QSizeF logical = LogicalSize(size);
    const QString name = KeptName(logical, dpr);
    if (detail::StoredPicture(name, detail::DevicePixels(logical, dpr), detail::RatioOf(dpr),
                              MappedFile::Pages::AsRead))
        detail::ForgetLargePicture(KeyOf(name));
}

}  // namespace discora::art
