"""A screenshot of the hand history after four rounds, for the
documentation, taken on the X server of run_desktop.sh:

    tests/desktop/run_desktop.sh build tests/desktop/take_history_screenshot.py docs

writes docs/hand-history.png: the history window alone, its newest round
open and the rounds before it closed, as the window leaves them."""

import os
import shutil
import sys
import tempfile

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from atspi_harness import Program, expect  # noqa: E402
from hand_history_desktop_test import (PASSWORD, PLAYER, SEED, choose, first_row,  # noqa: E402
                                       history, start_table)
from record_file import record, write_file  # noqa: E402

STAKE = object()
# What the player presses, and what the table then shows, round by round
# as this time of day deals them.
STEPS = [
    # The computer bets three streets and drops out at the player's bet.
    ("派牌 $5", "跟 $552"), ("跟 $552", "跟 $163"), ("跟 $163", "跟 $6"), ("跟 $6", "下注 $"),
    (STAKE, "OK"),
    # A bet followed, then the player, with the say, folds.
    ("OK", "派牌 $5"), ("派牌 $5", "跟 $396"), ("跟 $396", "下注 $"), ("退出此局", "玩下一局"),
    # A fold at the computer's first bet.
    ("玩下一局", "派牌 $5"), ("派牌 $5", "跟 $282"), ("退出此局", "玩下一局"),
    # The computer stakes everything on street 3 and wins at the showdown.
    ("玩下一局", "派牌 $5"), ("派牌 $5", "跟 $28"), ("跟 $28", "跟 $209"), ("跟 $209", "跟 $9438"),
    ("跟 $9438", "OK"),
]


def play(game):
    for press, then in STEPS:
        if press is STAKE:
            game.type_into(game.find("text", "Stake"), "50")
            game.click(game.find("push button", "下注 $"))
        else:
            game.click(game.find("push button", press))
        game.find("push button", then)


def main():
    out = os.path.abspath(sys.argv[1])
    folder = tempfile.mkdtemp(prefix="durorave-shots-")
    write_file(os.path.join(folder, "DV.SAV"), [record(PLAYER, 3, 2, PASSWORD)])
    try:
        with Program(args=("--seed", SEED), folder=folder) as game:
            start_table(game)
            play(game)
            choose(game, "Game", "Hand History")
            expect("the newest round", lambda: first_row(game),
                   "Match 1, round 4: Computer wins the pot of $19360")
            game.screenshot(os.path.join(out, "hand-history.png"), history(game))
    finally:
        shutil.rmtree(folder, ignore_errors=True)
    print("screenshot in", out)


if __name__ == "__main__":
    main()
