// SPDX-License-Identifier: GPL-2.0-or-later
#include "monkey.h"

#include "behaviour/monkey_moves.h"
#include "game_window_checks.h"
#include "layout/vocabulary.h"
#include "oracle/game_screen.h"
#include "qt/app/startup.h"
#include "qt/forms/game_window.h"
#include "qt/forms/proposal_dialog.h"
#include "qt/forms/title_window.h"
#include "qt/support/modal_run.h"
#include "qt/support/typing.h"
#include "qt/toolkit/application.h"
#include "qt/toolkit/windows1252.h"
#include "runtime/random.h"
#include "runtime/text.h"

#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QKeySequence>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPointer>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <algorithm>
#include <array>
#include <chrono>
#include <exception>
#include <optional>
#include <sstream>
#include <utility>

namespace vorla::testing {
namespace {

using namespace std::chrono_literals;

// Plays the program with random input drawn from a seed, restarting it until a limit of events or
// time is reached or something fails. Timer-driven steps check the game, find the window in front
// and send it one weighted random move; the next step is queued before the move, so play goes on
// inside modal loops. Meanwhile an event filter counts windows and judges message boxes, and a
// message handler listens to Qt. The end of the budget or a failure switches the steps to closing
// windows until the title window is back.
constexpr std::array Accents{"é", "è", "ê", "ë", "à", "â", "ç", "ù", "û", "ô", "î", "ï",
                             "ÿ", "œ", "æ", "É", "È", "Ç", "ő", "ű", "ß", "€", "ñ", "Ω"};
constexpr std::array Signs{"~", "-", "'", ".", ",", "!", "?", "°", "@", "²", "§", "\"", "/", "\t"};

// Act draws an index below 52, so the string must keep its 26 small and 26 capital letters.
const char* const Letters = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ";

// The monkey whose run is in progress hears Qt's messages.
Monkey* listening = nullptr;
// The handler in place before the run. Listen passes fatal messages to it, and it is put back at
// the end.
QtMessageHandler previousHandler = nullptr;

// The widget that a key sent to `front` goes to: its focused control, else the window.
QWidget* KeyReceiver(QWidget* front) {
    // The application's focus may lie in another window, so it counts only if it is the front
    // window or inside it.
    QWidget* focused = QApplication::focusWidget();
    if (focused != nullptr && (focused == front || front->isAncestorOf(focused))) {
        return focused;
    }
    // The control that would have the focus if the window were active; input sent there reaches
    // the same place.
    if (QWidget* own = front->focusWidget()) {
        return own;
    }
    return front;
}

// Keeps the event log readable: a pasted text of 5000 characters becomes its first 24 and "...
// (5000 characters)".
std::string Describe(const QString& text) {
    std::string shown = text.left(24).toStdString();
    if (text.size() > 24) {
        shown += "... (" + std::to_string(text.size()) + " characters)";
    }
    return shown;
}

} // namespace

Monkey::Monkey(const MonkeySettings& settings)
    : settings_(settings)
    , random_(settings.Seed) {}

Monkey::~Monkey() {
    // A run that returned normally has already cleared this. It still matches when an exception
    // left Run early, and Qt must not keep calling a handler whose monkey is gone.
    if (listening == this) {
        listening = nullptr;
        qInstallMessageHandler(previousHandler);
    }
}

// Installs the hooks, runs the program as often as needed and takes the hooks out again. The
// filter, the handler and the seeding are global to the process, so they must not outlast the run.
MonkeyFigures Monkey::Run() {
    figures_ = MonkeyFigures();
    QCoreApplication::instance()->installEventFilter(this);
    listening = this;
    previousHandler = qInstallMessageHandler(&Monkey::Listen);
    // Kept to be restored, because the replacement below captures this monkey.
    const std::function<void()> clockSeeding = qt::TForm1::SeedGenerator;
    qt::TForm1::SeedGenerator = [this] {
        // Makes the program's own random choices repeatable too. Adding the run number gives
        // successive program runs different games: with seed 5, run 0 uses 5 and run 1 uses 6.
        RandSeed(settings_.Seed + run_);
    };
    // Stops a run that no longer moves (a step chain broken by a fault), so the test ends.
    QTimer watchdog;
    watchdog.setSingleShot(true);
    connect(&watchdog, &QTimer::timeout, this, [this] {
        Fail("the run was still going long after its time was up");
        // Set before Terminate, so that steps still queued do nothing and the loop below does not
        // start the program again.
        finished_ = true;
        qt::TApplication::Terminate();
    });
    // Twice the time budget plus two minutes: a budget of 30 seconds gives 180.
    watchdog.start(std::chrono::seconds(2 * settings_.Seconds) + 120s);

    clock_.start();
    finished_ = false;
    closingDown_ = false;
    closingSteps_ = 0;
    recent_.clear();
    // The monkey may close the title window and so end the program early; it is then started
    // again. closingDown_ is not reset in between, so a failure carries over and the next run just
    // closes down.
    while (!finished_) {
        runEnding_ = false;
        waits_ = 0;
        // The first step once the title window is shown and active.
        const WhenActive titleShown(
            []() -> QWidget* {
                return qt::Form1 != nullptr && qt::Form1->isVisible() ? qt::Form1 : nullptr;
            },
            [this, run = run_] {
                // From the title window's closing on, steps must not act any more, although the
                // event loop may still deliver some.
                connect(qt::Form1, &qt::TForm::Closed, this, [this] { runEnding_ = true; });
                Step(run);
            });
        ++figures_.ProgramRuns;
        // Returns when the program ends; the steps of this run happen inside this call.
        qt::RunApplication();
        ++run_; // steps still queued for the run that ended do nothing
    }

    // Undoes the hooks in the process before the figures are handed back.
    qt::TForm1::SeedGenerator = clockSeeding;
    qInstallMessageHandler(previousHandler);
    listening = nullptr;
    QCoreApplication::instance()->removeEventFilter(this);
    return figures_;
}

// Oldest first, one indented line per event, as text for a failure report.
std::string Monkey::RecentEvents() const {
    std::string events;
    for (const std::string& event : recent_) {
        events += "  " + event + "\n";
    }
    return events;
}

// Qt takes a plain function as its handler, so the monkey is reached through the global pointer.
// Fatal messages go to the earlier handler, because Qt ends the process after them and the figures
// would be lost.
void Monkey::Listen(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (listening == nullptr || type == QtFatalMsg) {
        if (previousHandler != nullptr) {
            previousHandler(type, context, message);
        }
        return;
    }
    // QTest's own remark that a widget left a key unused is no news in a monkey run.
    if (message.startsWith(QLatin1String("Keyboard event not accepted"))) {
        return;
    }
    // Counted by text. During a run these messages are not passed on to the earlier handler.
    ++listening->figures_.QtMessages[message.toStdString()];
    // Qt's word that an exception went through its event loop, or a critical error.
    if (type == QtCriticalMsg ||
        message.contains(QLatin1String("exception"), Qt::CaseInsensitive)) {
        listening->Fail("Qt said: " + message.toStdString());
    }
}

// The run number travels with the timer, so that a step can tell whether its program run is over.
// With this as the context object, Qt drops the timer if the monkey is destroyed.
void Monkey::Queue(unsigned run, int delayMs) {
    QTimer::singleShot(delayMs, this, [this, run] { Step(run); });
}

// Looks from the top down: an open menu lies over a modal window, and a modal window blocks the
// title window. The out parameter is set on each path and is null only for Nothing.
Monkey::Front Monkey::InFront(QWidget** front) const {
    if (QWidget* popup = QApplication::activePopupWidget()) {
        *front = popup;
        return Front::Menu;
    }
    if (QWidget* modal = QApplication::activeModalWidget()) {
        *front = modal;
        if (qobject_cast<QMessageBox*>(modal) != nullptr) {
            return Front::Box;
        }
        if (modal == qt::Form3) {
            return Front::Dialog;
        }
        if (modal == qt::Form2) {
            return Front::Game;
        }
        return Front::Other;
    }
    if (qt::Form1 != nullptr && qt::Form1->isVisible()) {
        *front = qt::Form1;
        return Front::Title;
    }
    *front = nullptr;
    return Front::Nothing;
}

// Whichever limit is reached first ends the play. The seconds are widened before the
// multiplication, so the milliseconds are computed in 64 bits.
bool Monkey::BudgetSpent() const {
    return figures_.Events >= settings_.Events ||
           clock_.elapsed() >= static_cast<qint64>(settings_.Seconds) * 1000;
}

// One turn of the monkey. The first test drops steps of an earlier run and steps that arrive while
// the program is ending.
void Monkey::Step(unsigned run) {
    if (run != run_ || finished_ || runEnding_ || qt::Form1 == nullptr) {
        return;
    }
    // Runs before the next move, so it judges what the last one left behind, also while a notice
    // is open inside that move.
    Check();
    QWidget* front = nullptr;
    const Front kind = InFront(&front);
    // A step still in progress at the same window (the event it sent has not returned, and
    // opened no modal loop of its own): act once it has.
    if (stepDepth_ > 0 && front == stepFront_) {
        Queue(run, 1);
        return;
    }
    if (closingDown_ || BudgetSpent()) {
        // Stays set, so once closing has begun, later steps do not go back to playing.
        closingDown_ = true;
        CloseDown(run, front, kind);
        return;
    }
    // Qt's offscreen platform gives the keyboard to a context menu when it opens and leaves it
    // with the hidden menu once it closes; a desktop never does, the window under the menu
    // keeps it. Do what the desktop does.
    if (menuClosed_ && kind != Front::Menu && kind != Front::Nothing) {
        menuClosed_ = false;
        if (QGuiApplication::focusWindow() != front->windowHandle()) {
            front->windowHandle()->requestActivate();
        }
    }
    // A player acts on the window in front once it is active (the keyboard goes nowhere
    // else); the platform reports activation through the event loop. A context menu is never
    // the active window.
    if (kind == Front::Nothing || (kind != Front::Menu && QApplication::activeWindow() != front)) {
        // With waits of 1 ms this allows about two seconds or more. Fail sets closingDown_, so the
        // next step starts closing instead of waiting on.
        if (++waits_ > 2000) {
            Fail(kind == Front::Nothing
                     ? std::string("no window of the program is in front")
                     : std::string("the window in front, ") + front->metaObject()->className() +
                           " \"" + front->windowTitle().toStdString() +
                           "\", does not become active");
        }
        Queue(run, 1);
        return;
    }
    waits_ = 0;

    // Queued first: if the event opens a modal loop, the next step runs inside it.
    Queue(run);
    // Act can run further steps before it returns. If a click on the title window opens the game,
    // the call lasts until the game closes, and the steps inside put their own window here; the
    // old value is restored afterwards.
    QWidget* const outerFront = stepFront_;
    stepFront_ = front;
    ++stepDepth_;
    // Exceptions stop here so that the depth and the front window are restored below and nothing
    // is thrown through Qt's event loop.
    try {
        Act(front, kind);
    } catch (const std::exception& error) {
        Fail(std::string("an exception crossed the event loop: ") + error.what());
    } catch (...) {
        Fail("an exception crossed the event loop");
    }
    --stepDepth_;
    stepFront_ = outerFront;
}

// Keeps the highest values seen during play, since the counters are reset in the course of a game,
// and reports broken rules. Before the game window exists there is nothing to check.
void Monkey::Check() {
    if (qt::Form2 == nullptr) {
        return;
    }
    const TGame& game = qt::Form2->GameForTests();
    figures_.HighestQuestion = std::max<int>(figures_.HighestQuestion, game.QuestionNumber());
    figures_.MostMisses = std::max<int>(figures_.MostMisses, game.MissCount());
    figures_.BestScore = std::max<int>(figures_.BestScore, game.Score());
    for (const std::string& wrong : GameWindowViolations(*qt::Form2)) {
        Fail(wrong);
    }
}

// A failure also ends the play: the following steps close the windows. The seed and the latest
// events are stored with it, so that the run can be repeated.
void Monkey::Fail(const std::string& what) {
    closingDown_ = true;
    figures_.AddFailure(what, settings_.Seed, RecentEvents());
}

// Called before the event is sent: an event that causes a failure is then already in the log, and
// the front window named is the one from before the event.
void Monkey::Note(const std::string& kind, const QString& detail) {
    ++figures_.Events;
    ++figures_.EventKinds[kind];
    std::string line = "#" + std::to_string(figures_.Events) + " " + kind;
    if (!detail.isEmpty()) {
        line += " " + Describe(detail);
    }
    QWidget* front = nullptr;
    InFront(&front);
    if (front != nullptr) {
        line += std::string(" to ") + front->metaObject()->className() + " \"" +
                front->windowTitle().toStdString() + "\"";
    }
    recent_.push_back(line);
    // Keeps the last 30 events, so a long run does not fill memory.
    if (recent_.size() > 30) {
        recent_.pop_front();
    }
}

void Monkey::Act(QWidget* front, Front kind) {
    // The starting value serves message boxes, other modal windows and the case of no window.
    const TMoveWeights* weights = &BoxWeights;
    switch (kind) {
    case Front::Title:
        weights = &TitleWeights;
        break;
    case Front::Game:
        weights = &GameWeights;
        break;
    case Front::Dialog:
        weights = &DialogWeights;
        break;
    case Front::Menu:
        weights = &MenuWeights;
        break;
    case Front::Box:
    case Front::Other:
    case Front::Nothing:
        break;
    }
    // Draws a number from 0 to the total weight minus 1 and lets the table turn it into a move, so
    // heavier moves come up more often.
    switch (MoveAt(*weights, Below(TotalWeight(*weights)))) {
    case TMove::Letter:
        Type(front, QString(QLatin1Char(Letters[Below(52)])));
        break;
    case TMove::Accent:
        // Some of these, such as ő and Ω, do not exist in Windows-1252, so the program also gets
        // characters that it cannot store as they are.
        Type(front, QString::fromUtf8(AnyOf(Accents)));
        break;
    case TMove::Digit:
        Type(front, QString(QLatin1Char(static_cast<char>('0' + Below(10)))));
        break;
    case TMove::Sign:
        Type(front, QString::fromUtf8(AnyOf(Signs)));
        break;
    case TMove::ControlKey:
        ControlKey(front);
        break;
    case TMove::Enter:
        // One Enter in five comes from the numeric keypad, which Qt reports as a different key.
        if (OneIn(5)) {
            Press(front, Qt::Key_Enter, Qt::KeypadModifier);
        } else {
            Press(front, Qt::Key_Return);
        }
        break;
    case TMove::Escape:
        Press(front, Qt::Key_Escape);
        break;
    case TMove::Tab:
        // One Tab in three goes backwards through the controls.
        Press(front, Qt::Key_Tab, OneIn(3) ? Qt::ShiftModifier : Qt::NoModifier);
        break;
    case TMove::Space:
        Press(front, Qt::Key_Space);
        break;
    case TMove::Backspace:
        Press(front, Qt::Key_Backspace);
        break;
    case TMove::CtrlV:
        Paste(front, Qt::Key_V, Qt::ControlModifier);
        break;
    case TMove::CtrlC:
        Paste(front, Qt::Key_C, Qt::ControlModifier);
        break;
    case TMove::ShiftInsert:
        Paste(front, Qt::Key_Insert, Qt::ShiftModifier);
        break;
    case TMove::ClickButton:
        ClickButton(front);
        break;
    case TMove::ClickAnywhere:
        ClickAnywhere(front, OneIn(10) ? Qt::MiddleButton : Qt::LeftButton);
        break;
    case TMove::RightClick:
        ClickAnywhere(front, Qt::RightButton);
        break;
    case TMove::Close:
        CloseRequest(front);
        break;
    case TMove::Stray:
        Stray();
        break;
    }
}

void Monkey::Type(QWidget* front, const QString& text) {
    Note("type", text);
    TypeText(text, KeyReceiver(front));
}

void Monkey::Press(QWidget* front, int key, Qt::KeyboardModifiers modifiers) {
    Note("key", QKeySequence(QKeyCombination(modifiers, static_cast<Qt::Key>(key))).toString());
    QTest::keyClick(KeyReceiver(front), static_cast<Qt::Key>(key), modifiers);
}

void Monkey::ControlKey(QWidget* front) {
    // Editing, navigation and modified keys that the other moves do not send by design, such as
    // Alt+F4, the menu key or Enter with a modifier.
    static constexpr std::array<std::pair<Qt::Key, Qt::KeyboardModifier>, 24> Keys{{
        {Qt::Key_Left, Qt::NoModifier},        {Qt::Key_Right, Qt::NoModifier},
        {Qt::Key_Up, Qt::NoModifier},          {Qt::Key_Down, Qt::NoModifier},
        {Qt::Key_Home, Qt::NoModifier},        {Qt::Key_End, Qt::ShiftModifier},
        {Qt::Key_Delete, Qt::NoModifier},      {Qt::Key_Insert, Qt::NoModifier},
        {Qt::Key_PageUp, Qt::NoModifier},      {Qt::Key_F1, Qt::NoModifier},
        {Qt::Key_F4, Qt::AltModifier},         {Qt::Key_Backspace, Qt::ControlModifier},
        {Qt::Key_Return, Qt::ShiftModifier},   {Qt::Key_Return, Qt::ControlModifier},
        {Qt::Key_Return, Qt::AltModifier},     {Qt::Key_Escape, Qt::ShiftModifier},
        {Qt::Key_Insert, Qt::ControlModifier}, {Qt::Key_Delete, Qt::ShiftModifier},
        {Qt::Key_Z, Qt::ControlModifier},      {Qt::Key_X, Qt::ControlModifier},
        {Qt::Key_A, Qt::ControlModifier},      {Qt::Key_Menu, Qt::NoModifier},
        {Qt::Key_Space, Qt::ShiftModifier},    {Qt::Key_Tab, Qt::ControlModifier},
    }};
    // A quarter of these moves are letter shortcuts. Qt numbers the letter keys consecutively, so
    // an offset of 0 to 25 covers A to Z.
    if (OneIn(4)) {
        // Ctrl or Alt with any letter.
        const int letter = Qt::Key_A + Below(26);
        Press(front, letter, OneIn(2) ? Qt::ControlModifier : Qt::AltModifier);
        return;
    }
    const auto& [key, modifier] = AnyOf(Keys);
    Press(front, key, modifier);
}

QString Monkey::ClipboardText() {
    QString word;
    // Without a game in progress the word stays empty, and the cases below that use it give an
    // empty or blank text.
    if (qt::Form2 != nullptr && qt::Form2->GameForTests().QuestionNumber() > 0) {
        word = qt::FromWin1252(qt::Form2->GameForTests().CurrentWord());
    }
    // Draws 0 to 11. Cases 0 to 10 are listed, so the default answers to 11 alone and is as likely
    // as the others.
    switch (Below(12)) {
    case 0:
        return QStringLiteral("chat");
    case 1:
        return QStringLiteral("  maison ");
    case 2:
        return QStringLiteral("déjà vu 2");
    case 3:
        return QStringLiteral("ÉLÈVE");
    case 4:
        return QStringLiteral(" \t  ");
    case 5:
        return {};
    case 6:
        return word; // the answer: a proposal that wins
    case 7:
        // The answer between blanks, which tests whether they are trimmed from a proposal.
        return QStringLiteral("  ") + word + QStringLiteral("\t");
    case 8:
        // The answer in small letters, while the game keeps its words in capitals.
        return word.toLower();
    case 9:
        // Mixes a letter outside Windows-1252 with characters inside it and two control
        // characters.
        return QStringLiteral("ő€ß\x01\x1F");
    case 10: {
        // A long text of letters, blanks and accents.
        static const std::array<QString, 6> Pieces = {QStringLiteral("a"),  QStringLiteral("Z"),
                                                      QStringLiteral(" "),  QStringLiteral("é"),
                                                      QStringLiteral("\t"), QStringLiteral("ő")};
        QString text;
        // Each piece is one character, so the text has exactly 5000.
        for (int i = 0; i < 5000; ++i) {
            text += AnyOf(Pieces);
        }
        return text;
    }
    default:
        return QStringLiteral("A");
    }
}

// Serves Ctrl+C as well as the two paste shortcuts, so a copy also starts from a known clipboard.
void Monkey::Paste(QWidget* front, int key, Qt::KeyboardModifiers modifiers) {
    const QString text = ClipboardText();
    // Has to happen before the key is sent, since a paste reads the clipboard during the key
    // press.
    QGuiApplication::clipboard()->setText(text);
    Note("paste", QKeySequence(QKeyCombination(modifiers, static_cast<Qt::Key>(key))).toString() +
                      QStringLiteral(" with \"") + text.left(20) + QStringLiteral("\""));
    QTest::keyClick(KeyReceiver(front), static_cast<Qt::Key>(key), modifiers);
}

// The point is relative to the top-level window. A widget without a native window gets no click.
void Monkey::Click(QWidget* window, QPoint at, Qt::MouseButton button) {
    // Guarded, because handling the press may destroy the window; the pointer then becomes null
    // and the release is left out.
    const QPointer<QWindow> handle = window->windowHandle();
    if (handle == nullptr) {
        return;
    }
    const QPointF local(at);
    const QPointF global = handle->mapToGlobal(local);
    mouseTime_ += 1000; // far apart: no two clicks make a double click
    // Input as the window system hands it to Qt (Qt GUI exports this for QTest, whose headers
    // declare it): delivered at once, with the platform's rules (a window blocked by a modal one
    // gets nothing), and without the event processing that QTest's own functions add, which would
    // run the monkey's next step in the middle of this one.
    qt_handleMouseEvent(handle, local, global, button, button, QEvent::MouseButtonPress,
                        Qt::NoModifier, static_cast<int>(mouseTime_));
    // The press may have opened a context menu, whose loop ran until it closed.
    if (handle != nullptr) {
        // After the release no button is held, hence NoButton as the state, with the released
        // button given separately. The time is one unit after the press.
        qt_handleMouseEvent(handle, local, global, Qt::NoButton, button, QEvent::MouseButtonRelease,
                            Qt::NoModifier, static_cast<int>(mouseTime_ + 1));
    }
}

void Monkey::ClickButton(QWidget* front) {
    QList<QAbstractButton*> buttons;
    for (QAbstractButton* button : front->findChildren<QAbstractButton*>()) {
        if (button->isVisible()) {
            buttons.append(button);
        }
    }
    if (buttons.isEmpty()) {
        // Without a visible button the move still sends a click, so the step is not wasted.
        ClickAnywhere(front, Qt::LeftButton);
        return;
    }
    QAbstractButton* button = buttons[Below(static_cast<int>(buttons.size()))];
    Note("click", button->text());
    // The button may be nested in other widgets, so its centre is converted to the coordinates of
    // the window that Click expects.
    Click(front, button->mapTo(front, button->rect().center()), Qt::LeftButton);
}

void Monkey::ClickAnywhere(QWidget* front, Qt::MouseButton button) {
    // For a width of 300 this gives 0 to 299. The lower limit of 1 keeps the bound positive for a
    // window without extent.
    QPoint at(Below(std::max(front->width(), 1)), Below(std::max(front->height(), 1)));
    // Half the right clicks go to a control, where a context menu may open.
    if (button == Qt::RightButton && OneIn(2)) {
        QList<QWidget*> controls;
        for (QWidget* child : front->findChildren<QWidget*>()) {
            if (child->isVisible()) {
                controls.append(child);
            }
        }
        if (!controls.isEmpty()) {
            const QWidget* control = controls[Below(static_cast<int>(controls.size()))];
            // Replaces the random point by the middle of the chosen control.
            at = control->mapTo(front, control->rect().center());
        }
    }
    const char* name = button == Qt::RightButton    ? "right-click"
                       : button == Qt::MiddleButton ? "middle-click"
                                                    : "click";
    Note(name, QStringLiteral("at %1,%2").arg(at.x()).arg(at.y()));
    Click(front, at, button);
}

void Monkey::CloseRequest(QWidget* front) {
    // The two ways differ: close() also hides the window when the request is accepted, while a
    // bare close event just runs the window's handler.
    if (OneIn(2)) {
        Note("close()");
        front->close();
        return;
    }
    Note("close event");
    QCloseEvent request;
    QCoreApplication::sendEvent(front, &request);
}

void Monkey::Stray() {
    // Any window of the program, the blocked ones included, as the window system delivers input.
    QList<QWidget*> windows;
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (window->isVisible() && window->windowHandle() != nullptr) {
            windows.append(window);
        }
    }
    // Returns before Note, so a move without a target is not counted as an event.
    if (windows.isEmpty()) {
        return;
    }
    // Qt lists its windows in no fixed order: sorted, a seed replays.
    std::sort(windows.begin(), windows.end(), [](const QWidget* a, const QWidget* b) {
        // Orders by class name and then by title. The random index below picks the same window on
        // a replay only if the list has the same order.
        return std::pair(QString::fromLatin1(a->metaObject()->className()), a->windowTitle()) <
               std::pair(QString::fromLatin1(b->metaObject()->className()), b->windowTitle());
    });
    QWidget* window = windows[Below(static_cast<int>(windows.size()))];
    if (OneIn(2)) {
        // About half the clicks on a window with a visible button hit that button, the others a
        // random point.
        auto* button = window->findChild<QAbstractButton*>();
        const QPoint at =
            button != nullptr && button->isVisible() && OneIn(2)
                ? button->mapTo(window, button->rect().center())
                : QPoint(Below(std::max(window->width(), 1)), Below(std::max(window->height(), 1)));
        Note("stray click", QString::fromLatin1(window->metaObject()->className()));
        Click(window, at, Qt::LeftButton);
        return;
    }
    // The key code and the character it produces are sent together, as a real keyboard event
    // carries both.
    static constexpr std::array<std::pair<Qt::Key, char>, 5> Keys{{{Qt::Key_A, 'a'},
                                                                   {Qt::Key_E, 'E'},
                                                                   {Qt::Key_Return, '\r'},
                                                                   {Qt::Key_Escape, '\x1b'},
                                                                   {Qt::Key_Space, ' '}}};
    const auto& [key, character] = AnyOf(Keys);
    Note("stray key", QString::fromLatin1(window->metaObject()->className()));
    // Guarded like the handle in Click: the press may close the window, and the release is then
    // not sent.
    const QPointer<QWindow> handle = window->windowHandle();
    const QString text(QLatin1Char{character});
    // As the window system hands it to Qt, like the clicks (see Click).
    qt_handleKeyEvent(handle, QEvent::KeyPress, key, Qt::NoModifier, text, false, 1);
    if (handle != nullptr) {
        qt_handleKeyEvent(handle, QEvent::KeyRelease, key, Qt::NoModifier, text, false, 1);
    }
}

