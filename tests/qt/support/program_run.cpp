// SPDX-License-Identifier: GPL-2.0-or-later
#include "qt/support/program_run.h"

#include "qt/app/startup.h"
#include "qt/forms/title_window.h"
#include "qt/support/modal_run.h"

#include <QAbstractButton>
#include <QLabel>

namespace vorla::testing {

// Runs the whole program with a one-shot action waiting for its title window, and reads the text
// of its controls. The wait is set up before RunApplication, which blocks until the program ends,
// and fires inside its event loop.
int RunProgramWith(const std::function<void()>& whileRunning) {
    const WhenActive titleShown(
        []() -> QWidget* {
            return qt::Form1 != nullptr && qt::Form1->isVisible() ? qt::Form1 : nullptr;
        },
        [&] {
            if (whileRunning) {
                whileRunning();
            }
            // Looked up again, since the action may have closed the window.
            if (qt::Form1 != nullptr && qt::Form1->isVisible()) {
                qt::Form1->close();
            }
        });
    return qt::RunApplication();
}

QString TextOf(const QObject* control) {
    if (const auto* label = qobject_cast<const QLabel*>(control)) {
        return label->text();
    }
    if (const auto* button = qobject_cast<const QAbstractButton*>(control)) {
        return button->text();
    }
    // Null ends here too, as qobject_cast passes it through.
    return {};
}

} // namespace vorla::testing
