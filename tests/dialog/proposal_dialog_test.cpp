// SPDX-License-Identifier: GPL-2.0-or-later
#include "qt/forms/proposal.h"
#include "qt/forms/proposal_dialog.h"
#include "qt/toolkit/fonts.h"
#include "qt/toolkit/windows1252.h"
#include "row_name.h"
#include "runtime/resources.h"
#include "support/modal_box_catcher.h"
#include "support/modal_run.h"
#include "support/picture_files.h"
#include "support/pixels.h"
#include "support/typing.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <algorithm>
#include <gtest/gtest.h>
#include <ostream>
#include <vector>

namespace vorla {
namespace {

using platform::mrCancel;
using platform::mrOk;
using testing::BoxAnswer;
using testing::ModalBoxCatcher;
using testing::ModalRun;
using testing::PressKey;
using testing::TypeText;

const QColor Red(255, 0, 0);
const QColor Yellow(255, 255, 0);

// Each test gets a fresh dialog, but Proposal lives outside the fixture and would carry one test's
// word into the next, so SetUp rewrites it.
class ProposalDialogTest : public ::testing::Test {
protected:
    // A value no test types, so that a cancelled or refused dialog can be told from one that wrote
    // something, even an empty text.
    void SetUp() override { Proposal = "EARLIER"; }

    // Runs the actions while the dialog is up. The returned run holds the modal result and whether
    // the actions themselves closed the dialog; tests read it only after the dialog is gone.
    ModalRun Show(const std::function<void()>& whileShown) {
        return testing::RunModal(dialog, whileShown);
    }
    // The field as Windows-1252 bytes, the form in which the tests compare it with Proposal.
    std::string FieldText() const { return platform::ToWin1252(dialog.Edit1->text()); }

