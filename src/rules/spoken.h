// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace vorla {

// What a screen reader says of a game: each part of the game window read aloud, and each move
// announced. Windows-1252 like every text of the game, and written to be heard rather than
// seen: the pattern spelled out with its length, the letters tried one by one, every count
// said "sur" its total.

// "Mot de 10 lettres : B, 7 lettres cach\xE9es, E, 1 lettre cach\xE9e"
std::string SpokenPattern(std::string_view pattern);
// "Aucune lettre propos\xE9e", "Lettre propos\xE9e : E", "Lettres propos\xE9es : E, W"
std::string SpokenTried(std::string_view tried);
// "Question 3 sur 20"
std::string SpokenQuestion(std::int32_t number);
// "Score : 3 sur 20"
std::string SpokenScore(std::int32_t score);
// "Figure : 3 traits sur 11"
std::string SpokenFigure(std::int32_t misses);

// A question opens: "Question 2 sur 20 : mot de 8 lettres, commen\xE7ant par B".
std::string NewQuestionAnnouncement(std::int32_t number, std::string_view pattern);
// A letter of the word, and the places it shows at in the pattern:
// "E est dans le mot : positions 2 et 9".
std::string RightLetterAnnouncement(char letter, std::string_view pattern);
// A letter not in the word, and the strokes the figure has now:
// "W n'est pas dans le mot : 3 traits sur 11".
std::string WrongLetterAnnouncement(char letter, std::int32_t misses);
// The game is over: "Partie finie : score final 12 sur 20".
std::string FinalScoreAnnouncement(std::int32_t score);

} // namespace vorla
