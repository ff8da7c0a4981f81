"""Screenshots of the card table in the middle of a round for the
documentation, taken on the X server of run_desktop.sh with a full-HD screen:

    DURORAVE_XVFB_SCREEN=1920x1080 \\
        tests/desktop/run_desktop.sh build tests/desktop/take_table_screenshots.py docs

table-hidpi.png is the table window at a device pixel ratio of 2
(QT_SCALE_FACTOR=2), taken by durorave-table-demo, and so are help.png, the
help window open at its contents, table-english.png and
table-simplified.png, the table in English and in Simplified Chinese after
the computer has bet, and chances.png, the English table with Options → Show
Chances on (the lobby on that screen: take_lobby_screenshots.py).
table-maximized.png is the whole screen with the game's table
maximized through its menu. The X server has no window manager, so this
script makes the move and resize to the whole screen that a window manager
makes when a window asks to be maximized."""

import os
import shutil
import subprocess
import sys
import tempfile

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from atspi_harness import TIMEOUT, Program, expect, extents, wait_for  # noqa: E402
from record_file import record, write_file  # noqa: E402

# The first round of this seed: the computer bets, the player has the say.
SEED = "45296790"
TITLE = "Durorave v1.03a"


def main():
    out = os.path.abspath(sys.argv[1])
    hidpi(os.path.join(out, "table-hidpi.png"))
    help_contents(os.path.join(out, "help.png"))
    in_language(os.path.join(out, "table-english.png"), "en")
    in_language(os.path.join(out, "table-simplified.png"), "zh_CN")
    chances(os.path.join(out, "chances.png"))
    folder = tempfile.mkdtemp(prefix="durorave-shots-")
    write_file(os.path.join(folder, "DV.SAV"), [record("Ann Lee", 7, 5, "ann")])
    try:
        maximized(os.path.join(out, "table-maximized.png"), folder)
    finally:
        shutil.rmtree(folder, ignore_errors=True)
    print("screenshots in", out)


def hidpi(path):
    demo = os.path.join(os.path.dirname(os.environ["DURORAVE_BINARY"]), "durorave-table-demo")
    env = dict(os.environ, QT_SCALE_FACTOR="2")
    subprocess.run([demo, "--seed", SEED, "--name", "ANN", "--mute",
                    "--do", "click BtRunGame", "--do", "click BtRunGame",
                    "--screenshot", path], env=env, check=True, timeout=60)


def help_contents(path):
    demo = os.path.join(os.path.dirname(os.environ["DURORAVE_BINARY"]), "durorave-table-demo")
    subprocess.run([demo, "--seed", SEED, "--name", "ANN", "--mute",
                    "--do", "menu HowToPlay1", "--screenshot", path], check=True, timeout=60)


def in_language(path, language):
    demo = os.path.join(os.path.dirname(os.environ["DURORAVE_BINARY"]), "durorave-table-demo")
    subprocess.run([demo, "--seed", SEED, "--name", "Ann Lee", "--mute", "--language", language,
                    "--do", "click BtRunGame", "--do", "click BtRunGame",
                    "--screenshot", path], check=True, timeout=60)


def chances(path):
    """The table in English after the computer's bet, Options → Show Chances
    on: the player's chance and the price of the follow."""
    demo = os.path.join(os.path.dirname(os.environ["DURORAVE_BINARY"]), "durorave-table-demo")
    subprocess.run([demo, "--seed", SEED, "--name", "Ann Lee", "--mute", "--language", "en",
                    "--do", "menu ShowChances1", "--do", "click BtRunGame",
                    "--do", "click BtRunGame", "--screenshot", path], check=True, timeout=60)


def screen_size():
    width, height = subprocess.run(["xdotool", "getdisplaygeometry"], check=True,
                                   capture_output=True, text=True).stdout.split()
    return int(width), int(height)


def settled_screenshot(game, path, timeout=TIMEOUT):
    """The screen once two shots in a row are the same (a 4K screen's shot
    takes seconds: give it a longer timeout)."""
    previous = None
    def same_again():
        nonlocal previous
        game.screenshot(path)
        with open(path, "rb") as shot:
            data = shot.read()
        same = data == previous
        previous = data
        return same
    wait_for("the screen to settle", same_again, timeout)


def maximized(path, folder):
    with Program(folder=folder) as game:
        game.find("label", "Ann Lee", within=game.window("filler", "Player Record"))
        game.click(game.find("table cell", "Ann Lee"))
        game.click(game.find("push button", "Start Game"))
        prompt = game.window("dialog", "Password")
        game.type_into(game.find("password text", "Password", within=prompt), "ANN")
        game.click(game.find("push button", "OK", within=prompt))
        game.click(game.find("push button", "開始牌局"))
        game.click(game.find("push button", "派牌 $5"))
        dealt = wait_for("the round dealt", lambda: next(
            (b for c in ["退出此局", "OK"] if (b := game.find_now("push button", c)) is not None),
            None))

        game.click(game.find("menu item", "Options"))
        game.click(game.find("menu item", "Maximize"))
        window = wait_for("the table's window", lambda: subprocess.run(
            ["xdotool", "search", "--onlyvisible", "--pid", str(game.process.pid),
             "--name", TITLE], capture_output=True, text=True).stdout.split())[0]
        width, height = screen_size()
        subprocess.run(["xdotool", "windowmove", window, "0", "0",
                        "windowsize", window, str(width), str(height)], check=True)
        # The table has grown once its main button has.
        expect("the main button enlarged",
               lambda: extents(dealt)[2] > 145 * 1.5, True)
        settled_screenshot(game, path)


if __name__ == "__main__":
    main()
