// SPDX-License-Identifier: GPL-2.0-or-later
#include "runtime/test_environment.h"

#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <system_error>
#include <utility>

namespace vorla {
namespace {

// Turns three environment variables into overrides for the random seed and the embedded resources.
// Current() builds one object on its first call, and the constructor reads the seed, then the
// folder, then the list of names. A value that fails is reported and skipped, so the other two
// still take effect. Resource() then answers from what was stored and reads nothing from disk.
void Report(const char* variable, const char* value, const char* why) {
    std::fprintf(stderr, "Vorla: %s=\"%s\" left aside: %s\n", variable, value, why);
}

} // namespace

const TTestEnvironment& TTestEnvironment::Current() {
    // The variables are read when this static is first initialised, so changing the environment
    // after the first call has no effect.
    static const TTestEnvironment current(std::getenv("VORLA_TEST_SEED"),
                                          std::getenv("VORLA_TEST_RESOURCES"),
                                          std::getenv("VORLA_TEST_LEAVE_OUT"));
    return current;
}

TTestEnvironment::TTestEnvironment(const char* seed, const char* resources, const char* leaveOut) {
    if (seed != nullptr) {
        const std::string_view text(seed);
        std::uint64_t value = 0;
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
        // The whole text must be digits: "12a" stops at the "a", so end falls short, while "-1"
        // and 2^64 set error.
        if (text.empty() || error != std::errc() || end != text.data() + text.size()) {
            Report("VORLA_TEST_SEED", seed, "not a whole number from 0 to 2^64 - 1");
        } else {
            seed_ = value;
        }
    }
    if (resources != nullptr) {
        // All the folder's files or none: a folder read halfway would run the program on a mix.
        try {
            std::error_code error;
            // A folder that cannot be opened yields the end iterator with error set, so the loop
            // is skipped and the check after it throws.
            for (std::filesystem::directory_iterator entry(resources, error), end;
                 !error && entry != end; entry.increment(error)) {
                if (!entry->is_regular_file(error)) {
                    if (error) {
                        break;
                    }
                    continue;
                }
                std::ifstream file(entry->path(), std::ios::binary);
                std::vector<unsigned char> bytes((std::istreambuf_iterator<char>(file)),
                                                 std::istreambuf_iterator<char>());
                // A file that did not open has its fail bit set without the end-of-file bit, and
                // lands here instead of counting as an empty resource.
                if (!file.good() && !file.eof()) {
                    throw std::filesystem::filesystem_error(
                        "cannot be read", entry->path(), std::make_error_code(std::errc::io_error));
                }
                // The key is the full file name, extension and case included, and must equal the
                // resource name asked for.
                files_[entry->path().filename().string()] = std::move(bytes);
            }
            if (error) {
                throw std::filesystem::filesystem_error("", resources, error);
            }
        } catch (const std::exception& failure) {
            Report("VORLA_TEST_RESOURCES", resources, failure.what());
            // Files stored before the failure are dropped too, which keeps the rule of all or
            // none.
            files_.clear();
        }
    }
    if (leaveOut != nullptr) {
        std::string_view names(leaveOut);
        // "A,,B" gives "A", then an empty piece that is skipped, then "B". Blanks around a name
        // are kept as part of it.
        while (!names.empty()) {
            const std::size_t comma = names.find(',');
            if (const std::string_view name = names.substr(0, comma); !name.empty()) {
                leftOut_.emplace(name);
            }
            names = comma == std::string_view::npos ? std::string_view() : names.substr(comma + 1);
        }
    }
}

std::optional<std::optional<ResourceBytes>>
TTestEnvironment::Resource(std::string_view name) const {
    // This test comes first, so a name that is both left out and present in the folder counts as
    // left out.
    if (leftOut_.contains(name)) {
        return std::optional<ResourceBytes>();
    }
    if (const auto file = files_.find(name); file != files_.end()) {
        // The bytes are viewed in place in files_, so they are valid only as long as this object
        // lives.
        return std::optional<ResourceBytes>(file->second);
    }
    return std::nullopt;
}

} // namespace vorla
