// SPDX-License-Identifier: GPL-2.0-or-later
#include "checking_view.h"

#include "check_failure.h"
#include "oracle/game_texts.h"
#include "paint_check.h"
#include "rules/spoken.h"

#include <algorithm>

namespace vorla::fuzz {

namespace texts = testing::texts;

// Only a Start moves the phase by itself, and from whatever phase the view is in, so a new game
// may begin in the middle of a question. A Letter or Proposal leaves the phase alone, and the
// first call it causes is judged against it.
void TCheckingView::BeginStep(TStep step, char letter) {
    Require(game_ != nullptr, "the view was given no game");
    step_ = step;
    letter_ = letter;
    if (step == TStep::Start) {
        phase_ = TPhase::Starting;
    }
}

// Judges a step by the phase it stopped in. NoGame and Open are resting phases; after Repeated,
// Hit and Missed the question goes on; Questioned is accepted only with listFailed; the rest mean
// that calls are still owed.
void TCheckingView::EndStep(bool listFailed) {
    Require(!listFailed || phase_ == TPhase::Questioned,
            "the word list failed elsewhere than where the word is picked");
    switch (phase_) {
    case TPhase::NoGame:
    case TPhase::Open:
        return;
    case TPhase::Repeated:
        phase_ = TPhase::Open;
        return;
    // No win notice followed this hit, so the word must still have a hidden place.
    case TPhase::Hit:
        Require(game_->RevealedPattern() != game_->CurrentWord(), "a complete word was not won");
        phase_ = TPhase::Open;
        return;
    // The loss notice moves the phase on to Decided, so a step that still ends here can have ten
    // misses at most.
    case TPhase::Missed:
        Require(game_->MissCount() < TGame::MaxMisses, "the eleventh wrong letter did not lose");
        phase_ = TPhase::Open;
        return;
    // The word is picked between the question line and the clearing of the tried letters. When
    // that fails no question is open, and only another Start gets the view going again.
    case TPhase::Questioned:
        Require(listFailed, "a question was left half open");
        phase_ = TPhase::NoGame;
        return;
    default:
        Fail("a step ended in the middle of its calls");
    }
}

// Counts before it checks, so CallCount includes a refused call. The phase is not advanced here:
// each caller does that once its own checks have passed.
void TCheckingView::Arrive(const char* call, TPhase phase) {
    ++calls_;
    if (phase_ != phase) {
        Fail(std::string(call) + " came out of order");
    }
}

void TCheckingView::Paint() const {
    CheckTiles(ClientWidth, ClientHeight, TileWidth, TileHeight);
    CheckGallows(game_->MissCount());
}

void TCheckingView::RepaintGame() {
    // A repaint is due at two points: at the start of a game, and after the notice that decided
    // the previous question. In a phase other than Starting the call is held to Decided, so a
    // third phase fails.
    Arrive("RepaintGame", phase_ == TPhase::Starting ? TPhase::Starting : TPhase::Decided);
    Require(game_->MissCount() == 0, "a new question was repainted with strokes");
    Paint();
    // DrawFigure counts up from here, so the first miss of the question must draw stroke 1.
    figure_ = 0;
    phase_ = TPhase::Repainted;
}

void TCheckingView::ShowScore(const std::string& text) {
    Arrive("ShowScore", TPhase::Repainted);
    Require(text == texts::Score(game_->Score()), "the score line is not the score");
    phase_ = TPhase::Scored;
}

void TCheckingView::ShowQuestion(const std::string& text) {
    Arrive("ShowQuestion", TPhase::Scored);
    const std::int32_t question = game_->QuestionNumber();
    // Number 21 is refused here: after question 20 the final notice must follow the score line
    // instead.
    Require(question >= 1 && question <= TGame::QuestionsPerGame, "no such question");
    Require(text == texts::Question(question), "the question line is not the question");
    phase_ = TPhase::Questioned;
}

void TCheckingView::ShowTried(const std::string& text) {
    // The same call clears the line for a new question and adds a typed letter to it. The phase
    // must be read before Arrive to tell the two apart.
    const bool newQuestion = phase_ == TPhase::Questioned;
    Arrive("ShowTried", newQuestion ? TPhase::Questioned : TPhase::Open);
    Require(text == game_->TriedText(), "the tried letters shown are not the game's");
    if (newQuestion) {
        Require(text.empty(), "a new question shows tried letters");
        phase_ = TPhase::TriedCleared;
    } else {
        // With AB on display and Z typed, only ABZ passes.
        Require(step_ == TCheckingView::TStep::Letter && text == shownTried_ + letter_,
                "the tried letters did not grow by the letter typed");
        phase_ = TPhase::LetterShown;
    }
    shownTried_ = text;
}

void TCheckingView::ShowPattern(const std::string& text) {
    const bool newQuestion = phase_ == TPhase::TriedCleared;
    Arrive("ShowPattern", newQuestion ? TPhase::TriedCleared : TPhase::LetterShown);
    const std::string& word = game_->CurrentWord();
    Require(text == game_->RevealedPattern(), "the pattern shown is not the game's");
    Require(text.size() == word.size(), "the pattern is not as long as the word");
    if (newQuestion) {
        // For KAYAK the first pattern must be K----, with the last K still hidden. An empty word
        // has an empty pattern; testing for it first keeps text[0] and begin() + 1 within the
        // string.
        const bool firstOnly =
            text.empty() || (text[0] == word[0] && std::all_of(text.begin() + 1, text.end(),
                                                               [](char c) { return c == '-'; }));
        Require(firstOnly, "a new question shows more than the first letter");
    } else {
        Require(word.find(letter_) != std::string::npos, "a miss changed the pattern");
        for (std::size_t i = 0; i < text.size(); ++i) {
            // With Z-- on display, O typed for ZOO must give ZOO, while the places of other
            // letters keep what was shown. shownPattern_ is as long as the word, because the
            // question's first pattern passed the length check before it was stored.
            Require(text[i] == (word[i] == letter_ ? letter_ : shownPattern_[i]),
                    "a hit revealed other places than its letter's");
        }
    }
    shownPattern_ = text;
    phase_ = newQuestion ? TPhase::Open : TPhase::Hit;
}

void TCheckingView::DrawFigure() {
    Arrive("DrawFigure", TPhase::LetterShown);
    Require(game_->CurrentWord().find(letter_) == std::string::npos, "a hit drew a stroke");
    // figure_ still holds the count of the previous drawing, so a skipped or doubled stroke fails:
    // after 4 strokes only a miss count of 5 passes.
    Require(game_->MissCount() == figure_ + 1, "a stroke was drawn for another miss count");
    Require(game_->MissCount() <= TGame::MaxMisses, "more than eleven strokes");
    CheckGallows(game_->MissCount());
    figure_ = game_->MissCount();
    phase_ = TPhase::Missed;
}

// The phase tells which notice is due. In Open, where nothing has been shown for the step yet, the
// kind of step decides between the repeated-letter notice and the outcome of a proposal.
void TCheckingView::ShowNotice(const std::string& text) {
    const std::string& word = game_->CurrentWord();
    switch (phase_) {
    case TPhase::Scored:
        Arrive("the final notice", TPhase::Scored);
        Require(game_->QuestionNumber() == TGame::QuestionsPerGame + 1,
                "the final notice came before question 20 was over");
        Require(text == "Fini !\n\nscore final : " + std::to_string(game_->Score()) + "/20",
                "the final notice is not the final score");
        phase_ = TPhase::Finished;
        break;
    case TPhase::Open:
        Arrive("a notice", TPhase::Open);
        if (step_ == TStep::Letter) {
            Require(text == texts::RepeatedLetter,
                    "a letter gave a notice other than the repeated one");
            Require(game_->TriedText().find(letter_) != std::string::npos,
                    "the repeated-letter notice came for a new letter");
            phase_ = TPhase::Repeated;
        } else {
            Require(step_ == TStep::Proposal && (text == texts::Won || text == texts::Lost(word)),
                    "a proposal gave a notice other than won or lost");
            phase_ = TPhase::Decided;
        }
        break;
    case TPhase::Hit:
        Arrive("the win notice", TPhase::Hit);
        Require(text == texts::Won, "a hit gave a notice other than won");
        Require(game_->RevealedPattern() == word, "a word was won before it was complete");
        phase_ = TPhase::Decided;
        break;
    case TPhase::Missed:
        Arrive("the loss notice", TPhase::Missed);
        Require(text == texts::Lost(word), "a miss gave a notice other than lost");
        Require(game_->MissCount() == TGame::MaxMisses, "a word was lost before the eleventh miss");
        phase_ = TPhase::Decided;
        break;
    default:
        // No phase fits, so Arrive is not called and the call is counted here.
        ++calls_;
        Fail("ShowNotice came out of order");
    }
    // Runs last, when the phase has already moved on, so a view call made from inside the hook is
    // judged as one that comes after this notice.
    if (OnNotice) {
        OnNotice();
    }
}

// Leaves the phase alone, so a description may come at any point of a step. Pattern, tried letters
// and figure are compared with what this view last recorded, question and score with what the game
// holds now.
void TCheckingView::DescribePart(TGamePart part, const std::string& spoken) {
    ++calls_;
    switch (part) {
    case TGamePart::Pattern:
        Require(spoken == SpokenPattern(shownPattern_), "the pattern is described otherwise");
        return;
    case TGamePart::Tried:
        Require(spoken == SpokenTried(shownTried_), "the tried letters are described otherwise");
        return;
    case TGamePart::Question:
        Require(spoken == SpokenQuestion(game_->QuestionNumber()),
                "the question is described otherwise");
        return;
    case TGamePart::Score:
        Require(spoken == SpokenScore(game_->Score()), "the score is described otherwise");
        return;
    case TGamePart::Figure:
        Require(spoken == SpokenFigure(figure_), "the figure is described otherwise");
        return;
    }
    Fail("no such part of the game window");
}

void TCheckingView::Announce(const std::string& text) {
    ++calls_;
    Require(!text.empty(), "an empty announcement");
}

// In NoGame a letter or proposal that still reached the display would fail in Arrive, until a
// Start step.
void TCheckingView::CloseGame() {
    Arrive("CloseGame", TPhase::Finished);
    phase_ = TPhase::NoGame;
}

} // namespace vorla::fuzz