    TForm3 dialog;
};

// ---- Typing through the filter ----

struct TypingRow {
    // The name becomes part of the test's name through RowName, so it must be unique in its suite
    // and made of letters, digits and underscores.
    std::string name;
    QString typed;
    std::string field;
};

// Failures name the row rather than dumping its bytes.
void PrintTo(const TypingRow& row, std::ostream* out) {
    *out << row.name;
}

class ProposalTyping : public ProposalDialogTest,
                       public ::testing::WithParamInterface<TypingRow> {};

TEST_P(ProposalTyping, FieldReceivesFilteredLettersAndOkHandsThemOver) {
    // The field is read before Return, and Proposal after the run. Comparing both with the same
    // expected text shows that the filter works while typing and that OK changes nothing further.
    std::string typedIntoField;
    const auto run = Show([&] {
        TypeText(GetParam().typed);
        typedIntoField = FieldText();
        PressKey(Qt::Key_Return);
    });
    EXPECT_EQ(typedIntoField, GetParam().field);
    EXPECT_EQ(run.Result, mrOk);
    EXPECT_EQ(Proposal, GetParam().field);
}

// The rows pin down which letters fold and which vanish. In "élève" both accented letters become
// E, while the à of "voilà" is dropped and leaves VOIL, although â and ä do give A. Only the small
// é folds: the capital É in the row of swallowed characters adds nothing to ABC.
INSTANTIATE_TEST_SUITE_P(
    Words, ProposalTyping,
    ::testing::Values(
        TypingRow{"AccentsFoldToEleve", QStringLiteral("élève"), "ELEVE"},
        TypingRow{"GraveADroppedFromVoila", QStringLiteral("voilà"), "VOIL"},
        TypingRow{"GraveADroppedFromDeja", QStringLiteral("déjà"), "DEJ"},
        TypingRow{"PhraseBecomesOneRun", QStringLiteral("l'arc-en-ciel du soir"),
                  "LARCENCIELDUSOIR"},
        TypingRow{"CircumflexAndDiaeresisGiveCapitalA", QStringLiteral("âä"), "AA"},
        TypingRow{"CapitalsStay", QStringLiteral("ZOO"), "ZOO"},
        TypingRow{"CedillaAndOthers", QStringLiteral("garçon où île côté"), "GARCONOUILECOTE"},
        TypingRow{"DigitsSignsAndForeignLettersSwallowed", QStringLiteral("a1,b2;c€ő?ñÉŒ"), "ABC"},
        TypingRow{"OneLetterIsAccepted", QStringLiteral("a"), "A"}),
    testing::RowName());

// ABCD loses its D to Backspace. Two steps left put the caret between A and B, so Delete takes the
// B and leaves AC. The é typed after Home shows that a folded letter goes in at the caret and not
// at the end.
TEST_F(ProposalDialogTest, BackspaceAndDeleteEditTheField) {
    Show([&] {
        TypeText(QStringLiteral("abcd"));
        PressKey(Qt::Key_Backspace);
        EXPECT_EQ(FieldText(), "ABC");
        PressKey(Qt::Key_Left);
        PressKey(Qt::Key_Left);
        PressKey(Qt::Key_Delete);
        EXPECT_EQ(FieldText(), "AC");
        PressKey(Qt::Key_Home);
        TypeText(QStringLiteral("é"));
        EXPECT_EQ(FieldText(), "EAC");
    });
}

// Pastes the clipboard into the field through its context menu, as the player's right click
// and "Paste" do.
void PasteByMenu(QLineEdit* field) {
    // The event is sent straight to the field, so it needs the position twice: in the field's own
    // coordinates and on the screen, where the menu opens.
    QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(4, 4),
                            field->mapToGlobal(QPoint(4, 4)));
    QApplication::sendEvent(field, &event);
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    // ASSERT_NE returns from this helper only; the calling test goes on with nothing pasted and
    // fails again at its own checks.
    ASSERT_NE(menu, nullptr);
    QAction* paste = nullptr;
    // Matched by its beginning, since Qt may append the shortcut to the action's text. The match
    // relies on Qt's untranslated English menu texts.
    for (QAction* action : menu->actions()) {
        paste = action->text().startsWith(QStringLiteral("&Paste")) ? action : paste;
    }
    // Closed before the check, so that a missing action doesn't leave a popup open over the
    // dialog. The action belongs to the menu and is still triggered after this, so the menu must
    // not be destroyed by close() itself.
    menu->close();
    ASSERT_NE(paste, nullptr);
    paste->trigger();
}

TEST_F(ProposalDialogTest, CtrlShortcutsAreSwallowedWhileShiftInsertPastesThroughTheFilter) {
    // Filled before the dialog shows, so that a Ctrl+V that got through would leave letters in the
    // still empty field.
    QGuiApplication::clipboard()->setText(QStringLiteral("déjà vu 2"));
    const auto run = Show([&] {
        PressKey(Qt::Key_V, Qt::ControlModifier);
        EXPECT_EQ(FieldText(), "");
        TypeText(QStringLiteral("ab"));
        // Had these got through, Ctrl+A with Ctrl+X would empty the field, Ctrl+C would replace
        // the clipboard, and Ctrl+Z would take back the typing. The two checks after them cover
        // all of that.
        PressKey(Qt::Key_A, Qt::ControlModifier);
        PressKey(Qt::Key_C, Qt::ControlModifier);
        PressKey(Qt::Key_X, Qt::ControlModifier);
        PressKey(Qt::Key_Z, Qt::ControlModifier);
        EXPECT_EQ(FieldText(), "AB");
        EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("déjà vu 2"));
        PressKey(Qt::Key_Insert, Qt::ShiftModifier);
        // Of "déjà vu 2" the filter keeps DEJVU: é folds to E, while à, the blanks and the digit
        // go. It lands after the AB already typed.
        EXPECT_EQ(FieldText(), "ABDEJVU");
        PressKey(Qt::Key_Z, Qt::ControlModifier); // no undo of the paste either
        EXPECT_EQ(FieldText(), "ABDEJVU");
        PressKey(Qt::Key_Return);
    });
    EXPECT_EQ(run.Result, mrOk);
    EXPECT_EQ(Proposal, "ABDEJVU");
}

