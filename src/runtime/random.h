// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <cstdint>

namespace vorla {

// The program's one pseudo-random generator. Only the word list draws from it.

// Seeds the generator from the clock, so that each run draws a different sequence (or with
// VORLA_TEST_SEED, runtime/test_environment.h).
void Randomize();

// Seeds the generator with a fixed value, so that a run can be replayed (tests, fuzzing).
void RandSeed(std::uint64_t seed);

// An integer drawn uniformly from 0 to range - 1, without modulo bias; 0 when range < 1.
std::int32_t Random(std::int32_t range);

} // namespace vorla
