"""Measures the time from starting durorave to the lobby painted on the
screen, and the CPU it spends before, against two yardsticks: a bare Qt
Widgets program that shows one maximized green window
(durorave-bare-window), and the same window showing one line of Chinese in
the game's CJK face (durorave-bare-cjk-window). The three are started in
turn, again and again, the game in one game folder, and the X server's
screen is read until the probed pixel, inside an empty cell of the ranking
grid, shows its green (the window is painted in one go, picture, grid and
buttons together).

Each program runs with DURORAVE_TIMING_MARKS set and writes its marks
(ui/startup_marks.h): the clock and its CPU time at main, once QApplication
is made, once the window is built and shown, and after its first paint. The
CPU before the first paint is the last mark's; the phases are the marks
against the moment the script started the program.

The lobby's picture is drawn for a screen once and kept in the user's cache
(here run_desktop.sh's own): one start that is not counted draws it first.
With --cold the kept picture is removed before each start of the game, so
that every start draws it, as the first start on a screen does.

With --load, `stress-ng --cpu 2` runs beside it the whole time. A screen of
device pixel ratio 2 is an X screen of twice the size with QT_SCALE_FACTOR=2
(every program started gets it):

    DURORAVE_XVFB_SCREEN=3840x2160 QT_SCALE_FACTOR=2 tests/desktop/run_desktop.sh ...

 The load
average is noted at every run. --compare PATH starts another build of the
game as well, in the same turn (for a figure before a change). Prints the medians side by side. Not a test:
a measurement, run by hand on the X server of run_desktop.sh:

    tests/desktop/run_desktop.sh build tests/desktop/measure_startup.py [RUNS] [--load] [--cold] [--compare PATH]
"""

import os
import shutil
import statistics
import subprocess
import sys
import tempfile
import time

from Xlib import X, display as xdisplay

GREEN = (0, 128, 0)
# Inside the empty name cell of ranking row 8, clear of any text; in the X
# server's pixels, which are twice the windows' with QT_SCALE_FACTOR=2.
SCALE = float(os.environ.get("QT_SCALE_FACTOR", "1"))
PROBE = (round((14 + 35 + 100) * SCALE), round((1 + 8 * 18 + 9) * SCALE))
PHASES = ["main", "qapplication", "lobby-built", "first-paint"]


def pixel(screen, x, y):
    image = screen.root.get_image(x, y, 1, 1, X.ZPixmap, 0xFFFFFFFF)
    blue, green, red = image.data[0], image.data[1], image.data[2]
    return red, green, blue


def wait_pixel(screen, wanted, equal, timeout=30.0):
    deadline = time.monotonic() + timeout
    while (pixel(screen, *PROBE) == wanted) != equal:
        if time.monotonic() > deadline:
            raise RuntimeError("the screen did not change in time")
        time.sleep(0.001)
    return time.monotonic()


def read_marks(path, started_ns, timeout=5.0):
    """{phase: (ms since the start, CPU ms)} from a program's standard error."""
    deadline = time.monotonic() + timeout
    while True:
        marks = {}
        with open(path) as err:
            for line in err:
                words = line.split()
                if len(words) == 4 and words[0] == "durorave-mark":
                    marks[words[1]] = ((int(words[2]) - started_ns) / 1e6, int(words[3]) / 1e6)
        if "first-paint" in marks or time.monotonic() > deadline:
            return marks
        time.sleep(0.01)


def spread(values, digits=0):
    return (f"{statistics.median(values):.{digits}f} "
            f"({min(values):.{digits}f}–{max(values):.{digits}f})")


