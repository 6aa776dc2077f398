// SPDX-License-Identifier: GPL-2.0-or-later
#include "qt/forms/canvas.h"

#include <QImage>
#include <QPainter>
#include <gtest/gtest.h>
#include <vector>

namespace vorla {
namespace {

// Checks how a canvas turns lists of drawing commands into pixels. The tests replay commands
// through the fixture onto a small grey image and read single pixels back, so a point that is
// still grey was not painted. Image and canvas last as long as the fixture, so a second replay in
// one test paints over the first and starts from the pen, brush and position it left.
const QColor White(255, 255, 255);
const QColor Grey(128, 128, 128);

class CanvasTest : public ::testing::Test {
protected:
    // Replays `commands` onto the image, keeping the canvas as a form keeps it between paints.
    void Replay(const std::vector<TDrawCommand>& commands, const QPixmap& picture = QPixmap()) {
        // The painter ends with each replay, as an image takes only one active painter at a time;
        // settings that carry over must therefore be kept by the canvas.
        QPainter painter(&image);
        canvas.Replay(painter, commands, picture);
    }
    QColor At(int x, int y) const { return image.pixelColor(x, y); }

    QImage image = MakeImage();
    qt::TCanvas canvas;

private:
    static QImage MakeImage() {
        QImage blank(120, 120, QImage::Format_RGB32);
        // A new QImage has undefined pixels. Grey also differs from the white fill and black
        // outline of a canvas that was given no settings.
        blank.fill(Grey);
        return blank;
    }
};

TEST_F(CanvasTest, LineIsDrawnInThePenColourAndWidth) {
    Replay({TDrawCommand::PenColor(clRed), TDrawCommand::PenWidth(5),
            TDrawCommand::MoveTo({10, 20}), TDrawCommand::LineTo({100, 20})});
    for (int x : {10, 55, 100}) {
        EXPECT_EQ(At(x, 20), Qt::red) << "x " << x;
    }
    EXPECT_EQ(At(55, 18), Qt::red); // width 5: two pixels each side
    EXPECT_EQ(At(55, 22), Qt::red);
    EXPECT_EQ(At(55, 24), Grey);
    EXPECT_EQ(At(55, 16), Grey);
}

TEST_F(CanvasTest, LinesChainFromTheCurrentPoint) {
    Replay({TDrawCommand::PenColor(clRed), TDrawCommand::PenWidth(1),
            TDrawCommand::MoveTo({10, 10}), TDrawCommand::LineTo({60, 10}),
            TDrawCommand::LineTo({60, 80})});
    EXPECT_EQ(At(35, 10), Qt::red);
    EXPECT_EQ(At(60, 45), Qt::red);
    // Halfway between (10, 10) and (60, 80): a second line that started again from the MoveTo
    // point would cross here.
    EXPECT_EQ(At(35, 45), Grey);
    EXPECT_EQ(canvas.StateForTests().PenPos, QPoint(60, 80));
}

TEST_F(CanvasTest, RingWithClearBrushLeavesItsInsideUntouched) {
    Replay({TDrawCommand::BrushStyle(TBrushStyle::Clear), TDrawCommand::PenColor(clRed),
            TDrawCommand::PenWidth(3), TDrawCommand::Ellipse({20, 20}, {101, 101})});
    // Inscribed in 20..100: the outline passes through the middle of each side.
    EXPECT_EQ(At(60, 20), Qt::red);
    EXPECT_EQ(At(60, 100), Qt::red);
    EXPECT_EQ(At(20, 60), Qt::red);
    EXPECT_EQ(At(100, 60), Qt::red);
    EXPECT_EQ(At(60, 60), Grey);
    EXPECT_EQ(At(25, 25), Grey); // the corners of the box are outside the ring
    EXPECT_EQ(At(5, 5), Grey);
}

TEST_F(CanvasTest, NewCanvasFillsClosedShapesWhite) {
    Replay({TDrawCommand::Ellipse({20, 20}, {101, 101})});
    EXPECT_EQ(At(60, 60), White);
    EXPECT_EQ(At(60, 20), Qt::black);
}

TEST_F(CanvasTest, PenAndBrushPersistBetweenReplays) {
    Replay({TDrawCommand::BrushStyle(TBrushStyle::Clear), TDrawCommand::PenColor(clRed),
            TDrawCommand::PenWidth(3), TDrawCommand::MoveTo({10, 10})});
    EXPECT_EQ(At(10, 10), Grey); // settings alone draw nothing
    Replay({TDrawCommand::LineTo({100, 10}), TDrawCommand::Ellipse({20, 20}, {101, 101})});
    // The second list has no MoveTo, so this line starts at the (10, 10) left by the first.
    EXPECT_EQ(At(50, 10), Qt::red);
    // Width 3 around y 10 covers 9 to 11; a pen back at width 1 would leave this pixel grey.
    EXPECT_EQ(At(50, 11), Qt::red);
    EXPECT_EQ(At(60, 100), Qt::red);
    EXPECT_EQ(At(60, 60), Grey);
    EXPECT_EQ(canvas.StateForTests().PenColor, Qt::red);
    EXPECT_EQ(canvas.StateForTests().PenWidth, 3);
    EXPECT_TRUE(canvas.StateForTests().BrushIsClear);
}

TEST_F(CanvasTest, DrawPutsThePictureAtItsOwnSize) {
    QPixmap tile(10, 6);
    tile.fill(Qt::blue);
    Replay({TDrawCommand::Draw({30, 40}), TDrawCommand::Draw({100, 100})}, tile);
    EXPECT_EQ(At(30, 40), Qt::blue);
    // The last pixel of the 10 by 6 picture: from (30, 40) it covers x 30 to 39 and y 40 to 45.
    EXPECT_EQ(At(39, 45), Qt::blue);
    EXPECT_EQ(At(40, 45), Grey);
    EXPECT_EQ(At(39, 46), Grey);
    EXPECT_EQ(At(109, 105), Qt::blue);
    EXPECT_EQ(At(29, 40), Grey);
}

TEST_F(CanvasTest, DrawWithoutPictureDrawsNothing) {
    Replay({TDrawCommand::Draw({30, 40})});
    EXPECT_EQ(At(30, 40), Grey);
}

} // namespace
} // namespace vorla
