// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include "rules/game_size.h"
#include "rules/game_view.h"
#include "rules/word_list.h"

#include <array>
#include <cstdint>
#include <string>

namespace vorla {

// One game of twenty questions: the word to find, what the player has tried, misses and score.
// Everything the player sees goes through the view. Refers to the word list and the view, owns
// neither; both must outlive the game.
class TGame {
public:
    // The eleventh wrong letter loses the word; the gallows figure has as many strokes.
    static constexpr std::int32_t MaxMisses = StrokeCount;
    static constexpr std::int32_t QuestionsPerGame = QuestionCount;
    static constexpr std::int32_t LetterCount = 26;

    TGame(TWordList& words, TGameView& view);

    TGame(const TGame&) = delete;
    TGame& operator=(const TGame&) = delete;

    // Begins a new game at question 1 with score 0, whatever state the previous one was in.
    void StartGame();

    // One letter guess, "A" to "Z". Anything else, and any guess while no question is open
    // (before the first game, once a game is over, or while a guess or proposal is still being
    // handled), changes nothing and shows nothing.
    void GuessLetter(char letter);

    // A whole-word proposal: wins when it equals the word once blanks (bytes 0 to 32) are
    // trimmed from both ends of both; case matters. Ignored while no question is open.
    void ProposeWord(const std::string& proposal);

    const std::string& CurrentWord() const { return currentWord_; }
    std::int32_t WordLength() const { return wordLength_; }
    const std::string& RevealedPattern() const { return revealedPattern_; }
    // Indexed by the letter's code minus that of "A".
    const std::array<bool, LetterCount>& TriedLetters() const { return triedLetters_; }
    const std::string& TriedText() const { return triedText_; }
    std::int32_t MissCount() const { return missCount_; }
    std::int32_t Score() const { return score_; }
    // 1 to 20 while a game runs; 0 before the first game, 21 once a game is over.
    std::int32_t QuestionNumber() const { return questionNumber_; }

private:
    // Opens the next question, or ends the game after the twentieth. Lets the word list's error
    // through when the list is empty; no question is open then.
    void NewQuestion();
    // The pattern and the letters tried, shown and described to a screen reader.
    void ShowPattern();
    void ShowTried();

    TWordList& words_;
    TGameView& view_;

    std::string currentWord_;
    std::int32_t wordLength_ = 0;
    std::string revealedPattern_;
    std::array<bool, LetterCount> triedLetters_{};
    std::string triedText_;
    std::int32_t missCount_ = 0;
    std::int32_t score_ = 0;
    std::int32_t questionNumber_ = 0;

    // A word has been picked for the current question and it is neither won nor lost.
    bool questionOpen_ = false;
    // A guess or proposal is being handled (its notices are modal): input arriving meanwhile is
    // not the player's answer to the current question.
    bool busy_ = false;
};

} // namespace vorla
