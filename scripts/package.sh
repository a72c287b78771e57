#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the Debian packages (debian/: brindle, brindle-data, libzelwick1,
# libzelwick-dev) in build-package/ from a copy of the working tree, prints
# their names and sizes, and checks them with lintian, which must find no
# error and no warning.
#   scripts/package.sh           build and check the packages
#   scripts/package.sh --check   then install them with apt-get, start the
#                                installed game by its menu entry's command on
#                                a virtual display and quit it with Ctrl+Q,
#                                build a program on the installed libraries
#                                with CMake and with pkg-config and run it
#                                (tests/consumer/), and remove the packages
#                                again (needs root or sudo)
set -euo pipefail
cd "$(dirname "$0")/.."

packages=(brindle brindle-data libzelwick1 libzelwick-dev)
sudo_cmd=()
[ "$(id -u)" -ne 0 ] && sudo_cmd=(sudo)
log="$(mktemp /tmp/brindle-package.XXXXXX)"
trap 'rm -f "$log"' EXIT

# Runs a command silently; if it fails, shows what it printed.
quietly() {
  if ! "$@" >"$log" 2>&1; then
    cat "$log" >&2
    return 1
  fi
}

build() {
  bash scripts/setup.sh package
  local version
  version="$(dpkg-parsechangelog -l debian/changelog -S Version)"
  if ! grep -q "^project(brindle VERSION $version " CMakeLists.txt; then
    echo "debian/changelog's version $version is not the project's (CMakeLists.txt)"
    return 1
  fi
  # dpkg-buildpackage writes beside the source folder, so the source is a
  # copy inside build-package/ (without the build folders and git's own).
  rm -rf build-package
  mkdir -p build-package/source
  tar -c --exclude=./.git --exclude='./build*' . | tar -x -C build-package/source
  # The build's whole output stays in build-package/build.log.
  if ! (cd build-package/source &&
    DEB_BUILD_OPTIONS="noddebs parallel=$(nproc)" dpkg-buildpackage --build=binary --no-sign) \
    >build-package/build.log 2>&1; then
    tail -n 40 build-package/build.log
    echo "dpkg-buildpackage failed; its output is in build-package/build.log"
    return 1
  fi
  debs=()
  for package in "${packages[@]}"; do
    debs+=("$(echo build-package/"${package}"_"${version}"_*.deb)")
    echo "Built ${debs[-1]} ($(du -k "${debs[-1]}" | cut -f1) KiB)"
  done
  # --fail-on: any error or warning fails; overrides are in debian/*.lintian-overrides.
  if ! lintian --fail-on error,warning "${debs[@]}" >"$log" 2>&1; then
    cat "$log"
    echo "lintian found errors or warnings"
    return 1
  fi
  echo "lintian: no errors, no warnings"
}

# Runs the menu entry's command ($1) with a fresh home folder, waits for the
# window, sends Ctrl+Q until the game ends and checks that it ended well.
start_and_quit() {
  local home game status=0
  home="$(mktemp -d)"
  # $1 unquoted: the entry's command is split into words as the desktop does.
  HOME="$home" env -u XDG_CONFIG_HOME $1 >"$home/output.txt" 2>&1 &
  game=$!
  # Wait for the window, or for the game to end without one.
  for _ in $(seq 150); do
    xdotool search --name '^brindle kittens$' >/dev/null 2>&1 && break
    kill -0 "$game" 2>/dev/null || break
    sleep 0.2
  done
  if ! xdotool search --name '^brindle kittens$' >/dev/null 2>&1; then
    kill "$game" 2>/dev/null || true
    echo "No window appeared. The game printed:"
    cat "$home/output.txt"
    return 1
  fi
  echo "The window appeared"
  # Keys are ignored while the title screen fades in, so ask until it ends.
  for _ in $(seq 60); do
    kill -0 "$game" 2>/dev/null || break
    xdotool key ctrl+q
    sleep 0.5
  done
  if kill -0 "$game" 2>/dev/null; then
    kill "$game"
    echo "Ctrl+Q did not end the game within 30 s"
    return 1
  fi
  wait "$game" || status=$?
  if [ "$status" -ne 0 ] || grep -q '^Exception thrown' "$home/output.txt"; then
    echo "The game ended with status $status. It printed:"
    cat "$home/output.txt"
    return 1
  fi
  echo "Ctrl+Q ended it with status 0"
  rm -rf "$home"
}

# The PATH of a user's session on Debian (/etc/profile, systemd), which has
# the games folder; root's has not.
user_path=/usr/local/bin:/usr/bin:/bin:/usr/local/games:/usr/games

check() {
  local entry=/usr/share/applications/org.brindlekittens.brindle.desktop command
  bash scripts/setup.sh test
  export DEBIAN_FRONTEND=noninteractive
  # The package lists may be old or missing on a fresh machine.
  if ! "${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${debs[@]/#/./}" >"$log" 2>&1; then
    quietly "${sudo_cmd[@]}" apt-get update
    quietly "${sudo_cmd[@]}" apt-get install -y --no-install-recommends "${debs[@]/#/./}"
  fi
  trap 'quietly "${sudo_cmd[@]}" apt-get purge -y "${packages[@]}" && echo "Removed the packages"; rm -f "$log"' EXIT
  echo "Installed $(dpkg-query -W -f='${Package} ${Version}, ' "${packages[@]}" | sed 's/, $//')"

  if [ "$(PATH="$user_path" command -v brindle)" != /usr/games/brindle ]; then
    echo "brindle on a user's PATH is '$(PATH="$user_path" command -v brindle)', not the package's /usr/games/brindle"
    return 1
  fi
  if ldd /usr/games/brindle | grep 'not found'; then
    echo "The installed program misses libraries"
    return 1
  fi
  command="$(sed -n 's/^Exec=//p' "$entry")"
  export -f start_and_quit
  PATH="$user_path" SDL_AUDIODRIVER=dummy bash scripts/with-xvfb.sh bash -c 'start_and_quit "$1"' _ "$command"
  SDL_AUDIODRIVER=dummy LIBGL_ALWAYS_SOFTWARE=1 bash scripts/with-xvfb.sh bash tests/consumer/check.sh
}

build
if [ "${1:-}" = "--check" ]; then
  check
fi
