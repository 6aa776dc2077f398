// SPDX-License-Identifier: GPL-2.0-or-later
// The behaviour scenarios' driver for the Win32 front end, in the test process: window messages
// posted as the keyboard and the mouse send them (win32_support.h), message boxes through the
// window tests' TBoxCatcher. What it shares with the Qt driver is
// tests/behaviour/in_process_driver.h; here is only what Win32 does its own way.
#include "behaviour/in_process_driver.h"
#include "game_rig.h"
#include "win32/app/startup.h"
#include "win32/forms/game_window.h"
#include "win32/forms/proposal_dialog.h"
#include "win32/forms/title_window.h"
#include "win32/toolkit/text.h"
#include "win32_support.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <memory>
#include <optional>

namespace vorla::behaviour {
namespace {

using testing::TBoxAnswer;
using testing::TBoxCatcher;

// The calls that the timer carries out. A timer callback gets no pointer of its own, so TickCalls
// finds them here; StartTicking sets it and StopTicking clears it.
TGuiCalls* liveCalls = nullptr;

void CALLBACK TickCalls(HWND, UINT, UINT_PTR, DWORD) {
    // KillTimer does not take back a tick that is already queued, so one may still arrive after
    // StopTicking.
    if (liveCalls != nullptr) {
        liveCalls->Tick();
    }
}

// The window that has the keyboard focus; after a box closes the system may hand the focus back
// a moment later (Wine does, through the X server).
HWND FocusWindow() {
    testing::WaitFor([] { return GetFocus() != nullptr; }, 2000);
    const HWND focus = GetFocus();
    if (focus == nullptr) {
        Fail("no window of the program has the keyboard focus");
    }
    return focus;
}

// Bits of a key message's lParam. The low word is the repeat count and bits 16 to 23 are the scan
// code: Enter (scan code 0x1C) goes down as 0x001C0001 and comes up, with WasDown and GoingUp, as
// 0xC01C0001.
constexpr LPARAM ExtendedKey = LPARAM{1} << 24;
constexpr LPARAM AltDown = LPARAM{1} << 29;
constexpr LPARAM WasDown = LPARAM{1} << 30;
constexpr LPARAM GoingUp = LPARAM{1} << 31;

// Gives the scan code already shifted to its place in lParam. The mapping leaves out the
// extended-key prefix, which is why StrokeOf adds ExtendedKey where a key needs it.
LPARAM ScanCode(UINT virtualKey) {
    return static_cast<LPARAM>(MapVirtualKeyW(virtualKey, MAPVK_VK_TO_VSC)) << 16;
}

struct TKeyStroke {
    UINT VirtualKey;
    std::vector<UINT> Held; // modifiers held down meanwhile
    LPARAM Flags = 0;
};

TKeyStroke StrokeOf(TKey key) {
    switch (key) {
    case TKey::Enter:
        return {VK_RETURN, {}};
    case TKey::KeypadEnter:
        // Both Enter keys share VK_RETURN; the extended bit alone tells them apart.
        return {VK_RETURN, {}, ExtendedKey};
    case TKey::CtrlEnter:
        return {VK_RETURN, {VK_CONTROL}};
    case TKey::ShiftEnter:
        return {VK_RETURN, {VK_SHIFT}};
    case TKey::Escape:
        return {VK_ESCAPE, {}};
    case TKey::ShiftEscape:
        return {VK_ESCAPE, {VK_SHIFT}};
    case TKey::Space:
        return {VK_SPACE, {}};
    case TKey::Tab:
        return {VK_TAB, {}};
    case TKey::ShiftTab:
        return {VK_TAB, {VK_SHIFT}};
    case TKey::Backspace:
        return {VK_BACK, {}};
    case TKey::Delete:
        // Without the extended bit, this and the navigation keys below would be those of the
        // numeric keypad with Num Lock off.
        return {VK_DELETE, {}, ExtendedKey};
    case TKey::Home:
        return {VK_HOME, {}, ExtendedKey};
    case TKey::End:
        return {VK_END, {}, ExtendedKey};
    case TKey::Left:
        return {VK_LEFT, {}, ExtendedKey};
    case TKey::Right:
        return {VK_RIGHT, {}, ExtendedKey};
    case TKey::AltF4:
        return {VK_F4, {VK_MENU}, AltDown};
    case TKey::CtrlC:
        return {'C', {VK_CONTROL}};
    case TKey::CtrlV:
        return {'V', {VK_CONTROL}};
    case TKey::CtrlX:
        return {'X', {VK_CONTROL}};
    case TKey::CtrlA:
        return {'A', {VK_CONTROL}};
    case TKey::CtrlZ:
        return {'Z', {VK_CONTROL}};
    case TKey::ShiftInsert:
        return {VK_INSERT, {VK_SHIFT}, ExtendedKey};
    case TKey::F1:
        return {VK_F1, {}};
    }
    return {0, {}};
}

// Holds `keys` down in the thread's keyboard state while it lives, as GetKeyState reads it.
class THeldKeys {
public:
    explicit THeldKeys(const std::vector<UINT>& keys) {
        GetKeyboardState(saved_.data());
        std::array<BYTE, 256> held = saved_;
        for (const UINT key : keys) {
            // The high bit of a key's byte means "down"; the low bit, the toggle state of keys
            // such as Caps Lock, stays as it was.
            held[key] |= 0x80;
        }
        SetKeyboardState(held.data());
    }
    ~THeldKeys() { SetKeyboardState(saved_.data()); }
    THeldKeys(const THeldKeys&) = delete;
    THeldKeys& operator=(const THeldKeys&) = delete;

private:
    std::array<BYTE, 256> saved_{};
};

// Posts the press and the release of `stroke` to the window with the focus, and handles them.
void PressStroke(const TKeyStroke& stroke) {
    const HWND target = FocusWindow();
    // With Alt held the system sends the WM_SYSKEY messages instead, and it is from WM_SYSKEYDOWN
    // that the default window procedure makes Alt+F4 a close command.
    const bool system =
        std::find(stroke.Held.begin(), stroke.Held.end(), VK_MENU) != stroke.Held.end();
    const LPARAM down = ScanCode(stroke.VirtualKey) | stroke.Flags | 1;
    {
        // Posted messages do not change the keyboard state, and a handler reads the modifiers when
        // it runs, not when the message is posted. The keys must therefore stay held until Pump
        // has returned.
        const THeldKeys held(stroke.Held);
        PostMessageW(target, system ? WM_SYSKEYDOWN : WM_KEYDOWN, stroke.VirtualKey, down);
        // Both messages are posted before either is handled, so the release goes to the window
        // that got the press even if the press moves the focus.
        PostMessageW(target, system ? WM_SYSKEYUP : WM_KEYUP, stroke.VirtualKey,
                     down | WasDown | GoingUp);
        testing::Pump();
    }
}

// Comparing handles is enough: the system's icons are shared, and LoadIconW gives the same handle
// for the same icon each time.
TIcon IconOf(HICON icon) {
    if (icon == nullptr) {
        return TIcon::None;
    }
    if (icon == LoadIconW(nullptr, IDI_HAND)) {
        return TIcon::Error;
    }
    if (icon == LoadIconW(nullptr, IDI_EXCLAMATION)) {
        return TIcon::Warning;
    }
    if (icon == LoadIconW(nullptr, IDI_ASTERISK)) {
        return TIcon::Information;
    }
    if (icon == LoadIconW(nullptr, IDI_QUESTION)) {
        return TIcon::Question;
    }
    Fail("the box shows an icon that is none of the system's");
}

// The Win32 side of the in-process driver.
struct TWin32Toolkit {
    using TForm = win32::TForm;
    using TTitleForm = win32::TForm1;
    using TGameForm = win32::TForm2;
    using TProposalForm = win32::TForm3;
    using TControl = win32::TControl;
    using TRig = testing::GameRig;
    using TCatcher = TBoxCatcher;
    using TAnswer = TBoxAnswer;
    using TCaughtBox = testing::TCaughtBox;
    static std::array<TForm*, 3> ProgramForms() {
        return {win32::Form1, win32::Form2, win32::Form3};
    }
    static const TGame& GameOf(const win32::TForm2& window) { return window.Game(); }
};

class TWin32Driver final : public TInProcessDriver<TWin32Toolkit> {
public:
    // Each call carried out is the GUI thread answering, for the test program's watchdog.
    TWin32Driver() { calls_.OnAnswer(testing::WatchdogAlive); }

