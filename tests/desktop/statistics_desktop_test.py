"""The statistics on a real X server, read through the accessibility bus as
a screen-reader user reads them: two rounds played and kept in the hand
database, Game → Statistics at the table read figure by figure and chart by
chart in words, then the lobby's Statistics button for the same player once
the match has been left. Run by run_desktop.sh."""

import os
import shutil
import sys
import tempfile

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from atspi_harness import BOX_YES, StepFailed, descendants, expect, run_steps, text, Program  # noqa: E402
from hand_history_desktop_test import (LEAVE_QUESTION, PASSWORD, PLAYER, ROW_ROLES, SEED,  # noqa: E402
                                       choose, press_on_table, start_table)
from record_file import record, write_file  # noqa: E402

TITLE = "統計"
MONEY_CHART = "最近一次入座每局後的錢"


def play_two_rounds(game):
    """Each round dealt, then folded at once."""
    start_table(game)
    for _ in range(2):
        game.click(game.find("push button", "派牌 $5"))
        game.click(game.find("push button", "退出此局"))
        game.click(game.find("push button", "玩下一局"))


def figures(window):
    """The figures table as a screen reader reads it: name, value, ..."""
    return [text(o) for o in descendants(window) if o.get_role_name() in ROW_ROLES]


def figure(window, name):
    cells = figures(window)
    return cells[cells.index(name) + 1] if name in cells[:-1] else None


def statistics(game):
    return game.window(None, TITLE)


def read_at_the_table(game):
    choose(game, "Game", "Statistics")
    window = statistics(game)
    expect("the rounds played", lambda: figure(window, "已玩局數"), "2")
    expect("the folds", lambda: figure(window, "你退出"), "2（100.0%）")
    # The match plays on: none decided yet.
    expect("the matches", lambda: figure(window, "已玩場數"), "1（贏 0，輸 0）")
    chart = game.find(None, MONEY_CHART, within=window)
    told = chart.get_description()
    if not told.startswith("最近一次入座 2 局後的錢：第一局後 $"):
        raise StepFailed(f"the money chart is told as {told!r}")
    game.click(game.find("push button", "關閉(C)", within=window))
    game.wait_gone(window, "the statistics")


def read_from_the_lobby(game):
    """The match left counts as lost, as in the ranking."""
    press_on_table(game, "alt+g")
    game.find("menu item", "Exit")
    game.key("x")
    box, shown = game.alert()
    expect("the forfeit question", lambda: shown, LEAVE_QUESTION)
    game.click(game.find("push button", BOX_YES, within=box))
    game.click(game.find("push button", "Statistics"))
    window = statistics(game)
    expect("the matches", lambda: figure(window, "已玩場數"), "1（贏 0，輸 1）")
    expect("the rounds played", lambda: figure(window, "已玩局數"), "2")
    game.click(game.find("push button", "關閉(C)", within=window))
    game.wait_gone(window, "the statistics")
    game.click(game.find("push button", "End Game"))
    expect("the exit status", game.wait_exit, 0)


def main():
    folder = tempfile.mkdtemp(prefix="durorave-statistics-")
    write_file(os.path.join(folder, "DV.SAV"), [record(PLAYER, 3, 2, PASSWORD)])
    steps = [play_two_rounds, read_at_the_table, read_from_the_lobby]
    try:
        with Program(args=("--seed", SEED), folder=folder) as game:
            if not run_steps(game, steps, "statistics_desktop_failure.png"):
                return 1
    finally:
        shutil.rmtree(folder, ignore_errors=True)
    print("passed")
    return 0


if __name__ == "__main__":
    sys.exit(main())
