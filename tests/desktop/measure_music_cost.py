"""Measures what the game costs with the table open and music playing,
against FluidSynth's own player (the fluidsynth program) playing the same
tune with the same sound font, side by side:

- CPU: the share of one core each process takes over the same seconds, once
  both are playing (fonts loaded; `--settle` seconds after the start).
- Memory: each process's peak resident set (VmHWM) at the end, and that of
  a bare Qt window (durorave-bare-window): the game's goal is at most the
  bare window plus FluidSynth plus 10 MB.

Both play tune 5 through FluidSynth's "file" driver into /dev/null, paced
in real time, at the game's gain. FluidSynth's player runs twice, with its
default (all samples loaded) and with dynamic sample loading as the game
uses it. Not a test: a measurement, run by hand on the X server of
run_desktop.sh:

    tests/desktop/run_desktop.sh build tests/desktop/measure_music_cost.py \\
        [--runs N] [--settle S] [--seconds S] FONT...
"""

import argparse
import os
import shutil
import statistics
import subprocess
import tempfile
import time

from atspi_harness import Program
from lobby_desktop_test import button, leave_table, lobby
from record_file import record, write_file

NAME = "ANN"
TICKS = os.sysconf("SC_CLK_TCK")


def cpu_seconds(pid):
    with open(f"/proc/{pid}/stat") as stat:
        fields = stat.read().rsplit(")", 1)[1].split()
    return (int(fields[11]) + int(fields[12])) / TICKS  # utime + stime


def peak_mb(pid):
    with open(f"/proc/{pid}/status") as status:
        for line in status:
            if line.startswith("VmHWM:"):
                return int(line.split()[1]) / 1024
    raise RuntimeError("no VmHWM")


def fluidsynth(font, tune, dynamic):
    command = ["fluidsynth", "-ni", "-q", "-g", "0.5", "-a", "file",
               "-o", "audio.file.name=/dev/null", "-o", "audio.file.type=raw"]
    if dynamic:
        command += ["-o", "synth.dynamic-sample-loading=1"]
    return subprocess.Popen([*command, font, tune], stdin=subprocess.DEVNULL,
                            stdout=subprocess.DEVNULL)


def table_with_tune_5(game):
    game.click(game.find("table cell", NAME, within=lobby(game)))
    game.click(button(game, "Start Game"))
    prompt = game.window("dialog", "Password")
    game.click(button(game, "OK", within=prompt))
    game.find("push button", "開始牌局")
    game.click(game.find("menu item", "Options"))
    game.click(game.find("menu item", lambda name: name.startswith("Music 5")))


def bare_window_peak(build):
    window = subprocess.Popen([os.path.join(build, "tools", "durorave-bare-window")])
    time.sleep(1.5)
    peak = peak_mb(window.pid)
    window.terminate()
    window.wait()
    return peak


def one_run(font, folder, build, settle, seconds):
    tune = os.path.join(folder, "05.MID")
    environment = {"DURORAVE_SOUND_FONT": font, "DURORAVE_AUDIO_DRIVER": "file",
                   "DURORAVE_AUDIO_FILE": "/dev/null"}
    with Program(folder=folder, environment=environment) as game:
        table_with_tune_5(game)
        players = {"fluidsynth": fluidsynth(font, tune, dynamic=False),
                   "fluidsynth, dynamic": fluidsynth(font, tune, dynamic=True)}
        time.sleep(settle)
        pids = {"durorave": game.process.pid, **{k: p.pid for k, p in players.items()}}
        before = {name: cpu_seconds(pid) for name, pid in pids.items()}
        time.sleep(seconds)
        result = {name: (cpu_seconds(pid) - before[name]) / seconds * 100
                  for name, pid in pids.items()}
        result = {name: (share, peak_mb(pids[name])) for name, share in result.items()}
        for player in players.values():
            if player.poll() is not None:
                raise RuntimeError("fluidsynth ended before the measurement did")
            player.terminate()
            player.wait()
        leave_table(game)
    result["bare window"] = (0.0, bare_window_peak(build))
    return result


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--runs", type=int, default=10)
    parser.add_argument("--settle", type=float, default=10)
    parser.add_argument("--seconds", type=float, default=20)
    parser.add_argument("fonts", nargs="+")
    options = parser.parse_args()
    build = os.path.dirname(os.environ["DURORAVE_BINARY"])
    folder = tempfile.mkdtemp(prefix="durorave-game-")
    music = os.environ["DURORAVE_MUSIC_DIR"]
    for name in os.listdir(music):
        if name.endswith(".MID"):
            shutil.copy(os.path.join(music, name), folder)
    write_file(os.path.join(folder, "DV.SAV"), [record(NAME)])
    try:
        for font in options.fonts:
            runs = [one_run(font, folder, build, options.settle, options.seconds)
                    for _ in range(options.runs)]
            print(f"{font}: {options.runs} runs, CPU over {options.seconds:.0f} s "
                  f"after {options.settle:.0f} s")
            medians = {}
            for name in runs[0]:
                share = statistics.median(r[name][0] for r in runs)
                peak = statistics.median(r[name][1] for r in runs)
                medians[name] = (share, peak)
                print(f"  {name}: CPU {share:.2f} % of a core, peak resident {peak:.1f} MB"
                      f"  (CPU each run: {' '.join(f'{r[name][0]:.2f}' for r in runs)})")
            game_cpu, game_peak = medians["durorave"]
            bare = medians["bare window"][1]
            for player in ["fluidsynth", "fluidsynth, dynamic"]:
                cpu, peak = medians[player]
                print(f"  against {player}: CPU {game_cpu / cpu:.2f}x; memory "
                      f"{game_peak:.1f} MB against {bare:.1f} + {peak:.1f} + 10 = "
                      f"{bare + peak + 10:.1f} MB")
    finally:
        shutil.rmtree(folder, ignore_errors=True)


if __name__ == "__main__":
    main()