    void StartProgram(const TSetup& setup) override {
        calls_.Call("start the program", [this, setup] {
            // What an earlier start left behind goes before the new program runs.
            result_.reset();
            rig_.reset();
            RunProgram(setup);
        });
    }

private:
    // Folds the active window and the visible windows into one number that changes when a window
    // opens, hides or becomes active. With active window 2 and visible windows 5 and 7 it is (2 *
    // 31 + 5) * 31 + 7 = 2084; the order counts too, and overflow merely wraps.
    std::uintptr_t Attention() override {
        auto marker = reinterpret_cast<std::uintptr_t>(GetActiveWindow());
        for (const HWND window : testing::ProgramWindows()) {
            if (IsWindowVisible(window)) {
                marker = marker * 31 + reinterpret_cast<std::uintptr_t>(window);
            }
        }
        return marker;
    }

    bool AttentionTaken() override { return GetActiveWindow() != nullptr; }

    void StartTicking() override {
        // Set before the timer exists, so that the first tick already finds the calls.
        liveCalls = &calls_;
        // A timer without a window belongs to the thread: whichever message loop runs there
        // dispatches it, that of a message box or a modal window included. Calls are thus carried
        // out while the program is deep in such a loop.
        ticker_ = SetTimer(nullptr, 0, 5, TickCalls);
    }

