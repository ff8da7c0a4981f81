#!/usr/bin/env bash
# Runs a Python script against the built game on a private X server (Xvfb)
# with a session bus and the accessibility bus (AT-SPI), as a desktop has
# them; everything it starts is stopped afterwards. With
# DURORAVE_DESKTOP_SERVER=wayland the server is a Wayland compositor
# (weston's headless back end) and Qt runs natively on it.
#
#   run_desktop.sh BUILD_DIR SCRIPT [ARGS...]
#
# The script finds the program in $DURORAVE_BINARY and the tunes in
# $DURORAVE_MUSIC_DIR. The screen is 1024 x 768 unless $DURORAVE_XVFB_SCREEN
# says another size ("1920x1080").
set -euo pipefail
build="$(cd "$1" && pwd)"
script="$(cd "$(dirname "$2")" && pwd)/$(basename "$2")"
shift 2

work="$(mktemp -d "${TMPDIR:-/tmp}/durorave-desktop-XXXXXX")"
xvfb_pid=""
cleanup() {
  if [ -n "$xvfb_pid" ]; then
    kill "$xvfb_pid" 2>/dev/null || true
    wait "$xvfb_pid" 2>/dev/null || true
  fi
  rm -rf "$work"
}
trap cleanup EXIT
# Stopped (by a test timeout, Ctrl+C), it still cleans up.
trap 'exit 143' TERM INT
# Whatever the script makes in a temporary folder goes with the rest.
export TMPDIR="$work/tmp"
mkdir -p "$TMPDIR"

# Accessibility and Qt settings stay out of the user's home.
export XDG_RUNTIME_DIR="$work/run" XDG_CONFIG_HOME="$work/config" XDG_CACHE_HOME="$work/cache"
mkdir -p -m 700 "$XDG_RUNTIME_DIR" "$XDG_CONFIG_HOME" "$XDG_CACHE_HOME"
# The scripts read the game's Chinese texts: Traditional Chinese is the
# player's choice, whatever this machine's locale (a first start follows it).
mkdir -p "$XDG_CONFIG_HOME/durorave"
printf '[General]\nlanguage=zh_HK\n' >"$XDG_CONFIG_HOME/durorave/durorave.conf"
# Waits until the display server started last is ready (the test given
# holds), or says why it is not.
wait_ready() {
  local name="$1" log="$2"
  shift 2
  for _ in $(seq 1 500); do
    "$@" && return 0
    kill -0 "$xvfb_pid" 2>/dev/null || { cat "$log" >&2; exit 1; }
    sleep 0.02
  done
  echo "$name did not start" >&2
  exit 1
}
if [ "${DURORAVE_DESKTOP_SERVER:-x}" = wayland ]; then
  # Weston's headless back end, with pixels (pixman) for its screenshooter,
  # which --debug lets any client use. Nothing else of the desktop is X.
  unset DISPLAY
  export WAYLAND_DISPLAY=durorave-wayland
  screen="${DURORAVE_XVFB_SCREEN:-1024x768}"
  weston --backend=headless-backend.so --use-pixman --width="${screen%x*}" --height="${screen#*x}" \
    --socket="$WAYLAND_DISPLAY" --idle-time=0 --debug --log="$work/weston.log" 2>/dev/null &
  xvfb_pid=$!
  wait_ready weston "$work/weston.log" test -S "$XDG_RUNTIME_DIR/$WAYLAND_DISPLAY"
  # Qt 6.4's Wayland input context dereferences the seat's input device,
  # and the headless compositor has none: the first edit box painted would
  # crash the program (QWaylandInputDevice::textInput). A desktop always
  # has a seat; here the program goes without an input method.
  export QT_QPA_PLATFORM=wayland QT_IM_MODULE=none
else
  # Xvfb picks a free display and writes its number once it accepts clients.
  # -noreset: without it, starts fail now and then.
  Xvfb -displayfd 3 -screen 0 "${DURORAVE_XVFB_SCREEN:-1024x768}x24" -nolisten tcp -noreset 3>"$work/display" \
    2>"$work/xvfb.log" &
  xvfb_pid=$!
  wait_ready Xvfb "$work/xvfb.log" test -s "$work/display"
  export DISPLAY=":$(head -n1 "$work/display")"
  # Run from a Wayland desktop, neither Qt nor the harness may go there.
  unset WAYLAND_DISPLAY
  export QT_QPA_PLATFORM=xcb
fi
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
# No bytecode caches in the source tree.
export PYTHONDONTWRITEBYTECODE=1
export DURORAVE_AUDIO_DRIVER=file DURORAVE_BINARY="$build/durorave" DURORAVE_MUSIC_DIR="$build/music"

# Debian's python3 has gi; a python elsewhere on PATH may not.
dbus-run-session -- bash -c '
  /usr/libexec/at-spi-bus-launcher --launch-immediately --a11y=1 &
  launcher=$!
  status=0
  /usr/bin/python3 "$@" || status=$?
  kill "$launcher" 2>/dev/null || true
  wait "$launcher" 2>/dev/null || true
  exit "$status"' bash "$script" "$@" 2> >(grep -v -e "Failed to set fd limit" -e "^dbus-daemon\[" -e "SpiRegistry daemon" >&2)
