#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The real program on the screens players own, played as a person would: on
# a virtual display of 1920 x 1080 without a window manager and with one
# (openbox), the first window opens at 1280 x 960, twice the picture; full
# screen shows the picture at 1440 x 1080 between bars and changes no display
# mode; F11 and Alt+Return switch during a game, and the title's switch
# follows a full screen the window manager makes itself; clicks land on the
# buttons at their scaled places; a window resized to 1000 x 600 shows the
# whole picture and takes clicks, and its size is remembered for the next
# start. On two monitors side by side full screen covers the window's only;
# on 3840 x 2160 the window opens at 2560 x 1920 and full screen shows the
# picture at 2880 x 2160.
#   display.sh path/to/brindle path/to/build-folder
set -uo pipefail
brindle="$(cd "$(dirname "$1")" && pwd)/$(basename "$1")"
build="$2"
source "$(dirname "$0")/session.sh"

export XDG_CONFIG_HOME="$work/config"
preferences="$XDG_CONFIG_HOME/brindle/$identifier.preferences"
start_timeout=60
wm_pid=""
# The bars beside the picture.
bar="47 108 158"

# window_geometry: the game's drawing area on the screen, as WxH+X+Y.
window_geometry()
{
  xwininfo -id "$window" 2>/dev/null | awk '
    /Absolute upper-left X/ { x = $NF } /Absolute upper-left Y/ { y = $NF }
    /^ *Width:/ { w = $NF } /^ *Height:/ { h = $NF }
    END { print w "x" h "+" x "+" y }'
}

# wait_geometry NAME WxH+X+Y: waits until the window has that place and size.
wait_geometry()
{
  local geometry=""
  for _ in $(seq 100); do
    geometry="$(window_geometry)"
    [ "$geometry" = "$2" ] && return 0
    sleep 0.1
  done
  fail "$1: the window is $geometry, not $2"
  return 1
}

# screen_size: the X screen's size as xdpyinfo tells it.
screen_size()
{
  xdpyinfo | awk '/dimensions:/ { print $2; exit }'
}

# pixel SHOT X Y: a screenshot's pixel as "r g b".
pixel()
{
  /usr/bin/convert "$1" -crop "1x1+$2+$3" -depth 8 rgb:- | od -An -tu1 | awk '{ print $1, $2, $3 }'
}

# The picture on the screen, as WxH+X+Y, that the checks below look at.
picture=""

# keep_screen NAME: the whole screen of the last check, $work/NAME.png, kept.
keep_screen()
{
  /usr/bin/convert "$work/$1_screen.ppm" "$work/$1.png"
  keep "$1"
}

# shows_scaled NAME PICTURE X Y: like shows, on the picture scaled back to
# 640 x 480 from its place on the screen. A whole multiple gives back each
# pixel exactly. A smoothed picture is read back between its pixels where the
# game's pixels' centres fell, which still mixes the thin strokes of the
# glyphs with what lies beside them.
shows_scaled()
{
  counts="0 0"
  local picture_tolerance=8 back=(-sample '640x480!')
  if [ $((${picture%%x*} % 640)) -ne 0 ]; then
    picture_tolerance=64
    back=(-filter point -interpolate bilinear -distort Resize '640x480!')
  fi
  for _ in $(seq 60); do
    # Uncompressed: a 4K screenshot takes long to pack.
    /usr/bin/import -window root "$work/$1_screen.ppm" 2>/dev/null
    /usr/bin/convert "$work/$1_screen.ppm" -crop "$picture" +repage "${back[@]}" "$work/$1.png"
    showing "$work/$1.png" "$2" "$3" "$4" && { keep_screen "$1"; return 0; }
    sleep 0.25
  done
  keep_screen "$1"
  fail "$1: $2 is not shown at ($3, $4) of the picture at $picture: ${counts% *} of ${counts#* } pixels"
  return 1
}

