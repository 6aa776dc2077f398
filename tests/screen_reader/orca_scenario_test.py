#!/usr/bin/python3
# SPDX-License-Identifier: GPL-2.0-or-later
"""A game played through Orca with real key presses: what a player who cannot see hears.

Runs the Linux program given by VORLA_PROGRAM under Orca on a virtual display of its own
(orca_session.py) and asserts on Orca's speech, then on the accessible tree as pyatspi reads it.
Needs Debian's python3 with pyatspi, Orca, Xvfb, openbox and xdotool.
"""
import json
import os
import re
import unittest

from orca_session import OrcaSession

HERE = os.path.dirname(os.path.abspath(__file__))
PROGRAM = os.environ.get("VORLA_PROGRAM", "")

# Letters seldom in a French word, tried in turn until one is not in the word. Keys are pressed
# in lower case, as a player types them: the game takes both cases alike.
RARE_LETTERS = "WKXYJZQH"


def notifications(utterances):
    """What Orca spoke of the announcements, without its word for their role: Orca 43 says it
    in the same utterance and ends the text with a full stop, Orca 48 says it alone first."""
    said = []
    for index, text in enumerate(utterances):
        if text == "notification" and index + 1 < len(utterances):
            said.append(utterances[index + 1])
        elif text.startswith("notification "):
            said.append(text[len("notification "):])
    return [text[:-1] if text.endswith(".") else text for text in said]


# A push button as Orca names its role: "push button" (Orca 43), "button" (Orca 48).
BUTTON = r"(?:push )?button"


class GameHeardThroughOrca(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        if not os.access(PROGRAM, os.X_OK):
            raise unittest.SkipTest("no program in VORLA_PROGRAM")
        cls.session = OrcaSession(punctuation="most")
        cls.session.__enter__()
        cls.session.launch([PROGRAM], name="vorla")
        cls.session.wait_for_speech(lambda text: re.match("COMMENCER %s" % BUTTON, text),
                                    timeout=30)
        cls.session.settle()

    @classmethod
    def tearDownClass(cls):
        cls.session.__exit__(None, None, None)

    def press(self, *keys):
        """Presses the keys, one after the other, and returns what Orca said meanwhile."""
        mark = self.session.mark()
        self.session.key(*keys)
        return self.session.speech_since(mark)

    def tree(self):
        out = self.session.run(
            ["/usr/bin/python3", os.path.join(HERE, "accessible_tree.py"), "vorla"],
            capture_output=True, text=True, check=True).stdout
        return json.loads(out)

    def test_a_game_as_heard(self):
        # The game window opens on question 1 and says what the word looks like.
        heard = self.press("Return")
        joined = "\n".join(heard)
        opening = re.search(r"Question 1 sur 20 : mot de (\d+) lettres, commençant par ([A-Z])",
                            joined)
        self.assertIsNotNone(opening, heard)
        length, first = int(opening.group(1)), opening.group(2)
        self.assertRegex(joined, "Proposer un mot %s" % BUTTON)

        # The first letter is in the word: where it shows.
        said = notifications(self.press(first.lower()))
        self.assertEqual(len(said), 1, said)
        self.assertRegex(said[0], r"^%s est dans le mot : positions? 1\b" % first)

        # A letter not in the word: the strokes the figure has.
        for letter in RARE_LETTERS:
            said = notifications(self.press(letter.lower()))
            if said and "n'est pas" in said[0]:
                break
        else:
            self.fail("every rare letter was in the word")
        self.assertEqual(said, ["%s n'est pas dans le mot : 1 trait sur 11" % letter])

        # The same letter again: its notice.
        heard = self.press(first.lower())
        self.assertTrue(any("Lettre déjà proposée !" in text for text in heard), heard)
        self.press("Return")

        # The pattern, the figure and the letters tried read aloud, as a player's review would.
        game = self.game_window()
        names = [child["name"] for child in game["children"]]
        self.assertIn("Figure : 1 trait sur 11", names)
        self.assertIn("Question 1 sur 20", names)
        self.assertIn("Score : 0 sur 20", names)
        self.assertTrue(any(name.startswith("Mot de %d lettres : %s" % (length, first))
                            for name in names), names)
        self.assertTrue(any(re.fullmatch(r"Lettres proposées : %s, .*%s" % (first, letter),
                                         name) for name in names), names)

        # The proposal dialog, named for what it is, its field by its label.
        heard = "\n".join(self.press("space"))
        self.assertIn("Proposer un mot", heard)
        self.assertIn("Proposition", heard)
        dialog = self.window_named("Proposer un mot")
        field = [child for child in dialog["children"] if child["role"] == "text"]
        self.assertEqual(len(field), 1, dialog)
        self.assertIn({"type": "labelled by", "targets": ["label 'Proposition'"]},
                      field[0]["relations"])

        # A wrong word: the notice tells the word, and the next question is announced.
        self.press("z")
        heard = "\n".join(self.press("Return"))
        self.assertIn("Perdu !", heard)
        heard = "\n".join(self.press("Return"))
        self.assertRegex(heard, r"Question 2 sur 20 : mot de \d+ lettres?, commençant par [A-Z]")

        # To the end, each question lost by a wrong word, waiting only for what must be heard.
        for question in range(2, 21):
            self.await_speech("space", lambda text: text.startswith("Proposition"))
            self.session.key("z", settle=False)
            self.await_speech("Return", lambda text: text.startswith("Perdu !"))
            following = ("Question %d sur 20" % (question + 1) if question < 20
                         else "Partie finie : score final 0 sur 20")
            self.await_speech("Return", lambda text: following in text)

    def await_speech(self, key, heard):
        """Presses the key and waits until Orca says something `heard` accepts."""
        mark = self.session.mark()
        self.session.key(key, settle=False)
        self.session.wait_for_speech(heard, timeout=20, start=mark)

    def game_window(self):
        return self.window_named("Vorla Version 3.0", child_role=BUTTON,
                                 child_name="Proposer un mot")

    def window_named(self, name, child_role=None, child_name=None):
        for window in self.tree()["children"]:
            if window["name"] != name or "showing" not in window["states"]:
                continue
            if child_role is None or any(re.fullmatch(child_role, child["role"]) and
                                         child["name"] == child_name
                                         for child in window["children"]):
                return window
        self.fail("no window %r showing" % name)


if __name__ == "__main__":
    unittest.main()
