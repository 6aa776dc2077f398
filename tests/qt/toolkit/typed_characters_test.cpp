// SPDX-License-Identifier: GPL-2.0-or-later
#include "qt/toolkit/typed_characters.h"
#include "row_name.h"

#include <gtest/gtest.h>
#include <ostream>

namespace vorla::qt {
namespace {

using vorla::testing::PrintTo; // GoogleTest prints a row as its name

// One key press and what it must give. `text` is what the keyboard reports for the key, which need
// not agree with the codes expected from it.
struct KeyRow {
    std::string name;
    int key;
    Qt::KeyboardModifiers modifiers;
    QString text;
    // True when the press counts as typing, even if it types nothing. True with empty codes means
    // the key is swallowed; false means it is an editing or dialog key, left to act in its own
    // way.
    bool typing;
    // Windows-1252 bytes, one for each character, so a key that yields "^x" gives two.
    std::string codes;
};

class TypedCharactersTable : public ::testing::TestWithParam<KeyRow> {};

TEST_P(TypedCharactersTable, GivesWindows1252Codes) {
    const KeyRow& row = GetParam();
    const TTypedCharacters typed = TypedCharacters(row.key, row.modifiers, row.text);
    // Both parts are compared, since empty codes alone don't tell a swallowed character from an
    // editing key.
    EXPECT_EQ(typed.IsTyping, row.typing);
    EXPECT_EQ(typed.Codes, row.codes);
}

constexpr auto None = Qt::NoModifier;
constexpr auto Ctrl = Qt::ControlModifier;

// The rows show that the text alone doesn't settle the result. Delete brings the text 7F and yet
// gives no code, while Ctrl+Backspace brings no text and gives 7F. Ctrl with a letter gives the
// letter's place in the alphabet, so V, the 22nd, is hex 16, with or without Shift. Ctrl with a
// digit gives nothing. AltGr arrives as Ctrl and Alt together and must keep its character, so that
// pair can't be treated as plain Ctrl or plain Alt.
INSTANTIATE_TEST_SUITE_P(
    Keys, TypedCharactersTable,
    ::testing::Values(
        KeyRow{"SmallLetter", Qt::Key_A, None, QStringLiteral("a"), true, "a"},
        KeyRow{"AccentedLetter", Qt::Key_Eacute, None, QStringLiteral("é"), true, "\xE9"},
        KeyRow{"EuroSign", Qt::Key_unknown, None, QStringLiteral("€"), true, "\x80"},
        KeyRow{"Space", Qt::Key_Space, None, QStringLiteral(" "), true, " "},
        KeyRow{"NoCodeIsSwallowed", Qt::Key_unknown, None, QStringLiteral("ő"), true, ""},
        KeyRow{"TwoCharactersFromOneKey", Qt::Key_unknown, None, QStringLiteral("^x"), true, "^x"},
        // Qt's test keyboard gives Ctrl+C the text "c", a real keyboard "\x03": the same code.
        KeyRow{"CtrlCFromTestKeyboard", Qt::Key_C, Ctrl, QStringLiteral("c"), true, "\x03"},
        KeyRow{"CtrlCFromKeyboard", Qt::Key_C, Ctrl, QString(QChar(3)), true, "\x03"},
        KeyRow{"CtrlV", Qt::Key_V, Ctrl, QStringLiteral("v"), true, "\x16"},
        KeyRow{"CtrlX", Qt::Key_X, Ctrl, QStringLiteral("x"), true, "\x18"},
        KeyRow{"CtrlZ", Qt::Key_Z, Ctrl, QStringLiteral("z"), true, "\x1A"},
        KeyRow{"CtrlA", Qt::Key_A, Ctrl, QStringLiteral("a"), true, "\x01"},
        KeyRow{"CtrlShiftZ", Qt::Key_Z, Ctrl | Qt::ShiftModifier, QStringLiteral("Z"), true,
               "\x1A"},
        KeyRow{"CtrlDigitTypesNothing", Qt::Key_1, Ctrl, QStringLiteral("1"), true, ""},
        KeyRow{"AltLetterTypesNothing", Qt::Key_A, Qt::AltModifier, QStringLiteral("a"), true, ""},
        KeyRow{"AltGrTypesItsCharacter", Qt::Key_E, Ctrl | Qt::AltModifier, QStringLiteral("€"),
               true, "\x80"},
        KeyRow{"Backspace", Qt::Key_Backspace, None, QString(QChar(8)), true, "\x08"},
        KeyRow{"CtrlBackspace", Qt::Key_Backspace, Ctrl, QString(), true, "\x7F"},
        KeyRow{"DeleteIsEditing", Qt::Key_Delete, None, QString(QChar(0x7F)), false, ""},
        KeyRow{"ArrowIsEditing", Qt::Key_Left, None, QString(), false, ""},
        KeyRow{"HomeIsEditing", Qt::Key_Home, None, QString(), false, ""},
        KeyRow{"ShiftInsertIsEditing", Qt::Key_Insert, Qt::ShiftModifier, QString(), false, ""},
        KeyRow{"ShiftAloneIsNothing", Qt::Key_Shift, Qt::ShiftModifier, QString(), false, ""},
        KeyRow{"EnterIsDialogKey", Qt::Key_Return, None, QStringLiteral("\r"), false, ""},
        KeyRow{"EscIsDialogKey", Qt::Key_Escape, None, QString(QChar(0x1B)), false, ""},
        KeyRow{"TabIsDialogKey", Qt::Key_Tab, None, QStringLiteral("\t"), false, ""}),
    vorla::testing::RowName());

} // namespace
} // namespace vorla::qt
