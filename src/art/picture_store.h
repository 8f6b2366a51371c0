#pragma once

#include <QImage>
#include <QString>
#include <optional>

namespace discora::art::detail {

// Large pictures kept between runs in the folder that KeepPicturesIn named, one file per name,
// each valid only for the program file that wrote it: a new build draws its pictures anew.

// The picture stored under name, when there is one of this program's that reads whole.
std::optional<QImage> StoredPicture(const QString& name);

// Stores picture under name; a failure only means it is drawn again next time.
void StorePicture(const QString& name, const QImage& picture);

}  // namespace discora::art::detail
