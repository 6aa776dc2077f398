// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include "behaviour/monkey_figures.h"
#include "behaviour/monkey_settings.h"

#include <QElapsedTimer>
#include <QObject>
#include <QString>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <iterator>
#include <random>
#include <string>

class QWidget;

namespace vorla::testing {

// Plays the whole program at random: starts it (RunApplication) and sends it random key presses,
// typed text, pastes, mouse clicks and close requests, one at a time, to whatever is in front:
// the title window, the game window, the proposal dialog, a notice, an error box or a context
// menu. Each event is sent from a step that runs inside the program's own event loops (the
// next step is queued before an event is sent, so it runs inside any modal loop the event
// opens), and before each step the game's rules are checked (game_window_checks.h). An event waits
// until the platform reports the window in front active, as a player's keyboard does; one that
// never becomes active is a failure.
//
// The run ends once the event budget or the time budget is spent, or at the first broken rule:
// then everything open is closed with Esc and close requests, the title window must be active
// again with the game window hidden, and the title window is closed. When a random close request
// ends the program early, it is started again. The program's generator is seeded from the
// monkey's seed, so a run replays.
class Monkey : public QObject {
public:
    explicit Monkey(const MonkeySettings& settings);
    ~Monkey() override;

    Monkey(const Monkey&) = delete;
    Monkey& operator=(const Monkey&) = delete;

    MonkeyFigures Run();

    // The last events sent, oldest first, for a failure's report.
    std::string RecentEvents() const;

protected:
    // Counts windows, notices and boxes as they are shown and hidden.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // What is in front, and so what the next event goes to.
    enum class Front { Nothing, Title, Game, Dialog, Box, Menu, Other };

    // Counts Qt's messages during a run; a critical one, or one about an exception, is a failure.
    static void Listen(QtMsgType type, const QMessageLogContext& context, const QString& message);

    void Queue(unsigned run, int delayMs = 0);
    void Step(unsigned run);
    void Check();
    void Act(QWidget* front, Front kind);
    void CloseDown(unsigned run, QWidget* front, Front kind);
    Front InFront(QWidget** front) const;
    bool BudgetSpent() const;
    void Fail(const std::string& what);
    void Note(const std::string& kind, const QString& detail = QString());
    void NoteBox(QWidget& window); // a QMessageBox

    // Events.
    void Type(QWidget* front, const QString& text);
    void Press(QWidget* front, int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
    void Click(QWidget* window, QPoint at, Qt::MouseButton button);
    void ClickButton(QWidget* front);
    void ClickAnywhere(QWidget* front, Qt::MouseButton button);
    void ControlKey(QWidget* front);
    void Paste(QWidget* front, int key, Qt::KeyboardModifiers modifiers);
    void CloseRequest(QWidget* front);
    void Stray();
    QString ClipboardText();

    int Below(int bound); // uniform in 0 .. bound - 1
    bool OneIn(int n);
    template <class Items> const auto& AnyOf(const Items& items) {
        return items[static_cast<std::size_t>(Below(static_cast<int>(std::size(items))))];
    }

    MonkeySettings settings_;
    std::mt19937_64 random_;
    QElapsedTimer clock_;
    MonkeyFigures figures_;

    unsigned run_ = 0;        // the program run the queued steps belong to
    bool runEnding_ = false;  // the title window accepted a close: the run is over
    int waits_ = 0;           // steps that found nothing to act on yet
    bool menuClosed_ = false; // a context menu closed since the last event
    bool closingDown_ = false;
    int closingSteps_ = 0;
    bool finished_ = false;
    int stepDepth_ = 0;            // steps in progress, nested in the modal loops they opened
    QWidget* stepFront_ = nullptr; // the window in front when the innermost of them began
    std::uint64_t mouseTime_ = 0;
    std::deque<std::string> recent_;
};

} // namespace vorla::testing
