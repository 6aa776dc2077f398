// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

// What the behaviour scenarios (tests/behaviour) ask of a front end: the player's input and what
// the player sees, with nothing of the toolkit showing through. Each front end's test program
// links one implementation (in-process on Qt, in-process on Win32, or the built program driven
// by real X input); every scenario is written once against this interface.
//
// Every call blocks until the program has taken it in: the input has been handled, or it opened
// a modal window (a notice, the proposal dialog, the game window) that now waits for the player.
// So a scenario reads as the player plays: press Enter, then read the notice it brought up, then
// dismiss it. Every wait has a bound; a call that cannot be carried out (nothing answers, no such
// control, no box to dismiss) fails the test with the reason and ends the scenario (TDriverError).
//
// Texts are Windows-1252 bytes, as the game's own (tests/oracle/game_texts.h).
namespace vorla::behaviour {

// The program's three windows, by the player's name for them.
enum class TWindow {
    Title,    // Form1: the title picture, "VORLA" and COMMENCER
    Game,     // Form2: the game window
    Proposal, // Form3: the proposal dialog
};

// Keys the player presses as one press and release. Letters and other characters are typed with
// Type.
enum class TKey {
    Enter,
    KeypadEnter,
    ShiftEnter,
    CtrlEnter,
    Escape,
    ShiftEscape,
    Space,
    Tab,
    ShiftTab,
    Backspace,
    Delete,
    Home,
    End,
    Left,
    Right,
    AltF4,
    CtrlC,
    CtrlV,
    CtrlX,
    CtrlA,
    CtrlZ,
    ShiftInsert,
    F1,
};

// The icon of a message box.
enum class TIcon { None, Error, Warning, Information, Question };

// A message box (a notice or an error box) as the player sees it.
struct TBox {
    std::string Caption;              // Windows-1252
    std::string Text;                 // Windows-1252; lines separated by "\n"
    TIcon Icon = TIcon::None;         //
    std::vector<std::string> Buttons; // captions in the order shown, Windows-1252
    bool operator==(const TBox&) const = default;
};

// The ways the player dismisses a message box.
enum class TDismiss {
    Click,    // a mouse click on its button (the default one, else the first)
    Enter,    // the Enter key
    Escape,   // the Esc key
    CloseBox, // its caption bar's close box
};

// The game of the game window as the rules hold it (the game window's last game, or its current
// one while it is shown).
struct TGameState {
    int Question = 0; // 1 to 20 while a game runs; 21 once the twentieth question is over
    int Score = 0;
    int Misses = 0;
    std::string Word;    // the word to find, Windows-1252
    std::string Pattern; // the word as revealed so far
    std::string Tried;   // the letters proposed so far, in order
};

// How a scenario starts the program.
struct TSetup {
    // A word list of the test's own (one word a line, CR LF), put in place of the shipped one.
    std::optional<std::string> Words;
    // The seed given to the program's random generator once the windows' start-up has seeded it,
    // so that every run draws the same words. Unset: the program's own seeding.
    std::optional<std::uint32_t> Seed;
    // Embedded resources left out of the run, by name ("LISTE", "TITRE", ...).
    std::vector<std::string> MissingResources;
};

// What a driver may be unable to do. A scenario that needs one of these is registered only for
// drivers that have it (and listed as left out for the others).
enum class TCapability {
    AltF4,       // Alt+F4 reaching the window as the window manager or the system sends it
    KeypadEnter, // the keypad's Enter, told apart from the main Enter
    HeldKey,     // a key held down until it repeats (Hold)
    Paste,       // text pasted into the proposal field (Paste, Ctrl+V, Shift+Insert)
    Pixels,      // pixels of a window's client area (PixelAt)
    GameState,   // the rules' state of the game (Game, Proposal)
    Resources,   // resources left out or replaced (TSetup::Words, TSetup::MissingResources)
    Repaint,     // a window's client area as shown, and a repaint of the whole of it (Picture)
    WindowAlone, // the game window or the proposal dialog on its own (StartGame, StartProposal)
    Controls,    // a control's text, the focus, whether a window takes input (Text, Focus, Enabled)
    BoxContents, // a message box's text, icon and buttons (Box, Boxes; its caption is always read)
};

// A window's client area as shown, in the screen's own pixels (scaled with the screen):
// 0xRRGGBB, row after row.
struct TPicture {
    int Width = 0;
    int Height = 0;
    std::vector<std::uint32_t> Pixels;
    bool operator==(const TPicture&) const = default;
};

// Thrown by a driver call that cannot be carried out, once it has recorded the failure; the
// scenario runner catches it and ends the scenario.
struct TDriverError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

class TDriver {
public:
    virtual ~TDriver() = default;

