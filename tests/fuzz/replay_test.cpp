// SPDX-License-Identifier: GPL-2.0-or-later
#include "check_failure.h"
#include "game_driver.h"
#include "row_name.h"
#include "word_list_check.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <ostream>
#include <string>
#include <vector>

namespace vorla {
namespace {

namespace fs = std::filesystem;

// One file to replay. The name goes into the test's name, and the target chooses the check that
// FuzzReplay runs.
struct FuzzInput {
    std::string name; // "<target>_<file>", letters, digits and underscores only
    std::string target;
    fs::path file;

    friend void PrintTo(const FuzzInput& input, std::ostream* out) { *out << input.file; }
};

// The inputs of one fuzz target: its seed corpus, then the inputs kept in cases/<target>/.
std::vector<FuzzInput> InputsOf(const std::string& target) {
    std::vector<FuzzInput> inputs;
    for (const fs::path& dir :
         {fs::path(VORLA_FUZZ_CORPUS_DIR) / target, fs::path(VORLA_FUZZ_CASES_DIR) / target}) {
        std::vector<fs::path> files;
        // A missing directory adds no inputs and raises no error; FuzzCorpus below fails when too
        // few are found.
        if (fs::is_directory(dir)) {
            for (const auto& entry : fs::directory_iterator(dir)) {
                if (entry.is_regular_file()) {
                    files.push_back(entry.path());
                }
            }
        }
        // A directory is listed in no fixed order; sorting keeps the tests in the same order
        // everywhere.
        std::sort(files.begin(), files.end());
        for (const fs::path& file : files) {
            std::string name = target + "_" + file.filename().string();
            // A file "a-1.bin" of the game target becomes "game_a_1_bin". Names differing only in
            // such signs would collide, and GoogleTest demands unique ones. The cast is needed
            // because isalnum is undefined for negative chars.
            std::replace_if(
                name.begin(), name.end(),
                [](char c) { return !std::isalnum(static_cast<unsigned char>(c)); }, '_');
            inputs.push_back({name, target, file});
        }
    }
    return inputs;
}

std::vector<FuzzInput> AllInputs() {
    std::vector<FuzzInput> all = InputsOf("word_list");
    const std::vector<FuzzInput> game = InputsOf("game");
    all.insert(all.end(), game.begin(), game.end());
    return all;
}

std::vector<unsigned char> ReadBytes(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

class FuzzReplay : public ::testing::TestWithParam<FuzzInput> {
protected:
    // Throwing lets a broken rule fail just this input, with its file named, while the remaining
    // inputs still run.
    void SetUp() override { fuzz::SetFailureMode(fuzz::TFailureMode::Throw); }
    void TearDown() override { fuzz::SetFailureMode(fuzz::TFailureMode::Abort); }
};

TEST_P(FuzzReplay, KeepsEveryRule) {
    const FuzzInput& input = GetParam();
    const std::vector<unsigned char> bytes = ReadBytes(input.file);
    try {
        // Any target other than "word_list" is played as a game, so a new target in AllInputs
        // needs a branch of its own here.
        if (input.target == "word_list") {
            fuzz::CheckWordListInput(bytes);
        } else {
            fuzz::TGameDriver driver(bytes);
            driver.Run();
        }
    } catch (const fuzz::TCheckFailure& failure) {
        FAIL() << input.file << ": " << failure.what();
    }
}

// The directories are read while the tests are being registered, and each file becomes a test of
// its own.
INSTANTIATE_TEST_SUITE_P(Inputs, FuzzReplay, ::testing::ValuesIn(AllInputs()), testing::RowName());

// The corpora must be there: a replay of nothing would pass silently.
TEST(FuzzCorpus, HoldsSeedsForBothTargets) {
    // The count covers seeds and kept cases together, since InputsOf joins both directories.
    EXPECT_GE(InputsOf("word_list").size(), 5u);
    EXPECT_GE(InputsOf("game").size(), 5u);
}

} // namespace
} // namespace vorla
