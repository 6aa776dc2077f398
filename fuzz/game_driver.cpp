// SPDX-License-Identifier: GPL-2.0-or-later
#include "game_driver.h"

#include "check_failure.h"
#include "key_check.h"
#include "oracle/game_invariants.h"
#include "paint_check.h"
#include "rules/key_filters.h"
#include "rules/letters.h"
#include "runtime/exceptions.h"
#include "runtime/random.h"
#include "runtime/resources.h"
#include "runtime/text.h"

#include <algorithm>

namespace vorla::fuzz {
namespace {

// Words of the shipped list's kinds: one letter, a first letter found again, doubled letters.
constexpr std::string_view BuiltInList = "ZOO\r\nA\r\nABAISSAIENT\r\nY\r\nKAYAK\r\nWAGON\r\n";

// The cast matters where char is signed: byte 200 would read as -56 and pass for a blank.
bool IsBlankCode(char c) {
    return static_cast<unsigned char>(c) <= 32;
}

// Trimming as the game states it: bytes 0 to 32 off both ends.
std::string_view Trimmed(std::string_view text) {
    const auto first = std::find_if_not(text.begin(), text.end(), IsBlankCode);
    const auto last = std::find_if_not(text.rbegin(), text.rend(), IsBlankCode).base();
    // For " A " first is at 1 and last at 2, just past the A. In an all-blank text first is the
    // end and last the beginning, so the comparison fails and the result is empty.
    return first < last ? std::string_view(first, last) : std::string_view();
}

} // namespace

// Splits the input at its first zero byte into the word list and the script of commands, loads the
// list, and checks that a game not yet started is blank. The script is played later, by Run.
TGameDriver::TGameDriver(std::span<const unsigned char> input)
    : game_(words_, view_) {
    // A static initialiser runs once per process, so the sweep over the key codes is not repeated
    // for each input. The comma expression gives it a value to store.
    static const bool keyFiltersChecked = (CheckKeyFiltersOnEveryCode(), true);
    (void)keyFiltersChecked;

    const auto nul = std::find(input.begin(), input.end(), 0);
    const auto listSize = static_cast<std::size_t>(nul - input.begin());
    // The bytes of ZOO, a zero and !O give listSize 3 and the script !O. Without a zero byte
    // listSize + 1 lies past the end, and min turns that into an empty script.
    script_ = input.subspan(std::min(listSize + 1, input.size()));
    std::string_view list(reinterpret_cast<const char*>(input.data()), listSize);
    if (list == "*") {
        list = BuiltInList;
    }
    {
        // The words are loaded inside this block, while the resource object is alive.
        const ScopedResource resource(TWordList::ResourceName, ResourceType::RCData, list);
        words_.LoadFromResource();
    }
    // This copy tells Start whether the list is empty and CheckAtRest which words a question may
    // have.
    for (std::int32_t i = 0; i < words_.WordCount(); ++i) {
        listWords_.push_back(words_.WordAt(i));
    }

    view_.Attach(game_);
    view_.OnNotice = [this] {
        WhileNoticeShown();
    };
    // Each input begins with the same seed, so the words picked do not depend on inputs played
    // earlier in the process.
    RandSeed(0);

    const TGameSnapshot fresh(game_);
    Require(fresh.Word.empty() && fresh.Length == 0 && fresh.Pattern.empty() &&
                fresh.Tried.empty() && fresh.Misses == 0 && fresh.Score == 0 &&
                fresh.Question == 0 &&
                std::none_of(fresh.TriedLetters.begin(), fresh.TriedLetters.end(),
                             [](bool b) { return b; }),
            "a new game object is not blank");
}

// Each round takes at least the command byte, so the loop ends. A command may also take arguments,
// and the ~ commands that follow it if it brings up a notice.
void TGameDriver::Run() {
    while (pos_ < script_.size()) {
        RunCommand(Next());
        CheckAtRest();
    }
}

// Past the end it gives 0, so a command cut short still runs, with zeros for its missing
// arguments.
unsigned char TGameDriver::Next() {
    return pos_ < script_.size() ? script_[pos_++] : 0;
}

// Returns fewer bytes than asked when the script runs out. pos_ never passes the script's size, so
// the subtraction cannot wrap.
std::string TGameDriver::Take(std::size_t count) {
    count = std::min(count, script_.size() - pos_);
    std::string bytes(reinterpret_cast<const char*>(script_.data() + pos_), count);
    pos_ += count;
    return bytes;
}

// Lowest byte first: 1, 2, 0, 0 give 1 + 2 * 256 = 513. The value is built unsigned so that a high
// top byte can set the sign bit without shifting into a signed one.
std::int32_t TGameDriver::TakeInt32() {
    std::uint32_t value = 0;
    for (int shift = 0; shift < 32; shift += 8) {
        value |= std::uint32_t{Next()} << shift;
    }
    return static_cast<std::int32_t>(value);
}

// Repaints and reseeding, allowed both during play and while a notice is up.
void TGameDriver::RunRepaintCommand(unsigned char command) {
    switch (command) {
    case '#': {
        // Declarators are evaluated from left to right, so the bytes are taken in script order;
        // calls to Next written as arguments of one function would have no fixed order.
        const int w = Next(), h = Next(), tw = Next(), th = Next();
        // Client sizes reach 765 by 510, and tile sizes run from -1 to 254, so zero and negative
        // tiles are covered too.
        Repaint(game_.MissCount(), 3 * w, 2 * h, tw - 1, th - 1);
        break;
    }
    case '%': {
        const std::int32_t misses = TakeInt32();
        const std::int32_t w = TakeInt32(), h = TakeInt32(), tw = TakeInt32(), th = TakeInt32();
        Repaint(misses, w, h, tw, th);
        break;
    }
    default: // '@'
        RandSeed(Next());
    }
}

void TGameDriver::RunCommand(unsigned char command) {
    switch (command) {
    case '!':
        Start();
        break;
    // The first byte is the length, the following ones the text: ?, 3, ZOO proposes ZOO.
    case '?':
        Propose(Take(Next()));
        break;
    case '=':
        Propose(TypeIntoProposalField(Take(Next())));
        break;
    case '^':
        Key(LetterOfWord(Next()));
        break;
    case '$':
        Propose(WordProposed(Next()));
        break;
    case '#':
    case '%':
    case '@':
        RunRepaintCommand(command);
        break;
    // Only the mark is dropped; the byte after it is run next as an ordinary command.
    case '~': // no notice on screen
        break;
    default:
        Key(static_cast<char>(command));
    }
}

// Runs inside ShowNotice, with the game's own call still unfinished. It takes commands as long as
// each is marked with ~, and leaves the first unmarked byte to Run.
void TGameDriver::WhileNoticeShown() {
    Require(game_.MissCount() >= 0 && game_.MissCount() <= TGame::MaxMisses,
            "the figure has a miss count out of range");
    while (pos_ < script_.size() && script_[pos_] == '~') {
        ++pos_;
        RunWhileNoticeShown(Next());
    }
}

// Whatever comes here must leave the game's snapshot and the view's call count as they were.
// BeginStep is not called, since the step that raised the notice is still being played and the
// view needs its step and letter.
void TGameDriver::RunWhileNoticeShown(unsigned char command) {
    const TGameSnapshot before(game_);
    const std::size_t calls = view_.CallCount();
    switch (command) {
    case '!': // the game window is already shown: nothing can start a game now
    case '~':
        break;
    case '?':
    case '=':
    case '$': {
        const std::string proposal = command == '$'   ? WordProposed(Next())
                                     : command == '?' ? Take(Next())
                                                      : TypeIntoProposalField(Take(Next()));
        if (!IsBlank(proposal)) {
            game_.ProposeWord(proposal);
        }
        break;
    }
    case '^':
        game_.GuessLetter(LetterOfWord(Next()));
        break;
    case '#':
    case '%':
    case '@':
        RunRepaintCommand(command);
        break;
    default:
        game_.GuessLetter(FilterGameKey(static_cast<char>(command)).Key);
    }
    Require(TGameSnapshot(game_) == before && view_.CallCount() == calls,
            "input that came while a notice was shown changed the game");
}

// An error is accepted only from an empty list, and only for index 0.
void TGameDriver::Start() {
    view_.BeginStep(TCheckingView::TStep::Start);
    bool failed = false;
    try {
        game_.StartGame();
    } catch (const EStringListError& e) {
        Require(listWords_.empty(), "the word list failed though it holds words");
        Require(e.Message() == "Indice de liste hors limites (0)",
                "the empty list failed at another index than 0");
        failed = true;
    }
    view_.EndStep(failed);
    // QuestionOpen needs this flag: after a failure the question number is already 1, though no
    // word was picked.
    listFailed_ = failed;

    const TGameSnapshot after(game_);
    Require(after.Question == 1 && after.Score == 0 && after.Misses == 0,
            "a new game does not begin at question 1 with nothing scored or missed");
    if (!failed) {
        Require(after.Tried.empty() &&
                    std::none_of(after.TriedLetters.begin(), after.TriedLetters.end(),
                                 [](bool b) { return b; }),
                "a new game begins with letters tried");
    }
}

// Plays one key and compares the game with what the rules make of the snapshot taken before. The
// key is ignored, repeats a letter, decides the word, or changes just the pattern, tried letters
// and misses.
void TGameDriver::Key(char key) {
    CheckKeyFilters(key);
    const TGameKey typed = FilterGameKey(key);
    const TGameSnapshot before(game_);
    const std::size_t calls = view_.CallCount();
    // Read before the guess, because a deciding letter moves the question number on, past 20 at
    // the end of a game.
    const bool open = QuestionOpen();

    // The window passes only "A" to "Z" on; anything else must leave the game alone all the same.
    const char letter = typed.IsLetter ? typed.Key : key;
    view_.BeginStep(TCheckingView::TStep::Letter, letter);
    game_.GuessLetter(letter);
    view_.EndStep(false);
    const TGameSnapshot after(game_);

    if (!typed.IsLetter || !open) {
        Require(after == before && view_.CallCount() == calls,
                "a guess changed the game though it could not be played");
        return;
    }
    // From here on the letter is A to Z and a question is open. A repeat costs no miss: the single
    // extra call is its notice.
    if (before.TriedLetters[LetterIndex(letter)]) {
        Require(after == before && view_.CallCount() == calls + 1,
                "a repeated letter did more than its notice");
        ++tally_.RepeatedLetters;
        return;
    }
    // The expected pattern is worked out from the word, not taken from the game. For KAYAK at
    // K----, A gives KA-A-, a plain hit; for ZOO at Z--, O gives ZOO, a win.
    std::string pattern = before.Pattern;
    bool hit = false;
    for (std::size_t i = 0; i < before.Word.size(); ++i) {
        if (before.Word[i] == letter) {
            pattern[i] = letter;
            hit = true;
        }
    }
    const std::string tried = before.Tried + letter;
    if (hit && pattern == before.Word) {
        CheckNextQuestion(before, true, tried, pattern);
        ++tally_.WordsWonByLetter;
        return;
    }
    // With ten misses before, this one is the eleventh. The count cannot be read afterwards, as
    // the next question has set it back to 0.
    if (!hit && before.Misses + 1 == TGame::MaxMisses) {
        CheckNextQuestion(before, false, tried, pattern);
        ++tally_.WordsLostByLetter;
        return;
    }
    // Fields not set below, such as the word, score and question, must come out unchanged.
    TGameSnapshot expected = before;
    expected.Pattern = pattern;
    expected.Tried = tried;
    expected.TriedLetters[LetterIndex(letter)] = true;
    expected.Misses += hit ? 0 : 1;
    Require(after == expected, "a letter did not do what the rules say");
}

void TGameDriver::Propose(const std::string& proposal) {
    Require(IsBlank(proposal) == std::all_of(proposal.begin(), proposal.end(), IsBlankCode),
            "IsBlank is wrong");
    if (IsBlank(proposal)) {
        return; // the proposal dialog refuses it
    }
    const TGameSnapshot before(game_);
    const std::size_t calls = view_.CallCount();
    const bool open = QuestionOpen();

    view_.BeginStep(TCheckingView::TStep::Proposal);
    game_.ProposeWord(proposal);
    view_.EndStep(false);

    if (!open) {
        Require(TGameSnapshot(game_) == before && view_.CallCount() == calls,
                "a proposal changed a game with no open question");
        return;
    }
    // Blanks at the ends do not count, but case does: for WAGON, the word with spaces around it
    // wins and wagon loses. A wrong proposal decides the word at once, whatever the miss count.
    const bool won = Trimmed(proposal) == Trimmed(before.Word);
    CheckNextQuestion(before, won, before.Tried, before.Pattern);
    ++(won ? tally_.WordsWonByProposal : tally_.WordsLostByProposal);
}

// The place wraps round: 7 in WAGON is 7 % 5 = 2, the G. An empty word is caught first, as the
// remainder by 0 is undefined.
char TGameDriver::LetterOfWord(unsigned char place) const {
    const std::string& word = game_.CurrentWord();
    return word.empty() ? 'A' : word[place % word.size()];
}

// For WAGON the four variants are WAGON, the same with blanks around it, wagon and WAGONS. An
// empty word stays empty in each, and Propose then drops it as blank.
std::string TGameDriver::WordProposed(unsigned char variant) const {
    std::string word = game_.CurrentWord();
    switch (variant % 4) {
    case 0:
        return word;
    case 1:
        return word.empty() ? word : " \t" + word + "  ";
    case 2:
        for (char& c : word) {
            if (c >= 'A' && c <= 'Z') {
                c = static_cast<char>(c - 'A' + 'a');
            }
        }
        return word;
    default:
        return word.empty() ? word : word + "S";
    }
}

// Keys A, B, backspace, C leave AC. A backspace in an empty field does nothing, and a key the
// filter turns into 0 is dropped.
std::string TGameDriver::TypeIntoProposalField(std::string_view keys) const {
    std::string field;
    for (const char key : keys) {
        CheckKeyFilters(key);
        const char c = FilterProposalKey(key);
        if (c == '\b') {
            if (!field.empty()) {
                field.pop_back();
            }
        } else if (c != 0) {
            field += c;
        }
    }
    Require(std::all_of(field.begin(), field.end(), IsGameLetter),
            "the proposal field took a character other than A to Z");
    return field;
}

// Calls neither the game nor the view, so it can run during a notice without upsetting the call
// count compared there.
void TGameDriver::Repaint(std::int32_t missCount, std::int32_t clientWidth,
                          std::int32_t clientHeight, std::int32_t tileWidth,
                          std::int32_t tileHeight) const {
    CheckGallows(missCount);
    CheckTiles(clientWidth, clientHeight, tileWidth, tileHeight);
}

// `tried` and `pattern` are what the decided word must have ended with. They can be compared only
// when the game is over, since a further question replaces them.
void TGameDriver::CheckNextQuestion(const TGameSnapshot& before, bool won, const std::string& tried,
                                    const std::string& pattern) {
    const TGameSnapshot after(game_);
    Require(after.Question == before.Question + 1, "a decided word did not open the next question");
    Require(after.Score == before.Score + (won ? 1 : 0), "the score did not count the outcome");
    Require(after.Misses == 0, "the next question kept the strokes");
    // After question 20 the number is 21 and no new word is picked, so the last word stays in
    // place.
    if (after.Question > TGame::QuestionsPerGame) {
        Require(after.Word == before.Word && after.Length == before.Length &&
                    after.Pattern == pattern && after.Tried == tried,
                "the last question's word, pattern or letters changed when the game ended");
        ++tally_.GamesFinished;
    } else {
        Require(after.Tried.empty(), "a new question begins with letters tried");
    }
}

// Number 0 means that no game was started, 21 that the last one is over.
bool TGameDriver::QuestionOpen() const {
    const std::int32_t question = game_.QuestionNumber();
    return !listFailed_ && question >= 1 && question <= TGame::QuestionsPerGame;
}

void TGameDriver::CheckAtRest() const {
    // After a list failure question 1 has no word of its own, so the invariants are not asked for
    // until a Start succeeds.
    if (!listFailed_) {
        const std::vector<std::string> wrong = GameInvariantViolations(game_, TGameMoment::AtRest);
        if (!wrong.empty()) {
            Fail(wrong.front());
        }
    }
    if (QuestionOpen()) {
        Require(std::find(listWords_.begin(), listWords_.end(), game_.CurrentWord()) !=
                    listWords_.end(),
                "the word is not from the list");
    }
}

} // namespace vorla::fuzz
