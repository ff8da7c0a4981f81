"""The built game on a machine without any sound output, as a player
without a sound card meets it: no DURORAVE_AUDIO_DRIVER, no sound server
(PulseAudio and PipeWire pointed at nothing) and no ALSA device (an empty
ALSA configuration). The first table says once, in a box of its own, that
the music is off and why, and shows No Music checked and the music items
disabled; the second table of the same run is silent without a box. Run by
run_desktop.sh."""

import os
import sys
import tempfile

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from atspi_harness import (BOX_OK, BOX_YES, Program, expect, has_state, run_steps,  # noqa: E402
                           wait_for)
from gi.repository import Atspi  # noqa: E402

NAME = "QUIET"
NOTICE_START = "The music is off: no sound output was found"
LEAVE_QUESTION = "中途離場，棄權當輸\n\n真的要走?"


def no_sound_output():
    """The program's environment with every way to a sound output closed."""
    alsa = os.path.join(tempfile.mkdtemp(prefix="durorave-alsa-"), "alsa.conf")
    open(alsa, "w").close()
    return {
        "DURORAVE_AUDIO_DRIVER": "",  # the defaults: PulseAudio, ALSA, SDL2
        "PULSE_SERVER": "unix:/nonexistent/pulse/native",
        "PIPEWIRE_REMOTE": "/nonexistent/pipewire-0",
        "ALSA_CONFIG_PATH": alsa,
        "JACK_NO_START_SERVER": "1",
    }


def answer(game, box):
    game.click(game.find("push button", BOX_OK, within=box))
    game.wait_gone(box, "the message box")


def no_music_checked(game):
    game.click(game.find("menu item", "Options"))
    item = game.find("menu item", "No Music")
    checked = has_state(item, Atspi.StateType.CHECKED)
    game.key("Escape")
    return checked


def music_items_enabled(game):
    """Whether the music items can be chosen: none can without an output."""
    game.click(game.find("menu item", "Options"))
    enabled = [has_state(game.find("menu item", name), Atspi.StateType.ENABLED)
               for name in ("Music 1", "Music 10", "Music Random", "No Music")]
    game.key("Escape")
    return enabled


def leave_table(game):
    game.click(game.find("menu item", "Game"))
    game.click(game.find("menu item", "Exit"))
    box, shown = game.alert()
    expect("the forfeit question", lambda: shown, LEAVE_QUESTION)
    game.click(game.find("push button", BOX_YES, within=box))
    game.wait_gone(box, "the forfeit question")
    game.window("filler", "Player Record")


def first_table(game):
    """The notice comes once the music tries to start, in plain words."""
    game.click(game.find("push button", "New Player"))
    dialog = game.window("dialog", "New Player Registry")
    game.type_into(game.find("text", "Name", within=dialog), NAME)
    game.click(game.find("push button", "OK", within=dialog))
    game.wait_gone(dialog, "the registration dialog")
    game.click(game.find("push button", "Start Game"))
    game.find("push button", "開始牌局")
    box, shown = game.alert()
    if not shown.startswith(NOTICE_START):
        raise AssertionError(f"the box says {shown!r}")
    for words in ("DURORAVE_AUDIO_DRIVER", "No Music"):
        if words not in shown:
            raise AssertionError(f"the notice does not name {words}: {shown!r}")
    answer(game, box)
    expect("No Music checked", lambda: no_music_checked(game), True)
    expect("the music items disabled", lambda: music_items_enabled(game), [False] * 4)
    leave_table(game)


def second_table(game):
    """Silent, No Music checked, and no box while a round is played."""
    game.click(game.find("push button", "Start Game"))
    game.find("push button", "開始牌局")
    expect("No Music checked", lambda: no_music_checked(game), True)
    expect("the music items disabled", lambda: music_items_enabled(game), [False] * 4)
    game.click(game.find("push button", "開始牌局"))
    game.click(game.find("push button", "派牌 $5"))
    wait_for("the round dealt", lambda: game.find_now("push button", "退出此局")
             or game.find_now("push button", "OK"))
    if game.find_now("alert") is not None:
        raise AssertionError("a second box at the second table")
    leave_table(game)
    if game.find_now("alert") is not None:
        raise AssertionError("a box after the second table")


def main():
    with Program(environment=no_sound_output()) as game:
        if not run_steps(game, (first_table, second_table), "no_sound_desktop_failure.png"):
            return 1
        game.click(game.find("push button", "End Game"))
        expect("the exit status", game.wait_exit, 0)
    print("passed")
    return 0


if __name__ == "__main__":
    sys.exit(main())
