# SPDX-License-Identifier: GPL-3.0-or-later
# What the scripts that play the real game share (sourced, after they set
# $brindle, the program, and $build, the build folder): a virtual display of
# their own, starting and quitting the game, screenshots read as pixels, and
# the places of the buttons and glyphs the data files define. Each script
# ends with "finish NAME".

work="$(mktemp -d /tmp/brindle-game-XXXXXX)"
xvfb_pid=""
game_pid=""
failures=0

cleanup()
{
  [ -n "$game_pid" ] && kill "$game_pid" 2>/dev/null
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null
  wait 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT

fail()
{
  echo "FAIL: $*"
  failures=$((failures + 1))
}

# expect_file NAME EXPECTED_TEXT ACTUAL_FILE: exact comparison, bytes included.
expect_file()
{
  if ! cmp -s <(printf '%s' "$2") "$3"; then
    fail "$1 differs"
    echo "--- expected"; printf '%s' "$2"; echo; echo "--- actual"; cat "$3"; echo; echo "---"
  fi
}

# A program built with AddressSanitizer: Mesa unloads its software driver when
# the display closes, and the driver's own leaks, found at exit, would then
# have no name to be suppressed by. The driver is kept loaded for the game
# alone, after the sanitizer's runtime, which must come first.
preload=""
asan="$(ldd "$brindle" | awk '/libasan/ { print $3 }')"
if [ -n "$asan" ]; then
  driver="$(find /usr/lib /usr/lib64 -name swrast_dri.so 2>/dev/null | head -n 1)"
  [ -n "$driver" ] && preload="$asan $driver"
fi

export SDL_AUDIODRIVER="${SDL_AUDIODRIVER:-dummy}"
export LIBGL_ALWAYS_SOFTWARE=1

# A display of our own, so that no other test's window shows in the screenshots;
# -noreset keeps it up while the probing clients come and go. open_display
# [XVFB_ARGUMENT...] replaces it with one of other screens (640 x 480 unless told).
open_display()
{
  [ -n "$xvfb_pid" ] && { kill "$xvfb_pid" 2>/dev/null; wait "$xvfb_pid" 2>/dev/null; }
  rm -f "$work/display"
  [ $# -eq 0 ] && set -- -screen 0 640x480x24
  Xvfb -displayfd 3 "$@" -nolisten tcp -noreset 3>"$work/display" 2>"$work/xvfb.log" &
  xvfb_pid=$!
  for _ in $(seq 100); do
    [ -s "$work/display" ] && break
    sleep 0.1
  done
  [ -s "$work/display" ] || { cat "$work/xvfb.log"; echo "FAIL: Xvfb did not start"; exit 1; }
  export DISPLAY=":$(head -n 1 "$work/display")"
}
open_display

# start PROGRAM [ARGUMENT...]: runs it in the background, its output in
# $work/stdout and $work/stderr, and waits for its window ($start_timeout
# seconds at most, 30 unless set). Libraries named in $extra_preload are put
# between the game and SDL too.
extra_preload=""
# The game's application id, which names its files.
identifier="org.brindlekittens.brindle"
start()
{
  LD_PRELOAD="${preload:+$preload }$extra_preload" "$@" >"$work/stdout" 2>"$work/stderr" &
  game_pid=$!
  window=""
  for _ in $(seq $((${start_timeout:-30} * 10))); do
    window=$(xdotool search --name '^brindle kittens$' 2>/dev/null | head -n 1)
    [ -n "$window" ] && return 0
    kill -0 "$game_pid" 2>/dev/null || break
    sleep 0.1
  done
  cat "$work/stdout" "$work/stderr"
  echo "FAIL: no window captioned \"brindle kittens\""
  exit 1
}

# quit [close]: Ctrl+Q, or a request to close (which SDL turns into its quit
# event, as for the window's close button); then the game fades out to white
# and must end normally.
quit()
{
  if [ "${1:-}" = close ]; then
    kill -TERM "$game_pid"
  else
    xdotool windowfocus --sync "$window" 2>/dev/null
    xdotool key ctrl+q
  fi
  ends_normally "Ctrl+Q"
}

# ends_normally WHAT: the game, asked to quit by WHAT, ends within 20 s with
# the exit status 0.
ends_normally()
{
  for _ in $(seq 200); do
    kill -0 "$game_pid" 2>/dev/null || break
    sleep 0.1
  done
  if kill -0 "$game_pid" 2>/dev/null; then
    fail "still running 20 s after $1"
    kill "$game_pid"
  fi
  wait "$game_pid"
  local status=$?
  game_pid=""
  [ "$status" -eq 0 ] || { fail "exit status $status after $1"; cat "$work/stderr"; }
}

# pixels FILE: every pixel of the 640 pixels wide picture as "x y r g b".
pixels()
{
  /usr/bin/convert "$1" -depth 8 rgb:- | od -An -v -tu1 -w3 | awk '{ print (NR - 1) % 640, int((NR - 1) / 640), $1, $2, $3 }'
}

# member FILE LABEL: the value of a data file's member.
member()
{
  sed -n "s/^\.$2=\"\(.*\)\"\$/\1/p" "$1" | head -n 1
}

# rgb PICTURE [CROP]: a picture's pixels (or those of a part, WxH+X+Y) as
# lines "r g b", row by row.
rgb()
{
  /usr/bin/convert "$1" ${2:+-crop "$2" +repage} -depth 8 rgb:- | od -An -v -tu1 -w3
}

# picture_at NAME LEFT TOP SHOT: how many of the opaque pixels of a picture
# of the data folder (NAME like _font/upper_R, with its mask) the screenshot
# SHOT shows with the picture's top-left corner at (LEFT, TOP), as
# "matched total"; each colour component within $picture_tolerance (8
# unless set).
picture_at()
{
  local size
  size="$(/usr/bin/identify -format '%wx%h' "$build/data/$1.png")"
  paste -d ' ' <(rgb "$build/data/$1.png") \
    <(/usr/bin/convert "$build/data/$1_mask.png" -depth 8 gray:- | od -An -v -tu1 -w1) \
    <(rgb "$4" "$size+$2+$3") |
    awk -v tolerance="${picture_tolerance:-8}" '$4 == 255 { total++
        if (($1 - $5) ^ 2 <= tolerance ^ 2 && ($2 - $6) ^ 2 <= tolerance ^ 2 && ($3 - $7) ^ 2 <= tolerance ^ 2) matched++ }
      END { print matched + 0, total + 0 }'
}

# white SHOT X Y: whether the screenshot is white at (X, Y), SDL's y.
white()
{
  [ "$(/usr/bin/convert "$1" -crop "1x1+$2+$3" -depth 8 rgb:- | od -An -tu1 | xargs)" = "255 255 255" ]
}

# name_entry NAME: waits until the name-entry bubble, over the bottom of the
# playfield, is fully open; the screenshot is $work/NAME.png.
name_entry()
{
  for _ in $(seq 40); do
    /usr/bin/import -window root "$work/$1.png" 2>/dev/null
    white "$work/$1.png" 214 440 && { keep "$1"; return 0; }
    sleep 0.25
  done
  keep "$1"
  fail "$1: no name entry"
  return 1
}

# keep NAME: the screenshot $work/NAME.png, for a person to look at when asked for.
keep()
{
  if [ -n "${BRINDLE_SCREENSHOTS:-}" ]; then
    cp "$work/$1.png" "$BRINDLE_SCREENSHOTS/$1.png"
  fi
}

# glyph CHARACTER: the font's picture of a letter or digit.
glyph()
{
  case "$1" in
    [a-z]) echo "_font/lower_$1" ;;
    [A-Z]) echo "_font/upper_$1" ;;
    [0-9]) echo "_font/digit_$1" ;;
  esac
}

