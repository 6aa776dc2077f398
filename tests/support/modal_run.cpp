// SPDX-License-Identifier: GPL-2.0-or-later
#include "support/modal_run.h"

#include <QTimer>

namespace vorla::testing {

ModalRun RunModal(platform::TForm& form, const std::function<void()>& whileShown) {
    ModalRun run;
    bool done = false;
    int waits = 0;
    QTimer poll;
    poll.setInterval(1);
    // Waits for the form's own modal loop (a box shown by OnShow runs a loop of its own first)
    // and for the form to be active, which the platform reports through the event queue; a
    // platform that never reports it gets half a second.
    QObject::connect(&poll, &QTimer::timeout, &form, [&] {
        if (done || !form.IsModal() || (!form.isActiveWindow() && ++waits < 500)) {
            return;
        }
        done = true;
        poll.stop();
        if (whileShown) {
            whileShown();
        }
        run.ClosedByActions = form.ModalResult() != platform::mrNone;
        if (!run.ClosedByActions && form.IsModal()) {
            form.close();
        }
    });
    poll.start();
    run.Result = form.ShowModal();
    return run;
}

} // namespace vorla::testing
