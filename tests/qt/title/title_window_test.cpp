// SPDX-License-Identifier: GPL-2.0-or-later
#include "qt/forms/game_window.h"
#include "qt/forms/title_window.h"
#include "qt/support/modal_box_catcher.h"
#include "qt/support/modal_run.h"
#include "qt/support/pixels.h"
#include "qt/support/program_run.h"
#include "qt/toolkit/fonts.h"
#include "qt/toolkit/pictures.h"
#include "row_name.h"

#include <QApplication>
#include <QCloseEvent>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QWindow>
#include <functional>
#include <gtest/gtest.h>
#include <ostream>
#include <string>

namespace vorla {
namespace {

using testing::ModalBoxCatcher;
using testing::RunProgramWith;
using testing::TAfterActions;
using testing::TextOf;
using testing::WhenModal;

const QColor Brown(0x1F, 0x11, 0x06);
const QColor Red(255, 0, 0);
const QString FirstQuestion = QStringLiteral("Question n°1");

// Counts the seedings of the generator, still seeding it from the clock.
class TitleWindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        clockSeeding_ = TForm1::SeedGenerator;
        TForm1::SeedGenerator = [this] {
            ++seeds;
            clockSeeding_();
        };
    }
    void TearDown() override { TForm1::SeedGenerator = clockSeeding_; }

    int seeds = 0;

private:
    std::function<void()> clockSeeding_;
};

// Input as the platform delivers it to the title window, so a window blocked by a modal one
// does not get it.
void PressOnTitle(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QTest::keyClick(Form1->windowHandle(), key, modifiers);
}

void ClickOnTitle(const QWidget* control) {
    QTest::mouseClick(Form1->windowHandle(), Qt::LeftButton, Qt::NoModifier,
                      control->geometry().center());
}

bool TitleActiveWithFocusOnCommencer() {
    static_cast<void>(QTest::qWaitFor(
        [] { return Form1->isActiveWindow() && QApplication::focusWidget() == Form1->Button1; },
        1000));
    return Form1->isActiveWindow() && QApplication::focusWidget() == Form1->Button1;
}

// ---- The window as it is shown ----

TEST_F(TitleWindowTest, WindowIsLaidOutAsDescribed) {
    RunProgramWith([&] {
        EXPECT_EQ(Form1->windowTitle(), QStringLiteral("Vorla Version 3.0"));
        EXPECT_EQ(Form1->size(), QSize(657, 249));
        EXPECT_EQ(Form1->minimumSize(), QSize(657, 249));
        EXPECT_EQ(Form1->maximumSize(), QSize(657, 249));
        const Qt::WindowFlags flags = Form1->windowFlags();
        EXPECT_TRUE(flags.testFlag(Qt::WindowTitleHint));
        EXPECT_TRUE(flags.testFlag(Qt::WindowSystemMenuHint));
        EXPECT_TRUE(flags.testFlag(Qt::WindowCloseButtonHint));
        EXPECT_TRUE(flags.testFlag(Qt::WindowMinimizeButtonHint));
        EXPECT_TRUE(flags.testFlag(Qt::WindowMaximizeButtonHint));
        const QPoint screenCentre = Form1->screen()->geometry().center();
        // Centred within the width of its frame, which the platform may add around it.
        const QPoint frameOffset = Form1->geometry().topLeft() - Form1->frameGeometry().topLeft();
        EXPECT_LE((Form1->geometry().center() - screenCentre).manhattanLength(),
                  frameOffset.manhattanLength() + 1);
        EXPECT_EQ(Form1->font(), platform::WindowFont());

        EXPECT_EQ(Form1->Image1->geometry(), QRect(0, 0, 241, 250));

        EXPECT_EQ(TextOf(Form1->Label1), QStringLiteral("VORLA"));
        EXPECT_EQ(Form1->Label1->pos(), QPoint(248, 0));
        EXPECT_EQ(Form1->Label1->size(), Form1->Label1->sizeHint()); // sized to its text
        EXPECT_EQ(Form1->Label1->font().pixelSize(), 96);
        EXPECT_GE(Form1->Label1->font().weight(), QFont::Bold);
        EXPECT_EQ(Form1->Label1->palette().color(QPalette::WindowText), Red);
        EXPECT_FALSE(Form1->Label1->autoFillBackground());

        EXPECT_EQ(TextOf(Form1->Button1), QStringLiteral("COMMENCER"));
        EXPECT_EQ(Form1->Button1->geometry(), QRect(408, 168, 185, 65));
        EXPECT_EQ(Form1->Button1->font().pixelSize(), 24);
        EXPECT_LT(Form1->Button1->font().weight(), QFont::Bold);
        EXPECT_TRUE(Form1->Button1->isDefault());
        EXPECT_EQ(Form1->DefaultButton(), Form1->Button1);
        EXPECT_EQ(Form1->CancelButton(), nullptr);
        EXPECT_TRUE(TitleActiveWithFocusOnCommencer());

        // None of the three overlaps another.
        const QRect picture = Form1->Image1->geometry();
        const QRect title = Form1->Label1->geometry();
        const QRect button = Form1->Button1->geometry();
        EXPECT_FALSE(picture.intersects(title));
        EXPECT_FALSE(picture.intersects(button));
        EXPECT_FALSE(title.intersects(button));
        EXPECT_LE(title.right(), 656);
    });
    EXPECT_EQ(seeds, 1);
}

