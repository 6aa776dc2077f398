// SPDX-License-Identifier: GPL-2.0-or-later
#include "x_driver.h"

#include "layout/window_layouts.h"
#include "qt/toolkit/windows1252.h"
#include "rules/word_list.h"

#include <QImage>
#include <QRect>
#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <gtest/gtest.h>
#include <memory>
#include <utility>

namespace vorla::testing {

using behaviour::TCapability;
using behaviour::TDismiss;
using behaviour::TKey;
using behaviour::TWindow;

namespace {

// The description of `window`, where its controls lie at 96 dpi.
const layout::TForm& LayoutOf(TWindow window) {
    // Proposal breaks out to the return below the switch, so a value outside the enumeration gets
    // the dialog's layout as well and the function cannot run off its end.
    switch (window) {
    case TWindow::Title:
        return layout::TitleWindow;
    case TWindow::Game:
        return layout::GameWindow;
    case TWindow::Proposal:
        break;
    }
    return layout::ProposalDialog;
}

// The X keysym of a Windows-1252 byte: Latin-1 keysyms are the character's code; the bytes
// 0x80 to 0x9F that code a character are keysyms of its Unicode code. The five that code none
// have no key.
unsigned long KeysymOf(unsigned char byte) {
    // Byte 0xE9 has the same Unicode code, so it is its own keysym. Byte 0x80, the euro sign, has
    // code U+20AC and gives 0x010020AC. A byte of 0x80 to 0x9F that comes back unchanged codes no
    // character and gives 0, which Type refuses.
    const char32_t code = qt::UnicodeOfCode(byte);
    if (code == byte) {
        return byte < 0x80 || byte >= 0xA0 ? byte : 0;
    }
    return 0x01000000u | code;
}

} // namespace

// An unset, non-numeric, zero or negative value gives the default of 200 ms. The environment is
// read again at each call.
int SettleMs() {
    const char* value = std::getenv("VORLA_DESKTOP_SETTLE_MS");
    const int ms = value != nullptr ? std::atoi(value) : 0;
    return ms > 0 ? ms : 200;
}

std::string CaptionOf(TWindow window) {
    return std::string(LayoutOf(window).Caption);
}

QSize ClientSizeOf(TWindow window) {
    const layout::TForm& form = LayoutOf(window);
    return {form.ClientWidth, form.ClientHeight};
}

std::string ProgramTestName(const ::testing::TestParamInfo<TProgramKind>& info) {
    return ProgramName(info.param);
}

// Starts nothing: the program comes up in Launch, so a driver can be made just to ask what it
// offers.
TXDriver::TXDriver(TProgramKind kind)
    : kind_(kind) {}

std::string TXDriver::NameOf(TProgramKind kind) {
    return kind == TProgramKind::Linux ? "qt-x11" : "win32-wine";
}

// Static, so that DriverHas can ask before the tests run, with no driver made. A capability not
// listed here counts as lacking, a newly added one too.
bool TXDriver::Offers(TCapability capability) {
    switch (capability) {
    case TCapability::AltF4:
    case TCapability::KeypadEnter:
    case TCapability::HeldKey:
    case TCapability::Pixels:
    case TCapability::Resources:
    case TCapability::Paste:
        return true;
    default:
        return false;
    }
}

// ADD_FAILURE only records the failure and lets the code go on; the throw is what ends the
// scenario. Run catches it, so the failure is reported once.
void TXDriver::Fail(const std::string& reason) {
    ADD_FAILURE() << Name() << ": " << reason;
    throw behaviour::TDriverError(reason);
}

void TXDriver::Unavailable(const char* what) {
    Fail(std::string(what) + " is not available through X input");
}

// Without a display the scenario is not entered at all. Only TDriverError is caught here; any
// other exception goes on to the caller.
void TXDriver::Run(const std::function<void(behaviour::TDriver&)>& scenario) {
    if (!desktop_.Connected()) {
        ADD_FAILURE() << "no X display: run through tools/run-on-display.sh";
        return;
    }
    try {
        scenario(*this);
    } catch (const behaviour::TDriverError&) {
        // Recorded where it was thrown.
    }
    // TProgram stops the program, and with it whatever it left open.
}

bool TXDriver::Launch(int dpi, std::string& error, const behaviour::TSetup& setup) {
    // Must come before Start, since the settings are for the program's next start. If the word
    // list's folder cannot be made, Give throws through Fail rather than filling in `error`.
    Give(setup);
    desktop_.SetDpi(dpi);
    if (!program_.Start(kind_, dpi, error)) {
        return false;
    }
    // Set as soon as the process runs, before its window is awaited, so that Result can tell the
    // exit status of a program that ended without showing one.
    started_ = true;
    const std::string caption = CaptionOf(TWindow::Title);
    // Wine starts its server and services first.
    const int startMs = kind_ == TProgramKind::Windows ? 30000 : 5000;
    // Or a box of the start-up before it (a missing resource's), which is to wait for the
    // player; the title window is then found once it shows (WindowOf).
    if (!desktop_.WaitUntil(
            [&] { return !desktop_.WindowsNamed(caption).empty() || BoxWindow() != NoWindow; },
            startMs)) {
        error = "the title window never showed; windows: " + DescribeWindows();
        return false;
    }
    // A start-up box ends the launch early and successfully: title_ is not set on this path, and
    // WindowOf looks for the title window later.
    if (const WindowId box = BoxWindow(); box != NoWindow) {
        if (!desktop_.WaitUntil([&] { return desktop_.ActiveWindow() == box; }, startMs)) {
            error = "the start-up's box never became active; windows: " + DescribeWindows();
            return false;
        }
        TDesktopClient::Pause(SettleMs());
        return true;
    }
    // The first window with the caption: the game window has it too.
    title_ = desktop_.WindowsNamed(caption).front();
    // Keys go to the active window, so being shown is not enough. The pause that follows gives the
    // program time to learn that it is active.
    if (!desktop_.WaitUntil([&] { return desktop_.ActiveWindow() == title_; }, startMs)) {
        error = "the title window never became active; windows: " + DescribeWindows();
        return false;
    }
    TDesktopClient::Pause(SettleMs());
    return true;
}

// With windows A and B open and B active, gives "A" "B"* with each name in quotes.
std::string TXDriver::DescribeWindows() {
    std::string names;
    const WindowId active = desktop_.ActiveWindow();
    for (const WindowId window : desktop_.Clients()) {
        names += "\"" + desktop_.Name(window) + "\"" + (window == active ? "* " : " ");
    }
    return names;
}

TXDriver::~TXDriver() {
    if (!resources_.empty()) {
        // The overload that takes an error code does not throw on a failed removal, which matters
        // in a destructor.
        std::error_code ignored;
        std::filesystem::remove_all(resources_, ignored);
    }
}

// Each part of the setup is optional, and one that is absent sets no variable here.
void TXDriver::Give(const behaviour::TSetup& setup) {
    if (setup.Seed) {
        program_.Give("VORLA_TEST_SEED", std::to_string(*setup.Seed));
    }
    if (setup.Words) {
        // mkdtemp replaces the six X in place, so the string has to be writable, and afterwards it
        // holds the real folder's name.
        std::string folder = (std::filesystem::temp_directory_path() / "vorla-x-driver-XXXXXX");
        if (mkdtemp(folder.data()) == nullptr) {
            Fail("no folder for the word list: " + std::string(std::strerror(errno)));
        }
        std::error_code ignored;
        std::filesystem::remove_all(resources_, ignored); // an earlier start's
        resources_ = folder;
        // The stream is a temporary: it is flushed and closed at the end of this statement, so the
        // list is on disk before the program starts.
        std::ofstream(resources_ / std::string(TWordList::ResourceName), std::ios::binary)
            << *setup.Words;
        // Wine shows the root of the Linux files as drive Z:.
        program_.Give("VORLA_TEST_RESOURCES",
                      kind_ == TProgramKind::Windows ? "Z:" + folder : folder);
    }
    // Names are joined by commas with none at the ends: A and B give "A,B".
    std::string leftOut;
    for (const std::string& name : setup.MissingResources) {
        leftOut += (leftOut.empty() ? "" : ",") + name;
    }
    if (!leftOut.empty()) {
        program_.Give("VORLA_TEST_LEAVE_OUT", leftOut);
    }
}

void TXDriver::StartProgram(const behaviour::TSetup& setup) {
    std::string error;
    // 96 dpi is the scale of the layout descriptions. Click adds their coordinates unscaled, so
    // they fit the screen at this setting.
    if (!Launch(96, error, setup)) {
        Fail(error);
    }
}

// WindowAlone is not among the capabilities in Offers, so this and StartProposal only report a
// failure and end the scenario.
void TXDriver::StartGame(const behaviour::TSetup&) {
    Unavailable("the game window on its own");
}

void TXDriver::StartProposal(const behaviour::TSetup&) {
    Unavailable("the proposal dialog on its own");
}

// Empty both before a start and while the program runs; a value therefore means that it was
// started and has ended.
std::optional<int> TXDriver::Result() {
    if (!started_ || program_.Running()) {
        return std::nullopt;
    }
    return program_.ExitStatus();
}

// Callers list the windows before they send input, or a window opened at once would already be in
// `before` and not be seen as new.
void TXDriver::Settle(const std::vector<WindowId>& before) {
    const auto look = [&] {
        return std::make_pair(desktop_.ActiveWindow(), desktop_.Clients());
    };
    auto seen = look();
    // Three unchanged looks in a row after the first end the wait, so it takes at least 600 ms at
    // the default pause. Any change starts the count again: looks A, B, B, B, B take four pauses.
    // After 50 looks it goes on without failing, so a screen that keeps changing costs time, not
    // the test.
    for (int looks = 0, unchanged = 0; looks < 50 && unchanged < 3; ++looks) {
        TDesktopClient::Pause(SettleMs());
        const auto now = look();
        unchanged = now == seen ? unchanged + 1 : 0;
        seen = now;
    }
    // A window the input opened: the window manager makes it active, and the program learns it
    // a moment later.
    const std::vector<WindowId>& clients = seen.second;
    // The last client is taken for the newest. If it was there before the input, nothing new needs
    // activating. The result of the wait is not checked: a window that stays inactive is left for
    // the scenario's own Active check to find.
    if (!clients.empty() &&
        std::find(before.begin(), before.end(), clients.back()) == before.end()) {
        desktop_.WaitUntil([&] { return desktop_.ActiveWindow() == clients.back(); });
        TDesktopClient::Pause(SettleMs());
    }
}

// Settles once after the whole text, not after each character. A byte without a key fails at its
// turn, when the characters before it have already been sent.
void TXDriver::Type(std::string_view text) {
    const std::vector<WindowId> before = desktop_.Clients();
    for (const char c : text) {
        // char may be signed, in which case 0xF4 would be negative; the cast keeps it in 0 to 255.
        const unsigned long keysym = KeysymOf(static_cast<unsigned char>(c));
        if (keysym == 0) {
            Fail("no character has the Windows-1252 code of this byte");
        }
        desktop_.TypeKeysym(keysym);
    }
    Settle(before);
}

void TXDriver::TypeUnicode(std::u32string_view text) {
    const std::vector<WindowId> before = desktop_.Clients();
    for (const char32_t c : text) {
        // Codes below 0x100 are passed as they stand; others get the Unicode keysym prefix, so
        // U+0153 becomes 0x01000153.
        desktop_.TypeKeysym(c < 0x100 ? c : (0x01000000u | c));
    }
    Settle(before);
}

// Sends the key to whichever window is active, then settles, so the next question or key meets the
// program's reaction to this one.
void TXDriver::Press(TKey key) {
    const std::vector<WindowId> before = desktop_.Clients();
    switch (key) {
    case TKey::Enter:
        desktop_.Tap("Return");
        break;
    case TKey::KeypadEnter:
        desktop_.Tap("KP_Enter");
        break;
    case TKey::ShiftEnter:
        desktop_.Chord({"Shift_L", "Return"});
        break;
    case TKey::Escape:
        desktop_.Tap("Escape");
        break;
    case TKey::ShiftEscape:
        desktop_.Chord({"Shift_L", "Escape"});
        break;
    case TKey::Space:
        desktop_.Tap("space");
        break;
    case TKey::Tab:
        desktop_.Tap("Tab");
        break;
    case TKey::ShiftTab:
        desktop_.Chord({"Shift_L", "Tab"});
        break;
    case TKey::Backspace:
        desktop_.Tap("BackSpace");
        break;
    case TKey::Delete:
        desktop_.Tap("Delete");
        break;
    case TKey::Home:
        desktop_.Tap("Home");
        break;
    case TKey::End:
        desktop_.Tap("End");
        break;
    case TKey::Left:
        desktop_.Tap("Left");
        break;
    case TKey::Right:
        desktop_.Tap("Right");
        break;
    case TKey::AltF4:
        desktop_.Chord({"Alt_L", "F4"});
        break;
    case TKey::CtrlC:
        desktop_.Chord({"Control_L", "c"});
        break;
    case TKey::CtrlV:
        desktop_.Chord({"Control_L", "v"});
        break;
    case TKey::CtrlX:
        desktop_.Chord({"Control_L", "x"});
        break;
    case TKey::CtrlA:
        desktop_.Chord({"Control_L", "a"});
        break;
    case TKey::CtrlZ:
        desktop_.Chord({"Control_L", "z"});
        break;
    case TKey::ShiftInsert:
        desktop_.Chord({"Shift_L", "Insert"});
        break;
    case TKey::F1:
        desktop_.Tap("F1");
        break;
    default:
        // Throws, so an unknown key sends nothing and does not reach Settle.
        Fail("a key this driver does not know");
    }
    Settle(before);
}

void TXDriver::Hold(char letter, int repeats) {
    const std::vector<WindowId> before = desktop_.Clients();
    // toupper is undefined for negative values other than EOF, hence the cast to unsigned char
    // first.
    const std::string name(1, static_cast<char>(std::toupper(static_cast<unsigned char>(letter))));
    // The server's auto-repeat: a first repeat after 660 ms, then one each 40 ms.
    desktop_.Hold(name.c_str(), 660 + 40 * repeats + 20);
    Settle(before);
}

// The window's place comes from the X server and the control's from the layout, because X knows
// nothing of the controls inside. With the window at (100, 50) and a control at left 10, top 20,
// 75 wide and 25 high, the click lands at (147, 82).
void TXDriver::Click(TWindow window, std::string_view control) {
    const std::vector<WindowId> before = desktop_.Clients();
    const WindowId id = WindowOf(window);
    if (id == NoWindow) {
        Fail("the window to click is not shown");
    }
    const layout::TForm& form = LayoutOf(window);
    const auto found = std::find_if(form.Controls.begin(), form.Controls.end(),
                                    [&](const layout::TControl& c) { return c.Name == control; });
    if (found == form.Controls.end()) {
        Fail("no control " + std::string(control) + " to click in that window");
    }
    desktop_.Click(desktop_.Geometry(id).topLeft() +
                   QRect(found->Left, found->Top, found->Width, found->Height).center());
    Settle(before);
}

bool TXDriver::Offer(const char* selection, const std::string& utf8) {
    // The old offer goes before the new one is made. Assignment alone would build the new one
    // first and destroy the old one after it, when the selection has already been claimed again.
    offer_.reset();
    offer_ = std::make_unique<TSelectionOffer>(selection, utf8);
    if (!offer_->Offered()) {
        return false;
    }
    // Wine takes the list of forms of a new clipboard as soon as it is offered, and pastes from
    // what it took: a paste before then would paste the clipboard it held. Qt asks at the paste.
    if (kind_ == TProgramKind::Windows && std::string_view(selection) == "CLIPBOARD") {
        // A first request shows that Wine has come for the new contents. If none comes before the
        // wait runs out, the offer counts as failed.
        return desktop_.WaitUntil([&] { return offer_->Requests() > 0; });
    }
    return true;
}

void TXDriver::Paste(std::string_view text) {
    const std::vector<WindowId> before = desktop_.Clients();
    // As another program offers what the player copied there.
    if (!Offer("CLIPBOARD", qt::FromWin1252(text).toStdString())) {
        Fail("the clipboard could not be offered");
    }
    desktop_.Chord({"Shift_L", "Insert"});
    Settle(before);
}

void TXDriver::Close(TWindow window) {
    const std::vector<WindowId> before = desktop_.Clients();
    const WindowId id = WindowOf(window);
    if (id == NoWindow) {
        Fail("the window to close is not shown");
    }
    desktop_.Close(id);
    Settle(before);
}

// The title and game windows share a caption, so title_ tells them apart. The proposal dialog is
// found by its caption alone.
WindowId TXDriver::WindowOf(TWindow window) {
    if (window == TWindow::Proposal) {
        const std::vector<WindowId> dialogs = desktop_.WindowsNamed(CaptionOf(window));
        return dialogs.empty() ? NoWindow : dialogs.front();
    }
    if (title_ == NoWindow) {
        // Shown after a box of the start-up: the one window of its caption and size.
        const std::vector<WindowId> titles =
            desktop_.WindowsNamed(CaptionOf(TWindow::Title), ClientSizeOf(TWindow::Title));
        // With no match or several, title_ stays unset and the next call tries again. Once found
        // it is kept, even after the window closes.
        title_ = titles.size() == 1 ? titles.front() : NoWindow;
    }
    for (const WindowId id : desktop_.WindowsNamed(CaptionOf(window))) {
        // With title_ 7 and windows 7 and 9 of that caption, Title gives 7 and Game gives 9. Once
        // 7 has closed it is no longer listed, and Title gives NoWindow.
        if ((id == title_) == (window == TWindow::Title)) {
            return id;
        }
    }
    return NoWindow;
}

bool TXDriver::Shown(TWindow window) {
    return WindowOf(window) != NoWindow;
}

bool TXDriver::Active(TWindow window) {
    const WindowId id = WindowOf(window);
    // The first test keeps a window that is not shown from matching when no window is active.
    return id != NoWindow && desktop_.ActiveWindow() == id;
}

bool TXDriver::Enabled(TWindow) {
    // Unavailable does not return, so no value is needed here or in the other queries that X
    // cannot answer.
    Unavailable("whether a window takes input");
}

std::string TXDriver::Focus() {
    Unavailable("the control that has the focus");
}

std::string TXDriver::Text(TWindow, std::string_view) {
    Unavailable("a control's text");
}

std::uint32_t TXDriver::PixelAt(TWindow window, int x, int y) {
    const WindowId id = WindowOf(window);
    if (id == NoWindow) {
        Fail("the window is not shown");
    }
    const QImage image = desktop_.Grab(id);
    // Coordinates count from 0 at the top left of the grabbed image; x equal to its width is
    // already outside.
    if (!image.valid(x, y)) {
        Fail("the pixel lies outside the window");
    }
    // The mask drops the alpha byte: 0xFF102030 becomes 0x102030.
    return image.pixel(x, y) & 0xFFFFFFu;
}

behaviour::TPicture TXDriver::Picture(TWindow window) {
    const WindowId id = WindowOf(window);
    if (id == NoWindow) {
        Fail("the window is not shown");
    }
    const QImage image = desktop_.Grab(id);
    behaviour::TPicture picture{image.width(), image.height(), {}};
    picture.Pixels.reserve(static_cast<std::size_t>(image.width()) *
                           static_cast<std::size_t>(image.height()));
    // Row by row from the top, so pixel (x, y) is at index y * width + x: in a picture 3 wide, (2,
    // 1) is at 5.
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            picture.Pixels.push_back(image.pixel(x, y) & 0xFFFFFFu);
        }
    }
    return picture;
}

