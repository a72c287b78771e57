#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The real program, played as a person would: on a virtual display of its
# own with an empty preferences folder, it fades in to the title scenery, the
# kitten's paw follows the mouse, and it quits on Ctrl+Q, writing the
# preferences and the highscores; on the title screen the player switches the
# music off, raises the starting level, visits the highscore and how-to-play
# screens and switches to full screen and back; full screen where the window
# system cannot be reached gives the window; a broken game definition stops it at start-up with the exact
# messages, as does a picture too large for the memory left; installed to a
# prefix, it runs from there; without an audio device it plays in silence;
# without a display it ends at once with one line; it asks the display to
# pace its swaps; its window carries the game's icon; with the random seed library its random numbers are the
# same in every run; a broken dialog file stops it at start-up.
#   end_to_end.sh path/to/brindle path/to/build-folder path/to/libsdlProbe.so path/to/plain_picture
#     path/to/librandomSeed.so path/to/random_places
set -uo pipefail
brindle="$(cd "$(dirname "$1")" && pwd)/$(basename "$1")"
build="$2"
probe="$(cd "$(dirname "$3")" && pwd)/$(basename "$3")"
plain_picture="$4"
random_seed="$(cd "$(dirname "$5")" && pwd)/$(basename "$5")"
random_places="$6"
source "$(dirname "$0")/session.sh"

# --- A first run: no preferences yet.
export XDG_CONFIG_HOME="$work/config"
started=$(date +%s%N)
start "$brindle"
size="$(xdotool getwindowgeometry "$window" | awk '/Geometry:/ { print $2 }')"
[ "$size" = "640x480" ] || fail "the window is $size, not 640x480"

# The scenery at a point, as the game draws it: the sky's gradient from
# (204,204,102) at the bottom through (204,204,153) at mid-height to
# (102,153,204) at the top, under white mist that is opaque at the window's
# sides and clear at the playfield column (x 200 to 440). The points lie
# where the title screen's bubbles and kittens leave the scenery free.
scenery_check='
function sky(c, y,   t) {
  if (y < 240) { t = y / 240; return bottom[c] + (middle[c] - bottom[c]) * t }
  t = (y - 240) / 240; return middle[c] + (top[c] - middle[c]) * t
}
function mist(x) {
  if (x < 200) return 1 - x / 200
  if (x > 440) return (x - 440) / 200
  return 0
}
BEGIN {
  split("204 204 102", bottom, " "); split("204 204 153", middle, " "); split("102 153 204", top, " ")
  n = split("20 10,20 120,20 240,20 360,20 470,180 10,460 10,540 10,620 10,460 360,540 360,620 360,630 470", points, ",")
  for (i = 1; i <= n; i++) { split(points[i], p, " "); wanted[p[1] " " (479 - p[2])] = p[2] }
}
($1 " " $2) in wanted {
  x = $1 + 0.5; y = wanted[$1 " " $2] + 0.5; a = mist(x); bad = 0
  for (c = 1; c <= 3; c++) {
    e = sky(c, y) * (1 - a) + 255 * a
    if ($(c + 2) - e > 3 || e - $(c + 2) > 3) bad = 1
  }
  if (bad) { printf "scenery at (%d, %d) is (%d,%d,%d), expected about (%.0f,%.0f,%.0f)\n", $1, y, $3, $4, $5, sky(1,y)*(1-a)+255*a, sky(2,y)*(1-a)+255*a, sky(3,y)*(1-a)+255*a; failed++ }
  checked++
}
END { if (checked != n) { print "only " checked " scenery points found"; failed++ } exit failed > 0 }'

# wait_for_title: until the fade-in has ended and the scenery shows, for
# keys are taken only then.
wait_for_title()
{
  for _ in $(seq 150); do
    /usr/bin/import -window root "$work/shot.png" 2>/dev/null
    pixels "$work/shot.png" | awk "$scenery_check" >/dev/null 2>&1 && return 0
    kill -0 "$game_pid" 2>/dev/null || break
    sleep 0.2
  done
  return 1
}

