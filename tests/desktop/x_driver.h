// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include "behaviour/driver.h"
#include "desktop_client.h"
#include "program_under_test.h"

#include <QSize>
#include <filesystem>
#include <gtest/gtest.h>
#include <memory>
#include <string>

namespace vorla::testing {

// How long the program may take to learn that the window manager made one of its windows
// active, before the keys meant for that window are sent: longer where the program runs several
// times slower, as under the sanitizers (VORLA_DESKTOP_SETTLE_MS, in milliseconds).
int SettleMs();

// A window's caption and client size at 96 dpi, as the layout gives them.
std::string CaptionOf(behaviour::TWindow window);
QSize ClientSizeOf(behaviour::TWindow window);

// Test names after the program: "vorla", "vorla_exe".
std::string ProgramTestName(const ::testing::TestParamInfo<TProgramKind>& info);

// The built program driven as a player drives it: real key presses and clicks through the X
// server, its windows read through the window manager and the server's pixels. It runs the whole
// program only, given a row's setup through the program's test environment
// (runtime/test_environment.h), and sees no more of it than a player does: no control's text,
// focus or state, no box's text, no rules' state. Its pastes come from the clipboard it offers
// as another program would.
class TXDriver : public behaviour::TDriver {
public:
    explicit TXDriver(TProgramKind kind);
    ~TXDriver() override;
    TXDriver(const TXDriver&) = delete;
    TXDriver& operator=(const TXDriver&) = delete;

    // Starts the program for a screen of `dpi` dots per inch, with the setup's seed, words and
    // resources left out, and waits for its title window, shown and active (or for a box of its
    // start-up); false, with the reason in `error`, when neither comes.
    bool Launch(int dpi, std::string& error, const behaviour::TSetup& setup = {});
    // Offers `utf8` as another program's `selection` ("CLIPBOARD", "PRIMARY") until the next
    // offer, once the program can paste it; false when it cannot be offered.
    bool Offer(const char* selection, const std::string& utf8);
    TDesktopClient& Desktop() { return desktop_; }
    TProgram& Program() { return program_; }
    WindowId TitleWindow() const { return title_; }
    // Names of the windows the window manager holds, for messages; the active one starred.
    std::string DescribeWindows();

    static std::string NameOf(TProgramKind kind); // "qt-x11", "win32-wine"
    static bool Offers(behaviour::TCapability capability);

    std::string Name() const override { return NameOf(kind_); }
    bool Has(behaviour::TCapability capability) const override { return Offers(capability); }
    void Run(const std::function<void(behaviour::TDriver&)>& scenario) override;

    void StartProgram(const behaviour::TSetup& setup) override;
    void StartGame(const behaviour::TSetup& setup) override;
    void StartProposal(const behaviour::TSetup& setup) override;
    std::optional<int> Result() override;

    void Type(std::string_view text) override;
    void TypeUnicode(std::u32string_view text) override;
    void Press(behaviour::TKey key) override;
    void Hold(char letter, int repeats) override;
    void Click(behaviour::TWindow window, std::string_view control) override;
    void Paste(std::string_view text) override;
    void Close(behaviour::TWindow window) override;

    bool Shown(behaviour::TWindow window) override;
    bool Active(behaviour::TWindow window) override;
    bool Enabled(behaviour::TWindow window) override;
    std::string Focus() override;
    std::string Text(behaviour::TWindow window, std::string_view control) override;
    std::uint32_t PixelAt(behaviour::TWindow window, int x, int y) override;
    behaviour::TPicture Picture(behaviour::TWindow window) override;
    void RepaintWhole(behaviour::TWindow window) override;

    std::optional<behaviour::TBox> Box() override;
    std::vector<behaviour::TBox> Boxes() override;
    void Dismiss(behaviour::TDismiss how) override;

    behaviour::TGameState Game() override;
    std::string Proposal() override;

private:
    // Hands the setup's seed, words and resources left out to the program's next start, through
    // its test environment.
    void Give(const behaviour::TSetup& setup);
    [[noreturn]] void Fail(const std::string& reason);
    [[noreturn]] void Unavailable(const char* what);
    WindowId WindowOf(behaviour::TWindow window);
    WindowId BoxWindow();
    // Waits until the program has taken in the last input: the same windows, the same one active,
    // on four looks a settling time apart; and a window the input opened made active. `before`:
    // the windows before the input.
    void Settle(const std::vector<WindowId>& before);

    TProgramKind kind_;
    TDesktopClient desktop_;
    TProgram program_;
    bool started_ = false;
    std::filesystem::path resources_;        // the folder of the setup's word list, if any
    std::unique_ptr<TSelectionOffer> offer_; // the text last offered
    WindowId title_ = NoWindow;
    std::vector<behaviour::TBox> boxes_;
    WindowId lastBox_ = NoWindow;
};

} // namespace vorla::testing
