"""Operates the built game on an X server as a person or a screen-reader
user would: controls are found through the accessibility bus (AT-SPI) by
role and name, clicked with the real mouse at their centre, and typed into
with real key presses (xdotool). Every wait polls with a timeout; nothing
sleeps for a fixed time. With DURORAVE_DESKTOP_SLOW set, every wait longer
than half a second is reported.

On a Wayland compositor (WAYLAND_DISPLAY set, as run_desktop.sh does with
DURORAVE_DESKTOP_SERVER=wayland) no client may move the pointer or press
keys, and weston's headless back end has no input device: a control is
pressed through its accessible action, as a screen reader does, and text
is entered through its accessible text. Windows there know no position of
their own, so extents are within the window."""

import os
import shutil
import subprocess
import sys
import tempfile
import time
import traceback

import gi
from Xlib import X, Xatom, display as xdisplay
from Xlib.protocol import event as xevent

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi, GLib  # noqa: E402

ON_WAYLAND = bool(os.environ.get("WAYLAND_DISPLAY"))
TIMEOUT = 10.0
# The buttons of Qt's own boxes as a screen reader names them, in the
# language the game starts in: Traditional Chinese (Qt's qtbase_zh_TW).
BOX_YES, BOX_NO, BOX_OK = "是(Y)", "否(N)", "確定"
POLL = 0.02
# Longer than the double-click interval (Qt's default is 400 ms): a second
# click on the same spot within it is a double-click, which the table takes
# as one click.
DOUBLE_CLICK_S = 0.5


class StepFailed(AssertionError):
    pass


def wait_for(what, predicate, timeout=TIMEOUT):
    """The first true value of predicate(), polled until timeout."""
    began = time.monotonic()
    deadline = began + timeout
    last_error = None
    while True:
        try:
            value = predicate()
            if value:
                if os.environ.get("DURORAVE_DESKTOP_SLOW") and time.monotonic() - began > 0.5:
                    print(f"  waited {time.monotonic() - began:.1f} s for {what}")
                return value
        except GLib.Error as error:  # an object of a window that just closed
            last_error = error
        if time.monotonic() > deadline:
            detail = f" (last error: {last_error.message})" if last_error else ""
            raise StepFailed(f"timed out after {timeout:g} s waiting for {what}{detail}")
        time.sleep(POLL)


def expect(what, read, expected, timeout=TIMEOUT):
    """Waits until read() gives expected; fails with what it gave last."""
    seen = []

    def reads_expected():
        seen[:] = [read()]
        return seen[0] == expected

    try:
        wait_for(what, reads_expected, timeout)
    except StepFailed:
        raise StepFailed(f"{what}: expected {expected!r}, got {seen[0] if seen else None!r}")


def press(obj):
    """The control's own accessible action: Press for a button or a menu
    item, Toggle for a check box."""
    names = [obj.get_action_name(i) for i in range(obj.get_n_actions())]
    for wanted in ("Press", "Toggle", "SetFocus"):
        if wanted in names:
            try:
                obj.do_action(names.index(wanted))
            except GLib.Error as error:
                # An action that opens a modal box answers only once the box
                # has closed; it was delivered, and what it does is waited for.
                if "Did not receive a reply" not in error.message:
                    raise
            return
    raise StepFailed(f"{obj.get_role_name()} {obj.get_name()!r} has no action to press: {names}")


def xdotool(*args):
    subprocess.run(["xdotool", *args], check=True)


def _keysym(character):
    code = ord(character)
    return code if 0x20 <= code <= 0x7E or 0xA0 <= code <= 0xFF else 0x1000000 + code


class _Keyboard:
    """Binds the characters to be typed that the keyboard lacks to spare
    keys, once and before they are typed. Left to xdotool, a key would be
    rebound for each such character while the program may still be reading
    the one before, and characters get lost."""

    def __init__(self):
        self._display = xdisplay.Display()
        first = self._display.display.info.min_keycode
        count = self._display.display.info.max_keycode - first + 1
        mapping = self._display.get_keyboard_mapping(first, count)
        self._spare = [first + i for i, syms in enumerate(mapping) if not any(syms)]
        self._bound = {sym for syms in mapping for sym in syms if sym}

    def bind(self, characters):
        for character in characters:
            sym = _keysym(character)
            if sym in self._bound:
                continue
            if not self._spare:
                raise StepFailed("no spare key left to type " + character)
            self._display.change_keyboard_mapping(self._spare.pop(), [(sym, sym)])
            self._bound.add(sym)
        self._display.sync()


_keyboard = None


def bind_keys(characters):
    global _keyboard
    if _keyboard is None:
        _keyboard = _Keyboard()
    _keyboard.bind(characters)


