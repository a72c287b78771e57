#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Whole games of the real program, played with the keys as a person would on
# a virtual display of its own, the pieces dealt the same in every run (the
# random seed library, random_seed.cpp): a game that rescues kittens ends in
# name entry, typed with Shift and Backspace, and the highscore table shows
# and saves it; a game that rescues none shows "Game Over... " and returns to
# the title after the game's delay; Escape pauses under "Paused... " with the
# game standing still, does nothing while the dialog opens and resumes once
# it is open; losing the focus pauses, also while the game fades in; Ctrl+S switches the sound effects
# (also while a name is typed, which it leaves alone); the pause dialog's
# title button ends the game; Ctrl+Q quits during play, during a pause and
# during name entry, ending normally and saving the table.
#   whole_game.sh path/to/brindle path/to/build-folder path/to/librandomSeed.so
set -uo pipefail
brindle="$(cd "$(dirname "$1")" && pwd)/$(basename "$1")"
build="$2"
random_seed="$(cd "$(dirname "$3")" && pwd)/$(basename "$3")"
source "$(dirname "$0")/session.sh"
source "$(dirname "$0")/dealing.sh"

seeded_pieces "$random_seed"

# And nine pieces straight down the middle: nothing rescued.
drop_plan="$(yes space | head -n 9)"

# run NAME: a new run of the game with the preferences folder $work/NAME,
# kept from run to run, and a fresh log of its random numbers; waits for
# the title.
run()
{
  export XDG_CONFIG_HOME="$work/$1"
  export BRINDLE_RANDOM_LOG="$work/$1.random"
  rm -f "$BRINDLE_RANDOM_LOG"
  start "$brindle"
  xdotool windowfocus --sync "$window" 2>/dev/null
  shows_button "$1_title" title_dialog_buttons.txt mPlay $title_x $title_y
}

table() { echo "$XDG_CONFIG_HOME/brindle/$identifier.highscores"; }
preferences() { echo "$XDG_CONFIG_HOME/brindle/$identifier.preferences"; }

# play_button: the title's Play, and the game's fade-in.
play_button()
{
  click title_dialog_buttons.txt mPlay $title_x $title_y
}

# best_place PICTURE SHOT: reads candidate top-left corners "x y" (SDL's y)
# of a picture of the data folder; prints the first where the screenshot
# shows at least 95% of its opaque pixels, else the best, as
# "x y matched total".
best_place()
{
  local size
  size="$(/usr/bin/identify -format '%w' "$build/data/$1.png")"
  awk -v width="$size" '
    FILENAME == ARGV[1] { r[FNR - 1] = $1; g[FNR - 1] = $2; b[FNR - 1] = $3; next }
    FILENAME == ARGV[2] { if ($1 == 255) opaque[n++] = FNR - 1; next }
    FILENAME == ARGV[3] { R[FNR - 1] = $1; G[FNR - 1] = $2; B[FNR - 1] = $3; next }
    {
      matched = 0
      for (i = 0; i < n; i++) {
        p = opaque[i]; s = ($2 + int(p / width)) * 640 + $1 + p % width
        if ((r[p] - R[s]) ^ 2 <= 64 && (g[p] - G[s]) ^ 2 <= 64 && (b[p] - B[s]) ^ 2 <= 64) matched++
      }
      if (matched > best) { best = matched; place = $1 " " $2 }
      if (matched * 100 >= n * 95) exit
    }
    END { print (place == "" ? "-1 -1" : place), best + 0, n }' \
    <(rgb "$build/data/$1.png") <(/usr/bin/convert "$build/data/$1_mask.png" -depth 8 gray:- | od -An -v -tu1 -w1) \
    <(rgb "$2") -
}

# found RESULT: whether best_place found the picture.
found()
{
  set -- $1
  [ "$4" -gt 0 ] && [ $(($3 * 100)) -ge $(($4 * 95)) ]
}

# The spinning string: its letters stand on a circle of the definition's
# radius, centred by half a letter on the game's point.
radius="$(member "$build/data/spinning_string.txt" distance)"

