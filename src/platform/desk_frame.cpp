/*
 * Gives the game modal boxes and passing notices without separate top-level windows: each is a
 * DeskFrame, a child of the desk that wraps a content widget. Two lists, Boxes and Notices, record
 * what is open, and DeskGuard, an event filter on the whole application, reads them to keep
 * stacking order and keyboard focus right. RunBoxOnDesk adds its box, waits in a nested event loop
 * until the content hides and the frame emits closed(), then removes the box and hands the focus
 * back. Boxes can therefore nest, one call inside another.
 */
#include "platform/desk_frame.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCloseEvent>
#include <QEventLoop>
#include <QMessageBox>
#include <QPainter>
#include <QPointer>
#include <QPushButton>
#include <QTimer>
#include <algorithm>
#include <vector>

#include "platform/desktop_window.h"
#include "platform/window_frame.h"

namespace discora {

namespace {

// Margins and painting both use this one look, so the content fits inside the frame that is drawn.
constexpr FrameLook kLook = FrameLook::Caption;

// The desk behind a box: shaded, and every click on it ends there.
class Shade : public QWidget {
  public:
    explicit Shade(QWidget* desk) : QWidget(desk) {
        setGeometry(desk->rect());
        setAttribute(Qt::WA_NoSystemBackground);
    }

  protected:
    void paintEvent(QPaintEvent*) override { QPainter(this).fillRect(rect(), QColor(0, 0, 0, 90)); }
    // Accepting is what stops the click here: a mouse event that a widget ignores is passed on by
    // Qt to its parent, which is the desk.
    bool event(QEvent* event) override {
        switch (event->type()) {
            case QEvent::MouseButtonPress:
            case QEvent::MouseButtonRelease:
            case QEvent::MouseButtonDblClick:
            case QEvent::Wheel:
            case QEvent::ContextMenu:
                event->accept();
                return true;
            default:
                return QWidget::event(event);
        }
    }
};

// QPointer turns null when its widget is deleted, so an entry may outlast its widgets and readers
// must test both members.
struct OpenBox {
    QPointer<DeskFrame> frame;
    QPointer<Shade> shade;
};

// The boxes open on the desks, bottom to top, and the notices above them.
std::vector<OpenBox>& Boxes() {
    static std::vector<OpenBox> boxes;
    return boxes;
}

std::vector<QPointer<DeskFrame>>& Notices() {
    static std::vector<QPointer<DeskFrame>> notices;
    return notices;
}

// Hidden frames are skipped because a box that has closed stays in the list until its RunBoxOnDesk
// call resumes. With A below B, A counts as the top box as soon as B hides.
DeskFrame* TopBox() {
    auto& boxes = Boxes();
    for (auto it = boxes.rbegin(); it != boxes.rend(); ++it)
        if (it->frame && it->frame->isVisible()) return it->frame;
    return nullptr;
}

bool Owns(const QObject* ancestor, const QObject* object) {
    for (; object; object = object->parent())
        if (object == ancestor) return true;
    return false;
}

bool OneOfOurs(const QObject* object) {
    for (const OpenBox& box : Boxes())
        if (object == box.frame || object == box.shade) return true;
    const auto& notices = Notices();
    return std::find(notices.begin(), notices.end(), object) != notices.end();
}

// Keeps the boxes, each over its shade, above every other window on the desk, and the notices
// above them; the keys in the top box; and closes the notices at the next key.
class DeskGuard : public QObject {
  public:
    // The filter is installed once, at the first box or notice, so the QApplication must exist by
    // then. The guard is never deleted.
    static DeskGuard& Get() {
        static auto* guard = [] {
            auto* made = new DeskGuard;
            qApp->installEventFilter(made);
            return made;
        }();
        return *guard;
    }

