// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include "behaviour/driver.h"
#include "behaviour/gui_calls.h"
#include "layout/window_layouts.h"
#include "oracle/game_invariants.h"
#include "rules/handlers.h"
#include "runtime/random.h"

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

// What the in-process drivers (tests/qt/behaviour/qt_driver.cpp, tests/win32/win32_driver.cpp)
// do alike, written once: every call of the driver interface carried out on the GUI thread
// through TGuiCalls, the windows found by the player's name for them (the program's, or the game
// window and the proposal dialog made alone), their controls found through the forms' own
// look-up by name (TBuiltControls::Find), the program started with the setup's resources and
// seed, the message boxes read and dismissed through the window tests' box catcher, the game read
// from the game window. A driver gives its toolkit's types (the template's argument) and the
// hooks below: input, pixels, what a window shows, the loops of its GUI thread.
namespace vorla::behaviour {

// The windows are numbered in this order where a table lists one thing of each.
static_assert(static_cast<int>(TWindow::Title) == 0 && static_cast<int>(TWindow::Game) == 1 &&
              static_cast<int>(TWindow::Proposal) == 2);

// The description of a window (layout/window_layouts.h): its controls' names.
const layout::TForm& Description(TWindow window);

// While it lives, `generator` (the title window's SeedGenerator) seeds the program's generator
// as before, then with `seed` when there is one.
class TSeedAfter {
public:
    TSeedAfter(std::function<void()>& generator, std::optional<std::uint32_t> seed);
    ~TSeedAfter();
    TSeedAfter(const TSeedAfter&) = delete;
    TSeedAfter& operator=(const TSeedAfter&) = delete;

private:
    std::function<void()>& generator_;
    std::function<void()> saved_;
};

// Asks `question` on the GUI thread until it holds, within a bound; fails the scenario if it
// never does.
void WaitUntil(TGuiCalls& calls, const std::string& what, const std::function<bool()>& question);

// `Toolkit` names the toolkit's side, as a struct of types and two look-ups:
//   TForm                    the forms' base class (ShowModal)
//   TTitleForm, TGameForm, TProposalForm  the program's three forms (Form1, Form2, Form3), each
//                            with Controls(): its controls made from its description, found by
//                            name
//   TControl                 what that look-up finds: the controls' common base
//   TRig                     a game window (Window) and a proposal dialog (Dialog) made alone,
//                            over a word list (the window tests' GameRig)
//   TCatcher, TAnswer, TCaughtBox  the window tests' box catcher, its ways of answering (Click,
//                            Enter, Escape, Close, Leave) and what it saw of a box
//   static std::array<TForm*, 3> ProgramForms()  Form1, Form2, Form3 (TWindow's order), null
//                            until made
//   static const TGame& GameOf(const TGameForm& window)  the game of the game window
template <class Toolkit> class TInProcessDriver : public TDriver {
public:
    using TForm = typename Toolkit::TForm;
    using TControl = typename Toolkit::TControl;
    using TAnswer = typename Toolkit::TAnswer;

    TInProcessDriver()
        : calls_([this] { return Attention(); }, [this] { return AttentionTaken(); }) {}

    std::string Name() const override { return DriverName(); }
    bool Has(TCapability capability) const override { return DriverHas(capability); }

    void Run(const std::function<void(TDriver&)>& scenario) override {
        catcher_.emplace(TAnswer::Leave);
        StartTicking();
        calls_.Run([&] { scenario(*this); },
                   [&] {
                       CloseWhatIsLeft(*this, [this] {
                           return calls_.Busy() || calls_.Ask<bool>("is the program running",
                                                                    [this] { return program_; });
                       });
                   },
                   [this](const std::function<bool()>& over) { Idle(over); });
        StopTicking();
        rig_.reset();
        resources_.reset();
        catcher_.reset();
    }

    void StartGame(const TSetup& setup) override { StartRig(setup, TWindow::Game); }
    void StartProposal(const TSetup& setup) override { StartRig(setup, TWindow::Proposal); }

    std::optional<int> Result() override {
        return calls_.Ask<std::optional<int>>("read the result", [this] { return result_; });
    }

    // One call a character, so that a character typed after one that brought up a notice goes to
    // the notice, as the player's would.
    void Type(std::string_view text) override {
        for (const char byte : text) {
            calls_.Call("type a character", [this, byte] { TypeCharacter(CharacterOf(byte)); });
        }
    }

    void TypeUnicode(std::u32string_view text) override {
        for (const char32_t character : text) {
            calls_.Call("type a character", [this, character] { TypeCharacter(character); });
        }
    }

    void Press(TKey key) override {
        calls_.Call("press a key", [this, key] { PressKey(key); });
    }

    void Hold(char letter, int repeats) override {
        calls_.Call("hold a key", [this, letter, repeats] { HoldKey(letter, repeats); });
    }

    void Click(TWindow window, std::string_view control) override {
        calls_.Call("click " + std::string(control), [this, window, name = std::string(control)] {
            TForm& form = Form(window);
            ClickControl(form, Control(window, name));
        });
    }

    void Paste(std::string_view text) override {
        calls_.Call("paste", [this, words = std::string(text)] { PasteText(words); });
    }

    void Close(TWindow window) override {
        calls_.Call("close a window", [this, window] { CloseForm(Form(window)); });
    }

    bool Shown(TWindow window) override {
        return calls_.Ask<bool>("is it shown", [this, window] {
            const TForm* form = FormOrNull(window);
            return form != nullptr && Visible(*form);
        });
    }

    bool Active(TWindow window) override {
        return calls_.Ask<bool>("is it active", [this, window] {
            const TForm* form = FormOrNull(window);
            return form != nullptr && Visible(*form) && BecomesActive(*form);
        });
    }

    bool Enabled(TWindow window) override {
        return calls_.Ask<bool>("is it enabled", [this, window] {
            const TForm* form = FormOrNull(window);
            return form != nullptr && Visible(*form) && TakesInput(*form);
        });
    }

    std::string Focus() override {
        return calls_.Ask<std::string>("which control has the focus", [this] {
            WaitForFocus();
            for (const TWindow window : {TWindow::Title, TWindow::Game, TWindow::Proposal}) {
                const TForm* form = FormOrNull(window);
                if (form == nullptr || !Visible(*form)) {
                    continue;
                }
                for (const layout::TControl& control : Description(window).Controls) {
                    std::string name(control.Name);
                    if (HasFocus(Control(window, name))) {
                        return name;
                    }
                }
            }
            return std::string();
        });
    }

    std::string Text(TWindow window, std::string_view control) override {
        return calls_.Ask<std::string>(
            "read " + std::string(control),
            [this, window, name = std::string(control)] { return TextOf(Control(window, name)); });
    }

    std::uint32_t PixelAt(TWindow window, int x, int y) override {
        return calls_.Ask<std::uint32_t>("read a pixel", [this, window, x, y] {
            const std::optional<std::uint32_t> pixel = PixelOf(Form(window), x, y);
            if (!pixel) {
                Fail("the pixel is outside the window");
            }
            return *pixel;
        });
    }

    TPicture Picture(TWindow window) override {
        return calls_.Ask<TPicture>("read a window's pixels",
                                    [this, window] { return PictureOf(Form(window)); });
    }

    void RepaintWhole(TWindow window) override {
        calls_.Call("repaint a window", [this, window] { Repaint(Form(window)); });
    }

    std::optional<TBox> Box() override {
        return calls_.Ask<std::optional<TBox>>("read the box", [this]() -> std::optional<TBox> {
            const auto* up = catcher_->Up();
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
            for (const auto& caught : catcher_->Boxes()) {
                boxes.push_back(BoxOf(caught));
            }
            return boxes;
        });
    }

    void Dismiss(TDismiss how) override {
        calls_.Call("dismiss the box", [this, how] {
            catcher_->Up();
            const TAnswer answer = how == TDismiss::Click    ? TAnswer::Click
                                   : how == TDismiss::Enter  ? TAnswer::Enter
                                   : how == TDismiss::Escape ? TAnswer::Escape
                                                             : TAnswer::Close;
            // Posted only where the toolkit's box has a loop of its own, which handles them (as
            // the Win32 dialog manager must see its Enter and Esc).
            if (!catcher_->Answer(answer)) {
                Fail("no message box is up to dismiss");
            }
        });
    }

    TGameState Game() override {
        return calls_.Ask<TGameState>("read the game", [this] {
            const auto& window =
                static_cast<const typename Toolkit::TGameForm&>(Form(TWindow::Game));
            const TGameSnapshot game(Toolkit::GameOf(window));
            return TGameState{game.Question, game.Score,   game.Misses,
                              game.Word,     game.Pattern, game.Tried};
        });
    }

    std::string Proposal() override {
        return calls_.Ask<std::string>("read the proposal", [] { return ::vorla::Proposal; });
    }

protected:
    // ---- The toolkit's hooks, run on the GUI thread ----

    // What has the player's attention, and whether it has taken the focus (TGuiCalls).
    virtual std::uintptr_t Attention() = 0;
    virtual bool AttentionTaken() = 0;
    // A timer of the GUI thread that calls calls_.Tick() from inside every loop that runs there,
    // from the start of a run to its end.
    virtual void StartTicking() = 0;
    virtual void StopTicking() = 0;
    // The GUI thread between calls, until `over()` holds.
    virtual void Idle(const std::function<bool()>& over) = 0;
    // The whole program, from its start-up to its end: its exit code.
    virtual int RunTheProgram() = 0;

    // The character of a Windows-1252 byte.
    virtual char32_t CharacterOf(char byte) const = 0;
    // Input, to whichever window has the keyboard.
    virtual void TypeCharacter(char32_t character) = 0;
    virtual void PressKey(TKey key) = 0;
    virtual void HoldKey(char letter, int repeats) = 0;
    // Puts `text` (Windows-1252) on the clipboard and pastes it as Shift+Insert does.
    virtual void PasteText(const std::string& text) = 0;
    // A click on a control of `form`, through the form as the mouse's.
    virtual void ClickControl(TForm& form, TControl& control) = 0;
    // The close box of the form's caption bar.
    virtual void CloseForm(TForm& form) = 0;

    // What the player sees.
    virtual bool Visible(const TForm& form) = 0;
    // Whether the shown form is the active window, or becomes it within a moment.
    virtual bool BecomesActive(const TForm& form) = 0;
    // Whether the shown form takes input (no modal window up over it).
    virtual bool TakesInput(const TForm& form) = 0;
    // Waits a moment for a window of the program to take the keyboard focus.
    virtual void WaitForFocus() = 0;
    virtual bool HasFocus(const TControl& control) = 0;
    // The text of a label, button or field (Windows-1252).
    virtual std::string TextOf(const TControl& control) = 0;
    // 0xRRGGBB; none outside the client area.
    virtual std::optional<std::uint32_t> PixelOf(TForm& form, int x, int y) = 0;
    virtual TPicture PictureOf(TForm& form) = 0;
    virtual void Repaint(TForm& form) = 0;
    virtual TBox BoxOf(const typename Toolkit::TCaughtBox& caught) = 0;

    // ---- For the drivers ----

    // Runs the whole program with `setup` (its resources, its seed) and keeps its exit code.
    void RunProgram(const TSetup& setup) {
        const TSetupResources resources(setup);
        const TSeedAfter seeding(Toolkit::TTitleForm::SeedGenerator, setup.Seed);
        program_ = true;
        const int exitCode = RunTheProgram();
        program_ = false;
        result_ = exitCode;
    }

    // The window, null when it is not there: the program's once the program was started, else
    // the game window and the proposal dialog made alone.
    TForm* FormOrNull(TWindow window) const {
        if (program_ || rig_ == nullptr) {
            return Toolkit::ProgramForms().at(static_cast<std::size_t>(window));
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

    TForm& Form(TWindow window) const {
        TForm* form = FormOrNull(window);
        if (form == nullptr) {
            Fail("that window is not there");
        }
        return *form;
    }

    // The control `name` of the window, through the form's own look-up.
    TControl& Control(TWindow window, const std::string& name) const {
        TForm& form = Form(window);
        TControl* control = nullptr;
        try {
            switch (window) {
            case TWindow::Title:
                control = Find<typename Toolkit::TTitleForm>(form, name);
                break;
            case TWindow::Game:
                control = Find<typename Toolkit::TGameForm>(form, name);
                break;
            case TWindow::Proposal:
                control = Find<typename Toolkit::TProposalForm>(form, name);
                break;
            }
        } catch (const std::logic_error&) {
            control = nullptr;
        }
        if (control == nullptr) {
            Fail(name + ": no such control in that window");
        }
        return *control;
    }

    TGuiCalls calls_;
    std::optional<typename Toolkit::TCatcher> catcher_; // while a scenario runs
    bool program_ = false;                              // the whole program runs
    std::optional<int> result_;
    std::unique_ptr<TSetupResources> resources_; // the game window's and the dialog's
    std::unique_ptr<typename Toolkit::TRig> rig_;

private:
    template <class Window> static TControl* Find(TForm& form, const std::string& name) {
        return static_cast<Window&>(form).Controls().template Find<TControl>(name);
    }

    void StartRig(const TSetup& setup, TWindow shown) {
        calls_.Call("start the window", [this, setup, shown] {
            result_.reset();
            if (rig_ == nullptr) {
                // Kept while the windows live: the tile is read at their first paint.
                resources_ = std::make_unique<TSetupResources>(setup);
                rig_ = std::make_unique<typename Toolkit::TRig>(setup.Words.value_or("ZOO\r\n"));
            }
            if (setup.Seed) {
                RandSeed(*setup.Seed);
            }
            TForm& form = shown == TWindow::Game ? static_cast<TForm&>(rig_->Window)
                                                 : static_cast<TForm&>(rig_->Dialog);
            result_ = form.ShowModal();
        });
    }
};

} // namespace vorla::behaviour
