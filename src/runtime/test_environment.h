// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include "runtime/resource_types.h"

#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace vorla {

// What the tests of the built program set up through its environment, as the in-process tests
// do with RandSeed and the scoped resources. A player's environment names none of these, and the
// program then runs as built.
//
//   VORLA_TEST_SEED       the seed that replaces the clock's when the program seeds its generator
//   VORLA_TEST_RESOURCES  a folder whose files, named as resources ("LISTE"), replace them
//   VORLA_TEST_LEAVE_OUT  names of resources the program runs without, separated by commas
class TTestEnvironment {
public:
    // Read from the process's environment, once.
    static const TTestEnvironment& Current();

    // From the three variables' values (null when unset). A value that cannot be used (a seed
    // that is no number, a folder that cannot be read) is reported on the error output and
    // left aside.
    TTestEnvironment(const char* seed, const char* resources, const char* leaveOut);

    std::optional<std::uint64_t> Seed() const { return seed_; }
    // The resource as the environment gives it: unset when it says nothing of `name`; set and
    // empty when the program is to run without it; else the bytes of its file.
    std::optional<std::optional<ResourceBytes>> Resource(std::string_view name) const;

private:
    std::optional<std::uint64_t> seed_;
    std::map<std::string, std::vector<unsigned char>, std::less<>> files_;
    std::set<std::string, std::less<>> leftOut_;
};

} // namespace vorla
