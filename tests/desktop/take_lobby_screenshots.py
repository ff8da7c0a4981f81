"""The lobby filling the screen for the documentation, its controls grown
with its picture, taken on the X server of run_desktop.sh:

    DURORAVE_XVFB_SCREEN=1920x1080 \\
        tests/desktop/run_desktop.sh build tests/desktop/take_lobby_screenshots.py \\
        docs/lobby-fullhd.png
    DURORAVE_XVFB_SCREEN=3840x2160 \\
        tests/desktop/run_desktop.sh build tests/desktop/take_lobby_screenshots.py \\
        docs/lobby-4k.png 2

The optional second argument is the device pixel ratio (QT_SCALE_FACTOR),
as a 4K screen has it."""

import os
import shutil
import sys
import tempfile

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from atspi_harness import Program  # noqa: E402
from record_file import record, write_file  # noqa: E402
from take_table_screenshots import settled_screenshot  # noqa: E402


def main():
    path = os.path.abspath(sys.argv[1])
    ratio = sys.argv[2] if len(sys.argv) > 2 else "1"
    folder = tempfile.mkdtemp(prefix="durorave-shots-")
    write_file(os.path.join(folder, "DV.SAV"),
               [record("Ann Lee", 7, 5, "ann"), record("Bob", 3, 4, "")])
    try:
        with Program(folder=folder, environment={"QT_SCALE_FACTOR": ratio}) as game:
            game.find("label", "Ann Lee", within=game.window("filler", "Player Record"))
            settled_screenshot(game, path, timeout=120)
    finally:
        shutil.rmtree(folder, ignore_errors=True)
    print("screenshot in", path)


if __name__ == "__main__":
    main()
