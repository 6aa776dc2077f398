// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include "platform/form.h"

#include <functional>

namespace vorla::testing {

// The outcome of showing a form modally in a test.
struct ModalRun {
    platform::TModalResult Result = platform::mrNone;
    // True when the test's actions closed the form (its ModalResult was set by the time they
    // returned); false when RunModal had to close it afterwards, by a close request.
    bool ClosedByActions = false;
};

// Shows `form` modally and runs `whileShown` inside its modal loop, once it is visible and active
// (after any box that its OnShow brought up). If the
// form is still open when `whileShown` returns, RunModal closes it by a close request (giving
// mrCancel), so a test never hangs on a form left open.
ModalRun RunModal(platform::TForm& form, const std::function<void()>& whileShown);

} // namespace vorla::testing
