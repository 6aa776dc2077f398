// SPDX-License-Identifier: GPL-2.0-or-later
#include "runtime/test_environment.h"

#include <array>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <string>

namespace vorla {
namespace {

// Checks how TTestEnvironment turns three optional texts into overrides: a seed, a folder of
// replacement files and a comma-separated list of resources to leave out. Resource answers in two
// layers: an empty outer optional means the environment says nothing about that name, and an empty
// inner one means the resource is to be treated as missing. The fixture gives each test a real
// folder to fill before the environment is constructed.
struct SeedCase {
    const char* text;
    std::optional<std::uint64_t> seed;
};

TEST(TestEnvironment, SeedIsTakenOnlyWhenItIsAWholeNumber) {
    // The third text is 2^64 - 1, the largest 64-bit seed, and the fourth is one more, which must
    // be refused and not wrap round to 0.
    const std::array<SeedCase, 10> cases{{
        {"0", 0},
        {"42", 42},
        {"18446744073709551615", 18446744073709551615u},
        {"18446744073709551616", std::nullopt}, // beyond the generator's seeds
        {"", std::nullopt},
        {"-1", std::nullopt},
        {" 42", std::nullopt},
        {"42 ", std::nullopt},
        {"4x2", std::nullopt},
        {"0x10", std::nullopt},
    }};
    for (const SeedCase& c : cases) {
        EXPECT_EQ(TTestEnvironment(c.text, nullptr, nullptr).Seed(), c.seed)
            << '"' << c.text << '"';
    }
    // A null text gives no seed, just as an empty one does.
    EXPECT_EQ(TTestEnvironment(nullptr, nullptr, nullptr).Seed(), std::nullopt);
}

// A folder of the test's own, gone with it.
class ResourceFolder : public ::testing::Test {
protected:
    // The clock count in the name keeps runs from sharing a folder.
    ResourceFolder()
        : folder_(std::filesystem::temp_directory_path() /
                  ("vorla-test-environment-" +
                   std::to_string(std::chrono::steady_clock::now().time_since_epoch().count()))) {
        std::filesystem::create_directories(folder_);
    }
    // Runs after the test body, when the environments local to it are already destroyed.
    ~ResourceFolder() override { std::filesystem::remove_all(folder_); }

    // Binary mode keeps "\r\n" and other bytes unaltered on Windows. The temporary stream closes
    // at the end of the statement, so the file is complete when Write returns.
    void Write(const std::string& name, const std::string& bytes) {
        std::ofstream(folder_ / name, std::ios::binary) << bytes;
    }
    void MakeFolder(const std::string& name) { std::filesystem::create_directory(folder_ / name); }
    std::string Path() const { return folder_.string(); }

    // Keeps "no bytes given" apart from "zero bytes given": the first stays nullopt, the second
    // becomes an empty string.
    static std::optional<std::string> Text(const std::optional<ResourceBytes>& bytes) {
        if (!bytes) {
            return std::nullopt;
        }
        return std::string(bytes->begin(), bytes->end());
    }

private:
    std::filesystem::path folder_;
};

TEST_F(ResourceFolder, FilesReplaceTheResourcesOfTheirNamesByteForByte) {
    using namespace std::string_literals;
    // The s suffix keeps all 13 bytes; a plain literal would end at the NUL. The second B is
    // written \x42 because a B right after \xC9 would be read as a hex digit of it.
    const std::string wordsWithANul = "ZOO\r\nB\xC9\x42\xC9\r\n\0X"s;
    Write("LISTE", wordsWithANul);
    Write("TITRE", "");
    // The string from Path() dies with this statement, so the environment can't rely on the
    // pointer later.
    const TTestEnvironment environment(nullptr, Path().c_str(), nullptr);
    ASSERT_TRUE(environment.Resource("LISTE"));
    EXPECT_EQ(Text(*environment.Resource("LISTE")), wordsWithANul);
    ASSERT_TRUE(environment.Resource("TITRE"));
    // An empty file is still a replacement, of zero bytes.
    EXPECT_EQ(Text(*environment.Resource("TITRE")), "");
    EXPECT_FALSE(environment.Resource("liste")) << "names are matched exactly";
    EXPECT_FALSE(environment.Resource("TUILE"));
}

TEST_F(ResourceFolder, FoldersInItAreNoResources) {
    MakeFolder("FOND");
    Write("LISTE", "ZOO\r\n");
    const TTestEnvironment environment(nullptr, Path().c_str(), nullptr);
    EXPECT_FALSE(environment.Resource("FOND"));
    ASSERT_TRUE(environment.Resource("LISTE"));
    EXPECT_EQ(Text(*environment.Resource("LISTE")), "ZOO\r\n");
}

TEST_F(ResourceFolder, LeftOutNamesWinOverFilesAndEmptyNamesAreSkipped) {
    Write("LISTE", "ZOO\r\n");
    // The commas leave empty names at the start, in the middle and at the end. TITRE has no file,
    // yet must still be reported as left out.
    const TTestEnvironment environment(nullptr, Path().c_str(), ",LISTE,,TITRE,");
    for (const char* name : {"LISTE", "TITRE"}) {
        const auto given = environment.Resource(name);
        ASSERT_TRUE(given) << name;
        EXPECT_FALSE(*given) << name << " is left out";
    }
    EXPECT_FALSE(environment.Resource("")) << "an empty name is none";
    EXPECT_FALSE(environment.Resource("TUILE"));
}

TEST(TestEnvironment, UnreadableFolderLeavesEveryResourceAsBuilt) {
    const TTestEnvironment environment(nullptr, "/nonexistent/vorla/resources", nullptr);
    EXPECT_FALSE(environment.Resource("LISTE"));
    EXPECT_FALSE(TTestEnvironment(nullptr, nullptr, nullptr).Resource("LISTE"));
}

} // namespace
} // namespace vorla