TEST_F(TitleWindowTest, BrownBackgroundPictureAtTheLeftAndRedTitle) {
    QImage shown;
    QRect titleArea;
    RunProgramWith([&] {
        shown = testing::GrabImage(Form1);
        titleArea = Form1->Label1->geometry();
    });
    ASSERT_EQ(shown.size(), QSize(657, 249));
    QString why;
    // Below the title and right of the button: background only.
    EXPECT_TRUE(testing::AllPixels(shown, 600, 150, 57, 99, Brown, &why)) << why.toStdString();
    EXPECT_TRUE(testing::AllPixels(shown, 241, 0, 7, 249, Brown, &why)) << why.toStdString();
    // The label is transparent: its corner shows the window's background.
    EXPECT_EQ(shown.pixelColor(titleArea.topLeft()), Brown);
    int redPixels = 0;
    for (int y = titleArea.top(); y <= titleArea.bottom(); ++y) {
        for (int x = titleArea.left(); x <= titleArea.right(); ++x) {
            redPixels += shown.pixelColor(x, y) == Red ? 1 : 0;
        }
    }
    EXPECT_GT(redPixels, 1000);
    // The picture at (0, 0), all of it but its bottom row.
    const QImage picture =
        platform::LoadPicture("TITRE", ResourceType::RCData).convertToFormat(QImage::Format_RGB32);
    ASSERT_EQ(picture.size(), QSize(241, 250));
    EXPECT_EQ(shown.copy(0, 0, 241, 249), picture.copy(0, 0, 241, 249));
}

// ---- Starting a game ----

struct StartRow {
    std::string name;
    std::function<void()> press;
};

// Failures name the row.
void PrintTo(const StartRow& row, std::ostream* out) {
    *out << row.name;
}

class TitleStart : public TitleWindowTest, public ::testing::WithParamInterface<StartRow> {};

TEST_P(TitleStart, OpensTheGameWindowAtTheFirstQuestion) {
    QString question;
    bool gameRan = false;
    bool gameModalAboveTitle = false;
    RunProgramWith([&] {
        WhenModal game(
            *Form2,
            [&] {
                question = TextOf(Form2->Label2);
                gameModalAboveTitle =
                    QApplication::activeModalWidget() == Form2 && Form1->isVisible();
            },
            TAfterActions::CloseIfOpen);
        GetParam().press();
        gameRan = game.Done();
    });
    EXPECT_TRUE(gameRan);
    EXPECT_TRUE(gameModalAboveTitle);
    EXPECT_EQ(question, FirstQuestion);
    EXPECT_EQ(seeds, 1);
}

INSTANTIATE_TEST_SUITE_P(Keys, TitleStart,
                         ::testing::Values(StartRow{"Enter",
                                                    [] {
                                                        PressOnTitle(Qt::Key_Return);
                                                    }},
                                           StartRow{"KeypadEnter",
                                                    [] {
                                                        PressOnTitle(Qt::Key_Enter,
                                                                     Qt::KeypadModifier);
                                                    }},
                                           StartRow{"Space",
                                                    [] {
                                                        PressOnTitle(Qt::Key_Space);
                                                    }},
                                           StartRow{"ClickOnCommencer",
                                                    [] {
                                                        ClickOnTitle(Form1->Button1);
                                                    }}),
                         testing::RowName());

TEST_F(TitleWindowTest, EscapeAndOtherKeysDoNothing) {
    bool gameRan = true;
    bool stillActive = false;
    ModalBoxCatcher catcher;
    RunProgramWith([&] {
        WhenModal game(*Form2, nullptr, TAfterActions::CloseIfOpen);
        PressOnTitle(Qt::Key_Escape);
        PressOnTitle(Qt::Key_A);
        PressOnTitle(Qt::Key_Return, Qt::ShiftModifier);
        ClickOnTitle(Form1->Label1);
        QTest::qWait(50); // anything the keys set off would be under way by now
        gameRan = game.Done() || Form2->isVisible();
        stillActive = TitleActiveWithFocusOnCommencer();
    });
    EXPECT_FALSE(gameRan);
    EXPECT_TRUE(stillActive);
    EXPECT_TRUE(catcher.Boxes().empty());
}

// ---- Back on the title window ----

