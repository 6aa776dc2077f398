#!/bin/sh
# SPDX-License-Identifier: GPL-2.0-or-later
# Redraws every picture under resources/ (see README.md).
set -eu
cd "$(dirname "$0")"
for script in make_title.py make_tile.py make_glyphs.py make_icon.py make_desktop_icons.py; do
    /usr/bin/python3 "$script" "$@"
done
