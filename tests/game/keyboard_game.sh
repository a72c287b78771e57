#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The whole game played with the keys alone, not one mouse event sent, as a
# player with both hands on the keyboard would, on a virtual display of its
# own with the pieces dealt the same in every run: the highlight stands on
# Play as the title shows; how-to-play and the highscore table are left
# with Escape; ">" raises the starting level; Return starts the game; the
# pause bubble opens with "Play on" highlighted, which Return presses; the
# planned game rescues kittens and ends in name entry, where the spaces of
# a last hard drop type nothing first; Return enters the name; the table's
# buttons, reached with the arrows, lead back to the title, and its Quit
# button, reached with the arrows, ends the game normally, the table saved.
#   keyboard_game.sh path/to/brindle path/to/build-folder path/to/librandomSeed.so
set -uo pipefail
brindle="$(cd "$(dirname "$1")" && pwd)/$(basename "$1")"
build="$2"
random_seed="$(cd "$(dirname "$3")" && pwd)/$(basename "$3")"
source "$(dirname "$0")/session.sh"
source "$(dirname "$0")/dealing.sh"

seeded_pieces "$random_seed"
export XDG_CONFIG_HOME="$work/config"
export BRINDLE_RANDOM_LOG="$work/random"

# press KEY...: keys to the game's window, a little apart.
press()
{
  xdotool key --delay 60 "$@"
}

start "$brindle"
xdotool windowfocus --sync "$window" 2>/dev/null
shows_button title title_dialog_buttons.txt mPlay $title_x $title_y

# The hover's outline is bolder than the resting one, thicker and with
# longer dashes: the dark pixels along the top edge of a button (list LIST
# placed at X, Y; its text 16 pixels high), 24 from 10 pixels in: about 60
# under the hover, 24 at rest.
outline_thickness()
{
  local left=$(($3 + $(button "$1" "$2" x) + 10))
  local top=$((480 - $4 - $(button "$1" "$2" y) - 16 - $(member "$build/data/button.txt" margin)))
  /usr/bin/convert "$5" -crop "24x7+$left+$((top - 3))" -depth 8 gray:- | od -An -v -tu1 -w1 |
    awk '$1 < 100 { dark++ } END { print dark + 0 }'
}
# highlighted NAME LIST MESSAGE X Y: the screenshot shows the button with the
# hover's outline.
highlighted()
{
  local thick
  for _ in $(seq 20); do
    /usr/bin/import -window root "$work/$1.png" 2>/dev/null
    thick="$(outline_thickness "$2" "$3" "$4" "$5" "$work/$1.png")"
    [ "$thick" -ge 40 ] && { keep "$1"; return 0; }
    sleep 0.25
  done
  keep "$1"
  fail "$1: $3 is not highlighted"
  return 1
}

highlighted title_play title_dialog_buttons.txt mPlay $title_x $title_y
thin="$(outline_thickness title_dialog_buttons.txt mQuit $title_x $title_y "$work/title_play.png")"
[ "$thin" -lt 40 ] || fail "Quit shows the hover's outline too ($thin)"

# How-to-play, the next button down, and back with Escape; then the
# highscore table, left with Escape too.
press Down Return
shows_button how_to_play how_to_play_buttons.txt mTitle "$(member "$build/data/how_to_play.txt" x)" \
  "$(member "$build/data/how_to_play.txt" y)"
press Escape
highlighted title_again title_dialog_buttons.txt mPlay $title_x $title_y
press Down Down Return
shows_button highscores highscores_buttons.txt mTitle $table_x $table_y
press Escape
highlighted title_from_table title_dialog_buttons.txt mPlay $title_x $title_y

# ">" raises the starting level: "Level 1" under the level question.
press greater
shows_level level_1 1

# Return on Play: the game, at level 1 ("Level 1 (15)" on the status panel).
press Return
in_play 1
shows game_level "$(glyph 1)" $((status_x + 16 * 8)) $((status_y + 16))
# Paused with Escape, "Play on" highlighted; Return plays on.
press Escape
highlighted paused pause_dialog_buttons.txt mPlay $pause_x $pause_y
press Return
sleep 0.6
play "$rescue_plan"

# Name entry: the spaces of one hard drop too many type nothing first.
name_entry name_entry
press space space shift+k i t
# "Kit" at the start of the name's line (the seventh of nine, 13 pixels
# apart), not after two spaces.
shows name_typed "$(glyph K)" $notification_x $((notification_y + 2 * 13))
press Return

# The table, its Play highlighted; Down to Title and Return: the title.
highscores_h="$(member "$build/data/highscores_bubble.txt" h)"
shows table_with_game "$(glyph K)" $table_x $((table_y + (highscores_h - 3) * 16))
highlighted table_play highscores_buttons.txt mPlay $table_x $table_y
press Down
highlighted table_title highscores_buttons.txt mTitle $table_x $table_y
press Return
highlighted title_after_game title_dialog_buttons.txt mPlay $title_x $title_y

# Quit, three buttons down, and Return: the game ends by itself, normally.
press Down Down Down
highlighted title_quit title_dialog_buttons.txt mQuit $title_x $title_y
press Return
ends_normally Quit
grep -q 'Exception thrown' "$work/stdout" && fail "$(cat "$work/stdout")"

rescue_table table 1 1 Kit
expect_file "the table after a game played with the keys" "$table" \
  "$XDG_CONFIG_HOME/brindle/$identifier.highscores"

finish "keyboard game"
