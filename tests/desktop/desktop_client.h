// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <QImage>
#include <QRect>
#include <array>
#include <atomic>
#include <functional>
#include <string>
#include <thread>
#include <vector>

// Xlib's Display, declared: <X11/Xlib.h> has macros (None, Bool) that break GoogleTest's headers.
struct _XDisplay; // NOLINT(bugprone-reserved-identifier): Xlib's own name for its Display type

// What a test sees of the desktop and does on it, as a player and a taskbar would: the window
// manager's list of windows and their hints, real key presses and clicks sent through the X
// server (XTest), and pictures of windows as the server shows them.
namespace vorla::testing {

// An X window id (kept apart from Xlib, whose macros clash with the test framework).
using WindowId = unsigned long;
inline constexpr WindowId NoWindow = 0;

class TDesktopClient {
public:
    TDesktopClient(); // connects to $DISPLAY
    ~TDesktopClient();
    TDesktopClient(const TDesktopClient&) = delete;
    TDesktopClient& operator=(const TDesktopClient&) = delete;

    bool Connected() const { return display_ != nullptr; }

    // The windows the window manager manages (_NET_CLIENT_LIST), oldest first.
    std::vector<WindowId> Clients();
    // The same, from the bottom of the stacking order to the top (_NET_CLIENT_LIST_STACKING).
    std::vector<WindowId> StackingOrder();
    // Those that a taskbar shows: neither marked to skip the taskbar nor owned by another window.
    std::vector<WindowId> TaskbarEntries();
    WindowId ActiveWindow();

    std::string Name(WindowId window);      // caption (_NET_WM_NAME, else WM_NAME)
    std::string IconName(WindowId window);  // taskbar name (_NET_WM_ICON_NAME, else WM_ICON_NAME)
    WindowId TransientFor(WindowId window); // NoWindow when it belongs to no window
    std::vector<std::string> States(WindowId window); // _NET_WM_STATE, as atom names
    bool HasIcon(WindowId window);                    // _NET_WM_ICON
    QRect Geometry(WindowId window);                  // client area, in root coordinates
    // The client area with the window manager's frame around it (_NET_FRAME_EXTENTS).
    QRect FrameGeometry(WindowId window);

    // The managed windows named `name` (and of `size`, when given).
    std::vector<WindowId> WindowsNamed(const std::string& name, QSize size = QSize());

    // Waits up to `ms` milliseconds for `condition`.
    bool WaitUntil(const std::function<bool()>& condition, int ms = 5000);
    // Lets `ms` milliseconds pass.
    static void Pause(int ms);

    // Keys by keysym name ("space", "Return", "E"), sent through the X server.
    void KeyDown(const char* key);
    void KeyUp(const char* key);
    void Tap(const char* key);
    void Hold(const char* key, int ms);
    // Keys pressed together, in order, and let go in the reverse order ("Alt_L", "F4").
    void Chord(const std::vector<const char*>& keys);
    // Types the character of an X keysym (Latin-1 keysyms are the character's code), with Shift
    // when its key needs it; a keysym on no key of the keyboard is put on a spare key first.
    void TypeKeysym(unsigned long keysym);
    // With the left button (1), or the middle one (2), the right one (3).
    void Click(QPoint where, unsigned int button = 1);
    void MovePointer(QPoint where);
    // Presses the first button at `from`, moves to `to` in steps, and lets go there: a window
    // dragged by its caption bar.
    void Drag(QPoint from, QPoint to);
    // Asks the window manager to minimise `window`, as its minimise box does.
    void Minimise(WindowId window);
    // Asks the window manager to make `window` active (_NET_ACTIVE_WINDOW) as a taskbar does when
    // the player clicks the window's entry: shown again if minimised, and raised.
    void ActivateFromTaskbar(WindowId window);
    // Asks the window manager to close `window` (_NET_CLOSE_WINDOW), as a taskbar's menu does: it
    // sends the window WM_DELETE_WINDOW.
    void Close(WindowId window);
    // Clicks the close box of the window manager's frame around `window`; false when the window
    // has no caption bar.
    bool ClickCloseBox(WindowId window);

    // The screen's resolution as X programs read it (the Xft.dpi resource): set before starting a
    // program, which reads it when it connects.
    void SetDpi(int dpi);

    // The whole desktop (the root window), every monitor's place within it.
    QRect Desktop();
    // The part of the desktop the window manager leaves to windows (_NET_WORKAREA).
    QRect WorkArea();
    // A panel along the desktop's bottom edge, `height` pixels high, which the window manager
    // keeps out of the work area (a dock window with a strut), as a taskbar is. False when the
    // work area does not shrink for it.
    bool AddBottomPanel(int height);

    // A window of another program, as the window manager sees one: a plain top-level window of
    // this client, named `name`, mapped at `area` (the window manager may place it otherwise).
    WindowId OpenWindow(const std::string& name, QRect area);

    // The window's client area as the server shows it now.
    QImage Grab(WindowId window);

private:
    std::vector<WindowId> WindowList(WindowId window, const char* property);
    unsigned long AtomNamed(const char* name);
    // Sends the window manager the client message `request` about `window`, with `data`.
    void AskWindowManager(WindowId window, const char* request, const std::array<long, 3>& data);
    unsigned char KeycodeFor(unsigned long keysym, bool& shifted);

    _XDisplay* display_ = nullptr;
};

// A text that another program offers as the X selection `selection` ("PRIMARY": the text the
// player has highlighted there, which a middle click pastes elsewhere), for as long as the object
// lives. Its own connection and thread answer the programs that ask for the text, while the test
// waits on them.
class TSelectionOffer {
public:
    TSelectionOffer(const char* selection, std::string utf8);
    ~TSelectionOffer();
    TSelectionOffer(const TSelectionOffer&) = delete;
    TSelectionOffer& operator=(const TSelectionOffer&) = delete;

    // Whether the selection is this offer's: false without a display.
    bool Offered() const { return offered_; }
    // How many requests for it have been answered so far.
    int Requests() const { return requests_; }

private:
    void Answer();

    _XDisplay* display_ = nullptr;
    WindowId window_ = NoWindow;
    std::string text_;
    bool offered_ = false;
    std::atomic<bool> stop_{false};
    std::atomic<int> requests_{0};
    std::thread thread_;
};

} // namespace vorla::testing