void TXDriver::RepaintWhole(TWindow) {
    Unavailable("a repaint on request");
}

WindowId TXDriver::BoxWindow() {
    for (const WindowId id : desktop_.Clients()) {
        const std::string name = desktop_.Name(id);
        // The name "Erreur" is enough by itself; a window named "Vorla" is a box only if it is
        // transient for another window.
        if (name == "Erreur" || (name == "Vorla" && desktop_.TransientFor(id) != NoWindow)) {
            return id;
        }
    }
    return NoWindow;
}

// A box's caption is all X shows of it (window names of the game's boxes are plain ASCII).
std::optional<behaviour::TBox> TXDriver::Box() {
    const WindowId id = BoxWindow();
    if (id == NoWindow) {
        return std::nullopt;
    }
    behaviour::TBox box;
    box.Caption = desktop_.Name(id);
    // Asking again about the same box must not record it twice, so its window id is compared with
    // the last one seen. A box is recorded only when some call looks while it is up.
    if (id != lastBox_) {
        lastBox_ = id;
        boxes_.push_back(box);
    }
    return box;
}

std::vector<behaviour::TBox> TXDriver::Boxes() {
    // Records a box that is up now but has not been asked about yet, so that the list includes it.
    Box();
    return boxes_;
}

void TXDriver::Dismiss(TDismiss how) {
    const std::vector<WindowId> before = desktop_.Clients();
    const WindowId id = BoxWindow();
    if (id == NoWindow) {
        Fail("no box to dismiss");
    }
    // Recorded before it goes, so that Boxes still counts a box that the scenario dismissed
    // without looking at it.
    Box();
    switch (how) {
    case TDismiss::Enter:
        desktop_.Tap("Return");
        break;
    case TDismiss::Escape:
        desktop_.Tap("Escape");
        break;
    case TDismiss::CloseBox:
        desktop_.Close(id);
        break;
    case TDismiss::Click: {
        // The box's one button, centred at its foot.
        const QRect area = desktop_.Geometry(id);
        // For a box at (100, 100), 300 wide and 120 high, the click is at (249, 199), 20 pixels
        // above its last row.
        desktop_.Click(QPoint(area.center().x(), area.bottom() - 20));
        break;
    }
    }
    // An empty name is taken to mean that the window is gone. The wait is on this id, not on there
    // being no box, so a second box that follows at once does not hold it up.
    if (!desktop_.WaitUntil([&] { return desktop_.Name(id).empty(); })) {
        Fail("the box stayed up");
    }
    // `before` includes the dismissed box, so a window that its dismissal opened counts as new and
    // is awaited until active.
    Settle(before);
}

behaviour::TGameState TXDriver::Game() {
    Unavailable("the rules' state of the game");
}

std::string TXDriver::Proposal() {
    Unavailable("the accepted proposal");
}

} // namespace vorla::testing
