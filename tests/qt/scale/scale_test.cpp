// SPDX-License-Identifier: GPL-2.0-or-later
// The windows on a screen scaled by Qt (QT_SCALE_FACTOR, 1.25, 1.5 and 2 in the suite, as for 120,
// 144 and 192 dots per inch): the layout in proportion, the gallows figure where it belongs, the
// pictures sharp and no text clipped.
#include "qt/forms/canvas.h"
#include "qt/forms/proposal_dialog.h"
#include "qt/forms/title_window.h"
#include "qt/game/game_rig.h"
#include "qt/support/layout_checks.h"
#include "qt/support/modal_run.h"
#include "qt/toolkit/pictures.h"
#include "rules/background.h"
#include "rules/gallows.h"

#include <QApplication>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QSet>
#include <cmath>
#include <gtest/gtest.h>

namespace vorla {
namespace {

qreal Scale() {
    return qApp->devicePixelRatio();
}

QImage Render(QWidget& widget) {
    return widget.grab().toImage().convertToFormat(QImage::Format_RGB32);
}

TEST(ScaledScreen, RunsScaled) {
    // The suite runs this program with QT_SCALE_FACTOR set; at 1 the other tests prove little.
    EXPECT_GT(Scale(), 1.0);
}

TEST(ScaledScreen, WindowsKeepTheirLayoutInProportion) {
    qt::TForm1 title;
    testing::GameRig rig;
    for (QWidget* window : {static_cast<QWidget*>(&title), static_cast<QWidget*>(&rig.Window),
                            static_cast<QWidget*>(&rig.Dialog)}) {
        const QImage image = Render(*window);
        EXPECT_EQ(image.size(), (QSizeF(window->size()) * Scale()).toSize().expandedTo(QSize()))
            << window->metaObject()->className();
    }
    // Places, sizes and fonts in pixels at 96 dots per inch, whatever the scale.
    testing::SizeLabels(title.Controls(), layout::TitleWindow);
    testing::ExpectLaidOut(title, title.Controls(), layout::TitleWindow);
    testing::SizeLabels(rig.Window.Controls(), layout::GameWindow);
    testing::ExpectLaidOut(rig.Window, rig.Window.Controls(), layout::GameWindow);
    testing::SizeLabels(rig.Dialog.Controls(), layout::ProposalDialog);
    testing::ExpectLaidOut(rig.Dialog, rig.Dialog.Controls(), layout::ProposalDialog);
}

// The figure and the tiles drawn at the screen's scale lie where the same drawing at 96 dots per
// inch puts them, scaled: every stroke pixel has a stroke within a pixel of its scaled place.
TEST(ScaledScreen, FigureStrokesStayWhereTheyBelongScaled) {
    const QPixmap tile = QPixmap::fromImage(qt::LoadPicture("FOND", ResourceType::RCData));
    const auto draw = [&](qreal scale) {
        QPixmap surface((QSizeF(688, 446) * scale).toSize());
        surface.setDevicePixelRatio(scale);
        QPainter painter(&surface);
        qt::TCanvas canvas;
        canvas.Replay(painter, TileBackground(688, 446, tile.width(), tile.height()), tile);
        canvas.Replay(painter, DrawGallows(TGame::MaxMisses));
        painter.end();
        return surface.toImage().convertToFormat(QImage::Format_RGB32);
    };
    const QImage plain = draw(1.0);
    const QImage scaled = draw(Scale());
    const QRgb red = qRgb(255, 0, 0);
    const auto redNear = [](const QImage& image, int x, int y, QRgb colour) {
        for (int dy = -1; dy <= 1; ++dy) {
            for (int dx = -1; dx <= 1; ++dx) {
                if (image.valid(x + dx, y + dy) && image.pixel(x + dx, y + dy) == colour) {
                    return true;
                }
            }
        }
        return false;
    };
    int strokes = 0;
    int misplaced = 0;
    for (int y = 0; y < plain.height(); ++y) {
        for (int x = 0; x < plain.width(); ++x) {
            if (plain.pixel(x, y) != red) {
                continue;
            }
            ++strokes;
            const int sx = static_cast<int>(std::floor((x + 0.5) * Scale()));
            const int sy = static_cast<int>(std::floor((y + 0.5) * Scale()));
            misplaced += redNear(scaled, sx, sy, red) ? 0 : 1;
        }
    }
    ASSERT_GT(strokes, 100);
    EXPECT_EQ(misplaced, 0) << "of " << strokes << " stroke pixels";
    int stray = 0;
    for (int y = 0; y < scaled.height(); ++y) {
        for (int x = 0; x < scaled.width(); ++x) {
            if (scaled.pixel(x, y) == red && !redNear(plain, static_cast<int>(x / Scale()),
                                                      static_cast<int>(y / Scale()), red)) {
                ++stray;
            }
        }
    }
    EXPECT_EQ(stray, 0) << "red pixels away from every stroke";
}

// The tiles cover the whole window at every scale: no pixel of the ground under them shows, not
// even where a tile's edge falls inside a pixel (at 1.25, 2 x 129 x 1.25 = 322.5).
TEST(ScaledScreen, TilesCoverEveryPixel) {
    const QPixmap tile = QPixmap::fromImage(qt::LoadPicture("FOND", ResourceType::RCData));
    ASSERT_FALSE(tile.isNull());
    const QColor ground(255, 0, 255); // a colour the tile does not hold
    QPixmap surface((QSizeF(688, 446) * Scale()).toSize());
    surface.setDevicePixelRatio(Scale());
    surface.fill(ground);
    QPainter painter(&surface);
    qt::TCanvas canvas;
    canvas.Replay(painter, TileBackground(688, 446, tile.width(), tile.height()), tile);
    painter.end();
    const QImage shown = surface.toImage().convertToFormat(QImage::Format_RGB32);
    int uncovered = 0;
    int firstRow = -1;
    for (int y = 0; y < shown.height(); ++y) {
        for (int x = 0; x < shown.width(); ++x) {
            if (shown.pixel(x, y) == ground.rgb()) {
                ++uncovered;
                firstRow = firstRow < 0 ? y : firstRow;
            }
        }
    }
    EXPECT_EQ(uncovered, 0) << "the first in device row " << firstRow;
}

// A picture drawn from its own pixels, not smoothed: every colour on the screen is one of the
// picture's, and at a whole scale each of its pixels is a square of equal pixels.
void ExpectSharp(const QImage& shown, const QRect& deviceArea, const QImage& picture) {
    QSet<QRgb> colours;
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            colours.insert(picture.pixel(x, y) | 0xFF000000u);
        }
    }
    int foreign = 0;
    for (int y = deviceArea.top(); y <= deviceArea.bottom(); ++y) {
        for (int x = deviceArea.left(); x <= deviceArea.right(); ++x) {
            foreign += colours.contains(shown.pixel(x, y) | 0xFF000000u) ? 0 : 1;
        }
    }
    EXPECT_EQ(foreign, 0) << "pixels of colours the picture does not hold (smoothing)";
    const int whole = static_cast<int>(Scale());
    if (whole == Scale()) {
        int uneven = 0;
        for (int y = deviceArea.top(); y + whole - 1 <= deviceArea.bottom(); y += whole) {
            for (int x = deviceArea.left(); x + whole - 1 <= deviceArea.right(); x += whole) {
                uneven += shown.pixel(x, y) == shown.pixel(x + whole - 1, y + whole - 1) ? 0 : 1;
            }
        }
        EXPECT_EQ(uneven, 0) << "picture pixels not drawn as whole squares";
    }
}

