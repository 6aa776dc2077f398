// SPDX-License-Identifier: GPL-2.0-or-later
#include "behaviour/monkey_player.h"

#include "behaviour/monkey_moves.h"
#include "oracle/game_invariants.h"
#include "runtime/text.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <sstream>
#include <thread>
#include <utility>

namespace vorla::behaviour {
namespace {

using namespace std::chrono_literals;

using testing::TMove;
using testing::TMoveWeights;

// Characters beyond A to Z, some of them outside Windows-1252.
constexpr std::u32string_view Accents = U"éèêëàâçùûôîïÿœæÉÈÇőűß€ñΩ";
constexpr std::string_view Signs = "~-'.,!?\xB0@\xB2\xA7\"/\t";
constexpr std::string_view Letters = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ";

constexpr std::array<TWindow, 3> Windows{TWindow::Title, TWindow::Game, TWindow::Proposal};

const char* WindowName(TWindow window) {
    switch (window) {
    case TWindow::Title:
        return "title window";
    case TWindow::Game:
        return "game window";
    case TWindow::Proposal:
        return "proposal dialog";
    }
    return "?";
}

// The controls of each window that a click may go to, buttons first.
std::vector<std::string> ControlsOf(TWindow window, bool buttonsOnly) {
    switch (window) {
    case TWindow::Title:
        return buttonsOnly ? std::vector<std::string>{"Button1"}
                           : std::vector<std::string>{"Button1", "Label1", "Image1"};
    case TWindow::Game:
        return buttonsOnly ? std::vector<std::string>{"Button1"}
                           : std::vector<std::string>{"Button1", "Label1", "Label2",
                                                      "Label3",  "Label4", "Image1"};
    case TWindow::Proposal:
        return buttonsOnly ? std::vector<std::string>{"BitBtn1", "BitBtn2"}
                           : std::vector<std::string>{"BitBtn1", "BitBtn2", "Label1", "Edit1"};
    }
    return {};
}

// A template so that one look-up serves both the look being filled in and the const look that
// Stray gets: the returned reference is const when the screen is.
template <class Screen> auto& SeenOf(Screen& screen, TWindow window) {
    switch (window) {
    case TWindow::Title:
        return screen.Title;
    case TWindow::Game:
        return screen.Game;
    case TWindow::Proposal:
        break;
    }
    return screen.Proposal;
}

// None and Error keep their identity for JudgeBox; the other three icons become one value, so a
// verdict cannot depend on which of them a box shows.
TBoxIcon IconOf(TIcon icon) {
    switch (icon) {
    case TIcon::None:
        return TBoxIcon::None;
    case TIcon::Error:
        return TBoxIcon::Error;
    case TIcon::Warning:
    case TIcon::Information:
    case TIcon::Question:
        break;
    }
    return TBoxIcon::Other;
}

// The fields are matched by position, and TGameSnapshot is filled in another order than
// TGameState. Misses, Score and Question are all numbers, so swapping two of them here would
// compile and only show up as odd rule failures.
TGameSnapshot SnapshotOf(const TGameState& game) {
    return {game.Word, game.Pattern, game.Tried, game.Misses, game.Score, game.Question};
}

// A text for the events' list: Windows-1252 bytes outside ASCII as \xNN, cut short.
std::string Describe(std::string_view text) {
    std::string shown;
    for (const char byte : text.substr(0, 24)) {
        // Where char is signed, bytes from 0x80 up are negative and would index Hex out of range.
        // As unsigned, 0xE9 gives 14 and 9, shown as \xE9.
        const auto code = static_cast<unsigned char>(byte);
        if (code >= 0x20 && code < 0x7F) {
            shown += byte;
        } else {
            constexpr std::string_view Hex = "0123456789ABCDEF";
            shown += "\\x";
            shown += Hex[code >> 4];
            shown += Hex[code & 0xF];
        }
    }
    // The size is that of the whole text: a paste of 5000 bytes is listed as its first 24 followed
    // by "... (5000 bytes)".
    if (text.size() > 24) {
        shown += "... (" + std::to_string(text.size()) + " bytes)";
    }
    return shown;
}

} // namespace

// The random engine is seeded once and the clock started once, here: later program runs go on with
// the same sequence of draws and share one time budget.
TMonkeyPlayer::TMonkeyPlayer(const testing::MonkeySettings& settings,
                             std::optional<std::string> words)
    : settings_(settings)
    , words_(std::move(words))
    , random_(settings.Seed)
    , start_(std::chrono::steady_clock::now()) {}

// The last test stops a monkey whose program keeps ending before an event is sent: with no events,
// one run may be followed by a second, since 1 > 0 + 1 is false, but after that 2 > 1 ends it.
bool TMonkeyPlayer::Over() const {
    // A run ends with an event at least, so the runs stay within the events' budget.
    return over_ || closingDown_ || BudgetSpent() || figures_.ProgramRuns > figures_.Events + 1;
}

// Whichever limit is reached first ends the run. The time is looked at between events, so a driver
// call in progress is not cut short.
bool TMonkeyPlayer::BudgetSpent() const {
    return figures_.Events >= settings_.Events ||
           std::chrono::steady_clock::now() - start_ >= std::chrono::seconds(settings_.Seconds);
}

std::string TMonkeyPlayer::RecentEvents() const {
    std::string events;
    for (const std::string& event : recent_) {
        events += "  " + event + "\n";
    }
    return events;
}

// Plays one start of the program, until it ends, the budget is spent or a rule breaks. Returning
// with over_ unset leaves room for another run; the other ways out set it.
void TMonkeyPlayer::PlayRun(TDriver& driver) {
    ++figures_.ProgramRuns;
    boxesSeen_ = 0;
    // A look left from the previous run with the game window shown would hide the start of a game
    // in this run, or count one as abandoned that was not played in it.
    last_ = TLook();
    try {
        // Each run draws other words, as the program's own seeding would.
        const auto seed = static_cast<std::uint32_t>(settings_.Seed + run_);
        // Raised after the seed is taken: the first run uses the settings' seed itself, the second
        // that seed plus one. The cast keeps the low 32 bits.
        ++run_;
        Remember("program run " + std::to_string(run_) + " with the program's seed " +
                 std::to_string(seed));
        driver.StartProgram(TSetup{words_, seed, {}});
        TLook look = LookAndCheck(driver);
        // LookAndCheck and Act can set closingDown_ through Fail, so a broken rule stops the
        // random events at once and the orderly closing begins.
        while (!closingDown_ && !BudgetSpent()) {
            if (look.Ended) {
                return; // ended by a random event: the next run starts it again
            }
            Act(driver, look);
            look = LookAndCheck(driver);
        }
        if (!look.Ended) {
            CloseDown(driver, look);
        }
        over_ = true;
    } catch (const TDriverError& error) {
        // Recorded before the exception goes on, so the figures keep the events that led up to it
        // even though the run is cut off.
        Fail(std::string("the driver gave up: ") + error.what());
        over_ = true;
        throw;
    }
}

// Reads the screen, checks it against the rules, and counts what changed since last_. That
// comparison sets the order: last_ is replaced at the very end, after the boxes and the window
// counters have used it.
TMonkeyPlayer::TLook TMonkeyPlayer::LookAndCheck(TDriver& driver) {
    TLook look;
    look.Screen.BoxUp = driver.Box().has_value();
    // A box waits for the player: with none up now nor at the last look, none came up since.
    std::vector<TBox> boxes;
    if (look.Screen.BoxUp || last_.Screen.BoxUp) {
        boxes = driver.Boxes();
        // The sizes are unsigned, so a list shorter than boxesSeen_ would wrap to a huge number
        // without this test.
        look.Screen.NewBoxes = boxes.size() > boxesSeen_ ? boxes.size() - boxesSeen_ : 0;
    }
    for (const TWindow window : Windows) {
        TWindowSeen& seen = SeenOf(look.Screen, window);
        seen.Shown = driver.Shown(window);
        seen.Enabled = seen.Shown && driver.Enabled(window);
        if (seen.Shown) {
            // Windows runs from the title to the dialog and a later window overwrites an earlier
            // one: with all three shown, Front ends as the dialog. A box, tested after the loop,
            // goes before them all.
            look.Front = window == TWindow::Title  ? TFront::Title
                         : window == TWindow::Game ? TFront::Game
                                                   : TFront::Dialog;
        }
    }
    if (look.Screen.BoxUp) {
        look.Front = TFront::Box;
    }

    if (look.Front == TFront::Nothing) {
        // The program ends through its event loop: a moment may pass before it has.
        std::optional<int> result = driver.Result();
        // Up to 50 waits of 20 ms, about a second besides the calls themselves. If there is still
        // no result, the look goes on to the screen rules with nothing in front.
        for (int asked = 0; !result && asked < 50; ++asked) {
            std::this_thread::sleep_for(20ms);
            result = driver.Result();
        }
        if (result) {
            look.Ended = true;
            if (*result != 0) {
                Fail("the program ended with exit code " + std::to_string(*result));
            }
            // Leaves before the window counters and before last_ is replaced; PlayRun clears last_
            // when it starts the program again.
            return look;
        }
    } else if (look.Front != TFront::Box) {
        // A window shown on top of another is activated through the event loop (through the X
        // server under Wine): a player waits for it, as the monkey does.
        const TWindow top = look.Front == TFront::Title  ? TWindow::Title
                            : look.Front == TFront::Game ? TWindow::Game
                                                         : TWindow::Proposal;
        TWindowSeen& seen = SeenOf(look.Screen, top);
        // Only the window in front is asked, ten times at most. If it is still inactive then, it
        // stays marked so and ScreenViolations judges it that way.
        for (int asked = 0; !seen.Active && asked < 10; ++asked) {
            seen.Active = driver.Active(top);
        }
    }
    for (const std::string& wrong : ScreenViolations(look.Screen)) {
        Fail(wrong);
    }

    if (look.Screen.Game.Shown) {
        look.Game = driver.Game();
        const TGameSnapshot game = SnapshotOf(*look.Game);
        for (const std::string& wrong : GameInvariantViolations(game, TGameMoment::Any)) {
            Fail(wrong);
        }
        // No event is sent between reading the game and reading its labels, so the two can be
        // compared as one moment.
        const TGameLabels labels{
            driver.Text(TWindow::Game, "Label1"), driver.Text(TWindow::Game, "Label2"),
            driver.Text(TWindow::Game, "Label3"), driver.Text(TWindow::Game, "Label4")};
        for (const std::string& wrong : GameLabelViolations(game, labels)) {
            Fail(wrong);
        }
        figures_.HighestQuestion = std::max(figures_.HighestQuestion, game.Question);
        figures_.MostMisses = std::max(figures_.MostMisses, game.Misses);
        figures_.BestScore = std::max(figures_.BestScore, game.Score);
        // The word outlives the game window and even the program run, because ClipboardText pastes
        // it later as the right answer.
        if (game.Question > 0) {
            lastWord_ = game.Word;
        }
    }
    CheckNewBoxes(driver, boxes, look);

    if (look.Screen.Game.Shown && !last_.Screen.Game.Shown) {
        ++figures_.GamesStarted;
    }
    // A hidden game window gives no state, so the previous look's question decides: a number
    // beyond QuestionsPerGame is not counted as abandoned.
    if (!look.Screen.Game.Shown && last_.Screen.Game.Shown && last_.Game &&
        last_.Game->Question <= TGame::QuestionsPerGame) {
        ++figures_.GamesAbandoned;
    }
    if (look.Screen.Proposal.Shown && !last_.Screen.Proposal.Shown) {
        ++figures_.DialogsOpened;
    }
    last_ = look;
    return look;
}

// Judges the boxes from index boxesSeen_ on, so that one box is counted once however many looks it
// stays up. LookAndCheck passes an empty list when it saw no box; that leaves the index where it
// is.
void TMonkeyPlayer::CheckNewBoxes(TDriver& driver, const std::vector<TBox>& boxes,
                                  const TLook& look) {
    if (boxesSeen_ >= boxes.size()) {
        return;
    }
    std::optional<TGameSnapshot> game;
    if (look.Game) {
        game = SnapshotOf(*look.Game);
    }
    // Three states: empty while the dialog is not shown, otherwise whether its field is blank.
    // JudgeBox can so tell a blank field from no field.
    std::optional<bool> fieldBlank;
    if (look.Screen.Proposal.Shown) {
        fieldBlank = IsBlank(driver.Text(TWindow::Proposal, "Edit1"));
    }
    for (; boxesSeen_ < boxes.size(); ++boxesSeen_) {
        const TBox& box = boxes[boxesSeen_];
        const TBoxVerdict verdict =
            JudgeBox({box.Caption, box.Text, IconOf(box.Icon)}, game, fieldBlank);
        figures_.Count(verdict.Kind);
        for (const std::string& wrong : verdict.Wrong) {
            Fail(wrong);
        }
        if (box.Buttons != std::vector<std::string>{"OK"}) {
            Fail("the box \"" + Describe(box.Text) + "\" does not show one OK button");
        }
        // The dialog closed with OK, and the game took the proposal: a win or a loss.
        if ((verdict.Kind == TBoxKind::Won || verdict.Kind == TBoxKind::Lost) &&
            last_.Screen.Proposal.Shown && !look.Screen.Proposal.Shown) {
            ++figures_.ProposalsAccepted;
        }
    }
}

// Draws one move by the weights of what is in front and sends it. The branches call Note before
// the driver, so an event that makes the driver throw is already in the list of recent events.
void TMonkeyPlayer::Act(TDriver& driver, const TLook& look) {
    const TMoveWeights* weights = &testing::BoxWeights;
    TWindow window = TWindow::Title;
    switch (look.Front) {
    case TFront::Title:
        weights = &testing::TitleWeights;
        break;
    case TFront::Game:
        weights = &testing::GameWeights;
        window = TWindow::Game;
        break;
    case TFront::Dialog:
        weights = &testing::DialogWeights;
        window = TWindow::Proposal;
        break;
    case TFront::Box:
    case TFront::Nothing:
        break;
    }
    // The title window's weights add up to 364. A pick of 100 passes Letter (40), Accent (10),
    // Digit (10), Sign (5) and ControlKey (20); the 15 left is below Enter's 60, so the move is
    // Enter.
    const TMove move = testing::MoveAt(*weights, Below(testing::TotalWeight(*weights)));
    const bool box = look.Front == TFront::Box;
    // Note adds this to the event's line, so it has to be set before the first Note of the move.
    front_ = box ? "a box" : WindowName(window);

    const auto press = [&](TKey key, const char* name) {
        Note("key", name);
        driver.Press(key);
    };
    switch (move) {
    case TMove::Letter:
        TypeAny(driver, std::string(1, AnyOf(Letters)));
        break;
    case TMove::Accent: {
        const char32_t accent = AnyOf(Accents);
        std::ostringstream code;
        code << "U+" << std::hex << std::uppercase << static_cast<std::uint32_t>(accent);
        Note("type", code.str());
        driver.TypeUnicode(std::u32string(1, accent));
        break;
    }
    case TMove::Digit:
        TypeAny(driver, std::string(1, static_cast<char>('0' + Below(10))));
        break;
    case TMove::Sign:
        TypeAny(driver, std::string(1, AnyOf(Signs)));
        break;
    case TMove::ControlKey:
        ControlKey(driver);
        break;
    case TMove::Enter:
        // The draw stands before the capability test, so it is made with any driver and a missing
        // keypad does not shift the random sequence at this point.
        if (OneIn(5) && driver.Has(TCapability::KeypadEnter)) {
            press(TKey::KeypadEnter, "keypad Enter");
        } else {
            press(TKey::Enter, "Enter");
        }
        break;
    case TMove::Escape:
        press(TKey::Escape, "Esc");
        break;
    case TMove::Tab:
        if (OneIn(3)) {
            press(TKey::ShiftTab, "Shift+Tab");
        } else {
            press(TKey::Tab, "Tab");
        }
        break;
    case TMove::Space:
        press(TKey::Space, "Space");
        break;
    case TMove::Backspace:
        press(TKey::Backspace, "Backspace");
        break;
    case TMove::CtrlV:
        press(TKey::CtrlV, "Ctrl+V");
        break;
    case TMove::CtrlC:
        press(TKey::CtrlC, "Ctrl+C");
        break;
    case TMove::ShiftInsert:
        Paste(driver);
        break;
    case TMove::ClickButton:
        if (box) {
            Note("click", "the box's button");
            driver.Dismiss(TDismiss::Click);
        } else {
            ClickControl(driver, window, true);
        }
        break;
    case TMove::ClickAnywhere:
    case TMove::RightClick: // the drivers click with the left button only
        if (box) {
            Stray(driver, look); // nothing of a box but its button takes a click
        } else {
            ClickControl(driver, window, false);
        }
        break;
    case TMove::Close:
        if (box) {
            Note("close", "the box");
            driver.Dismiss(TDismiss::CloseBox);
        } else {
            Note("close", WindowName(window));
            driver.Close(window);
        }
        break;
    case TMove::Stray:
        Stray(driver, look);
        break;
    }
}

void TMonkeyPlayer::TypeAny(TDriver& driver, const std::string& characters) {
    Note("type", Describe(characters));
    driver.Type(characters);
}

// One time in six a held letter, with 1 to 8 repeats, if the driver can hold keys; otherwise a key
// from the table.
void TMonkeyPlayer::ControlKey(TDriver& driver) {
    if (OneIn(6) && driver.Has(TCapability::HeldKey)) {
        // Held on any window, a key acts once at most, whatever its repeats.
        const char letter = static_cast<char>('a' + Below(26));
        const int repeats = 1 + Below(8);
        Note("hold", std::string(1, letter) + " for " + std::to_string(repeats) + " repeats");
        driver.Hold(letter, repeats);
        return;
    }
    // The size must match the entries: a larger number would add pairs with a null name, from
    // which Note cannot build a string.
    static constexpr std::array<std::pair<TKey, const char*>, 13> Keys{{
        {TKey::Left, "Left"},
        {TKey::Right, "Right"},
        {TKey::Home, "Home"},
        {TKey::End, "End"},
        {TKey::Delete, "Delete"},
        {TKey::F1, "F1"},
        {TKey::ShiftEnter, "Shift+Enter"},
        {TKey::CtrlEnter, "Ctrl+Enter"},
        {TKey::ShiftEscape, "Shift+Esc"},
        {TKey::CtrlA, "Ctrl+A"},
        {TKey::CtrlX, "Ctrl+X"},
        {TKey::CtrlZ, "Ctrl+Z"},
        {TKey::AltF4, "Alt+F4"},
    }};
    // A copy of the entry, so that replacing Alt+F4 below leaves the table as it is.
    auto [key, name] = AnyOf(Keys);
    if (key == TKey::AltF4 && !driver.Has(TCapability::AltF4)) {
        key = TKey::Escape;
        name = "Esc";
    }
    Note("key", name);
    driver.Press(key);
}

// The twelve texts are equally likely, the default standing for the twelfth. Before the first
// question lastWord_ is empty, so the cases built on it give an empty or blank text.
std::string TMonkeyPlayer::ClipboardText() {
    std::string lower = lastWord_;
    std::transform(lower.begin(), lower.end(), lower.begin(), [](char c) {
        // std::tolower is undefined for negative values other than EOF, which accented bytes are
        // where char is signed.
        return static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    });
    switch (Below(12)) {
    case 0:
        return "chat";
    case 1:
        return "  maison ";
    case 2:
        // A hex escape takes in every hex digit that follows it. These end at j, a space, L and V;
        // a digit or a letter from A to F right after one would change the byte.
        return "d\xE9j\xE0 vu 2";
    case 3:
        return "\xC9L\xC8VE";
    case 4:
        return " \t  ";
    case 5:
        return {};
    case 6:
        return lastWord_; // the answer: a proposal that wins
    case 7:
        return "  " + lastWord_ + "\t";
    case 8:
        return lower;
    case 9:
        return "\x80\xDF\x01\x1F";
    case 10: {
        // A long text of letters, blanks and accents.
        static constexpr std::array<char, 6> Pieces{'a', 'Z', ' ', '\xE9', '\t', '\xFF'};
        std::string text;
        for (int i = 0; i < 5000; ++i) {
            text += AnyOf(Pieces);
        }
        return text;
    }
    default:
        return "A";
    }
}

// Without the capability the bare keys are sent, which paste whatever the clipboard holds; no text
// is drawn then.
void TMonkeyPlayer::Paste(TDriver& driver) {
    if (!driver.Has(TCapability::Paste)) {
        Note("key", "Shift+Insert");
        driver.Press(TKey::ShiftInsert);
        return;
    }
    const std::string text = ClipboardText();
    Note("paste", "\"" + Describe(text) + "\"");
    driver.Paste(text);
}

void TMonkeyPlayer::ClickControl(TDriver& driver, TWindow window, bool buttonsOnly) {
    // Kept in a variable because `control` may refer into it until the click is sent.
    const std::vector<std::string> controls = ControlsOf(window, buttonsOnly);
    const std::string& control = AnyOf(controls);
    Note("click", control + " of the " + WindowName(window));
    driver.Click(window, control);
}

void TMonkeyPlayer::Stray(TDriver& driver, const TLook& look) {
    // Any window shown, those under the one in front included, as the system delivers input.
    std::vector<TWindow> shown;
    for (const TWindow window : Windows) {
        if (SeenOf(look.Screen, window).Shown) {
            shown.push_back(window);
        }
    }
    if (shown.empty()) {
        // Nothing is noted, so the event count stands still and it is the time limit that still
        // bounds the loop.
        return;
    }
    const TWindow window = AnyOf(shown);
    if (OneIn(3)) {
        Note("stray close", WindowName(window));
        driver.Close(window);
        return;
    }
    const std::vector<std::string> controls = ControlsOf(window, false);
    const std::string& control = AnyOf(controls);
    Note("stray click", control + " of the " + WindowName(window));
    driver.Click(window, control);
}

// Closes whatever is in front, one layer a step, and looks again after each: box, dialog, game
// window, then the title window. These inputs skip Note, so they are not counted as events. The
// rules are still checked on the way, and the bound of 100 steps ends a run in which something
// refuses to close.
void TMonkeyPlayer::CloseDown(TDriver& driver, TLook look) {
    for (int step = 0; step < 100; ++step) {
        if (look.Ended) {
            Fail("the program ended while everything was being closed");
            return;
        }
        switch (look.Front) {
        case TFront::Box:
            // The way of closing alternates with the step: if Esc on an even step leaves the box
            // up, the next step tries its close box. The dialog below is handled alike.
            driver.Dismiss(step % 2 == 0 ? TDismiss::Escape : TDismiss::CloseBox);
            break;
        case TFront::Dialog:
            if (step % 2 == 0) {
                driver.Press(TKey::Escape);
            } else {
                driver.Close(TWindow::Proposal);
            }
            break;
        case TFront::Game:
            driver.Close(TWindow::Game);
            break;
        case TFront::Title: {
            // Taken from the look made before the title window is closed, since afterwards there
            // is nothing left to judge.
            const bool reached = look.Screen.Title.Active && look.Screen.Title.Enabled &&
                                 !look.Screen.Game.Shown && !look.Screen.Proposal.Shown;
            figures_.TitleReachedAtEnd = reached;
            if (!reached) {
                Fail("the title window is not active once everything else is closed");
            }
            driver.Close(TWindow::Title);
            // An empty result compares unequal to 0, so this catches a program still running as
            // well as one that ended with another exit code.
            if (driver.Result() != 0) {
                Fail("closing the title window did not end the program");
            }
            return;
        }
        // Sends nothing and looks again; LookAndCheck does the waiting for the program's end.
        case TFront::Nothing:
            break;
        }
        look = LookAndCheck(driver);
    }
    Fail("closing everything did not bring the title window back");
}

// The first broken rule ends the random play for good, as Over() also reads closingDown_. Later
// calls still reach AddFailure, which drops repeated texts.
void TMonkeyPlayer::Fail(const std::string& what) {
    closingDown_ = true;
    figures_.AddFailure(what, settings_.Seed, RecentEvents());
}

// Counts the event first, so numbering starts at 1. A line reads, for example, "#12 key Enter
// (title window in front)".
void TMonkeyPlayer::Note(const std::string& kind, const std::string& detail) {
    ++figures_.Events;
    ++figures_.EventKinds[kind];
    std::string line = "#" + std::to_string(figures_.Events) + " " + kind;
    if (!detail.empty()) {
        line += " " + detail;
    }
    if (!front_.empty()) {
        line += " (" + front_ + " in front)";
    }
    Remember(line);
}

void TMonkeyPlayer::Remember(const std::string& line) {
    recent_.push_back(line);
    // Keeps the latest 30 lines, program starts included, with the oldest at the front as
    // RecentEvents lists them.
    if (recent_.size() > 30) {
        recent_.pop_front();
    }
}

// The distribution includes both ends, hence bound - 1: Below(10) gives 0 to 9. A bound of 1 or
// less gives 0 without a draw, which also avoids an invalid range. The standard does not fix how
// the distribution maps the engine's numbers, so one seed may play differently with another
// standard library.
int TMonkeyPlayer::Below(int bound) {
    return bound <= 1 ? 0 : std::uniform_int_distribution<int>(0, bound - 1)(random_);
}

bool TMonkeyPlayer::OneIn(int n) {
    return Below(n) == 0;
}

} // namespace vorla::behaviour
