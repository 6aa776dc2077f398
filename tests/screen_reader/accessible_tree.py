#!/usr/bin/python3
# SPDX-License-Identifier: GPL-2.0-or-later
"""The accessible tree of a running program, read through AT-SPI with pyatspi, as JSON.

Runs with the program's DBUS_SESSION_BUS_ADDRESS and DISPLAY, as OrcaSession.run gives them.

    accessible_tree.py vorla
"""
import json
import sys
import time

import pyatspi


def node(acc):
    """Role, name, description, states, relations and text of one object."""
    rels = []
    for rel in acc.getRelationSet():
        rtype = pyatspi.relationToString(rel.getRelationType())
        targets = [rel.getTarget(i) for i in range(rel.getNTargets())]
        rels.append({"type": rtype,
                     "targets": ["%s '%s'" % (t.getRoleName(), t.name)
                                 for t in targets]})
    try:
        text = acc.queryText()
        content = text.getText(0, text.characterCount)
    except NotImplementedError:
        content = None
    return {
        "role": acc.getRoleName(),
        "name": acc.name,
        "description": acc.description,
        "states": sorted(pyatspi.stateToString(s)
                         for s in acc.getState().getStates()),
        "relations": rels,
        "text": content,
        "children": [node(c) for c in acc if c is not None],
    }


def find_app(name, timeout=10.0):
    deadline = time.monotonic() + timeout
    while True:
        desktop = pyatspi.Registry.getDesktop(0)
        for app in desktop:
            if app is not None and app.name == name:
                return app
        if time.monotonic() > deadline:
            raise SystemExit("no accessible application named %r" % name)
        time.sleep(0.1)


def main():
    if len(sys.argv) != 2:
        raise SystemExit("usage: accessible_tree.py <application name>")
    json.dump(node(find_app(sys.argv[1])), sys.stdout, ensure_ascii=False, indent=1)
    print()
    return 0


if __name__ == "__main__":
    sys.exit(main())
