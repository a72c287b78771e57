#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# A program of someone else on the installed zelwick libraries: compiles
# every installed header on its own, builds the consumer (consumer.cpp) once
# with CMake's find_package(zelwick) and once with pkg-config, and runs both
# on the display in $DISPLAY. Prints one line a step; a failing step shows
# what it printed.
#   check.sh                   against the installed libzelwick-dev package
#   check.sh BUILD LIBDIR      against `cmake --install BUILD` into a folder of
#                              its own (LIBDIR: the build's library folder)
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
work="$(mktemp -d /tmp/brindle-consumer-XXXXXX)"
trap 'rm -rf "$work"' EXIT

fail() {
  echo "FAIL: $1"
  cat "$work/log"
  exit 1
}

cmake_options=()
rpath=()
if [ $# -gt 0 ]; then
  prefix="$work/prefix"
  cmake --install "$1" --prefix "$prefix" >"$work/log" 2>&1 || fail "cmake --install $1"
  cmake_options=(-DCMAKE_PREFIX_PATH="$prefix")
  export PKG_CONFIG_PATH="$prefix/$2/pkgconfig"
  # pkg-config says how to link, not where to find the libraries when the
  # program runs.
  rpath=(-Wl,-rpath,"$prefix/$2")
fi
modules=(zelwickPlay zelwickTexture zelwickUtil)
pkg-config --exists --print-errors "${modules[@]}" >"$work/log" 2>&1 || fail "pkg-config finds no zelwick"

# Each header compiles by itself, needing nothing but the C++ library.
includedir="$(pkg-config --variable=includedir zelwickUtil)/zelwick"
headers=("$includedir"/*.h)
for header in "${headers[@]}"; do
  echo "#include <$(basename "$header")>" |
    c++ -std=c++11 -fsyntax-only -Wall -Wextra -Werror $(pkg-config --cflags zelwickUtil) -x c++ - \
      >"$work/log" 2>&1 || fail "$header does not compile by itself"
done
echo "The ${#headers[@]} headers in $includedir compile on their own"

cmake -S "$here" -B "$work/cmake" "${cmake_options[@]}" >"$work/log" 2>&1 || fail "configuring with find_package(zelwick)"
cmake --build "$work/cmake" >"$work/log" 2>&1 || fail "building with find_package(zelwick)"
mkdir "$work/pkg-config"
# zelwickPlay alone: it requires zelwickTexture and zelwickUtil.
c++ -Wall -Wextra -Werror "$here/consumer.cpp" -o "$work/pkg-config/consumer" \
  $(pkg-config --cflags --libs zelwickPlay sdl gl glu) "${rpath[@]}" >"$work/log" 2>&1 ||
  fail "building with pkg-config"

# Run from here, where the consumer's data files are.
cd "$here"
for way in cmake pkg-config; do
  "$work/$way/consumer" >"$work/log" 2>&1 || fail "the consumer built with $way"
  echo "Built with $way: $(cat "$work/log")"
done
