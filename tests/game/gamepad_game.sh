#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The whole game played with a gamepad alone, as the keyboard game test plays
# it with the keys: a virtual pad (virtual_pad.cpp, through the kernel's
# uinput) raises the level with the highlight on ">", starts the game with
# the highlight on Play, pauses it with Start and plays on with B, plays the
# planned game with the d-pad, A and X, enters a name by turning its letter
# with the d-pad, and leaves through the table's Title and the title's Quit.
# The pad is either a virtual one that the kernel makes through uinput
# (virtual_pad.cpp; skipped, with status 77, where the machine has no
# /dev/uinput), or its events queued between the game and SDL (pad_events.cpp).
#   gamepad_game.sh uinput|events path/to/brindle path/to/build-folder path/to/librandomSeed.so
#     path/to/virtual_pad path/to/libpadEvents.so
set -uo pipefail
mode="$1"
if [ "$mode" = uinput ] && [ ! -e /dev/uinput ]; then
  echo "SKIP: this machine has no /dev/uinput, so no virtual gamepad plays the game"
  exit 77
fi
brindle="$(cd "$(dirname "$2")" && pwd)/$(basename "$2")"
build="$3"
random_seed="$(cd "$(dirname "$4")" && pwd)/$(basename "$4")"
virtual_pad="$5"
pad_events="$(cd "$(dirname "$6")" && pwd)/$(basename "$6")"
source "$(dirname "$0")/session.sh"
source "$(dirname "$0")/dealing.sh"

seeded_pieces "$random_seed"
export XDG_CONFIG_HOME="$work/config"
export BRINDLE_RANDOM_LOG="$work/random"

# The pad's commands go through a FIFO, opened for reading and writing so
# that opening it never waits for the other side.
mkfifo "$work/pad"
exec 4<>"$work/pad"
pad_pid=""
if [ "$mode" = uinput ]; then
  # Made before the game starts: the game opens the pads it finds then.
  "$virtual_pad" <"$work/pad" >"$work/pad.out" 2>&1 &
  pad_pid=$!
  for _ in $(seq 50); do
    grep -q ready "$work/pad.out" && break
    kill -0 "$pad_pid" 2>/dev/null || break
    sleep 0.1
  done
  if ! grep -q ready "$work/pad.out"; then
    wait "$pad_pid"
    status=$?
    cat "$work/pad.out"
    [ "$status" -eq 77 ] && { echo "SKIP: /dev/uinput cannot be opened here"; exit 77; }
    echo "FAIL: the virtual pad was not made"
    exit 1
  fi
  # The kernel and udev need a moment to make its device files.
  sleep 1
else
  extra_preload="$extra_preload $pad_events"
  export BRINDLE_PAD_EVENTS="$work/pad"
fi

pad() { echo "$*" >&4; sleep 0.08; }
# A d-pad direction pressed and let go: left, right, up, down.
dpad()
{
  case "$1" in
    left) pad hat -1 0 ;;
    right) pad hat 1 0 ;;
    up) pad hat 0 -1 ;;
    down) pad hat 0 1 ;;
  esac
  pad hat 0 0
}
A() { pad button 0; }
B() { pad button 1; }
X() { pad button 2; }
Start() { pad button 7; }

start "$brindle"
shows_button title title_dialog_buttons.txt mPlay $title_x $title_y

# Up from Play to ">" ("<" is disabled at level 0), A: level 1.
dpad up
A
shows_level level_1 1
# Down to the music switch below ">", left to Play, A: the game.
dpad down
dpad left
A
in_play 1
shows game_level "$(glyph 1)" $((status_x + 16 * 8)) $((status_y + 16))
Start
shows_button paused pause_dialog_buttons.txt mPlay $pause_x $pause_y
B
sleep 0.6

# The planned game, its keys turned into the pad's.
piece=1
while IFS= read -r keys; do
  in_play $piece || break
  for key in $keys; do
    case "$key" in
      Left) dpad left ;;
      Right) dpad right ;;
      x) A ;;
      space) X ;;
    esac
  done
  piece=$((piece + 1))
done <<<"$rescue_plan"

# Name entry, once open: up twice turns the first letter to "B"; A enters it.
name_entry name_entry
dpad up
dpad up
shows name_typed "$(glyph B)" $notification_x $((notification_y + 2 * 13))
A

# The table: down to Title, A; the title: down three times to Quit, A.
highscores_h="$(member "$build/data/highscores_bubble.txt" h)"
shows table_with_game "$(glyph B)" $table_x $((table_y + (highscores_h - 3) * 16))
dpad down
A
shows_button title_after_game title_dialog_buttons.txt mPlay $title_x $title_y
dpad down
dpad down
dpad down
A
ends_normally Quit
if [ -n "$pad_pid" ]; then
  kill "$pad_pid" 2>/dev/null
  wait "$pad_pid" 2>/dev/null
fi

rescue_table table 1 1 B
expect_file "the table after a game played with a pad" "$table" \
  "$XDG_CONFIG_HOME/brindle/$identifier.highscores"

finish "gamepad game"
