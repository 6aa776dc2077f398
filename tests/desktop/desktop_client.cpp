// SPDX-License-Identifier: GPL-2.0-or-later
#include "desktop_client.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace vorla::testing {

namespace {

// A window may go between listing it and reading its hints: such a request just finds nothing.
int IgnoreErrors(Display*, XErrorEvent*) {
    return 0;
}

} // namespace

TDesktopClient::TDesktopClient()
    : display_(XOpenDisplay(nullptr)) {
    XSetErrorHandler(IgnoreErrors);
}

TDesktopClient::~TDesktopClient() {
    if (display_ != nullptr) {
        XCloseDisplay(display_);
    }
}

unsigned long TDesktopClient::AtomNamed(const char* name) {
    return XInternAtom(display_, name, False);
}

std::vector<Window> TDesktopClient::WindowList(Window window, const char* property) {
    std::vector<Window> windows;
    Atom type = None;
    int format = 0;
    unsigned long count = 0;
    unsigned long left = 0;
    unsigned char* data = nullptr;
    if (XGetWindowProperty(display_, window, AtomNamed(property), 0, 4096, False, XA_WINDOW, &type,
                           &format, &count, &left, &data) == Success &&
        data != nullptr && format == 32) {
        const auto* ids = reinterpret_cast<const Window*>(data);
        windows.assign(ids, ids + count);
    }
    if (data != nullptr) {
        XFree(data);
    }
    return windows;
}

std::vector<Window> TDesktopClient::Clients() {
    return WindowList(DefaultRootWindow(display_), "_NET_CLIENT_LIST");
}

std::vector<Window> TDesktopClient::TaskbarEntries() {
    std::vector<Window> entries;
    for (const Window window : Clients()) {
        bool skipped = TransientFor(window) != None;
        for (const std::string& state : States(window)) {
            skipped = skipped || state == "_NET_WM_STATE_SKIP_TASKBAR";
        }
        if (!skipped) {
            entries.push_back(window);
        }
    }
    return entries;
}

Window TDesktopClient::ActiveWindow() {
    const std::vector<Window> active =
        WindowList(DefaultRootWindow(display_), "_NET_ACTIVE_WINDOW");
    return active.empty() ? None : active.front();
}

namespace {

std::string TextProperty(::Display* display, Window window, Atom utf8Name, Atom latinName) {
    for (const Atom name : {utf8Name, latinName}) {
        Atom type = None;
        int format = 0;
        unsigned long count = 0;
        unsigned long left = 0;
        unsigned char* data = nullptr;
        std::string text;
        const bool found =
            XGetWindowProperty(display, window, name, 0, 4096, False, AnyPropertyType, &type,
                               &format, &count, &left, &data) == Success &&
            data != nullptr && format == 8;
        if (found) {
            text.assign(reinterpret_cast<const char*>(data), count);
        }
        if (data != nullptr) {
            XFree(data);
        }
        if (found) {
            return text;
        }
    }
    return {};
}

} // namespace

std::string TDesktopClient::Name(Window window) {
    return TextProperty(display_, window, AtomNamed("_NET_WM_NAME"), XA_WM_NAME);
}

std::string TDesktopClient::IconName(Window window) {
    return TextProperty(display_, window, AtomNamed("_NET_WM_ICON_NAME"), XA_WM_ICON_NAME);
}

Window TDesktopClient::TransientFor(Window window) {
    Window owner = None;
    if (XGetTransientForHint(display_, window, &owner) == 0) {
        return None;
    }
    return owner;
}

std::vector<std::string> TDesktopClient::States(Window window) {
    std::vector<std::string> states;
    Atom type = None;
    int format = 0;
    unsigned long count = 0;
    unsigned long left = 0;
    unsigned char* data = nullptr;
    if (XGetWindowProperty(display_, window, AtomNamed("_NET_WM_STATE"), 0, 1024, False, XA_ATOM,
                           &type, &format, &count, &left, &data) == Success &&
        data != nullptr && format == 32) {
        const auto* atoms = reinterpret_cast<const Atom*>(data);
        for (unsigned long i = 0; i < count; ++i) {
            if (char* name = XGetAtomName(display_, atoms[i])) {
                states.emplace_back(name);
                XFree(name);
            }
        }
    }
    if (data != nullptr) {
        XFree(data);
    }
    return states;
}

