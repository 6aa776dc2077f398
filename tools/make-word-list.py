#!/usr/bin/python3
# SPDX-License-Identifier: GPL-2.0-or-later
"""Makes resources/liste.txt, the word list Vorla carries, from Debian's French word list.

Run with Debian's python3 (standard library only) on a machine with the `wfrench` package:

    /usr/bin/python3 tools/make-word-list.py           # writes resources/liste.txt
    /usr/bin/python3 tools/make-word-list.py --check   # only compares with the committed file

The list was made from one version of the dictionary (SOURCE_VERSION below), whose SHA-256 is
recorded: another version gives a list of the same profile in which a few words differ, so
--check on another version compares nothing and exits with 77 (skipped, for CTest), saying why,
and writing from it takes --new-source.

The source is /usr/share/dict/french (UTF-8, one entry a line, GPL-2+). Every entry is folded to
the 26 upper-case letters (accents and cedillas dropped, ligatures spelled out); entries with
anything else (hyphens, apostrophes, dots), proper nouns and abbreviations are left out. Then,
length by length, a fixed number of words is kept: a few fixed words the game's list must hold,
and the rest ranked by a salted SHA-256 of the word, so the choice never depends on the Python
version or on the order of the source. The result is checked against the whole profile of the
list before a single byte is written; the build only reads the committed file.
"""

import argparse
import hashlib
import os
import string
import sys
import unicodedata

SOURCE = "/usr/share/dict/french"
# The dictionary resources/liste.txt was made from: Debian 12's wfrench.
SOURCE_VERSION = "wfrench 1.2.7-2"
SOURCE_SHA256 = "33b3a15b7c47c4b85aaafa7c8b41d3fee9c7ca1383381bb8f710372ce7474f06"
# --check's exit status on another dictionary: CTest's mark of a skipped test.
SKIPPED = 77
OUTPUT = os.path.join(os.path.dirname(os.path.abspath(__file__)), os.pardir, "resources", "liste.txt")

# Changing the salt changes every choice below the fixed words; keep it to keep the list.
SALT = "vorla-liste-1"

# Number of words of each length the list holds.
LENGTHS = {
    1: 2, 2: 35, 3: 176, 4: 614, 5: 1534, 6: 2929, 7: 4478, 8: 5767, 9: 6109,
    10: 5625, 11: 4434, 12: 2961, 13: 1640, 14: 745, 15: 261, 16: 86, 17: 11, 18: 6,
}
WORD_COUNT = 37413
BYTE_COUNT = 413481

FIRST_WORDS = ["A", "ABAISSAIENT", "ABAISSAIS", "ABAISSAIT"]
LAST_WORDS = ["ZIGZAGUES", "ZOO", "ZOOS"]
ONE_LETTER_WORDS = ["A", "Y"]
W_WORDS = ["WAGON", "WAGONS"]
X_WORDS = ["XYLOPHONE", "XYLOPHONES"]
LONGEST_WORDS = [
    "CONFECTIONNASSIONS", "CONFECTIONNERAIENT", "PHOTOGRAPHIASSIONS",
    "PHOTOGRAPHIERAIENT", "TOURBILLONNASSIONS", "TOURBILLONNERAIENT",
]
REQUIRED_TWO_LETTER_WORDS = ["AH", "DE", "JE", "UN", "VU"]
# Words that show the spelling of the list (no accents, cedillas or ligatures, inflected forms).
SAMPLE_WORDS = ["ECOLE", "GARCON", "COEUR", "ABAISSASSIONS"]

# The source's two-letter entries are half unit symbols and abbreviations (KG, CM, BD, HL...), so
# the two-letter words come from this list of real French words instead, each of which must also
# be in the source.
TWO_LETTER_WORDS = """
    AH AI AN AS AU BU CA CE CI DE DO DU EH EN ES ET EU EX FA FI HA HE HI HO IL JE LA LE LI LU
    MA ME MI MU NE NI NU OH ON OR OS OU PI PU RE RI SA SE SI TA TE TU UN US UT VA VU
""".split()

# Abbreviations and word fragments of the source that fold to plain letters.
NOT_WORDS = set("""
    CPT DEC DEF DEG DEP DER ENC FCO HYP INC INT QQN RES DEPA DESA DESH QQUN
""".split())

LIGATURES = {"œ": "oe", "Œ": "OE", "æ": "ae", "Æ": "AE"}
LETTERS = set(string.ascii_uppercase)
VOWELS = set("AEIOUY")


def fail(message):
    sys.exit(f"make-word-list: {message}")


def fold(entry):
    """The entry in upper-case A to Z, or None when it holds anything but letters."""
    for ligature, spelled in LIGATURES.items():
        entry = entry.replace(ligature, spelled)
    decomposed = unicodedata.normalize("NFD", entry)
    bare = "".join(c for c in decomposed if not unicodedata.combining(c)).upper()
    return bare if bare and set(bare) <= LETTERS else None


def read_source(path):
    """The source's bytes."""
    try:
        with open(path, "rb") as f:
            return f.read()
    except OSError as e:
        fail(f"cannot read {path} ({e.strerror}); install the Debian package wfrench")


def source_words(data):
    """The folded common words of the source: no proper nouns, symbols or abbreviations."""
    try:
        entries = data.decode("utf-8").splitlines()
    except UnicodeDecodeError as e:
        fail(f"the source is not UTF-8 ({e})")
    words = set()
    for entry in entries:
        entry = entry.strip()
        if not entry or entry[0].isupper():  # proper nouns start with a capital
            continue
        word = fold(entry)
        if word is None or word in NOT_WORDS or not (set(word) & VOWELS):
            continue
        words.add(word)
    return words


