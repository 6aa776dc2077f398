// SPDX-License-Identifier: GPL-2.0-or-later
#include "win32_support.h"

#include "win32/toolkit/application.h"
#include "win32/toolkit/pictures.h"
#include "win32/toolkit/text.h"

#include <algorithm>
#include <array>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <gtest/gtest.h>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

namespace vorla::testing {

// Each helper below is the test's code running on the GUI thread: it tells the watchdog so.

void Pump() {
    // Told before the messages are handled: if a handler does not come back, the watchdog counts
    // from here.
    WatchdogAlive();
    win32::TApplication::ProcessMessages();
}

// Handles messages until done() holds or the time is up, and says which. The condition is tested
// first, so one that already holds returns true without waiting. Each round goes through Pump,
// which keeps the watchdog quiet during a long wait.
bool WaitFor(const std::function<bool()>& done, int milliseconds) {
    WatchdogAlive();
    const ULONGLONG end = GetTickCount64() + static_cast<ULONGLONG>(milliseconds);
    while (!done()) {
        if (GetTickCount64() > end) {
            return false;
        }
        // The 10 ms bound has done() and the clock looked at again even when no message arrives.
        MsgWaitForMultipleObjects(0, nullptr, FALSE, 10, QS_ALLINPUT);
        Pump();
    }
    return true;
}

namespace {

// The window that has the focus. After a box closes the system may hand the focus back a moment
// later (Wine does, through the X server): wait for it rather than post to nobody.
HWND FocusWindow() {
    WaitFor([] { return GetFocus() != nullptr; }, 2000);
    // Still null if nothing took the focus in time; a message posted to a null window goes to the
    // thread's own queue and reaches no window.
    return GetFocus();
}

} // namespace

// The focus is looked up for each character, so typing goes on in another window if a character
// moves the focus there.
void Type(const std::wstring& text) {
    for (const wchar_t character : text) {
        PostMessageW(FocusWindow(), WM_CHAR, character, 1);
        Pump();
    }
}

void Press(UINT virtualKey) {
    const HWND target = FocusWindow();
    const LPARAM scan = static_cast<LPARAM>(MapVirtualKeyW(virtualKey, MAPVK_VK_TO_VSC)) << 16;
    PostMessageW(target, WM_KEYDOWN, virtualKey, scan | 1);
    // Bits 30 and 31 say that the key was down and is now going up. The release goes to the window
    // that got the press, as both are posted before Pump.
    PostMessageW(target, WM_KEYUP, virtualKey, scan | 1 | (LPARAM{1} << 30) | (LPARAM{1} << 31));
    Pump();
}

namespace {

// The keys now held, by timer id, which is all that a tick has to find its key by.
std::map<UINT_PTR, THeldKey*> heldKeys;

} // namespace

// Only starts a timer; the messages go out one per tick, whenever a message loop runs on this
// thread. That lets the key stay held while a modal window opened by it runs its own loop.
THeldKey::THeldKey(UINT virtualKey, int repeats)
    : key_(virtualKey)
    , repeats_(repeats) {
    timer_ = SetTimer(nullptr, 0, 10, Tick);
    heldKeys[timer_] = this;
}

THeldKey::~THeldKey() {
    KillTimer(nullptr, timer_);
    heldKeys.erase(timer_);
}

void CALLBACK THeldKey::Tick(HWND, UINT, UINT_PTR timer, DWORD) {
    // A tick still queued after the destructor finds no entry here, so it does not reach a
    // destroyed key.
    if (const auto found = heldKeys.find(timer); found != heldKeys.end()) {
        found->second->Next();
    }
}

// Posts the next message of the held key. sent_ counts those posted: with repeats_ at 2, the press
// goes at 0, repeats at 1 and 2, the release at 3, and the tick that finds 4 ends it.
void THeldKey::Next() {
    WatchdogAlive();
    if (sent_ > repeats_ + 1) {
        done_ = true; // the release posted last tick has been handled: timers come after it
        KillTimer(nullptr, timer_);
        return;
    }
    HWND target = GetFocus();
    if (target == nullptr) {
        // A window can be active with no focus inside it; the key then goes to that window.
        target = GetActiveWindow();
    }
    if (target == nullptr) {
        return; // between two windows: the key goes on to whichever comes
    }
    const auto scan = static_cast<LPARAM>(MapVirtualKeyW(key_, MAPVK_VK_TO_VSC)) << 16;
    // KF_REPEAT and KF_UP are flags of the high word; shifted by 16 they become bits 30 and 31 of
    // lParam.
    const LPARAM wasDown = LPARAM{KF_REPEAT} << 16;
    const LPARAM up = LPARAM{KF_UP} << 16;
    if (sent_ == 0) {
        PostMessageW(target, WM_KEYDOWN, key_, scan | 1);
    } else if (sent_ <= repeats_) {
        PostMessageW(target, WM_KEYDOWN, key_, scan | wasDown | 1);
    } else {
        PostMessageW(target, WM_KEYUP, key_, scan | wasDown | up | 1);
    }
    ++sent_;
}

// Replaces the clipboard's content with `text`. Returns false, leaving the clipboard alone, when
// it cannot be opened, for instance while another program has it open.
bool CopyToClipboard(const std::wstring& text) {
    if (OpenClipboard(nullptr) == FALSE) {
        return false;
    }
    EmptyClipboard();
    // The terminating zero is copied too, as CF_UNICODETEXT requires: "ab" takes 3 characters, 6
    // bytes.
    const std::size_t bytes = (text.size() + 1) * sizeof(wchar_t);
    const HGLOBAL data = GlobalAlloc(GMEM_MOVEABLE, bytes);
    std::memcpy(GlobalLock(data), text.c_str(), bytes);
    GlobalUnlock(data);
    // The clipboard wants a movable block and takes it over on success, which is why it is not
    // freed here.
    SetClipboardData(CF_UNICODETEXT, data);
    CloseClipboard();
    return true;
}

void Click(HWND window) {
    RECT client{};
    GetClientRect(window, &client);
    // A client rectangle starts at 0, 0, so half of right and bottom is the centre: 100 by 30
    // gives 50, 15.
    const LPARAM at = MAKELPARAM(client.right / 2, client.bottom / 2);
    PostMessageW(window, WM_LBUTTONDOWN, MK_LBUTTON, at);
    PostMessageW(window, WM_LBUTTONUP, 0, at);
    Pump();
}

COLORREF PixelAt(HWND window, int x, int y) {
    WatchdogAlive();
    const HDC dc = GetDC(window);
    const COLORREF colour = GetPixel(dc, x, y);
    ReleaseDC(window, dc);
    return colour;
}

// Copies the window's client area into memory of its own, so the picture stays as it was however
// the window changes later. Reading many pixels from it also spares a GetPixel call for each.
TShot::TShot(HWND window) {
    WatchdogAlive();
    RECT client{};
    GetClientRect(window, &client);
    width_ = client.right;
    height_ = client.bottom;
    // Top-down rows of 32 bits lie one after another without padding, first row first; At relies
    // on that for its index.
    const BITMAPINFO info = win32::TopDown32(width_, height_);
    const HDC dc = GetDC(window);
    const HDC memory = CreateCompatibleDC(dc);
    void* bits = nullptr;
    const HBITMAP bitmap = CreateDIBSection(dc, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    const HGDIOBJ old = SelectObject(memory, bitmap);
    BitBlt(memory, 0, 0, width_, height_, dc, 0, 0, SRCCOPY);
    // GDI may hold drawing calls back in a batch; the copy must be finished before the bits are
    // read directly.
    GdiFlush();
    // Null when the bitmap could not be created; the picture then holds no pixels.
    if (bits != nullptr) {
        const auto* pixels = static_cast<const DWORD*>(bits);
        pixels_.assign(pixels, pixels + static_cast<std::size_t>(width_) *
                                            static_cast<std::size_t>(height_));
        for (DWORD& pixel : pixels_) {
            // The top byte is no part of the colour, so it is cleared for pixels of one colour to
            // compare equal.
            pixel &= 0xFFFFFFU;
        }
    }
    // The bitmap must leave the device context before it can be deleted.
    SelectObject(memory, old);
    DeleteObject(bitmap);
    DeleteDC(memory);
    ReleaseDC(window, dc);
}

// The point must lie inside the picture, as nothing is checked here. With a width of 200, point
// (5, 3) is element 3 * 200 + 5 = 605. Red moves from the third byte of the pixel to the lowest of
// the COLORREF.
COLORREF TShot::At(int x, int y) const {
    const DWORD pixel = pixels_[static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) +
                                static_cast<std::size_t>(x)];
    return RGB((pixel >> 16) & 0xFF, (pixel >> 8) & 0xFF, pixel & 0xFF);
}

// The smallest rectangle around the pixels of exactly `colour` within `area`. Right and bottom lie
// one past the last pixel: matches at x = 3 and x = 6 give left 3 and right 7.
RECT TShot::Ink(const RECT& area, COLORREF colour) const {
    // Starts inside out, so the first match sets all four edges. With no match it is returned like
    // this, left beyond right for an area that is not empty.
    RECT ink{area.right, area.bottom, area.left, area.top};
    // The bounds are cut to the picture, which keeps At within its pixels.
    for (int y = std::max<LONG>(area.top, 0); y < std::min<LONG>(area.bottom, height_); ++y) {
        for (int x = std::max<LONG>(area.left, 0); x < std::min<LONG>(area.right, width_); ++x) {
            if (At(x, y) == colour) {
                ink = RECT{std::min<LONG>(ink.left, x), std::min<LONG>(ink.top, y),
                           std::max<LONG>(ink.right, x + 1), std::max<LONG>(ink.bottom, y + 1)};
            }
        }
    }
    return ink;
}

POINT Centre(const RECT& frame) {
    return {(frame.left + frame.right) / 2, (frame.top + frame.bottom) / 2};
}

POINT ScreenCentre() {
    return {GetSystemMetrics(SM_CXSCREEN) / 2, GetSystemMetrics(SM_CYSCREEN) / 2};
}

std::string WindowText(HWND window) {
    const int length = GetWindowTextLengthW(window);
    std::wstring text(static_cast<std::size_t>(length) + 1, L'\0');
    const int read = GetWindowTextW(window, text.data(), length + 1);
    // Cut to the characters read, which drops the terminator and leaves an empty text if the read
    // failed.
    text.resize(static_cast<std::size_t>(std::max(read, 0)));
    return win32::Narrow(text);
}

// An icon set on the window itself comes first; failing that, the one of its window class. A size
// other than ICON_BIG gets the small class icon.
HICON ShownIcon(HWND window, WPARAM size) {
    if (const LRESULT own = SendMessageW(window, WM_GETICON, size, 0); own != 0) {
        return reinterpret_cast<HICON>(own);
    }
    return reinterpret_cast<HICON>(
        GetClassLongPtrW(window, size == ICON_BIG ? GCLP_HICON : GCLP_HICONSM));
}

std::string ClassName(HWND window) {
    std::array<wchar_t, 128> name{};
    GetClassNameW(window, name.data(), static_cast<int>(name.size()));
    return win32::Narrow(name.data());
}

namespace {

BOOL CALLBACK CollectProgramWindow(HWND window, LPARAM found) {
    const std::string name = ClassName(window);
    // The system adds these input-method windows to a thread by itself; they are not the
    // program's.
    if (name != "IME" && name != "MSCTFIME UI") {
        reinterpret_cast<std::vector<HWND>*>(found)->push_back(window);
    }
    return TRUE;
}

} // namespace

std::vector<HWND> ProgramWindows() {
    std::vector<HWND> windows;
    // Looks at the calling thread alone, so this must run on the GUI thread. The enumeration is
    // over when the call returns, so a pointer to the local vector is enough.
    EnumThreadWindows(GetCurrentThreadId(), CollectProgramWindow,
                      reinterpret_cast<LPARAM>(&windows));
    return windows;
}

// ---- TBoxCatcher ----

namespace {

// There is room for one catcher at a time: a second would take the first one's place here, and the
// destructor of either clears it.
TBoxCatcher* liveCatcher = nullptr;
std::map<UINT_PTR, TWhenModal*> liveWatches;

// "#32770" is the window class of the system's dialogs, message boxes among them.
bool IsMessageBox(HWND window) {
    return ClassName(window) == "#32770" && IsWindowVisible(window);
}

// Reads all that the tests ask about a box while it is still up; once answered, its window and
// children are gone.
TCaughtBox Describe(HWND box) {
    TCaughtBox caught;
    caught.Window = box;
    caught.Caption = WindowText(box);
    caught.Owner = GetWindow(box, GW_OWNER);
    GetWindowRect(box, &caught.Frame);
    for (HWND child = GetWindow(box, GW_CHILD); child != nullptr;
         child = GetWindow(child, GW_HWNDNEXT)) {
        if (!IsWindowVisible(child)) {
            continue;
        }
        const std::string name = ClassName(child);
        const LONG_PTR style = GetWindowLongPtrW(child, GWL_STYLE);
        if (name == "Button") {
            caught.Buttons.push_back(WindowText(child));
        } else if (name == "Static" && (style & SS_TYPEMASK) == SS_ICON) {
            // Wine keeps the icon control in a box without an icon, empty.
            if (const LRESULT icon = SendMessageW(child, STM_GETICON, 0, 0); icon != 0) {
                caught.HasIcon = true;
                caught.Icon = reinterpret_cast<HICON>(icon);
            }
        } else if (name == "Static" && GetDlgCtrlID(child) == 0xFFFF) {
            // A message box gives its text control the id 0xFFFF, that is -1 in 16 bits.
            caught.Text = WindowText(child);
        }
    }
    // Looks for another window the player could still use beside the box. Windows without any size
    // do not count, since nobody can click them.
    for (const HWND window : ProgramWindows()) {
        if (window != box && IsWindowVisible(window) && IsWindowEnabled(window)) {
            RECT frame{};
            GetWindowRect(window, &frame);
            if (frame.right > frame.left && frame.bottom > frame.top) {
                caught.OthersEnabled = true;
            }
        }
    }
    return caught;
}

} // namespace

int BoxesUp() {
    const std::vector<HWND> windows = ProgramWindows();
    return static_cast<int>(std::count_if(windows.begin(), windows.end(), IsMessageBox));
}

namespace {

// The first visible button, whatever its caption, or null if the box has none.
HWND OkButton(HWND box) {
    for (HWND child = GetWindow(box, GW_CHILD); child != nullptr;
         child = GetWindow(child, GW_HWNDNEXT)) {
        if (ClassName(child) == "Button" && IsWindowVisible(child)) {
            return child;
        }
    }
    return nullptr;
}

// Answers are posted, not sent: the box acts on them when its own loop runs, after this has
// returned. The keys go to the button, and the dialog's loop turns Enter and Escape into the box's
// commands.
void AnswerBox(HWND box, TBoxAnswer answer) {
    const HWND ok = OkButton(box);
    switch (answer) {
    case TBoxAnswer::Click:
        PostMessageW(ok, BM_CLICK, 0, 0);
        break;
    case TBoxAnswer::Enter:
        PostMessageW(ok, WM_KEYDOWN, VK_RETURN, 1);
        PostMessageW(ok, WM_KEYUP, VK_RETURN, 1);
        break;
    case TBoxAnswer::Escape:
        PostMessageW(ok, WM_KEYDOWN, VK_ESCAPE, 1);
        PostMessageW(ok, WM_KEYUP, VK_ESCAPE, 1);
        break;
    case TBoxAnswer::Close:
        PostMessageW(box, WM_CLOSE, 0, 0);
        break;
    case TBoxAnswer::Leave:
        // The box stays up until Answer, or the test itself, closes it.
        break;
    }
}

HWND ShownBox() {
    for (const HWND window : ProgramWindows()) {
        if (IsMessageBox(window)) {
            return window;
        }
    }
    return nullptr;
}

} // namespace

TBoxCatcher::TBoxCatcher(TBoxAnswer answer, std::function<void(const TCaughtBox&)> seen)
    : answer_(answer)
    , seen_(std::move(seen)) {
    liveCatcher = this;
    // A message box does not return to its caller until it is closed, but its loop dispatches
    // timers; the polling done from there is what finds and answers the box.
    timer_ = SetTimer(nullptr, 0, 10, Tick);
}

TBoxCatcher::~TBoxCatcher() {
    KillTimer(nullptr, timer_);
    liveCatcher = nullptr;
}

std::vector<std::string> TBoxCatcher::Texts() const {
    std::vector<std::string> texts;
    texts.reserve(boxes_.size());
    for (const TCaughtBox& box : boxes_) {
        texts.push_back(box.Text);
    }
    return texts;
}

void CALLBACK TBoxCatcher::Tick(HWND, UINT, UINT_PTR, DWORD) {
    if (liveCatcher != nullptr) {
        liveCatcher->Poll();
    }
}

void TBoxCatcher::Poll() {
    // seen_ may handle messages and so let the timer tick again. A nested poll would add to boxes_
    // while seen_ holds a reference to its last entry.
    if (polling_) {
        return;
    }
    polling_ = true;
    // Boxes gone from the screen may hand their handle on to the next one.
    std::erase_if(answered_, [](HWND box) { return !IsWindow(box) || !IsWindowVisible(box); });
    for (const HWND window : ProgramWindows()) {
        if (!IsMessageBox(window) ||
            std::find(answered_.begin(), answered_.end(), window) != answered_.end()) {
            continue;
        }
        // Noted as answered first, so a box that takes a few ticks to close, or is left up, is
        // recorded once.
        answered_.push_back(window);
        boxes_.push_back(Describe(window));
        if (seen_) {
            // Only a callback counts as the test's code running; catching a box without one does
            // not put the watchdog off.
            WatchdogAlive();
            seen_(boxes_.back());
        }
        AnswerBox(window, answer_);
    }
    polling_ = false;
}

// The record of the box now on the screen, or null if there is none. Polls first, so a box that
// has just opened is found without waiting for a tick.
const TCaughtBox* TBoxCatcher::Up() {
    WatchdogAlive();
    Poll();
    const HWND box = ShownBox();
    // Searched from the newest back, because an earlier box may have had the same handle.
    for (auto caught = boxes_.rbegin(); box != nullptr && caught != boxes_.rend(); ++caught) {
        if (caught->Window == box) {
            return &*caught;
        }
    }
    return nullptr;
}

// Answers the box on the screen, also one left up by TBoxAnswer::Leave; false means that there was
// none.
bool TBoxCatcher::Answer(TBoxAnswer answer) {
    WatchdogAlive();
    const HWND box = ShownBox();
    if (box == nullptr) {
        return false;
    }
    AnswerBox(box, answer);
    return true;
}

// ---- TWhenModal, RunModal ----

TWhenModal::TWhenModal(win32::TForm& form, std::function<void()> action, TShowings showings)
    : form_(form)
    , action_(std::move(action))
    , showings_(showings) {
    timer_ = SetTimer(nullptr, 0, 10, Tick);
    liveWatches[timer_] = this;
}

TWhenModal::~TWhenModal() {
    KillTimer(nullptr, timer_);
    liveWatches.erase(timer_);
}

void CALLBACK TWhenModal::Tick(HWND, UINT, UINT_PTR timer, DWORD) {
    const auto found = liveWatches.find(timer);
    if (found == liveWatches.end()) {
        return;
    }
    TWhenModal& watch = *found->second;
    if (!watch.form_.IsModal()) {
        // The showing is over, so the action may run again the next time the form is shown
        // modally.
        watch.ranInThisShowing_ = false;
    }
    // The action waits until the form is really the one in use: modal, visible, the topmost modal
    // form and the active window. While a message box or another form is in front, the ticks pass
    // by.
    if (watch.done_ || watch.ranInThisShowing_ || !watch.form_.IsModal() ||
        !watch.form_.Visible() || win32::TForm::TopModalForm() != &watch.form_ ||
        GetActiveWindow() != watch.form_.Handle()) {
        return;
    }
    // Set before the action runs: the action may handle messages, and a tick among them would
    // start it a second time.
    watch.ranInThisShowing_ = true;
    ++watch.count_;
    WatchdogAlive();
    if (watch.showings_ == FirstShowing) {
        watch.done_ = true;
        KillTimer(nullptr, timer);
    }
    // Comes last, so that nothing of the watch is needed once the action has run.
    watch.action_();
}

TModalResult RunModal(win32::TForm& form, const std::function<void()>& whileShown) {
    // The watch has to exist before ShowModal, which does not return until the form closes; its
    // timer then runs the action from inside the modal loop.
    const TWhenModal watch(form, [&] {
        whileShown();
        // An action that neither closed the form nor gave it a result would leave ShowModal
        // waiting for good, so the form is closed for it.
        if (form.IsModal() && form.ModalResult() == mrNone) {
            PostMessageW(form.Handle(), WM_CLOSE, 0, 0);
        }
    });
    return form.ShowModal();
}

// ---- The watchdog ----

namespace {

// A window the player sees: visible, of some size (the application's owner window has none).
BOOL CALLBACK CollectVisibleWindow(HWND window, LPARAM found) {
    RECT frame{};
    GetWindowRect(window, &frame);
    if (IsWindowVisible(window) != FALSE && frame.right > frame.left && frame.bottom > frame.top) {
        reinterpret_cast<std::vector<HWND>*>(found)->push_back(window);
    }
    return TRUE;
}

std::chrono::milliseconds WatchdogLimit() {
    const char* seconds = std::getenv("VORLA_WATCHDOG_SECONDS");
    if (seconds != nullptr && *seconds != '\0') {
        // Text that is no number reads as 0, and InstallWatchdog takes 0 or less as "no watchdog".
        // "90" gives 90 seconds, "1.5" only 1.
        return std::chrono::seconds(std::strtol(seconds, nullptr, 10));
    }
    return WatchdogSeconds;
}

// Arms itself at the start of each test and stands down at its end; meanwhile a thread of its
// own, there while the tests run, watches the time since the GUI thread last answered.
class TWatchdog final : public ::testing::EmptyTestEventListener {
public:
    // Must be made on the GUI thread, whose id it takes as the thread to watch.
    explicit TWatchdog(std::chrono::milliseconds limit)
        : guiThread_(GetCurrentThreadId())
        , limit_(limit) {}
    ~TWatchdog() override { Stop(); }
    TWatchdog(const TWatchdog&) = delete;
    TWatchdog& operator=(const TWatchdog&) = delete;

