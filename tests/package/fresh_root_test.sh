#!/usr/bin/env bash
# The Debian package on a fresh system: bootstraps a minimal Debian 12 root,
# installs the package there with apt (its dependencies from Debian), starts
# the installed program offscreen, also through its desktop entry, until it
# has painted the lobby, then purges the package: no file of it may be left,
# and the player's game folder must be as it was.
#
#   fresh_root_test.sh PACKAGE.deb
#
# Needs root, debootstrap and the Debian mirror ($DURORAVE_DEBIAN_MIRROR,
# default http://deb.debian.org/debian); without them it says why and ends
# with status 77 (skipped). The bootstrap tarballs and the packages apt
# fetches are kept in $DURORAVE_CI_CACHE (default ~/.cache/durorave-ci), so
# later runs download nothing; the root itself is unpacked afresh every time.
set -euo pipefail
deb="$(realpath "$1")"
mirror="${DURORAVE_DEBIAN_MIRROR:-http://deb.debian.org/debian}"
cache="${DURORAVE_CI_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/durorave-ci}"
suite=bookworm

skip() {
  echo "skipped: $*"
  exit 77
}
[ "$(id -u)" -eq 0 ] || skip "bootstrapping a root needs root"
command -v debootstrap >/dev/null || skip "debootstrap is not installed (./setup.sh installs it)"
/usr/bin/python3 -c 'import sys, urllib.request; urllib.request.urlopen(sys.argv[1], timeout=10)' \
  "$mirror/dists/$suite/Release" 2>/dev/null || skip "the Debian mirror $mirror cannot be reached"

began=$SECONDS
phase_began=$SECONDS
phase() {
  echo "$1: $((SECONDS - phase_began)) s"
  phase_began=$SECONDS
}

root="$(mktemp -d "${TMPDIR:-/tmp}/durorave-root-XXXXXX")"
# apt fetches as the user _apt, who must reach into the root.
chmod 755 "$root"
mounts=(proc sys dev/pts dev)
cleanup() {
  for m in "${mounts[@]}"; do
    mountpoint -q "$root/$m" && umount "$root/$m"
  done
  # Never delete through a mount still in place.
  if findmnt -rn -o TARGET | grep -q "^$root/"; then
    echo "still mounted under $root; left in place" >&2
    return 1
  fi
  rm -rf --one-file-system "$root"
}
trap cleanup EXIT
trap 'exit 143' TERM INT

mkdir -p "$cache/archives"
# The packages' tarball (--make-tarball) spares the downloads; the root
# bootstrapped from it, kept as a tarball of its own, spares installing them
# again: each run unpacks a pristine minimal root.
tarball="$cache/$suite-minbase.tgz"
root_tarball="$cache/$suite-minbase-root.tgz"
if [ ! -s "$root_tarball" ]; then
  if [ ! -s "$tarball" ]; then
    debootstrap --variant=minbase --make-tarball="$tarball.new" "$suite" "$root/make" "$mirror" \
      >"$cache/debootstrap.log" 2>&1 || { tail -n 30 "$cache/debootstrap.log" >&2; exit 1; }
    mv "$tarball.new" "$tarball"
    rm -rf --one-file-system "$root/make"
    phase "debootstrap tarball made"
  fi
  debootstrap --variant=minbase --unpack-tarball="$tarball" "$suite" "$root" "$mirror" \
    >"$cache/debootstrap.log" 2>&1 || { tail -n 30 "$cache/debootstrap.log" >&2; exit 1; }
  tar -C "$root" --numeric-owner -czf "$root_tarball.new" .
  mv "$root_tarball.new" "$root_tarball"
  phase "minimal root bootstrapped and kept"
else
  tar -C "$root" --numeric-owner -xzpf "$root_tarball"
  phase "minimal root unpacked"
fi

mount -t proc proc "$root/proc"
mount -t sysfs sysfs "$root/sys"
mount --bind /dev "$root/dev"
mount --bind /dev/pts "$root/dev/pts"
# A player's PATH as Debian's /etc/profile sets it, /usr/games included.
in_root=(chroot "$root" /usr/bin/env -i PATH=/usr/local/bin:/usr/bin:/bin:/usr/local/games:/usr/games:/usr/sbin:/sbin
  HOME=/root LANG=C.UTF-8)
in_root() { "${in_root[@]}" "$@"; }