// Takes away one window per step, from the front one backwards, until the title window is left,
// and then ends the program through it.
void Monkey::CloseDown(unsigned run, QWidget* front, Front kind) {
    // Steps at the title window are not counted. The limit keeps windows that refuse to close, or
    // keep opening new ones, from holding the run forever.
    if (kind != Front::Title && ++closingSteps_ > 500) {
        Fail("closing everything did not bring the title window back");
        finished_ = true;
        qt::TApplication::Terminate();
        return;
    }
    switch (kind) {
    case Front::Menu:
    case Front::Game:
    case Front::Other:
        // Queued before closing for the same reason as in Step: if the close opens a modal box,
        // the next step runs inside its loop.
        Queue(run);
        front->close();
        return;
    case Front::Box:
    case Front::Dialog:
        Queue(run);
        // Alternates between the two ways out, starting with Escape as the count is already 1 at
        // the first closing step. A box that ignores one of them gets the other on a later step.
        if (closingSteps_ % 2 == 0) {
            front->close();
        } else {
            QTest::keyClick(KeyReceiver(front), Qt::Key_Escape);
        }
        return;
    case Front::Nothing:
        Queue(run, 1);
        return;
    case Front::Title:
        break;
    }
    // Both other windows must exist and be hidden, and the title window must have the activation
    // back.
    const bool reached = qt::Form1->isActiveWindow() && qt::Form2 != nullptr &&
                         !qt::Form2->isVisible() && qt::Form3 != nullptr && !qt::Form3->isVisible();
    // Allows time for activation; the wait ends as soon as the title window is reached.
    if (!reached && ++waits_ < 2000) {
        Queue(run, 1); // activation arrives through the event loop
        return;
    }
    figures_.TitleReachedAtEnd = reached;
    if (!reached) {
        Fail("the title window is not active once everything else is closed");
    }
    // Set before the close, so that Run leaves its loop instead of starting the program again.
    finished_ = true;
    qt::Form1->close(); // the end of the program
}