def showing(obj):
    try:
        return obj.get_state_set().contains(Atspi.StateType.SHOWING)
    except GLib.Error:
        return False


def has_state(obj, state):
    try:
        return obj.get_state_set().contains(state)
    except GLib.Error:
        return False


def enabled(obj):
    return has_state(obj, Atspi.StateType.ENABLED)


def children(obj):
    for i in range(obj.get_child_count()):
        child = obj.get_child_at_index(i)
        if child is not None:
            yield child


def descendants(obj):
    for child in children(obj):
        yield child
        yield from descendants(child)


def text(obj):
    """What a screen reader reads: the text of an edit box, else the name. A
    password field withholds its text and tells only its length, shown here
    as one "*" per character, as on the screen."""
    role = obj.get_role_name()
    if role == "password text":
        return "*" * obj.get_character_count()
    if role == "text":
        return obj.get_text(0, obj.get_character_count())
    return obj.get_name()


def extents(obj):
    """Left, top, width and height on the screen."""
    box = obj.get_extents(Atspi.CoordType.SCREEN)
    return box.x, box.y, box.width, box.height


def matches(obj, role, name):
    if role is not None and obj.get_role_name() != role:
        return False
    if name is None:
        return True
    return name(obj.get_name()) if callable(name) else obj.get_name() == name


def run_steps(game, steps, failure_shot):
    """Runs each step on the game in turn; on the first that fails, prints
    why, keeps a screenshot named failure_shot and returns False."""
    for number, step in enumerate(steps, 1):
        began = time.monotonic()
        try:
            step(game)
        except Exception:
            traceback.print_exc()
            shot = os.path.abspath(failure_shot)
            try:
                game.screenshot(shot)
                print(f"the screen at the failure: {shot}", file=sys.stderr)
            except Exception:
                pass
            return False
        print(f"step {number} done in {time.monotonic() - began:.1f} s")
    return True


