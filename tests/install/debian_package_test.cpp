// SPDX-License-Identifier: GPL-2.0-or-later
// Builds the Debian package with CPack and checks what a user and a distribution would get from
// it: the control data, the files it installs, lintian's verdict, the manual page, the licence
// notices, and a program that starts from the unpacked files.
//
// DebianPackageBuild makes the package in VORLA_PACKAGE_DIR and unpacks it there; the other
// tests read that folder. CTest runs it first (a fixture, see CMakeLists.txt), and so does this
// program run on its own, since it is declared first.
#include "debian_control.h"
#include "row_name.h"
#include "shell_command.h"

#include <algorithm>
#include <filesystem>
#include <gtest/gtest.h>
#include <ostream>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace vorla::testing {
namespace {

using vorla::testing::PrintTo; // GoogleTest prints a row as its name

namespace fs = std::filesystem;

// Runs the packaging, inspection and validation tools as shell commands and checks their exit
// codes and output. The build test fills the out folder with the package and the root folder with
// its unpacked files; ThePackage guards access to both for many of the later tests. Control reads
// the fields anew at each call, while other tests look at raw tool output or at the unpacked tree.
// Two parameterised suites check one package relation or one installed file per row. The paths
// below are built from PackageDir, so it has to be defined first.
const fs::path PackageDir = VORLA_PACKAGE_DIR;
const fs::path OutputDir = PackageDir / "out";
const fs::path RootDir = PackageDir / "root";
const std::string AppId = VORLA_APP_ID;

std::vector<fs::path> DebFilesIn(const fs::path& dir) {
    std::vector<fs::path> files;
    if (fs::is_directory(dir)) {
        for (const fs::directory_entry& file : fs::directory_iterator(dir)) {
            if (file.is_regular_file() && file.path().extension() == ".deb") {
                files.push_back(file.path());
            }
        }
    }
    return files;
}

// Exactly one .deb is required, since with several there would be no telling which one the root
// folder was unpacked from. GoogleTest reports the exception as a failure of the calling test.
// Tests that use just the unpacked tree call this for its check alone and ignore the result.
fs::path ThePackage() {
    const std::vector<fs::path> files = DebFilesIn(OutputDir);
    if (files.size() != 1 || !fs::is_directory(RootDir)) {
        throw std::runtime_error("no unpacked package in " + PackageDir.string() +
                                 ": DebianPackageBuild.CpackMakesOneDebianPackage makes it");
    }
    return files.front();
}

// Each call runs dpkg-deb again and parses the complete control data. A failed command throws with
// the tool's output rather than yielding a DebianControl whose fields read as empty.
DebianControl Control() {
    const CommandResult fields = RunCommand("dpkg-deb --field " + ShellQuote(ThePackage()));
    if (fields.exitCode != 0) {
        throw std::runtime_error("dpkg-deb --field failed:\n" + fields.output);
    }
    return DebianControl::Parse(fields.output);
}

TEST(DebianPackageBuild, CpackMakesOneDebianPackage) {
    for (const auto& [tool, package] :
         {std::pair{"dpkg-shlibdeps", "dpkg-dev"}, std::pair{"dpkg-deb", "dpkg"}}) {
        const std::string missing = MissingTool(tool, package);
        ASSERT_TRUE(missing.empty()) << missing;
    }
    // Starts from nothing: a package left from an earlier run could otherwise add a second .deb
    // and fail the count below, or pass for the new one.
    fs::remove_all(PackageDir);
    fs::create_directories(PackageDir);

    const CommandResult cpack =
        RunCommand(ShellQuote(VORLA_CPACK_COMMAND) + " -G DEB --config " +
                   ShellQuote(VORLA_CPACK_CONFIG) + " -B " + ShellQuote(OutputDir));
    ASSERT_EQ(cpack.exitCode, 0) << cpack.output;
    const std::vector<fs::path> files = DebFilesIn(OutputDir);
    ASSERT_EQ(files.size(), 1u) << cpack.output;

    // Unpacking with -x does not run maintainer scripts or install anything on the system. It
    // creates the root folder, whose presence tells ThePackage that the build got this far.
    const CommandResult unpack =
        RunCommand("dpkg-deb -x " + ShellQuote(files.front()) + " " + ShellQuote(RootDir));
    ASSERT_EQ(unpack.exitCode, 0) << unpack.output;
}

TEST(DebianPackage, ControlNamesTheGameItsVersionAndSection) {
    const DebianControl control = Control();
    EXPECT_EQ(control.Value("Package"), "vorla");
    EXPECT_EQ(control.Value("Version"), VORLA_VERSION);
    EXPECT_EQ(control.Value("Section"), "games");
    const CommandResult architecture = RunCommand("dpkg --print-architecture");
    // dpkg ends its answer with a newline, which the parsed field lacks, so one is added for the
    // comparison.
    EXPECT_EQ(control.Value("Architecture") + "\n", architecture.output);
    EXPECT_NE(control.Value("Maintainer").find('@'), std::string::npos)
        << control.Value("Maintainer");
    // A summary line, then the long description.
    const std::string description = control.Value("Description");
    // Parse joins continuation lines with a newline, so its place is the length of the summary,
    // and zero means an empty summary. npos is the largest size_t and passes the first check,
    // hence the second one.
    const std::size_t newline = description.find('\n');
    EXPECT_GT(newline, 0u) << description;
    EXPECT_NE(newline, std::string::npos) << "no long description: " << description;
    // No field that the project cannot fill in truly.
    EXPECT_EQ(control.Value("Homepage"), "");
    EXPECT_EQ(control.Value("Maintainer").find("example.invalid"), std::string::npos);
}

TEST(DebianPackage, DescriptionLinesFitIn80Columns) {
    // Asks for the raw field instead of using Control, whose parser strips the indentation that
    // counts towards the width.
    const CommandResult field =
        RunCommand("dpkg-deb --field " + ShellQuote(ThePackage()) + " Description");
    ASSERT_EQ(field.exitCode, 0) << field.output;
    std::size_t start = 0;
    while (start < field.output.size()) {
        const std::size_t end = std::min(field.output.find('\n', start), field.output.size());
        // Counts bytes: a line of 79 passes and one of 80 fails, and an accented letter in UTF-8
        // counts as two.
        EXPECT_LT(end - start, 80u) << field.output.substr(start, end - start);
        start = end + 1;
    }
}

// Every error and warning of lintian, the pedantic tags shown; overrides only where the package's
// override file gives the reason. The hardening tags, information only, count too.
TEST(DebianPackage, LintianFindsNoErrorWarningOrMissingHardening) {
    const std::string missing = MissingTool("lintian", "lintian");
    ASSERT_TRUE(missing.empty()) << missing;
    const CommandResult lintian =
        RunCommand("lintian --pedantic --display-info --tag-display-limit 0 " +
                   ShellQuote(ThePackage()) + " 2>&1");
    std::size_t start = 0;
    while (start < lintian.output.size()) {
        const std::size_t end = std::min(lintian.output.find('\n', start), lintian.output.size());
        const std::string line = lintian.output.substr(start, end - start);
        start = end + 1;
        // Tag lines begin with a severity letter, as in "W: vorla: some-tag". Checking line by
        // line names each offending tag in the failure.
        EXPECT_FALSE(line.starts_with("E: ") || line.starts_with("W: ")) << line;
        // Hardening tags can come with the letter I, which the check above lets through, so they
        // are searched for by name.
        EXPECT_EQ(line.find(" hardening-"), std::string::npos) << line;
    }
    EXPECT_EQ(lintian.exitCode, 0) << lintian.output;
}

TEST(DebianPackage, ManualPageShowsWithoutWarnings) {
    ThePackage();
    const std::string missing = MissingTool("man", "man-db");
    ASSERT_TRUE(missing.empty()) << missing;
    const fs::path manDir = RootDir / "usr/share/man";
    // As `man 6 vorla` finds it once the package is installed.
    const CommandResult shown = RunCommand("MANWIDTH=80 LC_ALL=C.UTF-8 man -P cat -M " +
                                           ShellQuote(manDir) + " 6 vorla 2>&1");
    EXPECT_EQ(shown.exitCode, 0) << shown.output;
    // A successful exit does not prove that the page has its content, so a few expected words, two
    // of them French section titles, are looked for.
    for (const char* text : {"vorla", "--help", "--version", "FICHIERS", "LICENCE"}) {
        EXPECT_NE(shown.output.find(text), std::string::npos) << text << "\n" << shown.output;
    }
    // groff's own warnings: what lintian's manual page check runs.
    const CommandResult warnings =
        RunCommand("LC_ALL=C.UTF-8 MANROFFSEQ='' MANWIDTH=80 man --warnings -E UTF-8 -l " +
                   ShellQuote(manDir / "man6/vorla.6.gz") + " 2>&1 >/dev/null");
    // The redirections above are applied from left to right: standard error goes to the captured
    // stream, then standard output is discarded. The output therefore holds the warnings and not
    // the page.
    EXPECT_EQ(warnings.exitCode, 0) << warnings.output;
    EXPECT_EQ(warnings.output, "");
}

TEST(DebianPackage, ChangelogsNewestEntryIsThisVersion) {
    const CommandResult changelog =
        RunCommand("gzip -dc " + ShellQuote(RootDir / "usr/share/doc/vorla/changelog.gz"));
    ASSERT_EQ(changelog.exitCode, 0) << changelog.output;
    // VORLA_VERSION is a string literal joined at compile time. The closing bracket makes the
    // match exact: 1.2 does not accept an entry for 1.2.1.
    EXPECT_TRUE(changelog.output.starts_with("vorla (" VORLA_VERSION ") "))
        << changelog.output.substr(0, changelog.output.find('\n'));
}

// The word list's notice is the one of the package it comes from, Debian's wfrench, in the
// version the list was made from (tools/make-word-list.py names it): another version's notice
// may differ (Debian 13's wfrench 1.2.9 is under GPL-3+).
TEST(DebianPackage, CopyrightCreditsTheWordListAsWfrenchDoes) {
    // A missing wfrench fails the test, while an installed version other than the one named in the
    // generator skips it further down, before the notices are compared.
    const fs::path wfrench = "/usr/share/doc/wfrench/copyright";
    ASSERT_TRUE(fs::is_regular_file(wfrench))
        << "no " << wfrench.string() << " (apt-get install wfrench)";
    const std::string generator = ReadFileBytes(VORLA_WORD_LIST_GENERATOR);
    const std::string versionLine = "SOURCE_VERSION = \"wfrench ";
    const std::size_t version = generator.find(versionLine);
    ASSERT_NE(version, std::string::npos) << "no SOURCE_VERSION in " VORLA_WORD_LIST_GENERATOR;
    const std::size_t versionStart = version + versionLine.size();
    const std::string madeFrom =
        generator.substr(versionStart, generator.find('"', versionStart) - versionStart);
    // Single quotes keep the shell from expanding ${Version}, which is meant for dpkg-query. The
    // format has no newline, so the output compares directly with madeFrom.
    const CommandResult installed = RunCommand("dpkg-query -W -f='${Version}' wfrench");
    if (installed.output != madeFrom) {
        GTEST_SKIP() << "wfrench " << installed.output << " is installed; the list was made from "
                     << madeFrom;
    }
    const std::string theirs = ReadFileBytes(wfrench);
    const std::string ours = ReadFileBytes(RootDir / "usr/share/doc/vorla/copyright");
    // The first Copyright and License lines of each file paragraph.
    auto fieldAfter = [](const std::string& text, const std::string& paragraphStart,
                         const std::string& field) {
        // Finds the paragraph, then the next line beginning with the field, and returns that line
        // with the field's name but without its newline. A missing paragraph yields a text that
        // names it; the loop below searches the two files for different paragraphs, so two missing
        // ones still compare unequal.
        const std::size_t paragraph = text.find(paragraphStart);
        if (paragraph == std::string::npos) {
            return std::string("(no ") + paragraphStart + ")";
        }
        const std::size_t at = text.find("\n" + field + ": ", paragraph);
        const std::size_t end = text.find('\n', at + 1);
        return text.substr(at + 1, end - at - 1);
    };
    for (const char* field : {"Copyright", "License"}) {
        EXPECT_EQ(fieldAfter(ours, "Files: resources/liste.txt\n", field),
                  fieldAfter(theirs, "Files: *\n", field));
    }
    EXPECT_EQ(fieldAfter(ours, "Files: *\n", "License"), "License: GPL-2+");
}

TEST(DebianPackage, InstallsUnderUsrOnly) {
    // Lists the archive inside the package rather than the unpacked folder. Its paths begin with
    // "./", so the root entry "./" is skipped below and the directory "./usr/" itself passes.
    const CommandResult listing =
        RunCommand("dpkg-deb --fsys-tarfile " + ShellQuote(ThePackage()) + " | tar -t");
    ASSERT_EQ(listing.exitCode, 0) << listing.output;
    std::size_t start = 0;
    int count = 0;
    while (start < listing.output.size()) {
        const std::size_t end = listing.output.find('\n', start);
        const std::string path = listing.output.substr(start, end - start);
        start = end == std::string::npos ? listing.output.size() : end + 1;
        if (path == "./") {
            continue;
        }
        ++count;
        EXPECT_TRUE(path.starts_with("./usr/")) << path;
        EXPECT_FALSE(path.starts_with("./usr/local/")) << path;
    }
    EXPECT_GT(count, 0);
}

TEST(DebianPackage, InstalledDesktopFilesPassTheirValidators) {
    ThePackage();
    for (const auto& [tool, package] : {std::pair{"desktop-file-validate", "desktop-file-utils"},
                                        std::pair{"appstreamcli", "appstream"}}) {
        const std::string missing = MissingTool(tool, package);
        ASSERT_TRUE(missing.empty()) << missing;
    }
    const CommandResult entry =
        RunCommand("desktop-file-validate " +
                   ShellQuote(RootDir / "usr/share/applications" / (AppId + ".desktop")));
    EXPECT_EQ(entry.exitCode, 0) << entry.output;
    // Checks the metainfo together with the desktop entry it launches.
    const CommandResult tree =
        RunCommand("appstreamcli validate-tree --no-net --no-color " + ShellQuote(RootDir));
    EXPECT_EQ(tree.exitCode, 0) << tree.output;
}

// Runs the unpacked program where no display is needed: both display variables are removed and
// Qt's offscreen platform is chosen. An environment variable asks it to quit, and timeout bounds
// the wait when it does not.
TEST(DebianPackage, ProgramStartsHeadlessAndQuitsAfterItsFirstPaint) {
    ThePackage();
    const fs::path program = RootDir / "usr/games" / VORLA_PROGRAM_NAME;
    ASSERT_TRUE(fs::is_regular_file(program)) << program.string();
    // `timeout` ends a program that never quits; it then exits with 124.
    const CommandResult run =
        RunCommand("env -u DISPLAY -u WAYLAND_DISPLAY QT_QPA_PLATFORM=offscreen "
                   "VORLA_QUIT_AFTER_FIRST_PAINT=1 timeout 60 " +
                   ShellQuote(program));
    EXPECT_NE(run.exitCode, 124) << "the program did not quit within 60 seconds:\n" << run.output;
    EXPECT_EQ(run.exitCode, 0) << run.output;
}

struct RelationRow {
    const char* name;
    const char* field;
    const char* package;
};

class DebianPackageRelation : public ::testing::TestWithParam<RelationRow> {};

TEST_P(DebianPackageRelation, NamesThePackage) {
    const DebianControl control = Control();
    const std::vector<std::string> packages = control.Packages(GetParam().field);
    // Names must match in full: libqt6widgets6t64 would not satisfy libqt6widgets6. Packages lists
    // alternatives as separate entries, so one side of a "|" is enough.
    EXPECT_NE(std::find(packages.begin(), packages.end(), GetParam().package), packages.end())
        << GetParam().field << ": " << control.Value(GetParam().field);
}

// The libraries come from dpkg-shlibdeps, and the Liberation fonts stand in for the Windows fonts
// of the windows.
INSTANTIATE_TEST_SUITE_P(
    Relations, DebianPackageRelation,
    ::testing::Values(RelationRow{"QtWidgets", "Depends", "libqt6widgets6"},
                      RelationRow{"QtGui", "Depends", "libqt6gui6"},
                      RelationRow{"CLibrary", "Depends", "libc6"},
                      RelationRow{"LiberationFonts", "Recommends", "fonts-liberation"},
                      RelationRow{"MessageFont", "Recommends", "fonts-dejavu-core"}),
    RowName{});

// The display plugin that Qt loads on an X11 desktop comes with a package the program depends on.
TEST(DebianPackage, DependsOnThePackageOfQtsX11Plugin) {
    const CommandResult owner = RunCommand("dpkg-query -S '*/qt6/plugins/platforms/libqxcb.so'");
    ASSERT_EQ(owner.exitCode, 0) << owner.output;
    // dpkg prints the owner first, as in "name:amd64: /path". Cutting at the first colon also
    // drops the architecture, which suits the bare names from Packages.
    const std::string package = owner.output.substr(0, owner.output.find(':'));
    const std::vector<std::string> depends = Control().Packages("Depends");
    EXPECT_NE(std::find(depends.begin(), depends.end(), package), depends.end()) << package;
}

// Holds std::string, unlike RelationRow, because the paths are put together at run time from the
// application id and the icon sizes.
struct FileRow {
    std::string name;
    std::string path; // under the unpacked root
    bool executable;
};

class DebianPackageFile : public ::testing::TestWithParam<FileRow> {};

TEST_P(DebianPackageFile, IsInstalled) {
    ThePackage();
    const fs::path file = RootDir / GetParam().path;
    ASSERT_TRUE(fs::is_regular_file(file)) << "no " << GetParam().path;
    const fs::perms perms = fs::status(file).permissions();
    EXPECT_NE(perms & fs::perms::others_read, fs::perms::none) << GetParam().path;
    // Compared in both directions: the program must be executable and a data file must not be. A
    // data file with mode 755 fails.
    EXPECT_EQ((perms & fs::perms::owner_exec) != fs::perms::none, GetParam().executable)
        << GetParam().path;
}

// The list comes from build constants and not from the unpacked folder, so a file that the package
// lacks gives a failing row instead of no row.
std::vector<FileRow> InstalledFiles() {
    std::vector<FileRow> rows = {
        {"Program", std::string("usr/games/") + VORLA_PROGRAM_NAME, true},
        {"DesktopEntry", "usr/share/applications/" + AppId + ".desktop", false},
        {"Metainfo", "usr/share/metainfo/" + AppId + ".metainfo.xml", false},
        {"Copyright", "usr/share/doc/vorla/copyright", false},
        {"Changelog", "usr/share/doc/vorla/changelog.gz", false},
        {"ManualPage", "usr/share/man/man6/vorla.6.gz", false},
        {"LintianOverrides", "usr/share/lintian/overrides/vorla", false},
        {"ScalableIcon", "usr/share/icons/hicolor/scalable/apps/" + AppId + ".svg", false},
    };
    for (const int size : {16, 24, 32, 48, 64, 128, 256}) {
        const std::string pixels = std::to_string(size);
        std::string path = "usr/share/icons/hicolor/" + pixels;
        path.append("x").append(pixels).append("/apps/").append(AppId).append(".png");
        rows.push_back({"Icon" + pixels, std::move(path), false});
    }
    return rows;
}

INSTANTIATE_TEST_SUITE_P(Files, DebianPackageFile, ::testing::ValuesIn(InstalledFiles()),
                         RowName{});

} // namespace
} // namespace vorla::testing
