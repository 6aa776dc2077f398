// SPDX-License-Identifier: GPL-2.0-or-later
// The X driver through the behaviour scenarios' interface, on both programs: what it offers
// works as the interface says.
#include "x_driver.h"

#include <gtest/gtest.h>

namespace vorla::testing {
namespace {

using behaviour::TCapability;
using behaviour::TDismiss;
using behaviour::TDriver;
using behaviour::TKey;
using behaviour::TWindow;

class XDriverTest : public ::testing::TestWithParam<TProgramKind> {};

TEST_P(XDriverTest, OffersWhatRealInputCanDoAndNothingElse) {
    const TXDriver driver(GetParam());
    for (const TCapability offered :
         {TCapability::AltF4, TCapability::KeypadEnter, TCapability::HeldKey, TCapability::Pixels,
          TCapability::Resources}) {
        EXPECT_TRUE(driver.Has(offered)) << static_cast<int>(offered);
    }
    for (const TCapability unavailable :
         {TCapability::GameState, TCapability::Repaint, TCapability::WindowAlone,
          TCapability::Controls, TCapability::BoxContents}) {
        EXPECT_FALSE(driver.Has(unavailable)) << static_cast<int>(unavailable);
    }
}

class XDriverPlayTest : public XDriverTest {};

TEST_P(XDriverPlayTest, PlaysTheProgramThroughTheInterface) {
    TXDriver driver(GetParam());
    driver.Run([](TDriver& d) {
        d.StartProgram();
        EXPECT_TRUE(d.Shown(TWindow::Title));
        EXPECT_TRUE(d.Active(TWindow::Title));
        EXPECT_FALSE(d.Shown(TWindow::Game));
        EXPECT_FALSE(d.Result().has_value());

        d.Press(TKey::Enter);
        ASSERT_TRUE(d.Shown(TWindow::Game));
        EXPECT_TRUE(d.Active(TWindow::Game));
        // The game window's background: the blue tiles.
        const std::uint32_t tile = d.PixelAt(TWindow::Game, 5, 5);
        EXPECT_GT(tile & 0xFF, (tile >> 16) & 0xFF) << std::hex << tile;

        // A letter tried twice: the notice, which Enter dismisses.
        d.Type("QQ");
        const std::optional<behaviour::TBox> notice = d.Box();
        ASSERT_TRUE(notice.has_value());
        EXPECT_EQ(notice->Caption, "Vorla");
        d.Dismiss(TDismiss::Enter);
        EXPECT_FALSE(d.Box().has_value());
        EXPECT_EQ(d.Boxes().size(), 1u);

        d.Press(TKey::Enter); // "Proposer un mot"
        ASSERT_TRUE(d.Shown(TWindow::Proposal));
        EXPECT_TRUE(d.Active(TWindow::Proposal));
        d.Click(TWindow::Proposal, "BitBtn2"); // "Annuler"
        EXPECT_FALSE(d.Shown(TWindow::Proposal));
        EXPECT_TRUE(d.Active(TWindow::Game));

        d.Close(TWindow::Game);
        EXPECT_FALSE(d.Shown(TWindow::Game));
        EXPECT_TRUE(d.Active(TWindow::Title));
        EXPECT_FALSE(d.Box().has_value());
        EXPECT_FALSE(d.Result().has_value());

        d.Close(TWindow::Title);
        EXPECT_EQ(d.Result(), 0);
    });
}

// The setup's word list reaches the program: on ZOO, an O finds the whole word at once, and its
// notice comes up; on the shipped list one letter hardly ever does.
TEST_P(XDriverPlayTest, GivesTheProgramTheSetupsWordList) {
    TXDriver driver(GetParam());
    driver.Run([&driver](TDriver& d) {
        d.StartProgram(behaviour::TSetup{"ZOO\r\n", 1, {}});
        d.Press(TKey::Enter);
        ASSERT_TRUE(d.Shown(TWindow::Game));
        EXPECT_FALSE(d.Box().has_value());
        d.Type("o");
        const std::optional<behaviour::TBox> notice = d.Box();
        ASSERT_TRUE(notice.has_value())
            << "no notice of the word found: " << driver.DescribeWindows();
        EXPECT_EQ(notice->Caption, "Vorla");
    });
}

// A paste reaches the proposal field from the clipboard the driver offers: OK then judges a word
// (a notice) rather than refusing an empty field (the error box).
TEST_P(XDriverPlayTest, PastesFromTheClipboardItOffers) {
    TXDriver driver(GetParam());
    driver.Run([&driver](TDriver& d) {
        d.StartProgram(behaviour::TSetup{"ZOO\r\n", 1, {}});
        d.Press(TKey::Enter);
        d.Press(TKey::Enter); // "Proposer un mot"
        ASSERT_TRUE(d.Shown(TWindow::Proposal));
        d.Paste(" z\xF4o ");
        d.Press(TKey::Enter);
        const std::optional<behaviour::TBox> box = d.Box();
        ASSERT_TRUE(box.has_value()) << driver.DescribeWindows();
        EXPECT_EQ(box->Caption, "Vorla") << "the field was empty";
    });
}

INSTANTIATE_TEST_SUITE_P(Linux, XDriverTest, ::testing::Values(TProgramKind::Linux),
                         ProgramTestName);
INSTANTIATE_TEST_SUITE_P(Windows, XDriverTest, ::testing::Values(TProgramKind::Windows),
                         ProgramTestName);
INSTANTIATE_TEST_SUITE_P(Linux, XDriverPlayTest, ::testing::Values(TProgramKind::Linux),
                         ProgramTestName);
INSTANTIATE_TEST_SUITE_P(Windows, XDriverPlayTest, ::testing::Values(TProgramKind::Windows),
                         ProgramTestName);

} // namespace
} // namespace vorla::testing