wait_for_title && echo "faded in $(( ($(date +%s%N) - started) / 1000000 )) ms after launch"
sleep 0.3
/usr/bin/import -window root "$work/title.png"
pixels "$work/title.png" >"$work/title.txt"
awk "$scenery_check" "$work/title.txt" || fail "the title scenery"
# Kept for a person to look at when asked for.
if [ -n "${BRINDLE_SCREENSHOTS:-}" ]; then
  mkdir -p "$BRINDLE_SCREENSHOTS" && cp "$work/title.png" "$BRINDLE_SCREENSHOTS/title.png"
fi

# The three stippled border lines: white dashes with gaps, down both sides of
# the playfield column and across its top at y = 288, where the title
# screen's bubbles leave them free.
awk '
function dashes(name, count, total) {
  if (count < total * 0.2 || count > total * 0.8) { printf "%s: %d of %d pixels white, not a stippled line\n", name, count, total; failed++ }
}
function white() { return $3 >= 250 && $4 >= 250 && $5 >= 250 }
{ key = $1 " " $2 }
($1 == 199 || $1 == 200) && $2 >= 50 && $2 < 160 { if (white()) left[$1]++ }
($1 == 439 || $1 == 440) && $2 >= 50 && $2 < 160 { if (white()) right[$1]++ }
($2 == 191 || $2 == 192) && $1 >= 372 && $1 < 432 { if (white()) across[$2]++ }
END {
  dashes("left border", left[199] > left[200] ? left[199] : left[200], 110)
  dashes("right border", right[439] > right[440] ? right[439] : right[440], 110)
  dashes("top of the playfield", across[191] > across[192] ? across[191] : across[192], 60)
  exit failed > 0
}' "$work/title.txt" || fail "the border lines"

# The paw follows the mouse: moved with xdotool, the paw's picture stands
# with its hot point ("cursor.txt") at the pointer. SDL's y counts down and
# the game's up, so the picture's top-left corner lies at
# (x - hot x, y - 32 + hot y) in the screenshot.
hot_x="$(member "$build/data/cursor.txt" hotpoint_x_off)"
hot_y="$(member "$build/data/cursor.txt" hotpoint_y_off)"

# paw_at X Y SHOT: the paw's pixels that the screenshot shows for a
# pointer at (X, Y), as "matched total".
paw_at()
{
  picture_at _big_kitten_paw/big_kitten_paw $(($1 - hot_x)) $(($2 - 32 + hot_y)) "$3"
}

# expect_paw NAME X Y SHOT [absent]: at least 95% of the paw there (or at most 20%).
expect_paw()
{
  local counts matched total
  counts="$(paw_at "$2" "$3" "$4")"
  matched="${counts% *}"
  total="${counts#* }"
  if [ "${5:-}" = absent ]; then
    [ $((matched * 5)) -le "$total" ] || fail "$1: the paw is still drawn at ($2, $3) ($matched of $total pixels)"
  else
    [ "$total" -gt 100 ] && [ $((matched * 100)) -ge $((total * 95)) ] ||
      fail "$1: the paw is not drawn at the pointer ($2, $3): $matched of $total pixels"
  fi
}

# Before the mouse moves, the paw already stands where the pointer is.
eval "$(xdotool getmouselocation --shell)"
expect_paw "before the mouse moves" "$X" "$Y" "$work/title.png"

xdotool mousemove 100 300
sleep 0.5
/usr/bin/import -window root "$work/paw1.png"
expect_paw "after moving the mouse" 100 300 "$work/paw1.png"
xdotool mousemove 560 150
sleep 0.5
/usr/bin/import -window root "$work/paw2.png"
expect_paw "after moving the mouse again" 560 150 "$work/paw2.png"
expect_paw "where the mouse was" 100 300 "$work/paw2.png" absent
if [ -n "${BRINDLE_SCREENSHOTS:-}" ]; then
  cp "$work/paw1.png" "$BRINDLE_SCREENSHOTS/title_paw.png"
