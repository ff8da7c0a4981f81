"""Measures the time from a click on Start Game to the table painted on the
screen and its music's first note scheduled. The click is a real one (XTest);
the paint is seen on the X server's screen, as a row of pixels across the
table's main button coming to look as it does at every match start; the
music's start is noted by FluidSynth's file player itself (durorave_note_mark,
loaded with LD_PRELOAD). All three on the same clock (CLOCK_MONOTONIC).

By default one game opens and leaves the table again and again, its sound
font long loaded. With --cold every run is a new game in which the player is
chosen and the table opened at once (the click timed is then the password
prompt's OK): the sound font is still loading (DURORAVE_SOUND_FONT picks a
slow one), and must not hold up the paint.

With --load, `stress-ng --cpu 2` runs beside it the whole time; the load
average is noted at every run, and the 95th percentile is given with the
median.

Not a test: a measurement, run by hand on the X server of run_desktop.sh:

    tests/desktop/run_desktop.sh build tests/desktop/measure_table_open.py [RUNS] [--cold] [--load]
"""

import math
import os
import shutil
import statistics
import subprocess
import sys
import tempfile
import time

from Xlib import X, display as xdisplay
from Xlib.ext import xtest

from atspi_harness import Program, expect, extents
from lobby_desktop_test import button, leave_table, lobby
from record_file import record, write_file

NAME = "ANN"


class Screen:
    def __init__(self):
        self.display = xdisplay.Display()
        self.root = self.display.screen().root

    def row(self, x, y, width):
        return self.root.get_image(x, y, width, 1, X.ZPixmap, 0xFFFFFFFF).data

    def click(self, x, y):
        """A left click, sent at once; returns when the server has it."""
        xtest.fake_input(self.display, X.MotionNotify, x=x, y=y)
        xtest.fake_input(self.display, X.ButtonPress, 1)
        xtest.fake_input(self.display, X.ButtonRelease, 1)
        self.display.sync()


def centre(obj):
    x, y, width, height = extents(obj)
    return x + width // 2, y + height // 2


def first_mark(path, timeout=30.0):
    """The time of the first music start noted since the file was emptied."""
    deadline = time.monotonic() + timeout
    while time.monotonic() < deadline:
        with open(path) as marks:
            line = marks.readline()
        if line.endswith("\n"):
            return float(line)
        time.sleep(0.005)
    raise RuntimeError("the music did not start")


class TableOpening:
    """Clicks Start Game and times the table's paint and the music's start."""

    def __init__(self, screen, marks):
        self.screen = screen
        self.marks = marks
        self.probe = None  # (x, y, width) of the row across the main button
        self.looks = None  # its pixels at a match start

    def learn(self, game):
        """Where the table's main button is drawn, and how it looks."""
        main = game.find("push button", "開始牌局")
        time.sleep(0.5)  # painted for sure
        x, y, width, height = extents(main)
        self.probe = (x, y + height // 2, width)
        self.looks = self.screen.row(*self.probe)

    def open(self, start_button):
        open(self.marks, "w").close()
        if self.probe and self.screen.row(*self.probe) == self.looks:
            raise RuntimeError("the probed row already looks like the table")
        x, y = start_button
        began = time.monotonic()
        self.screen.click(x, y)
        painted = None
        if self.probe:
            deadline = began + 30
            while self.screen.row(*self.probe) != self.looks:
                if time.monotonic() > deadline:
                    raise RuntimeError("the table was not painted")
            painted = time.monotonic()
        note = first_mark(self.marks)
        return began, painted, note


def choose(game, screen):
    """Picks the player's row in the ranking, as a click does; Start Game
    then asks for the password."""
    screen.click(*centre(game.find("table cell", NAME, within=lobby(game))))
    expect("the chosen name", lambda: game.find("label", within=lobby(game)).get_name(), NAME)


def password_ok(game, screen):
    """Start Game, and the OK button of the password prompt it opens (the
    player has none)."""
    screen.click(*centre(button(game, "Start Game")))
    prompt = game.window("dialog", "Password")
    return centre(button(game, "OK", within=prompt))


def percentile(values, share):
    """The nearest-rank percentile: the smallest value that at least `share`
    of the values do not exceed."""
    ordered = sorted(values)
    return ordered[max(0, math.ceil(share * len(ordered)) - 1)]


def main():
    arguments = [a for a in sys.argv[1:] if not a.startswith("--")]
    cold = "--cold" in sys.argv
    loaded = "--load" in sys.argv
    runs = int(arguments[0]) if arguments else 10
    build = os.path.dirname(os.environ["DURORAVE_BINARY"])
    marks = os.path.join(tempfile.mkdtemp(prefix="durorave-marks-"), "notes")
    environment = {"LD_PRELOAD": os.path.join(build, "durorave_note_mark.so"),
                   "DURORAVE_NOTE_MARKS": marks}
    screen = Screen()
    opening = TableOpening(screen, marks)
    folder = tempfile.mkdtemp(prefix="durorave-game-")
    write_file(os.path.join(folder, "DV.SAV"), [record(NAME)])
    # --database=PATH: a hand database (bench/hand_store_bench.cpp makes one
    # of 100,000 rounds) lies in the game folder.
    for a in sys.argv[1:]:
        if a.startswith("--database="):
            shutil.copyfile(a.split("=", 1)[1], os.path.join(folder, "durorave.db"))
    results = []
    loads = []
    stress = None
    if loaded:
        stress = subprocess.Popen(["stress-ng", "--cpu", "2", "--quiet"])
        time.sleep(3)  # its workers running
    try:
        measure(runs, cold, folder, environment, screen, opening, results, loads)
    finally:
        if stress:
            stress.terminate()
            stress.wait()

    painted = [(p - b) * 1000 for b, p, _ in results]
    noted = [(n - b) * 1000 for b, _, n in results]
    both = [max(p, n) for p, n in zip(painted, noted)]
    font = os.environ.get("DURORAVE_SOUND_FONT", "the default sound font")
    print(f"Start to the table, {runs} runs{' of a new game' if cold else ''}, {font}"
          f"{', stress-ng --cpu 2 beside it' if loaded else ''}; load average (1 min) "
          f"{min(loads):.2f}–{max(loads):.2f}, median {statistics.median(loads):.2f}:")
    for what, each in [("painted", painted), ("first note scheduled", noted),
                       ("both", both)]:
        print(f"  {what}: median {statistics.median(each):.0f} ms, "
              f"95th percentile {percentile(each, 0.95):.0f} ms, "
              f"fastest {min(each):.0f} ms, slowest {max(each):.0f} ms")
        print("    each run (ms):", " ".join(f"{t:.0f}" for t in each))


def measure(runs, cold, folder, environment, screen, opening, results, loads):
    # The first visit, not counted, learns how the table looks. Back in the
    # lobby the player stays chosen: Start Game opens the table at once.
    with Program(folder=folder, environment=environment) as game:
        choose(game, screen)
        opening.open(password_ok(game, screen))
        opening.learn(game)
        leave_table(game)
        if not cold:
            for _ in range(runs):
                loads.append(os.getloadavg()[0])
                results.append(opening.open(centre(button(game, "Start Game"))))
                leave_table(game)
    # A new game each time: the click that opens the table is the password
    # prompt's OK, at once after Start Game.
    if cold:
        for _ in range(runs):
            loads.append(os.getloadavg()[0])
            with Program(folder=folder, environment=environment) as game:
                choose(game, screen)
                results.append(opening.open(password_ok(game, screen)))
                leave_table(game)


if __name__ == "__main__":
    main()
