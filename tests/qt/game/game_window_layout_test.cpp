// SPDX-License-Identifier: GPL-2.0-or-later
#include "game_rig.h"
#include "qt/forms/word_list_instance.h"
#include "qt/support/layout_checks.h"
#include "qt/support/modal_box_catcher.h"
#include "qt/support/modal_run.h"
#include "qt/support/typing.h"
#include "qt/toolkit/application.h"

#include <QApplication>
#include <QFontInfo>
#include <QFontMetrics>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <gtest/gtest.h>

namespace vorla {
namespace {

using testing::ExpectOneErrorBox;
using testing::GameRig;
using testing::ModalBoxCatcher;

// Checks the game window from creation to closing: its layout and fonts, what the first opening
// shows, where it reopens, and what happens when the word list or tile picture is missing.
// RunOnCreate loads the list into the global WordList, and opening the window then shows the first
// question. Tests about loading put their own resource in place and build the window without the
// rig, while the others let the rig do both. WordList outlives each window, so a test that needs
// it empty has to reset it.
TEST(GameWindowLayout, WindowAndControlsAreAsDescribed) {
    GameRig rig;
    const qt::TForm2& window = rig.Window;
    // The labels of a hidden window take their sizes when it is shown (platform/controls.h).
    testing::SizeLabels(window.Controls(), layout::GameWindow);
    // The stored captions, never seen by the player, give the labels their first sizes.
    testing::ExpectLaidOut(window, window.Controls(), layout::GameWindow);
    EXPECT_FALSE(window.isVisible());
    EXPECT_EQ(window.DefaultButton(), window.Button1);
    EXPECT_EQ(window.CancelButton(), nullptr); // Esc does nothing here
}

TEST(GameWindowLayout, PatternAndTriedLettersAreInAFixedPitchFace) {
    GameRig rig;
    for (const QLabel* label : {rig.Window.Label1, rig.Window.Label4}) {
        // QFontInfo describes the face really in use, which can differ from the one the label
        // asked for.
        EXPECT_TRUE(QFontInfo(label->font()).fixedPitch())
            << QFontInfo(label->font()).family().toStdString();
        // Every dash of the pattern takes a letter's width.
        const QFontMetrics metrics(label->font());
        EXPECT_EQ(metrics.horizontalAdvance(QLatin1Char('-')),
                  metrics.horizontalAdvance(QLatin1Char('W')));
        EXPECT_EQ(metrics.horizontalAdvance(QLatin1Char('-')),
                  metrics.horizontalAdvance(QLatin1Char('I')));
    }
    EXPECT_FALSE(QFontInfo(rig.Window.Label2->font()).fixedPitch());
}

TEST(GameWindowLayout, OpeningShowsTheFirstQuestionWithTheButtonFocused) {
    GameRig rig;
    QWidget* focused = nullptr;
    std::string pattern;
    const auto run = testing::RunModal(rig.Window, [&] {
        focused = QApplication::focusWidget();
        pattern = rig.Pattern();
    });
    EXPECT_EQ(focused, rig.Window.Button1);
    // The rig's only word is ZOO: its first letter is given and the other two are dashes.
    EXPECT_EQ(pattern, "Z--");
    // The literal is split because a hex escape takes in every hex digit after it: unsplit, the 1
    // would become part of the escape that gives the degree sign.
    EXPECT_EQ(rig.Question(), "Question n\xB0"
                              "1");
    EXPECT_EQ(rig.Score(), "Score : 0/20");
    EXPECT_EQ(rig.Tried(), "");
    for (const QLabel* label :
         {rig.Window.Label1, rig.Window.Label2, rig.Window.Label3, rig.Window.Label4}) {
        EXPECT_EQ(label->size(), label->sizeHint()) << label->text().toStdString();
    }
    EXPECT_EQ(run.Result, mrCancel);
}

TEST(GameWindowLayout, IsCentredTheFirstTimeThenShownWhereItWas) {
    GameRig rig;
    QRect first;
    testing::RunModal(rig.Window, [&] {
        first = rig.Window.geometry();
        rig.Window.move(rig.Window.pos() + QPoint(-40, 25));
    });
    // geometry() leaves out the frame, so a title bar 30 pixels high, with the whole window
    // centred, puts this centre 15 pixels too low, still within the 16 allowed.
    const QRect screen = QApplication::primaryScreen()->geometry();
    // Centred up to the width of the window's frame.
    EXPECT_LE((first.center() - screen.center()).manhattanLength(), 16);
    QRect second;
    testing::RunModal(rig.Window, [&] { second = rig.Window.geometry(); });
    EXPECT_EQ(second.topLeft(), first.topLeft() + QPoint(-40, 25));
}

// ---- Creation ----

TEST(GameWindowCreation, LoadsTheWordListWhenCreated) {
    const ScopedResource list("LISTE", ResourceType::RCData, "ZOO\r\nARBRE\r\nY\r\n");
    qt::TForm2 window;
    window.RunOnCreate();
    // The line end after Y does not count as a fourth, empty word. WordAt counts from 0, so 1 is
    // the second word.
    EXPECT_EQ(WordList.WordCount(), 3);
    EXPECT_EQ(WordList.WordAt(1), "ARBRE");
}

TEST(GameWindowCreation, TheApplicationCreatesItAndItsCreationLoadsTheList) {
    const ScopedResource list("LISTE", ResourceType::RCData, "ZOO\r\nY\r\n");
    {
        qt::TApplication application;
        application.CreateForm(qt::Form2);
        ASSERT_NE(qt::Form2, nullptr);
        EXPECT_FALSE(qt::Form2->isVisible());
        // RunOnCreate is not called here: CreateForm alone has to bring the list in.
        EXPECT_EQ(WordList.WordCount(), 2);
    }
    // Form2 is a global that outlives the application above, so it is cleared for the tests that
    // follow.
    qt::Form2 = nullptr;
}

TEST(GameWindowCreation, MissingWordListGivesTheErrorBoxAndTheWindowAllTheSame) {
    const ScopedMissingResource noList("LISTE", ResourceType::RCData);
    // The catcher has to exist before RunOnCreate, because the error box comes up inside that call
    // and would otherwise wait for someone to close it.
    ModalBoxCatcher catcher;
    qt::TForm2 window;
    window.RunOnCreate();
    ExpectOneErrorBox(catcher, QStringLiteral("Ressource LISTE non trouvée"));
    EXPECT_FALSE(window.isVisible());
    EXPECT_EQ(window.windowTitle(), QStringLiteral("Vorla Version 3.0"));
}

TEST(GameWindowCreation, EmptyWordListGivesAnErrorAtOpeningAndTheWindowStillCloses) {
    // A list that never loaded: the first question has no word to draw.
    WordList = TWordList();
    // With no resource to load, the list stays as empty as it was just made; without that reset,
    // words from an earlier test in the same process could remain.
    const ScopedMissingResource noList("LISTE", ResourceType::RCData);
    ModalBoxCatcher catcher;
    qt::TForm2 window;
    window.RunOnCreate();
    // Starts false, so the test also fails if the function given to RunModal never runs.
    bool typedWithoutEffect = false;
    const auto run = testing::RunModal(window, [&] {
        testing::TypeText(QStringLiteral("abc"));
        typedWithoutEffect = window.GameForTests().TriedText().empty();
    });
    EXPECT_TRUE(typedWithoutEffect);
    EXPECT_EQ(run.Result, mrCancel);
    ASSERT_EQ(catcher.Boxes().size(), 2u); // the missing list, then the empty one
    EXPECT_EQ(catcher.Boxes()[1].Icon, QMessageBox::Critical);
    EXPECT_EQ(window.Label2->text(), QStringLiteral("Question n°1"));
}

TEST(GameWindowCreation, MissingTilePictureLeavesAMaroonWindowThatPlays) {
    const ScopedMissingResource noTile("FOND", ResourceType::RCData);
    GameRig rig;
    QImage shown;
    testing::RunModal(rig.Window, [&] {
        testing::TypeText(QStringLiteral("a"));
        shown = testing::ScreenImage(&rig.Window);
    });
    // The a is not in ZOO, so it counts as one miss and draws the first stroke.
    EXPECT_EQ(rig.Window.GameForTests().MissCount(), 1);
    EXPECT_EQ(shown.pixelColor(5, 5), QColor(128, 0, 0));
    // A point on the base line of the figure, in a brighter red than the maroon ground, so the
    // stroke shows without the tile too.
    EXPECT_EQ(shown.pixelColor(430, 340), QColor(255, 0, 0));
}

} // namespace
} // namespace vorla
