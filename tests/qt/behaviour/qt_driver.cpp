// SPDX-License-Identifier: GPL-2.0-or-later
// The behaviour scenarios' driver for the Qt front end, in the test process: the windows on the
// offscreen platform, input delivered to their QWindow as the platform delivers it, message boxes
// through the window tests' ModalBoxCatcher. What it shares with the Win32 driver is
// tests/behaviour/in_process_driver.h; here is only what Qt does its own way.
#include "behaviour/in_process_driver.h"
#include "qt/app/startup.h"
#include "qt/forms/game_window.h"
#include "qt/forms/proposal_dialog.h"
#include "qt/forms/title_window.h"
#include "qt/game/game_rig.h"
#include "qt/support/modal_box_catcher.h"
#include "qt/support/pixels.h"
#include "qt/toolkit/windows1252.h"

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
#include <array>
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

// The Qt side of the in-process driver.
struct TQtToolkit {
    using TForm = qt::TForm;
    using TTitleForm = qt::TForm1;
    using TGameForm = qt::TForm2;
    using TProposalForm = qt::TForm3;
    using TControl = QWidget;
    using TRig = testing::GameRig;
    using TCatcher = ModalBoxCatcher;
    using TAnswer = BoxAnswer;
    using TCaughtBox = testing::CaughtBox;
    static std::array<TForm*, 3> ProgramForms() { return {qt::Form1, qt::Form2, qt::Form3}; }
    static const TGame& GameOf(const qt::TForm2& window) { return window.GameForTests(); }
};

class TQtDriver final : public TInProcessDriver<TQtToolkit> {
public:
    void StartProgram(const TSetup& setup) override {
        calls_.Call("start the program", [this, setup] {
            if (program_ || rig_ != nullptr) {
                Fail("the program is started once per scenario, before any window of its own");
            }
            result_.reset();
            program_ = true;
            programSetup_ = setup;
        });
        WaitUntil(calls_, "the title window or an error box of the start-up", [this] {
            return catcher_->Up() != nullptr ||
                   (qt::Form1 != nullptr && qt::Form1->isVisible() && qt::Form1->isActiveWindow());
        });
    }

private:
    std::uintptr_t Attention() override {
        auto marker = reinterpret_cast<std::uintptr_t>(QApplication::activeModalWidget());
        for (const QWidget* window : QApplication::topLevelWidgets()) {
            if (window->isVisible()) {
                marker = marker * 31 + reinterpret_cast<std::uintptr_t>(window);
            }
        }
        return marker;
    }

    bool AttentionTaken() override {
        const QWidget* modal = QApplication::activeModalWidget();
        return modal != nullptr ? modal->isActiveWindow() : QApplication::activeWindow() != nullptr;
    }

    void StartTicking() override {
        ticker_ = std::make_unique<QTimer>();
        // Each tick goes through the event queue, so that a call that opens a modal loop leaves
        // the timer free to fire inside it.
        QObject::connect(ticker_.get(), &QTimer::timeout, ticker_.get(), [this] {
            QMetaObject::invokeMethod(
                qApp, [this] { calls_.Tick(); }, Qt::QueuedConnection);
        });
        ticker_->start(5);
    }

    void StopTicking() override {
        ticker_.reset();
        QCoreApplication::processEvents();
    }

    // The GUI thread between calls. The program's own event loop (QApplication::exec) must be
    // the outermost one, so a program started by a call runs from here rather than inside it.
    void Idle(const std::function<bool()>& over) override {
        while (!over()) {
            if (programSetup_) {
                const TSetup setup = *programSetup_;
                programSetup_.reset();
                RunProgram(setup);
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

    int RunTheProgram() override { return qt::RunApplication(); }

    char32_t CharacterOf(char byte) const override {
        return qt::FromWin1252(std::string_view(&byte, 1)).at(0).unicode();
    }

    void TypeCharacter(char32_t code) override {
        const QString character = QString::fromUcs4(&code, 1);
        Stroke(KeyOfCharacter(character.at(0)), Qt::NoModifier, character);
    }

    void PressKey(TKey key) override {
        const std::optional<TKeyStroke> stroke = StrokeOf(key);
        if (!stroke) {
            Fail("the Qt driver cannot press this key in-process");
        }
        Stroke(stroke->Key, stroke->Modifiers, stroke->Text);
    }

    void HoldKey(char letter, int repeats) override {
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
    }

    void PasteText(const std::string& text) override {
        QApplication::clipboard()->setText(qt::FromWin1252(text));
        Stroke(Qt::Key_Insert, Qt::ShiftModifier, QString());
    }

    void ClickControl(qt::TForm& form, QWidget& control) override {
        // Through the window, so that a window under a modal one does not get it.
        QTest::mouseClick(form.windowHandle(), Qt::LeftButton, Qt::NoModifier,
                          control.mapTo(&form, control.rect().center()));
    }

    void CloseForm(qt::TForm& form) override { form.close(); }

    bool Visible(const qt::TForm& form) override { return form.isVisible(); }

    bool BecomesActive(const qt::TForm& form) override {
        // Activation reaches a window through the event queue.
        static_cast<void>(QTest::qWaitFor([&form] { return form.isActiveWindow(); }, 200));
        return form.isActiveWindow();
    }

    bool TakesInput(const qt::TForm& form) override {
        const QWidget* modal = QApplication::activeModalWidget();
        return form.isEnabled() && (modal == nullptr || modal == &form);
    }

    void WaitForFocus() override {
        static_cast<void>(
            QTest::qWaitFor([] { return QApplication::focusWidget() != nullptr; }, 200));
    }

    bool HasFocus(const QWidget& control) override {
        return QApplication::focusWidget() == &control;
    }

    std::string TextOf(const QWidget& control) override {
        if (const auto* label = qobject_cast<const QLabel*>(&control)) {
            return qt::ToWin1252(label->text());
        }
        if (const auto* button = qobject_cast<const QAbstractButton*>(&control)) {
            return qt::ToWin1252(button->text());
        }
        if (const auto* field = qobject_cast<const QLineEdit*>(&control)) {
            return qt::ToWin1252(field->text());
        }
        Fail("that control shows no text");
    }

    std::optional<std::uint32_t> PixelOf(qt::TForm& form, int x, int y) override {
        const QImage image = testing::GrabImage(&form);
        if (!image.rect().contains(x, y)) {
            return std::nullopt;
        }
        return static_cast<std::uint32_t>(image.pixel(x, y) & 0xFFFFFFu);
    }

    TPicture PictureOf(qt::TForm& form) override {
        // The screen's pixels, as the window's paints have left them: grabbing the widget would
        // paint it afresh.
        const QImage image =
            form.screen()->grabWindow(form.winId()).toImage().convertToFormat(QImage::Format_RGB32);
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
    }

    void Repaint(qt::TForm& form) override { form.repaint(); }

    TBox BoxOf(const testing::CaughtBox& caught) override {
        TBox box;
        box.Caption = qt::ToWin1252(caught.Caption);
        box.Text = qt::ToWin1252(caught.Text);
        box.Icon = IconOf(caught.Icon);
        for (const QString& button : caught.Buttons) {
            box.Buttons.push_back(qt::ToWin1252(button));
        }
        return box;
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

    std::unique_ptr<QTimer> ticker_;
    std::optional<TSetup> programSetup_; // a program to run from the idle loop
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
