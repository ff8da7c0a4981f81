"""The installed game started as the desktop menu starts it, with no game
folder yet: it makes its folder in the XDG data directory, copies the
installed tunes there, starts its record file, opens the lobby ready to
play and loads its installed music module. Run by run_desktop.sh with the
install prefix as its argument."""

import filecmp
import glob
import os
import shutil
import sys
import tempfile

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from atspi_harness import Program, enabled, expect  # noqa: E402

TUNES = [f"{n:02d}.MID" for n in range(1, 11)]


def main():
    prefix = os.path.abspath(sys.argv[1])
    data_home = tempfile.mkdtemp(prefix="durorave-data-")
    folder = os.path.join(data_home, "durorave")
    environment = {"XDG_DATA_HOME": data_home, "DURORAVE_HOME": ""}
    # The command of the installed desktop entry, found on a PATH that has
    # the prefix's bin/ as a desktop session's has /usr/bin.
    entry, = glob.glob(os.path.join(prefix, "share", "applications", "*.desktop"))
    command = next(line[len("Exec="):].split() for line in open(entry, encoding="utf-8")
                   if line.startswith("Exec="))
    program = shutil.which(command[0], path=os.path.join(prefix, "bin"))
    expect("the desktop entry's program", lambda: program, os.path.join(prefix, "bin", "durorave"))
    with Program(installed=program, args=command[1:], folder=folder,
                 environment=environment) as game:
        lobby = game.window("filler", "Player Record")
        for name in ("Start Game", "New Player"):
            control = game.find("push button", name, within=lobby)
            expect(f"{name} enabled, the tunes found", lambda: enabled(control), True)
        expect("the tunes in the game folder",
               lambda: [t for t in TUNES
                        if filecmp.cmp(game.path(t), os.path.join(prefix, "share", "durorave", t),
                                       shallow=False)],
               TUNES)
        expect("the new record file", lambda: open(game.path("DV.SAV"), "rb").read(), bytes(520))
        expect("the installed music module loaded",
               lambda: any(line.rstrip().endswith("/durorave-music.so") and
                           os.path.realpath(line.split()[-1]).startswith(os.path.realpath(prefix))
                           for line in open(f"/proc/{game.process.pid}/maps")),
               True)
        game.click(game.find("push button", "End Game", within=lobby))
        expect("the exit status", game.wait_exit, 0)
    print("passed")
    return 0


if __name__ == "__main__":
    sys.exit(main())
