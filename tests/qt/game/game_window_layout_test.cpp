// SPDX-License-Identifier: GPL-2.0-or-later
#include "game_rig.h"
#include "qt/forms/word_list_instance.h"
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
#include <QShowEvent>
#include <gtest/gtest.h>

namespace vorla {
namespace {

using testing::ExpectOneErrorBox;
using testing::GameRig;
using testing::ModalBoxCatcher;

const QColor Yellow(255, 255, 0);

QColor TextColour(const QLabel* label) {
    return label->palette().color(QPalette::WindowText);
}

TEST(GameWindowLayout, WindowIsAFixedMaroonFrameWithCloseAndMinimiseBoxes) {
    GameRig rig;
    const TForm2& window = rig.Window;
    EXPECT_EQ(window.windowTitle(), QStringLiteral("Vorla Version 3.0"));
    EXPECT_EQ(window.size(), QSize(688, 446));
    EXPECT_EQ(window.minimumSize(), QSize(688, 446));
    EXPECT_EQ(window.maximumSize(), QSize(688, 446));
    const Qt::WindowFlags flags = window.windowFlags();
    EXPECT_TRUE(flags.testFlag(Qt::WindowCloseButtonHint));
    EXPECT_TRUE(flags.testFlag(Qt::WindowMinimizeButtonHint));
    EXPECT_FALSE(flags.testFlag(Qt::WindowMaximizeButtonHint));
    EXPECT_FALSE(flags.testFlag(Qt::FramelessWindowHint));
    EXPECT_EQ(window.palette().color(QPalette::Window), QColor(128, 0, 0));
    EXPECT_FALSE(window.isVisible());
}

TEST(GameWindowLayout, LabelsAreYellowAtTheirPlacesAndSizedToTheirText) {
    GameRig rig;
    const TForm2& window = rig.Window;
    // The labels of a hidden window take their sizes when it is shown (platform/controls.h),
    // from the show event Qt sends each of them then.
    for (QLabel* label : {window.Label1, window.Label2, window.Label3, window.Label4}) {
        QShowEvent shown;
        QCoreApplication::sendEvent(label, &shown);
    }
    struct Place {
        const QLabel* label;
        QPoint at;
        int pixels;
    };
    for (const Place& place :
         {Place{window.Label1, {40, 112}, 37}, Place{window.Label2, {24, 24}, 13},
          Place{window.Label3, {24, 48}, 13}, Place{window.Label4, {336, 392}, 21}}) {
        SCOPED_TRACE(place.label->text().toStdString());
        EXPECT_EQ(place.label->pos(), place.at);
        EXPECT_EQ(place.label->size(), place.label->sizeHint());
        EXPECT_EQ(place.label->font().pixelSize(), place.pixels);
        EXPECT_TRUE(place.label->font().bold());
        EXPECT_EQ(TextColour(place.label), Yellow);
        EXPECT_FALSE(place.label->autoFillBackground()); // the background shows through
        EXPECT_EQ(place.label->textFormat(), Qt::PlainText);
    }
    // The stored captions, never seen by the player.
    EXPECT_EQ(rig.Pattern(), "anticonstitutionnellement");
    EXPECT_EQ(rig.Question(), "Label2");
    EXPECT_EQ(rig.Score(), "Label3");
    EXPECT_EQ(rig.Tried(), "ABCDEFGHIJKLMNOPQRSTUVWXYZ");
}

TEST(GameWindowLayout, PatternAndTriedLettersAreInAFixedPitchFace) {
    GameRig rig;
    for (const QLabel* label : {rig.Window.Label1, rig.Window.Label4}) {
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

TEST(GameWindowLayout, ButtonAndTilePicture) {
    GameRig rig;
    const TForm2& window = rig.Window;
    EXPECT_EQ(window.Button1->text(), QStringLiteral("Proposer un mot"));
    EXPECT_EQ(window.Button1->geometry(), QRect(144, 368, 161, 33));
    EXPECT_EQ(window.Button1->font().pixelSize(), 11);
    EXPECT_FALSE(window.Button1->font().bold());
    EXPECT_EQ(window.Button1->focusPolicy() & Qt::TabFocus, Qt::TabFocus);
    EXPECT_EQ(window.DefaultButton(), window.Button1);
    EXPECT_EQ(window.CancelButton(), nullptr); // Esc does nothing here
    EXPECT_EQ(window.Image1->geometry(), QRect(136, 200, 130, 129));
    EXPECT_FALSE(window.Image1->isVisibleTo(&window));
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
    EXPECT_EQ(pattern, "Z--");
    EXPECT_EQ(rig.Question(), "Question n\xB0"
                              "1");
    EXPECT_EQ(rig.Score(), "Score : 0/20");
    EXPECT_EQ(rig.Tried(), "");
    for (const QLabel* label :
         {rig.Window.Label1, rig.Window.Label2, rig.Window.Label3, rig.Window.Label4}) {
        EXPECT_EQ(label->size(), label->sizeHint()) << label->text().toStdString();
    }
    EXPECT_EQ(run.Result, platform::mrCancel);
}

TEST(GameWindowLayout, IsCentredTheFirstTimeThenShownWhereItWas) {
    GameRig rig;
    QRect first;
    testing::RunModal(rig.Window, [&] {
        first = rig.Window.geometry();
        rig.Window.move(rig.Window.pos() + QPoint(-40, 25));
    });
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
    TForm2 window;
    window.RunOnCreate();
    EXPECT_EQ(WordList.WordCount(), 3);
    EXPECT_EQ(WordList.WordAt(1), "ARBRE");
}

TEST(GameWindowCreation, TheApplicationCreatesItAndItsCreationLoadsTheList) {
    const ScopedResource list("LISTE", ResourceType::RCData, "ZOO\r\nY\r\n");
    {
        platform::TApplication application;
        application.CreateForm(Form2);
        ASSERT_NE(Form2, nullptr);
        EXPECT_FALSE(Form2->isVisible());
        EXPECT_EQ(WordList.WordCount(), 2);
    }
    Form2 = nullptr;
}

TEST(GameWindowCreation, MissingWordListGivesTheErrorBoxAndTheWindowAllTheSame) {
    const ScopedMissingResource noList("LISTE", ResourceType::RCData);
    ModalBoxCatcher catcher;
    TForm2 window;
    window.RunOnCreate();
    ExpectOneErrorBox(catcher, QStringLiteral("Ressource LISTE non trouvée"));
    EXPECT_FALSE(window.isVisible());
    EXPECT_EQ(window.windowTitle(), QStringLiteral("Vorla Version 3.0"));
}

TEST(GameWindowCreation, EmptyWordListGivesAnErrorAtOpeningAndTheWindowStillCloses) {
    // A list that never loaded: the first question has no word to draw.
    WordList = TWordList();
    const ScopedMissingResource noList("LISTE", ResourceType::RCData);
    ModalBoxCatcher catcher;
    TForm2 window;
    window.RunOnCreate();
    bool typedWithoutEffect = false;
    const auto run = testing::RunModal(window, [&] {
        testing::TypeText(QStringLiteral("abc"));
        typedWithoutEffect = window.GameForTests().TriedText().empty();
    });
    EXPECT_TRUE(typedWithoutEffect);
    EXPECT_EQ(run.Result, platform::mrCancel);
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
    EXPECT_EQ(rig.Window.GameForTests().MissCount(), 1);
    EXPECT_EQ(shown.pixelColor(5, 5), QColor(128, 0, 0));
    EXPECT_EQ(shown.pixelColor(430, 340), QColor(255, 0, 0));
}

} // namespace
} // namespace vorla
