// SPDX-License-Identifier: GPL-2.0-or-later
// The command line's decisions: which argument wins, what counts as an option, and which stream
// each answer goes to.
#include "qt/app/command_line.h"
#include "row_name.h"
#include "runtime/version.h"

#include <gtest/gtest.h>
#include <optional>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

namespace vorla {
namespace {

using testing::PrintTo; // GoogleTest prints a row as its name

// Checks the command line's answers inside the test process, from a table of arguments, exit codes
// and first lines of output. The test puts a program name in front of a row's arguments, passes
// two string streams in place of the standard ones and compares what comes back. A separate test
// looks for both options in the usage text.
struct CommandLineRow {
    const char* name;
    std::vector<const char*> arguments; // after the program's name
    std::optional<int> exitCode;        // none: the game starts
    std::string firstOutputLine;
    std::string firstErrorLine;
};

// Without a newline, find gives npos and the whole text is returned, so an empty stream gives an
// empty line.
std::string FirstLine(const std::string& text) {
    return text.substr(0, text.find('\n'));
}

class CommandLine : public ::testing::TestWithParam<CommandLineRow> {};

TEST_P(CommandLine, DecidesAsTheFirstDecidingArgumentSays) {
    const CommandLineRow& row = GetParam();
    std::vector<const char*> arguments = {"vorla"};
    arguments.insert(arguments.end(), row.arguments.begin(), row.arguments.end());
    std::ostringstream out;
    std::ostringstream err;
    // An empty expectation matches only an empty result: an answer with exit code 0 does not pass
    // for one that lets the game start.
    EXPECT_EQ(qt::HandleCommandLine(arguments, out, err), row.exitCode);
    EXPECT_EQ(FirstLine(out.str()), row.firstOutputLine);
    EXPECT_EQ(FirstLine(err.str()), row.firstErrorLine);
    // An empty exit code is unequal to 2, so rows that start the game skip this check of the whole
    // error text.
    if (row.exitCode == 2) {
        EXPECT_EQ(err.str(), row.firstErrorLine + "\n" + qt::UsageText());
    }
}

// The two rows that mix help with "--jouer" pin the order: 0 when help comes first, 2 when the
// unknown option does. After "--", even "--help" is a plain argument and so an error.
INSTANTIATE_TEST_SUITE_P(
    Arguments, CommandLine,
    ::testing::Values(
        CommandLineRow{"None", {}, std::nullopt, "", ""},
        CommandLineRow{"OnlyTheEndOfOptions", {"--"}, std::nullopt, "", ""},
        CommandLineRow{"Help", {"--help"}, 0, "Utilisation : vorla [OPTION]", ""},
        CommandLineRow{
            "VersionNamesTheProgram", {"--version"}, 0, std::string("vorla ") + ProgramVersion, ""},
        CommandLineRow{
            "HelpBeforeAnUnknownOption", {"-h", "--jouer"}, 0, "Utilisation : vorla [OPTION]", ""},
        CommandLineRow{"UnknownOptionBeforeHelp",
                       {"--jouer", "--help"},
                       2,
                       "",
                       "vorla : option non reconnue « --jouer »"},
        CommandLineRow{
            "ShortOptionsDoNotCombine", {"-hv"}, 2, "", "vorla : option non reconnue « -hv »"},
        CommandLineRow{"OptionAfterTheEndOfOptions",
                       {"--", "--help"},
                       2,
                       "",
                       "vorla : argument inattendu « --help »"},
        CommandLineRow{"LoneDashIsAnArgument", {"-"}, 2, "", "vorla : argument inattendu « - »"},
        CommandLineRow{"EmptyArgument", {""}, 2, "", "vorla : argument inattendu «  »"}),
    testing::RowName{});

TEST(CommandLine, UsageListsBothOptions) {
    const std::string usage = qt::UsageText();
    for (const char* option : {"-h, --help", "-v, --version"}) {
        // The option is streamed so that a failure names the one missing.
        EXPECT_NE(usage.find(option), std::string::npos) << option;
    }
}

} // namespace
} // namespace vorla
