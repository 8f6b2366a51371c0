// Giving the focus back on X11, where no window manager may run to do it; a window's first
// paint made cheaper.
#include <sys/mman.h>
#include <unistd.h>
#include <xcb/xcb.h>

#include <QAbstractNativeEventFilter>
#include <QBackingStore>
#include <QGuiApplication>
#include <QImage>
#include <QPlatformSurfaceEvent>
#include <QWidget>
#include <QWindow>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <thread>

#include "platform/desktop_window.h"

namespace discora::desktop {

namespace {

xcb_connection_t* Connection() {
    if (QGuiApplication::platformName() != QLatin1String("xcb")) return nullptr;
    auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    return x11 ? x11->connection() : nullptr;
}

xcb_atom_t Atom(xcb_connection_t* c, const char* name) {
    xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(
        c, xcb_intern_atom(c, 0, static_cast<std::uint16_t>(std::strlen(name)), name), nullptr);
    const xcb_atom_t atom = reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
    std::free(reply);
    return atom;
}

// The window that a property of type WINDOW names; 0 when there is none.
xcb_window_t NamedWindow(xcb_connection_t* c, xcb_window_t window, xcb_atom_t name) {
    xcb_get_property_reply_t* reply = xcb_get_property_reply(
        c, xcb_get_property(c, 0, window, name, XCB_ATOM_WINDOW, 0, 1), nullptr);
    xcb_window_t named = 0;
    if (reply && reply->type == XCB_ATOM_WINDOW && reply->format == 32 &&
        xcb_get_property_value_length(reply) >= 4)
        named = *static_cast<const xcb_window_t*>(xcb_get_property_value(reply));
    std::free(reply);
    return named;
}

// An EWMH window manager runs: the root's _NET_SUPPORTING_WM_CHECK names a window that names
// itself (a manager that died leaves the root's property behind, its window gone).
bool WindowManagerOn(xcb_connection_t* c) {
    const xcb_atom_t check = Atom(c, "_NET_SUPPORTING_WM_CHECK");
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(c)).data->root;
    const xcb_window_t named = NamedWindow(c, root, check);
    return named != 0 && NamedWindow(c, named, check) == named;
}

bool Viewable(xcb_connection_t* c, xcb_window_t id) {
    xcb_get_window_attributes_reply_t* attributes =
        xcb_get_window_attributes_reply(c, xcb_get_window_attributes(c, id), nullptr);
    const bool viewable = attributes && attributes->map_state == XCB_MAP_STATE_VIEWABLE;
    std::free(attributes);
    return viewable;
}

// Sets WM_CLASS on each native window as it is made, after Qt has set its own and before the
// window is mapped, where a window manager reads it.
class WindowClassNamer : public QObject {
  public:
    WindowClassNamer(const char* appId, QObject* parent)
        : QObject(parent), value_(std::string(appId) + '\0' + appId + '\0') {}

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::PlatformSurface && watched->isWindowType() &&
            static_cast<QPlatformSurfaceEvent*>(event)->surfaceEventType() ==
                QPlatformSurfaceEvent::SurfaceCreated) {
            if (xcb_connection_t* c = Connection()) {
                const auto id = static_cast<xcb_window_t>(static_cast<QWindow*>(watched)->winId());
                xcb_change_property(c, XCB_PROP_MODE_REPLACE, id, XCB_ATOM_WM_CLASS,
                                    XCB_ATOM_STRING, 8, static_cast<std::uint32_t>(value_.size()),
                                    value_.data());
            }
        }
        return QObject::eventFilter(watched, event);
    }

  private:
    std::string value_;
};

// Leaves out the server's Expose events for a window from its mapping until Qt has delivered the
// expose that the mapping itself brings, which repaints the whole window and sends it after
// those events were made: sending the window once more for them would add nothing.
class MapExposeFilter : public QObject, public QAbstractNativeEventFilter {
  public:
    explicit MapExposeFilter(QWindow* window)
        : QObject(window), window_(window), id_(static_cast<xcb_window_t>(window->winId())) {
        window->installEventFilter(this);
        qApp->installNativeEventFilter(this);
    }
    ~MapExposeFilter() override {
        if (qApp) qApp->removeNativeEventFilter(this);
    }

