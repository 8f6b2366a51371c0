// The backdrop kept in the user's cache folder between runs.

#include "art/picture_store.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <QTranslator>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <functional>

#include "art/artwork.h"
#include "art/canvas.h"
#include "support/scratch_folder.h"
#include "support/second_user.h"

namespace discora::art {
namespace {

using test::ReadBytes;
using test::WriteBytes;

class KeptSplash : public ::testing::Test {
  protected:
    void SetUp() override {
        KeepPicturesIn(cache_.path());
        detail::ForgetLargePictures();
    }
    void TearDown() override {
        KeepPicturesIn(QString());
        detail::ForgetLargePictures();
    }
    // The splash as the next run of the program finds it, once it has been kept.
    static QImage NextRunsSplash(qreal dpr, QSize size = QSize(320, 200)) {
        detail::ForgetLargePictures();
        QImage splash = Splash(size, dpr);
        detail::WaitForPicturesStored();
        return splash;
    }
    // The splash drawn without a cache folder, as the pictures kept must show it.
    static QImage DrawnSplash(QSize size = QSize(320, 200)) {
        KeepPicturesIn(QString());
        const QImage drawn = NextRunsSplash(1.0, size);
        detail::ForgetLargePictures();
        return drawn;
    }
    QString FileFor(const char* ratio) const {
        return cache_.path() + "/splash-320x200@" + ratio + ".pic";
    }
    std::string PathFor(const char* ratio) const { return FileFor(ratio).toStdString(); }

