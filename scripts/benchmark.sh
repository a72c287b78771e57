#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Plays a scripted game of the real program on a virtual display of its own
# and reports: the time from launch to the first frame; frames per second and
# heap allocations per frame on the title screen, during the whole game, and
# with a full field (nine rows of blocks, the last piece falling through the
# rows left), and over a pause; and the peak memory. Libraries put between the game and the
# libraries it calls (LD_PRELOAD) count the frames (tests/game/sdl_probe.cpp)
# and the allocations (tests/game/heap_probe.cpp: those of the game's own
# code apart from those of the libraries it calls, the OpenGL driver
# allocating as it draws), and deal the same pieces
# every run (tests/game/random_seed.cpp), so that the keys planned for them
# (tests/game/plan_game.py, "fill") fill the field. The game is not changed.
#   scripts/benchmark.sh [seconds]     the title screen measured for 5 seconds by default
set -euo pipefail
cd "$(dirname "$0")/.."
seconds="${1:-5}"
if [ "${2:-}" != --on-display ]; then
  bash scripts/setup.sh
  cmake -S . -B build >/dev/null
  cmake --build build -j 2 --target brindle >/dev/null
  exec bash scripts/with-xvfb.sh bash "$0" "$seconds" --on-display
fi

work="$(mktemp -d /tmp/brindle-benchmark-XXXXXX)"
game_pid=""
trap '[ -n "$game_pid" ] && kill "$game_pid" 2>/dev/null; rm -rf "$work"' EXIT
fail()
{
  echo "benchmark: $*" >&2
  exit 1
}

# shellcheck disable=SC2046
c++ -std=c++17 -O2 -shared -fPIC $(pkg-config --cflags sdl) tests/game/sdl_probe.cpp -o "$work/frames.so" -ldl
c++ -std=c++17 -O2 -shared -fPIC tests/game/heap_probe.cpp -o "$work/heap.so"
c++ -std=c++17 -O2 -shared -fPIC tests/game/random_seed.cpp -o "$work/random.so" -ldl -lpthread

brindle="$PWD/build/brindle"
source tests/game/dealing.sh

# Seed 1's pieces stacked flat, planned by tests/game/plan_game.py (fill):
# nine rows high in the middle when the last of them lands.
fill_plan='x Left Left Left space
Left space
Right space
Right Right Right space
x x x Right Right Right Right Right space
Left space
Left Left Left space
Left Left space
x x x Left Left Left space
Right Right Right Right space
Right space
space
Right Right space
Left Left Left space
Left space
Right Right Right Right space
Right Right Right Right space
space
Left Left Left Left space
Right Right Right Right space
Right Right Right Right space
Right space
Left Left space
Left space'

export SDL_AUDIODRIVER=dummy LIBGL_ALWAYS_SOFTWARE=1 XDG_CONFIG_HOME="$work/config"
export BRINDLE_PROBE_FRAMES="$work/frames" BRINDLE_HEAP_COUNTS="$work/heap"
export BRINDLE_RANDOM_SEED=1 BRINDLE_RANDOM_LOG="$work/random.log" BRINDLE_RANDOM_LOG_LIMIT=1000000

frames() { od -An -tu8 "$work/frames" 2>/dev/null | tr -d ' '; }
# Allocations by every thread, by the main thread, and by the game's code.
heap() { od -An -tu8 -w24 "$work/heap" | awk '{ print $1, $2, $3 }'; }
now() { date +%s%N; }

# Frames, allocations and time now, as "frames all main game nanoseconds".
sample() { echo "$(frames) $(heap) $(now)"; }

# report LABEL BEFORE AFTER: frames per second and allocations per frame
# between two samples.
report()
{
  awk -v label="$1" -v before="$2" -v after="$3" 'BEGIN {
    split(before, b, " "); split(after, a, " ")
    frames = a[1] - b[1]; seconds = (a[5] - b[5]) / 1e9
    printf "%-26s %6.1f frames/s over %5d frames; allocations a frame: %.3f by the game (%d in all), %.1f by the process (%.1f on the main thread)\n",
      label, frames / seconds, frames, (a[4] - b[4]) / frames, a[4] - b[4], (a[2] - b[2]) / frames, (a[3] - b[3]) / frames
  }'
}

