#include "art/picture_store.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <condition_variable>
#include <cstring>
#include <memory>
#include <mutex>
#include <thread>

#include "art/artwork.h"
#include "files/private_folder.h"
#include "files/state_folder.h"

namespace discora::art {

namespace {

QString& Folder() {
    static QString folder;
    return folder;
}

// A file starts with this, then the program's stamp, the size in device pixels and the pixel
// ratio; the pixels follow, row by row, four bytes each (0xffRRGGBB in the machine's order).
constexpr char kMagic[8] = {'D', 'S', 'C', 'P', 'I', 'C', '2', '\n'};
constexpr QImage::Format kFormat = QImage::Format_RGB32;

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

std::string FileName(const QString& name) {
    return (name + ".pic").toStdString();
}

// The folder when it exists and is the player's own; held open from then on.
const PrivateFolder* ExistingFolder() {
    return Folder().isEmpty() ? nullptr : HeldPrivateFolder(Folder().toStdString());
}

// The pictures being written: the application waits for them before it ends.
class Stores {
  public:
    void Begin() {
        std::lock_guard lock(mutex_);
        ++count_;
    }
    void End() {
        {
            std::lock_guard lock(mutex_);
            --count_;
        }
        none_.notify_all();
    }
    void WaitForNone() {
        std::unique_lock lock(mutex_);
        none_.wait(lock, [this] { return count_ == 0; });
    }

  private:
    std::mutex mutex_;
    std::condition_variable none_;
    int count_ = 0;
};

Stores& StoresUnderWay() {
    static Stores* stores = [] {
        qAddPostRoutine([] { StoresUnderWay().WaitForNone(); });
        return new Stores;
    }();
    return *stores;
}

}  // namespace

void KeepPicturesIn(const QString& folder) {
    Folder() = folder;
}

namespace detail {

std::optional<MappedFile> KeptFile(const QString& name, std::size_t maxBytes,
                                   MappedFile::Pages pages) {
    const PrivateFolder* folder = ExistingFolder();
    if (!folder) return std::nullopt;
    return folder->Map(FileName(name), maxBytes, pages);
}

const PrivateFolder* KeepingFolder() {
    if (Folder().isEmpty()) return nullptr;
    // Made as the state folder is: missing folders with mode 0700, then checked and held.
    if (MakeStateFolder(Folder().toStdString()).empty()) return nullptr;
    return ExistingFolder();
}

bool KeepFileBytes(const PrivateFolder& folder, const QString& name, std::string_view bytes) {
    return folder.Write(FileName(name), bytes, PrivateFolder::Over::RegularFileOrNone);
}

bool IsPictureAskedFor(QSize stored, qreal storedDpr, QSize pixels, qreal dpr) {
    return !pixels.isEmpty() && stored == pixels && storedDpr == dpr;
}

std::optional<QImage> StoredPicture(const QString& name, QSize pixels, qreal dpr,
                                    MappedFile::Pages pages) {
    if (pixels.isEmpty()) return std::nullopt;
    const std::size_t rowBytes = std::size_t(pixels.width()) * 4;
    const std::size_t pixelBytes = rowBytes * std::size_t(pixels.height());
    auto file = KeptFile(name, sizeof(Header) + pixelBytes + 1, pages);
    if (!file || file->Bytes().size() != sizeof(Header) + pixelBytes) return std::nullopt;
    Header stored;
    std::memcpy(&stored, file->Bytes().data(), sizeof stored);
    const Header expected = ThisProgramsHeader();
    if (std::memcmp(stored.magic, kMagic, sizeof kMagic) != 0 ||
        stored.programTime != expected.programTime || stored.programSize != expected.programSize ||
        !IsPictureAskedFor(QSize(stored.width, stored.height), stored.dpr, pixels, dpr))
        return std::nullopt;
    // The image reads the mapped pages as they are, and lets go of the mapping with its last
    // copy.
    auto held = std::make_unique<MappedFile>(std::move(*file));
    QImage picture(
        reinterpret_cast<const uchar*>(held->Bytes().data() + sizeof stored), pixels.width(),
        pixels.height(), qsizetype(rowBytes), kFormat,
        [](void* mapping) { delete static_cast<MappedFile*>(mapping); }, held.get());
    if (picture.isNull()) return std::nullopt;
    held.release();
    picture.setDevicePixelRatio(dpr);
    return picture;
}

void StorePicture(const QString& name, const QImage& picture) {
    if (picture.isNull()) return;
    const PrivateFolder* folder = KeepingFolder();
    if (!folder) return;
    const QImage pixels = picture.convertToFormat(kFormat);
    if (pixels.bytesPerLine() != pixels.width() * 4) return;
    Header header = ThisProgramsHeader();
    header.width = pixels.width();
    header.height = pixels.height();
    header.dpr = pixels.devicePixelRatio();
    // Written on a thread of its own, so that the first screen does not wait for the disk; the
    // picture is shared with the one shown, never changed, and the folder stays held for the
    // whole run. Written beside and renamed into place: a reader never sees half a picture.
    StoresUnderWay().Begin();
    std::thread([folder, name, header, pixels] {
        std::string bytes(reinterpret_cast<const char*>(&header), sizeof header);
        bytes.append(reinterpret_cast<const char*>(pixels.constBits()),
                     std::size_t(pixels.sizeInBytes()));
        KeepFileBytes(*folder, name, bytes);
        StoresUnderWay().End();
    }).detach();
}

void WaitForPicturesStored() {
    StoresUnderWay().WaitForNone();
}

PictureUnderWay::PictureUnderWay() {
    StoresUnderWay().Begin();
}

PictureUnderWay::~PictureUnderWay() {
    StoresUnderWay().End();
}

}  // namespace detail
}  // namespace discora::art
