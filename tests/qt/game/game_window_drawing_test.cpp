// SPDX-License-Identifier: GPL-2.0-or-later
#include "game_rig.h"
#include "qt/support/modal_box_catcher.h"
#include "qt/support/modal_run.h"
#include "qt/support/pixels.h"
#include "qt/support/typing.h"
#include "qt/toolkit/pictures.h"
#include "row_name.h"

#include <QMessageBox>
#include <array>
#include <gtest/gtest.h>
#include <ostream>

namespace vorla {
namespace {

using testing::GameRig;
using testing::Misses;
using testing::ModalBoxCatcher;
using testing::PrintTo; // GoogleTest prints a row as its name
using testing::ScreenImage;
using testing::TypeText;

const QColor Red(255, 0, 0);

// A point on each stroke of the gallows figure, in drawing order, that no other stroke covers.
constexpr std::array<QPoint, 11> StrokePoints{{
    {430, 340}, // base
    {450, 220}, // post
    {534, 100}, // beam
    {474, 124}, // brace
    {562, 120}, // rope
    {554, 148}, // head, its left side
    {562, 176}, // body
    {550, 176}, // left arm
    {574, 176}, // right arm
    {550, 208}, // left leg
    {574, 208}, // right leg
}};

// How many of the figure's strokes `image` shows, and whether they are exactly the first ones.
struct Figure {
    int strokes = 0;
    bool inOrder = true;
};

Figure FigureOn(const QImage& image) {
    Figure figure;
    bool gap = false;
    for (const QPoint& point : StrokePoints) {
        if (image.pixelColor(point) == Red) {
            ++figure.strokes;
            figure.inOrder = figure.inOrder && !gap;
        } else {
            gap = true;
        }
    }
    return figure;
}

struct MissRow {
    std::string name;
    int misses;
};

class FigureAfterMisses : public ::testing::TestWithParam<MissRow> {};

// Taken right after the keys, with no event processed in between: the strokes are on the
// screen as soon as the miss has been handled.
TEST_P(FigureAfterMisses, ShowsOneStrokePerMissAtOnce) {
    GameRig rig;
    QImage shown;
    testing::RunModal(rig.Window, [&] {
        TypeText(Misses.left(GetParam().misses));
        shown = ScreenImage(&rig.Window);
    });
    ASSERT_EQ(shown.size(), QSize(688, 446));
    const Figure figure = FigureOn(shown);
    EXPECT_EQ(figure.strokes, GetParam().misses);
    EXPECT_TRUE(figure.inOrder);
}

INSTANTIATE_TEST_SUITE_P(Misses, FigureAfterMisses,
                         ::testing::Values(MissRow{"None", 0}, MissRow{"One", 1}, MissRow{"Two", 2},
                                           MissRow{"Three", 3}, MissRow{"Four", 4},
                                           MissRow{"Five", 5}, MissRow{"Six", 6},
                                           MissRow{"Seven", 7}, MissRow{"Eight", 8},
                                           MissRow{"Nine", 9}, MissRow{"Ten", 10}),
                         testing::RowName());

TEST(GameDrawing, BaseLineIsRedAfterOneMiss) {
    GameRig rig;
    QImage shown;
    testing::RunModal(rig.Window, [&] {
        TypeText(QStringLiteral("a"));
        shown = ScreenImage(&rig.Window);
    });
    QString why;
    EXPECT_TRUE(testing::AllPixels(shown, 410, 340, 81, 1, Red, &why)) << why.toStdString();
    EXPECT_NE(shown.pixelColor(405, 340), Red);
    EXPECT_NE(shown.pixelColor(495, 340), Red);
}

TEST(GameDrawing, EleventhStrokeIsOnTheScreenWhileTheLossNoticeIsUpAndGoneAfter) {
    GameRig rig;
    ModalBoxCatcher catcher;
    QImage atNotice;
    testing::NoticeSpy spy([&](QMessageBox&) { atNotice = ScreenImage(&rig.Window); });
    QImage afterwards;
    testing::RunModal(rig.Window, [&] {
        TypeText(Misses);
        afterwards = ScreenImage(&rig.Window);
    });
    ASSERT_EQ(catcher.Boxes().size(), 1u);
    ASSERT_FALSE(atNotice.isNull());
    EXPECT_EQ(FigureOn(atNotice).strokes, 11);
    EXPECT_EQ(FigureOn(afterwards).strokes, 0);
}

TEST(GameDrawing, HeadIsARingThroughWhichTheBackgroundShows) {
    GameRig rig;
    QImage shown;
    testing::RunModal(rig.Window, [&] {
        TypeText(Misses.left(6));
        shown = ScreenImage(&rig.Window);
    });
    EXPECT_EQ(shown.pixelColor(554, 148), Red);
    EXPECT_EQ(shown.pixelColor(569, 148), Red);
    EXPECT_EQ(shown.pixelColor(562, 155), Red);
    EXPECT_NE(shown.pixelColor(562, 148), Red);
}

TEST(GameDrawing, WinningNoticeComesOverTheWholeWordOnTheScreen) {
    GameRig rig;
    ModalBoxCatcher catcher;
    QImage onScreen;
    QImage state;
    testing::NoticeSpy spy([&](QMessageBox&) {
        onScreen = ScreenImage(&rig.Window);
        state = testing::GrabImage(&rig.Window);
    });
    testing::RunModal(rig.Window, [&] { TypeText(QStringLiteral("ao")); });
    ASSERT_EQ(catcher.Boxes().size(), 1u);
    ASSERT_FALSE(onScreen.isNull());
    // What the screen shows when the notice opens is the window as the game left it: the
    // completed word and the figure with its one stroke.
    EXPECT_EQ(onScreen, state);
    EXPECT_EQ(FigureOn(onScreen).strokes, 1);
}

TEST(GameDrawing, BackgroundIsTheTileRepeatedFromTheTopLeftCorner) {
    GameRig rig;
    QImage shown;
    testing::RunModal(rig.Window, [&] { shown = ScreenImage(&rig.Window); });
    const QImage tile =
        qt::LoadPicture("FOND", ResourceType::RCData).convertToFormat(QImage::Format_RGB32);
    ASSERT_EQ(tile.size(), QSize(130, 129));
    for (const QPoint& at : {QPoint(0, 0), QPoint(129, 128), QPoint(130, 0), QPoint(300, 20),
                             QPoint(687, 445), QPoint(10, 440), QPoint(680, 5)}) {
        const QPoint inTile(at.x() % 130, at.y() % 129);
        EXPECT_EQ(shown.pixel(at), tile.pixel(inTile)) << at.x() << "," << at.y();
    }
}

} // namespace
} // namespace vorla
