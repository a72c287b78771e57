#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# What a player runs: installs what building and playing need (not the test
# tools), builds the game and starts it. Each step prints one line; a step
# that fails shows its whole output.
set -euo pipefail
cd "$(dirname "$0")/.."

log="$(mktemp /tmp/brindle-play.XXXXXX)"
trap 'rm -f "$log"' EXIT

step() {
  local what="$1"
  shift
  printf '%s... ' "$what"
  if "$@" >"$log" 2>&1; then
    echo "done"
  else
    echo "failed:"
    cat "$log" >&2
    exit 1
  fi
}

step "Installing what is missing" bash scripts/setup.sh play
# No tests here: the test tools are not installed (scripts/test.sh turns
# them back on in the same build folder).
step "Configuring" cmake -S . -B build -DBRINDLE_TESTS=OFF
step "Building (a minute or two the first time)" cmake --build build -j "$(nproc)" --target brindle
echo "Starting brindle. Ctrl+Q quits."
exec ./build/brindle