struct PasteRow {
    std::string name;
    QString typed; // before the paste
    QString pasted;
    std::string field;
};

// Failures name the row rather than dumping its bytes.
void PrintTo(const PasteRow& row, std::ostream* out) {
    *out << row.name;
}

class ProposalPaste : public ProposalDialogTest, public ::testing::WithParamInterface<PasteRow> {};

// The same filter must apply whichever way text comes in. Here it arrives through the menu and OK
// is clicked, while the typing suite above uses the keyboard for both.
TEST_P(ProposalPaste, ByTheMenuKeepsWhatTypingTheTextWouldHaveKept) {
    QGuiApplication::clipboard()->setText(GetParam().pasted);
    std::string field;
    const auto run = Show([&] {
        TypeText(GetParam().typed);
        // After typing, the caret stands at the end, so "zo" with a pasted "o" gives ZOO. With
        // nothing typed, the paste is the whole field.
        PasteByMenu(dialog.Edit1);
        field = FieldText();
        QTest::mouseClick(dialog.BitBtn1, Qt::LeftButton);
    });
    EXPECT_EQ(field, GetParam().field);
    EXPECT_EQ(run.Result, mrOk);
    EXPECT_EQ(Proposal, GetParam().field);
}

// In the second row é folds to E, and à, the hyphen, the blank, the digit, both foreign signs and
// the line end all go, which leaves DEJVU.
INSTANTIATE_TEST_SUITE_P(
    Texts, ProposalPaste,
    ::testing::Values(
        PasteRow{"BlanksAroundGo", QString(), QStringLiteral("  maison "), "MAISON"},
        PasteRow{"AccentsFoldAndSignsGo", QString(),
                 QStringLiteral("d\u00E9j\u00E0-vu 2 \u0151\u20AC\r\n"), "DEJVU"},
        PasteRow{"GoesInAfterTheTypedLetters", QStringLiteral("zo"), QStringLiteral("o"), "ZOO"},
        PasteRow{"NothingLeftAddsNothing", QStringLiteral("zoo"), QStringLiteral(" 12 "), "ZOO"}),
    testing::RowName());

TEST_F(ProposalDialogTest, PastedMegabyteIsAcceptedWholeInCapitals) {
    // Far above the 32767 characters a QLineEdit takes by default, so a field left at that limit
    // would cut the paste and fail the size check.
    const QString big(1'000'000, QLatin1Char('q'));
    QGuiApplication::clipboard()->setText(big);
    const auto run = Show([&] {
        PressKey(Qt::Key_Insert, Qt::ShiftModifier);
        PressKey(Qt::Key_Return);
    });
    EXPECT_EQ(run.Result, mrOk);
    EXPECT_EQ(Proposal.size(), 1'000'000u);
    // No character other than Q anywhere means that the whole text was capitalised, not just its
    // start.
    EXPECT_EQ(Proposal.find_first_not_of('Q'), std::string::npos);
}

// ---- OK and its error box ----

struct BlankRow {
    // An empty `pasted` means that no paste is made at all; `byEnter` chooses between the Return
    // key and a click on OK.
    std::string name;
    QString pasted;
    bool byEnter;
};

// Failures name the row rather than dumping its bytes.
void PrintTo(const BlankRow& row, std::ostream* out) {
    *out << row.name;
}

class ProposalBlank : public ProposalDialogTest, public ::testing::WithParamInterface<BlankRow> {};

