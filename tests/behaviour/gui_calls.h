// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include "runtime/resources.h"

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

// The calls of an in-process driver: the scenario runs on a thread of its own while the GUI thread
// runs the program's real event loops (the idle loop, the title window's, a modal window's, a
// box's), and each call is carried out on the GUI thread from inside whichever of them runs then.
// Standard C++ only: the front end gives the tick (a timer that fires inside every loop) and what
// tells a new modal window from the one that was up.
namespace vorla::behaviour {

class TGuiCalls {
public:
    // `marker` names what has the player's attention on the GUI thread (the active window, the
    // modal one), so that a change of it while a call runs tells that the call opened a window
    // that now waits for the player; `ready` says whether that window has taken the focus yet.
    TGuiCalls(std::function<std::uintptr_t()> marker, std::function<bool()> ready);

    // From the scenario thread: runs `work` on the GUI thread and returns once it has ended, or
    // once it has opened a window that waits for the player; then once the GUI thread has gone
    // round its loop twice more, so that what the call posted has been handled. Rethrows what
    // `work` threw; throws TDriverError (with a failure recorded) when the GUI thread does not
    // get there in time.
    void Call(const std::string& what, std::function<void()> work);
    // The same for a question: its answer.
    template <class T> T Ask(const std::string& what, std::function<T()> question) {
        // Shared with the GUI thread, which may still answer after a call that timed out.
        auto answer = std::make_shared<T>();
        Call(what, [answer, question = std::move(question)] { *answer = question(); });
        return *answer;
    }
    // From the scenario thread: whether the GUI thread is still running calls that have not ended
    // (a program started and not yet over, a window still open).
    bool Busy();

    // On the GUI thread, from the front end's timer, inside whatever loop runs.
    void Tick();

    // `answered` runs on the scenario thread each time the GUI thread has answered a call (a sign
    // for a watchdog that it still answers).
    void OnAnswer(std::function<void()> answered) { answered_ = std::move(answered); }

    // Runs `scenario` on a thread of its own while `loop` runs the GUI thread's idle loop, which
    // must return once `over()` holds; then `cleanUp` (on the scenario's thread, through Call)
    // ends whatever the scenario left running. Failures are recorded as the test's.
    void Run(const std::function<void()>& scenario, const std::function<void()>& cleanUp,
             const std::function<void(const std::function<bool()>& over)>& loop);

    // How long a call may take before the test fails.
    static constexpr int CallSeconds = 10;

private:
    struct TItem {
        std::string What;
        std::function<void()> Work;
        std::uintptr_t MarkerAtStart = 0;
        int TicksWhileRunning = 0;
        bool Started = false;
        bool Settled = false;
        std::uint64_t SettledAtTick = 0;
        std::exception_ptr Error;
    };

    std::function<std::uintptr_t()> marker_;
    std::function<bool()> ready_;
    std::function<void()> answered_;
    std::mutex mutex_;
    std::condition_variable changed_;
    std::deque<std::shared_ptr<TItem>> waiting_;
    std::vector<std::shared_ptr<TItem>> running_; // innermost last
    std::uint64_t ticks_ = 0;
    bool over_ = false;
};

class TDriver;
struct TSetup;

// Records the failure `why` and ends the scenario (TDriverError).
[[noreturn]] void Fail(const std::string& why);

// The resources a setup replaces or leaves out, in place while it lives.
class TSetupResources {
public:
    explicit TSetupResources(const TSetup& setup);

private:
    std::vector<std::unique_ptr<ScopedResource>> replaced_;
    std::vector<std::unique_ptr<ScopedMissingResource>> missing_;
};

// Ends what a scenario left running, as the player would: dismisses boxes, closes the dialog, the
// game window and the title window, until `running` is false.
void CloseWhatIsLeft(TDriver& driver, const std::function<bool()>& running);

} // namespace vorla::behaviour