launched="$(now)"
LD_PRELOAD="$work/heap.so $work/frames.so $work/random.so" ./build/brindle >"$work/stdout" 2>&1 &
game_pid=$!
for _ in $(seq 3000); do
  [ "$(frames)" -ge 1 ] 2>/dev/null && break
  kill -0 "$game_pid" 2>/dev/null || { cat "$work/stdout"; fail "the game ended at start-up"; }
  sleep 0.005
done
first_frame=$((($(now) - launched) / 1000000))
start_up="$(sample)"
window="$(xdotool search --name '^brindle kittens$' | head -n 1)"
xdotool windowfocus --sync "$window"

# The title screen, once faded in.
sleep 2
title_start="$(sample)"
sleep "$seconds"
title_end="$(sample)"

# Play, and the planned pieces; the game starts when the first one enters.
xdotool mousemove 102 292 click 1
in_play 1
play_start="$(sample)"
play "$fill_plan"
# The next piece falls through the rows left over a full field.
pieces=$(($(wc -l <<<"$fill_plan") + 1))
in_play "$pieces"
full_start="$(sample)"
sleep 2
full_end="$(sample)"
# A pause and its end: the spinning text makes its letters anew.
xdotool key Escape
sleep 1
xdotool key Escape
sleep 1
pause_end="$(sample)"
peak="$(awk '/^VmHWM/ { print $2, $3 }' "/proc/$game_pid/status")"

xdotool key ctrl+q
wait "$game_pid"
game_pid=""

echo "$(nproc) cores, Mesa software rendering, a virtual display; swaps paced where the display allows:"
echo "launch to the first frame:  ${first_frame} ms, the game's code allocating $(cut -d' ' -f4 <<<"$start_up") times"
report "title screen" "$title_start" "$title_end"
report "a game of $pieces pieces" "$play_start" "$full_end"
report "play with a full field" "$full_start" "$full_end"
report "a pause, and play on" "$full_end" "$pause_end"
echo "peak memory (resident):     $peak"

# --- The frame's processor time on a large screen: the title screen in the
# 640 x 480 window and full screen on a 1920 x 1080 display (the picture
# scaled to 1440 x 1080), side by side in one run of the game, on a virtual
# display of its own without a window manager.
large_fifo="$work/large_display"
mkfifo "$large_fifo"
Xvfb -displayfd 3 -screen 0 1920x1080x24 -nolisten tcp -noreset 3>"$large_fifo" 2>/dev/null &
large_server=$!
read -r large_display < "$large_fifo"
mkdir -p "$work/large/brindle"
printf '.music="yes"\n.sound_fx="yes"\n.fullscreen="no"\n.window_width="640"\n.window_height="480"' \
  >"$work/large/brindle/org.brindlekittens.brindle.preferences"
DISPLAY=":$large_display" XDG_CONFIG_HOME="$work/large" BRINDLE_PROBE_FRAMES="$work/large_frames" \
  LD_PRELOAD="$work/frames.so" ./build/brindle >"$work/large_stdout" 2>&1 &
game_pid=$!
# Processor time of the game so far in clock ticks, and frames, as "ticks frames".
cost() { echo "$(awk '{ print $14 + $15 }' "/proc/$game_pid/stat") $(od -An -tu8 "$work/large_frames" | tr -d ' ')"; }
sleep 3
window_start="$(cost)"
sleep "$seconds"
window_end="$(cost)"
# The title's full-screen switch, at its place in the window at the top left.
DISPLAY=":$large_display" xdotool mousemove 222 364 click 1
sleep 3
full_start="$(cost)"
sleep "$seconds"
full_end="$(cost)"
kill "$game_pid"
wait "$game_pid" 2>/dev/null
game_pid=""
kill "$large_server"
awk -v ticks="$(getconf CLK_TCK)" -v a="$window_start" -v b="$window_end" -v c="$full_start" -v d="$full_end" 'BEGIN {
  split(a, w0, " "); split(b, w1, " "); split(c, f0, " "); split(d, f1, " ")
  window = (w1[1] - w0[1]) * 1000 / ticks / (w1[2] - w0[2]); full = (f1[1] - f0[1]) * 1000 / ticks / (f1[2] - f0[2])
  printf "processor time a frame:     %.2f ms in the 640x480 window, %.2f ms full screen at 1920x1080 (%.2f times), title screen\n", window, full, full / window
}'
