// Renders every picture of the game at 1x and 2x into a folder of PNG files, with a contact
// sheet that shows them together, so the artwork can be looked at without running the game.
//
//   QT_QPA_PLATFORM=offscreen discora-art-preview [OUTDIR]

#include <QApplication>
#include <QDir>
#include <QIcon>
#include <QPixmap>
#include <cstdio>

#include "contact_sheet.h"
#include "art/artwork.h"

namespace {

namespace art = discora::art;

// Failures are counted instead of ending the run, so one picture that cannot be written doesn't
// keep the later ones from being tried; main turns the count into the exit status.
class Writer {
  public:
    explicit Writer(QDir folder) : folder_(std::move(folder)) {}

    void Save(const QString& name, const QPixmap& pixmap) { Save(name, pixmap.toImage()); }
    void Save(const QString& name, const QImage& image) {
        const QString path = folder_.filePath(name + ".png");
        if (!image.save(path)) {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
            ++failures_;
        }
    }
    int failures() const { return failures_; }

  private:
    QDir folder_;
    int failures_ = 0;
};

void SaveAtRatio(Writer& out, qreal dpr) {
    const QString suffix = dpr > 1 ? QStringLiteral("@%1x").arg(dpr) : QString();
    const int square = 39;
    out.Save("counter-white" + suffix, art::Counter(true, false, square, dpr));
    out.Save("counter-black" + suffix, art::Counter(false, false, square, dpr));
    out.Save("counter-white-cursor" + suffix, art::Counter(true, true, square, dpr));
    out.Save("counter-black-cursor" + suffix, art::Counter(false, true, square, dpr));
    out.Save("empty" + suffix, art::EmptySquare(false, square, dpr));
    out.Save("empty-cursor" + suffix, art::EmptySquare(true, square, dpr));
    out.Save("move-marker" + suffix, art::HighlightedSquare(square, dpr));
    for (int frame = 1; frame <= 4; ++frame) {
        out.Save(QStringLiteral("flip-%1").arg(frame) + suffix, art::FlipFrame(frame, square, dpr));
    }
    out.Save("help" + suffix, art::HelpIcon(32, dpr));
    out.Save("splash-1280x720" + suffix, art::Splash(QSize(1280, 720), dpr));
    out.Save("splash-about-147x202" + suffix, art::Splash(QSize(147, 202), dpr));
    out.Save("dialog-new-game-388x221" + suffix, art::DialogBackground(QSize(388, 221), dpr));
    out.Save("dialog-about-585x269" + suffix, art::DialogBackground(QSize(585, 269), dpr));
    out.Save("contact-sheet" + suffix, discora::preview::ContactSheet(dpr));
}

}  // namespace

int main(int argc, char** argv) {
    // Must come before the drawing calls, since QPixmap needs a live application object.
    QApplication app(argc, argv);
    const QString folder =
        argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("art-preview");
    // mkpath also creates missing parent folders and succeeds when the folder already exists, so a
    // repeated run replaces pictures of the same names.
    if (!QDir().mkpath(folder)) {
        std::fprintf(stderr, "cannot create %s\n", qPrintable(folder));
        return 1;
    }
    // The braces matter: with round brackets this would declare a function named out that takes a
    // QDir, not a Writer.
    Writer out{QDir(folder)};
    SaveAtRatio(out, 1.0);
    SaveAtRatio(out, 2.0);
    const QIcon icon = art::ProgramIcon();
    // The number in the file name is the side asked for; QIcon may hand back a smaller pixmap when
    // it has none that large.
    for (int side : {16, 24, 32, 48, 64, 128, 256}) {
        out.Save(QStringLiteral("icon-%1").arg(side), icon.pixmap(QSize(side, side)));
    }
    out.Save("pointer", art::GamePointer().pixmap());
    std::printf("pictures written to %s\n", qPrintable(QDir(folder).absolutePath()));
    // A failed save still lets the line above print, so scripts should go by the exit status.
    return out.failures() == 0 ? 0 : 1;
}
