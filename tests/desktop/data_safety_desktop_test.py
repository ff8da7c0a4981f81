"""The built game on a real X server, where a player's data is at risk: the
program killed (SIGKILL) during a table visit of a password-protected player
and started again; a second copy started on a folder in use; a game folder
that cannot be made; a read-only game folder; a visit that cannot be saved,
ended by End Game or by closing the lobby. Run by run_desktop.sh."""

import os
import resource
import shutil
import signal
import sys
import tempfile
import time
import traceback

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from atspi_harness import (BOX_NO, BOX_OK, BOX_YES, Program, expect, showing, text,  # noqa: E402
                           wait_for)
from record_file import read_slots, record, write_file  # noqa: E402

NAME = "陳大文"
PASSWORD = "abc"
IMPOSTOR_PASSWORD = "xyz"
SEED = ("--seed", "45296789")
LEAVE_QUESTION = "中途離場，棄權當輸\n\n真的要走?"


def lobby(game):
    return game.window("filler", "Player Record")


def ranking(game):
    table = game.find("table", "Ranking", within=lobby(game))
    return [[table.get_accessible_at(row, column).get_name() for column in range(3)]
            for row in range(1, table.get_n_rows())]


def button(game, name, within=None):
    return game.find("push button", name, within=within)


def answer_box(game, message, answer=BOX_OK):
    box, shown = game.alert()
    expect("the message box", lambda: shown, message)
    game.click(button(game, answer, within=box))
    game.wait_gone(box, "the message box")


def register(game, name, password):
    game.click(button(game, "New Player"))
    dialog = game.window("dialog", "New Player Registry")
    game.type_into(game.find("text", "Name", within=dialog), name)
    game.type_into(game.find("password text", "Password", within=dialog), password)
    game.click(button(game, "OK", within=dialog))
    game.wait_gone(dialog, "the registration dialog")


def start_and_leave(game):
    """Start for the player who played last or was just registered, then
    Game, Exit and Yes: one lost match."""
    game.click(button(game, "Start Game"))
    game.find("push button", "開始牌局")
    game.click(game.find("menu item", "Game"))
    game.click(game.find("menu item", "Exit"))
    answer_box(game, LEAVE_QUESTION, answer=BOX_YES)
    lobby(game)


def snapshot(folder):
    """Every file of the folder with its bytes and modification time."""
    files = {}
    for name in sorted(os.listdir(folder)):
        path = os.path.join(folder, name)
        with open(path, "rb") as file:
            files[name] = (file.read(), os.stat(path).st_mtime_ns)
    return files


def killed_during_a_visit(work):
    """Killed at the table, the player comes back with one more loss, still
    guarded by the password, and the name stays theirs."""
    folder = os.path.join(work, "killed")
    os.mkdir(folder)
    with Program(args=SEED, folder=folder) as first:
        register(first, NAME, PASSWORD)
        start_and_leave(first)  # 0:1
        first.click(button(first, "Start Game"))
        first.click(first.find("push button", "開始牌局"))
        first.find("push button", "派牌 $5")
        expect("the marker of the visit", lambda: os.path.exists(first.path("DV.VISIT")), True)
        first.process.kill()
        first.process.wait()
    expect("DV.SAV while the visit ran", lambda: read_slots(os.path.join(folder, "DV.SAV"))[9],
           (NAME, 0, 1))

    with Program(args=SEED, folder=folder, with_tunes=False) as again:
        answer_box(again, f"{NAME} left a match unfinished: it counts as a loss\n\n中途離場，棄權當輸")
        expect("the ranking after the start", lambda: ranking(again)[:2],
               [["賭神", NAME, "0:2"], ["賭聖", "", "0:0"]])
        expect("DV.SAV's size", lambda: os.path.getsize(again.path("DV.SAV")), 520)
        expect("DV.SAV's first slot", lambda: read_slots(again.path("DV.SAV"))[0], (NAME, 0, 2))
        expect("the marker", lambda: os.path.exists(again.path("DV.VISIT")), False)

        # The password is still asked.
        again.click(button(again, "Start Game"))
        prompt = again.window("dialog", "Password")
        again.click(button(again, "Cancel", within=prompt))
        again.wait_gone(prompt, "the password prompt")

        # Registered again by someone else, the name still opens only with its password.
        register(again, NAME, IMPOSTOR_PASSWORD)
        again.click(button(again, "Start Game"))
        prompt = again.window("dialog", "Password")
        entry = again.find("password text", "Password", within=prompt)
        again.type_into(entry, IMPOSTOR_PASSWORD)
        expect("the entry", lambda: text(entry), "*" * len(IMPOSTOR_PASSWORD))
        again.click(button(again, "OK", within=prompt))
        answer_box(again, "密碼錯誤！")
        again.click(button(again, "Cancel", within=prompt))
        again.wait_gone(prompt, "the password prompt")
        expect("the lobby, no table opened", lambda: again.find_now("push button", "開始牌局"),
               None)
        expect("the ranking at the end", lambda: ranking(again)[:2],
               [["賭神", NAME, "0:2"], ["賭聖", "", "0:0"]])

        again.click(button(again, "End Game"))
        expect("the exit status", again.wait_exit, 0)
    expect("DV.SAV at the end", lambda: read_slots(os.path.join(folder, "DV.SAV"))[0],
           (NAME, 0, 2))


