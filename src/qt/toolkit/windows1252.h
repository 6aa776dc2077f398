// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <QString>
#include <optional>
#include <string>
#include <string_view>

// Conversion between the program's text (single-byte Windows-1252 strings, as the rules hold
// it) and Qt's Unicode strings. This is the one place where the two meet: the windows convert
// every text they show or read through these functions.
namespace vorla::qt {

// The Unicode character of a Windows-1252 code. Codes 80-9F are the Windows-1252 signs and
// letters (80 is the euro sign); the five codes that Windows-1252 leaves undefined (81, 8D, 8F,
// 90, 9D) stand for the control characters U+0081, U+008D, ... as on Windows, so every one of
// the 256 codes has a character and converts back to itself.
char32_t UnicodeOfCode(unsigned char code);

// The Windows-1252 code of a Unicode character, or nothing when the character has none
// (e.g. U+0151 "ő", or any character beyond U+FFFF).
std::optional<unsigned char> CodeOfUnicode(char32_t character);

// Windows-1252 bytes to Qt text. Every byte converts, including 0.
QString FromWin1252(std::string_view text);

// Qt text to Windows-1252 bytes. A character without a Windows-1252 code becomes one '?' (3F),
// so the result always has one byte per character of `text` (a character beyond U+FFFF, which
// Qt holds as two UTF-16 units, counts as one).
std::string ToWin1252(QStringView text);

// The byte that stands in for a character without a Windows-1252 code.
inline constexpr char SubstituteCode = '?';

} // namespace vorla::qt