fi

# "q" without Ctrl is not a quit request.
xdotool windowfocus --sync "$window" 2>/dev/null
xdotool key q
sleep 1
kill -0 "$game_pid" 2>/dev/null || fail "q alone ended the game"

quit

preferences="$XDG_CONFIG_HOME/brindle/$identifier.preferences"
# Every run with fewer than ten games in the table says so, once for each
# time the table is read.
too_few="Exception logged: \"(brindle2Highscores::[constructor]) too few highscores in the list of highscores (\"$identifier.highscores\")\"
"
expect_file "the output of a first run" \
  "Exception logged: \"(brindle2Preferences::[constructor]) unable to open the preferences definition (\"$identifier.preferences\")\"
Exception logged: \"(brindle2Highscores::[constructor]) unable to open the list of highscores (\"$identifier.highscores\")\"
$too_few" "$work/stdout"
expect_file "the preferences file" \
  '.music="yes"
.sound_fx="yes"
.fullscreen="no"' "$preferences"
expect_file "the highscores file of a run without games" "" "$XDG_CONFIG_HOME/brindle/$identifier.highscores"

# --- The title screen as a player uses it. Places on the screen come from
# the data files: the title dialog stands at (98, 72), the highscore table at
# (56, 36) (the game's own places); SDL's y, and the screenshots', count down.

difficulty_x=$((title_x + $(member "$build/data/title_dialog.txt" difficulty_x_off)))
difficulty_y=$((title_y + $(member "$build/data/title_dialog.txt" difficulty_y_off)))
# The digit of "Level n".
level_x=$((difficulty_x + $(member "$build/data/starting_difficulty_dialog.txt" level_x_off) + 6 * 8))
level_y=$((difficulty_y + $(member "$build/data/starting_difficulty_dialog.txt" level_y_off)))
how_x="$(member "$build/data/how_to_play.txt" x)"
how_y="$(member "$build/data/how_to_play.txt" y)"

start "$brindle"
xdotool windowfocus --sync "$window" 2>/dev/null
shows_button title title_dialog_buttons.txt mDisable_music $title_x $title_y
shows title "$(glyph 0)" $level_x $level_y

# The music switch turns into its twin, and back, and again.
click title_dialog_buttons.txt mDisable_music $title_x $title_y
shows_button title_music_off title_dialog_buttons.txt mEnable_music $title_x $title_y
click title_dialog_buttons.txt mEnable_music $title_x $title_y
shows_button title_music_on title_dialog_buttons.txt mDisable_music $title_x $title_y
click title_dialog_buttons.txt mDisable_music $title_x $title_y
shows_button title_music_off title_dialog_buttons.txt mEnable_music $title_x $title_y

# The starting level, raised twice.
click starting_difficulty_dialog_buttons.txt mIncrease_level $difficulty_x $difficulty_y
shows title_level_1 "$(glyph 1)" $level_x $level_y
click starting_difficulty_dialog_buttons.txt mIncrease_level $difficulty_x $difficulty_y
shows title_level_2 "$(glyph 2)" $level_x $level_y

# To the highscore table (the R of "Rescued" on its first line) and back.
click title_dialog_buttons.txt mHighscores $title_x $title_y
shows highscores "$(glyph R)" $((table_x + 17 * 8)) $((table_y + ($(member "$build/data/highscores_bubble.txt" h) - 1) * 16))
click highscores_buttons.txt mTitle $table_x $table_y
shows_button title_again title_dialog_buttons.txt mEnable_music $title_x $title_y
# The level chosen stays.
shows title_again "$(glyph 2)" $level_x $level_y

# To how to play (its first picture, ice) and back.
click title_dialog_buttons.txt mHow_to_play $title_x $title_y
picture_x=$((how_x + $(member "$build/data/how_to_play_pictures.txt" x)))
picture_y=$((how_y + $(member "$build/data/how_to_play_pictures.txt" y)))
shows how_to_play _playfield/ice $picture_x $picture_y
click how_to_play_buttons.txt mTitle $how_x $how_y
shows_button title_after_how_to_play title_dialog_buttons.txt mEnable_music $title_x $title_y

