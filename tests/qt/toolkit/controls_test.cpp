// SPDX-License-Identifier: GPL-2.0-or-later
#include "qt/toolkit/controls.h"

#include <QWidget>
#include <gtest/gtest.h>

namespace vorla::qt {
namespace {

// However its window stood when its caption changed, a label is as large as its text once it
// can be seen.
TEST(Label, IsSizedToItsTextBeforeItIsFirstShown) {
    QWidget window;
    TLabel* label = MakeLabel(&window, 10, 20, "Label2", window.font(), Qt::yellow);
    label->SetCaption("Question 1 sur 20");
    window.show();
    EXPECT_EQ(label->size(), label->sizeHint());
    EXPECT_EQ(label->pos(), QPoint(10, 20));
    EXPECT_EQ(label->text(), QStringLiteral("Question 1 sur 20"));
}

TEST(Label, FollowsItsCaptionAtOnceOnceShown) {
    QWidget window;
    TLabel* label = MakeLabel(&window, 0, 0, "A", window.font(), Qt::yellow);
    window.show();
    const QSize small = label->size();
    label->SetCaption("ABCDEFGHIJKLMNOPQRSTUVWXYZ");
    EXPECT_GT(label->width(), small.width());
    EXPECT_EQ(label->size(), label->sizeHint());
}

TEST(Label, HiddenAgainTakesItsNewSizeWhenShownAgain) {
    // As the game window between two games.
    QWidget window;
    TLabel* label = MakeLabel(&window, 0, 0, "Score : 20/20", window.font(), Qt::yellow);
    window.show();
    window.hide();
    label->SetCaption("\xE9t\xE9"); // Windows-1252
    EXPECT_EQ(label->text(), QString::fromUtf8("\xC3\xA9t\xC3\xA9"));
    window.show();
    EXPECT_EQ(label->size(), label->sizeHint());
}

} // namespace
} // namespace vorla::qt