TEST_P(ProposalBlank, IsRefusedWithTheErrorBoxAndTheDialogStaysAsItWas) {
    QGuiApplication::clipboard()->setText(GetParam().pasted);
    // Has to exist before the actions run: the error box is modal, so the key press or click that
    // raises it comes back only once the box has been answered.
    ModalBoxCatcher catcher;
    bool stillOpen = false;
    QString fieldAfter;
    const auto run = Show([&] {
        if (!GetParam().pasted.isEmpty()) {
            PasteByMenu(dialog.Edit1);
        }
        if (GetParam().byEnter) {
            PressKey(Qt::Key_Return);
        } else {
            QTest::mouseClick(dialog.BitBtn1, Qt::LeftButton);
        }
        // Taken inside the actions, because after Show returns the dialog is hidden in either case
        // and would tell nothing.
        stillOpen = dialog.isVisible() && dialog.ModalResult() == platform::mrNone;
        fieldAfter = dialog.Edit1->text();
    });
    EXPECT_TRUE(stillOpen);
    EXPECT_FALSE(run.ClosedByActions);
    EXPECT_EQ(fieldAfter, QString()); // a paste of nothing but blanks adds nothing
    EXPECT_EQ(Proposal, "EARLIER");
    ASSERT_EQ(catcher.Boxes().size(), 1u);
    const auto& box = catcher.Boxes()[0];
    EXPECT_EQ(box.Caption, QStringLiteral("Erreur"));
    EXPECT_EQ(box.Icon, QMessageBox::Critical);
    EXPECT_EQ(box.Text, QStringLiteral(
                            "Erreur ! Vous devez saisir une proposition avant d'appuyer sur OK !"));
    // With OK as the only button, Enter and Esc must both lead to it, as the next two checks
    // confirm.
    EXPECT_EQ(box.Buttons, QStringList{QStringLiteral("OK")});
    EXPECT_EQ(box.DefaultButton, QStringLiteral("OK"));
    EXPECT_EQ(box.EscapeButton, QStringLiteral("OK"));
}

// The two pasted rows hold only characters the filter drops, so the field stays empty and OK
// refuses them just like the rows without a paste.
INSTANTIATE_TEST_SUITE_P(
    Texts, ProposalBlank,
    ::testing::Values(BlankRow{"EmptyByClick", QString(), false},
                      BlankRow{"EmptyByEnter", QString(), true},
                      BlankRow{"PastedSpacesAndTab", QStringLiteral("  \t "), false},
                      BlankRow{"PastedControlCharacters", QStringLiteral("\x01\x1F "), true}),
    testing::RowName());

TEST_F(ProposalDialogTest, DialogGoesOnAfterTheErrorBoxIsDismissedByEsc) {
    ModalBoxCatcher catcher(BoxAnswer::Escape);
    const auto run = Show([&] {
        PressKey(Qt::Key_Return);
        EXPECT_EQ(QApplication::activeModalWidget(), &dialog);
        // Activation comes back from the window system with a delay after the box closes. Without
        // this wait the focus check could run while no window is active, when focusWidget() is
        // null.
        EXPECT_TRUE(QTest::qWaitForWindowActive(&dialog, 1000));
        EXPECT_EQ(QApplication::focusWidget(), dialog.Edit1);
        TypeText(QStringLiteral("chat"));
        PressKey(Qt::Key_Return);
    });
    // Still one box: the second Return found CHAT in the field and raised no error.
    EXPECT_EQ(catcher.Boxes().size(), 1u);
    EXPECT_EQ(run.Result, mrOk);
    EXPECT_EQ(Proposal, "CHAT");
}

// ---- Cancelling ----

TEST_F(ProposalDialogTest, EscCancelsAndKeepsTheEarlierProposal) {
    const auto run = Show([&] {
        TypeText(QStringLiteral("arbre"));
        PressKey(Qt::Key_Escape);
    });
    EXPECT_TRUE(run.ClosedByActions);
    EXPECT_EQ(run.Result, mrCancel);
    EXPECT_EQ(Proposal, "EARLIER");
}

TEST_F(ProposalDialogTest, EscWithShiftDoesNothing) {
    const auto run = Show([&] {
        TypeText(QStringLiteral("arbre"));
        // Modifiers take away the closing effect of both keys. If Shift+Esc cancelled or
        // Ctrl+Return accepted, ClosedByActions would be true.
        PressKey(Qt::Key_Escape, Qt::ShiftModifier);
        PressKey(Qt::Key_Return, Qt::ControlModifier);
    });
    EXPECT_FALSE(run.ClosedByActions);
    EXPECT_EQ(Proposal, "EARLIER");
}