class Program:
    """The built durorave, started in a game folder of its own. With
    `installed`, that program is started as the desktop menu starts it: no
    folder given, so it prepares its own game folder, which `folder` then
    names; `environment` is added to the program's. With given_folder
    false, the built program too finds its folder as the installed one
    does. `preexec` runs in the child before the program starts."""

    def __init__(self, args=(), folder=None, with_tunes=True, installed=None,
                 environment=None, given_folder=True, preexec=None):
        self.binary = installed or os.environ["DURORAVE_BINARY"]
        self._own_folder = folder is None
        self.folder = folder or tempfile.mkdtemp(prefix="durorave-game-")
        if with_tunes and not installed and given_folder:
            music = os.environ["DURORAVE_MUSIC_DIR"]
            for name in sorted(os.listdir(music)):
                if name.endswith(".MID"):
                    shutil.copy(os.path.join(music, name), self.folder)
        given = given_folder and not installed
        command = [self.binary, "--dir", self.folder, *args] if given else [self.binary, *args]
        self.started = time.monotonic()
        self.process = subprocess.Popen(command, env={**os.environ, **(environment or {})},
                                        preexec_fn=preexec)
        self.app = wait_for("the program on the accessibility bus", self._find_app)

    def _find_app(self):
        desktop = Atspi.get_desktop(0)
        for app in children(desktop):
            if app.get_process_id() == self.process.pid:
                return app
        if self.process.poll() is not None:
            raise StepFailed(f"the program ended with status {self.process.returncode}")
        return None

    def path(self, name):
        return os.path.join(self.folder, name)

    # Finding controls.

    def windows(self):
        """The program's top-level windows that are showing."""
        return [w for w in children(self.app) if showing(w)]

    def find_now(self, role, name=None, within=None):
        """A showing control with that role and name (a text or a test of
        it), or None; within a window or control, else in every window."""
        roots = [within] if within is not None else self.windows()
        for root in roots:
            for obj in [root, *descendants(root)]:
                if matches(obj, role, name) and showing(obj):
                    return obj
        return None

    def find(self, role, name=None, within=None, timeout=TIMEOUT):
        return wait_for(f"{role} {name!r}",
                        lambda: self.find_now(role, name, within), timeout)

    def window(self, role, name=None, timeout=TIMEOUT):
        """A top-level window (role "filler", "frame", "dialog", "alert")."""
        return wait_for(f"window {role} {name!r}",
                        lambda: next((w for w in self.windows() if matches(w, role, name)), None),
                        timeout)

    def wait_gone(self, obj, what, timeout=TIMEOUT):
        wait_for(f"{what} to close", lambda: not showing(obj), timeout)

    def alert(self, timeout=TIMEOUT):
        """The message box now open, and its message."""
        box = self.window("alert", timeout=timeout)
        labels = [o.get_name() for o in descendants(box) if o.get_role_name() == "label"]
        return box, "\n".join(label for label in labels if label)

    extents = staticmethod(extents)

    # Acting.

    def click(self, obj):
        """A real left click at the control's centre."""
        wait_for(f"{obj.get_role_name()} {obj.get_name()!r} to be enabled",
                 lambda: enabled(obj) and showing(obj))
        if ON_WAYLAND:
            press(obj)
            return
        x, y, width, height = extents(obj)
        at = (x + width // 2, y + height // 2)
        # Two deliberate clicks on one spot, not a double-click: a person
        # clicks "開始牌局" and then "派牌 $5" in the same place.
        last_at, last_time = getattr(self, "_last_click", (None, 0.0))
        if last_at and abs(at[0] - last_at[0]) <= 5 and abs(at[1] - last_at[1]) <= 5:
            time.sleep(max(0.0, last_time + DOUBLE_CLICK_S - time.monotonic()))
        # No --sync: it waits for the pointer to move, forever when it is
        # there already. The server takes the move and the click in order.
        xdotool("mousemove", str(at[0]), str(at[1]), "click", "1")
        self._last_click = (at, time.monotonic())

    def type_into(self, field, characters):
        """Clicks into the edit box and types, key by key. Without a window
        manager keys go to the window under the pointer, which the click
        puts there."""
        if ON_WAYLAND:
            # Without a seat no window is active, so no field shows the focus.
            field.grab_focus()
            field.insert_text(field.get_caret_offset(), characters, len(characters))
            return
        bind_keys(characters)
        self.click(field)
        wait_for("the edit box to take the focus",
                 lambda: has_state(field, Atspi.StateType.FOCUSED))
        xdotool("type", "--delay", "20", "--", characters)

    def key(self, *keys):
        """Key presses by X key name ("Return", "Down", "ctrl+a"), to the
        window under the pointer."""
        if ON_WAYLAND:
            raise StepFailed("no key can be pressed on the headless compositor")
        xdotool("key", "--delay", "20", "--", *keys)

    def screenshot(self, path, obj=None, margin=0):
        """The screen, or the control's window area plus a margin."""
        if ON_WAYLAND:
            # weston-screenshooter names its file by the time, in its folder.
            folder = tempfile.mkdtemp(prefix="durorave-shot-")
            subprocess.run(["weston-screenshooter"], cwd=folder, check=True)
            shutil.move(os.path.join(folder, os.listdir(folder)[0]), path)
            os.rmdir(folder)
            return
        command = ["import", "-window", "root"]
        if obj is not None:
            x, y, width, height = extents(obj)
            command += ["-crop", f"{width + 2 * margin}x{height + 2 * margin}"
                                 f"+{max(x - margin, 0)}+{max(y - margin, 0)}", "+repage"]
        subprocess.run([*command, path], check=True)

    def close_window(self, title):
        """What a window manager does for Alt+F4 or a title bar's close box:
        asks the program's top-level window of that title to close
        (WM_DELETE_WINDOW). There is no window manager here to do it."""
        server = xdisplay.Display()
        try:
            pid_atom = server.intern_atom("_NET_WM_PID")
            protocols = server.intern_atom("WM_PROTOCOLS")
            delete = server.intern_atom("WM_DELETE_WINDOW")

            def ours(window):
                pid = window.get_full_property(pid_atom, Xatom.CARDINAL)
                return (pid is not None and pid.value[0] == self.process.pid
                        and window.get_wm_name() == title)

            windows = [w for w in server.screen().root.query_tree().children if ours(w)]
            if len(windows) != 1:
                raise StepFailed(f"{len(windows)} windows titled {title!r}")
            message = xevent.ClientMessage(window=windows[0], client_type=protocols,
                                           data=(32, [delete, X.CurrentTime, 0, 0, 0]))
            windows[0].send_event(message, event_mask=X.NoEventMask)
            server.sync()
        finally:
            server.close()

    # Ending.

    def wait_exit(self, timeout=TIMEOUT):
        """The program's exit status, once it has ended by itself."""
        wait_for("the program to end", lambda: self.process.poll() is not None, timeout)
        return self.process.returncode

    def stop(self):
        if self.process.poll() is None:
            self.process.terminate()
            try:
                self.process.wait(timeout=5)
            except subprocess.TimeoutExpired:
                self.process.kill()
                self.process.wait()
        if self._own_folder:
            shutil.rmtree(self.folder, ignore_errors=True)

    def __enter__(self):
        return self

    def __exit__(self, *exc):
        self.stop()
        return False
