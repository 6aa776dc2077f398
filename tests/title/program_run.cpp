// SPDX-License-Identifier: GPL-2.0-or-later
#include "program_run.h"

#include "app/startup.h"
#include "windows/title_window.h"

#include <QAbstractButton>
#include <QLabel>

namespace vorla::testing {

// Runs the application with test actions inside its event loop. A timer started before
// RunApplication waits for the title window, runs the actions once and closes the window if it is
// still open. ModalWatch does the same for one modal form, and TextOf reads a control's caption.
int RunProgramWith(const std::function<void()>& whileRunning) {
    bool done = false;
    int waits = 0;
    QTimer poll;
    poll.setInterval(1);
    // A platform that never reports the title window active gets half a second.
    QObject::connect(&poll, &QTimer::timeout, [&] {
        if (done || Form1 == nullptr || !Form1->isVisible() ||
            (!Form1->isActiveWindow() && ++waits < 500)) {
            return;
        }
        // Set before the actions, which may run event loops of their own.
        done = true;
        poll.stop();
        if (whileRunning) {
            whileRunning();
        }
        // Checked again because the actions may have closed the window.
        if (Form1 != nullptr && Form1->isVisible()) {
            Form1->close();
        }
    });
    poll.start();
    return RunApplication();
}

ModalWatch::ModalWatch(platform::TForm& form, std::function<void()> actions)
    : form_(form)
    , actions_(std::move(actions)) {
    timer_.setInterval(1);
    connect(&timer_, &QTimer::timeout, this, &ModalWatch::Poll);
    timer_.start();
}

void ModalWatch::Poll() {
    // Ticks count towards the 500 only while the form is modal but not active.
    if (ran_ || !form_.IsModal() || (!form_.isActiveWindow() && ++waits_ < 500)) {
        return;
    }
    ran_ = true;
    timer_.stop();
    if (actions_) {
        actions_();
    }
    // A form the actions already closed keeps its result.
    if (form_.IsModal() && form_.ModalResult() == platform::mrNone) {
        form_.close();
    }
}

QString TextOf(const QObject* control) {
    if (const auto* label = qobject_cast<const QLabel*>(control)) {
        return label->text();
    }
    if (const auto* button = qobject_cast<const QAbstractButton*>(control)) {
        return button->text();
    }
    // Null controls end here too, as qobject_cast passes null through.
    return QString();
}

} // namespace vorla::testing