// Types letters into the game window, A to Z over and over, until the game closes after its
// twentieth question: each question ends within 26 different letters.
void PlayToTheEnd() {
    char letter = 'a';
    for (int typed = 0; typed < 20 * 26 + 1 && Form2->ModalResult() == platform::mrNone; ++typed) {
        QTest::keyClick(Form2->windowHandle(), letter);
        letter = letter == 'z' ? 'a' : static_cast<char>(letter + 1);
    }
}

struct EndRow {
    std::string name;
    bool finished; // played to the end, or abandoned by the close box
};

void PrintTo(const EndRow& row, std::ostream* out) {
    *out << row.name;
}

class TitleAfterGame : public TitleWindowTest, public ::testing::WithParamInterface<EndRow> {};

TEST_P(TitleAfterGame, TitleIsActiveAgainAndTheNextGameStartsAtTheFirstQuestion) {
    ModalBoxCatcher notices;
    bool firstEndedAsExpected = false;
    bool activeAgain = false;
    QString secondQuestion;
    QString secondScore;
    RunProgramWith([&] {
        WhenModal first(
            *Form2,
            [&] {
                if (GetParam().finished) {
                    PlayToTheEnd();
                    firstEndedAsExpected = Form2->ModalResult() == platform::mrOk;
                } else {
                    PressOnTitle(Qt::Key_A); // the title takes nothing meanwhile
                    Form2->close();          // what the close box asks
                    firstEndedAsExpected = Form2->ModalResult() == platform::mrCancel;
                }
            },
            TAfterActions::CloseIfOpen);
        PressOnTitle(Qt::Key_Return);
        activeAgain = !Form2->isVisible() && TitleActiveWithFocusOnCommencer();

        WhenModal second(
            *Form2,
            [&] {
                secondQuestion = TextOf(Form2->Label2);
                secondScore = TextOf(Form2->Label3);
            },
            TAfterActions::CloseIfOpen);
        PressOnTitle(Qt::Key_Space);
        EXPECT_TRUE(second.Done());
        EXPECT_TRUE(TitleActiveWithFocusOnCommencer());
    });
    EXPECT_TRUE(firstEndedAsExpected);
    EXPECT_TRUE(activeAgain);
    EXPECT_EQ(secondQuestion, FirstQuestion);
    EXPECT_EQ(secondScore, QStringLiteral("Score : 0/20"));
    EXPECT_EQ(seeds, 1);
    if (GetParam().finished) {
        ASSERT_FALSE(notices.Boxes().empty());
        EXPECT_TRUE(notices.Boxes().back().Text.startsWith(QStringLiteral("Fini !")));
    } else {
        EXPECT_TRUE(notices.Boxes().empty());
    }
}

INSTANTIATE_TEST_SUITE_P(Ends, TitleAfterGame,
                         ::testing::Values(EndRow{"Abandoned", false}, EndRow{"Finished", true}),
                         testing::RowName());

TEST_F(TitleWindowTest, WhileTheGameIsOpenTheTitleTakesNoInputAndCannotBeClosed) {
    ModalBoxCatcher boxes; // a second opening of the game window would raise an error box
    bool titleStillOpen = false;
    bool gameStillOpen = false;
    bool closeRequestRefused = false;
    bool openAfterGame = false;
    const int exitCode = RunProgramWith([&] {
        WhenModal game(
            *Form2,
            [&] {
                ClickOnTitle(Form1->Button1);
                PressOnTitle(Qt::Key_Return);
                PressOnTitle(Qt::Key_Space);
                QCloseEvent request;
                QCoreApplication::sendEvent(Form1, &request);
                closeRequestRefused = !request.isAccepted();
                Form1->close();
                QTest::qWait(20);
                titleStillOpen = Form1->isVisible();
                gameStillOpen = Form2->IsModal() && QApplication::activeModalWidget() == Form2 &&
                                Form2->ModalResult() == platform::mrNone;
            },
            TAfterActions::CloseIfOpen);
        ClickOnTitle(Form1->Button1);
        openAfterGame = Form1->isVisible() && TitleActiveWithFocusOnCommencer();
    });
    EXPECT_TRUE(closeRequestRefused);
    EXPECT_TRUE(titleStillOpen);
    EXPECT_TRUE(gameStillOpen);
    EXPECT_TRUE(openAfterGame);
    EXPECT_TRUE(boxes.Boxes().empty());
    EXPECT_EQ(exitCode, 0);
}

TEST_F(TitleWindowTest, MinimiseAndRestoreRunNoShowHandlerAgain) {
    QColor restoredColour;
    RunProgramWith([&] {
        Form1->showMinimized();
        QTest::qWait(10);
        Form1->showNormal();
        Form1->activateWindow();
        EXPECT_TRUE(TitleActiveWithFocusOnCommencer());
        restoredColour = testing::GrabImage(Form1).pixelColor(650, 240);
    });
    EXPECT_EQ(seeds, 1);
    EXPECT_EQ(restoredColour, Brown);
}

} // namespace
} // namespace vorla
