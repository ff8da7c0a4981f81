"""The built game on a real X server, operated through the accessibility
bus with real clicks and key presses: a first run, a registration, a table
visit (a round dealt, a stake typed and raised, a fold) left with the forfeit, the ranking updated on screen and in DV.SAV,
choosing the player again with the mouse and the keys, a wrong then a right
password, and End Game. Run by run_desktop.sh; --screenshots DIR also saves
the registration dialog and the password prompt as they are filled in."""

import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from atspi_harness import BOX_OK, BOX_YES, Program, expect, run_steps, text, wait_for  # noqa: E402
from record_file import read_slots  # noqa: E402

NAME = "陳大文"
NO_BIG5_CODE = "😀"  # refused as typed by the name field
PASSWORD = "abc"  # stored upper case, as the field converts it
WRONG_PASSWORD = "abd"
TITLES = ["賭神", "賭聖", "賭王", "賭霸", "賭俠", "賭徒", "賭仔", "賭鬼", "賭屎"]
LEAVE_QUESTION = "中途離場，棄權當輸\n\n真的要走?"


# The lobby and its controls.

def lobby(game):
    return game.window("filler", "Player Record")


def ranking(game):
    """Rows 0..9 of the ranking grid as lists of cell texts."""
    table = game.find("table", "Ranking", within=lobby(game))
    return [[table.get_accessible_at(row, column).get_name() for column in range(3)]
            for row in range(table.get_n_rows())]


def chosen_name(game):
    """The text of the lobby's name label."""
    return game.find("label", within=lobby(game)).get_name()


def button(game, name, within=None):
    return game.find("push button", name, within=within)


def place(game, role, name):
    x, y, _, _ = game.extents(game.find(role, name, within=lobby(game)))
    return x, y


def answer_box(game, message, answer=BOX_OK):
    box, shown = game.alert()
    expect("the message box", lambda: shown, message)
    game.click(button(game, answer, within=box))
    game.wait_gone(box, "the message box")


# The steps, in order. Each starts and ends with the lobby showing.

def first_run_without_record_file(game):
    lobby(game)
    expect("the grid's headers", lambda: ranking(game)[0], ["級別", "名字", "勝:負"])
    expect("the empty ranking", lambda: ranking(game)[1:],
           [[title, "", "0:0"] for title in TITLES])
    expect("the name label", lambda: chosen_name(game), "")
    expect("the new record file", lambda: open(game.path("DV.SAV"), "rb").read(), bytes(520))
    # On a 1024 x 768 screen the buttons and the label move with the screen,
    # and grow with it: 1.28 times their size and their distances on the
    # 800 x 600 screen of the layout.
    expect("Start Game's place", lambda: place(game, "push button", "Start Game"), (806, 445))
    expect("End Game's place", lambda: place(game, "push button", "End Game"), (806, 589))

    game.click(button(game, "Start Game"))
    answer_box(game, "Name is empty\n\n請選定名字")


def register(game, screenshots):
    game.click(button(game, "New Player"))
    dialog = game.window("dialog", "New Player Registry")
    name = game.find("text", "Name", within=dialog)
    game.type_into(name, NAME + NO_BIG5_CODE)
    expect("the name field", lambda: text(name), NAME)
    password = game.find("password text", "Password", within=dialog)
    game.type_into(password, PASSWORD)
    expect("the masked password field", lambda: text(password), "*" * len(PASSWORD))
    if screenshots:
        game.screenshot(os.path.join(screenshots, "register.png"), dialog, margin=12)
    game.click(button(game, "OK", within=dialog))
    game.wait_gone(dialog, "the registration dialog")
    expect("the name label after registering", lambda: chosen_name(game), NAME)


MAIN_CAPTIONS = ["開始牌局", "派牌 $5", "退出此局", "OK", "玩下一局"]


def main_button(game):
    """The table's main button, whichever caption it shows now."""
    return wait_for("the main button",
                    lambda: next((b for c in MAIN_CAPTIONS
                                  if (b := game.find_now("push button", c)) is not None), None))


def press_main(game, caption, then):
    """Clicks the main button showing caption and waits for one of then."""
    game.click(game.find("push button", caption))
    expect(f"the main button after {caption!r}", lambda: main_button(game).get_name() in then,
           True)


