#include <xcb/xcb.h>

#include <QAbstractNativeEventFilter>
#include <QGuiApplication>
#include <QList>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "platform/desktop_window.h"

namespace discora::desktop {

namespace {

// The _NET_WM_STATE client message action that adds states (EWMH).
constexpr std::uint32_t kStateAdd = 1;

// _MOTIF_WM_HINTS fields.
constexpr std::uint32_t kMotifFunctions = 1u << 0;
constexpr std::uint32_t kMotifDecorations = 1u << 1;
constexpr std::uint32_t kMotifFuncMove = 1u << 2;
constexpr std::uint32_t kMotifDecorBorder = 1u << 1;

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

xcb_window_t RootOf(xcb_connection_t* c) {
    return xcb_setup_roots_iterator(xcb_get_setup(c)).data->root;
}

// The 32-bit values of a property of the given type; empty when it is missing or of another type.
std::vector<std::uint32_t> ReadProperty(xcb_connection_t* c, xcb_window_t window, xcb_atom_t name,
                                        xcb_atom_t type) {
    std::vector<std::uint32_t> values;
    xcb_get_property_reply_t* reply =
        xcb_get_property_reply(c, xcb_get_property(c, 0, window, name, type, 0, 1024), nullptr);
    if (reply && reply->type == type && reply->format == 32) {
        const auto* data = static_cast<const std::uint32_t*>(xcb_get_property_value(reply));
        values.assign(data, data + xcb_get_property_value_length(reply) / 4);
    }
    std::free(reply);
    return values;
}

void WriteProperty(xcb_connection_t* c, xcb_window_t window, xcb_atom_t name, xcb_atom_t type,
                   const std::vector<std::uint32_t>& values) {
    xcb_change_property(c, XCB_PROP_MODE_REPLACE, window, name, type, 32,
                        static_cast<std::uint32_t>(values.size()), values.data());
}

bool WindowManagerOn(xcb_connection_t* c) {
    const xcb_atom_t check = Atom(c, "_NET_SUPPORTING_WM_CHECK");
    const auto named = ReadProperty(c, RootOf(c), check, XCB_ATOM_WINDOW);
    if (named.empty()) return false;
    // A manager that died leaves the root's property behind; its check window is gone with it.
    const auto self = ReadProperty(c, named[0], check, XCB_ATOM_WINDOW);
    return !self.empty() && self[0] == named[0];
}

// The window types for which Qt writes WM_TRANSIENT_FOR itself, from QWindow::transientParent.
bool QtMarksTransient(const QWidget* widget) {
    switch (widget->windowType()) {
        case Qt::Dialog:
        case Qt::Sheet:
        case Qt::Tool:
        case Qt::SplashScreen:
        case Qt::ToolTip:
        case Qt::Drawer:
        case Qt::Popup:
            return true;
        default:
            return false;
    }
}

// The marks asked for one top-level widget, written whenever it is about to be mapped. It lives
// as a child of the widget and watches the widget's show events.
class WindowMarks : public QObject {
  public:
    explicit WindowMarks(QWidget* widget) : QObject(widget), widget_(widget) {
        widget->installEventFilter(this);
    }

    static WindowMarks* For(QWidget* widget) {
        for (QObject* child : widget->children())
            if (auto* marks = dynamic_cast<WindowMarks*>(child)) return marks;
        return new WindowMarks(widget);
    }

    void SetBackdrop();
    void SetOwner(QWidget* owner) {
        owner_ = owner;
        ownerSet_ = true;
        ApplyToShownWindow();
    }
    void SetBorderOnly() {
        borderOnly_ = true;
        ApplyToShownWindow();
    }

    xcb_window_t window() const { return static_cast<xcb_window_t>(widget_->internalWinId()); }

    // The window manager has just taken the window in. A window manager that withdraws a window
    // erases its _NET_WM_STATE; when the window is hidden and shown again quickly, that erasure
    // can land after the states written for the new map (openbox then manages the backdrop with
    // no state at all, not even Qt's _BELOW). Whatever is missing is asked for again.
    void RequestMissingStates() {
        xcb_connection_t* c = Connection();
        if (!c || !backdrop_ || !widget_->isVisible() || !WindowManagerOn(c)) return;
        const xcb_window_t id = window();
        const auto present = ReadProperty(c, id, Atom(c, "_NET_WM_STATE"), XCB_ATOM_ATOM);
        std::vector<xcb_atom_t> missing;
        for (xcb_atom_t wanted : BackdropStates(c))
            if (std::find(present.begin(), present.end(), wanted) == present.end())
                missing.push_back(wanted);
        for (std::size_t i = 0; i < missing.size(); i += 2)
            SendStateRequest(c, id, kStateAdd, missing[i],
                             i + 1 < missing.size() ? missing[i + 1] : xcb_atom_t{XCB_ATOM_NONE});
        xcb_flush(c);
    }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        // Qt sends the show event after creating the native window and before mapping it. A
        // spontaneous show (the window manager mapping an iconified window) needs nothing.
        if (watched == widget_ && event->type() == QEvent::Show && !event->spontaneous()) {
            ApplyBeforeMap();
            if (ownerSet_ && !QtMarksTransient(widget_)) {
                // Qt removes WM_TRANSIENT_FOR from plain windows on every show, just before the
                // map: write it once show() has returned. The window manager follows the change.
                QTimer::singleShot(0, this, [this] {
                    if (widget_->isVisible()) WriteTransientFor();
                });
            }
        }
        return false;
    }

