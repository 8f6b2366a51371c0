/*
 * Manages windows that stand as child widgets on one desk: their frames, places, visibility and
 * keyboard focus. WindowTakesKeys works out from the present focus policies whether a window takes
 * the keys; that answer, together with a property set on the window that shares its Tab order,
 * decides where Tab and Escape lead. The functions that react to a size change take the geometry
 * from before it, so the caller must save that first and call them once the window has its new
 * size.
 */
#include "widgets/desk_window.h"

#include <QEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QPainter>
#include <QPointer>
#include <QScreen>
#include <algorithm>
#include <vector>

#include "widgets/accessible_role.h"

namespace discora {

namespace {

constexpr char kSharesTabOrder[] = "discoraSharesTabOrder";

// Visibility is asked relative to the top-level window, so a control counts even before that
// window is shown, but not while its own desk window is hidden.
bool ControlTakesKeys(const QWidget* widget) {
    return (widget->focusPolicy() & Qt::TabFocus) && widget->isVisibleTo(widget->window()) &&
           widget->isEnabled();
}

bool SharesTabOrder(const QWidget* window) {
    return window->property(kSharesTabOrder).toBool();
}

// The windows whose controls Tab visits from `window`.
bool InTabOrderOf(const QWidget* window, const QWidget* other) {
    if (other == window) return true;
    if (!other || !other->isVisible()) return false;
    // A window shares if it has the property or never takes the keys, and both sides must share. A
    // dialog that takes the keys and lacks the property therefore keeps Tab to its own controls.
    const bool windowShares = SharesTabOrder(window) || !WindowTakesKeys(window);
    const bool otherShares = SharesTabOrder(other) || !WindowTakesKeys(other);
    return windowShares && otherShares;
}

// The window that a tool window serves: the visible window that shares its Tab order.
QWidget* ServedWindow(QWidget* desk) {
    for (QObject* child : desk->children()) {
        auto* window = qobject_cast<QWidget*>(child);
        if (window && window->isVisible() && SharesTabOrder(window)) return window;
    }
    return nullptr;
}

// Brings back the windows a window that stands alone put out of sight, once it closes.
class StandAloneWatch : public QObject {
  public:
    StandAloneWatch(QWidget* window, std::vector<QPointer<QWidget>> hidden)
        : QObject(window), hidden_(std::move(hidden)) {
        window->installEventFilter(this);
    }
    // Covers a window that is deleted without a hide event reaching the filter; the watch is its
    // child and goes with it.
    ~StandAloneWatch() override { BringBack(); }

  protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Hide) BringBack();
        return false;
    }

  private:
    void BringBack() {
        // A window deleted in the meantime has become null here. Clearing the list makes a second
        // call, from the destructor, do nothing.
        for (const QPointer<QWidget>& window : hidden_)
            if (window) window->show();
        hidden_.clear();
    }

    std::vector<QPointer<QWidget>> hidden_;
};

}  // namespace

DeskWindow::DeskWindow(QWidget* desk, FrameLook look) : QWidget(desk), look_(look) {
    ShowToAccessibilityAs(this, QAccessible::Window);
    client_ = new QWidget(this);
    client_->move(FrameMargins(look).left(), FrameMargins(look).top());
    // Moves over the content that no control takes reach the window, as they would a frame.
    client_->setMouseTracking(true);
}

void DeskWindow::keyPressEvent(QKeyEvent* event) {
    // Keys that the focused control ignores come up here. With no window to serve, GiveKeysTo gets
    // null and does nothing, yet the key is still consumed.
    if (event->key() == Qt::Key_Escape && parentWidget() && !WindowTakesKeys(this)) {
        GiveKeysTo(ServedWindow(parentWidget()));
        return;
    }
    QWidget::keyPressEvent(event);
}

void DeskWindow::SetClientSize(const QSize& size) {
    client_->setFixedSize(size);
    const QMargins frame = FrameMargins(look_);
    setFixedSize(size.grownBy(frame));
}

void DeskWindow::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    PaintWindowFrame(painter, rect(), windowTitle(), look_);
}

void DeskWindow::changeEvent(QEvent* event) {
    // paintEvent draws the title itself, so a new title needs a repaint.
    if (event->type() == QEvent::WindowTitleChange) update();
    QWidget::changeEvent(event);
}

void MoveToScreenCentre(QWidget* window) {
    const QRect area = ScreenArea(window);
    if (area.isValid()) window->move(area.center() - window->rect().center());
}

QRect ScreenArea(const QWidget* window) {
    // A child is placed in its parent's own coordinates, hence rect() and not geometry().
    if (!window->isWindow()) return window->parentWidget()->rect();
    if (QScreen* screen = QGuiApplication::primaryScreen()) return screen->geometry();
    return {};
}