// Watches windows appear and disappear for the statistics. It returns false on each path, so the
// events reach their windows unchanged.
bool Monkey::eventFilter(QObject* watched, QEvent* event) {
    const QEvent::Type type = event->type();
    // Spontaneous events come from the window system, for instance when a window is minimised, and
    // do not mean that the program opened or closed something.
    if ((type != QEvent::Show && type != QEvent::Hide) || !watched->isWidgetType() ||
        event->spontaneous()) {
        return false;
    }
    auto* window = static_cast<QWidget*>(watched);
    if (!window->isWindow()) {
        return false;
    }
    if (type == QEvent::Show) {
        if (window == qt::Form2) {
            ++figures_.GamesStarted;
        } else if (window == qt::Form3) {
            ++figures_.DialogsOpened;
        } else if (qobject_cast<QMessageBox*>(window) != nullptr) {
            NoteBox(*window);
        } else if (qobject_cast<QMenu*>(window) != nullptr) {
            ++figures_.ContextMenus;
        }
        return false;
    }
    if (qobject_cast<QMenu*>(window) != nullptr) {
        // Tells the next step to give the keyboard back to the window under the menu.
        menuClosed_ = true;
    } else if (window == qt::Form3 && qt::Form3->ModalResult() == mrOk) {
        // The dialog's result is read as it hides, so a cancelled dialog is not counted.
        ++figures_.ProposalsAccepted;
    } else if (window == qt::Form2 &&
               qt::Form2->GameForTests().QuestionNumber() <= TGame::QuestionsPerGame) {
        // Hiding with a question number of 20 or less means that the game was left early; after
        // the last question the number is 21.
        ++figures_.GamesAbandoned;
    }
    return false;
}

