// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <string>
#include <sys/types.h>

namespace vorla::testing {

// A desktop of its own for a test run: a virtual X server (Xvfb) on a free display and the
// openbox window manager on it, both stopped when the session ends (and when the process that
// started them dies).
class TXSession {
public:
    TXSession() = default;
    ~TXSession(); // stops both
    TXSession(const TXSession&) = delete;
    TXSession& operator=(const TXSession&) = delete;

    // Starts the server and the window manager and waits until the window manager runs.
    // Returns false, with the reason in `error`, when either cannot be started.
    bool Start(std::string& error);

    // ":<n>", once started.
    const std::string& Display() const { return display_; }

private:
    void Stop();

    pid_t server_ = -1;
    pid_t windowManager_ = -1;
    std::string display_;
};

} // namespace vorla::testing
