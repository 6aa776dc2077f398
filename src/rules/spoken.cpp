// SPDX-License-Identifier: GPL-2.0-or-later
#include "rules/spoken.h"

#include "rules/game_size.h"

#include <cstddef>
#include <vector>

namespace vorla {
namespace {

// A hidden place of the pattern.
constexpr char Hidden = '-';

// "1 lettre", "7 lettres", "0 trait": French takes the singular up to one.
std::string Count(std::int64_t n, const std::string& singular, const std::string& plural) {
    return std::to_string(n) + " " + (n > 1 ? plural : singular);
}

std::string Letters(std::int64_t n) {
    return Count(n, "lettre", "lettres");
}

// Puts the number of misses, singular up to one, before the fixed total StrokeCount; both the
// figure text and the wrong-letter announcement take their wording from here.
std::string Strokes(std::int32_t misses) {
    return Count(misses, "trait", "traits") + " sur " + std::to_string(StrokeCount);
}

// "A", "A et B", "A, B et C".
std::string Enumeration(const std::vector<std::string>& items) {
    std::string text;
    for (std::size_t i = 0; i < items.size(); ++i) {
        if (i > 0) {
            // The last item takes " et " and the ones between take commas; a single item never
            // gets here because of the test on i, so it stands alone.
            text += i + 1 == items.size() ? " et " : ", ";
        }
        text += items[i];
    }
    return text;
}

} // namespace

// Walks the pattern once, reading a shown letter as itself and a run of hidden places as one
// count. "B--E" gives "Mot de 4 lettres : B, 2 lettres cachées, E".
std::string SpokenPattern(std::string_view pattern) {
    std::string text = "Mot de " + Letters(static_cast<std::int64_t>(pattern.size()));
    // The colon comes before the first part only. An empty pattern never enters the loop, so its
    // text ends after "Mot de 0 lettre".
    std::string_view separator = " : ";
    for (std::size_t i = 0; i < pattern.size();) {
        text += separator;
        separator = ", ";
        if (pattern[i] != Hidden) {
            text += pattern[i];
            ++i;
            continue;
        }
        // The character at i is hidden, so end moves at least one place and the outer loop always
        // advances.
        std::size_t end = i;
        while (end < pattern.size() && pattern[end] == Hidden) {
            ++end;
        }
        // The literals are cut after \xE9 because a hex escape takes in every hex digit that
        // follows, and the next "e" is one. Joined, they would no longer mean é and then e.
        text += Count(static_cast<std::int64_t>(end - i),
                      "lettre cach\xE9"
                      "e",
                      "lettres cach\xE9"
                      "es");
        i = end;
    }
    return text;
}

std::string SpokenTried(std::string_view tried) {
    if (tried.empty()) {
        return "Aucune lettre propos\xE9"
               "e";
    }
    // The empty case has returned above, so the singular here means exactly one letter.
    std::string text = tried.size() > 1 ? "Lettres propos\xE9"
                                          "es : "
                                        : "Lettre propos\xE9"
                                          "e : ";
    for (std::size_t i = 0; i < tried.size(); ++i) {
        if (i > 0) {
            text += ", ";
        }
        text += tried[i];
    }
    return text;
}

std::string SpokenQuestion(std::int32_t number) {
    return "Question " + std::to_string(number) + " sur " + std::to_string(QuestionCount);
}

std::string SpokenScore(std::int32_t score) {
    return "Score : " + std::to_string(score) + " sur " + std::to_string(QuestionCount);
}

std::string SpokenFigure(std::int32_t misses) {
    return "Figure : " + Strokes(misses);
}

std::string NewQuestionAnnouncement(std::int32_t number, std::string_view pattern) {
    std::string text =
        SpokenQuestion(number) + " : mot de " + Letters(static_cast<std::int64_t>(pattern.size()));
    // front() needs at least one character, so an empty pattern gets the sentence without its
    // ending.
    if (!pattern.empty()) {
        text += ", commen\xE7"
                "ant par ";
        text += pattern.front();
    }
    return text;
}

// Finds the places by searching the pattern, so the pattern must already show the letter. Places
// are counted from 1: E in "B-E-E" gives "positions 3 et 5".
std::string RightLetterAnnouncement(char letter, std::string_view pattern) {
    std::vector<std::string> places;
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        if (pattern[i] == letter) {
            places.push_back(std::to_string(i + 1));
        }
    }
    return std::string(1, letter) +
           " est dans le mot : " + (places.size() > 1 ? "positions " : "position ") +
           Enumeration(places);
}

// The count is spoken as given, so misses must already include this letter.
std::string WrongLetterAnnouncement(char letter, std::int32_t misses) {
    return std::string(1, letter) + " n'est pas dans le mot : " + Strokes(misses);
}

std::string FinalScoreAnnouncement(std::int32_t score) {
    return "Partie finie : score final " + std::to_string(score) + " sur " +
           std::to_string(QuestionCount);
}

} // namespace vorla
