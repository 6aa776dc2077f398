// SPDX-License-Identifier: GPL-2.0-or-later
#include "qt/toolkit/windows1252.h"

#include <QStringView>
#include <array>

namespace vorla::qt {
namespace {

// Unicode characters of the codes 80 to 9F; the rest of the 256 codes are Latin-1.
constexpr std::array<char32_t, 32> HighControlRange = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, // 80-87
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F, // 88-8F
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014, // 90-97
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178, // 98-9F
};

} // namespace

char32_t UnicodeOfCode(unsigned char code) {
    if (code >= 0x80 && code <= 0x9F) {
        return HighControlRange[static_cast<std::size_t>(code - 0x80)];
    }
    return code;
}

std::optional<unsigned char> CodeOfUnicode(char32_t character) {
    if (character < 0x80 || (character >= 0xA0 && character <= 0xFF)) {
        return static_cast<unsigned char>(character);
    }
    for (std::size_t i = 0; i < HighControlRange.size(); ++i) {
        if (HighControlRange[i] == character) {
            return static_cast<unsigned char>(0x80 + i);
        }
    }
    // U+0080-U+009F other than the five undefined codes: C1 controls that Windows-1252 lacks.
    return std::nullopt;
}

QString FromWin1252(std::string_view text) {
    QString result;
    result.reserve(static_cast<qsizetype>(text.size()));
    for (const char byte : text) {
        // Every code maps into the Basic Multilingual Plane: one UTF-16 unit each.
        result.append(
            QChar(static_cast<char16_t>(UnicodeOfCode(static_cast<unsigned char>(byte)))));
    }
    return result;
}

std::string ToWin1252(QStringView text) {
    std::string result;
    result.reserve(static_cast<std::size_t>(text.size()));
    const qsizetype size = text.size();
    for (qsizetype i = 0; i < size; ++i) {
        char32_t character = text[i].unicode();
        // A surrogate pair is one character beyond U+FFFF: no code, one substitute.
        if (QChar::isHighSurrogate(character) && i + 1 < size && text[i + 1].isLowSurrogate()) {
            character = QChar::surrogateToUcs4(text[i], text[i + 1]);
            ++i;
        }
        const auto code = CodeOfUnicode(character);
        result.push_back(code ? static_cast<char>(*code) : SubstituteCode);
    }
    return result;
}

} // namespace vorla::qt