def two_copies(work):
    """The second copy on a folder in use says so and ends without touching
    a file; the first plays on and its results are kept."""
    folder = os.path.join(work, "shared")
    os.mkdir(folder)
    with Program(args=SEED, folder=folder) as first:
        register(first, NAME, "")
        start_and_leave(first)  # 0:1
        before = snapshot(folder)
        with Program(args=SEED, folder=folder, with_tunes=False) as second:
            answer_box(second, "Durorave is already running in the game folder\n"
                               f"{os.path.realpath(folder)}\n\n遊戲已經開咗")
            expect("the second copy's exit status", second.wait_exit, 0)
        expect("the folder after the second copy", lambda: snapshot(folder), before)

        start_and_leave(first)  # 0:2, the same player going on
        expect("the ranking", lambda: ranking(first)[0], ["賭神", NAME, "0:2"])
        first.click(button(first, "End Game"))
        expect("the first copy's exit status", first.wait_exit, 0)
    expect("DV.SAV at the end", lambda: read_slots(os.path.join(folder, "DV.SAV"))[0],
           (NAME, 0, 2))
    expect("the lock after the end", lambda: os.path.exists(os.path.join(folder, "DV.LOCK")),
           False)


def folder_that_cannot_be_made(work):
    """The game folder would lie under a file: the box names it, the program ends."""
    blocker = os.path.join(work, "file")
    open(blocker, "w").close()
    home = os.path.join(blocker, "durorave")
    with Program(given_folder=False, environment={"DURORAVE_HOME": home}) as game:
        answer_box(game, f"Cannot make the game folder {home}: Not a directory")
        expect("the exit status", game.wait_exit, 1)


def folder_of_ann_lee(work, name):
    """A new game folder with the tunes and Ann Lee, 7:5, alone in DV.SAV."""
    folder = os.path.join(work, name)
    os.mkdir(folder)
    for tune in os.listdir(os.environ["DURORAVE_MUSIC_DIR"]):
        if tune.endswith(".MID"):
            shutil.copy(os.path.join(os.environ["DURORAVE_MUSIC_DIR"], tune), folder)
    write_file(os.path.join(folder, "DV.SAV"), [record("Ann Lee", 7, 5)])
    return folder


def read_only_folder(work):
    """The records are shown; Start says that the folder is read-only."""
    folder = folder_of_ann_lee(work, "read-only")
    os.chmod(folder, 0o555)
    try:
        before = snapshot(folder)
        with Program(args=SEED, folder=folder, with_tunes=False) as game:
            expect("the ranking", lambda: ranking(game)[0], ["賭神", "Ann Lee", "7:5"])
            game.click(button(game, "Start Game"))
            prompt = game.window("dialog", "Password")
            game.click(button(game, "OK", within=prompt))
            game.wait_gone(prompt, "the password prompt")
            answer_box(game, f"Cannot write {os.path.realpath(folder)}/DV.VISIT: "
                             "the folder is read-only")
            expect("the lobby, no table opened",
                   lambda: game.find_now("push button", "開始牌局"), None)
            game.click(button(game, "End Game"))
            expect("the exit status", game.wait_exit, 0)
        expect("the folder", lambda: snapshot(folder), before)
    finally:
        os.chmod(folder, 0o755)


