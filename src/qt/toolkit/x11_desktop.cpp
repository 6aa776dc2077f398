// SPDX-License-Identifier: GPL-2.0-or-later
#include "qt/toolkit/x11_desktop.h"

#include <QGuiApplication>
#include <QString>
#include <QWidget>
#include <QWindow>

#ifdef VORLA_WITH_X11
#include <QAbstractNativeEventFilter>
#include <QCoreApplication>
#include <X11/XKBlib.h>
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <algorithm>
#include <array>
#include <memory>
#include <vector>
#include <xcb/xcb.h>
#endif

namespace vorla::qt {

#ifdef VORLA_WITH_X11
namespace {

// Reaches the X server through the connection Qt already holds, for window hints and key events.
// The window functions and the key setup start by taking that display and do nothing when it is
// null, as with no application object or on a platform other than X11. Requests end in XFlush,
// because Xlib could otherwise leave them in its output buffer. Release watching keeps one filter
// in a static holder, which installing, replacing and stopping all go through.
Display* QtDisplay() {
    const auto* x11 = qGuiApp != nullptr
                          ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>()
                          : nullptr;
    return x11 != nullptr ? x11->display() : nullptr;
}

// Copies the atoms the property holds now, so that Xlib's buffer can be freed here. An absent
// property, another type or a failed call gives an empty list. At most 1024 entries are read.
std::vector<Atom> WindowStates(Display* display, Window window, Atom stateAtom) {
    std::vector<Atom> states;
    Atom type = None;
    int format = 0;
    unsigned long count = 0;
    unsigned long left = 0;
    unsigned char* data = nullptr;
    if (XGetWindowProperty(display, window, stateAtom, 0, 1024, False, XA_ATOM, &type, &format,
                           &count, &left, &data) == Success &&
        type == XA_ATOM && format == 32 && data != nullptr) {
        // Xlib hands format 32 data back as an array of longs, 8 bytes each on 64-bit Linux, so it
        // is read as Atom and not as a 32-bit integer.
        const auto* atoms = reinterpret_cast<const Atom*>(data);
        states.assign(atoms, atoms + count);
    }
    // Outside the check, since Xlib can return a buffer even when the type or format is not the
    // one wanted.
    if (data != nullptr) {
        XFree(data);
    }
    return states;
}

class TReleaseWatch : public QAbstractNativeEventFilter {
public:
    explicit TReleaseWatch(std::function<void(unsigned, unsigned long)> released)
        : released_(std::move(released)) {}