# button LIST MESSAGE FIELD: the x, the y or the text (message_string) of a
# button of a list.
button()
{
  awk -v message="$2" -v field="$3" '
    /^\.x="/ { x = $0; sub(/^\.x="/, "", x); sub(/".*/, "", x) }
    /^\.y="/ { y = $0; sub(/^\.y="/, "", y); sub(/".*/, "", y) }
    /^\.message="/ { found = ($0 == ".message=\"" message "\"") }
    /^\.message_string="/ && found {
      text = $0; sub(/^\.message_string="/, "", text); sub(/"$/, "", text)
      print (field == "x" ? x : field == "y" ? y : text); exit
    }' "$build/data/$1"
}

# click LIST MESSAGE X Y: a click on a button of a list placed at (X, Y).
click()
{
  xdotool mousemove $(($3 + $(button "$1" "$2" x) + 4)) $((480 - $4 - $(button "$1" "$2" y) - 8)) click 1
}

# showing SHOT PICTURE X Y: whether the screenshot shows the picture with its
# bottom-left corner at the game's point (X, Y); "matched total" of its
# opaque pixels in $counts.
showing()
{
  local height
  height="$(/usr/bin/identify -format '%h' "$build/data/$2.png")"
  counts="$(picture_at "$2" "$3" $((480 - $4 - height)) "$1")"
  local matched="${counts% *}" total="${counts#* }"
  # A glyph has few wholly opaque pixels, its edges being soft.
  [ "$total" -ge 5 ] && [ $((matched * 100)) -ge $((total * 95)) ]
}

# shows NAME PICTURE X Y: waits until the screen, faded in, shows the picture
# with its bottom-left corner at the game's point (X, Y); the screenshot is
# $work/NAME.png.
shows()
{
  counts="0 0"
  for _ in $(seq 40); do
    /usr/bin/import -window root "$work/$1.png" 2>/dev/null
    showing "$work/$1.png" "$2" "$3" "$4" && { keep "$1"; return 0; }
    sleep 0.25
  done
  keep "$1"
  fail "$1: $2 is not shown at ($3, $4): ${counts% *} of ${counts#* } pixels"
  return 1
}

# shows_button NAME LIST MESSAGE X Y: waits until the last letter of the
# button's text shows in its place, for a list placed at (X, Y).
shows_button()
{
  local text
  text="$(button "$2" "$3" message_string)"
  shows "$1" "$(glyph "${text: -1}")" $(($4 + $(button "$2" "$3" x) + (${#text} - 1) * 8)) $(($5 + $(button "$2" "$3" y)))
}

# Where the game puts the title dialog, the highscore table, the pause
# dialog and name entry (the highscore notification), and the status panel
# (four lines of text) above the playfield.
title_x=98
title_y=72
table_x=56
table_y=36
pause_x=212
pause_y=36
notification_x=212
notification_y=36
status_x=212
status_y=400

# shows_level NAME LEVEL: waits until the title's starting difficulty dialog
# shows "Level LEVEL" (a level of one digit).
shows_level()
{
  local x=$((title_x + $(member "$build/data/title_dialog.txt" difficulty_x_off) \
    + $(member "$build/data/starting_difficulty_dialog.txt" level_x_off)))
  local y=$((title_y + $(member "$build/data/title_dialog.txt" difficulty_y_off) \
    + $(member "$build/data/starting_difficulty_dialog.txt" level_y_off)))
  shows "$1" "$(glyph "$2")" $((x + 6 * 8)) $y
}

# finish NAME: the verdict, as the script's exit status.
finish()
{
  if [ "$failures" -ne 0 ]; then
    echo "$failures failed"
    exit 1
  fi
  echo "$1: all checks passed"
}