  private:
    void ApplyBeforeMap() {
        xcb_connection_t* c = Connection();
        if (!c) return;
        const xcb_window_t window = static_cast<xcb_window_t>(widget_->winId());
        if (backdrop_) {
            // Qt merges its own states into whatever the unmapped window already carries.
            const xcb_atom_t state = Atom(c, "_NET_WM_STATE");
            auto atoms = ReadProperty(c, window, state, XCB_ATOM_ATOM);
            for (xcb_atom_t wanted : BackdropStates(c))
                if (std::find(atoms.begin(), atoms.end(), wanted) == atoms.end())
                    atoms.push_back(wanted);
            WriteProperty(c, window, state, XCB_ATOM_ATOM, atoms);
            WithdrawTakeFocus(c, window);
        }
        if (borderOnly_) WriteBorderOnly(c, window);
        if (ownerSet_ && QtMarksTransient(widget_)) {
            QWindow* owner = nullptr;
            if (owner_) {
                owner_->window()->winId();  // the owner needs its native window to be named
                owner = owner_->window()->windowHandle();
            }
            if (QWindow* handle = widget_->windowHandle()) handle->setTransientParent(owner);
        }
        xcb_flush(c);
    }

    // A call made while the widget is on screen takes effect at once.
    void ApplyToShownWindow() {
        xcb_connection_t* c = Connection();
        if (!c || !widget_->isVisible()) return;
        const xcb_window_t window = static_cast<xcb_window_t>(widget_->winId());
        if (backdrop_) {
            // The window manager owns _NET_WM_STATE of a mapped window: ask it.
            if (WindowManagerOn(c)) {
                RequestMissingStates();
            } else {
                WriteProperty(c, window, Atom(c, "_NET_WM_STATE"), XCB_ATOM_ATOM,
                              BackdropStates(c));
            }
            WithdrawTakeFocus(c, window);
        }
        if (borderOnly_) WriteBorderOnly(c, window);
        if (ownerSet_) WriteTransientFor();
        xcb_flush(c);
    }

    static std::vector<xcb_atom_t> BackdropStates(xcb_connection_t* c) {
        return {Atom(c, "_NET_WM_STATE_BELOW"), Atom(c, "_NET_WM_STATE_SKIP_TASKBAR"),
                Atom(c, "_NET_WM_STATE_SKIP_PAGER")};
    }

    static void SendStateRequest(xcb_connection_t* c, xcb_window_t window, std::uint32_t action,
                                 xcb_atom_t first, xcb_atom_t second) {
        xcb_client_message_event_t message;
        std::memset(&message, 0, sizeof message);
        message.response_type = XCB_CLIENT_MESSAGE;
        message.format = 32;
        message.window = window;
        message.type = Atom(c, "_NET_WM_STATE");
        message.data.data32[0] = action;
        message.data.data32[1] = first;
        message.data.data32[2] = second;
        message.data.data32[3] = 1;  // from an application
        xcb_send_event(c, 0, RootOf(c),
                       XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY | XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT,
                       reinterpret_cast<const char*>(&message));
    }

    // Qt lists WM_TAKE_FOCUS for every window, and a window manager offers the focus to a window
    // that lists it even when its WM_HINTS refuse input. Qt writes WM_PROTOCOLS only when it
    // creates the native window.
    static void WithdrawTakeFocus(xcb_connection_t* c, xcb_window_t window) {
        const xcb_atom_t protocols = Atom(c, "WM_PROTOCOLS");
        auto atoms = ReadProperty(c, window, protocols, XCB_ATOM_ATOM);
        const auto end = std::remove(atoms.begin(), atoms.end(), Atom(c, "WM_TAKE_FOCUS"));
        if (end == atoms.end()) return;
        atoms.erase(end, atoms.end());
        WriteProperty(c, window, protocols, XCB_ATOM_ATOM, atoms);
    }

    // Qt writes _MOTIF_WM_HINTS only when the window flags are set, never on show.
    static void WriteBorderOnly(xcb_connection_t* c, xcb_window_t window) {
        const xcb_atom_t motif = Atom(c, "_MOTIF_WM_HINTS");
        WriteProperty(
            c, window, motif, motif,
            {kMotifFunctions | kMotifDecorations, kMotifFuncMove, kMotifDecorBorder, 0, 0});
    }