TEST_F(ProposalDialogTest, AnnulerClickCancels) {
    const auto run = Show([&] {
        TypeText(QStringLiteral("arbre"));
        QTest::mouseClick(dialog.BitBtn2, Qt::LeftButton);
    });
    EXPECT_EQ(run.Result, mrCancel);
    EXPECT_EQ(Proposal, "EARLIER");
}

TEST_F(ProposalDialogTest, CloseRequestCancels) {
    const auto run = Show([&] {
        TypeText(QStringLiteral("arbre"));
        // A close from outside must end with the same result as Esc, not with mrNone, or the modal
        // run would have no answer.
        dialog.close(); // what Alt+F4 asks
    });
    EXPECT_TRUE(run.ClosedByActions);
    EXPECT_EQ(run.Result, mrCancel);
    EXPECT_EQ(Proposal, "EARLIER");
}

// ---- Keyboard between the controls ----

TEST_F(ProposalDialogTest, TabOrderIsFieldOkAnnuler) {
    // Forward holds the starting widget and three Tabs, four entries that end back on the field.
    // Backward starts from there, so its first entry is already Annuler.
    std::vector<QWidget*> forward;
    std::vector<QWidget*> backward;
    Show([&] {
        forward.push_back(QApplication::focusWidget());
        for (int i = 0; i < 3; ++i) {
            PressKey(Qt::Key_Tab);
            forward.push_back(QApplication::focusWidget());
        }
        for (int i = 0; i < 3; ++i) {
            PressKey(Qt::Key_Tab, Qt::ShiftModifier);
            backward.push_back(QApplication::focusWidget());
        }
    });
    const std::vector<QWidget*> expectedForward{dialog.Edit1, dialog.BitBtn1, dialog.BitBtn2,
                                                dialog.Edit1};
    const std::vector<QWidget*> expectedBackward{dialog.BitBtn2, dialog.BitBtn1, dialog.Edit1};
    EXPECT_EQ(forward, expectedForward);
    EXPECT_EQ(backward, expectedBackward);
}

TEST_F(ProposalDialogTest, EnterOnAnnulerCancels) {
    const auto run = Show([&] {
        TypeText(QStringLiteral("arbre"));
        PressKey(Qt::Key_Tab);
        PressKey(Qt::Key_Tab);
        // Makes sure that Return meets Annuler and not the field, where it would accept. A failed
        // ASSERT leaves only the lambda; the checks after Show still run.
        ASSERT_EQ(QApplication::focusWidget(), dialog.BitBtn2);
        PressKey(Qt::Key_Return);
    });
    EXPECT_EQ(run.Result, mrCancel);
    EXPECT_EQ(Proposal, "EARLIER");
}

TEST_F(ProposalDialogTest, EnterOnOkAccepts) {
    const auto run = Show([&] {
        TypeText(QStringLiteral("arbre"));
        PressKey(Qt::Key_Tab);
        ASSERT_EQ(QApplication::focusWidget(), dialog.BitBtn1);
        // The keypad's Enter is a key of its own and carries KeypadModifier, which must not block
        // it as Ctrl blocks Return.
        PressKey(Qt::Key_Enter, Qt::KeypadModifier);
    });
    EXPECT_EQ(run.Result, mrOk);
    EXPECT_EQ(Proposal, "ARBRE");
}

TEST_F(ProposalDialogTest, SpacePressesTheFocusedButton) {
    const auto onOk = Show([&] {
        TypeText(QStringLiteral("lune"));
        PressKey(Qt::Key_Tab);
        PressKey(Qt::Key_Space);
    });
    EXPECT_EQ(onOk.Result, mrOk);
    EXPECT_EQ(Proposal, "LUNE");
    // The same dialog is shown again without resetting Proposal, so LUNE from the first showing is
    // what the cancelled second one must leave in place.
    const auto onAnnuler = Show([&] {
        TypeText(QStringLiteral("soleil"));
        PressKey(Qt::Key_Tab);
        PressKey(Qt::Key_Tab);
        PressKey(Qt::Key_Space);
    });
    EXPECT_EQ(onAnnuler.Result, mrCancel);
    EXPECT_EQ(Proposal, "LUNE");
}

