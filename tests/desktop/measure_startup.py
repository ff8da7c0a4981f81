"""Measures the time from starting durorave to the lobby painted on the
screen, against a bare Qt Widgets program that shows one maximized green
window (durorave-bare-window): the two are started in turn, again and
again, the game in one game folder, and the X server's screen is read until
the probed pixel, inside an empty cell of the ranking grid, shows its green
(the window is painted in one go, picture, grid and buttons together).
Prints the medians side by side. Not a test: a measurement, run by hand on
the X server of run_desktop.sh:

    tests/desktop/run_desktop.sh build tests/desktop/measure_startup.py [RUNS]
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
# Inside the empty name cell of ranking row 8, clear of any text.
PROBE = (14 + 35 + 100, 1 + 8 * 18 + 9)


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


def main():
    runs = int(sys.argv[1]) if len(sys.argv) > 1 else 15
    binary = os.environ["DURORAVE_BINARY"]
    music = os.environ["DURORAVE_MUSIC_DIR"]
    folder = tempfile.mkdtemp(prefix="durorave-measure-")
    for name in os.listdir(music):
        if name.endswith(".MID"):
            shutil.copy(os.path.join(music, name), folder)
    bare = os.path.join(os.path.dirname(binary), "tools", "durorave-bare-window")
    programs = {"bare window": [bare], "durorave": [binary, "--dir", folder]}
    screen = xdisplay.Display().screen()
    times = {name: [] for name in programs}
    try:
        for _ in range(runs):
            for name, command in programs.items():
                wait_pixel(screen, GREEN, equal=False)
                start = time.monotonic()
                program = subprocess.Popen(command)
                painted = wait_pixel(screen, GREEN, equal=True)
                times[name].append((painted - start) * 1000)
                program.terminate()
                program.wait()
    finally:
        shutil.rmtree(folder, ignore_errors=True)
    for name, each in times.items():
        print(f"{name}: start to painted, {runs} runs: median {statistics.median(each):.0f} ms, "
              f"fastest {min(each):.0f} ms, slowest {max(each):.0f} ms")
        print("  each run (ms):", " ".join(f"{t:.0f}" for t in each))
    ratio = statistics.median(times["durorave"]) / statistics.median(times["bare window"])
    print(f"durorave / bare window: {ratio:.2f}")

if __name__ == "__main__":
    main()
