// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include "checking_view.h"
#include "oracle/game_invariants.h"
#include "rules/game.h"
#include "rules/word_list.h"

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace vorla::fuzz {

// Plays a game from arbitrary bytes and checks the game's rules after every step. Fails through
// Fail().
//
// The input is a word list, a NUL byte, then a script. The list is the text of the resource
// "LISTE" as it is ("*" stands for a built-in list of six words). Script bytes:
//   '!'              StartGame
//   '?' n <n bytes>  ProposeWord with those bytes (fewer if the input ends first); a blank
//                    proposal is not made, since the proposal dialog refuses it
//   '=' n <n bytes>  those bytes typed into the proposal field through FilterProposalKey
//                    (backspace deletes), then proposed unless the field is blank
//   '#' w h tw th    a repaint: DrawGallows(MissCount), and TileBackground for a client area of
//                    3w by 2h pixels and a tile of tw - 1 by th - 1
//   '%' <20 bytes>   DrawGallows and TileBackground with five raw 32-bit arguments
//   '@' s            RandSeed(s)
//   '^' n            the letter at place n (modulo the word's length) of the current word typed
//                    in the game window: a hit, unless already tried ("A" when no word is out)
//   '$' v            the current word proposed, by v modulo 4: as it is, with blanks around it,
//                    in small letters, or with an "S" added (nothing when no word is out)
//   '~' <command>    right after a command that shows a notice: the command arrives while the
//                    notice is on screen, where the game must ignore any input
//   any other byte   a key typed in the game window, through FilterGameKey
//
// The property test feeds random scripts through the same checks, so the rules are worked out
// here once.

// What a played input reached, so that a random walk can show it met every outcome.
struct TGameTally {
    std::int32_t WordsWonByLetter = 0;
    std::int32_t WordsLostByLetter = 0;
    std::int32_t WordsWonByProposal = 0;
    std::int32_t WordsLostByProposal = 0;
    std::int32_t RepeatedLetters = 0;
    std::int32_t GamesFinished = 0;
};

class TGameDriver {
public:
    explicit TGameDriver(std::span<const unsigned char> input);

    TGameDriver(const TGameDriver&) = delete;
    TGameDriver& operator=(const TGameDriver&) = delete;

    void Run();

    const TGameTally& Tally() const { return tally_; }

private:
    unsigned char Next();
    std::string Take(std::size_t count);
    std::int32_t TakeInt32();

    void RunCommand(unsigned char command);
    void RunWhileNoticeShown(unsigned char command);
    void RunRepaintCommand(unsigned char command);
    void WhileNoticeShown();

    void Start();
    void Key(char key);
    void Propose(const std::string& proposal);
    std::string TypeIntoProposalField(std::string_view keys) const;
    char LetterOfWord(unsigned char place) const;
    std::string WordProposed(unsigned char variant) const;
    void Repaint(std::int32_t missCount, std::int32_t clientWidth, std::int32_t clientHeight,
                 std::int32_t tileWidth, std::int32_t tileHeight) const;

    // The game after a won or lost word, which began in `before`.
    void CheckNextQuestion(const TGameSnapshot& before, bool won, const std::string& tried,
                           const std::string& pattern);
    // The rules that hold whenever no step is under way.
    void CheckAtRest() const;
    bool QuestionOpen() const;

    std::span<const unsigned char> script_;
    std::size_t pos_ = 0;
    std::vector<std::string> listWords_;
    bool listFailed_ = false;

    TWordList words_;
    TCheckingView view_;
    TGame game_;
    TGameTally tally_;
};

} // namespace vorla::fuzz
