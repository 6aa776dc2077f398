// SPDX-License-Identifier: GPL-2.0-or-later
// The behaviour scenarios' driver for the Win32 front end, in the test process: window messages
// posted as the keyboard and the mouse send them (win32_support.h), message boxes through the
// window tests' TBoxCatcher.
#include "behaviour/driver.h"
#include "behaviour/gui_calls.h"
#include "game_rig.h"
#include "oracle/game_invariants.h"
#include "rules/handlers.h"
#include "runtime/random.h"
#include "win32/app/startup.h"
#include "win32/forms/game_window.h"
#include "win32/forms/proposal_dialog.h"
#include "win32/forms/title_window.h"
#include "win32/toolkit/text.h"
#include "win32_support.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cstring>
#include <map>
#include <memory>
#include <optional>

namespace vorla::behaviour {
namespace {

using testing::TBoxAnswer;
using testing::TBoxCatcher;

TGuiCalls* liveCalls = nullptr;

void CALLBACK TickCalls(HWND, UINT, UINT_PTR, DWORD) {
    if (liveCalls != nullptr) {
        liveCalls->Tick();
    }
}

std::uintptr_t Attention() {
    auto marker = reinterpret_cast<std::uintptr_t>(GetActiveWindow());
    for (const HWND window : testing::ProgramWindows()) {
        if (IsWindowVisible(window)) {
            marker = marker * 31 + reinterpret_cast<std::uintptr_t>(window);
        }
    }
    return marker;
}

bool AttentionTaken() {
    return GetActiveWindow() != nullptr;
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

constexpr LPARAM ExtendedKey = LPARAM{1} << 24;
constexpr LPARAM AltDown = LPARAM{1} << 29;
constexpr LPARAM WasDown = LPARAM{1} << 30;
constexpr LPARAM GoingUp = LPARAM{1} << 31;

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
    const bool system =
        std::find(stroke.Held.begin(), stroke.Held.end(), VK_MENU) != stroke.Held.end();
    const LPARAM down = ScanCode(stroke.VirtualKey) | stroke.Flags | 1;
    {
        const THeldKeys held(stroke.Held);
        PostMessageW(target, system ? WM_SYSKEYDOWN : WM_KEYDOWN, stroke.VirtualKey, down);
        PostMessageW(target, system ? WM_SYSKEYUP : WM_KEYUP, stroke.VirtualKey,
                     down | WasDown | GoingUp);
        testing::Pump();
    }
}

void TypeCharacter(wchar_t character) {
    PostMessageW(FocusWindow(), WM_CHAR, character, 1);
    testing::Pump();
}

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

TBox BoxOf(const testing::TCaughtBox& caught) {
    return TBox{caught.Caption, caught.Text, IconOf(caught.Icon), caught.Buttons};
}

class TWin32Driver : public TDriver {
public:
    TWin32Driver()
        : calls_(Attention, AttentionTaken) {}

    std::string Name() const override { return DriverName(); }
    bool Has(TCapability capability) const override { return DriverHas(capability); }

    void Run(const std::function<void(TDriver&)>& scenario) override {
        TBoxCatcher catcher(TBoxAnswer::Leave);
        catcher_ = &catcher;
        liveCalls = &calls_;
        const UINT_PTR ticker = SetTimer(nullptr, 0, 5, TickCalls);
        calls_.Run([&] { scenario(*this); },
                   [&] { CloseWhatIsLeft(*this, [this] { return calls_.Busy(); }); },
                   [](const std::function<bool()>& over) {
                       while (!over()) {
                           MsgWaitForMultipleObjects(0, nullptr, FALSE, 10, QS_ALLINPUT);
                           testing::Pump();
                       }
                   });
        KillTimer(nullptr, ticker);
        liveCalls = nullptr;
        catcher_ = nullptr;
        rig_.reset();
        resources_.reset();
    }

