// SPDX-License-Identifier: GPL-2.0-or-later
#include "behaviour/scenario.h"

#include <cstdlib>
#include <sstream>
#include <string_view>

namespace vorla::behaviour {

// Sorts out which scenario rows the test program's driver can play, and runs and checks scenarios.
// Playable in scenario.h asks WhyLeftOut about each row and adds the refused ones to the list
// returned here, which the test at the end reports as skipped. The list is a function-local
// static, so it is ready even for callers that run during static initialisation.
std::vector<std::string>& LeftOutRows() {
    static std::vector<std::string> rows;
    return rows;
}

namespace {

const char* NameOf(TCapability capability) {
    switch (capability) {
    case TCapability::AltF4:
        return "Alt+F4";
    case TCapability::KeypadEnter:
        return "the keypad's Enter";
    case TCapability::HeldKey:
        return "a held key";
    case TCapability::Paste:
        return "pasting";
    case TCapability::Pixels:
        return "reading pixels";
    case TCapability::GameState:
        return "reading the game's state";
    case TCapability::Resources:
        return "replacing resources";
    case TCapability::Repaint:
        return "repainting a window whole";
    case TCapability::WindowAlone:
        return "window started on its own";
    case TCapability::Controls:
        return "reading controls";
    case TCapability::BoxContents:
        return "reading a box's text";
    }
    // Reached only by a value with no case above; the reason then reads "offers no ?".
    return "?";
}

} // namespace

std::string WhyLeftOut(const TNeeds& needs) {
    // VORLA_PLAY_KNOWN_FAULTS=1 plays them all the same, for whoever fixes them.
    const char* playFaults = std::getenv("VORLA_PLAY_KNOWN_FAULTS");
    // Only the exact value "1" lifts a known fault; "0" or an empty value leaves the row out.
    // Lifting it does not skip the capability check below.
    if (!needs.KnownFaultOn.empty() && needs.KnownFaultOn == DriverName() &&
        (playFaults == nullptr || std::string_view(playFaults) != "1")) {
        return "known fault on " + needs.KnownFaultOn + ", being fixed: " + needs.KnownFault;
    }
    // Stops at the first missing capability, so a row lacking both Paste and Pixels, listed in
    // that order, is reported for pasting alone.
    for (const TCapability capability : needs.Capabilities) {
        if (!DriverHas(capability)) {
            return "the " + DriverName() + " driver offers no " + NameOf(capability);
        }
    }
    return {};
}

void Play(const std::function<void(TDriver&)>& scenario) {
    const std::unique_ptr<TDriver> driver = MakeDriver();
    driver->Run(scenario);
}

void ExpectNotice(const std::optional<TBox>& box, const std::string& text) {
    // ASSERT_TRUE returns from this helper when the box is empty, which keeps the dereferences
    // below valid; the calling scenario itself goes on.
    ASSERT_TRUE(box.has_value()) << "no notice is up; expected: " << text;
    EXPECT_EQ(box->Caption, "Vorla");
    EXPECT_EQ(box->Text, text);
    EXPECT_EQ(box->Icon, TIcon::None);
    EXPECT_EQ(box->Buttons, std::vector<std::string>{"OK"});
}

void ExpectErrorBox(const std::optional<TBox>& box, const std::string& text) {
    ASSERT_TRUE(box.has_value()) << "no error box is up; expected: " << text;
    EXPECT_EQ(box->Caption, "Vorla");
    EXPECT_EQ(box->Text, text);
    EXPECT_EQ(box->Icon, TIcon::Error);
    EXPECT_EQ(box->Buttons, std::vector<std::string>{"OK"});
}

// Rows of the scenarios that this front end's driver cannot play, or that a known fault being fixed
// keeps out of its run, listed rather than left out in silence.
TEST(Behaviour, RowsLeftOutOfThisRun) {
    // With nothing left out the case passes; it shows as skipped only when there are rows to list.
    if (LeftOutRows().empty()) {
        return;
    }
    std::ostringstream list;
    for (const std::string& row : LeftOutRows()) {
        list << "\n  " << row;
    }
    GTEST_SKIP() << LeftOutRows().size() << " rows left out of the " << DriverName()
                 << " run:" << list.str();
}

} // namespace vorla::behaviour