# spins NAME LETTER CENTRE_Y: whether the screen shows the letter of the
# spinning string (a picture of _font_sprites_*) somewhere on its circle
# about (320, CENTRE_Y) in one of ten screenshots taken 0.3 s apart, all
# taken first: looking for the letter takes longer than "Game Over... " may
# stay on screen; the screenshot that shows it is $work/NAME.png.
spins()
{
  local picture width height result="" shot
  case "$2" in
    [a-z]) picture="_font_sprites_lowercase_letters/$2" ;;
    *) picture="_font_sprites_uppercase_letters/$2" ;;
  esac
  read -r width height <<<"$(/usr/bin/identify -format '%w %h' "$build/data/$picture.png")"
  for shot in $(seq 10); do
    /usr/bin/import -window root "$work/$1_$shot.png" 2>/dev/null
    sleep 0.3
  done
  for shot in $(seq 10); do
    cp "$work/$1_$shot.png" "$work/$1.png"
    result="$(awk -v r="$radius" -v x="$((320 - width / 2))" -v y="$(($3 - height / 2))" -v h="$height" 'BEGIN {
        for (a = 0; a < 3600; a++) {
          t = a / 10 * atan2(0, -1) / 180
          place = (x + int(r * sin(t))) " " (480 - h - (y + int(r * cos(t))))
          if (!(place in seen)) { seen[place] = 1; print place }
        }
      }' | best_place "$picture" "$work/$1.png")"
    found "$result" && { keep "$1"; return 0; }
  done
  keep "$1"
  fail "$1: the spinning $2 is not on its circle about (320, $3): best $result"
  return 1
}

# block_top SHOT: the top (SDL's y) of the highest frozen kitten in the
# playfield's last column, or -1.
block_top()
{
  local result
  result="$(seq 0 456 | awk '{ print 416, $1 }' | best_place _playfield/frozen_kitten "$1")"
  if found "$result"; then set -- $result; echo "$2"; else echo -1; fi
}

# motion still NAME: two screenshots a second and a half apart show the
# piece in the last column at the same height (while paused); motion moving
# NAME: lower in the second (while playing).
motion()
{
  /usr/bin/import -window root "$work/$2_1.png" 2>/dev/null
  sleep 1.5
  /usr/bin/import -window root "$work/$2_2.png" 2>/dev/null
  keep "$2_1"
  local first second
  first="$(block_top "$work/$2_1.png")"
  second="$(block_top "$work/$2_2.png")"
  [ "$first" -ge 0 ] && [ "$second" -ge 0 ] || { fail "$2: no piece in the last column ($first, $second)"; return; }
  if [ "$1" = still ]; then
    [ "$first" -eq "$second" ] || fail "$2: the piece moved from $first to $second while paused"
  else
    [ "$second" -ge $((first + 10)) ] || fail "$2: the piece stands still ($first, then $second) in play"
  fi
}

# spoil_table: a table that only a save at the end can mend.
spoil_table()
{
  echo 'not a table' >"$(table)"
}

# --- A game that rescues kittens: name entry, then the highscore table.
rescue_table tabby 0 1 "Tabby Cat"

run highscore
play_button
play "$rescue_plan"
# The last piece came to rest above the top: name entry, which waits.
name_entry game_over_highscore
# The "e" of the yes button's "That's me!": enabled only once a name is typed.
yes_x=$((notification_x + $(button highscore_notification_buttons.txt mYes x) + 8 * 8))
yes_y=$((notification_y + $(button highscore_notification_buttons.txt mYes y)))
showing "$work/game_over_highscore.png" "$(glyph e)" $yes_x $yes_y && fail "the yes button is enabled before a name is typed"
# Return without a name does nothing, and name entry waits beyond the delay.
xdotool key Return
sleep 4
name_entry still_name_entry
# Ctrl+S on the way switches the sound effects and types nothing.
xdotool key shift+t a b b x BackSpace y ctrl+s space shift+c a t
shows name_typed "$(glyph e)" $yes_x $yes_y
xdotool key Return
highscores_h="$(member "$build/data/highscores_bubble.txt" h)"
shows highscores_after_game "$(glyph T)" $table_x $((table_y + (highscores_h - 3) * 16))
# Play from the table starts at the level chosen, not at the one the game
# reached: "Level 0 (10)" on the status panel's third line.
click highscores_buttons.txt mPlay $table_x $table_y
in_play "$(dealt)"
shows next_game_level "$(glyph 0)" $((status_x + 16 * 8)) $((status_y + 16))
quit
expect_file "the table after a game with a highscore" "$tabby" "$(table)"
grep -q 'Exception thrown' "$work/stdout" && fail "the highscore game: $(cat "$work/stdout")"
grep -q '^.sound_fx="no"$' "$(preferences)" || fail "Ctrl+S during name entry does not switch the sound effects off"

