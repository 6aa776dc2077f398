// SPDX-License-Identifier: GPL-2.0-or-later
#include "qt/support/modal_run.h"
#include "qt/support/typing.h"
#include "qt/toolkit/events.h"
#include "qt/toolkit/form.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

namespace vorla::qt {
namespace {

using vorla::testing::PressKey;
using vorla::testing::RunModal;
using vorla::testing::TypeText;

// A form with one field whose key presses go through a handler that records them and turns
// "a" into "A", swallows "-", and leaves everything else.
class FieldForm : public TForm {
public:
    // The field is created as a child of the form, so the form deletes it and `edit` stays valid
    // as long as the form lives.
    FieldForm() {
        SetClientSize(200, 60);
        edit = new QLineEdit(this);
        edit->setGeometry(10, 10, 180, 20);
        // The handler receives the key by reference, and what it leaves there decides what the
        // field gets. It records the key before changing it, so `seen` holds what arrived while
        // the field's text shows what came out.
        SetOnKeyPress(edit, [this](char& key) {
            seen.push_back(key);
            if (key == 'a') {
                key = 'A';
            } else if (key == '-') {
                // Zero stands for no character, so nothing is inserted for this key.
                key = 0;
            }
        });
        OnShow = [this] {
            edit->setFocus();
        };
    }
    QLineEdit* edit;
    // One byte per key in Windows-1252, as it was before any replacement: a typed "a" is kept here
    // as "a" although the field shows "A".
    std::string seen;
};

TEST(KeyPress, HandlerReplacesOrSwallowsTypedCharacters) {
    FieldForm form;
    // The handler gets a, b, -, c and é in turn. The field receives A, b, nothing, c and é.
    RunModal(form, [&] { TypeText(QStringLiteral("ab-cé"), form.edit); });
    // "é" arrives as the single byte E9, not as the two bytes it has in UTF-8.
    EXPECT_EQ(form.seen, "ab-c\xE9");
    EXPECT_EQ(form.edit->text(), QStringLiteral("Abcé"));
}

TEST(KeyPress, CharacterWithoutCodeNeverReachesTheHandler) {
    FieldForm form;
    // "ő" has no Windows-1252 code, so it can't be passed as a char. It is dropped before the
    // handler and doesn't reach the field either.
    RunModal(form, [&] { TypeText(QStringLiteral("bőb"), form.edit); });
    EXPECT_EQ(form.seen, "bb");
    EXPECT_EQ(form.edit->text(), QStringLiteral("bb"));
}

TEST(KeyPress, BackspaceReachesTheHandlerAndDeletes) {
    FieldForm form;
    RunModal(form, [&] {
        TypeText(QStringLiteral("bcd"), form.edit);
        PressKey(Qt::Key_Backspace, Qt::NoModifier, form.edit);
    });
    // The handler leaves code 8 unchanged, so the deletion goes ahead and "bcd" becomes "bc".
    EXPECT_EQ(form.seen, "bcd\x08");
    EXPECT_EQ(form.edit->text(), QStringLiteral("bc"));
}

TEST(KeyPress, EditingKeysKeepTheirEffectWithoutTheHandler) {
    FieldForm form;
    RunModal(form, [&] {
        // Home and Delete turn "bcd" into "cd", then End and Left put the cursor between "c" and
        // "d", where "x" makes it "cxd". Only the four typed letters appear in `seen`.
        TypeText(QStringLiteral("bcd"), form.edit);
        PressKey(Qt::Key_Home, Qt::NoModifier, form.edit);
        PressKey(Qt::Key_Delete, Qt::NoModifier, form.edit);
        PressKey(Qt::Key_End, Qt::NoModifier, form.edit);
        PressKey(Qt::Key_Left, Qt::NoModifier, form.edit);
        TypeText(QStringLiteral("x"), form.edit);
    });
    EXPECT_EQ(form.seen, "bcdx");
    EXPECT_EQ(form.edit->text(), QStringLiteral("cxd"));
}

TEST(KeyPress, CtrlShortcutsOfTheFieldDoNotAct) {
    FieldForm form;
    // The clipboard gets a known text first, so that a cut, which would overwrite it, or a paste,
    // which would insert it, shows up in the checks below.
    QGuiApplication::clipboard()->setText(QStringLiteral("presse-papiers"));
    RunModal(form, [&] {
        TypeText(QStringLiteral("bc"), form.edit);
        PressKey(Qt::Key_A, Qt::ControlModifier, form.edit); // would select all
        PressKey(Qt::Key_X, Qt::ControlModifier, form.edit); // would cut
        PressKey(Qt::Key_V, Qt::ControlModifier, form.edit); // would paste
        PressKey(Qt::Key_Z, Qt::ControlModifier, form.edit); // would undo
    });
    // Ctrl with a letter gives the letter's place in the alphabet: A is 1, X is 24 (hex 18), V is
    // 22 (hex 16) and Z is 26 (hex 1A). The handler passes these codes on unchanged, so it isn't
    // the handler that keeps the field as it was.
    EXPECT_EQ(form.seen, "bc\x01\x18\x16\x1A");
    EXPECT_EQ(form.edit->text(), QStringLiteral("bc"));
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("presse-papiers"));
}

TEST(KeyPress, ShiftInsertPastesWithoutTheHandler) {
    FieldForm form;
    // The text holds a character the handler would replace, one it would swallow and one without a
    // code, so it can arrive whole only if it bypasses both the handler and the conversion.
    QGuiApplication::clipboard()->setText(QStringLiteral("a-é ő"));
    RunModal(form, [&] { PressKey(Qt::Key_Insert, Qt::ShiftModifier, form.edit); });
    EXPECT_EQ(form.seen, "");
    EXPECT_EQ(form.edit->text(), QStringLiteral("a-é ő"));
}

TEST(KeyPress, InputMethodTextGoesThroughTheHandler) {
    FieldForm form;
    RunModal(form, [&] {
        // A committed string comes in one event without key presses, yet each character is treated
        // as if typed: "a" is replaced, "-" is swallowed, and "ő" is dropped before the handler
        // sees it.
        QInputMethodEvent composed;
        composed.setCommitString(QStringLiteral("a-ő"));
        QCoreApplication::sendEvent(form.edit, &composed);
    });
    EXPECT_EQ(form.seen, "a-");
    EXPECT_EQ(form.edit->text(), QStringLiteral("A"));
}

TEST(KeyPress, ButtonHandlerSeesTheSpaceAndTheButtonStillPresses) {
    TForm form;
    form.SetClientSize(100, 60);
    auto* button = new QPushButton(QStringLiteral("Go"), &form);
    std::string seen;
    int clicks = 0;
    // This handler clears every key, which in an edit field would swallow it. The space must press
    // the button all the same.
    SetOnKeyPress(button, [&](char& key) {
        seen.push_back(key);
        key = 0;
    });
    SetOnClick(button, [&] { ++clicks; });
    RunModal(form, [&] {
        button->setFocus();
        TypeText(QStringLiteral("q"), button);
        PressKey(Qt::Key_Space, Qt::NoModifier, button);
    });
    EXPECT_EQ(seen, "q ");
    EXPECT_EQ(clicks, 1);
}

TEST(KeyPress, AttachingAgainReplacesTheHandler) {
    FieldForm form;
    std::string second;
    // The form's constructor has already attached a handler to this field. If the two were
    // chained, `form.seen` would hold "bc" as well.
    SetOnKeyPress(form.edit, [&](char& key) { second.push_back(key); });
    RunModal(form, [&] { TypeText(QStringLiteral("bc"), form.edit); });
    EXPECT_EQ(form.seen, "");
    EXPECT_EQ(second, "bc");
}

} // namespace
} // namespace vorla::qt