def allowed(word):
    """Whether `word` may be in the list, given the fixed first, last, W and X words."""
    if FIRST_WORDS[0] < word < FIRST_WORDS[1]:
        return False
    if LAST_WORDS[0] < word < LAST_WORDS[1] or LAST_WORDS[1] < word < LAST_WORDS[2]:
        return False
    if word > LAST_WORDS[-1]:
        return False
    if word[0] == "W":
        return word in W_WORDS
    if word[0] == "X":
        return word in X_WORDS
    if len(word) == 1:
        return word in ONE_LETTER_WORDS
    if len(word) == 2:
        return word in TWO_LETTER_WORDS
    if len(word) == 18:
        return word in LONGEST_WORDS
    return True


def rank(word):
    return hashlib.sha256(f"{SALT}:{word}".encode("ascii")).hexdigest()


def choose(words):
    fixed = set(FIRST_WORDS + LAST_WORDS + ONE_LETTER_WORDS + W_WORDS + X_WORDS + LONGEST_WORDS +
                REQUIRED_TWO_LETTER_WORDS + SAMPLE_WORDS)
    missing = sorted(fixed - words)
    if missing:
        fail(f"the source lacks {', '.join(missing)}")
    candidates = {w for w in words if allowed(w)}
    bad = sorted(fixed - candidates)
    if bad:
        fail(f"fixed words ruled out by the list's own rules: {', '.join(bad)}")
    chosen = []
    for length, count in LENGTHS.items():
        pool = {w for w in candidates if len(w) == length}
        keep = {w for w in fixed if len(w) == length}
        rest = sorted(pool - keep, key=rank)
        if len(keep) + len(rest) < count:
            fail(f"only {len(keep) + len(rest)} words of {length} letters, {count} needed")
        if len(keep) > count:
            fail(f"{len(keep)} fixed words of {length} letters, only {count} wanted")
        chosen += keep
        chosen += rest[: count - len(keep)]
    return sorted(chosen)


def verify(data):
    """Checks the bytes against the whole profile of the list; fails on the first difference."""
    def check(condition, what):
        if not condition:
            fail(f"the list does not hold: {what}")

    check(len(data) == BYTE_COUNT, f"{BYTE_COUNT} bytes (has {len(data)})")
    check(set(data) <= set(b"\r\n" + string.ascii_uppercase.encode()), "only A-Z, CR, LF")
    check(data.endswith(b"\r\n"), "CR LF after the last word")
    lines = data[:-2].split(b"\r\n")
    check(all(b"\r" not in l and b"\n" not in l for l in lines), "CR LF after every word only")
    words = [l.decode("ascii") for l in lines]
    check(len(words) == WORD_COUNT, f"{WORD_COUNT} words (has {len(words)})")
    check(all(words), "no empty word")
    check(all(a < b for a, b in zip(words, words[1:])), "strictly ascending words")
    counts = {}
    for w in words:
        counts[len(w)] = counts.get(len(w), 0) + 1
    check(counts == LENGTHS, f"the length table (has {sorted(counts.items())})")
    check(sum(len(w) for w in words) == 338655, "338,655 letters")
    check(words[: len(FIRST_WORDS)] == FIRST_WORDS, "the first words")
    check(words[-len(LAST_WORDS):] == LAST_WORDS, "the last words")
    check([w for w in words if w[0] == "W"] == W_WORDS, "only WAGON and WAGONS under W")
    check([w for w in words if w[0] == "X"] == X_WORDS, "only XYLOPHONE and XYLOPHONES under X")
    check(set("".join(words)) == LETTERS, "all 26 letters")
    check({w[0] for w in words} == LETTERS, "a word for every initial")
    check([w for w in words if len(w) == 1] == ONE_LETTER_WORDS, "the one-letter words")
    check([w for w in words if len(w) == 18] == LONGEST_WORDS, "the 18-letter words")
    check(all(w in TWO_LETTER_WORDS for w in words if len(w) == 2), "real two-letter words")
    present = set(words)
    for w in REQUIRED_TWO_LETTER_WORDS + SAMPLE_WORDS:
        check(w in present, w)


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    parser.add_argument("--source", default=SOURCE, help="the UTF-8 word list to draw from")
    parser.add_argument("--output", default=os.path.normpath(OUTPUT), help="the file to write")
    parser.add_argument("--check", action="store_true",
                        help="do not write; exit 1 when the output file differs, "
                             f"{SKIPPED} when the source is not {SOURCE_VERSION}")
    parser.add_argument("--new-source", action="store_true",
                        help=f"write the list from a source other than {SOURCE_VERSION}")
    args = parser.parse_args()

    source = read_source(args.source)
    digest = hashlib.sha256(source).hexdigest()
    if digest != SOURCE_SHA256:
        if args.check:
            print(f"{args.source}: not {SOURCE_VERSION}, which the list was made from "
                  f"(SHA-256 {digest}, not {SOURCE_SHA256}); nothing to compare")
            return SKIPPED
        if not args.new_source:
            fail(f"{args.source} is not {SOURCE_VERSION}, which the list was made from: "
                 "--new-source makes the list from it all the same")

    words = choose(source_words(source))
    data = "".join(w + "\r\n" for w in words).encode("ascii")
    verify(data)

    if args.check:
        try:
            with open(args.output, "rb") as f:
                same = f.read() == data
        except OSError:
            same = False
        print(f"{args.output}: {'up to date' if same else 'differs from the generated list'}")
        return 0 if same else 1
    with open(args.output, "wb") as f:
        f.write(data)
    print(f"{args.output}: {len(words)} words, {len(data)} bytes")
    if digest != SOURCE_SHA256:
        print(f"made from a new source: record its version and SHA-256 ({digest}) above")
    return 0


if __name__ == "__main__":
    sys.exit(main())
