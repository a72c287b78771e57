#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the Debian packages of the named sets that are missing; does
# nothing when they are all present.
#   setup.sh                 play and test: what a developer needs
#   setup.sh play            building and playing the game, nothing more
#   setup.sh test            the test tools (with the play set)
#   setup.sh package         building and checking the Debian packages (with the
#                            play set)
#   setup.sh art             the tools that regenerate data/ and the icons
#   setup.sh valgrind        valgrind, for scripts/soak.sh --valgrind
# Several sets may be named at once. Prints one line naming what it installs.
set -euo pipefail

play=(
  g++ cmake make pkg-config
  libsdl1.2-dev libsdl-image1.2-dev libsdl-mixer1.2-dev
  libgl-dev libglu1-mesa-dev libgl1-mesa-dri
  libx11-dev libxinerama-dev
)
test=(
  libgtest-dev clang libclang-rt-14-dev zlib1g-dev
  xvfb xauth xdotool x11-utils x11-xserver-utils imagemagick openbox wmctrl
  desktop-file-utils appstream man-db
)
package=(dpkg-dev debhelper lintian file)
valgrind=(valgrind)
art=(librsvg2-bin sox libsox-fmt-all vorbis-tools fonts-dejavu-core python3)

[ $# -eq 0 ] && set -- play test
packages=()
for set_name in "$@"; do
  case "$set_name" in
    play)    packages+=("${play[@]}") ;;
    test)    packages+=("${play[@]}" "${test[@]}") ;;
    package) packages+=("${play[@]}" "${package[@]}") ;;
    art)     packages+=("${art[@]}") ;;
    valgrind) packages+=("${valgrind[@]}") ;;
    *) echo "usage: $0 [play] [test] [package] [art] [valgrind]" >&2; exit 2 ;;
  esac
done

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    case " ${missing[*]} " in *" $p "*) ;; *) missing+=("$p") ;; esac
  fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "Installing: ${missing[*]}"
sudo_cmd=()
[ "$(id -u)" -ne 0 ] && sudo_cmd=(sudo)
export DEBIAN_FRONTEND=noninteractive
"${sudo_cmd[@]}" apt-get update -qq
"${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
