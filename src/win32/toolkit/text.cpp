// SPDX-License-Identifier: GPL-2.0-or-later
#include "win32/toolkit/text.h"

#include <windows.h>

namespace vorla::win32 {
namespace {

constexpr UINT Windows1252 = 1252;

} // namespace

std::wstring Widen(std::string_view text) {
    if (text.empty()) {
        return {};
    }
    const int size = static_cast<int>(text.size());
    std::wstring wide(text.size(), L'\0'); // one UTF-16 unit for every code of 1252
    // The length is given, so no terminating zero is expected or written. A failed call returns 0,
    // and the resize then leaves an empty string.
    const int written = MultiByteToWideChar(Windows1252, 0, text.data(), size, wide.data(), size);
    wide.resize(static_cast<std::size_t>(written > 0 ? written : 0));
    return wide;
}

std::string Narrow(std::wstring_view text) {
    if (text.empty()) {
        return {};
    }
    const int size = static_cast<int>(text.size());
    std::string narrow(text.size(), '\0');
    // Without WC_NO_BEST_FIT_CHARS the system would put in look-alikes, such as "o" for "ő". A
    // unit gives at most one byte, so `size` bytes are enough.
    const int written = WideCharToMultiByte(Windows1252, WC_NO_BEST_FIT_CHARS, text.data(), size,
                                            narrow.data(), size, "?", nullptr);
    narrow.resize(static_cast<std::size_t>(written > 0 ? written : 0));
    return narrow;
}

std::optional<char> CodeOfCharacter(wchar_t character) {
    if (character >= 0xD800 && character <= 0xDFFF) {
        return std::nullopt; // half of a character beyond U+FFFF
    }
    char code = 0;
    BOOL substituted = FALSE;
    const int written = WideCharToMultiByte(Windows1252, WC_NO_BEST_FIT_CHARS, &character, 1, &code,
                                            1, "?", &substituted);
    // The flag tells a typed "?", which converts to itself, from the "?" put in for a character
    // without a code.
    if (written != 1 || substituted) {
        return std::nullopt;
    }
    return code;
}

// The code page matters above 0x7F: code 0x80 gives U+20AC, the euro sign.
wchar_t CharacterOfCode(char code) {
    wchar_t character = 0;
    MultiByteToWideChar(Windows1252, 0, &code, 1, &character, 1);
    return character;
}

} // namespace vorla::win32