    void OnTestProgramStart(const ::testing::UnitTest&) override {
        watcher_ = std::thread([this] { Watch(); });
    }

    void OnTestStart(const ::testing::TestInfo& test) override {
        const std::scoped_lock lock(mutex_);
        test_ = std::string(test.test_suite_name()) + "." + test.name();
        // A limit set by one test through SetWatchdogLimit ends with that test.
        testLimit_ = limit_;
        answered_ = std::chrono::steady_clock::now();
        armed_ = true;
        changed_.notify_all();
    }

    void OnTestEnd(const ::testing::TestInfo&) override {
        std::unique_lock lock(mutex_);
        // A test that comes back once the watchdog has fired goes no further: the watchdog ends
        // the program.
        changed_.wait(lock, [this] { return !fired_; });
        // The watcher is not woken: it finds this at its old deadline and then waits for the next
        // test.
        armed_ = false;
    }

    void OnTestProgramEnd(const ::testing::UnitTest&) override { Stop(); }

    void Alive() {
        const std::scoped_lock lock(mutex_);
        // No wake-up here either, as this is called very often. The watcher works out the new
        // deadline when the old one has passed.
        answered_ = std::chrono::steady_clock::now();
    }

    // Arms it too where GoogleTest forwards no events (the child run of a death test).
    void Limit(std::chrono::milliseconds limit) {
        if (!watcher_.joinable()) {
            watcher_ = std::thread([this] { Watch(); });
        }
        const std::scoped_lock lock(mutex_);
        // Null outside a running test; the name then stays what it was.
        if (const ::testing::TestInfo* test =
                ::testing::UnitTest::GetInstance()->current_test_info()) {
            test_ = std::string(test->test_suite_name()) + "." + test->name();
        }
        testLimit_ = limit;
        answered_ = std::chrono::steady_clock::now();
        armed_ = true;
        // The watcher may be asleep until a deadline of the old, longer limit and must work out
        // the new one now.
        changed_.notify_all();
    }

private:
    void Stop() {
        {
            // The inner block gives the mutex back before the join; the watcher needs it to wake
            // up and see over_.
            const std::scoped_lock lock(mutex_);
            over_ = true;
            changed_.notify_all();
        }
        if (watcher_.joinable()) {
            watcher_.join();
        }
    }

