# SPDX-License-Identifier: GPL-2.0-or-later
# Orca loads this file from its preferences directory
# ($XDG_DATA_HOME/orca/ or the directory given with -u) at start-up, before
# it computes its default settings. OrcaSession (orca_session.py) copies it into a private,
# throw-away preferences directory; it never touches a real user's settings.
#
# What it does:
#   * speech is logged only: no speech-dispatcher is spawned, nothing is
#     played (Orca still runs its full speech generation and logs the
#     result);
#   * braille and sounds are off (no brltty/BrlAPI connection attempts);
#   * the --debug-file log is made line-buffered so it can be read live.
import os

import orca.debug as _debug
import orca.settings as _settings

_settings.enableBraille = False
_settings.enableSound = False
_settings.enableKeyEcho = os.environ.get("VORLA_ORCA_KEY_ECHO", "0") == "1"
# An unknown factory plus an empty fallback list leaves Orca with no speech
# server: it logs "SPEECH: Not available" and carries on, logging output.
_settings.speechServerFactory = "no_speech_server"
_settings.speechFactoryModules = []
_punct = os.environ.get("VORLA_ORCA_PUNCTUATION")  # none|some|most|all
if _punct:
    _settings.verbalizePunctuationStyle = {
        "all": _settings.PUNCTUATION_STYLE_ALL,
        "most": _settings.PUNCTUATION_STYLE_MOST,
        "some": _settings.PUNCTUATION_STYLE_SOME,
        "none": _settings.PUNCTUATION_STYLE_NONE,
    }[_punct]

if _debug.debugFile is not None and not _debug.debugFile.closed:
    _name = _debug.debugFile.name
    _debug.debugFile.flush()
    _debug.debugFile = open(_name, "a", buffering=1, encoding="utf-8")
