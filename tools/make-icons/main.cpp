// Writes the program's icon and the saved games' icon as PNG files in the freedesktop hicolor
// layout:
//   discora-make-icons OUT_DIR NAME MIME_ICON  ->  OUT_DIR/hicolor/NxN/apps/NAME.png
//                                                  OUT_DIR/hicolor/NxN/mimetypes/MIME_ICON.png
#include <QDir>
#include <QGuiApplication>
#include <QIcon>
#include <QPixmap>
#include <cstdio>

#include "art/artwork.h"

int main(int argc, char* argv[]) {
    // Has to run before the QGuiApplication is built, since that is when Qt picks its platform.
    // With the offscreen platform the icons can be drawn on a machine without a display; a
    // platform already named in the environment is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    // Counted after the application is built, because Qt takes its own options out of argc and
    // argv.
    if (argc != 4) {
        std::fprintf(stderr, "usage: %s OUT_DIR NAME MIME_ICON\n", argv[0]);
        return 2;
    }
    const QString out = QString::fromLocal8Bit(argv[1]);
    const struct {
        QIcon icon;
        const char* context;
        QString name;
    } icons[] = {{discora::art::ProgramIcon(), "apps", QString::fromLocal8Bit(argv[2])},
                 {discora::art::SavedGameIcon(), "mimetypes", QString::fromLocal8Bit(argv[3])}};
    for (const auto& [icon, context, name] : icons)
        for (int side : {16, 22, 24, 32, 48, 64, 128, 256}) {
            const QString folder =
                QStringLiteral("%1/hicolor/%2x%2/%3").arg(out).arg(side).arg(context);
            const QString file = folder + "/" + name + ".png";
            // QIcon may hand back a pixmap smaller than the size asked for, so it is scaled up
            // below to fit the NxN folder it goes into.
            QPixmap pixmap = icon.pixmap(QSize(side, side), 1.0);
            if (pixmap.size() != QSize(side, side))
                pixmap = pixmap.scaled(side, side, Qt::KeepAspectRatio, Qt::SmoothTransformation);
            // The first failure ends the run; icons written before it stay.
            if (!QDir().mkpath(folder) || !pixmap.save(file, "PNG")) {
                std::fprintf(stderr, "cannot write %s\n", qPrintable(file));
                return 1;
            }
        }
    return 0;
}