    // The watcher thread's loop. It holds the mutex except while waiting, so it reads the shared
    // state consistently, and it checks that state again after every wake-up.
    void Watch() {
        std::unique_lock lock(mutex_);
        while (!over_) {
            if (!armed_) {
                changed_.wait(lock);
                continue;
            }
            // An answer meanwhile moves the deadline on: the wait then starts again from it.
            const auto deadline = answered_ + testLimit_;
            // Fires only if the time is up, the test still runs and no answer moved the deadline.
            // With a limit of 1.5 s and an answer at 10.0 the wait ends at 11.5; another answer at
            // 11.0 makes the deadline 12.5, so the loop waits again.
            if (changed_.wait_until(lock, deadline) == std::cv_status::timeout && armed_ &&
                answered_ + testLimit_ <= std::chrono::steady_clock::now()) {
                fired_ = true;
                // Copies made under the lock, because Fire works without it.
                const std::string test = test_;
                const std::chrono::milliseconds limit = testLimit_;
                // While the windows are being closed the GUI thread may call WatchdogAlive, which
                // needs this mutex; holding it would block the very thread that has to close them.
                lock.unlock();
                Fire(test, limit);
            }
        }
    }

    // Runs on the watcher thread, so it names the GUI thread; ProgramWindows would look at the
    // watcher's own windows.
    std::vector<HWND> OpenWindows() const {
        std::vector<HWND> windows;
        EnumThreadWindows(guiThread_, CollectVisibleWindow, reinterpret_cast<LPARAM>(&windows));
        return windows;
    }

