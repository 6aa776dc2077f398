#include "support/modal_run.h"

#include <QTimer>

namespace vorla::testing {

ModalRun RunModal(platform::TForm& form, const std::function<void()>& whileShown) {
    ModalRun run;
    bool done = false;
    QTimer poll;
    poll.setInterval(1);
    // Waits for the form's own modal loop: a box shown by OnShow runs a loop of its own first.
    QObject::connect(&poll, &QTimer::timeout, &form, [&] {
        if (done || !form.IsModal()) {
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
