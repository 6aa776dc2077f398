// SPDX-License-Identifier: GPL-2.0-or-later
#include "game_rig.h"
#include "oracle/game_texts.h"
#include "qt/forms/proposal.h"
#include "qt/support/modal_box_catcher.h"
#include "qt/support/modal_run.h"
#include "qt/support/typing.h"
#include "qt/toolkit/windows1252.h"
#include "row_name.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>
#include <ostream>
#include <vector>

namespace vorla {
namespace {

using platform::mrCancel;
using platform::mrNone;
using platform::mrOk;
using testing::GameRig;
using testing::Misses;
using testing::ModalBoxCatcher;
using testing::PressKey;
using testing::TypeText;
using testing::WhenModal;

namespace texts = testing::texts;

// The notices' texts, in the order they came up.
std::vector<std::string> Texts(const ModalBoxCatcher& catcher) {
    std::vector<std::string> texts;
    for (const auto& box : catcher.Boxes()) {
        texts.push_back(platform::ToWin1252(box.Text));
    }
    return texts;
}

// ---- The key handler ----

struct HandlerRow {
    std::string name;
    char key;
    char keyAfter;
    std::string tried;
};

void PrintTo(const HandlerRow& row, std::ostream* out) {
    *out << row.name;
}

class GameKeyHandler : public ::testing::TestWithParam<HandlerRow> {};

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

// ---- Typing on the keyboard ----

struct TypingRow {
    std::string name;
    QString typed;
    std::vector<Qt::Key> pressed; // after the typed text
    std::string pattern;
    std::string tried;
    int misses;
};

void PrintTo(const TypingRow& row, std::ostream* out) {
    *out << row.name;
}

class GameTyping : public ::testing::TestWithParam<TypingRow> {};

TEST_P(GameTyping, ChangesPatternAndTriedLettersAsTheGameSays) {
    GameRig rig("ABAISSAIENT\r\n");
    ModalBoxCatcher catcher;
    bool stillOpen = false;
    testing::RunModal(rig.Window, [&] {
        TypeText(GetParam().typed);
        for (const Qt::Key key : GetParam().pressed) {
            PressKey(key);
        }
        stillOpen = rig.Window.isVisible() && rig.Window.ModalResult() == mrNone &&
                    QApplication::activeModalWidget() == &rig.Window;
    });
    EXPECT_TRUE(stillOpen);
    EXPECT_EQ(rig.Pattern(), GetParam().pattern);
    EXPECT_EQ(rig.Tried(), GetParam().tried);
    EXPECT_EQ(rig.Window.GameForTests().MissCount(), GetParam().misses);
    EXPECT_EQ(rig.Question(), texts::Question(1));
    EXPECT_TRUE(catcher.Boxes().empty());
    EXPECT_FALSE(rig.Dialog.isVisible());
}

INSTANTIATE_TEST_SUITE_P(
    Keys, GameTyping,
    ::testing::Values(
        TypingRow{"SmallLetterCountsAsItsCapital", QStringLiteral("s"), {}, "A---SS-----", "S", 0},
        TypingRow{"CapitalLetter", QStringLiteral("S"), {}, "A---SS-----", "S", 0},
        TypingRow{"ShownFirstLetterRevealsItsOtherPlaces",
                  QStringLiteral("a"),
                  {},
                  "A-A---A----",
                  "A",
                  0},
        TypingRow{"MissIsRecordedAndCounted", QStringLiteral("x"), {}, "A----------", "X", 1},
        TypingRow{"LettersInTypedOrder", QStringLiteral("sXtqI"), {}, "A--ISS-I--T", "SXTQI", 2},
        TypingRow{"DigitsSignsAndAccentedLettersChangeNothing",
                  QStringLiteral("0123456789,.;:!?'-\"()*+/=@#&_<>%$\u20AC\u00E9\u00E8\u00E0"
                                 "\u00E7\u00C9\u0151"),
                  {},
                  "A----------",
                  "",
                  0},
        TypingRow{"EditingAndControlKeysChangeNothing",
                  QString(),
                  {Qt::Key_Backspace, Qt::Key_Delete, Qt::Key_Escape, Qt::Key_Left, Qt::Key_Home,
                   Qt::Key_F1, Qt::Key_Tab},
                  "A----------",
                  "",
                  0},
        TypingRow{"AccentedLetterNextToLettersIsDropped",
                  QStringLiteral("\u00E9s\u00E8x"),
                  {},
                  "A---SS-----",
                  "SX",
                  1}),
    testing::RowName());

// ---- Notices ----

TEST(GamePlay, RepeatedLetterGivesItsNoticeAndChangesNothing) {
    GameRig rig;
    ModalBoxCatcher catcher;
    testing::RunModal(rig.Window, [&] { TypeText(QStringLiteral("aA")); });
    EXPECT_EQ(Texts(catcher), std::vector<std::string>{texts::RepeatedLetter});
    EXPECT_EQ(rig.Tried(), "A");
    EXPECT_EQ(rig.Pattern(), "Z--");
    EXPECT_EQ(rig.Window.GameForTests().MissCount(), 1);
}

TEST(GamePlay, EveryNoticeIsCaptionedVorlaWithoutIconAndOneOkButton) {
    GameRig rig;
    ModalBoxCatcher catcher(testing::BoxAnswer::Escape);
    testing::RunModal(rig.Window, [&] {
        TypeText(QStringLiteral("aa")); // repeated letter
        TypeText(QStringLiteral("o"));  // won
        TypeText(Misses);               // lost
    });
    ASSERT_EQ(catcher.Boxes().size(), 3u);
    for (const auto& box : catcher.Boxes()) {
        SCOPED_TRACE(box.Text.toStdString());
        EXPECT_EQ(box.Caption, QStringLiteral("Vorla"));
        EXPECT_EQ(box.Icon, QMessageBox::NoIcon);
        EXPECT_EQ(box.Buttons, QStringList{QStringLiteral("OK")});
        EXPECT_EQ(box.DefaultButton, QStringLiteral("OK"));
        EXPECT_EQ(box.EscapeButton, QStringLiteral("OK"));
    }
}

TEST(GamePlay, WinByLetterShowsTheWholeWordThenTheNextQuestionWithTheScore) {
    GameRig rig;
    ModalBoxCatcher catcher;
    std::string patternAtNotice;
    std::string scoreAtNotice;
    testing::NoticeSpy spy([&](QMessageBox&) {
        patternAtNotice = rig.Pattern();
        scoreAtNotice = rig.Score();
    });
    std::string pattern;
    std::string tried;
    testing::RunModal(rig.Window, [&] {
        TypeText(QStringLiteral("o"));
        pattern = rig.Pattern();
        tried = rig.Tried();
    });
    EXPECT_EQ(Texts(catcher), std::vector<std::string>{texts::Won});
    EXPECT_EQ(patternAtNotice, "ZOO");
    EXPECT_EQ(scoreAtNotice, "Score : 0/20"); // written when the next question opens
    EXPECT_EQ(rig.Question(), texts::Question(2));
    EXPECT_EQ(rig.Score(), "Score : 1/20");
    EXPECT_EQ(pattern, "Z--");
    EXPECT_EQ(tried, "");
}

TEST(GamePlay, EleventhMissLosesWithTheWordOnTheThirdLineOfTheNotice) {
    GameRig rig;
    ModalBoxCatcher catcher;
    int missesAtNotice = -1;
    std::string triedAtNotice;
    testing::NoticeSpy spy([&](QMessageBox&) {
        missesAtNotice = rig.Window.GameForTests().MissCount();
        triedAtNotice = rig.Tried();
    });
    testing::RunModal(rig.Window, [&] { TypeText(Misses); });
    ASSERT_EQ(Texts(catcher), std::vector<std::string>{texts::Lost("ZOO")});
    const QStringList lines = catcher.Boxes()[0].Text.split(QLatin1Char('\n'));
    EXPECT_EQ(lines, (QStringList{QStringLiteral("Perdu !"), QString(),
                                  QStringLiteral("La réponse était : ZOO !")}));
    EXPECT_EQ(missesAtNotice, 11);
    EXPECT_EQ(triedAtNotice, "ABCDEFGHIJK");
    EXPECT_EQ(rig.Question(), texts::Question(2));
    EXPECT_EQ(rig.Score(), "Score : 0/20");
    EXPECT_EQ(rig.Tried(), "");
    EXPECT_EQ(rig.Window.GameForTests().MissCount(), 0);
}

// ---- The proposal dialog ----

struct OpeningRow {
    std::string name;
    Qt::Key opener; // Qt::Key_unknown: a mouse click on the button
    bool cancelByEsc;
};

void PrintTo(const OpeningRow& row, std::ostream* out) {
    *out << row.name;
}

class ProposalOpening : public ::testing::TestWithParam<OpeningRow> {};

TEST_P(ProposalOpening, OpensTheDialogAndACancelChangesNothing) {
    GameRig rig;
    ModalBoxCatcher catcher;
    Proposal = "EARLIER";
    QWidget* focusedAfter = nullptr;
    bool stillOpen = false;
    testing::RunModal(rig.Window, [&] {
        TypeText(QStringLiteral("ab"));
        const WhenModal answer(rig.Dialog, [&] {
            TypeText(QStringLiteral("zoo"));
            if (GetParam().cancelByEsc) {
                PressKey(Qt::Key_Escape);
            } else {
                QTest::mouseClick(rig.Dialog.BitBtn2, Qt::LeftButton);
            }
        });
        if (GetParam().opener == Qt::Key_unknown) {
            QTest::mouseClick(rig.Window.Button1, Qt::LeftButton);
        } else {
            PressKey(GetParam().opener);
        }
        EXPECT_TRUE(answer.Done());
        EXPECT_TRUE(QTest::qWaitFor([&] { return QApplication::focusWidget() != nullptr; }));
        focusedAfter = QApplication::focusWidget();
        stillOpen = rig.Window.isVisible() && rig.Window.ModalResult() == mrNone;
    });
    EXPECT_TRUE(stillOpen);
    EXPECT_EQ(focusedAfter, rig.Window.Button1);
    EXPECT_TRUE(catcher.Boxes().empty());
    EXPECT_EQ(Proposal, "EARLIER");
    EXPECT_EQ(rig.Question(), texts::Question(1));
    EXPECT_EQ(rig.Score(), "Score : 0/20");
    EXPECT_EQ(rig.Pattern(), "Z--");
    EXPECT_EQ(rig.Tried(), "AB");
    EXPECT_EQ(rig.Window.GameForTests().MissCount(), 2);
}

INSTANTIATE_TEST_SUITE_P(Ways, ProposalOpening,
                         ::testing::Values(OpeningRow{"EnterThenEsc", Qt::Key_Return, true},
                                           OpeningRow{"KeypadEnterThenAnnuler", Qt::Key_Enter,
                                                      false},
                                           OpeningRow{"SpaceThenAnnuler", Qt::Key_Space, false},
                                           OpeningRow{"ClickThenEsc", Qt::Key_unknown, true}),
                         testing::RowName());

TEST(GamePlay, EscDoesNothing) {
    GameRig rig;
    ModalBoxCatcher catcher;
    bool stillOpen = false;
    bool dialogShown = false;
    testing::RunModal(rig.Window, [&] {
        const WhenModal watch(rig.Dialog, [&] { dialogShown = true; });
        PressKey(Qt::Key_Escape);
        QTest::qWait(20);
        stillOpen = rig.Window.isVisible() && rig.Window.ModalResult() == mrNone;
    });
    EXPECT_TRUE(stillOpen);
    EXPECT_FALSE(dialogShown);
    EXPECT_TRUE(catcher.Boxes().empty());
}

TEST(GamePlay, WithoutADialogTheButtonDoesNothing) {
    GameRig rig;
    Form3 = nullptr;
    bool stillOpen = false;
    testing::RunModal(rig.Window, [&] {
        PressKey(Qt::Key_Return);
        QTest::mouseClick(rig.Window.Button1, Qt::LeftButton);
        stillOpen = rig.Window.isVisible() && rig.Window.ModalResult() == mrNone;
    });
    EXPECT_TRUE(stillOpen);
    EXPECT_EQ(rig.Question(), texts::Question(1));
}

TEST(GamePlay, ProposalThroughTheDialogWins) {
    GameRig rig;
    ModalBoxCatcher catcher;
    testing::RunModal(rig.Window, [&] {
        TypeText(QStringLiteral("ab"));
        const WhenModal answer(rig.Dialog, [&] {
            TypeText(QStringLiteral("zoo"));
            PressKey(Qt::Key_Return);
        });
        PressKey(Qt::Key_Return);
    });
    EXPECT_EQ(Texts(catcher), std::vector<std::string>{texts::Won});
    EXPECT_EQ(Proposal, "ZOO");
    EXPECT_EQ(rig.Question(), texts::Question(2));
    EXPECT_EQ(rig.Score(), "Score : 1/20");
    EXPECT_EQ(rig.Tried(), "");
    EXPECT_EQ(rig.Window.GameForTests().MissCount(), 0);
}

TEST(GamePlay, WrongProposalLosesAndKeepsTheMissesUntilTheNoticeIsDismissed) {
    GameRig rig;
    ModalBoxCatcher catcher;
    int missesAtNotice = -1;
    testing::NoticeSpy spy(
        [&](QMessageBox&) { missesAtNotice = rig.Window.GameForTests().MissCount(); });
    testing::RunModal(rig.Window, [&] {
        TypeText(QStringLiteral("abc"));
        const WhenModal answer(rig.Dialog, [&] {
            TypeText(QStringLiteral("zoos"));
            QTest::mouseClick(rig.Dialog.BitBtn1, Qt::LeftButton);
        });
        QTest::mouseClick(rig.Window.Button1, Qt::LeftButton);
    });
    EXPECT_EQ(Texts(catcher), std::vector<std::string>{texts::Lost("ZOO")});
    EXPECT_EQ(missesAtNotice, 3);
    EXPECT_EQ(rig.Question(), texts::Question(2));
    EXPECT_EQ(rig.Score(), "Score : 0/20");
    EXPECT_EQ(rig.Window.GameForTests().MissCount(), 0);
}

// ---- A whole game, and closing ----

TEST(GamePlay, TwentyQuestionsEndWithTheFinalNoticeAndTheWindowClosingWithOk) {
    GameRig rig;
    ModalBoxCatcher catcher;
    int answered = 0;
    bool closedRightAfterLastAnswer = false;
    const auto run = testing::RunModal(rig.Window, [&] {
        for (int question = 1; question <= 20; ++question) {
            // Odd questions are won, even ones lost.
            TypeText(question % 2 == 1 ? QStringLiteral("o") : Misses);
            ++answered;
            if (rig.Window.ModalResult() != mrNone) {
                break;
            }
        }
        closedRightAfterLastAnswer = rig.Window.ModalResult() == mrOk;
    });
    EXPECT_EQ(answered, 20);
    EXPECT_TRUE(closedRightAfterLastAnswer);
    EXPECT_TRUE(run.ClosedByActions);
    EXPECT_EQ(run.Result, mrOk);
    EXPECT_FALSE(rig.Window.isVisible());

    std::vector<std::string> expected;
    for (int question = 1; question <= 20; ++question) {
        expected.push_back(question % 2 == 1 ? texts::Won : texts::Lost("ZOO"));
    }
    expected.push_back(texts::Finished(10));
    EXPECT_EQ(Texts(catcher), expected);
    EXPECT_EQ(rig.Question(), texts::Question(20));
    EXPECT_EQ(rig.Score(), "Score : 10/20");

    // The next opening is a new game.
    testing::RunModal(rig.Window, [] {});
    EXPECT_EQ(rig.Question(), texts::Question(1));
    EXPECT_EQ(rig.Score(), "Score : 0/20");
}

TEST(GamePlay, CloseBoxDropsTheGameSilentlyAndTheNextOpeningStartsAnew) {
    GameRig rig;
    ModalBoxCatcher catcher;
    const auto first = testing::RunModal(rig.Window, [&] {
        TypeText(QStringLiteral("o")); // question 1 won
        TypeText(QStringLiteral("abc"));
        rig.Window.close(); // the close box
    });
    EXPECT_TRUE(first.ClosedByActions);
    EXPECT_EQ(first.Result, mrCancel);
    EXPECT_EQ(Texts(catcher), std::vector<std::string>{texts::Won}); // nothing at closing

    std::string question;
    std::string score;
    std::string pattern;
    std::string tried;
    int misses = -1;
    testing::RunModal(rig.Window, [&] {
        question = rig.Question();
        score = rig.Score();
        pattern = rig.Pattern();
        tried = rig.Tried();
        misses = rig.Window.GameForTests().MissCount();
    });
    EXPECT_EQ(question, texts::Question(1));
    EXPECT_EQ(score, "Score : 0/20");
    EXPECT_EQ(pattern, "Z--");
    EXPECT_EQ(tried, "");
    EXPECT_EQ(misses, 0);
    EXPECT_EQ(catcher.Boxes().size(), 1u);
}

TEST(GamePlay, LabelsFollowTheirTextsInSize) {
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
    ASSERT_EQ(triedSizes.size(), 4u);
    for (std::size_t i = 1; i < triedSizes.size(); ++i) {
        EXPECT_GT(triedSizes[i].width(), triedSizes[i - 1].width());
    }
    EXPECT_EQ(rig.Window.Label4->pos(), QPoint(336, 392)); // grows to the right
}

} // namespace
} // namespace vorla
