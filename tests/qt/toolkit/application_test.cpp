// SPDX-License-Identifier: GPL-2.0-or-later
// Runs on the program's own QApplication (TGuardedApplication), so it has its own main.
#include "qt/support/modal_box_catcher.h"
#include "qt/toolkit/application.h"
#include "qt/toolkit/application_title.h"
#include "qt/toolkit/guarded_application.h"
#include "runtime/exceptions.h"

#include <QAction>
#include <QLineEdit>
#include <QMenu>
#include <QTimer>
#include <gtest/gtest.h>
#include <memory>

namespace vorla::qt {
namespace {

using vorla::testing::ModalBoxCatcher;

// Fails on every event of the user type, outside any of the layer's own handler guards.
class FailingObject : public QObject {
public:
    // Counts before throwing, so the count proves delivery even though the handling fails. Events
    // of other types keep QObject's own treatment.
    bool event(QEvent* event) override {
        if (event->type() == QEvent::User) {
            ++events;
            // The bytes are Windows-1252: \xC9 is É and \xE9 is é, and the box must show them as
            // the matching Unicode letters.
            throw Exception("\xC9v\xE9nement rat\xE9");
        }
        return QObject::event(event);
    }
    int events = 0;
};

// sendEvent delivers through the notify of the running application object, so this test depends on
// main having built a TGuardedApplication. The second event shows that delivery still works after
// the first failure, with one box for each throw.
TEST(GuardedApplication, ExceptionFromAnyEventIsShownAndTheProgramGoesOn) {
    FailingObject object;
    ModalBoxCatcher catcher;
    QEvent first(QEvent::User);
    QCoreApplication::sendEvent(&object, &first);
    QEvent second(QEvent::User);
    QCoreApplication::sendEvent(&object, &second);
    EXPECT_EQ(object.events, 2);
    ASSERT_EQ(catcher.Boxes().size(), 2u);
    EXPECT_EQ(catcher.Boxes()[0].Caption, QStringLiteral("Vorla"));
    EXPECT_EQ(catcher.Boxes()[0].Icon, QMessageBox::Critical);
    EXPECT_EQ(catcher.Boxes()[0].Text, QStringLiteral("Événement raté"));
    EXPECT_EQ(catcher.Boxes()[0].Buttons, QStringList{QStringLiteral("OK")});
}

// Counts the runs of OnShow, which tells a form that was really shown from one that was merely
// created.
class PlainForm : public TForm {
public:
    PlainForm() {
        SetClientSize(120, 80);
        OnShow = [this] {
            ++shows;
        };
    }
    int shows = 0;
};

// The first form created becomes the main form, and creating it does not show it. Run shows that
// form alone, so the second form's OnShow count stays at 0.
TEST(Application, RunShowsTheMainFormAndEndsWhenItCloses) {
    TApplication application;
    PlainForm* main = nullptr;
    PlainForm* other = nullptr;
    application.CreateForm(main);
    application.CreateForm(other);
    EXPECT_EQ(application.MainForm(), main);
    EXPECT_FALSE(main->isVisible());
    bool visibleWhileRunning = false;
    // Queued before Run, this fires once the event loop is turning, so it sees the form as Run has
    // shown it. Closing the form here is what lets Run return.
    QTimer::singleShot(0, [&] {
        visibleWhileRunning = main->isVisible();
        main->close();
    });
    EXPECT_EQ(application.Run(), 0);
    EXPECT_TRUE(visibleWhileRunning);
    EXPECT_EQ(main->shows, 1);
    EXPECT_EQ(other->shows, 0);
}

// Terminate has to unwind two levels: the modal form's loop ends with mrCancel, then Run returns
// 0.
TEST(Application, TerminateClosesAnOpenModalFormAsCancelled) {
    TApplication application;
    PlainForm* main = nullptr;
    PlainForm* dialog = nullptr;
    application.CreateForm(main);
    application.CreateForm(dialog);
    TModalResult result = mrNone;
    QTimer::singleShot(0, [&] {
        // Must be queued before ShowModal, which does not return until the dialog closes. The
        // timer then fires inside the dialog's own loop.
        QTimer::singleShot(0, [] { TApplication::Terminate(); });
        result = dialog->ShowModal();
    });
    EXPECT_EQ(application.Run(), 0);
    EXPECT_EQ(result, mrCancel);
    EXPECT_FALSE(dialog->isVisible());
}

// The edit field's context menu is the one place where Qt's own texts meet the player.
TEST(Application, PlatformTextsAreFrench) {
    ASSERT_TRUE(UseFrenchPlatformTexts())
        << "Qt's French translations are missing (Debian package qt6-translations-l10n)";
    QLineEdit field;
    const std::unique_ptr<QMenu> menu(field.createStandardContextMenu());
    QStringList texts;
    for (const QAction* action : menu->actions()) {
        // Strips the mnemonic mark and the shortcut after the tab, so that "&Coller\tCtrl+V" is
        // compared as "Coller".
        texts << action->text().remove(QLatin1Char('&')).section(QLatin1Char('\t'), 0, 0);
    }
    EXPECT_TRUE(texts.contains(QStringLiteral("Coller")))
        << texts.join(QLatin1Char('|')).toStdString();
    EXPECT_FALSE(texts.contains(QStringLiteral("Paste")));
}

// windowTitle gives back only the caption that was set. The display name, which Qt can add to the
// title on screen, therefore needs its own check.
TEST(Application, TitleIsVorlaAndNotQtsDisplayName) {
    EXPECT_EQ(ApplicationTitle(), "Vorla");
    PlainForm form;
    form.SetCaption("Vorla Version 3.0");
    EXPECT_EQ(form.windowTitle(), QStringLiteral("Vorla Version 3.0"));
    EXPECT_NE(QGuiApplication::applicationDisplayName(), QStringLiteral("Vorla"));
}

} // namespace
} // namespace vorla::qt

int main(int argc, char** argv) {
    // Qt reads this variable when the application object is built, so it must be set before that.
    // A value given by the caller is kept, which allows a run on a real display.
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    vorla::qt::ApplySystemStyle();
    // Keeps message boxes as Qt widgets instead of the platform's own dialogs.
    QApplication::setAttribute(Qt::AA_DontUseNativeDialogs);
    // One application object serves all the tests and must outlive them, since widgets cannot
    // exist without it.
    vorla::qt::TGuardedApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
