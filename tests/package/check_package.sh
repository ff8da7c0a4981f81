#!/usr/bin/env bash
# Makes the Debian package of the build and runs
# lintian on it: any error or warning that data/lintian-overrides does not
# explain fails. The package is left in the build folder for the test that
# installs it on a fresh root.
#
#   check_package.sh BUILD_DIR
set -euo pipefail
build="$1"
began=$SECONDS
# What `--target package` does, after a build of the program's target alone
# (everything the package takes comes with it), not of every test.
rm -f "$build"/durorave_*_amd64.deb
{ cmake --build "$build" --target durorave && (cd "$build" && cpack --config CPackConfig.cmake); } \
  >"$build/package.log" 2>&1 || { cat "$build/package.log"; exit 1; }
deb=("$build"/durorave_*_amd64.deb)
[ "${#deb[@]}" -eq 1 ] || { echo "expected one package, found: ${deb[*]}"; exit 1; }
echo "built $(basename "${deb[0]}") in $((SECONDS - began)) s"
dpkg-deb -f "${deb[0]}" Package Version Section Depends Recommends
command -v lintian >/dev/null || { echo "lintian is not installed (./setup.sh installs it)"; exit 1; }
status=0
# Root is warned against and changes nothing here.
# (--show-overrides would make lintian 2.116 end with status 2 whatever it
# found; the overridden tags and their reasons are in data/lintian-overrides.)
lintian --pedantic --display-info --fail-on error,warning "${deb[0]}" \
  2> >(grep -v "running with root privileges" >&2) || status=$?
echo "lintian: status $status, $((SECONDS - began)) s in all"
exit "$status"