    void StopTicking() override {
        KillTimer(nullptr, ticker_);
        liveCalls = nullptr;
    }

    void Idle(const std::function<bool()>& over) override {
        while (!over()) {
            // Wakes on a message or after 10 ms, so over() is asked again even when no message
            // comes.
            MsgWaitForMultipleObjects(0, nullptr, FALSE, 10, QS_ALLINPUT);
            testing::Pump();
        }
    }

    int RunTheProgram() override { return win32::RunProgram(); }

    char32_t CharacterOf(char byte) const override {
        return win32::Widen(std::string_view(&byte, 1)).at(0);
    }

    // Posts the character itself with no key press before it, so the keyboard layout plays no
    // part. One WM_CHAR carries one UTF-16 unit, hence the limit of 0xFFFF.
    void TypeCharacter(char32_t character) override {
        if (character > 0xFFFF) {
            Fail("characters beyond the basic plane are not typed by this driver");
        }
        PostMessageW(FocusWindow(), WM_CHAR, static_cast<wchar_t>(character), 1);
        testing::Pump();
    }

    void PressKey(TKey key) override { PressStroke(StrokeOf(key)); }

    void HoldKey(char letter, int repeats) override {
        // A letter's virtual key is its capital in ASCII. The cast to unsigned char comes first
        // because toupper is undefined for a negative char.
        const auto virtualKey = static_cast<UINT>(std::toupper(static_cast<unsigned char>(letter)));
        const LPARAM scan = ScanCode(virtualKey) | 1;
        // Repeats go to whichever window has the focus by then, as the system's do; the program's
        // message loop makes each key message's character, as it does of the system's.
        PostMessageW(FocusWindow(), WM_KEYDOWN, virtualKey, scan);
        testing::Pump();
        for (int repeat = 0; repeat < repeats; ++repeat) {
            // WasDown marks a repeat. With `repeats` at 3 the window sees one press, three of
            // these and one release, each handled before the next is posted.
            PostMessageW(FocusWindow(), WM_KEYDOWN, virtualKey, scan | WasDown);
            testing::Pump();
        }
        PostMessageW(FocusWindow(), WM_KEYUP, virtualKey, scan | WasDown | GoingUp);
        testing::Pump();
    }

    void PasteText(const std::string& text) override {
        if (!testing::CopyToClipboard(win32::Widen(text))) {
            Fail("the clipboard cannot be opened");
        }
        // The text goes in as a player would paste it, through the key stroke, so the field's own
        // handling of a paste runs.
        PressStroke(StrokeOf(TKey::ShiftInsert));
    }

