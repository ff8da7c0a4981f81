"""The hand history on a real X server, read through the accessibility bus
as a screen-reader user reads it: opened from the Game menu during a round,
following the round as it is played, opened again with Ctrl+H, saved
through the file dialog as UTF-8 text, and closed with the table. Run by
run_desktop.sh."""

import os
import shutil
import sys
import tempfile

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from atspi_harness import (BOX_YES, Program, StepFailed, descendants, expect,  # noqa: E402
                           has_state, run_steps, text, wait_for)
from gi.repository import Atspi  # noqa: E402
from record_file import record, write_file  # noqa: E402

PLAYER = "Ann Lee"
PASSWORD = "ANN"
# The first round of this time of day: the computer bets on street 1.
SEED = "45296790"
TITLE = "Hand History"
LEAVE_QUESTION = "中途離場，棄權當輸\n\n真的要走?"
# What Qt's item views show a screen reader as their rows.
ROW_ROLES = ("tree item", "table cell", "list item")


def start_table(game):
    """The player, chosen in the lobby and let in by the password, sits
    down and the first round is set up."""
    game.click(game.find("table cell", PLAYER))
    game.click(game.find("push button", "Start Game"))
    prompt = game.window("dialog", "Password")
    game.type_into(game.find("password text", "Password", within=prompt), PASSWORD)
    game.click(game.find("push button", "OK", within=prompt))
    game.click(game.find("push button", "開始牌局"))
    game.find("push button", "派牌 $5")


def choose(game, menu, item):
    game.click(game.find("menu item", menu))
    game.click(game.find("menu item", item))


def history(game):
    return game.window(None, TITLE)


def rows(game):
    """What a screen reader reads of the list, row by row, newest round
    first (the rows of the entries that are open)."""
    tree = game.find("tree", "Rounds, newest first", within=history(game))
    return [text(o) for o in descendants(tree) if o.get_role_name() in ROW_ROLES]


def first_row(game):
    found = rows(game)
    return found[0] if found else None


def close_history(game):
    window = history(game)
    game.click(game.find("push button", "Close", within=window))
    game.wait_gone(window, "the hand history")


def press_on_table(game, keys):
    """Keys for the table: a click on its felt (a caption that takes no
    click) makes it the active window, which gets them."""
    game.click(game.find("label", "現有籌碼 $"))
    game.key(keys)


def read_during_a_round(game):
    start_table(game)
    game.click(game.find("push button", "派牌 $5"))
    game.find("push button", "退出此局")
    choose(game, "Game", "Hand History")
    expect("the newest round", lambda: first_row(game), "Match 1, round 1: in play")
    listed = rows(game)
    hole = next((row for row in listed if row.startswith("Hole cards: ")), "")
    if not hole.startswith(f"Hole cards: {PLAYER} ") or not hole.endswith(", Computer not shown"):
        raise StepFailed(f"the hole cards read {hole!r}")
    street = next((row for row in listed if row.startswith("Street 1: Computer ")), "")
    if street.count(" of ") != 2:
        raise StepFailed(f"street 1 is not read with its cards by name: {street!r}")
    bet = next((row for row in listed if row.startswith("Computer bets $")), "")
    if ", saying “我下注 $" not in bet:
        raise StepFailed(f"the bet is not read with the computer's words: {listed}")
    close_history(game)


def follow_the_fold_and_open_with_ctrl_h(game):
    game.click(game.find("push button", "退出此局"))  # the player folds
    press_on_table(game, "ctrl+h")
    expect("the round after the fold",
           lambda: (first_row(game) or "").startswith(f"Match 1, round 1: {PLAYER} folds, "
                                                      "Computer takes $"), True)
    expect("the fold, read last on street 1",
           lambda: [row for row in rows(game) if row.endswith(" folds")], [f"{PLAYER} folds"])


def save_through_the_file_dialog(game, folder):
    target = os.path.join(folder, "history.txt")
    game.click(game.find("push button", "Save As…", within=history(game)))
    dialog = game.window("dialog", "Save Hand History")
    name = wait_for("the file name field", lambda: next(
        (o for o in descendants(dialog)
         if o.get_role_name() == "text" and has_state(o, Atspi.StateType.EDITABLE)
         and text(o) == "hand-history.txt"), None))
    game.click(name)
    game.key("ctrl+a", "BackSpace")
    game.type_into(name, target)
    expect("the file name typed", lambda: text(name), target)
    game.key("Return")
    game.wait_gone(dialog, "the file dialog")
    saved = wait_for("the saved file",
                     lambda: os.path.exists(target) and open(target, "rb").read())
    lines = saved.decode("utf-8").split("\n")
    expect("the saved file's first lines", lambda: lines[:3],
           [f"Durorave hand history: {PLAYER}", "Newest round first.", ""])
    if not lines[3].startswith(f"Match 1, round 1: {PLAYER} folds, Computer takes $"):
        raise StepFailed(f"the saved file lists {lines[3]!r} first")
    said = [line for line in lines if line.startswith("  Computer says ")]
    if len(said) != 1 or not said[0].startswith("  Computer says “走得快，算你知機 \U0002037E面 $"):
        raise StepFailed(f"the computer's words saved as {said}")

def close_with_the_table(game):
    """Game, Exit from the keyboard: with no window manager to place it, the
    history lies over the table's menu bar."""
    window = history(game)
    press_on_table(game, "alt+g")
    game.find("menu item", "Exit")
    game.key("x")
    box, shown = game.alert()
    expect("the forfeit question", lambda: shown, LEAVE_QUESTION)
    game.click(game.find("push button", BOX_YES, within=box))
    game.wait_gone(window, "the hand history")
    game.click(game.find("push button", "End Game"))
    expect("the exit status", game.wait_exit, 0)


def main():
    folder = tempfile.mkdtemp(prefix="durorave-history-")
    write_file(os.path.join(folder, "DV.SAV"), [record(PLAYER, 3, 2, PASSWORD)])
    steps = [
        read_during_a_round,
        follow_the_fold_and_open_with_ctrl_h,
        lambda game: save_through_the_file_dialog(game, folder),
        close_with_the_table,
    ]
    try:
        with Program(args=("--seed", SEED), folder=folder) as game:
            if not run_steps(game, steps, "hand_history_desktop_failure.png"):
                return 1
    finally:
        shutil.rmtree(folder, ignore_errors=True)
    print("passed")
    return 0


if __name__ == "__main__":
    sys.exit(main())