# The root is thrown away: dpkg need not flush each file to disk.
echo force-unsafe-io >"$root/etc/dpkg/dpkg.cfg.d/durorave-test-unsafe-io"
# The packages of earlier runs, so that apt fetches only what is new.
cp -p "$cache/archives/"*.deb "$root/var/cache/apt/archives/" 2>/dev/null || true
cp "$deb" "$root/tmp/"
name="$(basename "$deb")"
in_root apt-get update -qq
in_root env DEBIAN_FRONTEND=noninteractive apt-get install -y -q "./tmp/$name" >"$root/tmp/install.log" 2>&1 ||
  { tail -n 40 "$root/tmp/install.log" >&2; exit 1; }
grep -E "^(Need to get|[0-9]+ upgraded)" "$root/tmp/install.log" || true
cp -pn "$root/var/cache/apt/archives/"*.deb "$cache/archives/" 2>/dev/null || true
phase "package installed with apt"

version="$(dpkg-deb -f "$deb" Version)"
in_root dpkg-query -L durorave | sort >"$root/tmp/files"
fail=0
check() {
  if [ "$2" != "$3" ]; then
    echo "FAILED: $1: expected '$3', got '$2'" >&2
    fail=1
  fi
}
check "durorave --version" "$(in_root durorave --version)" "durorave $version"
check "the metainfo's release" \
  "$(grep -o '<release version="[^"]*"' "$root/usr/share/metainfo/"*.metainfo.xml)" "<release version=\"$version\""

# Started as a player would start it, offscreen, until the lobby has painted;
# then stopped. Once by name, once by its desktop entry's Exec line.
player_home=/home/player
mkdir -p "$root$player_home"
run_to_lobby() {
  local how="$1"
  shift
  local log="$root/tmp/run.log"
  # A command of its own, not the function: $! is then the program.
  "${in_root[@]}" HOME="$player_home" QT_QPA_PLATFORM=offscreen DURORAVE_TIMING_MARKS=1 \
    DURORAVE_AUDIO_DRIVER=none "$@" 2>"$log" &
  local pid=$!
  for _ in $(seq 1 600); do
    grep -q '^durorave-mark first-paint ' "$log" && break
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.1
  done
  if grep -q '^durorave-mark first-paint ' "$log"; then
    echo "the lobby painted, started $how"
  else
    echo "FAILED: the lobby did not paint, started $how:" >&2
    cat "$log" >&2
    fail=1
  fi
  kill "$pid" 2>/dev/null || true
  wait "$pid" 2>/dev/null || true
}
run_to_lobby "by name" durorave
entry="$(grep -l '^Exec=' "$root/usr/share/applications/"*.desktop)"
exec_line="$(sed -n 's/^Exec=//p' "$entry")"
# shellcheck disable=SC2086 # the Exec line is a command with its arguments
run_to_lobby "by its desktop entry ($exec_line)" $exec_line
phase "installed program started"

folder="$root$player_home/.local/share/durorave"
# (DV.LOCK too: the program was stopped, not ended from its lobby.)
check "the game folder made by the program" "$(cd "$folder" && ls ./*.MID DV.SAV | tr '\n' ' ')" \
  "./01.MID ./02.MID ./03.MID ./04.MID ./05.MID ./06.MID ./07.MID ./08.MID ./09.MID ./10.MID DV.SAV "
# The player's records as a played game leaves them.
head -c 520 /dev/urandom >"$folder/DV.SAV"
before="$(cd "$folder" && find . -printf '%p %s %m %T@\n' | sort && sha256sum ./*)"

in_root env DEBIAN_FRONTEND=noninteractive apt-get purge -y -q durorave >"$root/tmp/purge.log" 2>&1 ||
  { cat "$root/tmp/purge.log" >&2; exit 1; }
phase "package purged"
left=()
while read -r file; do
  [ -e "$root$file" ] || continue
  # Folders such as /usr/share that other packages share stay.
  if [ -d "$root$file" ] && [ ! -L "$root$file" ] && in_root dpkg-query -S "$file" >/dev/null 2>&1; then
    continue
  fi
  left+=("$file")
done <"$root/tmp/files"
check "files of the package left after the purge" "${left[*]}" ""
check "the player's game folder after the purge" \
  "$(cd "$folder" && find . -printf '%p %s %m %T@\n' | sort && sha256sum ./*)" "$before"

echo "fresh root test: $((SECONDS - began)) s in all"
[ "$fail" -eq 0 ] && echo passed
exit "$fail"