    // Posted mouse messages would reach a disabled window all the same, so the check is made here.
    // A control with a window of its own is clicked in that window; for one without, the form gets
    // the click.
    void ClickControl(win32::TForm& form, win32::TControl& control) override {
        // The system gives no click to a window that a modal one has disabled.
        if (!IsWindowEnabled(form.Handle())) {
            return;
        }
        if (const auto* windowed = dynamic_cast<const win32::TWinControl*>(&control)) {
            testing::Click(windowed->Handle());
            return;
        }
        // The centre of the control in the form's client coordinates: Left 100 and Width 50 give x
        // = 125.
        const LPARAM at =
            MAKELPARAM(control.Left() + control.Width() / 2, control.Top() + control.Height() / 2);
        PostMessageW(form.Handle(), WM_LBUTTONDOWN, MK_LBUTTON, at);
        PostMessageW(form.Handle(), WM_LBUTTONUP, 0, at);
        testing::Pump();
    }

    void CloseForm(win32::TForm& form) override {
        // The command that the title bar's close button sends, so the form's own closing code
        // decides what happens.
        PostMessageW(form.Handle(), WM_SYSCOMMAND, SC_CLOSE, 0);
        testing::Pump();
    }

    bool Visible(const win32::TForm& form) override { return form.Visible(); }

    bool BecomesActive(const win32::TForm& form) override {
        testing::WaitFor([&form] { return GetActiveWindow() == form.Handle(); }, 200);
        // Asked afresh after the wait of at most 200 ms, so the answer is the state at return.
        return GetActiveWindow() == form.Handle();
    }

    bool TakesInput(const win32::TForm& form) override {
        return IsWindowEnabled(form.Handle()) != FALSE;
    }

    // Gives up quietly after 200 ms, unlike FocusWindow, which fails the scenario.
    void WaitForFocus() override {
        testing::WaitFor([] { return GetFocus() != nullptr; }, 200);
    }

    bool HasFocus(const win32::TControl& control) override {
        // A control without a window of its own cannot have the keyboard focus, so the answer for
        // it is no.
        const auto* windowed = dynamic_cast<const win32::TWinControl*>(&control);
        return windowed != nullptr && windowed->Handle() == GetFocus();
    }

    std::string TextOf(const win32::TControl& control) override {
        if (const auto* label = dynamic_cast<const win32::TLabel*>(&control)) {
            return label->Caption();
        }
        if (const auto* button = dynamic_cast<const win32::TButton*>(&control)) {
            return button->Caption();
        }
        if (const auto* field = dynamic_cast<const win32::TEdit*>(&control)) {
            return field->Text();
        }
        Fail("that control shows no text");
    }

    std::optional<std::uint32_t> PixelOf(win32::TForm& form, int x, int y) override {
        const COLORREF colour = testing::PixelAt(form.Handle(), x, y);
        // GetPixel gives CLR_INVALID for a point outside what can be read, such as one beyond the
        // client area.
        if (colour == CLR_INVALID) {
            return std::nullopt;
        }
        // A COLORREF has red in its lowest byte and the result has it in the highest: pure red,
        // 0x0000FF, becomes 0xFF0000.
        return static_cast<std::uint32_t>(GetRValue(colour)) << 16 |
               static_cast<std::uint32_t>(GetGValue(colour)) << 8 | GetBValue(colour);
    }

    TPicture PictureOf(win32::TForm& form) override {
        const testing::TShot shot(form.Handle());
        return TPicture{
            shot.Size().cx, shot.Size().cy, {shot.Pixels().begin(), shot.Pixels().end()}};
    }

    void Repaint(win32::TForm& form) override {
        // RDW_UPDATENOW has the form and its children painted before the call returns, so a pixel
        // read next shows the new state.
        RedrawWindow(form.Handle(), nullptr, nullptr,
                     RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW);
    }

    TBox BoxOf(const testing::TCaughtBox& caught) override {
        return TBox{caught.Caption, caught.Text, IconOf(caught.Icon), caught.Buttons};
    }

    // The id that SetTimer chose; a timer without a window can be stopped only by it.
    UINT_PTR ticker_ = 0;
};

} // namespace

std::unique_ptr<TDriver> MakeDriver() {
    return std::make_unique<TWin32Driver>();
}

std::string DriverName() {
    return "win32";
}

// The answer does not depend on which capability is asked for, so a newly added one is claimed as
// well.
bool DriverHas(TCapability) {
    return true;
}

} // namespace vorla::behaviour
