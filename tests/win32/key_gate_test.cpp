// SPDX-License-Identifier: GPL-2.0-or-later
#include "row_name.h"
#include "win32/toolkit/form.h"
#include "win32/toolkit/key_gate.h"

#include <gtest/gtest.h>
#include <ostream>
#include <string>
#include <vector>

namespace vorla {
namespace {

using testing::PrintTo; // GoogleTest prints a row as its name

// Where a key message goes: a window without a text field (the game window), and the text field
// of another window and that window itself (the proposal dialog).
enum class Target { Game, Field, Dialog };

// One message handed to the gate, with the answer expected for it. The rows fill it by position,
// so changing the order of the fields would change the meaning of every row.
struct GateStep {
    Target target;
    UINT message;
    WPARAM key;    // the virtual key, or the character of WM_CHAR
    // The test sets that bit on each key-up whatever stands here, so the rows leave it false for
    // releases.
    bool repeated; // the previous-state bit
    bool admitted;
};

// The steps run in order against one gate, so the answer expected for a step can depend on the
// steps before it.
struct GateRow {
    std::string name;
    std::vector<GateStep> steps;
};

// Two forms of their own, without the application (whose gate would keep the keys between rows):
// the gate is installed for the row alone.
struct GateRig {
    // The forms are already constructed when this body runs, so the edit can be added at once.
    // Both forms are asked for their handles before the gate is acquired.
    GateRig() {
        Field = Dialog.Add<win32::TEdit>(10, 10, 120, 21, "");
        Game.Handle();
        Dialog.Handle();
        win32::TKeyGate::Acquire();
    }
    // A destructor's body runs before the members are destroyed, so the gate is released while
    // both forms still exist.
    ~GateRig() { win32::TKeyGate::Release(); }
    // A copy would release the gate a second time for a single Acquire, and its Field would point
    // into the other rig's Dialog.
    GateRig(const GateRig&) = delete;
    GateRig& operator=(const GateRig&) = delete;

    HWND Window(Target target) const {
        switch (target) {
        case Target::Game:
            return Game.Handle();
        case Target::Field:
            return Field->Handle();
        case Target::Dialog:
            break;
        }
        return Dialog.Handle();
    }