# shows_button_scaled NAME LIST MESSAGE X Y: the last letter of the button's text.
shows_button_scaled()
{
  local text
  text="$(button "$2" "$3" message_string)"
  shows_scaled "$1" "$(glyph "${text: -1}")" $(($4 + $(button "$2" "$3" x) + (${#text} - 1) * 8)) $(($5 + $(button "$2" "$3" y)))
}

# click_scaled LIST MESSAGE X Y: a click on a button of a list placed at
# (X, Y), at its place on the scaled picture.
click_scaled()
{
  local x=$(($3 + $(button "$1" "$2" x) + 4)) y=$((480 - $4 - $(button "$1" "$2" y) - 8))
  read -r x y < <(awk -v picture="$picture" -v x="$x" -v y="$y" 'BEGIN {
    split(picture, p, /[x+]/)
    printf "%d %d\n", p[3] + (x + 0.5) * p[1] / 640, p[4] + (y + 0.5) * p[2] / 480 }')
  xdotool mousemove "$x" "$y" click 1
}

# bars NAME SHOT: the screen beside the picture is the bars' colour, the
# picture's first and last columns are not.
bars()
{
  local w h x y
  IFS='x+' read -r w h x y <<<"$picture"
  local middle=$((y + h / 2))
  [ "$(pixel "$2" $((x - 1)) $middle)" = "$bar" ] || fail "$1: no bar left of the picture at $picture"
  [ "$(pixel "$2" $((x + w)) $middle)" = "$bar" ] || fail "$1: no bar right of the picture at $picture"
  [ "$(pixel "$2" $x $middle)" != "$bar" ] || fail "$1: the picture at $picture does not start at its left edge"
  [ "$(pixel "$2" $((x + w - 1)) $middle)" != "$bar" ] || fail "$1: the picture at $picture does not reach its right edge"
}

start_wm()
{
  openbox >"$work/openbox.log" 2>&1 &
  wm_pid=$!
  for _ in $(seq 100); do
    xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && return 0
    sleep 0.1
  done
  fail "openbox did not start"
}

stop_wm()
{
  [ -n "$wm_pid" ] && { kill "$wm_pid" 2>/dev/null; wait "$wm_pid" 2>/dev/null; }
  wm_pid=""
}

# full_screen_and_back NAME SCREEN WxH+X+Y(window) WxH+X+Y(full screen) WxH+X+Y(picture full screen)
full_screen_and_back()
{
  local name="$1" screen="$2" windowed="$3"
  click_scaled title_dialog_buttons.txt mEnable_fullscreen $title_x $title_y
  wait_geometry "$name full screen" "$4"
  picture="$5"
  shows_button_scaled "${name}_full_screen" title_dialog_buttons.txt mDisable_fullscreen $title_x $title_y
  bars "$name full screen" "$work/${name}_full_screen_screen.ppm"
  [ "$(screen_size)" = "$screen" ] || fail "$name: full screen changed the display to $(screen_size)"
  grep -q '^.fullscreen="yes"$' "$preferences" || fail "$name: full screen is not saved as chosen"
  click_scaled title_dialog_buttons.txt mDisable_fullscreen $title_x $title_y
  wait_geometry "$name windowed again" "$windowed"
  picture="$windowed"
  shows_button_scaled "${name}_windowed" title_dialog_buttons.txt mEnable_fullscreen $title_x $title_y
}

play_at_scaled_place()
{
  click_scaled title_dialog_buttons.txt mPlay $title_x $title_y
  shows_scaled "$1" "$(glyph 0)" $((status_x + 16 * 8)) $((status_y + 16))
}

# --- 1920 x 1080 without a window manager: the window covers the monitor
# itself for full screen.
open_display -screen 0 1920x1080x24
start "$brindle"
wait_geometry "first window" "1280x960+0+0"
picture="1280x960+0+0"
shows_button_scaled first_window title_dialog_buttons.txt mEnable_fullscreen $title_x $title_y
full_screen_and_back no_wm 1920x1080 "1280x960+0+0" "1920x1080+0+0" "1440x1080+240+0"
# Full screen again, and a game started with a click at its scaled place.
click_scaled title_dialog_buttons.txt mEnable_fullscreen $title_x $title_y
wait_geometry "full screen for a game" "1920x1080+0+0"
picture="1440x1080+240+0"
shows_button_scaled full_screen_title title_dialog_buttons.txt mDisable_fullscreen $title_x $title_y
# A click on a bar does nothing, even in line with a button.
xdotool mousemove 100 $(((480 - title_y - 108 - 8) * 1080 / 480)) click 1
sleep 1
shows_button_scaled still_title title_dialog_buttons.txt mDisable_fullscreen $title_x $title_y
play_at_scaled_place full_screen_play
# F11 and Alt+Return switch from any screen, and the game goes on.
xdotool windowfocus --sync "$window" 2>/dev/null
xdotool key F11
wait_geometry "windowed by F11 during a game" "1280x960+0+0"
picture="1280x960+0+0"
shows_scaled f11_windowed_play "$(glyph 0)" $((status_x + 16 * 8)) $((status_y + 16))
grep -q '^.fullscreen="no"$' "$preferences" || fail "the switch by F11 is not saved"
xdotool windowfocus --sync "$window" 2>/dev/null
xdotool key alt+Return
wait_geometry "full screen by Alt+Return during a game" "1920x1080+0+0"
picture="1440x1080+240+0"
shows_scaled alt_return_full_screen_play "$(glyph 0)" $((status_x + 16 * 8)) $((status_y + 16))
quit
[ "$(screen_size)" = 1920x1080 ] || fail "the display is $(screen_size) after the game"
grep -q '^.fullscreen="yes"$' "$preferences" || fail "full screen is not remembered"
grep -q 'window_' "$preferences" && fail "a size is remembered that the player never chose: $(cat "$preferences")"

# --- The same with a window manager, which shows the window full screen when
# asked (EWMH); the game starts in full screen, as chosen last time.
start_wm
start "$brindle"
picture="1440x1080+240+0"
wait_geometry "starting full screen" "1920x1080+0+0"
shows_button_scaled wm_starting_full_screen title_dialog_buttons.txt mDisable_fullscreen $title_x $title_y
click_scaled title_dialog_buttons.txt mDisable_fullscreen $title_x $title_y
for _ in $(seq 100); do
  picture="$(window_geometry)"
  [ "${picture%%+*}" = 1280x960 ] && break
  sleep 0.1
done
[ "${picture%%+*}" = 1280x960 ] || fail "windowed with openbox: the window is $picture, not 1280x960"
shows_button_scaled wm_windowed title_dialog_buttons.txt mEnable_fullscreen $title_x $title_y
full_screen_and_back wm 1920x1080 "$picture" "1920x1080+0+0" "1440x1080+240+0"
# Full screen by the window manager's own hand (its key, or wmctrl here):
# the title's switch and the saved choice follow it, both ways.
windowed="$picture"
wmctrl -i -r "$window" -b add,fullscreen
wait_geometry "full screen by the window manager" "1920x1080+0+0"
picture="1440x1080+240+0"
shows_button_scaled wm_own_full_screen title_dialog_buttons.txt mDisable_fullscreen $title_x $title_y
grep -q '^.fullscreen="yes"$' "$preferences" || fail "the window manager's full screen is not saved"
wmctrl -i -r "$window" -b remove,fullscreen
wait_geometry "windowed by the window manager" "$windowed"
picture="$windowed"
shows_button_scaled wm_own_windowed title_dialog_buttons.txt mEnable_fullscreen $title_x $title_y
grep -q '^.fullscreen="no"$' "$preferences" || fail "the window manager's return to the window is not saved"
grep -q '^.window_width="1920"$' "$preferences" && fail "the window manager's full screen was remembered as a window size: $(cat "$preferences")"

# A window the player makes 1000 x 600: the whole picture, 800 x 600 between
# bars, which still takes clicks on the right buttons.
xdotool windowsize "$window" 1000 600
for _ in $(seq 100); do
  picture="$(window_geometry)"
  [ "${picture%%+*}" = 1000x600 ] && break
  sleep 0.1
done
[ "${picture%%+*}" = 1000x600 ] || fail "the window is $picture, not resized to 1000x600"
IFS='x+' read -r _ _ left top <<<"$picture"
picture="800x600+$((left + 100))+$top"
shows_button_scaled resized title_dialog_buttons.txt mEnable_fullscreen $title_x $title_y
bars resized "$work/resized_screen.ppm"
click_scaled title_dialog_buttons.txt mHighscores $title_x $title_y
shows_scaled resized_highscores "$(glyph R)" $((table_x + 17 * 8)) $((table_y + ($(member "$build/data/highscores_bubble.txt" h) - 1) * 16))
quit
expect_file "the preferences with the window's size" \
  '.music="yes"
.sound_fx="yes"
.fullscreen="no"
.window_width="1000"
.window_height="600"' "$preferences"

# The size survives a restart.
start "$brindle"
for _ in $(seq 100); do
  picture="$(window_geometry)"
  [ "${picture%%+*}" = 1000x600 ] && break
  sleep 0.1
done
[ "${picture%%+*}" = 1000x600 ] || fail "the remembered window is $picture, not 1000x600"
IFS='x+' read -r _ _ left top <<<"$picture"
picture="800x600+$((left + 100))+$top"
shows_button_scaled remembered title_dialog_buttons.txt mEnable_fullscreen $title_x $title_y
quit
stop_wm

# --- Two monitors side by side (one screen of 3840 x 1080 made two monitors
# through RandR, which Xinerama reports; Xvfb's own +xinerama puts its screens
# on top of each other): full screen covers the monitor the window is on, and
# the other keeps what it shows.
open_display -screen 0 3840x1080x24
xrandr --setmonitor left 1920/508x1080/286+0+0 screen >/dev/null
xrandr --setmonitor right 1920/508x1080/286+1920+0 none >/dev/null
rm -f "$preferences"
start_wm
start "$brindle"
xdotool windowmove "$window" 2200 40
for _ in $(seq 100); do
  picture="$(window_geometry)"
  IFS='x+' read -r _ _ left _ <<<"$picture"
  [ "${picture%%+*}" = 1280x960 ] && [ "$left" -ge 1920 ] && break
  sleep 0.1
done
[ "${picture%%+*}" = 1280x960 ] && [ "$left" -ge 1920 ] || fail "two monitors: the window is $picture, not 1280x960 moved onto the right one"
shows_button_scaled two_monitors title_dialog_buttons.txt mEnable_fullscreen $title_x $title_y
/usr/bin/convert "$work/two_monitors_screen.ppm" -crop 1920x1080+0+0 +repage "$work/left_monitor_before.png"
full_screen_and_back two_monitors 3840x1080 "$picture" "1920x1080+1920+0" "1440x1080+2160+0"
/usr/bin/convert "$work/two_monitors_full_screen_screen.ppm" -crop 1920x1080+0+0 +repage "$work/left_monitor_after.png"
/usr/bin/compare -metric AE "$work/left_monitor_before.png" "$work/left_monitor_after.png" null: 2>"$work/difference" \
  || fail "two monitors: full screen changed $(cat "$work/difference") pixels of the other monitor"
quit
stop_wm

# --- 3840 x 2160 without a window manager.
open_display -screen 0 3840x2160x24
rm -f "$preferences"
start "$brindle"
wait_geometry "4K window" "2560x1920+0+0"
picture="2560x1920+0+0"
shows_button_scaled 4k_window title_dialog_buttons.txt mEnable_fullscreen $title_x $title_y
full_screen_and_back 4k 3840x2160 "2560x1920+0+0" "3840x2160+0+0" "2880x2160+480+0"
quit

grep -q 'Exception thrown' "$work/stdout" && fail "$(cat "$work/stdout")"
finish display
