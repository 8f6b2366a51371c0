#include "ui/backdrop.h"

#include <QGuiApplication>
#include <QPainter>
#include <QScreen>

#include "platform/desktop_window.h"
#include "art/artwork.h"

namespace discora {

Form1::Form1()
    : QWidget(nullptr, Qt::Window | Qt::FramelessWindowHint | Qt::WindowStaysOnBottomHint |
                           Qt::WindowDoesNotAcceptFocus) {
    setWindowTitle("Discora");
    setWindowIcon(art::ProgramIcon());
    setCursor(art::GamePointer());
    setEnabled(false);
    setAttribute(Qt::WA_OpaquePaintEvent);
    desktop::MarkAsBackdrop(this);
}

void Form1::Load() {
    if (QScreen* screen = QGuiApplication::primaryScreen()) setGeometry(screen->geometry());
    show();
}

void Form1::SetDimmed(bool dimmed) {
    dimmed_ = dimmed;
    update();
}

void Form1::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.drawPixmap(rect(), art::Splash(size(), devicePixelRatioF()));
    if (dimmed_) painter.fillRect(rect(), art::DimmingBrush());
}

}  // namespace discora
