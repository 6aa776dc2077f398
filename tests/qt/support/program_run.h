// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <QString>
#include <functional>

class QObject;

// Driving the whole program inside a window test: its start-up sequence and its event loop.
namespace vorla::testing {

// Runs the program's start-up sequence (RunApplication) and, once the title window is shown and
// active, `whileRunning` inside the program's event loop. If the title window is still open when
// `whileRunning` returns, closes it, so a test never hangs. Returns the program's exit code.
// Modal forms the program opens meanwhile are awaited with WhenModal (modal_run.h).
int RunProgramWith(const std::function<void()>& whileRunning);

// Text of a label or button, as the player reads it.
QString TextOf(const QObject* control);

} // namespace vorla::testing
