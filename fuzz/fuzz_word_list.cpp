// SPDX-License-Identifier: GPL-2.0-or-later
// libFuzzer entry: arbitrary bytes as the word list.
#include "check_failure.h"
#include "word_list_check.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    vorla::fuzz::CheckWordListInput({data, size});
    return 0;
}
