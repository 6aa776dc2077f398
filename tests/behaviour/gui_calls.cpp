// SPDX-License-Identifier: GPL-2.0-or-later
#include "behaviour/gui_calls.h"

#include "behaviour/driver.h"

#include <algorithm>
#include <chrono>
#include <gtest/gtest.h>
#include <thread>

namespace vorla::behaviour {

namespace {

// A window that never reports its activation is taken as ready after this many ticks.
constexpr int ReadyTicks = 100;

} // namespace

TGuiCalls::TGuiCalls(std::function<std::uintptr_t()> marker, std::function<bool()> ready)
    : marker_(std::move(marker))
    , ready_(std::move(ready)) {}

// Hands the work to Tick through waiting_ and sleeps until it is settled. It must not be called on
// the GUI thread, which would then wait for ticks that it alone can deliver.
void TGuiCalls::Call(const std::string& what, std::function<void()> work) {
    auto item = std::make_shared<TItem>();
    item->What = what;
    item->Work = std::move(work);
    std::unique_lock lock(mutex_);
    waiting_.push_back(item);
    const bool answered = changed_.wait_for(lock, std::chrono::seconds(CallSeconds), [&] {
        // The second condition lets the loop go round: a call settled at tick 40 returns at tick
        // 42 at the earliest.
        return item->Settled && ticks_ >= item->SettledAtTick + 2;
    });
    if (!answered) {
        // Taken out so that work the scenario has given up on does not run later. Work already
        // started cannot be recalled; its shared item stays alive until it ends.
        std::erase(waiting_, item);
        const bool started = item->Started;
        lock.unlock();
        ADD_FAILURE() << what << ": the program did not "
                      << (started ? "come back from it" : "get to it") << " within " << CallSeconds
                      << " s";
        throw TDriverError(what + ": no answer");
    }
    lock.unlock();
    if (answered_) {
        answered_();
    }
    if (item->Error) {
        std::rethrow_exception(item->Error);
    }
}

bool TGuiCalls::Busy() {
    const std::scoped_lock lock(mutex_);
    // A settled call still counts while its window is open, since it leaves running_ only when its
    // work returns.
    return !running_.empty() || !waiting_.empty();
}

// Runs nested: work that opens a modal window keeps its own loop going, and the timer calls Tick
// again from there. The lock must therefore be released before the work starts, or the inner Tick
// would deadlock.
void TGuiCalls::Tick() {
    std::shared_ptr<TItem> next;
    {
        const std::scoped_lock lock(mutex_);
        ++ticks_;
        // A call still running while its loop ticks has opened a window of its own: once that
        // window has the player's attention, the call is taken in.
        for (const auto& item : running_) {
            if (item->Settled) {
                continue;
            }
            ++item->TicksWhileRunning;
            // Both functions run with the mutex held, so they must not come back into this object.
            // A changed marker is always required; the tick limit only stands in for `ready_`.
            if (marker_() != item->MarkerAtStart &&
                (ready_() || item->TicksWhileRunning > ReadyTicks)) {
                item->Settled = true;
                item->SettledAtTick = ticks_;
            }
        }
        // Needed on each tick, even if nothing settled, because the waiting thread counts ticks.
        changed_.notify_all();
        const bool allSettled = std::all_of(running_.begin(), running_.end(),
                                            [](const auto& item) { return item->Settled; });
        // A new call starts only when each outer one is settled, that is, waiting in a window of
        // its own.
        if (!allSettled || waiting_.empty()) {
            return;
        }
        next = waiting_.front();
        waiting_.pop_front();
        next->Started = true;
        next->MarkerAtStart = marker_();
        running_.push_back(next);
    }
    try {
        next->Work();
    } catch (...) {
        // Carried to the scenario thread, so that it does not unwind through the program's event
        // loop.
        next->Error = std::current_exception();
    }
    const std::scoped_lock lock(mutex_);
    std::erase(running_, next);
    // A call that settled when its window opened keeps that earlier tick.
    if (!next->Settled) {
        next->Settled = true;
        next->SettledAtTick = ticks_;
    }
    changed_.notify_all();
}

void TGuiCalls::Run(const std::function<void()>& scenario, const std::function<void()>& cleanUp,
                    const std::function<void(const std::function<bool()>& over)>& loop) {
    {
        const std::scoped_lock lock(mutex_);
        over_ = false;
    }
    std::thread player([&] {
        // Each part has its own try, so the clean-up runs even after a failed scenario, and no
        // exception leaves the thread, which would end the process.
        for (const auto* part : {&scenario, &cleanUp}) {
            try {
                (*part)();
            } catch (const TDriverError&) {
                // Recorded where it was raised.
            } catch (const std::exception& error) {
                ADD_FAILURE() << "the scenario ended on an exception: " << error.what();
            } catch (...) {
                ADD_FAILURE() << "the scenario ended on an unknown exception";
            }
        }
        const std::scoped_lock lock(mutex_);
        over_ = true;
    });
    loop([this] {
        const std::scoped_lock lock(mutex_);
        return over_;
    });
    player.join();
}

void Fail(const std::string& why) {
    ADD_FAILURE() << why;
    throw TDriverError(why);
}

namespace {

ResourceType TypeOfResource(std::string_view name) {
    if (name == "MAINICON") {
        return ResourceType::Icon;
    }
    return name.starts_with("BB") ? ResourceType::Bitmap : ResourceType::RCData;
}

} // namespace

TSetupResources::TSetupResources(const TSetup& setup) {
    if (setup.Words) {
        // Without a word list in the setup, LISTE is left as it is.
        replaced_.push_back(
            std::make_unique<ScopedResource>("LISTE", ResourceType::RCData, *setup.Words));
    }
    for (const std::string& name : setup.MissingResources) {
        missing_.push_back(std::make_unique<ScopedMissingResource>(name, TypeOfResource(name)));
    }
}

void CloseWhatIsLeft(TDriver& driver, const std::function<bool()>& running) {
    // A box lies over the dialog, the dialog over the game, the game over the title, so the
    // topmost goes first. One is closed per round, and the 50 rounds bound the wait.
    for (int round = 0; round < 50 && running(); ++round) {
        if (driver.Box()) {
            driver.Dismiss(TDismiss::Escape);
        } else if (driver.Shown(TWindow::Proposal)) {
            driver.Close(TWindow::Proposal);
        } else if (driver.Shown(TWindow::Game)) {
            driver.Close(TWindow::Game);
        } else if (driver.Shown(TWindow::Title)) {
            driver.Close(TWindow::Title);
        } else {
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
    }
    if (running()) {
        Fail("the program still runs after every window was closed");
    }
}

} // namespace vorla::behaviour