    [[noreturn]] void Fire(const std::string& test, std::chrono::milliseconds limit) const {
        // Listed once, so that the windows counted as closed below are the same ones that were
        // asked to close.
        const std::vector<HWND> open = OpenWindows();
        // Whether the GUI thread still handles messages: stuck in a loop of its own, or blocked.
        DWORD_PTR answer = 0;
        const bool answers =
            !open.empty() &&
            SendMessageTimeoutW(open.front(), WM_NULL, 0, 0, SMTO_ABORTIFHUNG, 500, &answer) != 0;
        std::fprintf(stderr,
                     "\n[ WATCHDOG ] %s: its GUI thread has not answered for %.1f s (no code of "
                     "the test has run on it, no call was carried out); %s. The test fails: its "
                     "windows are closed and the test program ends.\n",
                     test.c_str(), static_cast<double>(limit.count()) / 1000.0,
                     answers ? "it still handles messages, in a loop that does not return to the "
                               "test"
                             : "it handles no messages");
        std::fflush(stderr);
        for (const HWND window : open) {
            // Posted, because a plain SendMessageW would wait for a thread that may not be
            // listening.
            PostMessageW(window, WM_CLOSE, 0, 0);
        }
        const auto closed = [&] {
            // A destroyed window is not visible either, so hidden and destroyed ones both count as
            // closed.
            return static_cast<int>(std::count_if(open.begin(), open.end(), [](HWND window) {
                return IsWindowVisible(window) == FALSE;
            }));
        };
        const int opened = static_cast<int>(open.size());
        // At most 100 waits of 20 ms, about 2 seconds, and fewer once all are closed.
        for (int waited = 0; waited < 100 && closed() < opened; ++waited) {
            Sleep(20);
        }
        // One line, for whoever reads it back (the watchdog's own test).
        std::fprintf(stderr,
                     "[  FAILED  ] %s (watchdog: no answer for %.1f s; %d of its %d open windows "
                     "closed, the end of the program closes any other; exit code %d)\n",
                     test.c_str(), static_cast<double>(limit.count()) / 1000.0, closed(), opened,
                     WatchdogExitCode);
        std::fflush(stderr);
        // TerminateProcess does not write out buffered output, so it is flushed first.
        std::fflush(stdout);
        // Ends the process without running destructors; this class's own would have the watcher
        // thread join itself.
        TerminateProcess(GetCurrentProcess(), WatchdogExitCode);
        std::abort(); // TerminateProcess does not return on itself
    }

