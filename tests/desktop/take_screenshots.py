"""Screenshots of the lobby, the registration dialog and the password
prompt for the documentation, taken on the X server of run_desktop.sh:

    tests/desktop/run_desktop.sh build tests/desktop/take_screenshots.py docs

The lobby shows a ranking of a few players, one of them with the Hong Kong
character U+2037E in the name."""

import os
import shutil
import sys
import tempfile

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from atspi_harness import Program, expect, text  # noqa: E402
from record_file import record, write_file  # noqa: E402

PLAYERS = [
    record("賭俠阿星", 12, 3, "zoe"),
    record("李\U0002037E仔", 9, 4),
    record("Ann Lee", 7, 5),
    record("陳大文", 4, 6),
    record("Bobby", 2, 8),
]


def main():
    out = os.path.abspath(sys.argv[1])
    # A game folder with the ranking in place before the program starts.
    folder = tempfile.mkdtemp(prefix="durorave-shots-")
    write_file(os.path.join(folder, "DV.SAV"), PLAYERS)
    try:
        take(out, folder)
    finally:
        shutil.rmtree(folder, ignore_errors=True)
    print("screenshots in", out)


def take(out, folder):
    with Program(folder=folder) as game:
        lobby = game.window("filler", "Player Record")
        game.find("table cell", "賭俠阿星", within=lobby)
        game.find("label", "賭俠阿星", within=lobby)
        game.screenshot(os.path.join(out, "lobby.png"))

        game.click(game.find("push button", "New Player"))
        dialog = game.window("dialog", "New Player Registry")
        name = game.find("text", "Name", within=dialog)
        game.type_into(name, "周潤發")
        expect("the name", lambda: text(name), "周潤發")
        password = game.find("password text", "Password", within=dialog)
        game.type_into(password, "chow")
        expect("the password", lambda: text(password), "****")
        game.screenshot(os.path.join(out, "register.png"), dialog, margin=12)
        game.click(game.find("push button", "Cancal", within=dialog))
        game.wait_gone(dialog, "the registration dialog")

        game.click(game.find("push button", "Start Game"))
        prompt = game.window("dialog", "Password")
        entry = game.find("password text", "Password", within=prompt)
        game.type_into(entry, "ZOE")
        expect("the entry", lambda: text(entry), "***")
        game.screenshot(os.path.join(out, "password.png"), prompt, margin=12)
        game.click(game.find("push button", "Cancel", within=prompt))
        game.wait_gone(prompt, "the password prompt")
        game.click(game.find("push button", "End Game"))
        expect("the exit status", game.wait_exit, 0)


if __name__ == "__main__":
    main()