// The caller has already established the type with qobject_cast, which makes the static_cast
// valid.
void Monkey::NoteBox(QWidget& window) {
    const auto& box = static_cast<const QMessageBox&>(window);
    const TBoxIcon icon = box.icon() == QMessageBox::NoIcon     ? TBoxIcon::None
                          : box.icon() == QMessageBox::Critical ? TBoxIcon::Error
                                                                : TBoxIcon::Other;
    // Stays empty as long as the game window does not exist, so that the judge can tell this from
    // a game that has not begun.
    std::optional<TGameSnapshot> game;
    if (qt::Form2 != nullptr) {
        game.emplace(qt::Form2->GameForTests());
    }
    std::optional<bool> fieldBlank;
    if (qt::Form3 != nullptr) {
        fieldBlank = IsBlank(qt::ToWin1252(qt::Form3->Edit1->text()));
    }
    // The title, text and icon are judged against the state of the game and the proposal field at
    // the moment the box appears.
    const TBoxVerdict verdict = JudgeBox(
        {qt::ToWin1252(box.windowTitle()), qt::ToWin1252(box.text()), icon}, game, fieldBlank);
    figures_.Count(verdict.Kind);
    for (const std::string& wrong : verdict.Wrong) {
        Fail(wrong);
    }
}

// A number from 0 to bound - 1, so Below(6) gives 0 to 5. A bound of 1 or less gives 0 without
// drawing from the generator, where the distribution would otherwise get an invalid range.
int Monkey::Below(int bound) {
    return bound <= 1 ? 0 : std::uniform_int_distribution<int>(0, bound - 1)(random_);
}

// True with a chance of one in n, so OneIn(4) holds for a quarter of the draws.
bool Monkey::OneIn(int n) {
    return Below(n) == 0;
}

} // namespace vorla::testing