def files_of_512_bytes_at_most():
    """The system refuses to make a file longer (EFBIG, "File too large"),
    as a full disk refuses: DV.VISIT and DV.SAV cannot be saved, the lock
    file can."""
    signal.signal(signal.SIGXFSZ, signal.SIG_IGN)
    resource.setrlimit(resource.RLIMIT_FSIZE, (512, 512))


def visit_not_saved(game, folder):
    """Ann Lee's visit, whose Start's save and close's save both fail: the
    table is open all the same and says why, then the lobby is back."""
    too_large = "Cannot write {}: File too large"
    game.click(button(game, "Start Game"))
    prompt = game.window("dialog", "Password")
    game.click(button(game, "OK", within=prompt))
    game.wait_gone(prompt, "the password prompt")
    game.find("push button", "開始牌局")
    answer_box(game, too_large.format(os.path.join(os.path.realpath(folder), "DV.VISIT")))
    game.click(game.find("menu item", "Game"))
    game.click(game.find("menu item", "Exit"))
    answer_box(game, LEAVE_QUESTION, answer=BOX_YES)
    answer_box(game, too_large.format(os.path.join(os.path.realpath(folder), "DV.SAV")))
    expect("the ranking", lambda: ranking(game)[0], ["賭神", "Ann Lee", "7:6"])
    return (too_large.format(os.path.join(os.path.realpath(folder), "DV.SAV")) +
            "\n\nThe results are not saved: quit and lose them?\n\n成績未能儲存，真的要走?")


def start_not_saved(work):
    """The Start's save runs while the table opens; when it fails, the table
    is open all the same and says why; the close cannot save either, and End
    Game asks before the results go. The folder is left as it was."""
    folder = folder_of_ann_lee(work, "start-not-saved")
    before = snapshot(folder)
    with Program(args=SEED, folder=folder, with_tunes=False,
                 preexec=files_of_512_bytes_at_most) as game:
        question = visit_not_saved(game, folder)
        game.click(button(game, "End Game"))
        answer_box(game, question, answer=BOX_YES)
        expect("the exit status", game.wait_exit, 0)
    expect("the folder", lambda: snapshot(folder), before)


def lobby_closed_unsaved(work):
    """Closing the lobby as a window manager does (Alt+F4, the title bar's
    close box) is End Game: after a visit that could not be saved it asks
    before the results go; No keeps the game running, Yes ends it."""
    folder = folder_of_ann_lee(work, "lobby-closed")
    before = snapshot(folder)
    with Program(args=SEED, folder=folder, with_tunes=False,
                 preexec=files_of_512_bytes_at_most) as game:
        question = visit_not_saved(game, folder)
        game.close_window("Player Record")
        answer_box(game, question, answer=BOX_NO)
        expect("the lobby, still there", lambda: showing(lobby(game)), True)
        expect("the program, still running", lambda: game.process.poll(), None)
        game.close_window("Player Record")
        answer_box(game, question, answer=BOX_YES)
        expect("the exit status", game.wait_exit, 0)
    expect("the folder", lambda: snapshot(folder), before)


def main():
    work = tempfile.mkdtemp(prefix="durorave-safety-")
    steps = [killed_during_a_visit, two_copies, folder_that_cannot_be_made, read_only_folder,
             start_not_saved, lobby_closed_unsaved]
    for step in steps:
        began = time.monotonic()
        try:
            step(work)
        except Exception:
            traceback.print_exc()
            print(f"failed: {step.__name__}", file=sys.stderr)
            return 1
        print(f"{step.__name__} done in {time.monotonic() - began:.1f} s")
    print("passed")
    return 0


if __name__ == "__main__":
    sys.exit(main())
