// The backdrop kept in the user's cache folder between runs.

#include <gtest/gtest.h>

#include <QFile>
#include <QImage>
#include <QTemporaryDir>

#include "art/artwork.h"
#include "art/canvas.h"

namespace discora::art {
namespace {

class KeptSplash : public ::testing::Test {
  protected:
    void SetUp() override {
        KeepPicturesIn(cache_.path());
        detail::ForgetLargePixmaps();
    }
    void TearDown() override {
        KeepPicturesIn(QString());
        detail::ForgetLargePixmaps();
    }
    // The splash as the next run of the program finds it.
    static QImage NextRunsSplash(qreal dpr) {
        detail::ForgetLargePixmaps();
        return Splash(QSize(320, 200), dpr).toImage();
    }
    QString FileFor(const char* ratio) const {
        return cache_.path() + "/splash-320x200@" + ratio + ".pic";
    }

    QTemporaryDir cache_;
};

TEST_F(KeptSplash, TheNextRunReadsItBackPixelForPixel) {
    for (const auto& [dpr, ratio] : {std::pair{1.0, "1"}, std::pair{2.0, "2"}}) {
        SCOPED_TRACE(ratio);
        const QImage drawn = Splash(QSize(320, 200), dpr).toImage();
        ASSERT_TRUE(QFile::exists(FileFor(ratio)));
        const QImage read = NextRunsSplash(dpr);
        EXPECT_EQ(read.devicePixelRatio(), dpr);
        EXPECT_EQ(read.convertToFormat(drawn.format()), drawn);
    }
}

TEST_F(KeptSplash, WhatTheFileHoldsIsShownAndACutOffFileIsDrawnAnew) {
    const QImage drawn = Splash(QSize(320, 200), 1.0).toImage();
    QFile file(FileFor("1"));
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    const qint64 pixelsAt = file.size() - qint64(320) * 200 * 4;
    ASSERT_GT(pixelsAt, 0);
    // The top left pixel made opaque blue in the file: the next run shows it.
    const char blue[4] = {char(0xFF), 0, 0, char(0xFF)};
    ASSERT_TRUE(file.seek(pixelsAt));
    ASSERT_EQ(file.write(blue, 4), 4);
    file.flush();
    EXPECT_EQ(NextRunsSplash(1.0).pixel(0, 0), qRgb(0, 0, 255));
    // Cut off, the file is not read, and the picture is drawn again.
    ASSERT_TRUE(file.resize(file.size() / 2));
    file.close();
    EXPECT_EQ(NextRunsSplash(1.0).convertToFormat(drawn.format()), drawn);
}

}  // namespace
}  // namespace discora::art
