// SPDX-License-Identifier: GPL-2.0-or-later
#include "qt/app/startup.h"
#include "qt/forms/game_window.h"
#include "qt/forms/proposal_dialog.h"
#include "qt/forms/title_window.h"
#include "qt/forms/word_list_instance.h"
#include "qt/support/modal_box_catcher.h"
#include "qt/support/program_run.h"
#include "qt/toolkit/application_title.h"
#include "runtime/resources.h"

#include <QApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QLabel>
#include <QPointer>
#include <QTimer>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace vorla {
namespace {

using testing::ModalBoxCatcher;
using testing::RunProgramWith;

constexpr int ShippedWordCount = 37413;

// Sees every event of the program: records each window the first time one of its events goes by
// (a window sends itself events while it is being built), and the word count when the title
// window is first shown.
class StartUpWitness : public QObject {
public:
    StartUpWitness() { QCoreApplication::instance()->installEventFilter(this); }
    ~StartUpWitness() override { QCoreApplication::instance()->removeEventFilter(this); }

    bool eventFilter(QObject* watched, QEvent* event) override {
        Note(dynamic_cast<qt::TForm1*>(watched), "Form1");
        Note(dynamic_cast<qt::TForm2*>(watched), "Form2");
        Note(dynamic_cast<qt::TForm3*>(watched), "Form3");
        if (event->type() == QEvent::Show && dynamic_cast<qt::TForm1*>(watched) != nullptr &&
            wordCountAtTitleShow < 0) {
            wordCountAtTitleShow = WordList.WordCount();
        }
        return false;
    }

    std::vector<std::string> created;
    int wordCountAtTitleShow = -1;

private:
    void Note(const QObject* window, const char* name) {
        if (window == nullptr) {
            return;
        }
        for (const std::string& seen : created) {
            if (seen == name) {
                return;
            }
        }
        created.emplace_back(name);
    }
};

TEST(StartUp, CreatesTheThreeWindowsInOrderAndLoadsTheListBeforeTheTitleShows) {
    WordList = TWordList(); // as a new process has it
    StartUpWitness witness;
    ModalBoxCatcher catcher;
    bool mainWindowIsTitle = false;
    bool othersHidden = false;
    const int exitCode = RunProgramWith([&] {
        mainWindowIsTitle = QApplication::activeWindow() == qt::Form1;
        othersHidden = qt::Form2 != nullptr && qt::Form3 != nullptr && !qt::Form2->isVisible() &&
                       !qt::Form3->isVisible();
    });
    EXPECT_EQ(exitCode, 0);
    EXPECT_EQ(witness.created, (std::vector<std::string>{"Form1", "Form2", "Form3"}));
    EXPECT_EQ(witness.wordCountAtTitleShow, ShippedWordCount);
    EXPECT_TRUE(mainWindowIsTitle);
    EXPECT_TRUE(othersHidden);
    EXPECT_TRUE(catcher.Boxes().empty());
    EXPECT_EQ(qt::ApplicationTitle(), "Vorla");
}

// The error boxes of a missing list or picture, and the program going on, are behaviour
// scenarios (tests/behaviour); here, what the program holds meanwhile.
TEST(StartUp, MissingListLeavesTheListEmpty) {
    WordList = TWordList(); // as a new process has it
    const ScopedMissingResource noList("LISTE", ResourceType::RCData);
    ModalBoxCatcher catcher;
    int wordCount = -1;
    const int exitCode = RunProgramWith([&] { wordCount = WordList.WordCount(); });
    EXPECT_EQ(exitCode, 0);
    EXPECT_EQ(wordCount, 0);
    EXPECT_EQ(catcher.Boxes().size(), 1u);
}

TEST(StartUp, MissingTitlePictureLeavesThePictureEmpty) {
    const ScopedMissingResource noPicture("TITRE", ResourceType::RCData);
    ModalBoxCatcher catcher;
    bool pictureEmpty = false;
    const int exitCode =
        RunProgramWith([&] { pictureEmpty = qt::Form1->Image1->pixmap().isNull(); });
    EXPECT_EQ(exitCode, 0);
    EXPECT_TRUE(pictureEmpty);
    EXPECT_EQ(catcher.Boxes().size(), 1u);
}

TEST(StartUp, ClosingTheTitleWindowEndsTheRunWithExitCodeZero) {
    QPointer<qt::TForm1> title;
    QPointer<qt::TForm2> game;
    bool returnedAfterClose = false;
    const int exitCode = RunProgramWith([&] {
        title = qt::Form1;
        game = qt::Form2;
        qt::Form1->close();
        returnedAfterClose = true;
    });
    EXPECT_EQ(exitCode, 0);
    EXPECT_TRUE(returnedAfterClose);
    // The windows are destroyed with the run, and their references cleared.
    EXPECT_TRUE(title.isNull());
    EXPECT_TRUE(game.isNull());
    EXPECT_EQ(qt::Form1, nullptr);
    EXPECT_EQ(qt::Form2, nullptr);
    EXPECT_EQ(qt::Form3, nullptr);
    EXPECT_EQ(WordList.WordCount(), 0); // the list is freed with them
}

TEST(StartUp, ProgramIconIsOnTheApplicationAndItsWindows) {
    QIcon titleIcon;
    QIcon gameIcon;
    RunProgramWith([&] {
        titleIcon = qt::Form1->windowIcon();
        gameIcon = qt::Form2->windowIcon();
    });
    const QIcon appIcon = QGuiApplication::windowIcon();
    ASSERT_FALSE(appIcon.isNull());
    EXPECT_TRUE(appIcon.availableSizes().contains(QSize(32, 32)));
    EXPECT_EQ(titleIcon.cacheKey(), appIcon.cacheKey());
    EXPECT_EQ(gameIcon.cacheKey(), appIcon.cacheKey());
    EXPECT_EQ(QGuiApplication::desktopFileName(), QStringLiteral("org.vorla.Vorla"));
}

// Counts the paints of the title window.
class TitlePaints : public QObject {
public:
    TitlePaints() { QCoreApplication::instance()->installEventFilter(this); }
    ~TitlePaints() override { QCoreApplication::instance()->removeEventFilter(this); }

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint && watched == qt::Form1 && qt::Form1 != nullptr) {
            ++count;
        }
        return false;
    }

    int count = 0;
};

TEST(StartUp, QuitSwitchEndsTheRunOnceTheTitleWindowIsPainted) {
    qputenv("VORLA_QUIT_AFTER_FIRST_PAINT", "1");
    TitlePaints paints;
    bool closedByTest = false;
    QTimer safety; // so that a switch that does nothing fails instead of hanging
    safety.setSingleShot(true);
    QObject::connect(&safety, &QTimer::timeout, [&] {
        if (qt::Form1 != nullptr) {
            closedByTest = true;
            qt::Form1->close();
        }
    });
    safety.start(20000);
    const int exitCode = qt::RunApplication();
    qunsetenv("VORLA_QUIT_AFTER_FIRST_PAINT");
    EXPECT_EQ(exitCode, 0);
    EXPECT_FALSE(closedByTest);
    EXPECT_GE(paints.count, 1);
}

} // namespace
} // namespace vorla
