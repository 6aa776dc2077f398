// SPDX-License-Identifier: GPL-2.0-or-later
#include "qt/forms/game_window.h"
#include "qt/forms/proposal.h"
#include "qt/forms/proposal_dialog.h"
#include "qt/forms/title_window.h"
#include "qt/support/modal_box_catcher.h"
#include "qt/support/modal_run.h"
#include "qt/support/program_run.h"
#include "qt/support/typing.h"
#include "qt/toolkit/modal_result.h"
#include "qt/toolkit/windows1252.h"
#include "row_name.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QLineEdit>
#include <functional>
#include <gtest/gtest.h>
#include <ostream>
#include <string>

// Proposals far beyond any word, pasted into the real dialog of a real game: the field keeps
// what typing them would have kept, the game judges that and goes on, or the dialog refuses an
// empty field with its error box and the game goes on as it was.
namespace vorla {
namespace {

using platform::mrCancel;
using platform::mrOk;
using testing::ModalBoxCatcher;
using testing::PressKey;
using testing::PrintTo; // GoogleTest prints a row as its name
using testing::RunProgramWith;
using testing::TAfterActions;
using testing::WhenModal;

// Answers the first question of a game with a pasted text of about a megabyte, then checks the
// field, the box that came up and the state of the game. The modal windows are nested: the program
// run presses Form1's button, the callback for Form2 reads the word and presses its button, and
// the callback for Form3 pastes and confirms. Each callback is set up before the key press that
// opens its window, because that press returns only after the window has closed. The callbacks
// store what they see in locals of the test, which are checked after the program run.
constexpr int Megabyte = 1'000'000;

// How the pasted text is expected to end; the value picks the block of expectations that closes
// the test.
enum class Verdict { Refused, Won, Lost };

// The text and the expected field are functions because the word is known only once the game has
// started.
struct PasteRow {
    std::string name;
    // The text pasted, given the word of the question.
    std::function<QString(const QString& word)> text;
    // What the field holds then.
    std::function<QString(const QString& word)> field;
    Verdict verdict;
};

// `piece` over and over, cut at `length` characters.
QString Repeated(const QString& piece, int length) {
    // The extra copy makes up for the division rounding down: 13 characters for a length of
    // 1,000,000 give 76,924 copies, or 1,000,012 characters, which are then cut. An empty piece
    // would divide by zero.
    return piece.repeated(length / static_cast<int>(piece.size()) + 1).left(length);
}

class PastedProposal : public ::testing::TestWithParam<PasteRow> {};

TEST_P(PastedProposal, IsJudgedByTheGameOrRefusedWithTheErrorBox) {
    // A known value from before, so that the refused row can tell that Proposal was left
    // untouched.
    Proposal = "EARLIER";
    ModalBoxCatcher boxes; // records every box and dismisses it
    std::string word;
    QString pasted;
    QString expectedField;
    QString field;
    bool openAfterOk = false;
    // No field has a length of -1, so the refused row fails if the dialog's callback never gets
    // this far.
    qsizetype fieldLengthAfterOk = -1;
    platform::TModalResult dialogResult = platform::mrNone;
    bool gameGoesOn = false;
    int question = 0;
    int score = -1;
    bool gameRan = false;

    RunProgramWith([&] {
        WhenModal game(
            *Form2,
            [&] {
                // Kept now, because the game has moved on to the next question by the time a loss
                // notice is compared with this word.
                word = Form2->GameForTests().CurrentWord();
                pasted = GetParam().text(platform::FromWin1252(word));
                expectedField = GetParam().field(platform::FromWin1252(word));
                WhenModal dialog(
                    *Form3,
                    [&] {
                        QGuiApplication::clipboard()->setText(pasted);
                        // Shift+Insert is a paste shortcut of Qt's line edits, so the text takes
                        // the same way in as a player's paste.
                        PressKey(Qt::Key_Insert, Qt::ShiftModifier, Form3->Edit1);
                        // Read before Return, so that it shows what pasting alone left in the
                        // field.
                        field = Form3->Edit1->text();
                        PressKey(Qt::Key_Return, Qt::NoModifier, Form3->Edit1);
                        // A dialog that is still visible and has no result has refused the
                        // proposal. This must be read before Escape, which sets a result.
                        openAfterOk =
                            Form3->isVisible() && Form3->ModalResult() == platform::mrNone;
                        fieldLengthAfterOk = Form3->Edit1->text().size();
                        // Escape ends a refused dialog with mrCancel, the result that row expects.
                        // An accepted dialog has already closed and gets no further key.
                        if (openAfterOk) {
                            PressKey(Qt::Key_Escape, Qt::NoModifier, Form3->Edit1);
                        }
                    },
                    TAfterActions::CloseIfOpen);
                PressKey(Qt::Key_Return, Qt::NoModifier, Form2->Button1);
                // The press above has returned, so the dialog has closed and its result is final.
                dialogResult = Form3->ModalResult();
                gameGoesOn = Form2->isVisible() && Form2->ModalResult() == platform::mrNone;
                question = Form2->GameForTests().QuestionNumber();
                score = Form2->GameForTests().Score();
            },
            TAfterActions::CloseIfOpen);
        PressKey(Qt::Key_Return, Qt::NoModifier, Form1->Button1);
        gameRan = game.Done();
    });

    // Stops the test here if the game's callback did not run, since the locals would still hold
    // their starting values and the later failures would mislead.
    ASSERT_TRUE(gameRan);
    EXPECT_EQ(field.size(), expectedField.size());
    EXPECT_TRUE(field == expectedField); // not printed: a megabyte
    EXPECT_TRUE(gameGoesOn);
    // Each verdict brings exactly one box: the refusal, the win or the loss. The assertion also
    // keeps the access to the first element below from reading an empty list.
    ASSERT_EQ(boxes.Boxes().size(), 1u);
    const testing::CaughtBox& box = boxes.Boxes()[0];
    switch (GetParam().verdict) {
    case Verdict::Refused:
        EXPECT_TRUE(openAfterOk); // the text stays in the field until Esc cancels
        EXPECT_EQ(fieldLengthAfterOk, expectedField.size());
        EXPECT_EQ(dialogResult, mrCancel);
        EXPECT_EQ(box.Caption, QStringLiteral("Erreur"));
        EXPECT_EQ(box.Text, platform::FromWin1252(TForm3::BlankProposalMessage));
        EXPECT_EQ(Proposal, "EARLIER");
        // A refusal uses up no question and no point, so the game is still at question 1 with
        // score 0.
        EXPECT_EQ(question, 1);
        EXPECT_EQ(score, 0);
        break;
    case Verdict::Won:
        EXPECT_FALSE(openAfterOk);
        EXPECT_EQ(dialogResult, mrOk);
        // Compared inside EXPECT_TRUE so that a failure does not print the whole proposal. The
        // field is in Unicode and Proposal in Windows-1252, hence the conversion.
        EXPECT_TRUE(Proposal == platform::ToWin1252(expectedField));
        EXPECT_EQ(box.Caption, QStringLiteral("Vorla"));
        EXPECT_EQ(box.Text, QStringLiteral("Gagné !"));
        EXPECT_EQ(question, 2);
        EXPECT_EQ(score, 1);
        break;
    case Verdict::Lost:
        EXPECT_FALSE(openAfterOk);
        EXPECT_EQ(dialogResult, mrOk);
        EXPECT_TRUE(Proposal == platform::ToWin1252(expectedField));
        EXPECT_EQ(box.Caption, QStringLiteral("Vorla"));
        EXPECT_EQ(box.Text, QStringLiteral("Perdu !\n\nLa réponse était : ") +
                                platform::FromWin1252(word) + QStringLiteral(" !"));
        // One wrong proposal loses the word at once: the question goes from 1 to 2 while the score
        // stays at 0.
        EXPECT_EQ(question, 2);
        EXPECT_EQ(score, 0);
        break;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Megabyte, PastedProposal,
    ::testing::Values(
        PasteRow{"OfLettersLoses",
                 [](const QString&) { return Repeated(QStringLiteral("q"), Megabyte); },
                 [](const QString&) { return Repeated(QStringLiteral("Q"), Megabyte); },
                 Verdict::Lost},
        // 13 characters a piece, of which "DEJVU" is kept; the megabyte ends on the "d" of a
        // last piece.
        PasteRow{"OfAccentsSignsAndDigitsLoses",
                 [](const QString&) { return Repeated(QStringLiteral("déjà vu 2 ő€ "), Megabyte); },
                 [](const QString&) {
                     // 76,923 whole pieces make 999,999 characters and leave 384,615 letters in
                     // the field; the one character left over adds the final D.
                     return QStringLiteral("DEJVU").repeated(Megabyte / 13) + QStringLiteral("D");
                 },
                 Verdict::Lost},
        PasteRow{"OfBlanksAroundTheWordWins",
                 [](const QString& word) {
                     // Each half is 500,000 characters, so the word sits in the middle and has to
                     // survive with half a megabyte of blanks on either side.
                     const QString half = Repeated(QStringLiteral(" \t"), Megabyte / 2);
                     return half + word + half;
                 },
                 [](const QString& word) { return word; }, Verdict::Won},
        PasteRow{"OfBlanksAroundTheWordInSmallLettersWins",
                 [](const QString& word) {
                     // Three does not divide 500,000, so each half ends on "\r\n" and the word
                     // comes straight after a line break. The field is expected to hold the word
                     // in capitals again.
                     const QString half = Repeated(QStringLiteral("\r\n "), Megabyte / 2);
                     return half + word.toLower() + half;
                 },
                 [](const QString& word) { return word; }, Verdict::Won},
        PasteRow{"OfBlanksOnlyIsRefused",
                 [](const QString&) { return Repeated(QStringLiteral("  \t"), Megabyte); },
                 [](const QString&) { return QString(); }, Verdict::Refused}),
    testing::RowName());

} // namespace
} // namespace vorla