    // The front end driven, for the test names and messages ("qt", "win32", "qt-x11"...).
    virtual std::string Name() const = 0;
    virtual bool Has(TCapability capability) const = 0;

    // Runs `scenario` to its end with the program running meanwhile, then closes whatever it left
    // open (boxes, dialog, windows) and ends the program. Failures of the scenario are the
    // test's; a run that does not end within its bound fails the test too.
    virtual void Run(const std::function<void(TDriver&)>& scenario) = 0;

    // ---- Starting ----

    // The whole program, as the player starts it: its start-up (any error box of it stays up
    // until dismissed) and the title window.
    virtual void StartProgram(const TSetup& setup = {}) = 0;
    // The game window alone, shown modally as COMMENCER shows it (a new game), with the proposal
    // dialog it opens. The first StartGame or StartProposal of a run makes the two windows; later
    // ones show the same windows again (a new showing of the same window), and of their setup
    // only the seed counts.
    virtual void StartGame(const TSetup& setup = {}) = 0;
    // The proposal dialog alone, shown modally as the game window shows it.
    virtual void StartProposal(const TSetup& setup = {}) = 0;
    // How what was started has ended so far: the program's exit code once it has ended; for
    // StartGame and StartProposal, the window's modal result once it has closed (1 for OK, 2 for
    // Cancel). None while it runs.
    virtual std::optional<int> Result() = 0;

    // ---- Input ----

    // Types each byte of `text` (Windows-1252) as one key press whose character it is, to the
    // window that has the keyboard focus.
    virtual void Type(std::string_view text) = 0;
    // Types characters given by their code points, for those that have no Windows-1252 code.
    virtual void TypeUnicode(std::u32string_view text) = 0;
    virtual void Press(TKey key) = 0;
    // Holds the key of `letter` down while it repeats `repeats` times, then lets it go.
    virtual void Hold(char letter, int repeats) = 0;
    // A mouse click on a control of a window, by its name in the window ("Button1", "BitBtn2",
    // "Edit1", "Label1").
    virtual void Click(TWindow window, std::string_view control) = 0;
    // Puts `text` (Windows-1252) on the clipboard and pastes it into the proposal field as
    // Shift+Insert does.
    virtual void Paste(std::string_view text) = 0;
    // The close box of the window's caption bar.
    virtual void Close(TWindow window) = 0;

    // ---- What the player sees ----

    virtual bool Shown(TWindow window) = 0;
    // Whether the window is the active one (a message box up over it makes none of them active).
    virtual bool Active(TWindow window) = 0;
    // Whether the window takes input (false while a modal window is up over it).
    virtual bool Enabled(TWindow window) = 0;
    // The name of the control that has the keyboard focus in the active window ("Button1",
    // "Edit1"...); empty when none of the program's controls has it.
    virtual std::string Focus() = 0;
    // The text of a label, button or field (Windows-1252).
    virtual std::string Text(TWindow window, std::string_view control) = 0;
    // The colour of pixel (x, y) of the window's client area as shown, 0xRRGGBB.
    virtual std::uint32_t PixelAt(TWindow window, int x, int y) = 0;
    // The window's client area as the screen shows it: what its paints so far have left there.
    virtual TPicture Picture(TWindow window) = 0;
    // Has the window paint the whole of its client area again at once, as when uncovered.
    virtual void RepaintWhole(TWindow window) = 0;

    // The message box up now, if any.
    virtual std::optional<TBox> Box() = 0;
    // Every message box shown since the start, in order (the one up now included).
    virtual std::vector<TBox> Boxes() = 0;
    // Dismisses the message box up now in the given way (fails when none is up).
    virtual void Dismiss(TDismiss how) = 0;

    // ---- The rules' side ----

    virtual TGameState Game() = 0;
    // The last proposal the proposal dialog accepted (Windows-1252).
    virtual std::string Proposal() = 0;
};

// The driver of the test program's front end, and what it can do (known before it is made, so
// that the scenarios can be registered), each defined by the one driver a test program links.
std::unique_ptr<TDriver> MakeDriver();
std::string DriverName();
bool DriverHas(TCapability capability);

} // namespace vorla::behaviour
