#include "ui/backdrop.h"

#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QPainter>
#include <QScreen>
#include <QTimer>

#include "art/artwork.h"
#include "platform/desk_frame.h"
#include "platform/desktop_window.h"
#include "widgets/desk_window.h"

namespace discora {

Form1::Form1() : QWidget(nullptr, Qt::Window | Qt::FramelessWindowHint) {
    setObjectName("backdrop");
    setWindowTitle("Discora");
    setAccessibleName("Discora");
    setWindowIcon(art::ProgramIcon());
    setCursor(art::GamePointer());
    setAttribute(Qt::WA_OpaquePaintEvent);
    qApp->installEventFilter(this);
}

Form1::~Form1() {
    qApp->removeEventFilter(this);
}

void Form1::Load() {
    // The geometry first: without a window manager nothing else would size the window, and the
    // windows on the desk are placed from its size before the compositor answers.
    if (QScreen* screen = QGuiApplication::primaryScreen()) setGeometry(screen->geometry());
    showFullScreen();
    desktop::PrepareFirstPaint(this);
}

void Form1::SetDimmed(bool dimmed) {
    dimmed_ = dimmed;
    update();
}

void Form1::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    // Drawn at its own size, the opaque picture is copied row by row into the window's buffer,
    // and only where the window is to be painted again.
    painter.drawImage(QPointF(0, 0), art::Splash(size(), devicePixelRatioF()));
    if (dimmed_) painter.fillRect(rect(), art::DimmingBrush());
    // The window's buffer holds what it shows now: until the next paint (a window on the desk
    // moving away, the board's squares repainting over it) the picture can stay in its file.
    art::LetSplashGo(size(), devicePixelRatioF());
}

void Form1::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    if (event->type() != QEvent::WindowStateChange || !(windowState() & Qt::WindowMinimized))
        return;
    QTimer::singleShot(0, this, [this] {
        if (!isVisible() || !(windowState() & Qt::WindowMinimized)) return;
        setWindowState((windowState() & ~Qt::WindowMinimized) | Qt::WindowFullScreen);
        activateWindow();
    });
}

QWidget* Form1::TopWindowTakingKeys() const {
    const QObjectList& stack = children();  // bottom to top
    for (auto it = stack.rbegin(); it != stack.rend(); ++it) {
        auto* window = qobject_cast<QWidget*>(*it);
        if (window && !window->isWindow() && window->isVisible() && WindowTakesKeys(window))
            return window;
    }
    return nullptr;
}

bool Form1::focusNextPrevChild(bool next) {
    return MoveFocusOnDesk(this, next) || QWidget::focusNextPrevChild(next);
}

void Form1::closeEvent(QCloseEvent* event) {
    event->ignore();
    CloseWindowInUse();
}

void Form1::CloseWindowInUse() {
    // A box waits for its answer: a close request answers nothing and opens nothing.
    if (BoxOpenOnDesk()) return;
    QWidget* target = DeskWindowOf(QApplication::focusWidget());
    if (!target || target->parentWidget() != this) target = TopWindowTakingKeys();
    if (target) target->close();
}

bool Form1::eventFilter(QObject* watched, QEvent* event) {
    // Every event of the program passes here: the cheap test first.
    if ((event->type() != QEvent::MouseButtonPress && event->type() != QEvent::KeyPress) ||
        !watched->isWidgetType() || static_cast<QWidget*>(watched)->window() != this)
        return QWidget::eventFilter(watched, event);
    auto* widget = static_cast<QWidget*>(watched);
    if (event->type() == QEvent::MouseButtonPress) {
        QWidget* window = DeskWindowOf(widget);
        if (window && WindowTakesKeys(window) && !window->isAncestorOf(QApplication::focusWidget()))
            GiveKeysTo(window);
    } else if (event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() == Qt::Key_F4 && key->modifiers() == Qt::AltModifier) {
            CloseWindowInUse();
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

}  // namespace discora
