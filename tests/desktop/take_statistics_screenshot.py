"""A screenshot of the statistics after four rounds, for the documentation,
taken on the X server of run_desktop.sh:

    tests/desktop/run_desktop.sh build tests/desktop/take_statistics_screenshot.py docs

writes docs/statistics.png: the statistics window alone, opened from the
table's Game menu."""

import os
import shutil
import sys
import tempfile

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from atspi_harness import Program, expect  # noqa: E402
from hand_history_desktop_test import PASSWORD, PLAYER, SEED, choose, start_table  # noqa: E402
from record_file import record, write_file  # noqa: E402
from statistics_desktop_test import figure, statistics  # noqa: E402
from take_history_screenshot import play  # noqa: E402


def main():
    out = os.path.abspath(sys.argv[1])
    folder = tempfile.mkdtemp(prefix="durorave-shots-")
    write_file(os.path.join(folder, "DV.SAV"), [record(PLAYER, 3, 2, PASSWORD)])
    try:
        with Program(args=("--seed", SEED), folder=folder) as game:
            start_table(game)
            play(game)
            choose(game, "Game", "Statistics")
            window = statistics(game)
            expect("the rounds played", lambda: figure(window, "已玩局數"), "4")
            game.screenshot(os.path.join(out, "statistics.png"), window)
    finally:
        shutil.rmtree(folder, ignore_errors=True)
    print("screenshot in", out)


if __name__ == "__main__":
    main()
