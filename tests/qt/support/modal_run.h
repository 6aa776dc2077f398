// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include "qt/toolkit/form.h"

#include <QObject>
#include <QTimer>
#include <functional>

class QWidget;

namespace vorla::testing {

// Runs `action` once, from inside whatever event loop is running then, as soon as `awaited()`
// names a window (it returns null until the window is shown as the test awaits) and that window
// is active. The platform reports activation through the event queue; one that never reports it
// gets half a second once the window is shown. Set it up before whatever shows the window. The
// one poll behind every "once the window is up" of the window tests.
class WhenActive : public QObject {
public:
    WhenActive(std::function<QWidget*()> awaited, std::function<void()> action);

    // Whether the action has run.
    bool Done() const { return done_; }

private:
    void Poll();

    std::function<QWidget*()> awaited_;
    std::function<void()> action_;
    QTimer timer_;
    int waits_ = 0;
    bool done_ = false;
};

// What to do with a modal form once the test's actions inside it have returned.
enum class TAfterActions {
    LeaveOpen,
    // Closes it (as its close box does, giving mrCancel) if the actions left it open, so a test
    // never hangs on a form left open.
    CloseIfOpen,
};

// Runs `action` once, from inside the modal loop of `form`, as soon as the form is shown
// modally and active (after any box that its OnShow brought up). Set it up before whatever opens
// the form: a test presses the key that opens a modal form and acts inside it.
class WhenModal : public WhenActive {
public:
    WhenModal(qt::TForm& form, std::function<void()> action,
              TAfterActions after = TAfterActions::LeaveOpen);
};

// The outcome of showing a form modally in a test.
struct ModalRun {
    TModalResult Result = mrNone;
    // True when the test's actions closed the form (its ModalResult was set by the time they
    // returned); false when RunModal had to close it afterwards, by a close request.
    bool ClosedByActions = false;
};

// Shows `form` modally and runs `whileShown` inside its modal loop (see WhenModal); closes the
// form if it is still open when `whileShown` returns (giving mrCancel).
ModalRun RunModal(qt::TForm& form, const std::function<void()>& whileShown);

} // namespace vorla::testing