namespace {

// The place for a window of `size` whose top left corner would be `wanted`: moved onto `area`
// as far as it fits there.
QPoint OnScreen(QPoint wanted, QSize size, const QRect& area) {
    if (!area.isValid()) return wanted;
    // right() is the last pixel inside, hence the + 1. On an area 1000 wide starting at 0, a
    // window 300 wide wanted at 800 goes to 700. The outer max wins for a window that is too
    // large: at 1200 wide, -200 becomes 0.
    const int x = std::max(area.left(), std::min(wanted.x(), area.right() + 1 - size.width()));
    const int y = std::max(area.top(), std::min(wanted.y(), area.bottom() + 1 - size.height()));
    return {x, y};
}

// How far the nearer of a window's two edges (low and high, before and after a change) moved,
// seen from `at`, the middle of another window.
int NearerEdgeShift(int at, int beforeLow, int beforeHigh, int afterLow, int afterHigh) {
    // Twice the middle is compared with the sum of the edges, which avoids halving. If a window
    // spanning 100 to 299 grows to 399, another with its middle at 350 (700 against 399) shifts by
    // 100, while one at 150 stays.
    return 2 * at < beforeLow + beforeHigh ? afterLow - beforeLow : afterHigh - beforeHigh;
}

}  // namespace

void MoveOnScreen(QWidget* window, QPoint topLeft) {
    window->move(OnScreen(topLeft, window->size(), ScreenArea(window)));
}

void MoveKeepingCentre(QWidget* window, const QRect& before) {
    // Halves rounded toward zero, so that growing and shrinking back cancel out.
    const QSize grown = window->size() - before.size();
    MoveOnScreen(window, before.topLeft() - QPoint(grown.width() / 2, grown.height() / 2));
}

void KeepOtherWindowsBeside(QWidget* window, const QRect& before) {
    QWidget* desk = window->parentWidget();
    if (!desk || window->isWindow()) return;
    const QRect after = window->geometry();
    for (QObject* child : desk->children()) {
        auto* other = qobject_cast<DeskWindow*>(child);
        if (!other || other == window || !other->isVisible()) continue;
        const QPoint middle = other->geometry().center();
        const QPoint shift(
            NearerEdgeShift(middle.x(), before.left(), before.right(), after.left(), after.right()),
            NearerEdgeShift(middle.y(), before.top(), before.bottom(), after.top(),
                            after.bottom()));
        other->move(OnScreen(other->pos() + shift, other->size(), desk->rect()));
    }
}

QWidget* DeskWindowOf(QWidget* widget) {
    if (!widget) return nullptr;
    QWidget* desk = widget->window();
    // The desk itself belongs to no desk window. For anything else the climb ends at the desk's
    // direct child.
    if (widget == desk) return nullptr;
    while (widget->parentWidget() != desk) widget = widget->parentWidget();
    return widget;
}

// The window takes the keys itself (About) or through its focus proxy (the game window).
bool TakesKeysItself(const QWidget* window) {
    return window->focusProxy() || (window->focusPolicy() & Qt::ClickFocus);
}

bool WindowTakesKeys(const QWidget* window) {
    if (TakesKeysItself(window)) return true;
    const QList<QWidget*> controls = window->findChildren<QWidget*>();
    return std::any_of(controls.begin(), controls.end(), [](const QWidget* control) {
        // Both policies are needed: buttons that take the focus by Tab but not by a click leave
        // their window a tool window.
        return ControlTakesKeys(control) && (control->focusPolicy() & Qt::ClickFocus);
    });
}

void ShareTabOrderWithToolWindows(QWidget* window) {
    window->setProperty(kSharesTabOrder, true);
}

bool MoveFocusOnDesk(QWidget* desk, bool forward) {
    QWidget* focus = desk->focusWidget();
    QWidget* holder = DeskWindowOf(focus);
    // The holder is null without a focus widget, so testing it first keeps the next test off a
    // null pointer.
    if (!holder || focus->window() != desk) return false;
    QWidget* next = focus;
    do {
        next = forward ? next->nextInFocusChain() : next->previousInFocusChain();
        if (next != focus && ControlTakesKeys(next) && InTabOrderOf(holder, DeskWindowOf(next))) {
            next->setFocus(forward ? Qt::TabFocusReason : Qt::BacktabFocusReason);
            return true;
        }
    } while (next != focus);
    // The chain came full circle without another candidate; the focus stays, and true still says
    // that the keys are on the desk.
    return true;
}

void GiveKeysTo(QWidget* window) {
    if (!window || !window->isVisible()) return;
    window->window()->activateWindow();
    if (TakesKeysItself(window)) {
        window->setFocus(Qt::OtherFocusReason);
        return;
    }
    for (QWidget* next = window->nextInFocusChain(); next && next != window;
         next = next->nextInFocusChain()) {
        // The focus chain runs through the whole top-level window, so controls of other desk
        // windows must be skipped.
        if (window->isAncestorOf(next) && ControlTakesKeys(next)) {
            next->setFocus(Qt::TabFocusReason);
            return;
        }
    }
}

void ShowAboveWithoutKeys(QWidget* window) {
    window->setAttribute(Qt::WA_ShowWithoutActivating);
    window->show();
    window->raise();
}

void StandAlone(QWidget* window) {
    QWidget* desk = window->parentWidget();
    if (!desk) return;
    std::vector<QPointer<QWidget>> hidden;
    for (QObject* child : desk->children()) {
        auto* other = qobject_cast<QWidget*>(child);
        // Windows already hidden are not recorded, so they stay hidden when the others come back.
        if (!other || other == window || other->isWindow() || !other->isVisible()) continue;
        other->hide();
        hidden.emplace_back(other);
    }
    new StandAloneWatch(window, std::move(hidden));
}

}  // namespace discora
