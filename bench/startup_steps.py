#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-2.0-or-later
"""Instructions of each step of the start-up, the program beside the minimal Qt window.

    bench/startup_steps.py [build-dir]        (bench/startup.sh --steps runs it)

Each program runs once under valgrind's callgrind on Qt's offscreen platform, ending once its
window is painted (VORLA_QUIT_AFTER_FIRST_PAINT=1). A step's figure is the inclusive instruction
count of the function that performs it; "before main" is the dynamic loader and the libraries'
initialisers; "other" is what main does besides the steps listed.
"""
import os
import re
import subprocess
import sys
import tempfile

# (step, function whose inclusive cost it is), in the order the program runs them.
PROGRAM_STEPS = [
    ("QApplication", "vorla::platform::TGuardedApplication::TGuardedApplication(int&, char**)"),
    ("French texts of Qt", "vorla::platform::UseFrenchPlatformTexts()"),
    ("window icon", "vorla::platform::LoadIcon("),
    ("title window (Form1)", "vorla::TForm1::TForm1()"),
    ("game window (Form2)", "vorla::TForm2::TForm2()"),
    ("word list (Form2's OnCreate)", "vorla::TWordList::LoadFromResource()"),
    ("proposal dialog (Form3)", "vorla::TForm3::TForm3()"),
    ("show and first paint", "vorla::platform::TApplication::Run()"),
]
MINIMAL_STEPS = [
    ("QApplication", "QApplication::QApplication(int&, char**, int)"),
    ("show", "QWidget::show()"),
    ("event loop to first paint", "QApplication::exec()"),
]
# Steps nested in another are not counted again in "other".
NESTED = set()


def inclusive_costs(out_file):
    text = subprocess.run(
        ["callgrind_annotate", "--inclusive=yes", "--threshold=100", out_file],
        check=True, capture_output=True, text=True).stdout
    total = int(re.search(r"^([\d,]+) \(100\.0%\)\s+PROGRAM TOTALS", text, re.M)
                .group(1).replace(",", ""))
    costs = {}
    for line in text.splitlines():
        m = re.match(r"^\s*([\d,]+) \(\s*[\d.]+%\)\s+\S*?:(.*?)(?: \[[^\]]*\])?$", line)
        if m:
            name = m.group(2)
            cost = int(m.group(1).replace(",", ""))
            costs[name] = max(costs.get(name, 0), cost)
    return total, costs


def find(costs, prefix):
    return max((c for n, c in costs.items() if n.startswith(prefix)), default=0)


def profile(binary, steps, work):
    out = os.path.join(work, os.path.basename(binary) + ".callgrind")
    subprocess.run(["valgrind", "--tool=callgrind", "--callgrind-out-file=" + out, binary],
                   check=True, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    total, costs = inclusive_costs(out)
    main = find(costs, "main")
    rows = [("before main", total - main)]
    counted = 0
    for step, function in steps:
        cost = find(costs, function)
        rows.append((step, cost))
        counted += 0 if step in NESTED else cost
    rows.append(("other", main - counted))
    return total, rows


def main():
    build = sys.argv[1] if len(sys.argv) > 1 else "build"
    os.environ.update(QT_QPA_PLATFORM="offscreen", VORLA_QUIT_AFTER_FIRST_PAINT="1")
    with tempfile.TemporaryDirectory() as work:
        program_total, program_rows = profile(os.path.join(build, "vorla"), PROGRAM_STEPS, work)
        minimal_total, minimal_rows = profile(
            os.path.join(build, "bench", "minimal_window"), MINIMAL_STEPS, work)
    print("Start-up to the first paint, instructions (callgrind, offscreen platform)")
    for title, total, rows in (("vorla", program_total, program_rows),
                               ("minimal", minimal_total, minimal_rows)):
        print(f"{title}: {total / 1e6:8.1f} M")
        for step, cost in rows:
            print(f"  {step:32} {cost / 1e6:8.1f} M  {100 * cost / total:5.1f} %")
    # Both programs also pay costs that are not instructions (loading libraries from disk,
    # the process's creation and end), so this ratio reads higher than the wall-time one.
    print(f"ratio in instructions: {program_total / minimal_total:.2f}x   "
          "(the goal, at most 1.15x, is on wall time: bench/startup.sh)")


if __name__ == "__main__":
    main()