    const DWORD guiThread_;
    const std::chrono::milliseconds limit_;
    // Guards the name, limit, time and flags below, which the GUI thread and the watcher share.
    std::mutex mutex_;
    std::condition_variable changed_;
    std::string test_;
    std::chrono::milliseconds testLimit_{};
    std::chrono::steady_clock::time_point answered_; // when the GUI thread last answered
    bool armed_ = false;
    // Nothing sets this back to false, so a test that ends after it is set waits in OnTestEnd
    // until the process is gone.
    bool fired_ = false;
    bool over_ = false;
    std::thread watcher_;
};

// Stays null when the watchdog is switched off; the functions below then do nothing.
TWatchdog* watchdog = nullptr;

} // namespace

void InstallWatchdog() {
    const std::chrono::milliseconds limit = WatchdogLimit();
    if (limit.count() <= 0) {
        return;
    }
    watchdog = new TWatchdog(limit); // owned by GoogleTest's listeners from here on
    ::testing::UnitTest::GetInstance()->listeners().Append(watchdog);
}

void WatchdogAlive() {
    if (watchdog != nullptr) {
        watchdog->Alive();
    }
}

void SetWatchdogLimit(std::chrono::milliseconds limit) {
    if (watchdog != nullptr) {
        watchdog->Limit(limit);
    }
}

} // namespace vorla::testing

// The test program's main: GoogleTest's, with the watchdog.
int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    // Has to come before RUN_ALL_TESTS, or the watchdog would miss the start of the program, which
    // starts its thread.
    vorla::testing::InstallWatchdog();
    return RUN_ALL_TESTS();
}
