// SPDX-License-Identifier: GPL-2.0-or-later
// The behaviour scenarios' driver for the Qt front end, in the test process: the windows on the
// offscreen platform, input delivered to their QWindow as the platform delivers it, message boxes
// through the window tests' ModalBoxCatcher.
#include "behaviour/driver.h"
#include "behaviour/gui_calls.h"
#include "oracle/game_invariants.h"
#include "qt/app/startup.h"
#include "qt/forms/game_window.h"
#include "qt/forms/proposal_dialog.h"
#include "qt/forms/title_window.h"
#include "qt/game/game_rig.h"
#include "qt/support/modal_box_catcher.h"
#include "qt/support/pixels.h"
#include "qt/toolkit/windows1252.h"
#include "runtime/random.h"

#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QEventLoop>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <map>
#include <memory>
#include <optional>

namespace vorla::behaviour {
namespace {

using testing::BoxAnswer;
using testing::ModalBoxCatcher;

// The window that keyboard input reaches: the modal one, else the active one.
QWindow* InputWindow() {
    QWidget* window = QApplication::activeModalWidget();
    if (window == nullptr) {
        window = QApplication::activeWindow();
    }
    if (window == nullptr && QApplication::focusWidget() != nullptr) {
        window = QApplication::focusWidget()->window();
    }
    return window != nullptr ? window->windowHandle() : nullptr;
}

std::uintptr_t Attention() {
    auto marker = reinterpret_cast<std::uintptr_t>(QApplication::activeModalWidget());
    for (const QWidget* window : QApplication::topLevelWidgets()) {
        if (window->isVisible()) {
            marker = marker * 31 + reinterpret_cast<std::uintptr_t>(window);
        }
    }
    return marker;
}

bool AttentionTaken() {
    const QWidget* modal = QApplication::activeModalWidget();
    return modal != nullptr ? modal->isActiveWindow() : QApplication::activeWindow() != nullptr;
}

struct TKeyStroke {
    Qt::Key Key;
    Qt::KeyboardModifiers Modifiers;
    QString Text = {}; // what the key types, as a keyboard reports it
};

std::optional<TKeyStroke> StrokeOf(TKey key) {
    switch (key) {
    case TKey::Enter:
        return TKeyStroke{Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r")};
    case TKey::KeypadEnter:
        return TKeyStroke{Qt::Key_Enter, Qt::KeypadModifier, QStringLiteral("\r")};
    case TKey::CtrlEnter:
        return TKeyStroke{Qt::Key_Return, Qt::ControlModifier, QStringLiteral("\r")};
    case TKey::ShiftEnter:
        return TKeyStroke{Qt::Key_Return, Qt::ShiftModifier, QStringLiteral("\r")};
    case TKey::Escape:
        return TKeyStroke{Qt::Key_Escape, Qt::NoModifier, QStringLiteral("\x1B")};
    case TKey::ShiftEscape:
        return TKeyStroke{Qt::Key_Escape, Qt::ShiftModifier, QStringLiteral("\x1B")};
    case TKey::Space:
        return TKeyStroke{Qt::Key_Space, Qt::NoModifier, QStringLiteral(" ")};
    case TKey::Tab:
        return TKeyStroke{Qt::Key_Tab, Qt::NoModifier, QStringLiteral("\t")};
    case TKey::ShiftTab:
        return TKeyStroke{Qt::Key_Backtab, Qt::ShiftModifier};
    case TKey::Backspace:
        return TKeyStroke{Qt::Key_Backspace, Qt::NoModifier, QStringLiteral("\b")};
    case TKey::Delete:
        return TKeyStroke{Qt::Key_Delete, Qt::NoModifier, QStringLiteral("\x7F")};
    case TKey::Home:
        return TKeyStroke{Qt::Key_Home, Qt::NoModifier};
    case TKey::End:
        return TKeyStroke{Qt::Key_End, Qt::NoModifier};
    case TKey::Left:
        return TKeyStroke{Qt::Key_Left, Qt::NoModifier};
    case TKey::Right:
        return TKeyStroke{Qt::Key_Right, Qt::NoModifier};
    case TKey::CtrlC:
        return TKeyStroke{Qt::Key_C, Qt::ControlModifier, QStringLiteral("\x03")};
    case TKey::CtrlV:
        return TKeyStroke{Qt::Key_V, Qt::ControlModifier, QStringLiteral("\x16")};
    case TKey::CtrlX:
        return TKeyStroke{Qt::Key_X, Qt::ControlModifier, QStringLiteral("\x18")};
    case TKey::CtrlA:
        return TKeyStroke{Qt::Key_A, Qt::ControlModifier, QStringLiteral("\x01")};
    case TKey::CtrlZ:
        return TKeyStroke{Qt::Key_Z, Qt::ControlModifier, QStringLiteral("\x1A")};
    case TKey::ShiftInsert:
        return TKeyStroke{Qt::Key_Insert, Qt::ShiftModifier};
    case TKey::F1:
        return TKeyStroke{Qt::Key_F1, Qt::NoModifier};
    case TKey::AltF4:
        // The window manager's, which no window of the program sees in-process.
        return std::nullopt;
    }
    return std::nullopt;
}

// The key a keyboard reports for a typed character: Qt's key codes for Latin-1 characters are
// their upper-case code points.
Qt::Key KeyOfCharacter(QChar c) {
    const char16_t upper = c.toUpper().unicode();
    switch (c.unicode()) {
    case u' ':
        return Qt::Key_Space;
    case u'\b':
        return Qt::Key_Backspace;
    case u'\t':
        return Qt::Key_Tab;
    case u'\r':
        return Qt::Key_Return;
    case u'\x1B':
        return Qt::Key_Escape;
    default:
        break;
    }
    return upper >= 0x21 && upper <= 0xFF ? static_cast<Qt::Key>(upper) : Qt::Key_unknown;
}

TIcon IconOf(QMessageBox::Icon icon) {
    switch (icon) {
    case QMessageBox::Critical:
        return TIcon::Error;
    case QMessageBox::Warning:
        return TIcon::Warning;
    case QMessageBox::Information:
        return TIcon::Information;
    case QMessageBox::Question:
        return TIcon::Question;
    case QMessageBox::NoIcon:
        break;
    }
    return TIcon::None;
}

TBox BoxOf(const testing::CaughtBox& caught) {
    TBox box;
    box.Caption = qt::ToWin1252(caught.Caption);
    box.Text = qt::ToWin1252(caught.Text);
    box.Icon = IconOf(caught.Icon);
    for (const QString& button : caught.Buttons) {
        box.Buttons.push_back(qt::ToWin1252(button));
    }
    return box;
}

class TQtDriver : public TDriver {
public:
    TQtDriver()
        : calls_(Attention, AttentionTaken) {}

    std::string Name() const override { return DriverName(); }
    bool Has(TCapability capability) const override { return DriverHas(capability); }

    void Run(const std::function<void(TDriver&)>& scenario) override {
        ModalBoxCatcher catcher(BoxAnswer::Leave);
        catcher_ = &catcher;
        QTimer ticker;
        // Each tick goes through the event queue, so that a call that opens a modal loop leaves
        // the timer free to fire inside it.
        const auto tick = [this] {
            calls_.Tick();
        };
        QObject::connect(&ticker, &QTimer::timeout, &ticker,
                         [tick] { QMetaObject::invokeMethod(qApp, tick, Qt::QueuedConnection); });
        ticker.start(5);
        calls_.Run([&] { scenario(*this); },
                   [&] {
                       CloseWhatIsLeft(*this, [this] {
                           return calls_.Busy() || calls_.Ask<bool>("is the program running",
                                                                    [this] { return program_; });
                       });
                   },
                   [this](const std::function<bool()>& over) { Idle(over); });
        ticker.stop();
        QCoreApplication::processEvents();
        catcher_ = nullptr;
        rig_.reset();
        resources_.reset();
    }

    void StartProgram(const TSetup& setup) override {
        calls_.Call("start the program", [this, setup] {
            if (program_ || rig_ != nullptr) {
                Fail("the program is started once per scenario, before any window of its own");
            }
            result_.reset();
            program_ = true;
            programSetup_ = setup;
        });
        WaitUntil("the title window or an error box of the start-up", [this] {
            return catcher_->Up() != nullptr ||
                   (qt::Form1 != nullptr && qt::Form1->isVisible() && qt::Form1->isActiveWindow());
        });
    }

    void StartGame(const TSetup& setup) override { StartRig(setup, TWindow::Game); }
    void StartProposal(const TSetup& setup) override { StartRig(setup, TWindow::Proposal); }

    std::optional<int> Result() override {
        return calls_.Ask<std::optional<int>>("read the result", [this] { return result_; });
    }

    void Type(std::string_view text) override {
        for (const char byte : text) {
            TypeCharacter(qt::FromWin1252(std::string_view(&byte, 1)));
        }
    }

    void TypeUnicode(std::u32string_view text) override {
        for (const char32_t code : text) {
            TypeCharacter(QString::fromUcs4(&code, 1));
        }
    }

    void Press(TKey key) override {
        const std::optional<TKeyStroke> stroke = StrokeOf(key);
        if (!stroke) {
            Fail("the Qt driver cannot press this key in-process");
        }
        calls_.Call("press a key",
                    [stroke = *stroke] { Stroke(stroke.Key, stroke.Modifiers, stroke.Text); });
    }

    void Hold(char letter, int repeats) override {
        calls_.Call("hold a key", [letter, repeats] {
            const QString text(QChar::fromLatin1(letter));
            const Qt::Key key = KeyOfCharacter(text.at(0));
            QWindow* window = Target();
            qt_handleKeyEvent(window, QEvent::KeyPress, key, Qt::NoModifier, text);
            for (int repeat = 0; repeat < repeats; ++repeat) {
                // Repeats go to whichever window has the keyboard by then, as the platform's do.
                window = Target();
                qt_handleKeyEvent(window, QEvent::KeyRelease, key, Qt::NoModifier, text, true);
                qt_handleKeyEvent(window, QEvent::KeyPress, key, Qt::NoModifier, text, true);
            }
            qt_handleKeyEvent(Target(), QEvent::KeyRelease, key, Qt::NoModifier, text);
        });
    }

    void Click(TWindow window, std::string_view control) override {
        calls_.Call("click " + std::string(control), [this, window, name = std::string(control)] {
            QWidget* form = Form(window);
            auto* widget = qobject_cast<QWidget*>(Control(window, name));
            if (widget == nullptr) {
                Fail(name + " is not a control that can be clicked");
            }
            // Through the window, so that a window under a modal one does not get it.
            QTest::mouseClick(form->windowHandle(), Qt::LeftButton, Qt::NoModifier,
                              widget->mapTo(form, widget->rect().center()));
        });
    }

    void Paste(std::string_view text) override {
        calls_.Call("paste", [words = std::string(text)] {
            QApplication::clipboard()->setText(qt::FromWin1252(words));
            Stroke(Qt::Key_Insert, Qt::ShiftModifier, QString());
        });
    }

    void Close(TWindow window) override {
        calls_.Call("close a window", [this, window] { Form(window)->close(); });
    }

    bool Shown(TWindow window) override {
        return calls_.Ask<bool>("is it shown", [this, window] {
            QWidget* form = FormOrNull(window);
            return form != nullptr && form->isVisible();
        });
    }

    bool Active(TWindow window) override {
        return calls_.Ask<bool>("is it active", [this, window] {
            QWidget* form = FormOrNull(window);
            // Activation reaches a window through the event queue.
            static_cast<void>(
                QTest::qWaitFor([form] { return form != nullptr && form->isActiveWindow(); }, 200));
            return form != nullptr && form->isActiveWindow();
        });
    }

    bool Enabled(TWindow window) override {
        return calls_.Ask<bool>("is it enabled", [this, window] {
            QWidget* form = FormOrNull(window);
            const QWidget* modal = QApplication::activeModalWidget();
            return form != nullptr && form->isVisible() && form->isEnabled() &&
                   (modal == nullptr || modal == form);
        });
    }

    std::string Focus() override {
        return calls_.Ask<std::string>("which control has the focus", [this] {
            static_cast<void>(
                QTest::qWaitFor([] { return QApplication::focusWidget() != nullptr; }, 200));
            const QWidget* focused = QApplication::focusWidget();
            for (const TWindow window : {TWindow::Title, TWindow::Game, TWindow::Proposal}) {
                if (FormOrNull(window) == nullptr) {
                    continue;
                }
                for (const auto& [name, control] : Controls(window)) {
                    if (control != nullptr && control == focused) {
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
            const QImage image = testing::GrabImage(Form(window));
            if (!image.rect().contains(x, y)) {
                Fail("the pixel is outside the window");
            }
            return static_cast<std::uint32_t>(image.pixel(x, y) & 0xFFFFFFu);
        });
    }

    TPicture Picture(TWindow window) override {
        return calls_.Ask<TPicture>("read a window's pixels", [this, window] {
            QWidget* form = Form(window);
            // The screen's pixels, as the window's paints have left them: grabbing the widget
            // would paint it afresh.
            const QImage image = form->screen()
                                     ->grabWindow(form->winId())
                                     .toImage()
                                     .convertToFormat(QImage::Format_RGB32);
            if (image.isNull()) {
                Fail("the window shows nothing");
            }
            TPicture picture{image.width(), image.height(), {}};
            picture.Pixels.reserve(static_cast<std::size_t>(image.width()) *
                                   static_cast<std::size_t>(image.height()));
            for (int y = 0; y < image.height(); ++y) {
                const auto* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
                for (int x = 0; x < image.width(); ++x) {
                    picture.Pixels.push_back(row[x] & 0xFFFFFFu);
                }
            }
            return picture;
        });
    }

    void RepaintWhole(TWindow window) override {
        calls_.Call("repaint a window", [this, window] { Form(window)->repaint(); });
    }

    std::optional<TBox> Box() override {
        return calls_.Ask<std::optional<TBox>>("read the box", [this]() -> std::optional<TBox> {
            const testing::CaughtBox* up = catcher_->Up();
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
            for (const testing::CaughtBox& caught : catcher_->Boxes()) {
                boxes.push_back(BoxOf(caught));
            }
            return boxes;
        });
    }

    void Dismiss(TDismiss how) override {
        calls_.Call("dismiss the box", [this, how] {
            catcher_->Up();
            const BoxAnswer answer = how == TDismiss::Click    ? BoxAnswer::Click
                                     : how == TDismiss::Enter  ? BoxAnswer::Enter
                                     : how == TDismiss::Escape ? BoxAnswer::Escape
                                                               : BoxAnswer::Close;
            if (!catcher_->Answer(answer)) {
                Fail("no message box is up to dismiss");
            }
        });
    }

    TGameState Game() override {
        return calls_.Ask<TGameState>("read the game", [this] {
            const qt::TForm2* window = static_cast<qt::TForm2*>(Form(TWindow::Game));
            const TGameSnapshot game(window->GameForTests());
            return TGameState{game.Question, game.Score,   game.Misses,
                              game.Word,     game.Pattern, game.Tried};
        });
    }

    std::string Proposal() override {
        return calls_.Ask<std::string>("read the proposal", [] { return ::vorla::Proposal; });
    }

private:
    // The GUI thread between calls. The program's own event loop (QApplication::exec) must be
    // the outermost one, so a program started by a call runs from here rather than inside it.
    void Idle(const std::function<bool()>& over) {
        while (!over()) {
            if (programSetup_) {
                const TSetup setup = *programSetup_;
                programSetup_.reset();
                const TSetupResources resources(setup);
                const std::function<void()> seeding = qt::TForm1::SeedGenerator;
                if (setup.Seed) {
                    qt::TForm1::SeedGenerator = [seeding, seed = *setup.Seed] {
                        seeding();
                        RandSeed(seed);
                    };
                }
                const int exitCode = qt::RunApplication();
                qt::TForm1::SeedGenerator = seeding;
                program_ = false;
                result_ = exitCode;
                continue;
            }
            QEventLoop idle;
            QTimer watch;
            QObject::connect(&watch, &QTimer::timeout, &idle, [&] {
                if (over() || programSetup_) {
                    idle.quit();
                }
            });
            watch.start(5);
            idle.exec();
        }
    }

    // Asks `question` until it holds, within a bound.
    void WaitUntil(const std::string& what, const std::function<bool()>& question) {
        for (int asked = 0; asked < 1000; ++asked) {
            if (calls_.Ask<bool>("wait for " + what, question)) {
                return;
            }
        }
        Fail("waited in vain for " + what);
    }

    // A key's press, delivered at once to the window that has the keyboard, and its release
    // through the event queue, as the platform's: a press that opens a modal window has its
    // release arrive there.
    static void Stroke(Qt::Key key, Qt::KeyboardModifiers modifiers, const QString& text) {
        QWindow* window = Target();
        QMetaObject::invokeMethod(
            qApp,
            [key, modifiers, text, pressed = QPointer<QWindow>(window)] {
                // A press that closed its window still has its key come up somewhere.
                QWindow* now = InputWindow();
                if (now == nullptr) {
                    now = pressed;
                }
                if (now != nullptr) {
                    qt_handleKeyEvent(now, QEvent::KeyRelease, key, modifiers, text);
                }
            },
            Qt::QueuedConnection);
        qt_handleKeyEvent(window, QEvent::KeyPress, key, modifiers, text);
    }

    static QWindow* Target() {
        QWindow* window = InputWindow();
        if (window == nullptr) {
            static_cast<void>(QTest::qWaitFor([] { return InputWindow() != nullptr; }, 1000));
            window = InputWindow();
        }
        if (window == nullptr) {
            Fail("no window of the program takes the keyboard");
        }
        return window;
    }

    // One call a character, so that a character typed after one that brought up a notice goes to
    // the notice, as the player's would.
    void TypeCharacter(const QString& character) {
        calls_.Call("type " + character.toStdString(), [character] {
            Stroke(KeyOfCharacter(character.at(0)), Qt::NoModifier, character);
        });
    }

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
            qt::TForm& form = shown == TWindow::Game ? static_cast<qt::TForm&>(rig_->Window)
                                                     : static_cast<qt::TForm&>(rig_->Dialog);
            result_ = form.ShowModal();
        });
    }

    QWidget* FormOrNull(TWindow window) const {
        if (program_ || rig_ == nullptr) {
            switch (window) {
            case TWindow::Title:
                return qt::Form1;
            case TWindow::Game:
                return qt::Form2;
            case TWindow::Proposal:
                return qt::Form3;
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

    QWidget* Form(TWindow window) const {
        QWidget* form = FormOrNull(window);
        if (form == nullptr) {
            Fail("that window is not there");
        }
        return form;
    }

    std::map<std::string, QObject*> Controls(TWindow window) const {
        QWidget* form = Form(window);
        switch (window) {
        case TWindow::Title: {
            auto* title = static_cast<qt::TForm1*>(form);
            return {
                {"Image1", title->Image1}, {"Label1", title->Label1}, {"Button1", title->Button1}};
        }
        case TWindow::Game: {
            auto* game = static_cast<qt::TForm2*>(form);
            return {{"Label1", game->Label1}, {"Label2", game->Label2},   {"Label3", game->Label3},
                    {"Label4", game->Label4}, {"Button1", game->Button1}, {"Image1", game->Image1}};
        }
        case TWindow::Proposal: {
            auto* dialog = static_cast<qt::TForm3*>(form);
            return {{"Label1", dialog->Label1},
                    {"Edit1", dialog->Edit1},
                    {"BitBtn1", dialog->BitBtn1},
                    {"BitBtn2", dialog->BitBtn2}};
        }
        }
        return {};
    }

    QObject* Control(TWindow window, const std::string& name) const {
        const std::map<std::string, QObject*> controls = Controls(window);
        const auto found = controls.find(name);
        if (found == controls.end() || found->second == nullptr) {
            Fail(name + ": no such control in that window");
        }
        return found->second;
    }

    static std::string TextOf(const QObject* control) {
        if (const auto* label = qobject_cast<const QLabel*>(control)) {
            return qt::ToWin1252(label->text());
        }
        if (const auto* button = qobject_cast<const QAbstractButton*>(control)) {
            return qt::ToWin1252(button->text());
        }
        if (const auto* field = qobject_cast<const QLineEdit*>(control)) {
            return qt::ToWin1252(field->text());
        }
        Fail("that control shows no text");
    }

    TGuiCalls calls_;
    ModalBoxCatcher* catcher_ = nullptr;
    std::unique_ptr<TSetupResources> resources_;
    std::unique_ptr<testing::GameRig> rig_;
    bool program_ = false;
    std::optional<TSetup> programSetup_; // a program to run from the idle loop
    std::optional<int> result_;
};

} // namespace

std::unique_ptr<TDriver> MakeDriver() {
    return std::make_unique<TQtDriver>();
}

std::string DriverName() {
    return "qt";
}

bool DriverHas(TCapability capability) {
    return capability != TCapability::AltF4;
}

} // namespace vorla::behaviour
