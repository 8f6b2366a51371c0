#pragma once

#include <QImage>
#include <QPixmap>
#include <QSizeF>
#include <QString>
#include <functional>

class QPainter;

namespace discora::art::detail {

// A transparent pixmap of `logical` size at `dpr` device pixels per logical pixel; a painter
// opened on it draws in logical coordinates.
QPixmap BlankPixmap(QSizeF logical, qreal dpr);

// The same as an image, for pictures that are also kept on disk or drawn on another thread.
QImage BlankImage(QSizeF logical, qreal dpr);

// `picture` as QImage::Format_RGB32, the form a window's buffer takes. A premultiplied picture
// whose every pixel is opaque is the same in both forms: it is shared, not converted.
QImage AsOpaque(const QImage& picture);

// The size in device pixels and the pixel ratio of that image.
QSize DevicePixels(QSizeF logical, qreal dpr);
qreal RatioOf(qreal dpr);

// Turns on antialiasing and smooth scaling, which every picture wants.
void PrepareForArt(QPainter& painter);

// The pixmap stored under `key`, drawn by `draw` on first use.
QPixmap CachedPixmap(const QString& key, const std::function<QPixmap()>& draw);

// The same for pictures too large for the shared pixmap cache, such as a full-screen
// backdrop, kept as images: only the last few of them are kept.
QImage KeptLargePicture(const QString& key, const std::function<QImage()>& draw);

// Forgets the large picture kept under `key`, if any: the next KeptLargePicture draws it again.
void ForgetLargePicture(const QString& key);

// Forgets the large pictures kept, as a new run of the program starts without them.
void ForgetLargePictures();

}  // namespace discora::art::detail