# Full screen, which saves the choice at once, and back to the window.
click title_dialog_buttons.txt mEnable_fullscreen $title_x $title_y
shows_button title_full_screen title_dialog_buttons.txt mDisable_fullscreen $title_x $title_y
grep -q '^.fullscreen="yes"$' "$preferences" || fail "full screen is not saved as chosen"
shows title_full_screen "$(glyph 2)" $level_x $level_y
click title_dialog_buttons.txt mDisable_fullscreen $title_x $title_y
shows_button title_windowed title_dialog_buttons.txt mEnable_fullscreen $title_x $title_y
shows_button title_windowed title_dialog_buttons.txt mEnable_music $title_x $title_y

quit
expect_file "the preferences after the title screen" \
  '.music="no"
.sound_fx="yes"
.fullscreen="no"' "$preferences"
# The table is read once: switching full screen keeps everything as it is.
expect_file "the output after the title screen" "$too_few" "$work/stdout"

# --- Where the game cannot reach the window system, full screen gives the
# window, clears the choice and says so once: at start-up, and at the switch
# on the title screen.
without_fullscreen="Exception logged: \"(brindle2Display::Fullscreen) unable to reach the window system, so the game runs in a window (\"x11\")\"
"
extra_preload="$probe"
printf '.music="yes"\n.sound_fx="yes"\n.fullscreen="yes"' >"$preferences"
BRINDLE_PROBE_LOG="$work/probe_full_screen.log" BRINDLE_PROBE_REFUSE_WM_INFO=1 start "$brindle"
shows_button title_refused title_dialog_buttons.txt mEnable_fullscreen $title_x $title_y
quit
expect_file "the output when full screen is refused at start-up" "$without_fullscreen$too_few" "$work/stdout"
grep -q '^.fullscreen="no"$' "$preferences" || fail "a refused full screen stays chosen"
awk '/^SDL_GetWMInfo refused$/ { refused = 1 } /^SDL_SetVideoMode 640 480$/ && refused { window = 1 }
  END { exit !window }' "$work/probe_full_screen.log" || { fail "no window without the window system"; cat "$work/probe_full_screen.log"; }

BRINDLE_PROBE_REFUSE_WM_INFO=1 start "$brindle"
xdotool windowfocus --sync "$window" 2>/dev/null
shows_button title_refused title_dialog_buttons.txt mEnable_fullscreen $title_x $title_y
click title_dialog_buttons.txt mEnable_fullscreen $title_x $title_y
sleep 1
shows_button title_refused_switch title_dialog_buttons.txt mEnable_fullscreen $title_x $title_y
quit
extra_preload=""
expect_file "the output when full screen is refused at the switch" "$too_few$without_fullscreen" "$work/stdout"
grep -q '^.fullscreen="no"$' "$preferences" || fail "a refused full screen stays chosen"