// ---- Showing ----

TEST_F(ProposalDialogTest, EveryShowingStartsWithAnEmptyFocusedField) {
    for (int showing = 0; showing < 3; ++showing) {
        // Neither starting value can pass the checks below, so actions that never ran would be
        // noticed.
        QString textAtStart = QStringLiteral("not read");
        QWidget* focused = nullptr;
        Show([&] {
            textAtStart = dialog.Edit1->text();
            focused = QApplication::focusWidget();
            TypeText(QStringLiteral("reste"));
            PressKey(Qt::Key_Tab); // leave the focus elsewhere
        });
        EXPECT_TRUE(textAtStart.isEmpty()) << "showing " << showing;
        EXPECT_EQ(focused, dialog.Edit1) << "showing " << showing;
        // The text survives hiding, so the empty field seen at the next start comes from the
        // showing and not from the closing.
        EXPECT_EQ(dialog.Edit1->text(), QStringLiteral("RESTE")); // kept while hidden
    }
}

TEST_F(ProposalDialogTest, IsCentredTheFirstTimeThenShownWhereItWas) {
    QRect first;
    Show([&] {
        first = dialog.frameGeometry();
        // Moved while shown, so the second showing can tell a remembered place from a fresh
        // centring.
        dialog.move(dialog.pos() + QPoint(30, -20));
    });
    const QRect screen = QApplication::primaryScreen()->geometry();
    // The frame geometry equals the plain size because the window is frameless and gets no
    // decoration.
    EXPECT_EQ(first.size(), QSize(358, 184));
    // One pixel is allowed for rounding, as the sizes are even and QRect::center() rounds to whole
    // pixels.
    EXPECT_LE((first.center() - screen.center()).manhattanLength(), 1);
    QRect second;
    Show([&] { second = dialog.frameGeometry(); });
    EXPECT_EQ(second.topLeft(), first.topLeft() + QPoint(30, -20));
}

TEST_F(ProposalDialogTest, LayoutIsAsDesigned) {
    // Everything up to the fonts is read before the first showing, so the constructor alone must
    // have set it.
    EXPECT_TRUE(dialog.windowFlags().testFlag(Qt::FramelessWindowHint));
    EXPECT_EQ(dialog.size(), QSize(358, 184));
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Form3"));
    EXPECT_EQ(dialog.Label1->text(), QStringLiteral("Proposition"));
    EXPECT_EQ(dialog.Label1->pos(), QPoint(16, 24));
    EXPECT_EQ(dialog.Edit1->geometry(), QRect(24, 64, 209, 21));
    EXPECT_EQ(dialog.BitBtn1->geometry(), QRect(152, 120, 83, 33));
    EXPECT_EQ(dialog.BitBtn2->geometry(), QRect(248, 120, 83, 33));
    EXPECT_EQ(dialog.BitBtn1->text(), QStringLiteral("OK"));
    EXPECT_EQ(dialog.BitBtn2->text(), QStringLiteral("Annuler"));
    // The font is the dialog's, and its controls', from its first showing on.
    Show([&] {
        EXPECT_EQ(dialog.font(), platform::WindowFont());
        EXPECT_EQ(dialog.Edit1->font(), platform::WindowFont());
        EXPECT_EQ(dialog.BitBtn1->font(), platform::WindowFont());
        EXPECT_EQ(dialog.Label1->font(), platform::WindowFont());
    });
}

