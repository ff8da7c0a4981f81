"""Measures the time from a click on Start Game to the table shown, with its
main button on the screen: a player is registered, then the table is opened
and left again and again. Not a test: a measurement, run by hand on the X
server of run_desktop.sh:

    tests/desktop/run_desktop.sh build tests/desktop/measure_table_open.py [RUNS]
"""

import statistics
import sys
import time

from atspi_harness import Program, expect, extents, wait_for, xdotool
from lobby_desktop_test import LEAVE_QUESTION, answer_box, button, lobby_showing, register


def main():
    runs = int(sys.argv[1]) if len(sys.argv) > 1 else 10
    times = []
    with Program() as game:
        register(game, None)
        for _ in range(runs):
            start = button(game, "Start Game")
            x, y, width, height = extents(start)
            began = time.monotonic()
            xdotool("mousemove", str(x + width // 2), str(y + height // 2), "click", "1")
            wait_for("the table", lambda: game.find_now("push button", "開始牌局"), timeout=30)
            times.append((time.monotonic() - began) * 1000)
            game.click(game.find("menu item", "Game"))
            game.click(game.find("menu item", "Exit"))
            answer_box(game, LEAVE_QUESTION, answer="Yes")
            expect("the lobby", lambda: lobby_showing(game), True)
    print(f"Start to table shown, {runs} runs: median {statistics.median(times):.0f} ms, "
          f"fastest {min(times):.0f} ms, slowest {max(times):.0f} ms")
    print("each run (ms):", " ".join(f"{t:.0f}" for t in times))


if __name__ == "__main__":
    main()
