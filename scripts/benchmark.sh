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
# Then, in a block of its own, the processor share of the game with its
# swaps paced at 60 Hz, beside a reference program, and the OpenGL calls of a
# frame (see there); BRINDLE_BENCHMARK_AGAINST=path/to/brindle measures
# another build of the game (main's, built in a folder of its own) beside it.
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
c++ -std=c++17 -O2 -shared -fPIC tests/game/paced_swaps.cpp -o "$work/paced.so" -ldl
# shellcheck disable=SC2046
c++ -std=c++17 -O2 $(pkg-config --cflags sdl) tests/game/reference_frame.cpp -o "$work/reference_frame" \
  $(pkg-config --libs sdl) -lGL -lGLU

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

# --- The processor share of a frame, with the swaps paced at 60 Hz as a
# display with vsync paces them (tests/game/paced_swaps.cpp, while the file
# $work/paced exists), beside a reference program that draws one 640 x 480
# textured, blended quad a frame (tests/game/reference_frame.cpp), the least
# a frame of the game can cost; and the unpaced frames per second on the
# title. The share is the processor time of the process, Mesa's drawing
# threads included, over the wall-clock time: 100% is one core; with it, the
# processor time a frame, which a loaded machine disturbs less. The programs
# are measured in turns, three times (BRINDLE_BENCHMARK_ROUNDS), and each
# figure given as the median and the range, so that the noise of a shared
# machine shows; ratios are taken run by run. With BRINDLE_BENCHMARK_AGAINST
# another build of the game is measured in the same turns.
against="${BRINDLE_BENCHMARK_AGAINST:-}"
paced_seconds=10
export BRINDLE_PACE_WHILE="$work/paced"

# launch PROGRAM CAPTION: starts it with the frame counter and the pacer, and
# waits for its first frame and its window ($window).
launch()
{
  rm -f "$work/frames" "$BRINDLE_RANDOM_LOG"
  LD_PRELOAD="$work/frames.so $work/paced.so $work/random.so" "$1" >"$work/stdout" 2>&1 &
  game_pid=$!
  for _ in $(seq 3000); do
    [ "$(frames)" -ge 1 ] 2>/dev/null && break
    kill -0 "$game_pid" 2>/dev/null || { cat "$work/stdout"; fail "$1 ended at start-up"; }
    sleep 0.005
  done
  window="$(xdotool search --name "^$2\$" | head -n 1)"
  xdotool windowfocus --sync "$window"
}

# close: asks the program to end, as the window's close button does.
close()
{
  kill -TERM "$game_pid"
  wait "$game_pid" || true
  game_pid=""
}

# Processor time of the game so far, in clock ticks.
ticks() { awk '{ print $14 + $15 }' "/proc/$game_pid/stat"; }

# measure SECONDS: frames drawn, processor ticks taken and nanoseconds passed
# over the next SECONDS, as "frames ticks nanoseconds".
measure()
{
  local frames_before ticks_before time_before
  frames_before="$(frames)"
  ticks_before="$(ticks)"
  time_before="$(now)"
  sleep "$1"
  echo "$(($(frames) - frames_before)) $(($(ticks) - ticks_before)) $(($(now) - time_before))"
}

# figures MEASURE: "share fps milliseconds", the processor share in percent,
# the frames per second and the processor milliseconds a frame.
figures()
{
  awk -v hz="$(getconf CLK_TCK)" '{ seconds = $3 / 1e9; cpu = $2 / hz
    printf "%.1f %.1f %.2f", cpu / seconds * 100, $1 / seconds, cpu * 1000 / $1 }' <<<"$1"
}

# title_figures NAME PROGRAM CAPTION: on its first screen once shown, the
# figures unpaced, then paced; appended to $work/NAME as "share fps
# milliseconds" paced, then the same unpaced.
title_figures()
{
  launch "$2" "$3"
  sleep 2
  local unpaced paced
  unpaced="$(figures "$(measure "$seconds")")"
  touch "$work/paced"
  sleep 1
  paced="$(figures "$(measure "$paced_seconds")")"
  rm -f "$work/paced"
  close
  echo "$paced $unpaced" >>"$work/$1"
}