    // With boxes A and B the order becomes A's shade, A, B's shade, B, then the notices, so A lies
    // under B's shade. Raising a widget sends events back through eventFilter, and the flag stops
    // that from starting a second pass.
    void Restack() {
        if (restacking_) return;
        restacking_ = true;
        for (const OpenBox& box : Boxes()) {
            if (box.shade) box.shade->raise();
            if (box.frame) box.frame->raise();
        }
        for (const QPointer<DeskFrame>& notice : Notices())
            if (notice) notice->raise();
        restacking_ = false;
    }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        switch (event->type()) {
            case QEvent::KeyPress:
                return CloseNotices();
            case QEvent::Shortcut:
                // A shortcut of a control outside the top box (the menus, the game's keys)
                // does nothing while the box waits.
                return TopBox() && !Owns(TopBox(), watched);
            case QEvent::FocusIn:
                KeepKeysInTopBox(watched);
                return false;
            case QEvent::Show:
            case QEvent::ZOrderChange:
                // Another window on the desk that shows or comes up stays below the boxes.
                if (watched->isWidgetType() && !OneOfOurs(watched) &&
                    (!Boxes().empty() || !Notices().empty())) {
                    auto* widget = static_cast<QWidget*>(watched);
                    // Only a direct child of a top-level window can cover the boxes; widgets
                    // deeper down are stacked within their own parent.
                    if (!widget->isWindow() && widget->parentWidget() &&
                        widget->parentWidget()->isWindow())
                        Restack();
                }
                return false;
            default:
                return false;
        }
    }

  private:
    // Closing a notice leaves the list unchanged during the loop: the frame is deleted later, and
    // ShowNoticeOnDesk sweeps out the null entries. The result true makes the filter swallow the
    // key.
    bool CloseNotices() {
        bool closed = false;
        for (const QPointer<DeskFrame>& notice : Notices()) {
            if (notice && notice->isVisible()) {
                notice->content()->close();
                closed = true;
            }
        }
        return closed;
    }

    static void KeepKeysInTopBox(QObject* watched) {
        DeskFrame* box = TopBox();
        if (!box || !watched->isWidgetType()) return;
        auto* widget = static_cast<QWidget*>(watched);
        if (widget->window() != box->window() || box->isAncestorOf(widget)) return;
        // After the focus change has settled: the keys go back into the box.
        QTimer::singleShot(0, box, [box] {
            // By the time this runs the box may have closed or another may have opened above it.
            if (TopBox() != box) return;
            QWidget* focus = QApplication::focusWidget();
            if (focus && box->isAncestorOf(focus)) return;
            QWidget* last = box->focusWidget();
            if (last && box->isAncestorOf(last))
                last->setFocus(Qt::OtherFocusReason);
            else
                box->content()->setFocus(Qt::OtherFocusReason);
        });
    }

    bool restacking_ = false;
};

// Needs the frame's final size. On a desk of 1920 by 1080, a frame of 400 by 300 goes to (959 -
// 199, 539 - 149), which is (760, 390).
void CentreOnDesk(QWidget* frame) {
    const QRect desk = frame->parentWidget()->rect();
    frame->move(desk.center() - frame->rect().center());
}

// A box still open comes first, even if `before` lies outside it. The control may have been
// deleted, hidden or disabled while the box was up, and then `fallback` takes the focus.
void GiveKeysBack(QPointer<QWidget> before, QWidget* fallback) {
    if (DeskFrame* box = TopBox()) {
        QWidget* last = box->focusWidget();
        desktop::ReturnFocus(last && box->isAncestorOf(last) ? last : box->content());
        return;
    }
    QWidget* target =
        before && before->isVisible() && before->isEnabled() ? before.data() : fallback;
    desktop::ReturnFocus(target);
}

}  // namespace

DeskFrame::DeskFrame(QWidget* desk, QWidget* content) : QWidget(desk), content_(content) {
    setAttribute(Qt::WA_DeleteOnClose, false);
    // The Qt::Widget flag turns what was made as a window into a plain child, which the frame now
    // owns and deletes with itself.
    content_->setParent(this, Qt::Widget);
    const QMargins frame = FrameMargins(kLook);
    content_->move(frame.left(), frame.top());
    content_->setAccessibleName(content_->windowTitle());
    content_->installEventFilter(this);
    FitContent();
    hide();
}

QSize DeskFrame::OuterSize(const QSize& size) {
    return size.grownBy(FrameMargins(kLook));
}

void DeskFrame::FitContent() {
    setFixedSize(OuterSize(content_->size()));
}

void DeskFrame::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    PaintWindowFrame(painter, rect(), content_->windowTitle(), kLook);
}

// The event is always ignored, so Qt does not hide the frame itself. The content decides: if it
// closes, its Hide event reaches eventFilter, which hides the frame and emits closed().
void DeskFrame::closeEvent(QCloseEvent* event) {
    event->ignore();
    const auto& boxes = Boxes();
    const bool box = std::any_of(boxes.begin(), boxes.end(),
                                 [this](const OpenBox& open) { return open.frame == this; });
    if (!box) content_->close();
}