    void StartProgram(const TSetup& setup) override {
        calls_.Call("start the program", [this, setup] {
            result_.reset();
            rig_.reset();
            const TSetupResources resources(setup);
            const std::function<void()> seeding = win32::TForm1::SeedGenerator;
            if (setup.Seed) {
                win32::TForm1::SeedGenerator = [seeding, seed = *setup.Seed] {
                    if (seeding) {
                        seeding();
                    }
                    RandSeed(seed);
                };
            }
            program_ = true;
            const int exitCode = win32::RunProgram();
            program_ = false;
            win32::TForm1::SeedGenerator = seeding;
            result_ = exitCode;
        });
    }

    void StartGame(const TSetup& setup) override { StartRig(setup, TWindow::Game); }
    void StartProposal(const TSetup& setup) override { StartRig(setup, TWindow::Proposal); }

    std::optional<int> Result() override {
        return calls_.Ask<std::optional<int>>("read the result", [this] { return result_; });
    }

    void Type(std::string_view text) override {
        for (const char byte : text) {
            const std::wstring character = win32::Widen(std::string_view(&byte, 1));
            calls_.Call("type a character", [character] { TypeCharacter(character.at(0)); });
        }
    }

    void TypeUnicode(std::u32string_view text) override {
        for (const char32_t code : text) {
            if (code > 0xFFFF) {
                Fail("characters beyond the basic plane are not typed by this driver");
            }
            calls_.Call("type a character", [code] { TypeCharacter(static_cast<wchar_t>(code)); });
        }
    }

    void Press(TKey key) override {
        calls_.Call("press a key", [stroke = StrokeOf(key)] { PressStroke(stroke); });
    }

    void Hold(char letter, int repeats) override {
        calls_.Call("hold a key", [letter, repeats] {
            const auto virtualKey =
                static_cast<UINT>(std::toupper(static_cast<unsigned char>(letter)));
            const LPARAM scan = ScanCode(virtualKey) | 1;
            // Repeats go to whichever window has the focus by then, as the system's do; the
            // program's message loop makes each key message's character, as it does of the
            // system's.
            PostMessageW(FocusWindow(), WM_KEYDOWN, virtualKey, scan);
            testing::Pump();
            for (int repeat = 0; repeat < repeats; ++repeat) {
                PostMessageW(FocusWindow(), WM_KEYDOWN, virtualKey, scan | WasDown);
                testing::Pump();
            }
            PostMessageW(FocusWindow(), WM_KEYUP, virtualKey, scan | WasDown | GoingUp);
            testing::Pump();
        });
    }

    void Click(TWindow window, std::string_view control) override {
        calls_.Call("click " + std::string(control), [this, window, name = std::string(control)] {
            win32::TForm& form = Form(window);
            // The system gives no click to a window that a modal one has disabled.
            if (!IsWindowEnabled(form.Handle())) {
                return;
            }
            const win32::TControl& target = Control(window, name);
            if (const auto* windowed = dynamic_cast<const win32::TWinControl*>(&target)) {
                testing::Click(windowed->Handle());
                return;
            }
            const LPARAM at =
                MAKELPARAM(target.Left() + target.Width() / 2, target.Top() + target.Height() / 2);
            PostMessageW(form.Handle(), WM_LBUTTONDOWN, MK_LBUTTON, at);
            PostMessageW(form.Handle(), WM_LBUTTONUP, 0, at);
            testing::Pump();
        });
    }

    void Paste(std::string_view text) override {
        calls_.Call("paste", [words = win32::Widen(text)] {
            if (OpenClipboard(nullptr) == FALSE) {
                Fail("the clipboard cannot be opened");
            }
            EmptyClipboard();
            const std::size_t bytes = (words.size() + 1) * sizeof(wchar_t);
            const HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE, bytes);
            std::memcpy(GlobalLock(memory), words.c_str(), bytes);
            GlobalUnlock(memory);
            SetClipboardData(CF_UNICODETEXT, memory);
            CloseClipboard();
            PressStroke(StrokeOf(TKey::ShiftInsert));
        });
    }

    void Close(TWindow window) override {
        calls_.Call("close a window", [this, window] {
            PostMessageW(Form(window).Handle(), WM_SYSCOMMAND, SC_CLOSE, 0);
            testing::Pump();
        });
    }

    bool Shown(TWindow window) override {
        return calls_.Ask<bool>("is it shown", [this, window] {
            const win32::TForm* form = FormOrNull(window);
            return form != nullptr && form->Visible();
        });
    }

