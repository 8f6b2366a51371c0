#include "art/picture_store.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <cstring>

#include "art/artwork.h"

namespace discora::art {

namespace {

QString& Folder() {
    static QString folder;
    return folder;
}

// A file starts with this, then the program's stamp, the size in device pixels and the pixel
// ratio; the pixels follow, row by row, four bytes each.
constexpr char kMagic[8] = {'D', 'S', 'C', 'P', 'I', 'C', '1', '\n'};
constexpr QImage::Format kFormat = QImage::Format_ARGB32_Premultiplied;

struct Header {
    char magic[8];
    qint64 programTime;  // the program file's modification time, ms since the epoch
    qint64 programSize;
    qint32 width;
    qint32 height;
    double dpr;
};

Header ThisProgramsHeader() {
    Header header{};
    std::memcpy(header.magic, kMagic, sizeof kMagic);
    const QFileInfo program(QCoreApplication::applicationFilePath());
    header.programTime = program.lastModified().toMSecsSinceEpoch();
    header.programSize = program.size();
    return header;
}

QString PathOf(const QString& name) {
    return Folder() + "/" + name + ".pic";
}

}  // namespace

void KeepPicturesIn(const QString& folder) {
    Folder() = folder;
}

namespace detail {

std::optional<QImage> StoredPicture(const QString& name) {
    if (Folder().isEmpty()) return std::nullopt;
    QFile file(PathOf(name));
    if (!file.open(QIODevice::ReadOnly)) return std::nullopt;
    Header stored;
    if (file.read(reinterpret_cast<char*>(&stored), sizeof stored) != sizeof stored)
        return std::nullopt;
    const Header expected = ThisProgramsHeader();
    if (std::memcmp(stored.magic, kMagic, sizeof kMagic) != 0 ||
        stored.programTime != expected.programTime || stored.programSize != expected.programSize ||
        stored.width <= 0 || stored.height <= 0 || stored.width > 1 << 15 ||
        stored.height > 1 << 15 || !(stored.dpr > 0))
        return std::nullopt;
    const qint64 bytes = qint64(stored.width) * stored.height * 4;
    if (file.size() != qint64(sizeof stored) + bytes) return std::nullopt;
    QImage picture(stored.width, stored.height, kFormat);
    if (picture.isNull() || picture.bytesPerLine() != stored.width * 4 ||
        file.read(reinterpret_cast<char*>(picture.bits()), bytes) != bytes)
        return std::nullopt;
    picture.setDevicePixelRatio(stored.dpr);
    return picture;
}

void StorePicture(const QString& name, const QImage& picture) {
    if (Folder().isEmpty() || picture.isNull()) return;
    const QImage pixels = picture.convertToFormat(kFormat);
    if (pixels.bytesPerLine() != pixels.width() * 4) return;
    Header header = ThisProgramsHeader();
    header.width = pixels.width();
    header.height = pixels.height();
    header.dpr = pixels.devicePixelRatio();
    if (!QDir().mkpath(Folder())) return;
    QFile::setPermissions(Folder(),
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    // Written beside and renamed into place: a reader never sees half a picture.
    QSaveFile file(PathOf(name));
    if (!file.open(QIODevice::WriteOnly)) return;
    file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    file.write(reinterpret_cast<const char*>(&header), sizeof header);
    file.write(reinterpret_cast<const char*>(pixels.constBits()), pixels.sizeInBytes());
    file.commit();
}

}  // namespace detail
}  // namespace discora::art