QRect DeviceRect(const QRect& logical) {
    return {QPoint(static_cast<int>(std::ceil(logical.left() * Scale())),
                   static_cast<int>(std::ceil(logical.top() * Scale()))),
            QPoint(static_cast<int>(std::floor((logical.right() + 1) * Scale())) - 1,
                   static_cast<int>(std::floor((logical.bottom() + 1) * Scale())) - 1)};
}

TEST(ScaledScreen, PicturesStaySharp) {
    qt::TForm1 title;
    title.FormShow();
    const QImage picture = qt::LoadPicture("TITRE", ResourceType::RCData);
    ExpectSharp(Render(title), DeviceRect(QRect(0, 0, 241, 249)), picture);

    testing::GameRig rig;
    const QImage tile = qt::LoadPicture("FOND", ResourceType::RCData);
    // The first tile, away from the figure.
    ExpectSharp(Render(rig.Window), DeviceRect(QRect(0, 0, 130, 20)), tile);
}

// Ink of `colour` that a control shows; a control grown by 40 pixels shows more only if its own
// size clipped its text.
int InkOf(QWidget& control, const std::function<bool(QRgb)>& ink) {
    const QImage image = Render(control);
    int count = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            count += ink(image.pixel(x, y)) ? 1 : 0;
        }
    }
    return count;
}

void ExpectNotClipped(QWidget& control, const std::function<bool(QRgb)>& ink, const char* name) {
    const int shown = InkOf(control, ink);
    const QSize size = control.size();
    control.resize(size + QSize(40, 40));
    const int whole = InkOf(control, ink);
    control.resize(size);
    EXPECT_GT(shown, 0) << name;
    EXPECT_EQ(shown, whole) << name << ": text clipped";
}

// A button's caption inside its frame, with room to spare on each side.
void ExpectCaptionFits(const QPushButton& button) {
    const QRect ink = button.fontMetrics().boundingRect(button.text());
    const int room = button.icon().isNull() ? 0 : button.iconSize().width() + 4;
    EXPECT_LE(ink.width() + room + 8, button.width()) << qPrintable(button.text());
    EXPECT_LE(ink.height() + 4, button.height()) << qPrintable(button.text());
}

TEST(ScaledScreen, NoTextIsClipped) {
    const auto yellow = [](QRgb p) {
        return qRed(p) > 200 && qGreen(p) > 200 && qBlue(p) < 60;
    };
    const auto red = [](QRgb p) {
        return qRed(p) > 200 && qGreen(p) < 60 && qBlue(p) < 60;
    };
    const auto dark = [](QRgb p) {
        return qRed(p) < 100 && qGreen(p) < 100 && qBlue(p) < 100;
    };
    qt::TForm1 title;
    title.show(); // as the player sees it: a hidden window's labels are sized when it is shown
    ExpectNotClipped(*title.Label1, red, "VORLA");
    ExpectCaptionFits(*title.Button1);
    testing::GameRig rig("ANTICONSTITUTIONNELLEMENT\r\n");
    testing::RunModal(rig.Window, [&] {
        for (QLabel* label :
             {rig.Window.Label1, rig.Window.Label2, rig.Window.Label3, rig.Window.Label4}) {
            label->setAutoFillBackground(true);
            QPalette colours = label->palette();
            colours.setColor(QPalette::Window, Qt::black);
            label->setPalette(colours);
            if (!label->text().isEmpty()) {
                ExpectNotClipped(*label, yellow, qPrintable(label->text()));
            }
        }
        ExpectCaptionFits(*rig.Window.Button1);
    });
    ExpectNotClipped(*rig.Dialog.Label1, dark, "Proposition");
    ExpectCaptionFits(*rig.Dialog.BitBtn1);
    ExpectCaptionFits(*rig.Dialog.BitBtn2);
}

} // namespace
} // namespace vorla
