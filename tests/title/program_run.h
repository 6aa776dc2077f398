// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include "platform/form.h"

#include <QObject>
#include <QTimer>
#include <functional>

// Driving the whole program inside a window test: its start-up sequence, its event loop, the
// modal game window it opens.
namespace vorla::testing {

// Runs the program's start-up sequence (RunApplication) and, once the title window is shown and
// active, `whileRunning` inside the program's event loop. If the title window is still open when
// `whileRunning` returns, closes it, so a test never hangs. Returns the program's exit code.
int RunProgramWith(const std::function<void()>& whileRunning);

// While it lives, waits for `form` to be shown modally and active, then runs `actions` once
// inside the form's modal loop; if the form is still open when they return, closes it (as its
// close box does). Lets a test press the key that opens a modal form and act inside it.
class ModalWatch : public QObject {
    Q_OBJECT
public:
    ModalWatch(platform::TForm& form, std::function<void()> actions);

    bool Ran() const { return ran_; }

private:
    void Poll();

    platform::TForm& form_;
    std::function<void()> actions_;
    QTimer timer_;
    int waits_ = 0;
    bool ran_ = false;
};

// Text of a label or button, as the player reads it.
QString TextOf(const QObject* control);

} // namespace vorla::testing