    void WriteTransientFor() {
        xcb_connection_t* c = Connection();
        if (!c) return;
        const xcb_window_t window = static_cast<xcb_window_t>(widget_->winId());
        if (owner_) {
            WriteProperty(c, window, XCB_ATOM_WM_TRANSIENT_FOR, XCB_ATOM_WINDOW,
                          {static_cast<std::uint32_t>(owner_->window()->winId())});
        } else {
            xcb_delete_property(c, window, XCB_ATOM_WM_TRANSIENT_FOR);
        }
        xcb_flush(c);
    }

    QWidget* widget_;
    QPointer<QWidget> owner_;
    bool ownerSet_ = false;
    bool backdrop_ = false;
    bool borderOnly_ = false;
};

// Watches the X events for the moment the window manager takes in a marked backdrop: it sets
// WM_STATE on every window it manages (ICCCM). One watch per application, deleted with it.
class ManageWatch : public QObject, public QAbstractNativeEventFilter {
  public:
    static void Add(WindowMarks* marks) {
        auto* watch = qApp->findChild<QObject*>(kName, Qt::FindDirectChildrenOnly);
        auto* self = dynamic_cast<ManageWatch*>(watch);
        if (!self) {
            self = new ManageWatch;
            qApp->installNativeEventFilter(self);
        }
        if (!self->marks_.contains(marks)) self->marks_.append(marks);
    }

    bool nativeEventFilter(const QByteArray& type, void* message, qintptr*) override {
        if (type != "xcb_generic_event_t") return false;
        const auto* event = static_cast<const xcb_generic_event_t*>(message);
        if ((event->response_type & 0x7f) != XCB_PROPERTY_NOTIFY) return false;
        const auto* change = static_cast<const xcb_property_notify_event_t*>(message);
        if (change->state != XCB_PROPERTY_NEW_VALUE) return false;
        marks_.removeAll(nullptr);
        for (const QPointer<WindowMarks>& marks : marks_) {
            if (marks->window() != change->window) continue;
            if (wmState_ == XCB_ATOM_NONE) wmState_ = Atom(Connection(), "WM_STATE");
            if (change->atom != wmState_) continue;
            // Not from inside the event delivery: the check waits for replies from the server.
            QTimer::singleShot(0, marks.data(), [m = marks.data()] { m->RequestMissingStates(); });
        }
        return false;
    }

  private:
    static constexpr const char* kName = "discora-manage-watch";
    ManageWatch() : QObject(qApp) { setObjectName(kName); }

    QList<QPointer<WindowMarks>> marks_;
    xcb_atom_t wmState_ = XCB_ATOM_NONE;
};

void WindowMarks::SetBackdrop() {
    backdrop_ = true;
    ManageWatch::Add(this);
    ApplyToShownWindow();
}

}  // namespace

bool OnX11() {
    return Connection() != nullptr;
}

bool WindowManagerRunning() {
    xcb_connection_t* c = Connection();
    return c && WindowManagerOn(c);
}

void MarkAsBackdrop(QWidget* backdrop) {
    if (!backdrop || !OnX11()) return;
    WindowMarks::For(backdrop->window())->SetBackdrop();
}

void KeepAbove(QWidget* window, QWidget* owner) {
    if (!window || !OnX11()) return;
    WindowMarks::For(window->window())->SetOwner(owner);
}

void UseBorderOnlyFrame(QWidget* window) {
    if (!window || !OnX11()) return;
    WindowMarks::For(window->window())->SetBorderOnly();
}

void ReturnFocus(QWidget* window) {
    if (!window) return;
    window = window->window();
    if (!window->isVisible()) return;
    window->raise();
    window->activateWindow();
    xcb_connection_t* c = Connection();
    if (!c || WindowManagerOn(c)) return;
    // Qt sets the input focus itself when no window manager runs, stamped with the time of the
    // last event it saw; it is set here once more with the current time, so that it is not
    // dropped as older than a focus change made since. A window not yet mapped is left to Qt,
    // which activates it once it is.
    const xcb_window_t id = static_cast<xcb_window_t>(window->winId());
    xcb_get_window_attributes_reply_t* attributes =
        xcb_get_window_attributes_reply(c, xcb_get_window_attributes(c, id), nullptr);
    const bool viewable = attributes && attributes->map_state == XCB_MAP_STATE_VIEWABLE;
    std::free(attributes);
    if (!viewable) return;
    xcb_set_input_focus(c, XCB_INPUT_FOCUS_PARENT, id, XCB_CURRENT_TIME);
    xcb_flush(c);
}

}  // namespace discora::desktop
