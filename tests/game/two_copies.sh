#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Two copies of the real program started and quit at once, run after run, as
# a player with two desktops (or a session ending) does, sharing one
# preferences folder: every copy must end within 10 s of being asked, with
# status 0, and leave the preferences and highscores files whole. Odd runs:
# each copy on a display of its own, quit with Ctrl+Q once its title shows.
# Even runs: both on one display, sent SIGTERM together as soon as their
# windows open (a signal during the fade-in waits for the title, where a key
# would be lost). A copy that does not end is described (its threads' stacks)
# and killed, with the events it took (the SDL probe, sdl_probe.cpp).
#   two_copies.sh path/to/brindle path/to/libsdlProbe.so [RUNS]
# RUNS is 50 by default, 12 for a program built with AddressSanitizer.
set -uo pipefail
brindle="$(cd "$(dirname "$1")" && pwd)/$(basename "$1")"
probe="$(cd "$(dirname "$2")" && pwd)/$(basename "$2")"
work="$(mktemp -d /tmp/brindle-copies-XXXXXX)"
servers=()
pids=()
keys=()
failures=0

cleanup()
{
  for pid in "${pids[@]}" "${servers[@]}"; do kill -9 "$pid" 2>/dev/null; done
  wait 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT

fail()
{
  echo "FAIL: $*"
  failures=$((failures + 1))
}

preload=""
asan="$(ldd "$brindle" | awk '/libasan/ { print $3 }')"
runs="${3:-50}"
if [ -n "$asan" ]; then
  driver="$(find /usr/lib /usr/lib64 -name swrast_dri.so 2>/dev/null | head -n 1)"
  [ -n "$driver" ] && preload="$asan $driver"
  runs="${3:-12}"
fi
export SDL_AUDIODRIVER="${SDL_AUDIODRIVER:-dummy}" LIBGL_ALWAYS_SOFTWARE=1
export XDG_CONFIG_HOME="$work/config"

# display N: a virtual display of its own; its name in displays[N].
displays=()
for n in 0 1; do
  Xvfb -displayfd 3 -screen 0 640x480x24 -nolisten tcp -noreset 3>"$work/display$n" 2>/dev/null &
  servers+=($!)
  for _ in $(seq 100); do
    [ -s "$work/display$n" ] && break
    sleep 0.1
  done
  [ -s "$work/display$n" ] || { echo "FAIL: Xvfb did not start"; exit 1; }
  displays[$n]=":$(head -n 1 "$work/display$n")"
done

# window DISPLAY PID COUNT: waits (30 s at most) until the display holds
# COUNT windows of the game, and prints the last found.
window()
{
  local found
  for _ in $(seq 300); do
    found="$(DISPLAY="$1" xdotool search --name '^brindle kittens$' 2>/dev/null)"
    [ "$(grep -c . <<<"$found")" -ge "$3" ] && { tail -n 1 <<<"$found"; return 0; }
    kill -0 "$2" 2>/dev/null || return 1
    sleep 0.1
  done
  return 1
}

# title_shown DISPLAY: waits (30 s at most) until the title has faded in: the
# big kitten's orange (241, 157, 67) at (580, 300), without the white of the
# fade (nor the black of a window not drawn yet); then a few frames more, as
# a key in the last frame of a fade counts for nothing.
title_shown()
{
  for _ in $(seq 120); do
    colour="$(DISPLAY="$1" /usr/bin/import -window root -crop 1x1+580+300 -depth 8 rgb:- 2>/dev/null | od -An -tu1 | tr -s ' ' | sed 's/^ //')"
    if awk '{ exit !($1 >= 236 && $1 <= 246 && $2 >= 152 && $2 <= 162 && $3 <= 70) }' <<<"$colour"; then
      sleep 0.3
      return 0
    fi
    sleep 0.25
  done
  return 1
}

# describe PID: what a copy that does not end is doing.
describe()
{
  echo "--- copy $1: $(tr '\0' ' ' </proc/$1/cmdline 2>/dev/null), state $(awk '/^State/ { print $2 }' /proc/$1/status 2>/dev/null)"
  for task in /proc/$1/task/*; do
    echo "thread $(basename "$task"): $(cat "$task/comm" 2>/dev/null) in $(cat "$task/wchan" 2>/dev/null)"
  done
  timeout 60 gdb -p "$1" -batch -ex 'thread apply all bt' 2>/dev/null | grep -E '^(Thread|#)' | head -n 80
}

for run in $(seq "$runs"); do
  if [ $((run % 2)) -eq 1 ]; then shape="own displays, Ctrl+Q"; on=("${displays[0]}" "${displays[1]}")
  else shape="one display, SIGTERM"; on=("${displays[0]}" "${displays[0]}"); fi
  # On one display, the second copy's window is the second one there.
  pids=()
  for n in 0 1; do
    rm -f "$work/events$n"
    DISPLAY="${on[$n]}" LD_PRELOAD="${preload:+$preload }$probe" BRINDLE_PROBE_EVENTS="$work/events$n" BRINDLE_PROBE_FRAMES="$work/frames$n" \
      "$brindle" >"$work/stdout$n" 2>"$work/stderr$n" &
    pids+=($!)
  done
  ready=1
  windows=()
  for n in 0 1; do
    windows[$n]="$(window "${on[$n]}" "${pids[$n]}" $([ "${on[0]}" = "${on[1]}" ] && echo 2 || echo 1))" || { fail "run $run ($shape): copy $n opened no window"; cat "$work/stdout$n" "$work/stderr$n"; ready=0; }
  done
  if [ "$ready" -eq 1 ]; then
    if [ $((run % 2)) -eq 1 ]; then
      for n in 0 1; do
        title_shown "${on[$n]}" || { fail "run $run ($shape): copy $n shows no title"; ready=0; }
        seen[$n]="$colour"
      done
      keys=()
      for n in 0 1; do
        DISPLAY="${on[$n]}" xdotool windowfocus --sync "${windows[$n]}" key ctrl+q 2>/dev/null &
        keys+=($!)
      done
    else
      kill -TERM "${pids[@]}"
    fi
  fi
  asked=$(date +%s%N)
  for n in 0 1; do
    pid="${pids[$n]}"
    while kill -0 "$pid" 2>/dev/null && [ $(( ($(date +%s%N) - asked) / 1000000 )) -lt 10000 ]; do
      sleep 0.05
    done
    if kill -0 "$pid" 2>/dev/null; then
      fail "run $run ($shape): copy $n has not ended 10 s after it was asked"
      echo "colour seen: ${seen[$n]:-}; events taken: $(tr '\n' ',' <"$work/events$n" 2>/dev/null); frames drawn: $(od -An -tu8 "$work/frames$n" | tr -d ' ')"
      describe "$pid"
      kill -9 "$pid"
      wait "$pid" 2>/dev/null
      continue
    fi
    wait "$pid"
    status=$?
    [ "$status" -eq 0 ] || [ "$ready" -eq 0 ] || { fail "run $run ($shape): copy $n ended with status $status"; cat "$work/stdout$n" "$work/stderr$n"; }
  done
  [ "${#keys[@]}" -eq 0 ] || wait "${keys[@]}" 2>/dev/null
  keys=()
  preferences="$XDG_CONFIG_HOME/brindle/org.brindlekittens.brindle.preferences"
  printf '.music="yes"\n.sound_fx="yes"\n.fullscreen="no"' | cmp -s - "$preferences" || fail "run $run: the preferences file is not whole"
  leftovers="$(ls -A "$XDG_CONFIG_HOME/brindle" | grep -v -x -e 'org.brindlekittens.brindle.preferences' -e 'org.brindlekittens.brindle.highscores')"
  [ -z "$leftovers" ] || fail "run $run: files left in the preferences folder: $leftovers"
  [ "$failures" -lt 3 ] || break
done

if [ "$failures" -ne 0 ]; then
  echo "$failures failed"
  exit 1
fi
echo "two copies: $runs runs, every copy ended"