    bool Active(TWindow window) override {
        return calls_.Ask<bool>("is it active", [this, window] {
            const win32::TForm* form = FormOrNull(window);
            if (form == nullptr || !form->Visible()) {
                return false;
            }
            testing::WaitFor([form] { return GetActiveWindow() == form->Handle(); }, 200);
            return GetActiveWindow() == form->Handle();
        });
    }

    bool Enabled(TWindow window) override {
        return calls_.Ask<bool>("is it enabled", [this, window] {
            const win32::TForm* form = FormOrNull(window);
            return form != nullptr && form->Visible() && IsWindowEnabled(form->Handle()) != FALSE;
        });
    }

    std::string Focus() override {
        return calls_.Ask<std::string>("which control has the focus", [this] {
            testing::WaitFor([] { return GetFocus() != nullptr; }, 200);
            const HWND focus = GetFocus();
            for (const TWindow window : {TWindow::Title, TWindow::Game, TWindow::Proposal}) {
                const win32::TForm* form = FormOrNull(window);
                if (form == nullptr || !form->Visible()) {
                    continue;
                }
                for (const auto& [name, control] : Controls(window)) {
                    const auto* windowed = dynamic_cast<const win32::TWinControl*>(control);
                    if (windowed != nullptr && windowed->Handle() == focus) {
                        return name;
                    }
                }
            }
            return std::string();
        });
    }

    std::string Text(TWindow window, std::string_view control) override {
        return calls_.Ask<std::string>(
            "read " + std::string(control), [this, window, name = std::string(control)] {
                const win32::TControl& target = Control(window, name);
                if (const auto* label = dynamic_cast<const win32::TLabel*>(&target)) {
                    return label->Caption();
                }
                if (const auto* button = dynamic_cast<const win32::TButton*>(&target)) {
                    return button->Caption();
                }
                if (const auto* field = dynamic_cast<const win32::TEdit*>(&target)) {
                    return field->Text();
                }
                Fail(name + " shows no text");
            });
    }

    std::uint32_t PixelAt(TWindow window, int x, int y) override {
        return calls_.Ask<std::uint32_t>("read a pixel", [this, window, x, y] {
            const COLORREF colour = testing::PixelAt(Form(window).Handle(), x, y);
            if (colour == CLR_INVALID) {
                Fail("the pixel is outside the window");
            }
            return static_cast<std::uint32_t>(GetRValue(colour)) << 16 |
                   static_cast<std::uint32_t>(GetGValue(colour)) << 8 | GetBValue(colour);
        });
    }

    TPicture Picture(TWindow window) override {
        return calls_.Ask<TPicture>("read a window's pixels", [this, window] {
            const testing::TShot shot(Form(window).Handle());
            return TPicture{
                shot.Size().cx, shot.Size().cy, {shot.Pixels().begin(), shot.Pixels().end()}};
        });
    }

    void RepaintWhole(TWindow window) override {
        calls_.Call("repaint a window", [this, window] {
            RedrawWindow(Form(window).Handle(), nullptr, nullptr,
                         RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW);
        });
    }

    std::optional<TBox> Box() override {
        return calls_.Ask<std::optional<TBox>>("read the box", [this]() -> std::optional<TBox> {
            const testing::TCaughtBox* up = catcher_->Up();
            if (up == nullptr) {
                return std::nullopt;
            }
            return BoxOf(*up);
        });
    }

    std::vector<TBox> Boxes() override {
        return calls_.Ask<std::vector<TBox>>("read the boxes", [this] {
            catcher_->Up();
            std::vector<TBox> boxes;
            for (const testing::TCaughtBox& caught : catcher_->Boxes()) {
                boxes.push_back(BoxOf(caught));
            }
            return boxes;
        });
    }

