"""The built game running natively on a Wayland compositor (weston's
headless back end, Qt's wayland platform), operated through the
accessibility bus: the lobby the compositor maximizes, a registration, the
table, a round dealt and betted, the About box, the record view, the help,
the hand history, the table maximized from its menu, a
message box, the forfeit and End Game. Every control is found by its
accessible name. Run by run_desktop.sh with DURORAVE_DESKTOP_SERVER=wayland;
--screenshot PNG also keeps the table after the computer's bet."""

import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from atspi_harness import (BOX_OK, BOX_YES, ON_WAYLAND, Program, children,  # noqa: E402
                           descendants, expect, extents, press, run_steps, showing, text,
                           wait_for)

NAME = "陳大文"
TABLE_TITLE = "Durorave v1.03a"
LEAVE_QUESTION = "中途離場，棄權當輸\n\n真的要走?"
MAIN_CAPTIONS = ["開始牌局", "派牌 $5", "退出此局", "OK", "玩下一局"]


def lobby(game):
    return game.window("filler", "Player Record")


def table(game):
    return game.window(None, TABLE_TITLE)


def size(obj):
    return extents(obj)[2:]


def choose(game, item):
    """A menu item of the table, pressed through its action: its menu need
    not open (a popup would need an input event of the compositor's)."""
    found = wait_for(f"menu item {item!r}", lambda: next(
        (o for o in descendants(table(game))
         if o.get_role_name() == "menu item" and o.get_name() == item), None))
    press(found)


def main_button(game):
    return wait_for("the main button",
                    lambda: next((b for c in MAIN_CAPTIONS
                                  if (b := game.find_now("push button", c)) is not None), None))


def close_window(game, window, button):
    game.click(game.find("push button", button, within=window))
    game.wait_gone(window, f"{window.get_name()!r}")


def lobby_maximized_by_the_compositor(game):
    window = lobby(game)
    width, height = size(window)
    # weston's panel keeps the top of the screen: the rest is the lobby's.
    expect("the lobby's width", lambda: size(lobby(game))[0], 1024)
    expect("the lobby fills the height below the panel", lambda: 700 <= height <= 768, True)
    for name in ("Start Game", "New Player", "End Game"):
        button = game.find("push button", name, within=window)
        x, y, w, h = extents(button)
        expect(f"{name} inside the lobby", lambda: 0 <= x and x + w <= width and y + h <= height,
               True)


def register(game):
    game.click(game.find("push button", "New Player"))
    dialog = game.window("dialog", "New Player Registry")
    name = game.find("text", "Name", within=dialog)
    game.type_into(name, NAME)
    expect("the name field", lambda: text(name), NAME)
    game.click(game.find("push button", "OK", within=dialog))
    game.wait_gone(dialog, "the registration dialog")
    expect("the name label", lambda: game.find("label", within=lobby(game)).get_name(), NAME)


def sit_down_and_bet(game, screenshot):
    game.click(game.find("push button", "Start Game"))
    expect("the table's size", lambda: size(table(game)) > (0, 0), True)
    game.click(game.find("push button", "開始牌局"))
    game.click(game.find("push button", "派牌 $5"))
    expect("the main button after the deal",
           lambda: main_button(game).get_name() in ("退出此局", "OK"), True)
    if screenshot:
        game.screenshot(screenshot)
    if main_button(game).get_name() == "退出此局":
        game.type_into(game.find("text", "Stake"), "100")
        game.click(wait_for("the raise button", lambda: next(
            (b for c in ["加注 $", "下注 $", "再加 $"]
             if (b := game.find_now("push button", c)) is not None), None)))
        expect("the main button after the stake",
               lambda: main_button(game).get_name() in ["退出此局", "OK", "派牌 $5"], True)


def about_box(game):
    choose(game, "About Durorave")
    box = game.window("dialog", "About Durorave")
    expect("the About box's version", lambda: game.find_now("label", "Version v1.03a", within=box)
           is not None, True)
    close_window(game, box, BOX_OK)


def record_view(game):
    choose(game, "Player Record")
    view = wait_for("the record view", lambda: next(
        (w for w in game.windows() if w.get_role_name() == "dialog"), None))
    grid = game.find("table", None, within=view)
    expect("the record view's titles", lambda: [grid.get_accessible_at(row, 0).get_name()
                                                for row in (1, 9)], ["賭神", "賭屎"])
    close_window(game, view, "OK")


def help_window(game):
    """The help opens beside the table (it closes with it: it has no button
    of its own to close it, only the compositor's title bar)."""
    choose(game, "How To Play")
    help_ = game.window(None, "Durorave Help 說明")
    for name in ("Contents 目錄", "Back 返回"):
        game.find("push button", name, within=help_)
    game.click(game.find("push button", "Contents 目錄", within=help_))


def hand_history(game):
    choose(game, "Hand History")
    history = game.window(None, "Hand History")
    tree = game.find("tree", "Rounds, newest first", within=history)
    expect("a round in the hand history", lambda: any(
        o.get_role_name() in ("tree item", "table cell", "list item") and text(o)
        for o in descendants(tree)), True)
    close_window(game, history, "Close")


def maximized_by_the_menu(game):
    normal = size(table(game))
    choose(game, "Maximize")
    # The screen's width but for the frame Qt draws itself on Wayland.
    expect("the maximized table's width", lambda: size(table(game))[0] >= 1000, True)
    expect("the table's height", lambda: size(table(game))[1] > normal[1], True)


def forfeit_through_a_message_box(game):
    choose(game, "Exit")
    box, shown = game.alert()
    expect("the question", lambda: shown, LEAVE_QUESTION)
    game.click(game.find("push button", BOX_YES, within=box))
    game.wait_gone(box, "the message box")
    expect("the lobby again", lambda: game.find_now("filler", "Player Record") is not None, True)


def end_game(game):
    game.click(game.find("push button", "End Game"))
    expect("the exit status", game.wait_exit, 0)


def main():
    if not ON_WAYLAND:
        print("needs a Wayland compositor: DURORAVE_DESKTOP_SERVER=wayland run_desktop.sh ...")
        return 1
    screenshot = sys.argv[2] if len(sys.argv) > 2 and sys.argv[1] == "--screenshot" else None
    steps = [
        lobby_maximized_by_the_compositor,
        register,
        lambda game: sit_down_and_bet(game, screenshot),
        about_box,
        record_view,
        help_window,
        hand_history,
        maximized_by_the_menu,
        forfeit_through_a_message_box,
        end_game,
    ]
    with Program(args=("--seed", "45296789")) as game:
        if not run_steps(game, steps, "wayland_desktop_failure.png"):
            return 1
    print("passed")
    return 0


if __name__ == "__main__":
    sys.exit(main())
