// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include "win32/toolkit/form.h"

#include <chrono>
#include <functional>
#include <string>
#include <vector>
#include <windows.h>

// Driving the Win32 windows from a test: window messages posted as the keyboard and the mouse
// would send them, modal boxes caught and answered, pixels read back from the windows.
namespace vorla::testing {

// Handles what waits in the message queue (through the program's own dispatch), then returns.
void Pump();

// Pumps messages until `done` holds or `milliseconds` have passed; returns whether it held.
bool WaitFor(const std::function<bool()>& done, int milliseconds = 3000);

// Types each character of `text` into the window that has the focus, as WM_CHAR messages.
void Type(const std::wstring& text);

// Presses and releases a key (WM_KEYDOWN, WM_KEYUP) on the window that has the focus.
void Press(UINT virtualKey);

// Holds a key down as a keyboard with auto-repeat does: the press, `repeats` repeats (each with
// a count of one and the previous-state bit set, as Windows sends them) and the release, one a
// timer tick after the other, each posted to the window that has the focus at its time (else the
// active window), from whatever message loop runs then: the repeats of a key that opens a window
// or a box go there, as the keyboard's would. They pass through TranslateMessage as real ones
// do, so that a letter's press and repeats type its character.
class THeldKey {
public:
    explicit THeldKey(UINT virtualKey, int repeats = 4);
    ~THeldKey();
    THeldKey(const THeldKey&) = delete;
    THeldKey& operator=(const THeldKey&) = delete;

    // The release has been posted and handled.
    bool Done() const { return done_; }

private:
    static void CALLBACK Tick(HWND, UINT, UINT_PTR timer, DWORD);
    void Next();

    UINT key_;
    int repeats_;
    int sent_ = 0;
    bool done_ = false;
    UINT_PTR timer_ = 0;
};

// A mouse click in the middle of `window`.
void Click(HWND window);

// Puts `text` on the clipboard, as another program's copy does; false when the clipboard cannot
// be opened.
bool CopyToClipboard(const std::wstring& text);

// The colour of the pixel (x, y) of `window`'s client area, as the window has painted it.
COLORREF PixelAt(HWND window, int x, int y);

// What the client area of a window shows, read once from the screen: what the window's paints
// have left there, not a paint made for the reading.
class TShot {
public:
    explicit TShot(HWND window);
    SIZE Size() const { return {width_, height_}; }
    COLORREF At(int x, int y) const;
    // Where `colour` shows inside `area`: the smallest rectangle holding it, empty for none.
    RECT Ink(const RECT& area, COLORREF colour) const;
    // Every pixel, 0xRRGGBB, row after row.
    const std::vector<DWORD>& Pixels() const { return pixels_; }

private:
    int width_ = 0;
    int height_ = 0;
    std::vector<DWORD> pixels_;
};

// The centre of `frame`, and of the screen, in whole pixels as Windows places windows.
POINT Centre(const RECT& frame);
POINT ScreenCentre();

// What a test saw of a system message box.
struct TCaughtBox {
    std::string Caption; // Windows-1252
    std::string Text;    // Windows-1252
    bool HasIcon = false;
    HICON Icon = nullptr; // the icon shown, null when none
    HWND Window = nullptr;
    std::vector<std::string> Buttons;
    HWND Owner = nullptr;
    bool OthersEnabled = false; // some other visible window of the program took input meanwhile
    RECT Frame{};
};

// How the catcher dismisses a box (Leave: it does not; the box stays up until Answer is called).
enum class TBoxAnswer { Click, Enter, Escape, Close, Leave };

// While it lives, records every message box of the program as it comes up and dismisses it, so
// that a test can drive code that shows boxes without hanging. A timer of the thread polls for
// boxes; it runs inside the boxes' own modal loops too. `seen` runs for each box before it is
// answered, while it is up.
class TBoxCatcher {
public:
    explicit TBoxCatcher(TBoxAnswer answer = TBoxAnswer::Click,
                         std::function<void(const TCaughtBox&)> seen = nullptr);
    ~TBoxCatcher();
    TBoxCatcher(const TBoxCatcher&) = delete;
    TBoxCatcher& operator=(const TBoxCatcher&) = delete;

