#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Every screen of the real game drawn as it was: the game plays the script
# tests/game/frames/script.txt on the fixed clock of frame_script.cpp, the
# pieces dealt the same every run (random_seed.cpp), and each picture it reads
# back (title, how to play, the highscore table empty and with a name, play
# over a busy field, pause, name entry before and after a name is typed, game
# over) must match tests/game/frames/NAME.png within 1 in every channel.
# Prints the OpenGL calls of each of those frames (gl_calls.cpp).
#   frames.sh brindle build-folder frame_script.so gl_calls.so librandomSeed.so compare_frames [--pictures]
# With --pictures the frames drawn become the pictures (only when the game is
# meant to look different); record_frames.sh writes the script.
set -uo pipefail
brindle="$(cd "$(dirname "$1")" && pwd)/$(basename "$1")"
build="$2"
here="$(cd "$(dirname "$0")" && pwd)"
source "$here/session.sh"
# The seed the script was recorded with, whose pieces the planned game plays.
source "$here/dealing.sh"

pictures="$here/frames"
script="$pictures/script.txt"
mkdir "$work/shots"
export XDG_CONFIG_HOME="$work/config"
mkdir -p "$XDG_CONFIG_HOME/brindle"
cp "$pictures/highscores.txt" "$XDG_CONFIG_HOME/brindle/org.brindlekittens.brindle.highscores"
export BRINDLE_RANDOM_SEED="$rescue_seed" BRINDLE_FRAME_SCRIPT="$script" BRINDLE_FRAME_SHOTS="$work/shots" BRINDLE_GL_CALLS="$work/calls"
extra_preload="$3 $4 $5"
compare="$6"

# The script ends by closing the window; a loaded machine may draw slowly.
start_timeout=60 start "$brindle"
for _ in $(seq 2400); do
  kill -0 "$game_pid" 2>/dev/null || break
  sleep 0.1
done
if kill -0 "$game_pid" 2>/dev/null; then
  fail "the script has not ended the game in four minutes"
  kill "$game_pid"
fi
wait "$game_pid"
status=$?
game_pid=""
[ "$status" -eq 0 ] || { fail "exit status $status"; cat "$work/stdout" "$work/stderr"; }

printf '%-18s %6s %6s %9s %8s %9s  %s\n' frame draws binds switches colours matrices pixels
while read -r frame name; do
  shot="$work/shots/$name.ppm"
  calls="$(awk -v frame="$frame" '$1 == frame { printf "%6d %6d %9d %8d %9d", $2, $3, $4, $5, $6 }' "$work/calls")"
  if [ ! -s "$shot" ]; then
    fail "$name: frame $frame was not read back"
    continue
  fi
  if [ "${7:-}" = --pictures ]; then
    /usr/bin/convert "$shot" "$pictures/$name.png"
    printf '%-18s %s  %s\n' "$name" "$calls" "written"
    continue
  fi
  verdict="$("$compare" "$pictures/$name.png" "$shot")" || fail "$name differs from $name.png"
  printf '%-18s %s  %s\n' "$name" "$calls" "$verdict"
  # The picture drawn, for a person to look at when asked for.
  [ -n "${BRINDLE_SCREENSHOTS:-}" ] && /usr/bin/convert "$shot" "$BRINDLE_SCREENSHOTS/frame_$name.png"
done < <(awk '$2 == "shot" { print $1, $3 }' "$script")
finish frames
