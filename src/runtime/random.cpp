// SPDX-License-Identifier: GPL-2.0-or-later
#include "runtime/random.h"

#include "runtime/test_environment.h"

#include <chrono>
#include <limits>
#include <random>

namespace vorla {
namespace {

// Keeps one generator, shared by seeding and drawing, and created on first use with seed 0. Until
// Randomize or RandSeed is called, each run therefore draws the same sequence.
std::mt19937_64& Generator() {
    static std::mt19937_64 generator{0};
    return generator;
}

} // namespace

void Randomize() {
    // A seed from the test environment takes the place of the clock, which makes the run
    // repeatable.
    if (const std::optional<std::uint64_t> seed = TTestEnvironment::Current().Seed()) {
        RandSeed(*seed);
        return;
    }
    const auto now = std::chrono::system_clock::now().time_since_epoch();
    const auto ticks = std::chrono::duration_cast<std::chrono::nanoseconds>(now).count();
    RandSeed(static_cast<std::uint64_t>(ticks));
}

void RandSeed(std::uint64_t seed) {
    Generator().seed(seed);
}

std::int32_t Random(std::int32_t range) {
    if (range < 1) {
        return 0;
    }
    // Reject the top sliver of the generator's range that would favour small results.
    const auto n = static_cast<std::uint64_t>(range);
    constexpr auto max = std::numeric_limits<std::uint64_t>::max();
    // The subtracted part is 2^64 modulo n, so the accepted draws 0 to limit number a multiple of
    // n. For n = 3 it is 1 and only the topmost value is redrawn; for a power of two it is 0 and
    // nothing is.
    const std::uint64_t limit = max - (max % n + 1) % n;
    std::uint64_t draw;
    do {
        draw = Generator()();
    } while (draw > limit);
    return static_cast<std::int32_t>(draw % n);
}

} // namespace vorla
