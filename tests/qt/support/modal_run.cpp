// SPDX-License-Identifier: GPL-2.0-or-later
#include "qt/support/modal_run.h"

#include <QWidget>

namespace vorla::testing {

// Polls a condition on a one-millisecond timer and runs an action once when it holds. The modal
// variant binds both to a form, and RunModal sets one up before ShowModal blocks, so that the
// action runs inside the form's own loop.
WhenActive::WhenActive(std::function<QWidget*()> awaited, std::function<void()> action)
    : awaited_(std::move(awaited))
    , action_(std::move(action)) {
    timer_.setInterval(1);
    connect(&timer_, &QTimer::timeout, this, &WhenActive::Poll);
    timer_.start();
}

void WhenActive::Poll() {
    const QWidget* window = done_ ? nullptr : awaited_();
    // Only ticks that find a window still inactive are counted; the 500th goes ahead without
    // activation.
    if (window == nullptr || (!window->isActiveWindow() && ++waits_ < 500)) {
        return;
    }
    // Done before the action, which may run a nested event loop where another tick would start it
    // again.
    done_ = true;
    timer_.stop();
    if (action_) {
        action_();
    }
}

WhenModal::WhenModal(qt::TForm& form, std::function<void()> action, TAfterActions after)
    : WhenActive([&form]() -> QWidget* { return form.IsModal() ? &form : nullptr; },
                 [&form, action = std::move(action), after] {
                     if (action) {
                         action();
                     }
                     if (after == TAfterActions::CloseIfOpen && form.IsModal() &&
                         form.ModalResult() == mrNone) {
                         form.close();
                     }
                 }) {}

ModalRun RunModal(qt::TForm& form, const std::function<void()>& whileShown) {
    ModalRun run;
    const WhenModal inside(
        form,
        [&] {
            if (whileShown) {
                whileShown();
            }
            // Read before the CloseIfOpen step, which follows this lambda and sets a result
            // itself.
            run.ClosedByActions = form.ModalResult() != mrNone;
        },
        TAfterActions::CloseIfOpen);
    run.Result = form.ShowModal();
    return run;
}

} // namespace vorla::testing
