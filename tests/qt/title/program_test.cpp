// SPDX-License-Identifier: GPL-2.0-or-later
// Starts the built program as a separate process, as the player and the package tests do.
#include <QProcess>
#include <QProcessEnvironment>
#include <gtest/gtest.h>

namespace {

// Runs the built program as a child process and checks what its caller sees: exit code, crash flag
// and the two output streams. Each test takes an environment stripped of display settings, adds
// what its case needs, hands it to Start and compares the Outcome that comes back. The cases are a
// full run on Qt's offscreen platform, starts that find no display, and command lines answered
// without one.
struct Outcome {
    // Stays -1 when the program did not end in time, so it matches none of the expected codes.
    int exitCode = -1;
    bool crashed = false;
    QString errors;
    QString output;
};

Outcome Start(const QProcessEnvironment& environment, const QStringList& arguments = {}) {
    QProcess program;
    program.setProcessEnvironment(environment);
    program.start(QStringLiteral(VORLA_PROGRAM), arguments);
    Outcome outcome;
    // Also false when the program could not be started, so that case too comes back as "did not
    // end" with exit code -1.
    if (!program.waitForFinished(60000)) {
        program.kill();
        // Lets the kill take effect before `program` is destroyed, as a QProcess should not be
        // destroyed while its process runs.
        program.waitForFinished();
        outcome.errors = QStringLiteral("did not end");
        return outcome;
    }
    // Kept apart from the exit code, which QProcess defines only for a normal exit.
    outcome.crashed = program.exitStatus() == QProcess::CrashExit;
    outcome.exitCode = program.exitCode();
    // Reading after the end is enough: QProcess collects both streams while it waits, so a long
    // output does not block the child on a full pipe.
    outcome.errors = QString::fromUtf8(program.readAllStandardError());
    outcome.output = QString::fromUtf8(program.readAllStandardOutput());
    return outcome;
}

// Starts from the machine's own environment, so that paths and the like still reach the program,
// and removes only what would give it a display, choose its platform or make it quit early.
QProcessEnvironment WithoutDisplay() {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char* name :
         {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "VORLA_QUIT_AFTER_FIRST_PAINT"}) {
        environment.remove(QString::fromLatin1(name));
    }
    return environment;
}

TEST(Program, StartsShowsTheTitleWindowAndEndsWithExitCodeZero) {
    QProcessEnvironment environment = WithoutDisplay();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    // Makes the program end by itself once the title window is painted; with nobody to close the
    // window, Start would otherwise wait out its 60 seconds.
    environment.insert(QStringLiteral("VORLA_QUIT_AFTER_FIRST_PAINT"), QStringLiteral("1"));
    const Outcome outcome = Start(environment);
    EXPECT_FALSE(outcome.crashed);
    EXPECT_EQ(outcome.exitCode, 0) << outcome.errors.toStdString();
}

struct NoDisplayRow {
    std::string name;
    const char* display; // null: no DISPLAY at all
};

class ProgramWithoutDisplay : public ::testing::TestWithParam<NoDisplayRow> {};

TEST_P(ProgramWithoutDisplay, SaysSoInOneSentenceWithHowToStartIt) {
    QProcessEnvironment environment = WithoutDisplay();
    // Null leaves the variable unset, which is a different case from setting it to an empty
    // string.
    if (GetParam().display != nullptr) {
        environment.insert(QStringLiteral("DISPLAY"), QString::fromLatin1(GetParam().display));
    }
    const Outcome outcome = Start(environment);
    EXPECT_FALSE(outcome.crashed);
    EXPECT_EQ(outcome.exitCode, 1);
    // Trimmed first, as a final newline would add an empty second element. Empty output still
    // gives one element, which passes the count and then fails the check of its beginning.
    const QStringList lines = outcome.errors.trimmed().split(QLatin1Char('\n'));
    ASSERT_EQ(lines.size(), 1) << outcome.errors.toStdString();
    EXPECT_TRUE(lines[0].startsWith(QStringLiteral("Vorla needs a graphical display")))
        << lines[0].toStdString();
    EXPECT_TRUE(lines[0].endsWith(QStringLiteral("xvfb-run -a ") + QStringLiteral(VORLA_PROGRAM)))
        << lines[0].toStdString();
}

// The second row relies on no X server answering at :97 on the machine that runs the tests.
INSTANTIATE_TEST_SUITE_P(Displays, ProgramWithoutDisplay,
                         ::testing::Values(NoDisplayRow{"NoneSet", nullptr},
                                           NoDisplayRow{"Unreachable", ":97"}),
                         [](const auto& row) { return row.param.name; });

// The command line is answered before any display is opened: these run without one.
struct CommandLineRow {
    std::string name;
    QStringList arguments;
    int exitCode;
    QString firstOutputLine; // empty: nothing on standard output
    QString firstErrorLine;  // empty: nothing on standard error
};

class ProgramCommandLine : public ::testing::TestWithParam<CommandLineRow> {};

TEST_P(ProgramCommandLine, AnswersWithoutADisplay) {
    const CommandLineRow& row = GetParam();
    const Outcome outcome = Start(WithoutDisplay(), row.arguments);
    EXPECT_FALSE(outcome.crashed);
    EXPECT_EQ(outcome.exitCode, row.exitCode) << outcome.errors.toStdString();
    // The text before the first newline, or an empty string when the stream is empty.
    EXPECT_EQ(outcome.output.section(QLatin1Char('\n'), 0, 0), row.firstOutputLine);
    EXPECT_EQ(outcome.errors.section(QLatin1Char('\n'), 0, 0), row.firstErrorLine);
    // An error is one line, then the usage, as --help gives it.
    if (row.exitCode == 2) {
        EXPECT_TRUE(outcome.output.isEmpty()) << outcome.output.toStdString();
        // Everything after the first line, final newline included, must equal the output of a
        // second run with --help.
        EXPECT_EQ(outcome.errors.section(QLatin1Char('\n'), 1),
                  Start(WithoutDisplay(), {QStringLiteral("--help")}).output);
    }
}

const QString Usage = QStringLiteral("Utilisation : vorla [OPTION]");
// VORLA_VERSION must be a string literal, as the compiler joins it to the one before it.
const QString Version = QStringLiteral("vorla " VORLA_VERSION);

// A `{}` line is a null QString, which compares equal to the empty text of an unused stream.
INSTANTIATE_TEST_SUITE_P(
    Options, ProgramCommandLine,
    ::testing::Values(CommandLineRow{"Help", {QStringLiteral("--help")}, 0, Usage, {}},
                      CommandLineRow{"ShortHelp", {QStringLiteral("-h")}, 0, Usage, {}},
                      CommandLineRow{"Version", {QStringLiteral("--version")}, 0, Version, {}},
                      CommandLineRow{"ShortVersion", {QStringLiteral("-v")}, 0, Version, {}},
                      CommandLineRow{"UnknownOption",
                                     {QStringLiteral("--jouer")},
                                     2,
                                     {},
                                     QStringLiteral("vorla : option non reconnue « --jouer »")},
                      CommandLineRow{"Argument",
                                     {QStringLiteral("mots.txt")},
                                     2,
                                     {},
                                     QStringLiteral("vorla : argument inattendu « mots.txt »")}),
    [](const auto& row) { return row.param.name; });

} // namespace