# The same game again, quit while the name is typed: the game ends normally
# and the table is saved without it.
run highscore
play_button
play "$rescue_plan"
name_entry name_entry_again
xdotool key a b
spoil_table
quit
expect_file "the table after quitting during name entry" "$tabby" "$(table)"

# --- A game that rescues nothing: "Game Over... ", then the title after the
# game's delay, and a table left as it was.
mkdir -p "$work/no_highscore/brindle"
games='.best_kittens="12"
.kittens="40"
.ice="30"
.frozen_kittens="20"
.lines="5"
.start_level="2"
.end_level="3"
.name="Marmalade"

.best_kittens="6"
.kittens="11"
.ice="9"
.frozen_kittens="7"
.lines="2"
.start_level="0"
.end_level="1"
.name="Smudge"

'
printf '%s' "$games" >"$work/no_highscore/brindle/$identifier.highscores"
delay="$(member "$build/data/game.txt" delay)"
run no_highscore
play_button
play "$drop_plan"
ended=$(date +%s%N)
spins game_over G 192
showing "$work/game_over.png" "$(glyph y)" $((title_x + $(button title_dialog_buttons.txt mPlay x) + 3 * 8)) \
  $((title_y + $(button title_dialog_buttons.txt mPlay y))) && fail "the title is back at once after the game"
shows_button title_after_game title_dialog_buttons.txt mPlay $title_x $title_y
waited=$((($(date +%s%N) - ended) / 1000000))
[ "$waited" -ge "$delay" ] || fail "the title came back $waited ms after the game ended, before the delay of $delay ms"
quit
expect_file "the table after a game without a highscore" "$games" "$(table)"

# --- Pausing: Escape, twice at once (the second while the dialog opens, which
# does nothing), stands the game still under "Paused... "; Escape once it is
# open resumes. The first piece, an ell of a kitten and frozen kittens, is
# slid to the right, where the letters do not pass.
run pausing
play_button
in_play 1
xdotool key --delay 30 Right Right Right Right
sleep 0.3
xdotool key --delay 20 Escape Escape
spins paused P 192
motion still paused
xdotool key Escape
sleep 0.6
motion moving resumed

# Losing the focus pauses; back in the window, Escape resumes.
root="$(xdotool search --maxdepth 0 --name '' | head -n 1)"
xdotool windowfocus "$root"
spins focus_lost P 192
motion still focus_lost
xdotool windowfocus --sync "$window" 2>/dev/null
xdotool key Escape
sleep 0.6
motion moving focus_back

# Ctrl+S switches the sound effects off, which the title shows after the
# pause dialog's title button ends the game.
xdotool key ctrl+s
xdotool key Escape
sleep 1
click pause_dialog_buttons.txt mTitle $pause_x $pause_y
shows_button title_sound_off title_dialog_buttons.txt mEnable_sound_fx $title_x $title_y
# Ctrl+Q during play ends the game normally, and the table is saved.
play_button
in_play "$(dealt)"
spoil_table
quit
grep -q '^.sound_fx="no"$' "$(preferences)" || fail "Ctrl+S does not switch the sound effects off"
expect_file "the table after quitting during play" "" "$(table)"

# Ctrl+Q during a pause, likewise.
run pausing
play_button
in_play 1
xdotool key Escape
spins paused_to_quit P 192
spoil_table
quit
expect_file "the table after quitting during a pause" "" "$(table)"

# A focus lost while the game fades in, when events are not taken, pauses it
# as soon as it shows.
run away
play_button
xdotool windowfocus "$root"
spins away_at_start P 192
quit

finish "whole game"
