// SPDX-License-Identifier: GPL-2.0-or-later
#include "qt/support/modal_box_catcher.h"
#include "qt/support/modal_run.h"
#include "qt/support/typing.h"
#include "qt/toolkit/application.h"
#include "qt/toolkit/error_box.h"
#include "qt/toolkit/events.h"
#include "qt/toolkit/form.h"
#include "runtime/exceptions.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>
#include <stdexcept>

namespace vorla::qt {
namespace {

using vorla::testing::ExpectOneErrorBox;
using vorla::testing::ModalBoxCatcher;

// The check for a single box stands between the two clicks because the catcher keeps collecting:
// it holds two boxes at the end. The second click shows that the handler stays connected after it
// has thrown.
TEST(ErrorBox, ClickHandlerErrorIsShownAndTheProgramGoesOn) {
    QPushButton button;
    int clicks = 0;
    SetOnClick(&button, [&] {
        ++clicks;
        throw EResNotFound("LISTE");
    });
    ModalBoxCatcher catcher;
    button.click();
    ExpectOneErrorBox(catcher, QStringLiteral("Ressource LISTE non trouvée"));
    button.click();
    EXPECT_EQ(clicks, 2);
    EXPECT_EQ(catcher.Boxes().size(), 2u);
}

// RunHandler returns false when the handler threw, and the text of what() reaches the box
// unchanged.
TEST(ErrorBox, StandardExceptionShowsWhat) {
    ModalBoxCatcher catcher;
    EXPECT_FALSE(RunHandler([] { throw std::runtime_error("plain failure"); }));
    ExpectOneErrorBox(catcher, QStringLiteral("plain failure"));
}

// The counterpart of the failing case: true means that the handler ran to its end.
TEST(ErrorBox, HandlerThatReturnsShowsNothing) {
    ModalBoxCatcher catcher;
    EXPECT_TRUE(RunHandler([] {}));
    EXPECT_TRUE(catcher.Boxes().empty());
}

// Counts each run of OnCreate before failing, so a second run would show in the count.
class FailingForm : public TForm {
public:
    FailingForm() {
        OnCreate = [this] {
            ++creations;
            // The literal is split because a hex escape takes in all the hex digits that follow:
            // the "a" of "ation" would otherwise become part of \xE9.
            throw Exception("Cr\xE9"
                            "ation impossible");
        };
    }
    int creations = 0;
};

// A throw in OnCreate undoes nothing: the caller's pointer is set and the form becomes the main
// form. The failed run also counts as the one run, so the later RunOnCreate does not call the
// handler again.
TEST(ErrorBox, CreationErrorIsShownAndTheFormIsCreated) {
    ModalBoxCatcher catcher;
    TApplication application;
    FailingForm* form = nullptr;
    application.CreateForm(form);
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->creations, 1);
    EXPECT_EQ(application.MainForm(), form);
    ExpectOneErrorBox(catcher, QStringLiteral("Création impossible"));
    form->RunOnCreate(); // OnCreate runs once only
    EXPECT_EQ(form->creations, 1);
}

// The actions given to RunModal run while the form is open, so visible can become true only if the
// failed OnShow did not stop the opening.
TEST(ErrorBox, ShowHandlerErrorIsShownAndTheFormStillOpens) {
    TForm form;
    form.OnShow = [] {
        throw Exception("show");
    };
    ModalBoxCatcher catcher;
    bool visible = false;
    vorla::testing::RunModal(form, [&] { visible = form.isVisible(); });
    EXPECT_TRUE(visible);
    ExpectOneErrorBox(catcher, QStringLiteral("show"));
}

// The throw costs only the key being handled: "a" and "b" reach the field, "x" does not, which
// leaves "ab".
TEST(ErrorBox, KeyPressHandlerErrorIsShownAndTheKeySwallowed) {
    TForm form;
    auto* edit = new QLineEdit(&form);
    SetOnKeyPress(edit, [](char& key) {
        if (key == 'x') {
            throw Exception("touche");
        }
    });
    ModalBoxCatcher catcher;
    vorla::testing::RunModal(form, [&] {
        edit->setFocus();
        vorla::testing::TypeText(QStringLiteral("axb"), edit);
    });
    EXPECT_EQ(edit->text(), QStringLiteral("ab"));
    ExpectOneErrorBox(catcher, QStringLiteral("touche"));
}

// repaint paints at once, but the box opens later from the event loop, hence the wait. The window
// may be painted more often than asked, and each paint throws, so the counts are lower bounds.
TEST(ErrorBox, PaintHandlerErrorIsShownAfterThePaint) {
    TForm form;
    form.SetClientSize(50, 50);
    int paints = 0;
    form.OnPaint = [&](QPainter&) {
        ++paints;
        throw Exception("peinture");
    };
    ModalBoxCatcher catcher;
    vorla::testing::RunModal(form, [&] {
        form.repaint();
        QTest::qWait(50); // the box comes once the paint is over
    });
    EXPECT_GE(paints, 1);
    ASSERT_GE(catcher.Boxes().size(), 1u);
    EXPECT_EQ(catcher.Boxes()[0].Text, QStringLiteral("peinture"));
}

// An int carries no message, so the fixed text stands in for it. The index given to
// EStringListError appears in parentheses.
TEST(ErrorBox, ExceptionTextOfUnknownErrorIsFixed) {
    EXPECT_EQ(ExceptionText(std::make_exception_ptr(42)), "Erreur inconnue");
    EXPECT_EQ(ExceptionText(std::make_exception_ptr(EStringListError(0))),
              "Indice de liste hors limites (0)");
}

} // namespace
} // namespace vorla::qt