    bool nativeEventFilter(const QByteArray& type, void* message, qintptr*) override {
        if (type != "xcb_generic_event_t") {
            return false;
        }
        const auto* event = static_cast<const xcb_generic_event_t*>(message);
        // The top bit marks an event that a client sent with SendEvent; masking it off lets 0x83
        // count as 3, a key release, too.
        if ((event->response_type & 0x7F) == XCB_KEY_RELEASE) {
            const auto* release = static_cast<const xcb_key_release_event_t*>(message);
            released_(release->detail, release->time);
        }
        return false;
    }

private:
    std::function<void(unsigned, unsigned long)> released_;
};

std::unique_ptr<TReleaseWatch>& ReleaseWatch() {
    static std::unique_ptr<TReleaseWatch> watch;
    return watch;
}

} // namespace

void WatchKeyReleases(std::function<void(unsigned keycode, unsigned long time)> released) {
    // Dropping the earlier filter first means a second call replaces the callback instead of
    // adding one, and that no filter remains when there is no display.
    StopWatchingKeyReleases();
    if (QtDisplay() == nullptr) {
        return;
    }
    ReleaseWatch() = std::make_unique<TReleaseWatch>(std::move(released));
    // Qt does not take ownership of the filter, so the holder has to keep it alive while it is
    // installed.
    QCoreApplication::instance()->installNativeEventFilter(ReleaseWatch().get());
}

void StopWatchingKeyReleases() {
    if (ReleaseWatch() != nullptr) {
        if (QCoreApplication* application = QCoreApplication::instance()) {
            application->removeNativeEventFilter(ReleaseWatch().get());
        }
        ReleaseWatch().reset();
    }
}

void RequestKeyPressesOnlyWhileRepeating() {
    // The setting belongs to one client connection, so it has to be made on Qt's own display.
    if (Display* display = QtDisplay()) {
        Bool supported = False;
        XkbSetDetectableAutoRepeat(display, True, &supported);
        XFlush(display);
    }
}

void SetSkipTaskbar(QWidget& window, bool skip) {
    Display* display = QtDisplay();
    if (display == nullptr) {
        return;
    }
    const auto id = static_cast<Window>(window.winId());
    const Atom stateAtom = XInternAtom(display, "_NET_WM_STATE", False);
    const std::array<Atom, 2> skipped = {XInternAtom(display, "_NET_WM_STATE_SKIP_TASKBAR", False),
                                         XInternAtom(display, "_NET_WM_STATE_SKIP_PAGER", False)};
    if (window.isVisible()) {
        // A mapped window's state belongs to the window manager: ask it.
        XEvent message{};
        message.xclient.type = ClientMessage;
        message.xclient.window = id;
        message.xclient.message_type = stateAtom;
        message.xclient.format = 32;
        message.xclient.data.l[0] = skip ? 1 : 0; // add or remove
        message.xclient.data.l[1] = static_cast<long>(skipped[0]);
        message.xclient.data.l[2] = static_cast<long>(skipped[1]);
        message.xclient.data.l[3] = 1; // from an application
        // Sent to the root window with these masks, because that is where the window manager
        // listens for such requests.
        XSendEvent(display, DefaultRootWindow(display), False,
                   SubstructureRedirectMask | SubstructureNotifyMask, &message);
    } else {
        // Before mapping, the property itself; Qt adds its own states to it when it maps.
        std::vector<Atom> states = WindowStates(display, id, stateAtom);
        // Edits the list just read, so other states survive and no atom is added twice: with one
        // unrelated state in it, skip gives three entries, and a later call with false leaves the
        // one.
        for (const Atom atom : skipped) {
            const auto found = std::find(states.begin(), states.end(), atom);
            if (skip && found == states.end()) {
                states.push_back(atom);
            } else if (!skip && found != states.end()) {
                states.erase(found);
            }
        }
        XChangeProperty(display, id, stateAtom, XA_ATOM, 32, PropModeReplace,
                        reinterpret_cast<const unsigned char*>(states.data()),
                        static_cast<int>(states.size()));
    }
    XFlush(display);
}

void SetTransientFor(QWidget& window, const QWindow* owner) {
    Display* display = QtDisplay();
    if (display == nullptr) {
        return;
    }
    const auto id = static_cast<Window>(window.winId());
    if (owner != nullptr) {
        XSetTransientForHint(display, id, static_cast<Window>(owner->winId()));
    } else {
        XDeleteProperty(display, id, XA_WM_TRANSIENT_FOR);
    }
    XFlush(display);
}

void SetTaskbarName(QWidget& window, const QString& name) {
    Display* display = QtDisplay();
    if (display == nullptr) {
        return;
    }
    const auto id = static_cast<Window>(window.winId());
    const QByteArray utf8 = name.toUtf8();
    // The length passed is that of the encoded bytes, not of the characters: an é takes two bytes
    // in UTF-8 here but one in the Latin-1 property below.
    XChangeProperty(display, id, XInternAtom(display, "_NET_WM_ICON_NAME", False),
                    XInternAtom(display, "UTF8_STRING", False), 8, PropModeReplace,
                    reinterpret_cast<const unsigned char*>(utf8.constData()),
                    static_cast<int>(utf8.size()));
    const QByteArray latin1 = name.toLatin1();
    XChangeProperty(display, id, XA_WM_ICON_NAME, XA_STRING, 8, PropModeReplace,
                    reinterpret_cast<const unsigned char*>(latin1.constData()),
                    static_cast<int>(latin1.size()));
    XFlush(display);
}

#else

void RequestKeyPressesOnlyWhileRepeating() {}
void WatchKeyReleases(std::function<void(unsigned, unsigned long)>) {}
void StopWatchingKeyReleases() {}
void SetSkipTaskbar(QWidget&, bool) {}
void SetTransientFor(QWidget&, const QWindow*) {}
void SetTaskbarName(QWidget&, const QString&) {}

#endif

} // namespace vorla::qt
