// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <optional>
#include <string>
#include <string_view>

// Conversion between the program's text (single-byte Windows-1252 strings, as the rules hold it)
// and the UTF-16 of the system's "W" functions. Always code page 1252, whatever code page the
// system runs with. The windows convert every text they show or read through these.
namespace vorla::win32 {

// Windows-1252 bytes to UTF-16; every byte converts, 0 included.
std::wstring Widen(std::string_view text);

// UTF-16 to Windows-1252 bytes; a character without a Windows-1252 code becomes one '?'.
std::string Narrow(std::wstring_view text);

// The Windows-1252 code of one typed UTF-16 unit, or nothing when it has none (a surrogate,
// "ő", ...).
std::optional<char> CodeOfCharacter(wchar_t character);

// The UTF-16 character of a Windows-1252 code.
wchar_t CharacterOfCode(char code);

} // namespace vorla::win32