# --- Keys count only once a screen is fully shown: Ctrl+Q during a slow
# fade-in is lost, not kept for later.
mkdir -p "$work/slow/data"
for file in "$build"/data/*; do
  [ "$(basename "$file")" = game.txt ] || ln -s "$(readlink -f "$file")" "$work/slow/data/"
done
printf '.opacity="0.0003"\n.stipple="F0F0"\n.stipple_repeat="2"\n.width="2"\n.delay="3000"\n' >"$work/slow/data/game.txt"
cp "$brindle" "$work/slow/brindle"
start "$work/slow/brindle"
xdotool windowfocus --sync "$window" 2>/dev/null
xdotool key ctrl+q
wait_for_title || fail "the slow fade-in does not end"
sleep 0.5
kill -0 "$game_pid" 2>/dev/null || fail "Ctrl+Q during the fade-in ended the game"
quit

# --- Installed to a prefix, the game runs from there and reads the
# preferences it wrote, so nothing is logged; it also ends normally when asked
# to close.
cmake --install "$build" --prefix "$work/prefix" >"$work/install.log" 2>&1 || { cat "$work/install.log"; fail "cmake --install"; }
start "$work/prefix/bin/brindle"
wait_for_title || fail "the installed game shows no title scenery"
quit close
expect_file "the output of an installed second run" "$too_few" "$work/stdout"

# --- Without a usable audio device the game starts all the same, records
# one line and plays on in silence: a driver that finds no device, and one
# whose output cannot be opened.
without_sound()
{
  local reason="$1"
  start "$brindle"
  wait_for_title || fail "without sound ($reason): no title scenery"
  quit
  expect_file "the output without sound ($reason)" \
    "Exception logged: \"(brindleGame::InitialiseResources) unable to open the audio device, so the game runs without sound (\"$reason\")\"
$too_few" "$work/stdout"
}
if [ -e /dev/dsp ]; then
  echo "skipped: the dsp driver, as this machine has /dev/dsp"
else
  SDL_AUDIODRIVER=dsp without_sound "No available audio device"
fi
SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE="$work/no-such-folder/sound.raw" \
  without_sound "Couldn't open $work/no-such-folder/sound.raw"

# --- Swap control is asked for before the video mode is set, and a display
# that refuses it does not stop the game, which goes on drawing frames.
extra_preload="$probe"
BRINDLE_PROBE_LOG="$work/probe.log" BRINDLE_PROBE_FRAMES="$work/frames" BRINDLE_PROBE_REFUSE_SWAP_CONTROL=1 \
  start "$brindle"
wait_for_title || fail "with swap control refused: no title scenery"
quit
extra_preload=""
expect_file "the output with swap control refused" "$too_few" "$work/stdout"
awk '/^SDL_GL_SetAttribute SDL_GL_SWAP_CONTROL 1 refused$/ && !video { asked = 1 }
  /^SDL_SetVideoMode 640 480$/ { video = 1 }
  END { exit !(asked && video) }' "$work/probe.log" \
  || { fail "swap control is not asked for before the video mode"; cat "$work/probe.log"; }
frames="$(od -An -tu8 "$work/frames" 2>/dev/null | tr -d ' ')"
[ "${frames:-0}" -gt 10 ] || fail "only ${frames:-no} frames drawn with swap control refused"

# --- The window carries the game's icon for the task bar; without its
# picture the game plays on and records one line.
start "$brindle"
xprop -id "$window" WM_HINTS | grep -q 'bitmap id # to use for icon' || fail "the window has no icon"
wait_for_title || fail "with the window's icon: no title scenery"
quit
mkdir -p "$work/no_icon/data"
for file in "$build"/data/*; do
  [ "$(basename "$file")" = window_icon.png ] || ln -s "$(readlink -f "$file")" "$work/no_icon/data/"
done
cp "$brindle" "$work/no_icon/brindle"
start "$work/no_icon/brindle"
wait_for_title || fail "without the window's icon: no title scenery"
quit
expect_file "the output without the window's icon" \
  "Exception logged: \"(brindleGame::InitialiseResources) unable to load the window's icon, so the window has the desktop's own (\"window_icon.png\")\"
$too_few" "$work/stdout"

# --- The random seed library (random_seed.cpp) makes the numbers repeatable:
# each place in the code that calls random() gets glibc's sequence for the
# seed given, whatever the time seed and whatever other places drew. First a
# small program that draws from two places in different orders.
places()
{
  LD_PRELOAD="${asan:+$asan }$random_seed" "$random_places" "$@"
}
glibc_42="$("$random_places" aaa 42 | cut -d' ' -f2)"
[ "$(places abab 42 | awk '$1 == "a" { print $2 }')" = "$(echo "$glibc_42" | sed -n '1p;3p')" ] ||
  fail "random_places without a seed given: the library must change nothing"
export BRINDLE_RANDOM_SEED=42
[ "$(places aabba | awk '$1 == "a" { print $2 }')" = "$glibc_42" ] &&
  [ "$(places baaab | awk '$1 == "a" { print $2 }')" = "$glibc_42" ] &&
  [ "$(places bbabb 7 | awk '$1 == "b" { print $2 }')" = "$(echo "$glibc_42"; "$random_places" aaaa 42 | sed -n '4s/^a //p')" ] ||
  fail "with a seed, each place does not draw glibc's sequence for it"
[ "$(BRINDLE_RANDOM_SEED=43 places aaa | cut -d' ' -f2)" != "$glibc_42" ] || fail "seeds 42 and 43 draw the same numbers"
unset BRINDLE_RANDOM_SEED

# Then the game, twice at least a second apart, so that it seeds with two
# different times: the snowflakes of the title draw the same numbers.
random_run()
{
  extra_preload="$random_seed"
  BRINDLE_RANDOM_SEED=7 BRINDLE_RANDOM_LOG="$work/random$1.log" start "$brindle"
  extra_preload=""
  wait_for_title || fail "with the random seed library: no title scenery"
  sleep 1
  quit
}
random_run 1
sleep 1
random_run 2
awk '
  FNR == 1 { run++ }
  $1 == "srandom" { if ($3 != 7) bad = bad "a seed of " $3 " used; "; asked[run] = $2; next }
  $1 == "random" { n = ++count[run, $2]; value[run, $2, n] = $3; places[$2] = 1 }
  END {
    if (asked[1] == "" || asked[1] == asked[2]) bad = bad "the time seeds are not two different ones; "
    for (place in places) {
      m = count[1, place] < count[2, place] ? count[1, place] : count[2, place]
      for (i = 1; i <= m; i++) { compared++; if (value[1, place, i] != value[2, place, i]) differ++ }
    }
    if (compared < 10) bad = bad "only " compared + 0 " numbers compared; "
    if (differ) bad = bad differ " numbers differ; "
    if (bad != "") { print bad; exit 1 }
  }' "$work/random1.log" "$work/random2.log" || { fail "the game's random numbers are not repeatable"; head -n 5 "$work/random1.log" "$work/random2.log"; }

# --- Without a graphical display the game ends at once with one line,
# before SDL can fall back to a text-mode driver that takes over the terminal.
env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER \
  timeout 20 "$brindle" </dev/null >"$work/stdout" 2>"$work/stderr"
status=$?
[ "$status" -ne 0 ] && [ "$status" -ne 124 ] || fail "without a display: exit status $status"
expect_file "the output without a display" \
  'Exception thrown: "(RequireGraphicalDisplay) brindle needs a graphical display, and neither an X11 display (DISPLAY) nor a Wayland display (WAYLAND_DISPLAY) is set"
' "$work/stdout"
expect_file "the errors without a display" "" "$work/stderr"

# --- Broken game definitions stop the game at start-up, before any window,
# and never hang there; the other data files are all in place.
# broken_data NAME FILE TEXT EXPECTED: the data with FILE holding TEXT, or
# left out when TEXT is "-".
broken_data()
{
  local name="$1" broken_file="$2" text="$3" expected="$4"
  mkdir -p "$work/$name/data"
  for file in "$build"/data/*; do
    [ "$(basename "$file")" = "$broken_file" ] || ln -s "$(readlink -f "$file")" "$work/$name/data/"
  done
  cp "$brindle" "$work/$name/brindle"
  [ "$text" = - ] || printf '%s' "$text" >"$work/$name/data/$broken_file"
  timeout -s KILL 30 "$work/$name/brindle" >"$work/$name/stdout" 2>"$work/$name/stderr"
  local status=$?
  [ "$status" -ne 137 ] || fail "$name: still running after 30 s"
  [ "$status" -ne 0 ] || fail "$name: exit status 0"
  expect_file "$name: the output" "$expected" "$work/$name/stdout"
}
# broken NAME DEFINITION EXPECTED: a broken game definition.
broken()
{
  broken_data "$1" game.txt "$2" "$3"
}
members='.opacity="0.002"
.stipple="F0F0"
.width="2"
'
range='(zelHighLevelList::Input) the value input for the member in the high-level list with that label is out of the acceptable range'
broken missing_member "$members.stipple_repeat=\"2\"
" 'Exception thrown: "(zelHighLevelList::Input) the high-level list ends with an incomplete listing"
Exception logged: "(zelHighLevelList::Input) the high-level list ends with an incomplete listing ("game.txt")"
'
broken stipple_repeat_0 "$members.stipple_repeat=\"0\"
.delay=\"3000\"
" "Exception thrown: \"$range\"
Exception logged: \"$range (stipple_repeat)\"
Exception logged: \"$range (\"game.txt\")\"
"
# A number too large for a double reads as infinite; "greater than 0" must
# not let it through, or the fade-in never ends.
broken huge_opacity ".opacity=\"1$(printf '0%.0s' $(seq 400))\"
.stipple=\"F0F0\"
.width=\"2\"
.stipple_repeat=\"2\"
.delay=\"3000\"
" "Exception thrown: \"$range\"
Exception logged: \"$range (opacity)\"
Exception logged: \"$range (\"game.txt\")\"
"
broken no_members 'game definition without any member' 'Exception thrown: "(brindleGame::[constructor]) the game definition does not contain the members necessary to define the game"
Exception logged: "(brindleGame::[constructor]) the game definition does not contain the members necessary to define the game ("game.txt")"
'
# A dialog file missing: what was made before it is released again.
broken_data missing_dialog_file highscore_notification_buttons.txt - 'Exception thrown: "(brindle2Buttons::[constructor]) unable to open the list of buttons"
Exception logged: "(brindle2Buttons::[constructor]) unable to open the list of buttons ("highscore_notification_buttons.txt")"
'

# --- A picture whose texels do not fit in the memory the game may map (the
# big kitten at 9000 x 9000 pixels, a gigabyte of texels, under a lowered
# ulimit -v) ends the game at start-up with the picture's name, not a crash.
if [ -n "$asan" ]; then
  echo "skipped: the big picture under ulimit -v (AddressSanitizer reserves terabytes of address space at start, which no such limit allows)"
else
  mkdir -p "$work/big/data/_big_kitten"
  for file in "$build"/data/*; do
    [ "$(basename "$file")" = _big_kitten ] || ln -s "$(readlink -f "$file")" "$work/big/data/"
  done
  cp "$build"/data/_big_kitten/*.txt "$work/big/data/_big_kitten/"
  "$plain_picture" "$work/big/data/_big_kitten/big_kitten.png" 9000 9000 || fail "plain_picture"
  cp "$work/big/data/_big_kitten/big_kitten.png" "$work/big/data/_big_kitten/big_kitten_mask.png"
  cp "$brindle" "$work/big/brindle"
  (ulimit -v 1600000 && cd "$work/big" && exec timeout -s KILL 60 ./brindle) >"$work/big/stdout" 2>"$work/big/stderr"
  status=$?
  [ "$status" -eq 1 ] || { fail "big picture: exit status $status, not 1"; cat "$work/big/stderr"; }
  expect_file "big picture: the output" 'Exception thrown: "(zel2DTexture::Input2DTexture) not enough memory for the texels of the image"
Exception logged: "(zel2DTexture::Input2DTexture) not enough memory for the texels of the image ("_big_kitten/big_kitten.png")"
Exception logged: "(zel2DTexture::[constructor]) exception thrown whilst texture list "_big_kitten/big_kitten.txt" was being input"
Exception logged: "(zelplaySprite::[constructor (as potential parent)]) error occurred whilst creating sprite from the high-level definition at the specified path ("_big_kitten/big_kitten_sprite.txt")"
' "$work/big/stdout"
fi

finish "end to end"
