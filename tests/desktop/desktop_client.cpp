// SPDX-License-Identifier: GPL-2.0-or-later
#include "desktop_client.h"

#include <QString>
#include <X11/XKBlib.h>
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>
#include <algorithm>
#include <array>
#include <chrono>
#include <poll.h>
#include <thread>

namespace vorla::testing {

namespace {

// The source indication of a request from a pager or taskbar: the player's own request.
constexpr long FromTaskbar = 2;

// A window may go between listing it and reading its hints: such a request just finds nothing.
int IgnoreErrors(Display*, XErrorEvent*) {
    // Xlib ignores the value. What counts is that the handler returns: the default one ends the
    // program on a protocol error, while here the failed call reports failure to its caller.
    return 0;
}

} // namespace

TDesktopClient::TDesktopClient()
    : display_(XOpenDisplay(nullptr)) {
    // The handler belongs to the whole process, not to this connection, so it also covers the
    // connection a TSelectionOffer opens.
    XSetErrorHandler(IgnoreErrors);
}

TDesktopClient::~TDesktopClient() {
    if (display_ != nullptr) {
        XCloseDisplay(display_);
    }
}

unsigned long TDesktopClient::AtomNamed(const char* name) {
    // False creates an atom that does not exist yet, so a property nobody has set still gets a
    // valid name and simply reads as absent.
    return XInternAtom(display_, name, False);
}

// Reads a property holding a list of windows. An absent property, one of another type or a window
// that has gone all give an empty list, so callers need no separate error path.
std::vector<Window> TDesktopClient::WindowList(Window window, const char* property) {
    std::vector<Window> windows;
    Atom type = None;
    int format = 0;
    unsigned long count = 0;
    unsigned long left = 0;
    unsigned char* data = nullptr;
    // The length counts 32-bit units, so at most 4096 windows are read.
    if (XGetWindowProperty(display_, window, AtomNamed(property), 0, 4096, False, XA_WINDOW, &type,
                           &format, &count, &left, &data) == Success &&
        data != nullptr && format == 32) {
        // Xlib hands over format 32 data as an array of long, even where long has 64 bits, so the
        // items are read as Window and not as 32-bit integers.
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

std::vector<Window> TDesktopClient::StackingOrder() {
    return WindowList(DefaultRootWindow(display_), "_NET_CLIENT_LIST_STACKING");
}

std::vector<Window> TDesktopClient::TaskbarEntries() {
    std::vector<Window> entries;
    for (const Window window : Clients()) {
        // A window with an owner is left out whatever its states say, as a dialog belonging to a
        // main window would be.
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
    // A window manager may also store None in the property when nothing is active; front() then
    // gives the same answer as an empty list.
    return active.empty() ? None : active.front();
}

namespace {

// Tries the UTF-8 property first and the older one second, and returns the bytes as stored,
// without converting them. A property that exists but is empty counts as found, so it gives an
// empty text and not the fallback.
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
        // The text is copied before XFree releases the buffer; the return waits until after it, so
        // that neither path leaks.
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
    // Zero means that the window has no such hint or no longer exists; both read as having no
    // owner.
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
            // XGetAtomName returns null on an error, and such an atom is passed over. Each name is
            // a separate allocation from the property's buffer and is freed on its own.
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
    // An icon starts with its width and height, so asking for two items tells whether one is there
    // without fetching its pixels. An absent property gives a count of 0.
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
    // The position in the attributes is relative to the parent, which is the frame once a window
    // manager has put one around the window. Translating the window's own corner (0, 0) gives root
    // coordinates instead.
    XTranslateCoordinates(display_, window, DefaultRootWindow(display_), 0, 0, &x, &y, &child);
    return {x, y, attributes.width, attributes.height};
}

QRect TDesktopClient::FrameGeometry(Window window) {
    // left, right, top, bottom
    std::array<long, 4> extents{};
    Atom type = None;
    int format = 0;
    unsigned long count = 0;
    unsigned long left = 0;
    unsigned char* data = nullptr;
    // Unless all four extents arrive they stay zero, and the result is then the client area
    // itself.
    if (XGetWindowProperty(display_, window, AtomNamed("_NET_FRAME_EXTENTS"), 0, 4, False,
                           XA_CARDINAL, &type, &format, &count, &left, &data) == Success &&
        data != nullptr && format == 32 && count == 4) {
        const auto* values = reinterpret_cast<const long*>(data);
        std::copy(values, values + 4, extents.begin());
    }
    if (data != nullptr) {
        XFree(data);
    }
    // adjusted() takes left, top, right, bottom, hence the index order 0, 2, 1, 3. A client of
    // 200x100 at (10, 30) with extents 1, 1, 20, 5 gives a frame of 202x125 at (9, 10).
    return Geometry(window).adjusted(static_cast<int>(-extents[0]), static_cast<int>(-extents[2]),
                                     static_cast<int>(extents[1]), static_cast<int>(extents[3]));
}

std::vector<Window> TDesktopClient::WindowsNamed(const std::string& name, QSize size) {
    std::vector<Window> found;
    for (const Window window : Clients()) {
        // A default QSize is invalid and matches every size; the geometry is asked for only when
        // the name fits and a size was given.
        if (Name(window) == name && (!size.isValid() || Geometry(window).size() == size)) {
            found.push_back(window);
        }
    }
    return found;
}

bool TDesktopClient::WaitUntil(const std::function<bool()>& condition, int ms) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
    // The condition is tested before the clock, so it runs at least once even with ms at 0, and a
    // change during the last pause still counts.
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
    // XTest imitates the keyboard itself, so it takes a keycode: the name becomes a keysym, then
    // the key that carries it. No Shift is added here, unlike in TypeKeysym.
    XTestFakeKeyEvent(display_, XKeysymToKeycode(display_, XStringToKeysym(key)), True,
                      CurrentTime);
    // Xlib buffers requests; without the flush the press could stay in the buffer through the
    // caller's pause and reach the server together with the release.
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

// Sends one press and one release, ms apart. Unlike Tap it does not pause after the release.
void TDesktopClient::Hold(const char* key, int ms) {
    KeyDown(key);
    Pause(ms);
    KeyUp(key);
}

void TDesktopClient::Chord(const std::vector<const char*>& keys) {
    for (const char* key : keys) {
        KeyDown(key);
    }
    Pause(30);
    // Counts from size down to 1 and uses i - 1, because an unsigned index could not drop below 0
    // to end the loop. For Alt_L, F4 it lets go of F4 first, then Alt_L.
    for (std::size_t i = keys.size(); i > 0; --i) {
        KeyUp(keys[i - 1]);
    }
    Pause(30);
}

// Finds the key for a keysym and sets `shifted` when only its second level gives it; returns 0
// when no key has it and none is spare. The mapping changed for a spare key is the server's, so
// other programs see it too, and nothing here restores it.
unsigned char TDesktopClient::KeycodeFor(unsigned long keysym, bool& shifted) {
    shifted = false;
    KeyCode code = XKeysymToKeycode(display_, keysym);
    if (code != 0) {
        // For the keysym of "A" the key gives "a" at level 0 and "A" at level 1, so Shift is
        // needed; for "a" level 0 already matches.
        shifted = XkbKeycodeToKeysym(display_, code, 0, 0) != keysym &&
                  XkbKeycodeToKeysym(display_, code, 0, 1) == keysym;
        return code;
    }
    // The highest keycode without a keysym takes this one.
    int low = 0;
    int high = 0;
    XDisplayKeycodes(display_, &low, &high);
    for (code = static_cast<KeyCode>(high); code > low; --code) {
        if (XkbKeycodeToKeysym(display_, code, 0, 0) == NoSymbol) {
            // The keysym goes on both levels, so the borrowed key types it with or without Shift
            // and `shifted` can stay false.
            std::array<KeySym, 2> symbols{keysym, keysym};
            XChangeKeyboardMapping(display_, code, 2, symbols.data(), 1);
            XSync(display_, False);
            Pause(50); // the clients read the new mapping
            return code;
        }
    }
    return 0;
}

void TDesktopClient::TypeKeysym(unsigned long keysym) {
    bool shifted = false;
    const KeyCode code = KeycodeFor(keysym, shifted);
    // Without a key for it the character is not typed, and the caller is not told.
    if (code == 0) {
        return;
    }
    const KeyCode shift = XKeysymToKeycode(display_, XK_Shift_L);
    // Shift goes down before the key and comes up after it, so that the key is read at its second
    // level for as long as it is down.
    if (shifted) {
        XTestFakeKeyEvent(display_, shift, True, CurrentTime);
    }
    XTestFakeKeyEvent(display_, code, True, CurrentTime);
    XFlush(display_);
    Pause(30);
    XTestFakeKeyEvent(display_, code, False, CurrentTime);
    if (shifted) {
        XTestFakeKeyEvent(display_, shift, False, CurrentTime);
    }
    XFlush(display_);
    Pause(30);
}

void TDesktopClient::Click(QPoint where, unsigned int button) {
    // Screen -1 stands for the screen the pointer is on. The server handles requests in order, so
    // the pointer is in place before the button goes down.
    XTestFakeMotionEvent(display_, -1, where.x(), where.y(), CurrentTime);
    XTestFakeButtonEvent(display_, button, True, CurrentTime);
    XFlush(display_);
    Pause(30);
    XTestFakeButtonEvent(display_, button, False, CurrentTime);
    XFlush(display_);
}

void TDesktopClient::MovePointer(QPoint where) {
    // Warped, not moved through XTest, which keeps the pointer on the first of several screens.
    XWarpPointer(display_, None, DefaultRootWindow(display_), 0, 0, 0, 0, where.x(), where.y());
    XFlush(display_);
    Pause(30);
}

void TDesktopClient::Drag(QPoint from, QPoint to) {
    MovePointer(from);
    XTestFakeButtonEvent(display_, 1, True, CurrentTime);
    XFlush(display_);
    constexpr int Steps = 20;
    for (int step = 1; step <= Steps; ++step) {
        // Multiplying before dividing keeps rounding from adding up: over 100 pixels step 1 is at
        // 5 and step 20 exactly at 100. Each MovePointer flushes and waits 30 ms, so the window
        // manager sees a gradual movement of about 600 ms.
        MovePointer(from + (to - from) * step / Steps);
    }
    XTestFakeButtonEvent(display_, 1, False, CurrentTime);
    XFlush(display_);
    Pause(30);
}

void TDesktopClient::Minimise(Window window) {
    XIconifyWindow(display_, window, DefaultScreen(display_));
    XFlush(display_);
}

void TDesktopClient::AskWindowManager(Window window, const char* request,
                                      const std::array<long, 3>& data) {
    // Zeroed first, because the message has room for five longs and only three are filled in
    // below.
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = window;
    event.xclient.message_type = AtomNamed(request);
    event.xclient.format = 32;
    std::copy(data.begin(), data.end(), event.xclient.data.l);
    // The message goes to the root window with these two masks because that is where a window
    // manager listens for requests; `window` only says which window it is about.
    XSendEvent(display_, DefaultRootWindow(display_), False,
               SubstructureRedirectMask | SubstructureNotifyMask, &event);
    XFlush(display_);
}

void TDesktopClient::ActivateFromTaskbar(Window window) {
    // None: no window of the requester is active.
    AskWindowManager(window, "_NET_ACTIVE_WINDOW", {FromTaskbar, CurrentTime, None});
}

void TDesktopClient::Close(Window window) {
    // This message takes the time first and the source second, the other way round from
    // _NET_ACTIVE_WINDOW above.
    AskWindowManager(window, "_NET_CLOSE_WINDOW", {CurrentTime, FromTaskbar, 0});
}

bool TDesktopClient::ClickCloseBox(Window window) {
    // openbox puts the close box last on the title bar, at its right end, as high as the bar
    // less a few pixels of margin.
    const QRect client = Geometry(window);
    const QRect frame = FrameGeometry(window);
    // The bar's height is the distance from the frame's top to the client's. Without frame extents
    // both rectangles are the same, the height is 0 and no click is sent.
    const int bar = client.top() - frame.top();
    if (bar <= 4) {
        return false;
    }
    // Aims half a bar's height in from the top right corner: with a bar of 24 pixels, 12 to the
    // left of the right edge and 12 down.
    Click(QPoint(frame.right() - bar / 2, frame.top() + bar / 2));
    return true;
}

void TDesktopClient::SetDpi(int dpi) {
    const std::string resources = "Xft.dpi:\t" + std::to_string(dpi) + "\n";
    // Replaces the whole resource string, so other resources kept there are dropped. A dpi of 120
    // is stored as "Xft.dpi:", a tab, "120" and a line end.
    XChangeProperty(display_, DefaultRootWindow(display_), XA_RESOURCE_MANAGER, XA_STRING, 8,
                    PropModeReplace, reinterpret_cast<const unsigned char*>(resources.data()),
                    static_cast<int>(resources.size()));
    // Waits until the server has handled the change, so that a program started next reads the new
    // value.
    XSync(display_, False);
}

QRect TDesktopClient::Desktop() {
    const int screen = DefaultScreen(display_);
    // These sizes are the ones Xlib holds for the connection, not a fresh question to the server.
    return {0, 0, DisplayWidth(display_, screen), DisplayHeight(display_, screen)};
}

// Gives a null rectangle when the window manager publishes no work area.
QRect TDesktopClient::WorkArea() {
    QRect area;
    Atom type = None;
    int format = 0;
    unsigned long count = 0;
    unsigned long left = 0;
    unsigned char* data = nullptr;
    // The property holds four numbers (x, y, width, height) for each virtual desktop; reading four
    // takes those of the first.
    if (XGetWindowProperty(display_, DefaultRootWindow(display_), AtomNamed("_NET_WORKAREA"), 0, 4,
                           False, XA_CARDINAL, &type, &format, &count, &left, &data) == Success &&
        data != nullptr && format == 32 && count == 4) {
        const auto* values = reinterpret_cast<const long*>(data);
        area = QRect(static_cast<int>(values[0]), static_cast<int>(values[1]),
                     static_cast<int>(values[2]), static_cast<int>(values[3]));
    }
    if (data != nullptr) {
        XFree(data);
    }
    return area;
}

bool TDesktopClient::AddBottomPanel(int height) {
    const QRect desktop = Desktop();
    XSetWindowAttributes attributes{};
    attributes.background_pixel = BlackPixel(display_, DefaultScreen(display_));
    const Window panel =
        XCreateWindow(display_, DefaultRootWindow(display_), 0, desktop.height() - height,
                      static_cast<unsigned>(desktop.width()), static_cast<unsigned>(height), 0,
                      CopyFromParent, InputOutput, CopyFromParent, CWBackPixel, &attributes);
    // The type and the struts are set before the window is mapped, so the window manager finds
    // them when it first handles the panel.
    const Atom dock = AtomNamed("_NET_WM_WINDOW_TYPE_DOCK");
    XChangeProperty(display_, panel, AtomNamed("_NET_WM_WINDOW_TYPE"), XA_ATOM, 32, PropModeReplace,
                    reinterpret_cast<const unsigned char*>(&dock), 1);
    // left, right, top, bottom, then the edges' spans: the bottom one across the whole width.
    const std::array<long, 12> strut{0, 0, 0, height, 0, 0, 0, 0, 0, 0, 0, desktop.width() - 1};
    XChangeProperty(display_, panel, AtomNamed("_NET_WM_STRUT_PARTIAL"), XA_CARDINAL, 32,
                    PropModeReplace, reinterpret_cast<const unsigned char*>(strut.data()),
                    static_cast<int>(strut.size()));
    // The older property consists of just the first four values, for window managers that do not
    // read the partial one.
    XChangeProperty(display_, panel, AtomNamed("_NET_WM_STRUT"), XA_CARDINAL, 32, PropModeReplace,
                    reinterpret_cast<const unsigned char*>(strut.data()), 4);
    XMapWindow(display_, panel);
    XSync(display_, False);
    // Compared with the full desktop height, so it holds only when nothing else takes room at the
    // top or bottom. The panel's id is not kept; the window goes when the connection is closed.
    return WaitUntil([&] { return WorkArea().height() == desktop.height() - height; });
}

Window TDesktopClient::OpenWindow(const std::string& name, QRect area) {
    XSetWindowAttributes attributes{};
    attributes.background_pixel = WhitePixel(display_, DefaultScreen(display_));
    const Window window =
        XCreateWindow(display_, DefaultRootWindow(display_), area.x(), area.y(),
                      static_cast<unsigned>(area.width()), static_cast<unsigned>(area.height()), 0,
                      CopyFromParent, InputOutput, CopyFromParent, CWBackPixel, &attributes);
    XStoreName(display_, window, name.c_str());
    XWMHints hints{};
    hints.flags = InputHint | StateHint;
    hints.input = True; // it takes the keyboard when the window manager gives it the focus
    hints.initial_state = NormalState;
    // Set before mapping, since the window manager reads the hints when it takes the window over.
    XSetWMHints(display_, window, &hints);
    XMapWindow(display_, window);
    // This waits for the server, not for the window manager: the window may not be in Clients()
    // yet when the id is returned.
    XSync(display_, False);
    return window;
}

QImage TDesktopClient::Grab(Window window) {
    XSync(display_, False);
    const QRect area = Geometry(window);
    // Reads from the root window at the client area's place, so whatever covers the window is in
    // the picture too. Null, for instance when the area reaches outside the root window, becomes
    // an empty image.
    XImage* image = XGetImage(display_, DefaultRootWindow(display_), area.x(), area.y(),
                              static_cast<unsigned>(area.width()),
                              static_cast<unsigned>(area.height()), AllPlanes, ZPixmap);
    if (image == nullptr) {
        return {};
    }
    QImage picture(area.size(), QImage::Format_RGB32);
    for (int y = 0; y < area.height(); ++y) {
        for (int x = 0; x < area.width(); ++x) {
            // Format_RGB32 expects the top byte to be 0xFF, so a pixel of 0x00336699 is stored as
            // 0xFF336699.
            picture.setPixel(x, y, static_cast<QRgb>(XGetPixel(image, x, y)) | 0xFF000000u);
        }
    }
    XDestroyImage(image);
    return picture;
}

TSelectionOffer::TSelectionOffer(const char* selection, std::string utf8)
    : display_(XOpenDisplay(nullptr))
    , text_(std::move(utf8)) {
    // Without a display no thread is started and Offered() stays false; the destructor allows for
    // both.
    if (display_ == nullptr) {
        return;
    }
    // The window is never mapped; it only serves as the owner that a selection must have.
    window_ = XCreateSimpleWindow(display_, DefaultRootWindow(display_), 0, 0, 1, 1, 0, 0, 0);
    const Atom atom = XInternAtom(display_, selection, False);
    XSetSelectionOwner(display_, atom, window_, CurrentTime);
    // Taking a selection brings no reply, so the owner is asked for to learn whether it worked.
    offered_ = XGetSelectionOwner(display_, atom) == window_;
    // Started last, when the fields Answer uses are set. From here until the join only the thread
    // uses this connection, so its Xlib calls need no lock.
    thread_ = std::thread([this] { Answer(); });
}

TSelectionOffer::~TSelectionOffer() {
    // The thread must have ended before the window and the connection it uses are destroyed. Its
    // poll lasts at most 20 ms, so the join is short.
    stop_ = true;
    if (thread_.joinable()) {
        thread_.join();
    }
    if (display_ != nullptr) {
        XDestroyWindow(display_, window_);
        XCloseDisplay(display_);
    }
}

// Answers every request for the text, as UTF-8 or Latin-1, and for the list of the forms it is
// offered in, until the object goes.
void TSelectionOffer::Answer() {
    const Atom targets = XInternAtom(display_, "TARGETS", False);
    const Atom utf8 = XInternAtom(display_, "UTF8_STRING", False);
    const Atom plainUtf8 = XInternAtom(display_, "text/plain;charset=utf-8", False);
    // Converted once for all requests; characters outside Latin-1 do not survive it, so only the
    // UTF-8 forms carry such a text whole.
    const QByteArray latin1 =
        QString::fromUtf8(text_.data(), static_cast<qsizetype>(text_.size())).toLatin1();
    while (!stop_) {
        // The queue is emptied before polling: events Xlib has already read no longer make the
        // socket readable, and poll would not wake for them.
        while (XPending(display_) > 0) {
            XEvent event{};
            XNextEvent(display_, &event);
            if (event.type != SelectionRequest) {
                continue;
            }
            const XSelectionRequestEvent& request = event.xselectionrequest;
            // An old client names no property: the target's name then serves.
            const Atom property = request.property != None ? request.property : request.target;
            XSelectionEvent reply{};
            reply.type = SelectionNotify;
            reply.display = display_;
            reply.requestor = request.requestor;
            reply.selection = request.selection;
            reply.target = request.target;
            reply.time = request.time;
            reply.property = property;
            if (request.target == targets) {
                const std::array<Atom, 4> forms{targets, utf8, plainUtf8, XA_STRING};
                XChangeProperty(display_, request.requestor, property, XA_ATOM, 32, PropModeReplace,
                                reinterpret_cast<const unsigned char*>(forms.data()),
                                static_cast<int>(forms.size()));
            } else if (request.target == utf8 || request.target == plainUtf8) {
                // The data is stored under the type that was asked for, so both UTF-8 names get
                // the same bytes, each with its own label.
                XChangeProperty(display_, request.requestor, property, request.target, 8,
                                PropModeReplace,
                                reinterpret_cast<const unsigned char*>(text_.data()),
                                static_cast<int>(text_.size()));
            } else if (request.target == XA_STRING) {
                XChangeProperty(display_, request.requestor, property, XA_STRING, 8,
                                PropModeReplace,
                                reinterpret_cast<const unsigned char*>(latin1.constData()),
                                static_cast<int>(latin1.size()));
            } else {
                reply.property = None; // a form it is not offered in
            }
            // Sent after the property is written, because the asking program reads the property as
            // soon as this event arrives.
            XSendEvent(display_, request.requestor, False, NoEventMask,
                       reinterpret_cast<XEvent*>(&reply));
            XFlush(display_);
            // Counts requests for the list of forms and refused ones as well, so one paste can add
            // more than 1.
            ++requests_;
        }
        pollfd connection{ConnectionNumber(display_), POLLIN, 0};
        // Sleeps until the server sends something, but for 20 ms at most, so that stop_ is looked
        // at regularly.
        poll(&connection, 1, 20);
    }
}

} // namespace vorla::testing