bool TDesktopClient::HasIcon(Window window) {
    Atom type = None;
    int format = 0;
    unsigned long count = 0;
    unsigned long left = 0;
    unsigned char* data = nullptr;
    const bool found =
        XGetWindowProperty(display_, window, AtomNamed("_NET_WM_ICON"), 0, 2, False,
                           AnyPropertyType, &type, &format, &count, &left, &data) == Success &&
        count == 2;
    if (data != nullptr) {
        XFree(data);
    }
    return found;
}

QRect TDesktopClient::Geometry(Window window) {
    XWindowAttributes attributes{};
    if (XGetWindowAttributes(display_, window, &attributes) == 0) {
        return {};
    }
    int x = 0;
    int y = 0;
    Window child = None;
    XTranslateCoordinates(display_, window, DefaultRootWindow(display_), 0, 0, &x, &y, &child);
    return {x, y, attributes.width, attributes.height};
}

std::vector<Window> TDesktopClient::WindowsNamed(const std::string& name, QSize size) {
    std::vector<Window> found;
    for (const Window window : Clients()) {
        if (Name(window) == name && (!size.isValid() || Geometry(window).size() == size)) {
            found.push_back(window);
        }
    }
    return found;
}

bool TDesktopClient::WaitUntil(const std::function<bool()>& condition, int ms) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
    while (!condition()) {
        if (std::chrono::steady_clock::now() > end) {
            return false;
        }
        Pause(20);
    }
    return true;
}

void TDesktopClient::Pause(int ms) {
    std::this_thread::sleep_for(std::chrono::milliseconds(ms));
}

void TDesktopClient::KeyDown(const char* key) {
    XTestFakeKeyEvent(display_, XKeysymToKeycode(display_, XStringToKeysym(key)), True,
                      CurrentTime);
    XFlush(display_);
}

void TDesktopClient::KeyUp(const char* key) {
    XTestFakeKeyEvent(display_, XKeysymToKeycode(display_, XStringToKeysym(key)), False,
                      CurrentTime);
    XFlush(display_);
}

void TDesktopClient::Tap(const char* key) {
    KeyDown(key);
    Pause(30);
    KeyUp(key);
    Pause(30);
}

void TDesktopClient::Hold(const char* key, int ms) {
    KeyDown(key);
    Pause(ms);
    KeyUp(key);
}

void TDesktopClient::Click(QPoint where) {
    XTestFakeMotionEvent(display_, -1, where.x(), where.y(), CurrentTime);
    XTestFakeButtonEvent(display_, 1, True, CurrentTime);
    XFlush(display_);
    Pause(30);
    XTestFakeButtonEvent(display_, 1, False, CurrentTime);
    XFlush(display_);
}

void TDesktopClient::Minimise(Window window) {
    XIconifyWindow(display_, window, DefaultScreen(display_));
    XFlush(display_);
}

QImage TDesktopClient::Grab(Window window) {
    XSync(display_, False);
    const QRect area = Geometry(window);
    XImage* image = XGetImage(display_, DefaultRootWindow(display_), area.x(), area.y(),
                              static_cast<unsigned>(area.width()),
                              static_cast<unsigned>(area.height()), AllPlanes, ZPixmap);
    if (image == nullptr) {
        return {};
    }
    QImage picture(area.size(), QImage::Format_RGB32);
    for (int y = 0; y < area.height(); ++y) {
        for (int x = 0; x < area.width(); ++x) {
            picture.setPixel(x, y, static_cast<QRgb>(XGetPixel(image, x, y)) | 0xFF000000u);
        }
    }
    XDestroyImage(image);
    return picture;
}

TProgram::TProgram() {
    pid_ = fork();
    if (pid_ == 0) {
        prctl(PR_SET_PDEATHSIG, SIGTERM);
        unsetenv("QT_SCALE_FACTOR");
        setenv("QT_QPA_PLATFORM", "xcb", 1);
        execl(VORLA_PROGRAM, VORLA_PROGRAM, static_cast<char*>(nullptr));
        _exit(127);
    }
}

TProgram::~TProgram() {
    if (pid_ > 0) {
        kill(pid_, SIGTERM);
        waitpid(pid_, nullptr, 0);
    }
}

bool TProgram::Running() {
    if (pid_ > 0 && waitpid(pid_, nullptr, WNOHANG) != 0) {
        pid_ = -1; // ended, and reaped
    }
    return pid_ > 0;
}

} // namespace vorla::testing
