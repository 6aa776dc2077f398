// SPDX-License-Identifier: GPL-2.0-or-later
#include "oracle/game_invariants.h"

#include "rules/letters.h"

#include <algorithm>
#include <sstream>
#include <utility>

namespace vorla {

// Takes a snapshot of a game and checks it against the rules, giving one sentence for each broken
// rule found. A snapshot comes either from a TGame or from strings and numbers read elsewhere, and
// both kinds go through the same checks. These start with the counters, stop there if no game has
// begun, and go on to the word, the pattern and the tried letters. The miss count is checked last,
// against the word and the letters tried.
TGameSnapshot::TGameSnapshot(const TGame& game)
    : Word(game.CurrentWord())
    , Length(game.WordLength())
    , Pattern(game.RevealedPattern())
    , TriedLetters(game.TriedLetters())
    , Tried(game.TriedText())
    , Misses(game.MissCount())
    , Score(game.Score())
    , Question(game.QuestionNumber()) {}

// Members are initialised in the order of their declaration, so Word must stay declared before
// Length, which reads the member and not the moved-from parameter.
TGameSnapshot::TGameSnapshot(std::string word, std::string pattern, std::string tried,
                             std::int32_t misses, std::int32_t score, std::int32_t question)
    : Word(std::move(word))
    , Length(static_cast<std::int32_t>(Word.size()))
    , Pattern(std::move(pattern))
    , TriedLetters{}
    , Tried(std::move(tried))
    , Misses(misses)
    , Score(score)
    , Question(question) {
    // Reads the member because the parameter has been moved from. Characters that are not game
    // letters are skipped here, as they have no index; the violation check reports them.
    for (const char letter : Tried) {
        if (IsGameLetter(letter)) {
            TriedLetters[LetterIndex(letter)] = true;
        }
    }
}

std::vector<std::string> GameInvariantViolations(const TGame& game, TGameMoment moment) {
    return GameInvariantViolations(TGameSnapshot(game), moment);
}

std::vector<std::string> GameInvariantViolations(const TGameSnapshot& game, TGameMoment moment) {
    std::vector<std::string> wrong;
    // Streams its arguments into one sentence, so text, numbers and single characters can be mixed
    // freely.
    const auto say = [&wrong](const auto&... parts) {
        std::ostringstream sentence;
        (sentence << ... << parts);
        wrong.push_back(sentence.str());
    };

    const std::int32_t question = game.Question;
    const std::int32_t misses = game.Misses;
    const std::int32_t score = game.Score;
    if (question < 0 || question > TGame::QuestionsPerGame + 1) {
        say("question number ", question, " is outside 0 to 21");
    }
    // The last miss can be seen only while its notice is up, so at rest the limit is one lower: 10
    // instead of 11.
    const std::int32_t mostMisses =
        moment == TGameMoment::AtRest ? TGame::MaxMisses - 1 : TGame::MaxMisses;
    if (misses < 0 || misses > mostMisses) {
        say("miss count ", misses, " is outside 0 to ", mostMisses);
    }
    // The current question does not count as answered: at question 3 the score may be 2 at most,
    // at 21 it may be 20. The max keeps question 0 from giving -1.
    const std::int32_t answered = std::max(question - 1, 0);
    if (score < 0 || score > answered) {
        say("score ", score, " with ", answered, " questions answered");
    }
    if (question == 0) {
        return wrong; // no game yet: nothing else is set
    }

    const std::string& word = game.Word;
    const std::string& pattern = game.Pattern;
    const std::string& tried = game.Tried;
    const auto& triedLetters = game.TriedLetters;
    if (game.Length != static_cast<std::int32_t>(word.size())) {
        say("word length ", game.Length, " for \"", word, "\"");
    }
    // The characters are compared only when both lengths agree, which keeps the indexing below in
    // range.
    if (pattern.size() != word.size()) {
        say("pattern \"", pattern, "\" is not as long as the word \"", word, "\"");
    } else if (!word.empty()) {
        if (pattern[0] != word[0]) {
            say("pattern \"", pattern, "\" does not show the first letter of \"", word, "\"");
        }
        // Starts at 1 because the first letter shows without being tried. For "ARBRE" with only R
        // tried the pattern must be "AR-R-". An A further on in a word would stay hidden until A
        // is tried.
        for (std::size_t i = 1; i < word.size(); ++i) {
            const char c = word[i];
            const bool revealed = IsGameLetter(c) && triedLetters[LetterIndex(c)];
            const char expected = revealed ? c : '-';
            if (pattern[i] != expected) {
                say("pattern \"", pattern, "\" for word \"", word, "\" with \"", tried,
                    "\" tried: position ", i + 1, " should be ", expected);
                // The first wrong position is enough; the sentence already holds the whole
                // pattern.
                break;
            }
        }
    }

    std::array<bool, TGame::LetterCount> listed{};
    for (const char letter : tried) {
        if (!IsGameLetter(letter)) {
            say("letters tried \"", tried, "\" hold a character other than A to Z");
            break;
        }
        if (listed[LetterIndex(letter)]) {
            say("letters tried \"", tried, "\" hold ", letter, " twice");
            break;
        }
        listed[LetterIndex(letter)] = true;
    }
    // If the loop above stopped early, the letters after that point are not in the list, so one
    // bad character can bring this second sentence as well.
    if (listed != triedLetters) {
        say("letters tried \"", tried, "\" differ from the letters marked as tried");
    }
    // With "ARBRE" and "RXZ" tried, X and Z are missing from the word, so the miss count must be
    // 2. After the last question the letters stay while the count is back at 0, so the two can no
    // longer be compared.
    if (question <= TGame::QuestionsPerGame) {
        const auto wrongLetters = std::count_if(tried.begin(), tried.end(), [&word](char c) {
            return word.find(c) == std::string::npos;
        });
        if (wrongLetters != misses) {
            say("miss count ", misses, " with ", wrongLetters, " of \"", tried, "\" not in \"",
                word, "\"");
        }
    } else if (misses != 0) {
        say("miss count ", misses, " once the game is over");
    }
    return wrong;
}

} // namespace vorla