    const std::vector<TCaughtBox>& Boxes() const { return boxes_; }
    std::vector<std::string> Texts() const;
    void SetAnswer(TBoxAnswer answer) { answer_ = answer; }

    // The box up now, recorded if it was not yet; null when none is up.
    const TCaughtBox* Up();
    // Dismisses the box up now in the given way; false when none is up.
    bool Answer(TBoxAnswer answer);

private:
    static void CALLBACK Tick(HWND, UINT, UINT_PTR, DWORD);
    void Poll();

    TBoxAnswer answer_;
    std::function<void(const TCaughtBox&)> seen_;
    std::vector<TCaughtBox> boxes_;
    std::vector<HWND> answered_;
    UINT_PTR timer_ = 0;
    bool polling_ = false;
};

// Runs `action` once, from inside the modal loop of `form`, as soon as the form is shown and
// active; with EveryShowing, once in each showing of the form while the watch lives. Set it up
// before whatever opens the form.
class TWhenModal {
public:
    enum TShowings { FirstShowing, EveryShowing };
    TWhenModal(win32::TForm& form, std::function<void()> action, TShowings showings = FirstShowing);
    ~TWhenModal();
    TWhenModal(const TWhenModal&) = delete;
    TWhenModal& operator=(const TWhenModal&) = delete;
    bool Done() const { return done_; }
    // The showings in which the action ran.
    int Count() const { return count_; }

private:
    static void CALLBACK Tick(HWND, UINT, UINT_PTR, DWORD);
    win32::TForm& form_;
    std::function<void()> action_;
    TShowings showings_;
    UINT_PTR timer_ = 0;
    bool done_ = false;
    bool ranInThisShowing_ = false;
    int count_ = 0;
};

// Shows `form` modally and runs `whileShown` inside its modal loop once it is visible and active.
// A form still open afterwards gets a close request, so a test never hangs on it. Returns how
// the form closed.
TModalResult RunModal(win32::TForm& form, const std::function<void()>& whileShown);

// The windows of this program at the top level (the system's input-method windows left out).
std::vector<HWND> ProgramWindows();

// How many message boxes of the program are up.
int BoxesUp();

// The icon that `window`'s caption bar and taskbar entry show, ICON_BIG or ICON_SMALL: its own
// (WM_GETICON), else its window class's. Null when it has neither (the system's default shows).
HICON ShownIcon(HWND window, WPARAM size);

std::string WindowText(HWND window);
std::string ClassName(HWND window);

// ---- The watchdog ----

// The exit code of a test program that the watchdog ended.
inline constexpr int WatchdogExitCode = 3;

// How long the GUI thread may go without answering before the watchdog ends the test:
// VORLA_WATCHDOG_SECONDS when set (0: no watchdog, as under a debugger), else this. Longer than
// a call of the behaviour driver may take (TGuiCalls::CallSeconds), whose own failure comes first.
inline constexpr std::chrono::seconds WatchdogSeconds{20};

// Installs the watchdog of the test program's GUI thread, the calling one (the main thread: it
// runs every test, the windows and their loops). The GUI thread answers the test while the
// test's own code runs on it (each helper above tells the watchdog so: WatchdogAlive) or while
// it carries out the behaviour driver's calls. A test whose GUI thread stops answering for the
// bound above (a modal loop that never returns to the test, a held key whose repeats keep a loop
// going, a call never carried out) then fails within seconds rather than hanging until CTest's
// limit: the watchdog, a thread of its own, writes the test's name, the bound and whether the
// GUI thread still handles messages, closes the windows the test left open (WM_CLOSE to each of
// the thread's visible windows, and a moment for them to go) and ends the test program with
// WatchdogExitCode.
void InstallWatchdog();

// Tells the watchdog that the GUI thread answers: the test's code runs, or a call was carried out.
void WatchdogAlive();

// From the GUI thread: the running test's bound, from now on, the watchdog armed for it even
// where GoogleTest tells the watchdog of no test (the child run of a death test: the watchdog's
// own test).
void SetWatchdogLimit(std::chrono::milliseconds limit);

} // namespace vorla::testing
