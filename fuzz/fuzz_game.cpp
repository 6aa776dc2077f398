// SPDX-License-Identifier: GPL-2.0-or-later
// libFuzzer entry: arbitrary bytes as a word list and a game played on it (see game_driver.h).
#include "game_driver.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    vorla::fuzz::TGameDriver driver({data, size});
    driver.Run();
    return 0;
}
