// SPDX-License-Identifier: GPL-2.0-or-later
// The desktop entry and the AppStream metainfo, as the build configures them from
// resources/desktop: both pass their validators, and they agree with each other, with the installed
// program's name, the project's version and the theme icons.
#include "app_metadata.h"
#include "desktop_entry.h"
#include "row_name.h"
#include "shell_command.h"

#include <cstdint>
#include <filesystem>
#include <gtest/gtest.h>
#include <map>
#include <ostream>
#include <stdexcept>
#include <utility>
#include <vector>

namespace vorla::testing {
namespace {

using vorla::testing::PrintTo; // GoogleTest prints a row as its name

namespace fs = std::filesystem;

// Checks the configured desktop entry and metainfo in two ways: through the external validators,
// and by parsing both and comparing their values with build constants, fixed texts and each other.
// The tests find the files by suffix, so the application id is not written here but taken from
// file names and contents. The icon suite puts the entry's icon name into one path per size and
// reads the dimensions from the PNG header.
constexpr const char* DesktopSuffix = ".desktop";
constexpr const char* MetainfoSuffix = ".metainfo.xml";

// The one file in resources/desktop whose name ends with `suffix`.
fs::path OnlyFileEndingWith(const std::string& suffix) {
    std::vector<fs::path> found;
    for (const fs::directory_entry& file : fs::directory_iterator(VORLA_DESKTOP_DIR)) {
        const std::string name = file.path().filename().string();
        // The strict comparison leaves out a file named just like the suffix, so Stem has at least
        // one character to return for a file found here.
        if (name.size() > suffix.size() && name.ends_with(suffix)) {
            found.push_back(file.path());
        }
    }
    // Several matches would leave the choice to the order in which the folder is listed, so
    // anything but one is an error.
    if (found.size() != 1) {
        throw std::runtime_error(std::to_string(found.size()) + " files named *" + suffix +
                                 " in " VORLA_DESKTOP_DIR ", expected one");
    }
    return found.front();
}

// Needs a name that ends with the suffix. The stem() of fs::path would not do: from
// a.b.metainfo.xml it removes .xml alone, while this leaves a.b.
std::string Stem(const fs::path& file, const std::string& suffix) {
    const std::string name = file.filename().string();
    return name.substr(0, name.size() - suffix.size());
}

TEST(DesktopFiles, DesktopEntryPassesDesktopFileValidate) {
    const std::string missing = MissingTool("desktop-file-validate", "desktop-file-utils");
    ASSERT_TRUE(missing.empty()) << missing;
    const CommandResult result =
        RunCommand("desktop-file-validate " + ShellQuote(OnlyFileEndingWith(DesktopSuffix)));
    EXPECT_EQ(result.exitCode, 0) << result.output;
    // The validator can exit with 0 and still print something, so the output is checked as well.
    EXPECT_EQ(result.output, "") << "no warning or hint either";
}

TEST(DesktopFiles, MetainfoPassesAppstreamValidate) {
    const std::string missing = MissingTool("appstreamcli", "appstream");
    ASSERT_TRUE(missing.empty()) << missing;
    const CommandResult result = RunCommand("appstreamcli validate --no-net --no-color " +
                                            ShellQuote(OnlyFileEndingWith(MetainfoSuffix)));
    EXPECT_EQ(result.exitCode, 0) << result.output;
}

TEST(DesktopFiles, FileNamesIdAndLaunchableNameTheSameApplication) {
    const fs::path desktop = OnlyFileEndingWith(DesktopSuffix);
    const fs::path metainfo = OnlyFileEndingWith(MetainfoSuffix);
    const AppMetadata metadata = AppMetadata::Parse(ReadFileBytes(metainfo));
    EXPECT_EQ(metadata.id, Stem(metainfo, MetainfoSuffix));
    EXPECT_EQ(metadata.id, Stem(desktop, DesktopSuffix));
    // The launchable keeps the suffix, so it is compared with the complete file name and not with
    // the stem.
    EXPECT_EQ(metadata.launchable, desktop.filename().string());
}

TEST(DesktopFiles, EntryStartsTheInstalledProgram) {
    const DesktopEntry entry =
        DesktopEntry::Parse(ReadFileBytes(OnlyFileEndingWith(DesktopSuffix)));
    const AppMetadata metadata =
        AppMetadata::Parse(ReadFileBytes(OnlyFileEndingWith(MetainfoSuffix)));
    // An exact match: the command has neither a folder before the program's name nor arguments
    // after it.
    EXPECT_EQ(entry.Value("Exec"), VORLA_PROGRAM_NAME);
    EXPECT_EQ(metadata.binary, VORLA_PROGRAM_NAME);
    // Lets the desktop match the program's windows (class "vorla") to this entry.
    EXPECT_EQ(entry.Value("StartupWMClass"), VORLA_PROGRAM_NAME);
}

TEST(DesktopFiles, EntryIsAGameWithAFrenchAndAnEnglishComment) {
    const DesktopEntry entry =
        DesktopEntry::Parse(ReadFileBytes(OnlyFileEndingWith(DesktopSuffix)));
    EXPECT_EQ(entry.Value("Name"), "Vorla");
    EXPECT_EQ(entry.Value("Comment"), "Devinez des mots français lettre par lettre");
    EXPECT_TRUE(entry.Has("Comment[en]"));
    EXPECT_TRUE(entry.Value("Categories").starts_with("Game;")) << entry.Value("Categories");
}

TEST(DesktopFiles, MetainfoSummaryIsInFrenchAndEnglish) {
    const AppMetadata metadata =
        AppMetadata::Parse(ReadFileBytes(OnlyFileEndingWith(MetainfoSuffix)));
    // Order counts: Parse adds one entry per summary in document order, with an empty string for
    // the one without xml:lang.
    EXPECT_EQ(metadata.summaryLanguages, (std::vector<std::string>{"", "en"}));
    EXPECT_EQ(metadata.projectLicense, "GPL-2.0-or-later");
}

TEST(DesktopFiles, NewestReleaseIsTheProjectVersionAndSaysWhatItBrings) {
    const AppMetadata metadata =
        AppMetadata::Parse(ReadFileBytes(OnlyFileEndingWith(MetainfoSuffix)));
    // Stops the test here, since front() on an empty vector is undefined.
    ASSERT_FALSE(metadata.releases.empty());
    // Parse keeps document order, so front is the first release in the file; the description flag
    // refers to the same one.
    EXPECT_EQ(metadata.releases.front(), VORLA_VERSION);
    EXPECT_TRUE(metadata.newestReleaseDescribed);
}

// What every validator asks for, the oldest included: a software centre shows them.
TEST(DesktopFiles, MetainfoNamesItsDeveloperHomepageControlsAndLanguage) {
    const AppMetadata metadata =
        AppMetadata::Parse(ReadFileBytes(OnlyFileEndingWith(MetainfoSuffix)));
    EXPECT_FALSE(metadata.developerId.empty());
    EXPECT_FALSE(metadata.developerName.empty());
    EXPECT_TRUE(metadata.homepage.starts_with("https://")) << metadata.homepage;
    // The whole game is played with the keyboard or with the mouse.
    EXPECT_EQ(metadata.supportedControls, (std::vector<std::string>{"keyboard", "pointing"}));
    // The whole map is compared, so a second language or a missing percentage fails too. The value
    // is text, not a number.
    EXPECT_EQ(metadata.languages, (std::map<std::string, std::string>{{"fr", "100"}}));
}

TEST(DesktopFiles, EntryUsesTheApplicationIdAsIconAndAnnouncesItsStart) {
    const DesktopEntry entry =
        DesktopEntry::Parse(ReadFileBytes(OnlyFileEndingWith(DesktopSuffix)));
    const AppMetadata metadata =
        AppMetadata::Parse(ReadFileBytes(OnlyFileEndingWith(MetainfoSuffix)));
    EXPECT_EQ(entry.Value("Icon"), metadata.id);
    EXPECT_EQ(entry.Value("StartupNotify"), "true");
}

struct IconRow {
    const char* name;
    const char* path;   // under resources/icons/hicolor, with the entry's Icon= as {}
    std::uint32_t size; // of a PNG image, in pixels; 0 for the scalable one
};

// Width and height from a PNG file's IHDR chunk, which comes first.
std::pair<std::uint32_t, std::uint32_t> PngSize(const std::string& bytes) {
    // 24 bytes reach to the end of the height: 8 of signature, 4 of chunk length, 4 of type at
    // offset 12, then the width at 16 and the height at 20.
    if (bytes.size() < 24 || !bytes.starts_with("\x89PNG\r\n\x1a\n") ||
        bytes.compare(12, 4, "IHDR") != 0) {
        throw std::runtime_error("not a PNG image");
    }
    auto u32 = [&](std::size_t at) {
        std::uint32_t value = 0;
        for (std::size_t i = 0; i < 4; ++i) {
            // PNG stores numbers with the highest byte first: 00 00 01 00 gives 256. The cast
            // stops a byte such as 0x80 from being sign-extended where char is signed.
            value = value << 8 | static_cast<unsigned char>(bytes[at + i]);
        }
        return value;
    };
    return {u32(16), u32(20)};
}

class DesktopIcon : public ::testing::TestWithParam<IconRow> {};

TEST_P(DesktopIcon, ExistsForTheEntrysIconName) {
    const DesktopEntry entry =
        DesktopEntry::Parse(ReadFileBytes(OnlyFileEndingWith(DesktopSuffix)));
    const std::string icon = entry.Value("Icon");
    ASSERT_FALSE(icon.empty());
    std::string path = GetParam().path;
    // Each row's path must contain {}; without it find gives npos and replace throws. With the
    // icon name x, 48x48/apps/{}.png becomes 48x48/apps/x.png.
    path.replace(path.find("{}"), 2, icon);
    const fs::path file = fs::path(VORLA_ICON_DIR) / path;
    ASSERT_TRUE(fs::is_regular_file(file)) << "no " << file.string();
    // The SVG row has size 0 and is checked for existence alone. A PNG image must be square, with
    // both sides equal to the row's size.
    if (GetParam().size != 0) {
        EXPECT_EQ(PngSize(ReadFileBytes(file)), std::make_pair(GetParam().size, GetParam().size));
    }
}

INSTANTIATE_TEST_SUITE_P(Sizes, DesktopIcon,
                         ::testing::Values(IconRow{"Size16", "16x16/apps/{}.png", 16},
                                           IconRow{"Size24", "24x24/apps/{}.png", 24},
                                           IconRow{"Size32", "32x32/apps/{}.png", 32},
                                           IconRow{"Size48", "48x48/apps/{}.png", 48},
                                           IconRow{"Size64", "64x64/apps/{}.png", 64},
                                           IconRow{"Size128", "128x128/apps/{}.png", 128},
                                           IconRow{"Size256", "256x256/apps/{}.png", 256},
                                           IconRow{"Scalable", "scalable/apps/{}.svg", 0}),
                         RowName{});

} // namespace
} // namespace vorla::testing