TEST_F(ProposalDialogTest, FrameIsRedAroundAYellowInside) {
    QImage image;
    Show([&] { image = testing::GrabImage(&dialog); });
    ASSERT_EQ(image.size(), QSize(358, 184));
    QString why;
    // The arguments are x, y, width and height. The bands differ in thickness: 9 pixels at the top
    // and left, 8 at the bottom (176 + 8 = 184) and 10 at the right (348 + 10 = 358).
    EXPECT_TRUE(testing::AllPixels(image, 0, 0, 358, 9, Red, &why)) << why.toStdString();
    EXPECT_TRUE(testing::AllPixels(image, 0, 176, 358, 8, Red, &why)) << why.toStdString();
    EXPECT_TRUE(testing::AllPixels(image, 0, 0, 9, 184, Red, &why)) << why.toStdString();
    EXPECT_TRUE(testing::AllPixels(image, 348, 0, 10, 184, Red, &why)) << why.toStdString();
    // The inside is yellow right up to the bands, where no control lies.
    EXPECT_TRUE(testing::AllPixels(image, 9, 9, 339, 12, Yellow, &why)) << why.toStdString();
    // The strips avoid the controls: the label begins at x 16 and y 24, and the buttons end above
    // y 153 and left of x 331. So rows 9 to 20 and 160 to 175, and columns 9 to 14 and 336 to 347,
    // show bare background.
    EXPECT_TRUE(testing::AllPixels(image, 9, 160, 339, 16, Yellow, &why)) << why.toStdString();
    EXPECT_TRUE(testing::AllPixels(image, 9, 9, 6, 167, Yellow, &why)) << why.toStdString();
    EXPECT_TRUE(testing::AllPixels(image, 336, 9, 12, 167, Yellow, &why)) << why.toStdString();
}

// ---- Glyphs ----

TEST(ProposalDialogGlyphs, ButtonsShowTheirGlyphsLeftOfTheirCaptions) {
    const QRgb green = qRgb(0, 160, 0);
    const QByteArray ok = testing::GlyphStrip(green, qRgb(192, 192, 192));
    const QByteArray cancel = testing::GlyphStrip(qRgb(200, 0, 0), qRgb(192, 192, 192), false);
    // The resources must be in place before the dialog is built, since its buttons already have
    // their icons after construction. The string_view doesn't own the bytes, so the arrays are
    // kept for the whole test.
    const ScopedResource okGlyph(
        "BBOK", ResourceType::Bitmap,
        std::string_view(ok.constData(), static_cast<std::size_t>(ok.size())));
    const ScopedResource cancelGlyph(
        "BBCANCEL", ResourceType::Bitmap,
        std::string_view(cancel.constData(), static_cast<std::size_t>(cancel.size())));
    TForm3 dialog;
    ASSERT_FALSE(dialog.BitBtn1->icon().isNull());
    ASSERT_FALSE(dialog.BitBtn2->icon().isNull());
    EXPECT_EQ(dialog.BitBtn1->iconSize(), QSize(18, 18));

    QImage button;
    testing::RunModal(dialog, [&] { button = testing::GrabImage(dialog.BitBtn1); });
    // The glyph's green square lies in the left half of the button, and its olive ground is
    // nowhere to be seen.
    int greenLeft = -1;
    bool olive = false;
    for (int y = 0; y < button.height(); ++y) {
        for (int x = 0; x < button.width(); ++x) {
            // Alpha is forced to opaque on both sides of the comparison, so only the colour
            // counts.
            const QRgb pixel = button.pixel(x, y) | 0xFF000000u;
            // The scan goes row by row, so a later row may hold a green pixel further left; the
            // smallest x is kept.
            if (pixel == (green | 0xFF000000u) && (greenLeft < 0 || x < greenLeft)) {
                greenLeft = x;
            }
            olive = olive || pixel == (qRgb(128, 128, 0) | 0xFF000000u);
        }
    }
    EXPECT_GE(greenLeft, 0);
    EXPECT_LT(greenLeft, 83 / 2);
    EXPECT_FALSE(olive);
}

