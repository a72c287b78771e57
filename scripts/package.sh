#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the Debian package of the game in build-package/ (prefix /usr,
# Release, no tests) and prints its name and size.
#   scripts/package.sh           build the package
#   scripts/package.sh --check   then install it with apt-get, start the
#                                installed game by its menu entry's command on
#                                a virtual display, quit it with Ctrl+Q, and
#                                remove the package again (needs root or sudo)
set -euo pipefail
cd "$(dirname "$0")/.."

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
  quietly cmake -S . -B build-package -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX=/usr \
    -DBRINDLE_TESTS=OFF
  quietly cmake --build build-package -j "$(nproc)"
  rm -f build-package/brindle_*.deb
  quietly cpack -G DEB --config build-package/CPackConfig.cmake -B build-package
  deb="$(echo build-package/brindle_*.deb)"
  echo "Built $deb ($(du -k "$deb" | cut -f1) KiB)"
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

check() {
  local entry=/usr/share/applications/org.brindlekittens.brindle.desktop command
  bash scripts/setup.sh test
  export DEBIAN_FRONTEND=noninteractive
  # The package lists may be old or missing on a fresh machine.
  if ! "${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "./$deb" >"$log" 2>&1; then
    quietly "${sudo_cmd[@]}" apt-get update
    quietly "${sudo_cmd[@]}" apt-get install -y --no-install-recommends "./$deb"
  fi
  trap 'quietly "${sudo_cmd[@]}" apt-get purge -y brindle && echo "Removed the package"; rm -f "$log"' EXIT
  echo "Installed $(dpkg-query -W -f='${Package} ${Version}' brindle)"

  if [ "$(command -v brindle)" != /usr/bin/brindle ]; then
    echo "brindle on the PATH is $(command -v brindle), not the package's /usr/bin/brindle"
    return 1
  fi
  if ldd /usr/bin/brindle | grep 'not found'; then
    echo "The installed program misses libraries"
    return 1
  fi
  command="$(sed -n 's/^Exec=//p' "$entry")"
  export -f start_and_quit
  SDL_AUDIODRIVER=dummy bash scripts/with-xvfb.sh bash -c 'start_and_quit "$1"' _ "$command"
}

build
if [ "${1:-}" = "--check" ]; then
  check
fi