bool DeskFrame::eventFilter(QObject* watched, QEvent* event) {
    if (watched != content_) return QWidget::eventFilter(watched, event);
    switch (event->type()) {
        case QEvent::WindowTitleChange:
            content_->setAccessibleName(content_->windowTitle());
            update();
            break;
        case QEvent::Resize:
            FitContent();
            break;
        case QEvent::Hide:
            // The content hid itself (not hidden with the frame): the window closes.
            if (content_->isHidden() && isVisible()) {
                // Hiding comes before the signal, so that TopBox already passes over this frame
                // when the receivers run.
                hide();
                emit closed();
            }
            break;
        default:
            break;
    }
    return QWidget::eventFilter(watched, event);
}

void RunBoxOnDesk(DeskFrame* frame, QWidget* firstFocus, QWidget* fallback) {
    QWidget* desk = frame->parentWidget();
    const QPointer<QWidget> before = QApplication::focusWidget();
    const QPointer<DeskFrame> alive = frame;
    DeskGuard& guard = DeskGuard::Get();
    const QPointer<Shade> shade = new Shade(desk);
    // Listed before anything is shown, so that OneOfOurs knows the frame and shade when their Show
    // events reach the guard.
    Boxes().push_back({frame, shade});
    shade->show();
    frame->content()->show();
    frame->show();
    // Content may settle its size only on being shown, and FitContent then resizes the frame, so
    // centring comes after.
    CentreOnDesk(frame);
    guard.Restack();
    desk->activateWindow();
    (firstFocus ? firstFocus : frame->content())->setFocus(Qt::ActiveWindowFocusReason);

    QEventLoop loop;
    QObject::connect(frame, &DeskFrame::closed, &loop, &QEventLoop::quit);
    QObject::connect(frame, &QObject::destroyed, &loop, &QEventLoop::quit);
    // If the content closed while it was being shown, closed() was emitted before the connection
    // above, and waiting for it would never end.
    if (frame->isVisible()) loop.exec(QEventLoop::DialogExec);

    // The box is removed before GiveKeysBack runs, so the focus goes to the box below if there is
    // one.
    auto& boxes = Boxes();
    boxes.erase(
        std::remove_if(boxes.begin(), boxes.end(),
                       [&alive](const OpenBox& box) { return !box.frame || box.frame == alive; }),
        boxes.end());
    delete shade;
    if (alive) alive->hide();
    GiveKeysBack(before, fallback);
}

// `box` must be on the heap and not be deleted by the caller, since the frame becomes its parent
// and deletes it. The result is -1 if the frame was destroyed meanwhile, or if there is neither a
// clicked nor an escape button.
int RunMessageBoxOnDesk(QWidget* desk, QMessageBox* box, QWidget* fallback) {
    QPointer<DeskFrame> frame = new DeskFrame(desk, box);
    // The default button takes the keys: Return presses it.
    QWidget* first = box->defaultButton();
    RunBoxOnDesk(frame, first, fallback);
    int pressed = -1;
    if (frame) {
        QAbstractButton* clicked = box->clickedButton();
        if (!clicked) clicked = box->escapeButton();
        pressed = clicked ? box->standardButton(clicked) : -1;
        frame->deleteLater();
    }
    return pressed;
}

bool BoxOpenOnDesk() {
    return TopBox() != nullptr;
}

void ShowNoticeOnDesk(DeskFrame* frame, int ms) {
    DeskGuard& guard = DeskGuard::Get();
    auto& notices = Notices();
    notices.erase(std::remove(notices.begin(), notices.end(), nullptr), notices.end());
    notices.emplace_back(frame);
    // It never takes the keys from the window that has them.
    for (QWidget* control : frame->findChildren<QWidget*>()) control->setFocusPolicy(Qt::NoFocus);
    frame->content()->show();
    frame->show();
    // Over the upper part of the desk, clear of a box in its middle.
    const QRect desk = frame->parentWidget()->rect();
    // On a desk of 1920 by 1080, a notice 400 wide goes to x = 959 - 200 = 759 and y = 1080 / 8 =
    // 135.
    frame->move(desk.center().x() - frame->width() / 2, desk.top() + desk.height() / 8);
    guard.Restack();
    QObject::connect(frame, &DeskFrame::closed, frame, &QObject::deleteLater);
    // The frame is the timer's context, so the call is dropped if a key closed the notice earlier
    // and the frame has been deleted.
    QTimer::singleShot(ms, frame, [frame] { frame->content()->close(); });
}

}  // namespace discora
