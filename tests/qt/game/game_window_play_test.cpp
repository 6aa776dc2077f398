// SPDX-License-Identifier: GPL-2.0-or-later
#include "game_rig.h"
#include "oracle/game_texts.h"
#include "qt/support/modal_box_catcher.h"
#include "qt/support/modal_run.h"
#include "qt/support/typing.h"
#include "row_name.h"

#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>
#include <ostream>
#include <string>
#include <vector>

namespace vorla {
namespace {

using testing::PrintTo; // GoogleTest prints a row as its name

// What the game window does as the player plays is played by the behaviour scenarios
// (tests/behaviour) on both front ends; here, what only the Qt window's handlers and labels show.

using testing::GameRig;
using testing::ModalBoxCatcher;
using testing::PressKey;
using testing::TypeText;

namespace texts = testing::texts;

// ---- The key handler ----

struct HandlerRow {
    // Ends up in the generated test's name, so each row needs its own, made of letters and digits
    // as GoogleTest requires.
    std::string name;
    // The byte handed to the handler; values above 0x7F are Windows-1252 characters.
    char key;
    // What the handler leaves in its argument, which it takes by reference: 'b' comes back as 'B',
    // '7' as '7'.
    char keyAfter;
    // The tried letters afterwards; empty when the key was not taken as a letter.
    std::string tried;
};

class GameKeyHandler : public ::testing::TestWithParam<HandlerRow> {};

// Calls the handler directly with a modifiable copy of the row's key, since the handler writes its
// result there. The tried letters are read both from the game and through the rig, so the two must
// agree.
TEST_P(GameKeyHandler, PutsTheUpperCasedKeyBackAndHandsOnLettersOnly) {
    GameRig rig;
    ModalBoxCatcher catcher;
    char key = GetParam().key;
    testing::RunModal(rig.Window, [&] { rig.Window.FormKeyPress(key); });
    EXPECT_EQ(key, GetParam().keyAfter);
    EXPECT_EQ(rig.Window.GameForTests().TriedText(), GetParam().tried);
    EXPECT_EQ(rig.Tried(), GetParam().tried);
    EXPECT_TRUE(catcher.Boxes().empty());
}

// 0xE9 must not turn into 0xC9: accented letters are neither upper-cased nor tried. The word's
// first letter, though already shown, still counts as tried.
INSTANTIATE_TEST_SUITE_P(Keys, GameKeyHandler,
                         ::testing::Values(HandlerRow{"SmallLetter", 'b', 'B', "B"},
                                           HandlerRow{"CapitalLetter", 'Q', 'Q', "Q"},
                                           HandlerRow{"ShownFirstLetter", 'z', 'Z', "Z"},
                                           HandlerRow{"Digit", '7', '7', ""},
                                           HandlerRow{"Space", ' ', ' ', ""},
                                           HandlerRow{"Backspace", '\b', '\b', ""},
                                           HandlerRow{"Escape", '\x1B', '\x1B', ""},
                                           HandlerRow{"SmallEAcute", '\xE9', '\xE9', ""},
                                           HandlerRow{"CapitalEAcute", '\xC9', '\xC9', ""},
                                           HandlerRow{"Euro", '\x80', '\x80', ""}),
                         testing::RowName());

// Tries the button by keyboard and by mouse. The state is read inside the modal run, while the
// window can still be open.
TEST(GamePlay, WithoutADialogTheButtonDoesNothing) {
    GameRig rig;
    qt::Form3 = nullptr;
    bool stillOpen = false;
    testing::RunModal(rig.Window, [&] {
        PressKey(Qt::Key_Return);
        QTest::mouseClick(rig.Window.Button1, Qt::LeftButton);
        stillOpen = rig.Window.isVisible() && rig.Window.ModalResult() == mrNone;
    });
    EXPECT_TRUE(stillOpen);
    EXPECT_EQ(rig.Question(), texts::Question(1));
}

TEST(GamePlay, LabelsFollowTheirTextsInSize) {
    // The word holds none of x, y, z and w, so four tries lengthen the tried text without
    // finishing the word.
    GameRig rig("ABAISSAIENT\r\n");
    ModalBoxCatcher catcher;
    std::vector<QSize> triedSizes;
    testing::RunModal(rig.Window, [&] {
        for (const QChar letter : QStringLiteral("xyzw")) {
            TypeText(QString(letter));
            triedSizes.push_back(rig.Window.Label4->size());
        }
        EXPECT_EQ(rig.Window.Label1->size(), rig.Window.Label1->sizeHint());
    });
    // Stops here if a size is missing: with an empty list the loop below would compare nothing and
    // pass.
    ASSERT_EQ(triedSizes.size(), 4u);
    for (std::size_t i = 1; i < triedSizes.size(); ++i) {
        EXPECT_GT(triedSizes[i].width(), triedSizes[i - 1].width());
    }
    EXPECT_EQ(rig.Window.Label4->pos(), QPoint(336, 392)); // grows to the right
}

} // namespace
} // namespace vorla