def main():
    compare = None
    if "--compare" in sys.argv:
        compare = sys.argv.pop(sys.argv.index("--compare") + 1)
    arguments = [a for a in sys.argv[1:] if not a.startswith("--")]
    runs = int(arguments[0]) if arguments else 15
    loaded = "--load" in sys.argv
    cold = "--cold" in sys.argv
    kept = os.path.join(os.environ.get("XDG_CACHE_HOME", os.path.expanduser("~/.cache")), "durorave")
    binary = os.environ["DURORAVE_BINARY"]
    music = os.environ["DURORAVE_MUSIC_DIR"]
    folder = tempfile.mkdtemp(prefix="durorave-measure-")
    for name in os.listdir(music):
        if name.endswith(".MID"):
            shutil.copy(os.path.join(music, name), folder)
    tools = os.path.join(os.path.dirname(binary), "tools")
    programs = {"bare window": [os.path.join(tools, "durorave-bare-window")],
                "bare CJK window": [os.path.join(tools, "durorave-bare-cjk-window")],
                "durorave": [binary, "--dir", folder]}
    if compare:
        programs["compared"] = [compare, "--dir", folder]
    environment = dict(os.environ, DURORAVE_TIMING_MARKS="1")
    screen = xdisplay.Display().screen()
    painted = {name: [] for name in programs}
    cpu = {name: [] for name in programs}
    phases = {name: {phase: [] for phase in PHASES} for name in programs}
    phase_cpu = {name: {phase: [] for phase in PHASES} for name in programs}
    loads = []
    stress = None
    if loaded:
        stress = subprocess.Popen(["stress-ng", "--cpu", "2", "--quiet"])
        time.sleep(3)  # its workers running
    try:
        # Not counted: draws the lobby's picture for this screen and keeps it.
        warm = subprocess.Popen(programs["durorave"], env=environment, stderr=subprocess.DEVNULL)
        wait_pixel(screen, GREEN, equal=True)
        time.sleep(0.5)
        warm.terminate()
        warm.wait()
        for _ in range(runs):
            loads.append(os.getloadavg()[0])
            for name, command in programs.items():
                if cold and name in ("durorave", "compared"):
                    shutil.rmtree(kept, ignore_errors=True)
                wait_pixel(screen, GREEN, equal=False)
                err_path = os.path.join(folder, "marks")
                with open(err_path, "w") as err:
                    started_ns = time.monotonic_ns()
                    program = subprocess.Popen(command, env=environment, stderr=err)
                    seen = wait_pixel(screen, GREEN, equal=True)
                    painted[name].append(seen * 1000 - started_ns / 1e6)
                    marks = read_marks(err_path, started_ns)
                    program.terminate()
                    program.wait()
                for phase in PHASES:
                    if phase in marks:
                        phases[name][phase].append(marks[phase][0])
                        phase_cpu[name][phase].append(marks[phase][1])
                if "first-paint" in marks:
                    cpu[name].append(marks["first-paint"][1])
    finally:
        if stress:
            stress.terminate()
            stress.wait()
        shutil.rmtree(folder, ignore_errors=True)
    condition = "stress-ng --cpu 2 beside it" if loaded else "nothing else started"
    if cold:
        condition += ", the lobby's picture drawn at every start"
    print(f"{runs} interleaved runs, {condition}; load average (1 min) "
          f"{min(loads):.2f}–{max(loads):.2f}, median {statistics.median(loads):.2f}")
    print("median (fastest–slowest), ms:")
    for name in programs:
        print(f"{name}:")
        print(f"  start to painted (screen): {spread(painted[name])}")
        print(f"    each run: " + " ".join(f"{t:.0f}" for t in painted[name]))
        if cpu[name]:
            print(f"  CPU before the first paint: {spread(cpu[name], 1)}")
        for phase in PHASES:
            if phases[name][phase]:
                print(f"  mark {phase}: at {spread(phases[name][phase], 1)}, "
                      f"CPU {spread(phase_cpu[name][phase], 1)}")
    for game in [name for name in programs if name in ("durorave", "compared")]:
        for yardstick in ["bare window", "bare CJK window"]:
            ratio = statistics.median(painted[game]) / statistics.median(painted[yardstick])
            line = f"{game} / {yardstick}: painted {ratio:.2f}"
            if cpu[game] and cpu[yardstick]:
                line += (f", CPU before it "
                         f"{statistics.median(cpu[game]) / statistics.median(cpu[yardstick]):.2f}")
            print(line)


if __name__ == "__main__":
    main()
