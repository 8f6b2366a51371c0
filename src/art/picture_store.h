#pragma once

#include <QImage>
#include <QSize>
#include <QString>
#include <optional>
#include <string>
#include <string_view>

#include "files/mapped_file.h"
#include "files/private_folder.h"

namespace discora::art::detail {

// Large pictures kept between runs in the folder that KeepPicturesIn named, one file per name,
// each valid only for the program file that wrote it: a new build draws its pictures anew.
// The folder is the player's own (checked as the private folder is, and made with mode 0700);
// a file there is read only when it is a regular file of the player's, and written only as a
// new file that replaces a regular file or nothing.

// Pictures are kept opaque, in the form a window's backing store takes (QImage::Format_RGB32),
// so that showing one is a plain copy of its rows to the screen's buffer.

// The picture stored under name, when there is one of this program's that reads whole and is
// the picture asked for: `pixels` device pixels at the pixel ratio `dpr`. Its pixels are the
// file's, mapped into memory and never copied.
// `pages`: all read as the file is mapped (for a picture shown whole), or each as it is shown.
std::optional<QImage> StoredPicture(const QString& name, QSize pixels, qreal dpr,
                                    MappedFile::Pages pages = MappedFile::Pages::AtOnce);

// Stores picture (which must be opaque) under name, on a thread of its own; a failure only
// means it is drawn again next time. The application waits for the writes before it ends.
void StorePicture(const QString& name, const QImage& picture);

// Waits until every picture stored so far is in its file (or has failed), and every picture
// under way to be stored is made and stored.
void WaitForPicturesStored();

// Held by a thread while it makes a picture that it will store: WaitForPicturesStored, and
// the application's end, wait for it as for the writes.
class PictureUnderWay {
  public:
    PictureUnderWay();
    ~PictureUnderWay();
    PictureUnderWay(const PictureUnderWay&) = delete;
    PictureUnderWay& operator=(const PictureUnderWay&) = delete;
};

// The steps every format of the store shares.

// The bytes of the file kept under name, at most maxBytes, mapped into memory: nothing when the
// folder or the file is not the player's own, or the file is not a regular file (a pipe, a
// link). Ask for one byte more than a good file holds, so that a longer one shows.
std::optional<MappedFile> KeptFile(const QString& name, std::size_t maxBytes,
                                   MappedFile::Pages pages = MappedFile::Pages::AtOnce);

// The folder files are kept in, made if missing; null when there is none or it is not the
// player's own. Held for the rest of the run.
const PrivateFolder* KeepingFolder();

// Writes the file kept under name in folder, unless something other than a regular file stands
// there. Any thread.
bool KeepFileBytes(const PrivateFolder& folder, const QString& name, std::string_view bytes);

// Whether a stored picture is the one asked for: the same size in device pixels and the same
// ratio, and so no larger than the screen it was drawn for.
bool IsPictureAskedFor(QSize stored, qreal storedDpr, QSize pixels, qreal dpr);

}  // namespace discora::art::detail