def visit_table(game, losses_before):
    """At the table: a round dealt and betted by mouse and keyboard, then the
    forfeit through the menu, which counts a lost match. The lobby hides
    while the table is open and returns with the ranking."""
    game.find("push button", "開始牌局")
    expect("the lobby while the table is open", lambda: lobby_showing(game), False)
    press_main(game, "開始牌局", ["派牌 $5"])
    press_main(game, "派牌 $5", ["退出此局", "OK"])
    if main_button(game).get_name() == "退出此局":
        # The player bets or raises 100 through the stake box and the raise
        # button, whatever its caption; then folds if the round goes on.
        stake = game.find("text", "Stake")
        game.type_into(stake, "100")
        raise_button = wait_for("the raise button", lambda: next(
            (b for c in ["加注 $", "下注 $", "再加 $"]
             if (b := game.find_now("push button", c)) is not None), None))
        game.click(raise_button)
        expect("the main button after the stake",
               lambda: main_button(game).get_name() in ["退出此局", "OK", "派牌 $5"], True)
        if main_button(game).get_name() == "退出此局":
            press_main(game, "退出此局", ["玩下一局"])
    leave_table(game)
    expect("row 1 after the visit", lambda: ranking(game)[1],
           ["賭神", NAME, f"0:{losses_before + 1}"])
    expect("slot 1 of DV.SAV after the visit", lambda: read_slots(game.path("DV.SAV"))[0],
           (NAME, 0, losses_before + 1))


def leave_table(game):
    """Game, Exit and Yes to the forfeit question: back in the lobby."""
    game.click(game.find("menu item", "Game"))
    game.click(game.find("menu item", "Exit"))
    answer_box(game, LEAVE_QUESTION, answer=BOX_YES)
    expect("the lobby after the visit", lambda: lobby_showing(game), True)


def lobby_showing(game):
    return game.find_now("filler", "Player Record") is not None


def start_new_player(game):
    game.click(button(game, "Start Game"))
    visit_table(game, losses_before=0)


def choose_with_mouse_and_keys(game):
    game.click(game.find("table cell", NAME, within=lobby(game)))
    expect("the name label after a click on the row", lambda: chosen_name(game), NAME)
    game.key("Down")
    expect("the name label on the empty row 2", lambda: chosen_name(game), "")
    game.key("Up")
    expect("the name label back on row 1", lambda: chosen_name(game), NAME)


def wrong_then_right_password(game, screenshots):
    game.click(button(game, "Start Game"))
    prompt = game.window("dialog", "Password")
    entry = game.find("password text", "Password", within=prompt)
    game.type_into(entry, WRONG_PASSWORD)
    game.click(button(game, "OK", within=prompt))
    answer_box(game, "密碼錯誤！")
    expect("the entry after a wrong password", lambda: text(entry), "*" * len(WRONG_PASSWORD))
    game.click(entry)
    game.key("ctrl+a", "BackSpace")
    game.type_into(entry, PASSWORD)  # as registered; the prompt reads it as registration did
    expect("the new entry", lambda: text(entry), "*" * len(PASSWORD))
    if screenshots:
        game.screenshot(os.path.join(screenshots, "password.png"), prompt, margin=12)
    game.click(button(game, "OK", within=prompt))
    game.wait_gone(prompt, "the password prompt")
    visit_table(game, losses_before=1)


def end_game(game):
    game.click(button(game, "End Game"))
    expect("the exit status", game.wait_exit, 0)


def main():
    screenshots = sys.argv[2] if len(sys.argv) > 2 and sys.argv[1] == "--screenshots" else None
    steps = [
        first_run_without_record_file,
        lambda game: register(game, screenshots),
        start_new_player,
        choose_with_mouse_and_keys,
        lambda game: wrong_then_right_password(game, screenshots),
        end_game,
    ]
    # A fixed time of day, so that every run deals the same cards.
    with Program(args=("--seed", "45296789")) as game:
        if not run_steps(game, steps, "lobby_desktop_failure.png"):
            return 1
    print("passed")
    return 0


if __name__ == "__main__":
    sys.exit(main())
