/*
 * Gives the primary screen's size in twips; with no screen, 1024 by 768 becomes 15360 by 11520.
 */
#include "platform/screen.h"

#include <QGuiApplication>
#include <QScreen>

namespace discora {

QSize ScreenSizeTwips() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    const QSize pixels = screen ? screen->geometry().size() : QSize(1024, 768);
    return pixels * 15;
}

}  // namespace discora
