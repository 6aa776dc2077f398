// SPDX-License-Identifier: GPL-2.0-or-later
#include "rules/game.h"

#include "rules/letters.h"
#include "rules/spoken.h"
#include "runtime/text.h"

#include <cstddef>

namespace vorla {
namespace {

// Every text is Windows-1252; "\n" is one line-feed byte.
const std::string RepeatedLetterNotice = "Lettre d\xE9j\xE0 propos\xE9"
                                         "e !";
const std::string WinNotice = "Gagn\xE9 !";
// The score texts always count out of twenty.
const std::string ScoreSuffix = "/20";

std::string ScoreLine(std::int32_t score) {
    return "Score : " + std::to_string(score) + ScoreSuffix;
}

std::string QuestionLine(std::int32_t questionNumber) {
    return "Question n\xB0" + std::to_string(questionNumber);
}

std::string FinalNotice(std::int32_t score) {
    return "Fini !\n\nscore final : " + std::to_string(score) + ScoreSuffix;
}

std::string LossNotice(const std::string& word) {
    return "Perdu !\n\nLa r\xE9ponse \xE9tait : " + word + " !";
}

// Clears a flag however the operation that set it ends, notices and errors included.
class TBusyScope {
public:
    explicit TBusyScope(bool& flag)
        : flag_(flag) {
        flag_ = true;
    }
    ~TBusyScope() { flag_ = false; }
    TBusyScope(const TBusyScope&) = delete;
    TBusyScope& operator=(const TBusyScope&) = delete;

private:
    bool& flag_;
};

} // namespace

TGame::TGame(TWordList& words, TGameView& view)
    : words_(words)
    , view_(view) {}

void TGame::StartGame() {
    score_ = 0;
    questionNumber_ = 0;
    missCount_ = 0;
    NewQuestion();
}

void TGame::NewQuestion() {
    questionOpen_ = false;
    missCount_ = 0;
    view_.RepaintGame();
    view_.DescribePart(TGamePart::Figure, SpokenFigure(missCount_));
    // Written before the counter moves, so it carries the score of the question just answered.
    view_.ShowScore(ScoreLine(score_));
    view_.DescribePart(TGamePart::Score, SpokenScore(score_));
    ++questionNumber_;
    if (questionNumber_ > QuestionsPerGame) {
        // The word, pattern and letters of the last question stay as they were.
        view_.Announce(FinalScoreAnnouncement(score_));
        view_.ShowNotice(FinalNotice(score_));
        view_.CloseGame();
        return;
    }
    view_.ShowQuestion(QuestionLine(questionNumber_));
    view_.DescribePart(TGamePart::Question, SpokenQuestion(questionNumber_));

    currentWord_ = words_.PickWord();
    wordLength_ = static_cast<std::int32_t>(currentWord_.size());
    triedLetters_.fill(false);
    triedText_.clear();
    ShowTried();

    // Only the first position is revealed, even where the first letter occurs again. A list
    // should hold no empty word; one would give an empty pattern rather than a crash.
    revealedPattern_.assign(currentWord_.size(), '-');
    if (!currentWord_.empty()) {
        revealedPattern_[0] = currentWord_[0];
    }
    questionOpen_ = true;
    ShowPattern();
    view_.Announce(NewQuestionAnnouncement(questionNumber_, revealedPattern_));
}

void TGame::ShowPattern() {
    view_.ShowPattern(revealedPattern_);
    view_.DescribePart(TGamePart::Pattern, SpokenPattern(revealedPattern_));
}

void TGame::ShowTried() {
    view_.ShowTried(triedText_);
    view_.DescribePart(TGamePart::Tried, SpokenTried(triedText_));
}

void TGame::GuessLetter(char letter) {
    if (!questionOpen_ || busy_ || !IsGameLetter(letter)) {
        return;
    }
    const TBusyScope busy(busy_);

    bool& tried = triedLetters_[LetterIndex(letter)];
    if (tried) {
        view_.ShowNotice(RepeatedLetterNotice);
        return;
    }
    tried = true;
    triedText_ += letter;
    ShowTried();

    if (currentWord_.find(letter) != std::string::npos) {
        for (std::size_t i = 0; i < currentWord_.size(); ++i) {
            if (currentWord_[i] == letter) {
                revealedPattern_[i] = letter;
            }
        }
        ShowPattern();
        view_.Announce(RightLetterAnnouncement(letter, revealedPattern_));
        if (revealedPattern_ == currentWord_) {
            view_.ShowNotice(WinNotice);
            ++score_;
            NewQuestion();
        }
    } else {
        ++missCount_;
        view_.DrawFigure();
        view_.DescribePart(TGamePart::Figure, SpokenFigure(missCount_));
        view_.Announce(WrongLetterAnnouncement(letter, missCount_));
    }

    // A won word has already set MissCount back to 0, so one letter never gives both outcomes.
    if (missCount_ == MaxMisses) {
        view_.ShowNotice(LossNotice(currentWord_));
        NewQuestion();
    }
}

void TGame::ProposeWord(const std::string& proposal) {
    if (!questionOpen_ || busy_) {
        return;
    }
    const TBusyScope busy(busy_);

    if (TrimBlanks(proposal) == TrimBlanks(currentWord_)) {
        view_.ShowNotice(WinNotice);
        ++score_;
    } else {
        // The figure keeps its strokes while the notice is up; the next question clears it.
        view_.ShowNotice(LossNotice(currentWord_));
    }
    NewQuestion();
}

} // namespace vorla
