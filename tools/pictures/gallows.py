# SPDX-License-Identifier: GPL-2.0-or-later
"""The gallows figure as the game window draws it, for the pictures that show it in small.

Coordinates are those of the game window's client area; the whole figure lies inside x 410 to 618
and y 100 to 340.
"""

BASE = ((410, 340), (490, 340))
POST = ((450, 340), (450, 100))
BEAM = ((450, 100), (618, 100))
BRACE = ((450, 148), (498, 100))
ROPE = ((562, 100), (562, 140))
HEAD = ((554, 140), (570, 156))  # box of the circle
BODY = ((562, 156), (562, 196))
LEFT_ARM = ((562, 164), (538, 188))
RIGHT_ARM = ((562, 164), (586, 188))
LEFT_LEG = ((562, 196), (538, 220))
RIGHT_LEG = ((562, 196), (586, 220))

LEFT, TOP, RIGHT, BOTTOM = 410, 100, 618, 340