    bool nativeEventFilter(const QByteArray& type, void* message, qintptr*) override {
        if (type != "xcb_generic_event_t") return false;
        const auto* event = static_cast<const xcb_generic_event_t*>(message);
        switch (event->response_type & 0x7f) {
            case XCB_MAP_NOTIFY:
                if (reinterpret_cast<const xcb_map_notify_event_t*>(event)->window == id_)
                    mapped_ = (QSizeF(window_->size()) * window_->devicePixelRatio()).toSize();
                return false;
            case XCB_EXPOSE: {
                const auto* expose = reinterpret_cast<const xcb_expose_event_t*>(event);
                return expose->window == id_ && mapped_.isValid() &&
                       QRect(QPoint(0, 0), mapped_)
                           .contains(QRect(expose->x, expose->y, expose->width, expose->height));
            }
            default:
                return false;
        }
    }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == window_ && event->type() == QEvent::Expose) mapped_ = QSize();
        return QObject::eventFilter(watched, event);
    }

  private:
    QWindow* window_;
    xcb_window_t id_;
    // The window's size in device pixels when it was mapped, while the mapping's own expose is
    // still to come; invalid otherwise.
    QSize mapped_;
};

// Maps every page of the window's buffer, made now at the window's size, on a thread of its own.
void MapBufferPagesAhead(QWidget* window) {
    QBackingStore* store = window->backingStore();
    if (!store) return;
    if (store->size() != window->size()) store->resize(window->size());
    QPaintDevice* device = store->paintDevice();
    if (!device || device->devType() != QInternal::Image) return;
    const auto* image = static_cast<const QImage*>(device);
    if (image->isNull()) return;
    const auto page = static_cast<std::uintptr_t>(::sysconf(_SC_PAGESIZE));
    const auto first = reinterpret_cast<std::uintptr_t>(image->constBits());
    const std::uintptr_t begin = first & ~(page - 1);
    const std::uintptr_t end = first + static_cast<std::uintptr_t>(image->sizeInBytes());
    // Mapping a page changes none of its contents: the paint may begin before this ends, and a
    // buffer replaced meanwhile only makes the call fail.
    std::thread([begin, end] {
        ::madvise(reinterpret_cast<void*>(begin), end - begin, MADV_POPULATE_WRITE);
    }).detach();
}

}  // namespace

void PrepareFirstPaint(QWidget* window) {
    if (!Connection() || !window || !window->isWindow() || !window->windowHandle()) return;
    new MapExposeFilter(window->windowHandle());
    MapBufferPagesAhead(window);
}

void NameWindowsAfterDesktopEntry(const char* appId) {
    if (!Connection()) return;
    qApp->installEventFilter(new WindowClassNamer(appId, qApp));
}

void ReturnFocus(QWidget* widget) {
    if (!widget || !widget->isVisible()) return;
    QWidget* window = widget->window();
    window->activateWindow();
    if (widget != window) widget->setFocus(Qt::ActiveWindowFocusReason);
    xcb_connection_t* c = Connection();
    if (!c || WindowManagerOn(c)) return;
    // Qt sets the input focus itself when no window manager runs, stamped with the time of the
    // last event it saw; it is set here once more with the current time, so that it is not
    // dropped as older than a focus change made since. A window not yet mapped is left to Qt,
    // which activates it once it is.
    const auto id = static_cast<xcb_window_t>(window->winId());
    if (!Viewable(c, id)) return;
    xcb_set_input_focus(c, XCB_INPUT_FOCUS_PARENT, id, XCB_CURRENT_TIME);
    xcb_flush(c);
}

}  // namespace discora::desktop