    win32::TForm Game{{.ClientWidth = 200, .ClientHeight = 100}};
    win32::TForm Dialog{{.Border = TBorderStyle::None, .ClientWidth = 200, .ClientHeight = 100}};
    // Set in the constructor's body from what Dialog.Add returns; the rig never deletes it.
    win32::TEdit* Field;
};

class Win32KeyGate : public ::testing::TestWithParam<GateRow> {};

// Each step is made into a MSG and passed straight to Admit. Nothing is posted or dispatched, so
// the windows serve only to supply the handle the message names.
TEST_P(Win32KeyGate, AdmitsEachPressOnceAndEveryInjectedCharacter) {
    GateRig rig;
    const std::vector<GateStep>& steps = GetParam().steps;
    for (std::size_t i = 0; i < steps.size(); ++i) {
        const GateStep& step = steps[i];
        const bool up = step.message == WM_KEYUP || step.message == WM_SYSKEYUP;
        // The low word of a key message's lParam is the repeat count, one press here. The scan
        // code bits stay zero.
        LPARAM lParam = 1;
        // Windows sets the previous-state bit on every key-up, since the key was down until then.
        // KF_REPEAT is defined for the high word, hence the shift: 0x4000 becomes 0x40000000.
        if (step.repeated || up) {
            lParam |= LPARAM{KF_REPEAT} << 16;
        }
        // The transition bit marks a release. A key-up therefore ends with lParam 0xC0000001:
        // transition, previous state and a count of one.
        if (up) {
            lParam |= LPARAM{KF_UP} << 16;
        }
        MSG message{};
        message.hwnd = rig.Window(step.target);
        message.message = step.message;
        message.wParam = step.key;
        message.lParam = lParam;
        // An EXPECT lets the later steps run after a mismatch. The number in the message counts
        // from one, as one counts the lines of a row.
        EXPECT_EQ(win32::TKeyGate::Admit(message), step.admitted) << "step " << i + 1;
    }
}

// All injected characters share this one virtual key. A second character pressed before the first
// is released thus carries the previous-state bit although it is a new press.
constexpr WPARAM Packet = VK_PACKET;

// The rows set the two kinds of key against each other. A repeated VK_PACKET press is admitted
// with its character, while a repeated 'A' in the game window is refused with its own. A Return
// pressed in the game window is refused in the dialog, both as repeat and as release, but a
// VK_PACKET release there is admitted. In the text field a held 'A' goes on being admitted.
INSTANTIATE_TEST_SUITE_P(
    Sequences, Win32KeyGate,
    ::testing::Values(
        // Injected characters (SendInput with KEYEVENTF_UNICODE): each its own VK_PACKET press.
        GateRow{"InjectedLettersOneAfterTheOther",
                {{Target::Game, WM_KEYDOWN, Packet, false, true},
                 {Target::Game, WM_CHAR, L'e', false, true},
                 {Target::Game, WM_KEYUP, Packet, false, true},
                 {Target::Game, WM_KEYDOWN, Packet, false, true},
                 {Target::Game, WM_CHAR, L'e', false, true},
                 {Target::Game, WM_KEYUP, Packet, false, true}}},
        GateRow{"InjectedLetterPressedBeforeTheLastOnesRelease",
                {{Target::Game, WM_KEYDOWN, Packet, false, true},
                 {Target::Game, WM_CHAR, L'e', false, true},
                 {Target::Game, WM_KEYDOWN, Packet, true, true},
                 {Target::Game, WM_CHAR, L'e', true, true},
                 {Target::Game, WM_KEYUP, Packet, false, true},
                 {Target::Game, WM_KEYUP, Packet, false, true}}},
        GateRow{"InjectedLetterWithNoPressBefore",
                {{Target::Game, WM_KEYDOWN, Packet, true, true},
                 {Target::Game, WM_CHAR, 0xE9, true, true}}},
        GateRow{"InjectedLetterReleasedInAnotherWindow",
                {{Target::Game, WM_KEYDOWN, Packet, false, true},
                 {Target::Game, WM_CHAR, L'e', false, true},
                 {Target::Dialog, WM_KEYUP, Packet, false, true}}},
        // The real keys as ever.
        GateRow{"RealLetterHeldActsOnce",
                {{Target::Game, WM_KEYDOWN, 'A', false, true},
                 {Target::Game, WM_CHAR, L'a', false, true},
                 {Target::Game, WM_KEYDOWN, 'A', true, false},
                 {Target::Game, WM_CHAR, L'a', true, false},
                 {Target::Game, WM_KEYUP, 'A', false, true}}},
        GateRow{"RealLetterHeldOverAnInjectedOneStillActsOnce",
                {{Target::Game, WM_KEYDOWN, 'A', false, true},
                 {Target::Game, WM_CHAR, L'a', false, true},
                 {Target::Game, WM_KEYDOWN, Packet, false, true},
                 {Target::Game, WM_CHAR, L'e', false, true},
                 {Target::Game, WM_KEYUP, Packet, false, true},
                 {Target::Game, WM_KEYDOWN, 'A', true, false},
                 {Target::Game, WM_CHAR, L'a', true, false},
                 {Target::Game, WM_KEYUP, 'A', false, true}}},
        GateRow{"RealReleaseOfAnotherWindowsPress",
                {{Target::Game, WM_KEYDOWN, VK_RETURN, false, true},
                 {Target::Dialog, WM_KEYDOWN, VK_RETURN, true, false},
                 {Target::Dialog, WM_KEYUP, VK_RETURN, false, false}}},
        GateRow{"RealLetterHeldInTheFieldRepeats",
                {{Target::Field, WM_KEYDOWN, 'A', false, true},
                 {Target::Field, WM_CHAR, L'a', false, true},
                 {Target::Field, WM_KEYDOWN, 'A', true, true},
                 {Target::Field, WM_CHAR, L'a', true, true},
                 {Target::Field, WM_KEYUP, 'A', false, true}}}),
    ::vorla::testing::RowName());

} // namespace
} // namespace vorla
