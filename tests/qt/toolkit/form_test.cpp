// SPDX-License-Identifier: GPL-2.0-or-later
#include "qt/support/modal_box_catcher.h"
#include "qt/support/modal_run.h"
#include "qt/support/typing.h"
#include "qt/toolkit/form.h"
#include "qt/toolkit/message_boxes.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QWindow>
#include <gtest/gtest.h>

namespace vorla::qt {
namespace {

using vorla::testing::PressKey;
using vorla::testing::RunModal;

// A small form with a field, a default "Oui" button that closes it with mrOk and a cancel
// "Non" button that closes it with mrCancel.
class SampleForm : public TForm {
public:
    // Passing false leaves the buttons without a modal result, so that a test's own click handler
    // decides whether and how the form closes.
    explicit SampleForm(bool withButtonResults = true) {
        SetClientSize(200, 100);
        edit = new QLineEdit(this);
        edit->setGeometry(10, 10, 100, 20);
        yes = new QPushButton(QStringLiteral("Oui"), this);
        yes->setGeometry(10, 50, 80, 30);
        no = new QPushButton(QStringLiteral("Non"), this);
        no->setGeometry(100, 50, 80, 30);
        SetOnClick(yes, [this] { ++yesClicks; });
        SetOnClick(no, [this] { ++noClicks; });
        if (withButtonResults) {
            SetButtonModalResult(yes, mrOk);
            SetButtonModalResult(no, mrCancel);
        }
        // Runs on each showing. The visibility is recorded first, then the field takes the focus,
        // which is where the keyboard tests start from.
        OnShow = [this] {
            shownWhileVisible = isVisible();
            edit->setFocus();
        };
    }
    QLineEdit* edit;
    QPushButton* yes;
    QPushButton* no;
    int yesClicks = 0;
    int noClicks = 0;
    // Starts as true so that false can only come from an OnShow that ran while the form was still
    // hidden.
    bool shownWhileVisible = true;
};

TEST(Form, ButtonModalResultClosesTheForm) {
    SampleForm form;
    const auto run = RunModal(form, [&] { QTest::mouseClick(form.yes, Qt::LeftButton); });
    EXPECT_TRUE(run.ClosedByActions);
    EXPECT_EQ(run.Result, mrOk);
    EXPECT_FALSE(form.isVisible());
}

// close() returns false because the form does not accept the close event itself. The request
// becomes the result mrCancel, and the form is hidden by the time RunModal returns.
TEST(Form, CloseRequestGivesCancel) {
    SampleForm form;
    const auto run = RunModal(form, [&] { EXPECT_FALSE(form.close()); });
    EXPECT_TRUE(run.ClosedByActions);
    EXPECT_EQ(run.Result, mrCancel);
    EXPECT_FALSE(form.isVisible());
}

TEST(Form, OnShowRunsBeforeTheFormIsVisible) {
    SampleForm form;
    RunModal(form, nullptr);
    EXPECT_FALSE(form.shownWhileVisible);
}

// The font waits until the form is shown: it is not applied when given, but it has reached the
// controls by the time OnShow runs. A handler that measures text can rely on it.
TEST(Form, FontGivenForTheShowingIsTheFormsAndItsControlsBeforeOnShow) {
    SampleForm form;
    QFont font(QStringLiteral("Sans"));
    font.setPixelSize(17);
    form.SetFontWhenShown(font);
    EXPECT_NE(form.edit->font().pixelSize(), 17) << "the field's text is not laid out in it yet";
    QFont seenByOnShow;
    // Replaces the handler set by SampleForm, so the field is not given the focus here.
    form.OnShow = [&] {
        seenByOnShow = form.edit->font();
    };
    RunModal(form, [&] { EXPECT_EQ(form.font(), font); });
    EXPECT_EQ(seenByOnShow, font);

    // Given to a visible form, a font is its own at once.
    QFont larger = font;
    larger.setPixelSize(23);
    RunModal(form, [&] {
        form.SetFontWhenShown(larger);
        EXPECT_EQ(form.yes->font(), larger);
    });
}

// Setting a result only marks the form for closing. The message box opened afterwards runs while
// the form is still visible, and mrOk must outlast that box to become the final result.
TEST(Form, ResultSetInAHandlerClosesOnlyAfterTheHandler) {
    SampleForm form(false);
    bool visibleAfterSetting = false;
    int boxesDuringHandler = 0;
    vorla::testing::ModalBoxCatcher catcher;
    SetOnClick(form.yes, [&] {
        form.SetModalResult(mrOk);
        visibleAfterSetting = form.isVisible();
        ShowMessage("x");
        boxesDuringHandler = static_cast<int>(catcher.Boxes().size());
    });
    const auto run = RunModal(form, [&] { form.yes->click(); });
    EXPECT_TRUE(visibleAfterSetting);
    EXPECT_EQ(boxesDuringHandler, 1);
    EXPECT_EQ(run.Result, mrOk);
}

// What counts is the value left when the handler returns. With mrNone the form stays open and
// RunModal has to close it, hence ClosedByActions is false and the result is mrCancel.
TEST(Form, ResultSetBackToNoneKeepsTheFormOpen) {
    SampleForm form(false);
    SetOnClick(form.yes, [&] {
        form.SetModalResult(mrOk);
        form.SetModalResult(mrNone);
    });
    const auto run = RunModal(form, [&] { form.yes->click(); });
    EXPECT_FALSE(run.ClosedByActions);
    EXPECT_EQ(run.Result, mrCancel);
}

// Both values are read inside the run because they hold only while the form is shown: no modal
// widget remains afterwards.
TEST(Form, IsApplicationModalWhileShown) {
    SampleForm form;
    Qt::WindowModality modality = Qt::NonModal;
    QWidget* modal = nullptr;
    RunModal(form, [&] {
        modality = form.windowModality();
        modal = QApplication::activeModalWidget();
    });
    EXPECT_EQ(modality, Qt::ApplicationModal);
    EXPECT_EQ(modal, &form);
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

// The dialog runs inside the owner's modal run, and its transient parent is read while its native
// window exists.
TEST(Form, ModalFormIsOwnedByTheWindowItInterruptsWhichIsActiveAgainAfter) {
    SampleForm owner;
    SampleForm dialog;
    const QWindow* transientParent = nullptr;
    QWidget* activeAfter = nullptr;
    RunModal(owner, [&] {
        RunModal(dialog, [&] { transientParent = dialog.windowHandle()->transientParent(); });
        // Activation comes back through the event loop, so it is awaited before the active window
        // is read.
        static_cast<void>(QTest::qWaitForWindowActive(&owner, 1000));
        activeAfter = QApplication::activeWindow();
    });
    EXPECT_EQ(transientParent, owner.windowHandle());
    EXPECT_EQ(activeAfter, &owner);
}

// Only the first showing centres the form. The move made during it must survive the closing, so
// the second showing opens 17 right and 23 below the centred place.
TEST(Form, CentredTheFirstTimeThenShownWhereItWas) {
    SampleForm form;
    QPoint first;
    RunModal(form, [&] {
        first = form.pos();
        form.move(first + QPoint(17, 23));
    });
    const QRect screen = QApplication::primaryScreen()->geometry();
    // Half of the 200 by 100 client size is taken from the centre. QRect::center rounds down,
    // hence the + 1: on a screen 800 wide it gives 399, and 399 - 100 + 1 = 300, which is (800 -
    // 200) / 2.
    EXPECT_EQ(first, QPoint(screen.center().x() - 100 + 1, screen.center().y() - 50 + 1));
    QPoint second;
    RunModal(form, [&] { second = form.pos(); });
    EXPECT_EQ(second, first + QPoint(17, 23));
}

// Qt can show a form without ShowModal, and that path must prepare it in the same way, with OnShow
// before it is visible and the same centred position.
TEST(Form, QtsOwnShowRunsOnShowAndCentresAsShowModalDoes) {
    SampleForm form;
    form.shownWhileVisible = true;
    form.show();
    EXPECT_FALSE(form.shownWhileVisible);
    const QRect screen = QApplication::primaryScreen()->geometry();
    EXPECT_EQ(form.pos(), QPoint(screen.center().x() - 100 + 1, screen.center().y() - 50 + 1));
    form.hide();
}

// The key goes to the field, not to a button, so the click on "Oui" comes from the form's handling
// of its default button.
TEST(Form, EnterClicksTheDefaultButtonFromTheField) {
    SampleForm form;
    form.SetDefaultButton(form.yes);
    form.SetCancelButton(form.no);
    const auto run = RunModal(form, [&] { PressKey(Qt::Key_Return, Qt::NoModifier, form.edit); });
    EXPECT_EQ(run.Result, mrOk);
    EXPECT_EQ(form.yesClicks, 1);
}

// A focused button takes Enter ahead of the default button. The keypad's Enter arrives with
// KeypadModifier, which must not count as a modifier held by the player.
TEST(Form, EnterClicksTheFocusedButton) {
    SampleForm form;
    form.SetDefaultButton(form.yes);
    const auto run = RunModal(form, [&] {
        form.no->setFocus();
        PressKey(Qt::Key_Enter, Qt::KeypadModifier, form.no);
    });
    EXPECT_EQ(run.Result, mrCancel);
    EXPECT_EQ(form.noClicks, 1);
    EXPECT_EQ(form.yesClicks, 0);
}

// RunModal also reports mrCancel for a form it had to close itself, so ClosedByActions and the
// click count are what prove that Esc did it.
TEST(Form, EscClicksTheCancelButton) {
    SampleForm form;
    form.SetDefaultButton(form.yes);
    form.SetCancelButton(form.no);
    const auto run = RunModal(form, [&] { PressKey(Qt::Key_Escape, Qt::NoModifier, form.edit); });
    EXPECT_TRUE(run.ClosedByActions);
    EXPECT_EQ(run.Result, mrCancel);
    EXPECT_EQ(form.noClicks, 1);
}

// Neither button may be clicked and the form must stay open. The field is checked too, since a
// refused key must not leave a character in it.
TEST(Form, EnterAndEscWithModifiersDoNothing) {
    SampleForm form;
    form.SetDefaultButton(form.yes);
    form.SetCancelButton(form.no);
    const auto run = RunModal(form, [&] {
        PressKey(Qt::Key_Escape, Qt::ShiftModifier, form.edit);
        PressKey(Qt::Key_Return, Qt::ControlModifier, form.edit);
        PressKey(Qt::Key_Return, Qt::AltModifier, form.edit);
    });
    EXPECT_FALSE(run.ClosedByActions);
    EXPECT_EQ(form.yesClicks + form.noClicks, 0);
    EXPECT_TRUE(form.edit->text().isEmpty());
}

// "Non" carries mrCancel but was not made the cancel button, and that alone does not tie it to
// Esc. The key is tried from the field and from a button, as each could handle it differently.
TEST(Form, EscWithoutCancelButtonDoesNothing) {
    SampleForm form;
    const auto run = RunModal(form, [&] {
        PressKey(Qt::Key_Escape, Qt::NoModifier, form.edit);
        form.yes->setFocus();
        PressKey(Qt::Key_Escape, Qt::NoModifier, form.yes);
    });
    EXPECT_FALSE(run.ClosedByActions);
    EXPECT_EQ(form.noClicks, 0);
}

// No default button is set, so the click can only come from the focus.
TEST(Form, SpacePressesTheFocusedButton) {
    SampleForm form;
    const auto run = RunModal(form, [&] {
        form.yes->setFocus();
        PressKey(Qt::Key_Space, Qt::NoModifier, form.yes);
    });
    EXPECT_EQ(run.Result, mrOk);
}

// The handler receives single Windows-1252 bytes: é arrives as \xE9, while ő has no place in that
// code page and is dropped, which leaves three characters out of four.
TEST(Form, FormKeyPressSeesKeysTypedWithoutAFocusedControl) {
    TForm form;
    form.SetClientSize(100, 100);
    std::string typed;
    form.OnKeyPress = [&](char& key) {
        typed.push_back(key);
    };
    RunModal(form, [&] { vorla::testing::TypeText(QStringLiteral("aé ő"), &form); });
    EXPECT_EQ(typed, "a\xE9 ");
}

TEST(Form, ShowModalOfAVisibleFormIsRefused) {
    SampleForm form;
    bool refused = false;
    RunModal(form, [&] {
        // The exception is caught inside the action so that it does not leave the running modal
        // loop, and the form can still be closed normally.
        try {
            form.ShowModal();
        } catch (const std::logic_error&) {
            refused = true;
        }
    });
    EXPECT_TRUE(refused);
}

} // namespace
} // namespace vorla::qt
