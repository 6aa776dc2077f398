// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <string>

// The game's texts as the player reads them, byte for byte in Windows-1252: what the tests of
// every front end expect its notices and labels to say. Written out here rather than taken from
// the rules, so that a text changed in the rules fails the tests. The texts with a number or a
// word are appended to a std::string: GCC 12 at -O3 warns wrongly (-Wrestrict) on
// "literal" + std::to_string(n).
namespace vorla::testing::texts {

inline const std::string Won = "Gagn\xE9 !";
inline const std::string RepeatedLetter = "Lettre d\xE9j\xE0 propos\xE9"
                                          "e !";

inline std::string Lost(const std::string& word) {
    std::string text = "Perdu !\n\nLa r\xE9ponse \xE9tait : ";
    text.append(word).append(" !");
    return text;
}

inline std::string Question(int number) {
    std::string text = "Question n\xB0";
    text += std::to_string(number);
    return text;
}

inline std::string Score(int score) {
    std::string text = "Score : ";
    text.append(std::to_string(score)).append("/20");
    return text;
}

inline std::string Finished(int score) {
    std::string text = "Fini !\n\nscore final : ";
    text.append(std::to_string(score)).append("/20");
    return text;
}

} // namespace vorla::testing::texts