// Each glyph 4 pixels left of its caption's ink, the pair centred in the button, read from the
// pixels: the test glyph's square lies 6 pixels into its 18-pixel box.
TEST(ProposalDialogGlyphs, GlyphSitsFourPixelsLeftOfTheCaptionThePairCentred) {
    const QRgb green = qRgb(0, 160, 0);
    const QByteArray strip = testing::GlyphStrip(green, qRgb(192, 192, 192));
    const ScopedResource okGlyph(
        "BBOK", ResourceType::Bitmap,
        std::string_view(strip.constData(), static_cast<std::size_t>(strip.size())));
    const ScopedResource cancelGlyph(
        "BBCANCEL", ResourceType::Bitmap,
        std::string_view(strip.constData(), static_cast<std::size_t>(strip.size())));
    TForm3 dialog;
    std::vector<QImage> buttons;
    testing::RunModal(dialog, [&] {
        buttons = {testing::GrabImage(dialog.BitBtn1), testing::GrabImage(dialog.BitBtn2)};
    });
    ASSERT_EQ(buttons.size(), 2u);
    for (std::size_t i = 0; i < buttons.size(); ++i) {
        const QImage& button = buttons[i];
        SCOPED_TRACE(i == 0 ? "OK" : "Annuler");
        int squareLeft = -1;
        int inkLeft = -1;
        int inkRight = -1;
        // Columns are the outer loop here, so the first green pixel met is the leftmost one. Three
        // pixels on each side are skipped to keep the button's border from counting as ink.
        for (int x = 3; x < button.width() - 3; ++x) {
            for (int y = 3; y < button.height() - 3; ++y) {
                const QRgb pixel = button.pixel(x, y);
                const int high = std::max({qRed(pixel), qGreen(pixel), qBlue(pixel)});
                const int low = std::min({qRed(pixel), qGreen(pixel), qBlue(pixel)});
                // Dark pixels with nearly equal channels count as caption ink, smoothed edges
                // included. The glyph's green has a spread of 160 and is left out.
                const bool grey = high - low <= 60 && high < 170;
                if ((pixel | 0xFF000000u) == (green | 0xFF000000u) && squareLeft < 0) {
                    squareLeft = x;
                }
                // The square starts 6 pixels into the 18-pixel box, so x beyond squareLeft + 11 is
                // the first column past the box. This keeps anything inside the glyph from being
                // taken for the caption.
                if (grey && squareLeft >= 0 && x > squareLeft + 11) {
                    inkLeft = inkLeft < 0 ? x : inkLeft;
                    inkRight = x;
                }
            }
        }
        // A value still at -1 would make the distances below meaningless, so the test stops here.
        ASSERT_GE(squareLeft, 0);
        ASSERT_GE(inkLeft, 0);
        const int boxLeft = squareLeft - 6;
        const int boxRight = boxLeft + 17;
        // With the square at 20 the box covers 14 to 31, and ink starting at 36 gives 36 - 31 - 1
        // = 4 free pixels. One pixel either way is allowed.
        EXPECT_NEAR(inkLeft - boxRight - 1, 4, 1) << "glyph box to caption ink";
        // The free pixels left of the box must match those right of the ink. In a button 83 wide,
        // a box starting at 14 calls for ink ending at 68, as 83 - 1 - 68 = 14.
        EXPECT_NEAR(boxLeft, button.width() - 1 - inkRight, 1) << "margins of the pair";
    }
}

TEST(ProposalDialogGlyphs, MissingGlyphsGiveButtonsWithoutGlyphs) {
    // The absence has to be arranged before the dialog is built, as that is when the buttons look
    // for their glyphs.
    const ScopedMissingResource noOk("BBOK", ResourceType::Bitmap);
    const ScopedMissingResource noCancel("BBCANCEL", ResourceType::Bitmap);
    TForm3 dialog;
    EXPECT_TRUE(dialog.BitBtn1->icon().isNull());
    EXPECT_TRUE(dialog.BitBtn2->icon().isNull());
    // Without glyphs the dialog must still work, not merely open.
    const auto run = testing::RunModal(dialog, [&] {
        TypeText(QStringLiteral("ok"));
        PressKey(Qt::Key_Return);
    });
    EXPECT_EQ(run.Result, mrOk);
}

} // namespace
} // namespace vorla
