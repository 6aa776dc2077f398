// SPDX-License-Identifier: GPL-2.0-or-later
#include "behaviour/in_process_driver.h"

namespace vorla::behaviour {

const layout::TForm& Description(TWindow window) {
    // The descriptions in the order of TWindow: the title window, the game window, the dialog.
    return *layout::AllWindows.at(static_cast<std::size_t>(window));
}

TSeedAfter::TSeedAfter(std::function<void()>& generator, std::optional<std::uint32_t> seed)
    : generator_(generator)
    , saved_(generator) {
    if (seed) {
        generator_ = [saved = saved_, seed = *seed] {
            if (saved) {
                saved();
            }
            RandSeed(seed);
        };
    }
}

TSeedAfter::~TSeedAfter() {
    generator_ = saved_;
}

void WaitUntil(TGuiCalls& calls, const std::string& what, const std::function<bool()>& question) {
    for (int asked = 0; asked < 1000; ++asked) {
        if (calls.Ask<bool>("wait for " + what, question)) {
            return;
        }
    }
    Fail("waited in vain for " + what);
}

} // namespace vorla::behaviour
