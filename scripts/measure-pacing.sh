#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Measures the title screen on a virtual display of its own: frames per
# second, and processor use of the game and of the X server, once with the
# display asked to pace the swaps (as the game does) and once with that
# request refused (as by a display that cannot pace them). The game is not
# changed: a probe put between it and SDL (tests/game/sdl_probe.cpp) counts
# the swaps and refuses swap control for the second run.
#   scripts/measure-pacing.sh [seconds]     measured for 10 seconds by default
set -euo pipefail
cd "$(dirname "$0")/.."
seconds="${1:-10}"
if [ "${2:-}" != --on-display ]; then
  bash scripts/setup.sh
  cmake -S . -B build >/dev/null
  cmake --build build -j 2 --target brindle >/dev/null
  exec bash scripts/with-xvfb.sh bash "$0" "$seconds" --on-display
fi
# The display server, started by with-xvfb.sh beside this script.
xvfb_pid="$(pgrep -P "$PPID" -x Xvfb)"

work="$(mktemp -d /tmp/brindle-pacing-XXXXXX)"
game_pid=""
trap '[ -n "$game_pid" ] && kill "$game_pid" 2>/dev/null; rm -rf "$work"' EXIT

# shellcheck disable=SC2046
c++ -std=c++17 -O2 -shared -fPIC $(pkg-config --cflags sdl) tests/game/sdl_probe.cpp -o "$work/probe.so" -ldl

export SDL_AUDIODRIVER=dummy LIBGL_ALWAYS_SOFTWARE=1 XDG_CONFIG_HOME="$work/config"
ticks_per_second="$(getconf CLK_TCK)"

# Processor time of a process so far, in clock ticks (user and system).
cpu_ticks()
{
  awk '{ print $14 + $15 }' "/proc/$1/stat"
}

frames()
{
  od -An -tu8 "$work/frames" | tr -d ' '
}

# measure LABEL [refuse]
measure()
{
  local label="$1"
  rm -f "$work/frames" "$work/probe.log"
  env BRINDLE_PROBE_FRAMES="$work/frames" BRINDLE_PROBE_LOG="$work/probe.log" \
    ${2:+BRINDLE_PROBE_REFUSE_SWAP_CONTROL=1} LD_PRELOAD="$work/probe.so" \
    ./build/brindle >"$work/stdout" 2>&1 &
  game_pid=$!
  local window=""
  for _ in $(seq 300); do
    window="$(xdotool search --name '^brindle kittens$' 2>/dev/null | head -n 1 || true)"
    [ -n "$window" ] && break
    sleep 0.1
  done
  [ -n "$window" ] || { cat "$work/stdout"; echo "no window"; exit 1; }
  # Past the fade-in: the title screen as a player leaves it standing.
  sleep 3
  local frames0 game0 server0 start end
  start="$(date +%s%N)"; frames0="$(frames)"; game0="$(cpu_ticks "$game_pid")"; server0="$(cpu_ticks "$xvfb_pid")"
  sleep "$seconds"
  end="$(date +%s%N)"
  local frames1 game1 server1
  frames1="$(frames)"; game1="$(cpu_ticks "$game_pid")"; server1="$(cpu_ticks "$xvfb_pid")"
  xdotool windowfocus --sync "$window" 2>/dev/null
  xdotool key ctrl+q
  wait "$game_pid"
  game_pid=""
  awk -v label="$label" -v frames=$((frames1 - frames0)) -v game=$((game1 - game0)) -v server=$((server1 - server0)) \
    -v nanoseconds=$((end - start)) -v tick="$ticks_per_second" -v granted="$(awk '/swap control in effect/ { print $NF }' "$work/probe.log")" \
    'BEGIN { s = nanoseconds / 1e9
      printf "%-30s %8.1f frames/s   game %5.1f%% of a core   X server %5.1f%%   (swap control in effect: %s)\n",
        label, frames / s, game / tick / s * 100, server / tick / s * 100, granted }'
}

echo "title screen, $seconds s each, $(nproc) cores, Mesa software rendering:"
measure "swaps paced where possible"
measure "swap control refused" refuse
echo "(swap control in effect: what SDL reports once the video mode is set; -1 where it cannot tell,"
echo " as on a display without a swap-control extension, which then does not pace the swaps)"