# busy_figures NAME PROGRAM: paced, the figures over a game of the planned
# pieces, from its first piece until the field is full, then over the two
# seconds of play with the full field; appended to $work/NAME.
busy_figures()
{
  touch "$work/paced"
  launch "$2" 'brindle kittens'
  sleep 2
  xdotool mousemove 102 292 click 1
  in_play 1
  local start_frames start_ticks start_time whole full
  start_frames="$(frames)"
  start_ticks="$(ticks)"
  start_time="$(now)"
  play "$fill_plan"
  in_play "$pieces"
  full="$(figures "$(measure 2)")"
  whole="$(figures "$(($(frames) - start_frames)) $(($(ticks) - start_ticks)) $(($(now) - start_time))")"
  rm -f "$work/paced"
  close
  echo "$whole $full" >>"$work/$1"
}

# spread FILE COLUMN: the median of a column of figures, and their range.
spread()
{
  sort -n -k "$2" "$1" | awk -v c="$2" '{ v[NR] = $c } END {
    m = NR % 2 ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2
    printf "%6.1f (%.1f to %.1f)", m, v[1], v[NR] }'
}

# ratio FILE_A COLUMN_A FILE_B COLUMN_B: the median of the ratios A / B, run by run.
ratio()
{
  paste -d ' ' <(awk -v c="$2" '{ print $c }' "$1") <(awk -v c="$4" '{ print $c }' "$3") |
    awk '{ print $1 / $2 }' | sort -n | awk '{ v[NR] = $1 } END {
      printf "%.2f", NR % 2 ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'
}

rounds="${BRINDLE_BENCHMARK_ROUNDS:-3}"
for round in $(seq "$rounds"); do
  title_figures reference "$work/reference_frame" 'reference frame'
  title_figures title "$PWD/build/brindle" 'brindle kittens'
  [ -n "$against" ] && title_figures against_title "$against" 'brindle kittens'
  busy_figures busy "$PWD/build/brindle"
  [ -n "$against" ] && busy_figures against_busy "$against"
done

# row LABEL FILE FIRST_COLUMN: the paced share, frame rate and processor time
# a frame from FIRST_COLUMN on, each as the median (and range) of the runs,
# and the share and time a frame as multiples of the reference's, run by run.
row()
{
  local share="$3" rate=$(($3 + 1)) time=$(($3 + 2))
  printf '%-30s %s%%  %s/s  %s ms  %s x  %s x\n' "$1" "$(spread "$2" $share)" "$(spread "$2" $rate)" "$(spread "$2" $time)" \
    "$(ratio "$2" $share "$work/reference" 1)" "$(ratio "$2" $time "$work/reference" 3)"
}

echo
echo "Paced at 60 Hz: the processor share (100% is a core), the frames a second it kept up and the processor"
echo "time a frame, median (range) of $rounds runs in turns; then the share and the time a frame as"
echo "multiples of the reference program's. A loaded machine may keep a program below 60 frames a second:"
echo "its share is then capped, and its time a frame tells more."
row "reference (one quad a frame)" "$work/reference" 1
row "title screen" "$work/title" 1
row "a game of the planned pieces" "$work/busy" 1
row "play with the full field (2 s)" "$work/busy" 4
if [ -n "$against" ]; then
  echo "The other build, $against:"
  row "title screen" "$work/against_title" 1
  row "a game of the planned pieces" "$work/against_busy" 1
  row "play with the full field (2 s)" "$work/against_busy" 4
fi
echo "Unpaced, on the first screen: frames a second and processor time a frame, median (range):"
printf '%-30s %s/s  %s ms\n' "reference" "$(spread "$work/reference" 5)" "$(spread "$work/reference" 6)"
printf '%-30s %s/s  %s ms\n' "title screen" "$(spread "$work/title" 5)" "$(spread "$work/title" 6)"
if [ -n "$against" ]; then
  printf '%-30s %s/s  %s ms\n' "title screen, the other build" "$(spread "$work/against_title" 5)" "$(spread "$work/against_title" 6)"
  echo "this build's frames a second: $(ratio "$work/title" 5 "$work/against_title" 5) x the other's; its time a frame: $(ratio "$work/title" 6 "$work/against_title" 6) x, run by run"
fi