    void Dismiss(TDismiss how) override {
        calls_.Call("dismiss the box", [this, how] {
            catcher_->Up();
            const TBoxAnswer answer = how == TDismiss::Click    ? TBoxAnswer::Click
                                      : how == TDismiss::Enter  ? TBoxAnswer::Enter
                                      : how == TDismiss::Escape ? TBoxAnswer::Escape
                                                                : TBoxAnswer::Close;
            // Posted only: the box's own loop handles them, as the dialog manager must see its
            // Enter and Esc.
            if (!catcher_->Answer(answer)) {
                Fail("no message box is up to dismiss");
            }
        });
    }

    TGameState Game() override {
        return calls_.Ask<TGameState>("read the game", [this] {
            const auto& window = static_cast<win32::TForm2&>(Form(TWindow::Game));
            const TGameSnapshot game(window.Game());
            return TGameState{game.Question, game.Score,   game.Misses,
                              game.Word,     game.Pattern, game.Tried};
        });
    }

    std::string Proposal() override {
        return calls_.Ask<std::string>("read the proposal", [] { return ::vorla::Proposal; });
    }

private:
    void StartRig(const TSetup& setup, TWindow shown) {
        calls_.Call("start the window", [this, setup, shown] {
            result_.reset();
            if (rig_ == nullptr) {
                // Kept while the windows live: the tile is read at their first paint.
                resources_ = std::make_unique<TSetupResources>(setup);
                rig_ = std::make_unique<testing::GameRig>(setup.Words.value_or("ZOO\r\n"));
            }
            if (setup.Seed) {
                RandSeed(*setup.Seed);
            }
            win32::TForm& form = shown == TWindow::Game ? static_cast<win32::TForm&>(rig_->Window)
                                                        : static_cast<win32::TForm&>(rig_->Dialog);
            result_ = form.ShowModal();
        });
    }

    win32::TForm* FormOrNull(TWindow window) const {
        if (program_ || rig_ == nullptr) {
            switch (window) {
            case TWindow::Title:
                return win32::Form1;
            case TWindow::Game:
                return win32::Form2;
            case TWindow::Proposal:
                return win32::Form3;
            }
            return nullptr;
        }
        switch (window) {
        case TWindow::Title:
            return nullptr;
        case TWindow::Game:
            return &rig_->Window;
        case TWindow::Proposal:
            return &rig_->Dialog;
        }
        return nullptr;
    }

    win32::TForm& Form(TWindow window) const {
        win32::TForm* form = FormOrNull(window);
        if (form == nullptr) {
            Fail("that window is not there");
        }
        return *form;
    }

    std::map<std::string, const win32::TControl*> Controls(TWindow window) const {
        win32::TForm& form = Form(window);
        switch (window) {
        case TWindow::Title: {
            const auto& title = static_cast<win32::TForm1&>(form);
            return {{"Image1", title.Image1}, {"Label1", title.Label1}, {"Button1", title.Button1}};
        }
        case TWindow::Game: {
            const auto& game = static_cast<win32::TForm2&>(form);
            return {{"Label1", game.Label1}, {"Label2", game.Label2},   {"Label3", game.Label3},
                    {"Label4", game.Label4}, {"Button1", game.Button1}, {"Image1", game.Image1}};
        }
        case TWindow::Proposal: {
            const auto& dialog = static_cast<win32::TForm3&>(form);
            return {{"Label1", dialog.Label1},
                    {"Edit1", dialog.Edit1},
                    {"BitBtn1", dialog.BitBtn1},
                    {"BitBtn2", dialog.BitBtn2}};
        }
        }
        return {};
    }

    const win32::TControl& Control(TWindow window, const std::string& name) const {
        const std::map<std::string, const win32::TControl*> controls = Controls(window);
        const auto found = controls.find(name);
        if (found == controls.end() || found->second == nullptr) {
            Fail(name + ": no such control in that window");
        }
        return *found->second;
    }

    TGuiCalls calls_;
    TBoxCatcher* catcher_ = nullptr;
    std::unique_ptr<TSetupResources> resources_;
    std::unique_ptr<testing::GameRig> rig_;
    bool program_ = false;
    std::optional<int> result_;
};

} // namespace

std::unique_ptr<TDriver> MakeDriver() {
    return std::make_unique<TWin32Driver>();
}

std::string DriverName() {
    return "win32";
}

bool DriverHas(TCapability) {
    return true;
}

} // namespace vorla::behaviour
