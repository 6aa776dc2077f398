// SPDX-License-Identifier: GPL-2.0-or-later
// Starts the built program as a separate process, as the player and the package tests do.
#include <QProcess>
#include <QProcessEnvironment>
#include <gtest/gtest.h>

namespace {

// The defaults are what a run that never ended reports: exit code -1 matches neither the 0 nor the
// 1 the tests expect, so such a run fails them with crashed still false.
struct Outcome {
    int exitCode = -1;
    bool crashed = false;
    QString errors;
};

// Runs the program without arguments and blocks until it ends, for at most 60 seconds.
Outcome Start(const QProcessEnvironment& environment) {
    QProcess program;
    program.setProcessEnvironment(environment);
    program.start(QStringLiteral(VORLA_PROGRAM), QStringList());
    Outcome outcome;
    if (!program.waitForFinished(60000)) {
        program.kill();
        // Reaps the killed process, so that QProcess is not destroyed while it still runs.
        program.waitForFinished();
        outcome.errors = QStringLiteral("did not end");
        return outcome;
    }
    outcome.crashed = program.exitStatus() == QProcess::CrashExit;
    outcome.exitCode = program.exitCode();
    outcome.errors = QString::fromLocal8Bit(program.readAllStandardError());
    return outcome;
}

// The tests' own environment less what picks a display or makes the program quit early; each test
// then adds back only what it needs, so the desktop it runs on does not matter.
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
    // Qt's offscreen platform paints without a display, so this passes on a machine that has none.
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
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
    if (GetParam().display != nullptr) {
        environment.insert(QStringLiteral("DISPLAY"), QString::fromLatin1(GetParam().display));
    }
    const Outcome outcome = Start(environment);
    EXPECT_FALSE(outcome.crashed);
    EXPECT_EQ(outcome.exitCode, 1);
    // Trimmed first, as a closing line break would count as a second, empty line. No output at all
    // still gives one empty line, which the startsWith check below then rejects.
    const QStringList lines = outcome.errors.trimmed().split(QLatin1Char('\n'));
    ASSERT_EQ(lines.size(), 1) << outcome.errors.toStdString();
    EXPECT_TRUE(lines[0].startsWith(QStringLiteral("Vorla needs a graphical display")))
        << lines[0].toStdString();
    // The hint must repeat the very path that Start launched.
    EXPECT_TRUE(lines[0].endsWith(QStringLiteral("xvfb-run -a ") + QStringLiteral(VORLA_PROGRAM)))
        << lines[0].toStdString();
}

INSTANTIATE_TEST_SUITE_P(Displays, ProgramWithoutDisplay,
                         ::testing::Values(NoDisplayRow{"NoneSet", nullptr},
                                           NoDisplayRow{"Unreachable", ":97"}),
                         [](const auto& row) { return row.param.name; });

} // namespace