    QTemporaryDir cache_;
};

TEST_F(KeptSplash, TheNextRunReadsItBackPixelForPixel) {
    for (const auto& [dpr, ratio] : {std::pair{1.0, "1"}, std::pair{2.0, "2"}}) {
        SCOPED_TRACE(ratio);
        const QImage drawn = Splash(QSize(320, 200), dpr);
        detail::WaitForPicturesStored();
        ASSERT_TRUE(QFile::exists(FileFor(ratio)));
        const QImage read = NextRunsSplash(dpr);
        EXPECT_EQ(read.devicePixelRatio(), dpr);
        EXPECT_EQ(read.convertToFormat(drawn.format()), drawn);
    }
}

TEST_F(KeptSplash, WhatTheFileHoldsIsShownAndACutOffFileIsDrawnAnew) {
    const QImage drawn = Splash(QSize(320, 200), 1.0);
    detail::WaitForPicturesStored();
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

// Whatever stands in the cache file's place that is not a picture of the player's own for this
// size is not shown: the backdrop is drawn as without a cache, at once (a pipe cannot hold the
// game up), and a link, a pipe or a folder there is left as it is, and so is what a link
// points to.
TEST_F(KeptSplash, AnythingButThePlayersOwnPictureIsDrawnAnewAndLinksAreLeftAlone) {
    const QImage drawn = DrawnSplash();
    // Good files of this program to plant: the top left pixel of this size's made blue, and a
    // smaller size's.
    KeepPicturesIn(cache_.path());
    NextRunsSplash(1.0);
    NextRunsSplash(1.0, QSize(160, 100));
    std::string blue = ReadBytes(PathFor("1"));
    const std::size_t pixelsAt = blue.size() - std::size_t(320) * 200 * 4;
    blue.replace(pixelsAt, 4, std::string("\xFF\x00\x00\xFF", 4));
    const std::string smaller = ReadBytes(cache_.path().toStdString() + "/splash-160x100@1.pic");
    test::ScratchFolder elsewhere;
    const std::string notes = elsewhere / "notes.txt";
    const test::SecondUsers users;

    struct Fault {
        const char* what;
        std::function<void(const std::string& file)> plant;
        std::function<void(const std::string& file)> leftAlone;  // null: a good file replaces it
    };
    const Fault faults[] = {
        {"a pipe", [](const std::string& file) { ASSERT_EQ(::mkfifo(file.c_str(), 0600), 0); },
         [](const std::string& file) {
             struct stat st {};
             EXPECT_EQ(::lstat(file.c_str(), &st), 0);
             EXPECT_TRUE(S_ISFIFO(st.st_mode));
         }},
        {"a link to a file of the player's",
         [&](const std::string& file) {
             WriteBytes(notes, "my notes");
             std::filesystem::create_symlink(notes, file);
         },
         [&](const std::string& file) {
             EXPECT_TRUE(std::filesystem::is_symlink(file));
             EXPECT_EQ(std::filesystem::read_symlink(file), notes);
             EXPECT_EQ(ReadBytes(notes), "my notes");
         }},
        {"a folder", [](const std::string& file) { std::filesystem::create_directory(file); },
         [](const std::string& file) { EXPECT_TRUE(std::filesystem::is_directory(file)); }},
        {"a smaller picture under this size's name",
         [&](const std::string& file) { WriteBytes(file, smaller); }, nullptr},
        {"a picture longer than its header says",
         [&](const std::string& file) { WriteBytes(file, blue + "more"); }, nullptr},
        {"a header claiming 32768 x 32768 pixels, on a file as long as that",
         [&](const std::string& file) {
             std::string huge = blue.substr(0, pixelsAt);
             const qint32 side = 32768;
             // The size sits just before the pixel ratio, which ends the header.
             std::memcpy(huge.data() + pixelsAt - sizeof(double) - 2 * sizeof side, &side,
                         sizeof side);
             std::memcpy(huge.data() + pixelsAt - sizeof(double) - sizeof side, &side, sizeof side);
             WriteBytes(file, huge);
             std::filesystem::resize_file(file, huge.size() + std::uintmax_t(side) * side * 4);
         },
         nullptr},
        {"a picture others may change",
         [&](const std::string& file) {
             WriteBytes(file, blue);
             ASSERT_EQ(::chmod(file.c_str(), 0666), 0);
         },
         nullptr},
        {"another user's file",
         [&](const std::string& file) {
             WriteBytes(file, blue);
             ASSERT_EQ(::chown(file.c_str(), users.Owner(), users.SharedGroup()), 0);
         },
         nullptr},
    };
    for (const Fault& fault : faults) {
        SCOPED_TRACE(fault.what);
        if (fault.what == std::string("another user's file") && !users.Ready()) {
            std::printf("skipped (%s): %s\n", fault.what, users.WhyNot().c_str());
            continue;
        }
        const std::string file = PathFor("1");
        std::filesystem::remove_all(file);
        fault.plant(file);
        EXPECT_EQ(NextRunsSplash(1.0).convertToFormat(drawn.format()), drawn);
        if (fault.leftAlone) {
            fault.leftAlone(file);
        } else {
            struct stat st {};
            ASSERT_EQ(::lstat(file.c_str(), &st), 0);
            EXPECT_TRUE(S_ISREG(st.st_mode));
            EXPECT_EQ(st.st_uid, ::geteuid());
            EXPECT_EQ(NextRunsSplash(1.0).convertToFormat(drawn.format()), drawn)
                << "the picture drawn anew is kept and read back";
        }
        std::filesystem::remove_all(file);
    }
}

// A cache folder that is a link, or another user's, is neither read nor written.
TEST_F(KeptSplash, ACacheFolderThatIsALinkOrAnotherUsersIsNotUsed) {
    const QImage drawn = DrawnSplash();
    KeepPicturesIn(cache_.path());
    NextRunsSplash(1.0);
    std::string blue = ReadBytes(PathFor("1"));
    blue.replace(blue.size() - std::size_t(320) * 200 * 4, 4, std::string("\xFF\x00\x00\xFF", 4));

    test::ScratchFolder scratch;
    const std::string real = scratch / "real";
    std::filesystem::create_directory(real);
    WriteBytes(real + "/splash-320x200@1.pic", blue);
    const std::string link = scratch / "link";
    std::filesystem::create_directory_symlink(real, link);
    KeepPicturesIn(QString::fromStdString(link));
    EXPECT_EQ(NextRunsSplash(1.0).convertToFormat(drawn.format()), drawn);
    EXPECT_EQ(ReadBytes(real + "/splash-320x200@1.pic"), blue);
    EXPECT_EQ(std::filesystem::directory_iterator(real)->path().filename(), "splash-320x200@1.pic");
    EXPECT_TRUE(std::filesystem::is_symlink(link));

    const test::SecondUsers users;
    if (!users.Ready()) GTEST_SKIP() << users.WhyNot();
    ASSERT_EQ(::chown(real.c_str(), users.Owner(), users.SharedGroup()), 0);
    ASSERT_EQ(::chmod(real.c_str(), 0755), 0);
    KeepPicturesIn(QString::fromStdString(real));
    EXPECT_EQ(NextRunsSplash(1.0).convertToFormat(drawn.format()), drawn);
    EXPECT_EQ(ReadBytes(real + "/splash-320x200@1.pic"), blue);
    struct stat st {};
    ASSERT_EQ(::stat(real.c_str(), &st), 0);
    EXPECT_EQ(st.st_uid, users.Owner());
    EXPECT_EQ(st.st_mode & 0777, 0755u);
}

// A player's language whose only text is the backdrop's motto.
class MottoTranslator : public QTranslator {
  public:
    QString translate(const char* context, const char*, const char*, int) const override {
        return QLatin1String(context) == "Splash"
                   ? QStringLiteral("Ein Strategiespiel aus dem Osten.")
                   : QString();
    }
    bool isEmpty() const override { return false; }
};

// The motto is part of the kept picture: a start in another language draws and keeps its own
// picture, and does not show the motto of the language the first picture was drawn in.
TEST_F(KeptSplash, EachLanguageKeepsThePictureWithItsOwnMotto) {
    const QSize size(640, 400);  // large enough for the motto to be drawn
    const QImage english = NextRunsSplash(1.0, size);
    MottoTranslator german;
    QCoreApplication::installTranslator(&german);
    const QImage translated = NextRunsSplash(1.0, size);
    const QImage translatedAgain = NextRunsSplash(1.0, size);
    QCoreApplication::removeTranslator(&german);
    EXPECT_NE(translated.convertToFormat(english.format()), english);
    EXPECT_EQ(translatedAgain.convertToFormat(translated.format()), translated);
    EXPECT_EQ(QDir(cache_.path()).entryList({"splash-640x400@1*.pic"}).size(), 2);
    EXPECT_EQ(NextRunsSplash(1.0, size).convertToFormat(english.format()), english);
}

// The backdrop begun on a thread of its own while the windows are built is the picture Splash
// draws, motto and all, and it is kept for the next run; one begun for another size is let go,
// not shown.
TEST_F(KeptSplash, APreparedPictureIsTheOneDrawnAndAnotherSizesIsLetGo) {
    const QSize size(640, 400);  // large enough for the motto to be drawn
    MottoTranslator german;
    QCoreApplication::installTranslator(&german);
    const QImage drawn = DrawnSplash(size);
    KeepPicturesIn(cache_.path());

    PrepareSplash(size, 1.0);
    EXPECT_EQ(Splash(size, 1.0).convertToFormat(drawn.format()), drawn);
    detail::WaitForPicturesStored();
    EXPECT_EQ(QDir(cache_.path()).entryList({"splash-640x400@1*.pic"}).size(), 1);

    detail::ForgetLargePictures();
    PrepareSplash(QSize(320, 200), 1.0);
    const QImage other = Splash(size, 1.0);
    detail::WaitForPicturesStored();
    QCoreApplication::removeTranslator(&german);
    EXPECT_EQ(other.convertToFormat(drawn.format()), drawn);
}

// Let go, the picture comes back from the file, the same pixels; one the folder does not
// hold is kept, since drawing it again takes long.
TEST_F(KeptSplash, LettingGoLeavesOnlyWhatTheFolderHolds) {
    const QImage drawn = DrawnSplash();
    for (const bool kept : {true, false}) {
        SCOPED_TRACE(kept ? "in the folder" : "no folder");
        KeepPicturesIn(kept ? cache_.path() : QString());
        const QImage first = NextRunsSplash(1.0);
        LetSplashGo(QSize(320, 200), 1.0);
        const QImage again = Splash(QSize(320, 200), 1.0);
        EXPECT_EQ(again.cacheKey() != first.cacheKey(), kept);
        EXPECT_EQ(again.convertToFormat(drawn.format()), drawn);
    }
}

// A picture drawn premultiplied is shown as an opaque one: where every pixel is opaque the two
// are the same words and the pixels are shared, not copied; a pixel that is not opaque is
// converted as Qt converts it.
TEST(OpaquePictures, OpaquePixelsAreSharedOthersConverted) {
    struct Case {
        const char* what;
        QRgb corner;  // premultiplied
        bool shared;
    };
    const Case cases[] = {
        {"opaque", qRgba(10, 200, 30, 255), true},
        {"half transparent", qRgba(64, 32, 16, 128), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QImage picture = detail::BlankImage(QSizeF(3, 2), 2.0);
        ASSERT_EQ(picture.size(), QSize(6, 4));
        EXPECT_EQ(picture.pixel(5, 3), qRgba(0, 0, 0, 0));
        picture.fill(qRgba(90, 60, 30, 255));
        picture.setPixel(0, 0, c.corner);
        const QImage expected = picture.convertToFormat(QImage::Format_RGB32);
        const QImage opaque = detail::AsOpaque(picture);
        EXPECT_EQ(opaque.format(), QImage::Format_RGB32);
        EXPECT_EQ(opaque.devicePixelRatio(), 2.0);
        EXPECT_EQ(opaque.constBits() == picture.constBits(), c.shared);
        picture = QImage();  // the shared pixels outlive the picture they came from
        EXPECT_EQ(opaque, expected);
    }
}

}  // namespace
}  // namespace discora::art
