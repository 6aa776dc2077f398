// SPDX-License-Identifier: GPL-2.0-or-later
#include "qt/forms/title_window.h"
#include "qt/support/layout_checks.h"
#include "qt/support/pixels.h"
#include "qt/support/program_run.h"
#include "qt/toolkit/fonts.h"
#include "qt/toolkit/pictures.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <functional>
#include <gtest/gtest.h>

namespace vorla {
namespace {

using testing::RunProgramWith;
using testing::TextOf;

const QColor Brown(0x1F, 0x11, 0x06);
const QColor Red(255, 0, 0);

// Counts the seedings of the generator, still seeding it from the clock.
class TitleWindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        clockSeeding_ = qt::TForm1::SeedGenerator;
        qt::TForm1::SeedGenerator = [this] {
            ++seeds;
            clockSeeding_();
        };
    }
    void TearDown() override { qt::TForm1::SeedGenerator = clockSeeding_; }

    int seeds = 0;

private:
    std::function<void()> clockSeeding_;
};

bool TitleActiveWithFocusOnCommencer() {
    static_cast<void>(QTest::qWaitFor(
        [] {
            return qt::Form1->isActiveWindow() && QApplication::focusWidget() == qt::Form1->Button1;
        },
        1000));
    return qt::Form1->isActiveWindow() && QApplication::focusWidget() == qt::Form1->Button1;
}

// What the title window does with the player's keys and clicks, and the game it opens, is played
// by the behaviour scenarios (tests/behaviour) on both front ends; here, how it looks.

// ---- The window as it is shown ----

TEST_F(TitleWindowTest, WindowIsLaidOutAsDescribed) {
    RunProgramWith([&] {
        testing::ExpectLaidOut(*qt::Form1, qt::Form1->Controls(), layout::TitleWindow);
        const Qt::WindowFlags flags = qt::Form1->windowFlags();
        EXPECT_TRUE(flags.testFlag(Qt::WindowTitleHint));
        EXPECT_TRUE(flags.testFlag(Qt::WindowSystemMenuHint));
        const QPoint screenCentre = qt::Form1->screen()->geometry().center();
        // Centred within the width of its frame, which the platform may add around it.
        const QPoint frameOffset =
            qt::Form1->geometry().topLeft() - qt::Form1->frameGeometry().topLeft();
        EXPECT_LE((qt::Form1->geometry().center() - screenCentre).manhattanLength(),
                  frameOffset.manhattanLength() + 1);
        EXPECT_EQ(qt::Form1->CancelButton(), nullptr);
        EXPECT_TRUE(TitleActiveWithFocusOnCommencer());

        // No control overlaps another, and all lie inside the window.
        const auto& controls = layout::TitleWindow.Controls;
        for (auto first = controls.begin(); first != controls.end(); ++first) {
            const QRect area = qt::Form1->Controls().Find<QWidget>(first->Name)->geometry();
            EXPECT_LE(area.right(), qt::Form1->width() - 1) << first->Name;
            for (auto second = first + 1; second != controls.end(); ++second) {
                EXPECT_FALSE(
                    area.intersects(qt::Form1->Controls().Find<QWidget>(second->Name)->geometry()))
                    << first->Name << " and " << second->Name;
            }
        }
    });
    EXPECT_EQ(seeds, 1);
}

TEST_F(TitleWindowTest, BrownBackgroundPictureAtTheLeftAndRedTitle) {
    QImage shown;
    QRect titleArea;
    RunProgramWith([&] {
        shown = testing::GrabImage(qt::Form1);
        titleArea = qt::Form1->Label1->geometry();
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
        qt::LoadPicture("TITRE", ResourceType::RCData).convertToFormat(QImage::Format_RGB32);
    ASSERT_EQ(picture.size(), QSize(241, 250));
    EXPECT_EQ(shown.copy(0, 0, 241, 249), picture.copy(0, 0, 241, 249));
}

TEST_F(TitleWindowTest, MinimiseAndRestoreRunNoShowHandlerAgain) {
    QColor restoredColour;
    RunProgramWith([&] {
        qt::Form1->showMinimized();
        QTest::qWait(10);
        qt::Form1->showNormal();
        qt::Form1->activateWindow();
        EXPECT_TRUE(TitleActiveWithFocusOnCommencer());
        restoredColour = testing::GrabImage(qt::Form1).pixelColor(650, 240);
    });
    EXPECT_EQ(seeds, 1);
    EXPECT_EQ(restoredColour, Brown);
}

} // namespace
} // namespace vorla
