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

Without --cold each run is followed by one of the yardstick
(durorave-bare-click-window, built beside the game in tools/): a real click
on its button opens a 640 x 446 window with a line of Chinese, timed to the
moment a row of pixels across that line looks as it does once painted. For
both the window thread's CPU time from the click to the paint seen is read
from /proc (schedstat, nanoseconds), and the ratios of the medians and of
the 95th percentiles are printed.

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


def thread_cpu_ms(pid):
    """The CPU time a process's main thread (the window's) has had, in ms."""
    with open(f"/proc/{pid}/task/{pid}/schedstat") as stat:
        return int(stat.read().split()[0]) / 1e6


def top_window(display, name, timeout=30.0):
    """The top-level X window of that name (there is no window manager)."""
    deadline = time.monotonic() + timeout
    while time.monotonic() < deadline:
        for window in display.screen().root.query_tree().children:
            if window.get_wm_name() == name and \
                    window.get_attributes().map_state == X.IsViewable:
                return window
        time.sleep(0.01)
    raise RuntimeError(f"no window {name!r}")


class ClickYardstick:
    """The bare program whose button opens a 640 x 446 window with Chinese."""

    def __init__(self, screen, tools):
        self.screen = screen
        self.process = subprocess.Popen([os.path.join(tools, "durorave-bare-click-window")])
        self.launcher = top_window(screen.display, "Bare click window")
        self.probe = None
        self.looks = None

    def button(self):
        # Over the lobby shown again since, as a window manager would raise it.
        self.launcher.configure(stack_mode=X.Above)
        self.screen.display.sync()
        where = self.launcher.get_geometry()
        return where.x + where.width // 2, where.y + where.height // 2

    def learn(self):
        self.screen.click(*self.button())
        opened = top_window(self.screen.display, "Bare opened window")
        time.sleep(0.5)  # painted for sure
        where = opened.get_geometry()
        self.probe = (where.x + 8, where.y + 220, 400)
        self.looks = self.screen.row(*self.probe)
        self.close()

    def open(self):
        """(click, painted, window thread's CPU ms from the click to the paint)."""
        if self.screen.row(*self.probe) == self.looks:
            raise RuntimeError("the yardstick's window is still open")
        x, y = self.button()
        cpu = thread_cpu_ms(self.process.pid)
        began = time.monotonic()
        self.screen.click(x, y)
        deadline = began + 30
        while self.screen.row(*self.probe) != self.looks:
            if time.monotonic() > deadline:
                raise RuntimeError("the yardstick's window was not painted")
        painted = time.monotonic()
        cpu = thread_cpu_ms(self.process.pid) - cpu
        self.close()
        return began, painted, cpu

    def close(self):
        self.screen.click(self.probe[0], self.probe[1])
        deadline = time.monotonic() + 30
        while self.screen.row(*self.probe) == self.looks:
            if time.monotonic() > deadline:
                raise RuntimeError("the yardstick's window did not close")
            time.sleep(0.005)

    def end(self):
        self.process.terminate()
        self.process.wait()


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

    def open(self, start_button, pid=None):
        """(click, painted, first note, window thread's CPU ms to the paint)."""
        open(self.marks, "w").close()
        if self.probe and self.screen.row(*self.probe) == self.looks:
            raise RuntimeError("the probed row already looks like the table")
        x, y = start_button
        cpu = thread_cpu_ms(pid) if pid else None
        began = time.monotonic()
        self.screen.click(x, y)
        painted = None
        if self.probe:
            deadline = began + 30
            while self.screen.row(*self.probe) != self.looks:
                if time.monotonic() > deadline:
                    raise RuntimeError("the table was not painted")
            painted = time.monotonic()
        if cpu is not None:
            cpu = thread_cpu_ms(pid) - cpu
        note = first_mark(self.marks)
        return began, painted, note, cpu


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
    yardstick = []
    loads = []
    stress = None
    if loaded:
        stress = subprocess.Popen(["stress-ng", "--cpu", "2", "--quiet"])
        time.sleep(3)  # its workers running
    try:
        measure(runs, cold, folder, environment, screen, opening, results, loads, yardstick)
    finally:
        if stress:
            stress.terminate()
            stress.wait()

    painted = [(p - b) * 1000 for b, p, _, _ in results]
    noted = [(n - b) * 1000 for b, _, n, _ in results]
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
    if yardstick:
        bare = [(p - b) * 1000 for b, p, _ in yardstick]
        game_cpu = [c for _, _, _, c in results]
        bare_cpu = [c for _, _, c in yardstick]
        print(f"  yardstick (a click opens a 640 x 446 CJK window), interleaved: "
              f"median {statistics.median(bare):.0f} ms, "
              f"95th percentile {percentile(bare, 0.95):.0f} ms")
        print("    each run (ms):", " ".join(f"{t:.0f}" for t in bare))
        print(f"  window thread's CPU to the paint: game median {statistics.median(game_cpu):.1f} ms, "
              f"yardstick {statistics.median(bare_cpu):.1f} ms")
        print(f"  game / yardstick: median {statistics.median(painted) / statistics.median(bare):.2f}, "
              f"95th percentile {percentile(painted, 0.95) / percentile(bare, 0.95):.2f}, "
              f"window thread's CPU {statistics.median(game_cpu) / statistics.median(bare_cpu):.2f}")


def measure(runs, cold, folder, environment, screen, opening, results, loads, yardstick):
    # The first visit, not counted, learns how the table looks. Back in the
    # lobby the player stays chosen: Start Game opens the table at once.
    with Program(folder=folder, environment=environment) as game:
        choose(game, screen)
        opening.open(password_ok(game, screen))
        opening.learn(game)
        leave_table(game)
        if not cold:
            bare = ClickYardstick(screen, os.path.join(os.path.dirname(game.binary), "tools"))
            try:
                bare.learn()
                for _ in range(runs):
                    loads.append(os.getloadavg()[0])
                    results.append(opening.open(centre(button(game, "Start Game")),
                                                game.process.pid))
                    leave_table(game)
                    yardstick.append(bare.open())
            finally:
                bare.end()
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
