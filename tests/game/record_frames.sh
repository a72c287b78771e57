#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Writes the script of frames.sh (tests/game/frames/script.txt): plays every
# screen of the real game once, on the clock of frame_script.cpp, with the
# planned pieces of dealing.sh, and notes at which frame each click, key and
# picture came. Run it again only when the game plays differently (not when
# it draws differently), then frames.sh --pictures.
#   record_frames.sh path/to/build-folder
set -uo pipefail
build="$(cd "$1" && pwd)"
brindle="$build/brindle"
here="$(cd "$(dirname "$0")" && pwd)"
source "$here/session.sh"
source "$here/dealing.sh"

script="$here/frames/script.txt"
fifo="$work/steps"
mkfifo "$fifo"
export XDG_CONFIG_HOME="$work/config"
# A full table that the planned game's rescues enter and the other game's do not.
mkdir -p "$XDG_CONFIG_HOME/brindle"
cp "$here/frames/highscores.txt" "$XDG_CONFIG_HOME/brindle/org.brindlekittens.brindle.highscores"
export BRINDLE_RANDOM_SEED="$rescue_seed" BRINDLE_RANDOM_LOG="$work/random.log" BRINDLE_RANDOM_LOG_LIMIT=1000000
export BRINDLE_FRAME_SHOTS="${BRINDLE_FRAME_SHOTS:-$work}" BRINDLE_FRAME_RECORD="$fifo" BRINDLE_FRAME_SCRIPT="$work/script.txt" BRINDLE_PROBE_FRAMES="$work/frames"
extra_preload="$build/tests/frame_script.so $build/tests/libsdlProbe.so $build/tests/librandomSeed.so"
start "$brindle"
exec 5>"$fifo"

frame() { local n; n="$(od -An -tu8 "$work/frames" 2>/dev/null | tr -d ' ')"; echo "${n:-0}"; }
# after N: waits until N more frames have been drawn.
after()
{
  local until=$(($(frame) + $1))
  while [ "$(frame)" -lt "$until" ]; do
    kill -0 "$game_pid" 2>/dev/null || { fail "the game ended"; exit 1; }
    sleep 0.01
  done
}
step() { echo "$*" >&5; after 2; }
# At 40 ms a frame: a second is 25 frames.
second=25

# SDL's keys: dealing.sh's plans name them as xdotool does.
declare -A keys=([Left]=276 [Right]=275 [Up]=273 [Down]=274 [space]=32 [x]=120 [z]=122 [Escape]=27 [Return]=13)
# The title's buttons and those of the screens it leads to, where a player clicks (SDL's y).
play_button="102 292" how_to_play_button="102 328" highscores_button="102 364"
back_button="508 172" table_title_button="492 186" table_play_button="492 146"

# keys_of PLAN: each piece's keys sent to the game as soon as it enters.
keys_of()
{
  local piece=$2 line key
  while IFS= read -r line; do
    in_play "$piece" || exit 1
    # A piece's keys at once, as a quick player types them.
    for key in $line; do echo "key ${keys[$key]}"; done >&5
    after 1
    piece=$((piece + 1))
  done <<<"$1"
}

after $((2 * second))
step motion $play_button
after 10
step shot title
step click $how_to_play_button
after $((2 * second))
step shot how_to_play
step click $back_button
after $((2 * second))
step click $highscores_button
after $((2 * second))
step shot highscores
step click $table_title_button
after $((2 * second))

# A game that rescues kittens, paused over a busy field, to name entry.
step click $play_button
keys_of "$(head -n 12 <<<"$rescue_plan")" 1
after 10
step shot play
step key "${keys[Escape]}"
after $second
step shot pause
step key "${keys[Escape]}"
after $second
keys_of "$(tail -n +13 <<<"$rescue_plan")" 13
after $((2 * second))
step shot name_entry
step key 116 1
for letter in 97 98 98 121; do step key $letter; done
step shot name_typed
step key "${keys[Return]}"
after $((2 * second))
step shot highscores_entry

# A game that earns no place: each piece dropped down the middle, two seconds
# apart, until none enters; "Game Over... " then shows for the game's delay
# of three seconds.
step click $table_play_button
after $((3 * second))
dealt_so_far="$(dealt)"
for _ in $(seq 20); do
  step key "${keys[space]}"
  after $((2 * second))
  [ "$(dealt)" -gt "$dealt_so_far" ] || break
  dealt_so_far="$(dealt)"
done
step shot game_over
after $((5 * second))
step quit
wait "$game_pid"
game_pid=""
{
  echo "# SPDX-License-Identifier: GPL-3.0-or-later"
  echo "# Written by record_frames.sh: FRAME ACTION, for frame_script.cpp."
  cat "$work/script.txt"
} >"$script"
finish record_frames
