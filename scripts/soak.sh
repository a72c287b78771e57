#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The soak test: the real game played by a robot for a given time on a
# virtual display of its own, with random keys, clicks and changes of focus
# on every screen (title, how to play, highscores, play, pause, name entry),
# a new game started whenever one ends and the full-screen, music and sound
# switches thrown now and then. It fails loudly when the game ends by
# itself, stops drawing, prints "Exception thrown", never comes to one of
# those screens, or grows: the peak resident memory at the end must stay
# within 10% of the peak after the first minute. Mesa's software renderer
# takes up to 24 MB of scratch memory for a frame of text (the how-to-play
# screen) and frees it again; as the heap fragments, that can raise the peak
# once or twice by a few megabytes (measured: +5.4% in 30 minutes, with the
# game's own heap flat), which the margin allows; a leak of our own is
# valgrind's to find (--valgrind). At the end it quits the game
# with Ctrl+Q and prints what was played.
#   scripts/soak.sh [SECONDS] [--seed N] [--valgrind] [--keep FOLDER]
# SECONDS: 120 by default. --seed N repeats the robot's choices (the game's
# pieces are those of seed 6 in every run; timing still differs).
# --valgrind runs the game under memcheck, with the system libraries' own
# findings suppressed (tests/valgrind.supp), and fails on any error or leak
# left; the memory check is then left out. --keep FOLDER keeps the run's
# files there: the robot's actions, the events the game took, its output
# (and valgrind's log).
#
# The robot never clicks a Quit button and never presses Ctrl+Q before the
# end, so that any end before it is unexpected. It opens with a game that
# rescues kittens (seed 6's pieces played as tests/game/dealing.sh plans
# them), so that name entry comes in every run, then tours the title
# screen's buttons (full screen and back three times, each switch both ways,
# then each screen and a game paused), so that the memory measured after the
# first minute is that of a game that has done everything once in the window
# it goes on in.
set -uo pipefail
cd "$(dirname "$0")/.."

seconds=120
seed="$(($(date +%s) % 32768))"
valgrind=""
keep=""
while [ $# -gt 0 ]; do
  case "$1" in
    --seed) seed="$2"; shift 2 ;;
    --valgrind) valgrind=1; shift ;;
    --keep) keep="$2"; shift 2 ;;
    [0-9]*) seconds="$1"; shift ;;
    *) echo "usage: $0 [SECONDS] [--seed N] [--valgrind] [--keep FOLDER]" >&2; exit 2 ;;
  esac
done

bash scripts/setup.sh play test ${valgrind:+valgrind} || exit 1
cmake -S . -B build -DBRINDLE_TESTS=ON >/dev/null || exit 1
cmake --build build -j 2 --target brindle sdlProbe randomSeed screen_shows >/dev/null || exit 1
build="$PWD/build"
brindle="$build/brindle"
source tests/game/session.sh
source tests/game/dealing.sh
trap '[ -n "$keep" ] && cp -r "$work" "$keep"; cleanup' EXIT
export XDG_CONFIG_HOME="$work/config"

# Under valgrind the game draws a few frames a second: the robot waits
# longer between its actions, and for the game.
pace=1
[ -n "$valgrind" ] && pace=8

# die MESSAGE: says what went wrong and what led to it, and ends the test.
die()
{
  echo "FAIL: $*"
  echo "--- the robot's last actions (seed $seed):"; tail -n 20 "$work/actions" 2>/dev/null
  echo "--- the game's output:"; cat "$work/stdout"
  echo "--- its errors:"; tail -n 40 "$work/stderr"
  [ -n "$valgrind" ] && { echo "--- valgrind:"; tail -n 60 "$work/valgrind.log"; }
  exit 1
}

# --- What the robot knows of the screens, all from the data files. Places
# are the game's (origin at the bottom left); X's y counts down from 480.

# list_buttons LIST: one line "MESSAGE X Y TEXT" for each button of a list.
list_buttons()
{
  awk '
    /^\.x="/ { x = $0; sub(/^\.x="/, "", x); sub(/".*/, "", x) }
    /^\.y="/ { y = $0; sub(/^\.y="/, "", y); sub(/".*/, "", y) }
    /^\.message="/ { message = $0; sub(/^\.message="/, "", message); sub(/".*/, "", message) }
    /^\.message_string="/ { text = $0; sub(/^\.message_string="/, "", text); sub(/"$/, "", text); print message, x, y, text }' \
    "$build/data/$1"
}

level_x=$((title_x + $(member "$build/data/title_dialog.txt" difficulty_x_off)))
level_y=$((title_y + $(member "$build/data/title_dialog.txt" difficulty_y_off)))
how_x="$(member "$build/data/how_to_play.txt" x)"
how_y="$(member "$build/data/how_to_play.txt" y)"

# Every button of every dialog as "SCREEN MESSAGE LEFT BOTTOM WIDTH TEXT",
# in the game's places: the box of its text (a click within the margin
# around it counts too).
while read -r screen list x y; do
  list_buttons "$list" | while read -r message bx by text; do
    echo "$screen $message $((x + bx)) $((y + by)) $((${#text} * 8)) $text"
  done
done >"$work/buttons" <<EOF
title title_dialog_buttons.txt $title_x $title_y
title starting_difficulty_dialog_buttons.txt $level_x $level_y
how_to_play how_to_play_buttons.txt $how_x $how_y
highscores highscores_buttons.txt $table_x $table_y
pause pause_dialog_buttons.txt $pause_x $pause_y
name_entry highscore_notification_buttons.txt $notification_x $notification_y
EOF

# The Quit buttons, margins included, as "LEFT BOTTOM RIGHT TOP": no click
# or move of the robot lands on or near them, whatever the screen.
margin="$(member "$build/data/button.txt" margin)"
awk -v m="$margin" '$2 == "mQuit" { print $3 - m, $4 - m, $3 + $5 + m, $4 + 16 + m }' "$work/buttons" >"$work/quit_boxes"
[ -s "$work/quit_boxes" ] || die "no Quit button found in the data"

# The screen is told by the last letter of each of two of its texts (the
# paw may hide one): arguments "NAME PICTURE LEFT TOP" for screen_shows, in
# X's places.
signatures=()
# text_signature SCREEN TEXT LEFT BOTTOM [ADVANCE]: the last letter or digit
# of a line of text that starts at the game's point (LEFT, BOTTOM), its
# letters ADVANCE pixels apart (8 unless given).
text_signature()
{
  local i
  for ((i = ${#2} - 1; i > 0; i--)); do
    case "${2:i:1}" in [A-Za-z0-9]) break ;; esac
  done
  signatures+=("$1" "$build/data/$(glyph "${2:i:1}")" $(($3 + i * ${5:-8})) $((480 - $4 - 16)))
}
# button_signature SCREEN MESSAGE: the last letter of a button's text.
button_signature()
{
  local left bottom text
  read -r left bottom text < <(awk -v s="$1" -v m="$2" '$1 == s && $2 == m {
    text = $0; sub(/^[^ ]+ [^ ]+ [^ ]+ [^ ]+ [^ ]+ /, "", text); print $3, $4, text; exit }' "$work/buttons")
  [ -n "$text" ] || die "no button $2 on the $1 screen in the data"
  text_signature "$1" "$text" "$left" "$bottom"
}
# Name entry's text: nine lines, the last beside its button (whose text is
# faint until a name is typed), the letters closer than elsewhere.
advance=$((8 + $(member "$build/data/highscore_notification_bubble.txt" char_xoff)))
line=$((16 + $(member "$build/data/highscore_notification_bubble.txt" char_yoff)))
text_signature name_entry "You have achieved a highscore!" $notification_x $((notification_y + 8 * line)) $advance
text_signature name_entry "Please enter your name!" $notification_x $((notification_y + 5 * line)) $advance
button_signature pause mPlay
button_signature pause mTitle
# The status panel's first line, and the Next bubble beside it (" Next",
# its text at 228 pixels right of the panel's, 36 lower, a line higher).
text_signature play "Rescued" $status_x $((status_y + 3 * 16))
text_signature play " Next" $((status_x + 228)) $((status_y - 36 + 4 * 16))
button_signature how_to_play mTitle
button_signature highscores mPlay
button_signature highscores mTitle
button_signature title mHow_to_play
button_signature title mHighscores
# In the order they are told apart: the dialogs over a game first.
screens=(name_entry pause play how_to_play highscores title)

# shown_screen: the screen shown now, or "unknown" (fading, or hidden).
shown_screen()
{
  local shown name
  shown="$("$build/tests/screen_shows" "${signatures[@]}" 2>/dev/null)"
  for name in "${screens[@]}"; do
    grep -qx "$name" <<<"$shown" && { echo "$name"; return; }
  done
  echo unknown
}

# --- The game, with the probe (it counts the frames and writes down the
# events the game takes and the video modes it sets) and the random seed
# library, which deals seed 6's pieces and lets dealing.sh follow them.
export BRINDLE_PROBE_FRAMES="$work/frames" BRINDLE_PROBE_EVENTS="$work/events" BRINDLE_PROBE_LOG="$work/probe.log"
export BRINDLE_RANDOM_SEED=$rescue_seed BRINDLE_RANDOM_LOG="$work/random.log" BRINDLE_RANDOM_LOG_LIMIT=500
extra_preload="$build/tests/libsdlProbe.so $build/tests/librandomSeed.so"
if [ -n "$valgrind" ]; then
  # Mesa unloads its software driver when the display closes; kept loaded,
  # the driver's own findings keep their names for the suppressions.
  driver="$(find /usr/lib /usr/lib64 -name swrast_dri.so 2>/dev/null | head -n 1)"
  extra_preload="$extra_preload${driver:+ $driver}"
  start_timeout=240
  start valgrind --tool=memcheck --leak-check=full --show-leak-kinds=definite,indirect,possible \
    --errors-for-leak-kinds=definite,indirect,possible --num-callers=40 \
    --suppressions="$PWD/tests/valgrind.supp" --log-file="$work/valgrind.log" "$brindle"
else
  start "$brindle"
fi
RANDOM=$seed

# The game must still run; its end is reported with its status.
check_alive()
{
  kill -0 "$game_pid" 2>/dev/null && return 0
  local status=0
  wait "$game_pid" || status=$?
  game_pid=""
  die "the game ended by itself (exit status $status)"
}

find_window()
{
  window="$(xdotool search --name '^brindle kittens$' 2>/dev/null | head -n 1)"
}

# frames: how many frames the game has drawn (the probe makes the file at the first).
frames()
{
  if [ -s "$work/frames" ]; then od -An -tu8 "$work/frames" | tr -d ' '; else echo 0; fi
}

# memory FIELD: VmHWM (the peak) or VmRSS of the game, in kB.
memory()
{
  awk -v field="$1:" '$1 == field { print $2 }' "/proc/$game_pid/status"
}

# --- The robot's actions.

# chance PERCENT: true that often.
chance()
{
  [ $((RANDOM % 100)) -lt "$1" ]
}

# one_of WORD...: one of the words.
one_of()
{
  local words=("$@")
  echo "${words[RANDOM % ${#words[@]}]}"
}

act()
{
  echo "$(($(date +%s) - started)) $screen $*" >>"$work/actions"
  "$@" >/dev/null 2>&1
}

playing_keys=(Left Right Up Down x z space)
letters=(a b c d e f g h i j k l m n o p q r s t u v w x y z)
other_keys=(Escape Return BackSpace Delete ctrl+s q s Tab F1 Home shift Shift_R Control_L 1 7 minus period)

# quit_highlighted: whether the Quit button of the screen shown wears the
# highlight, the hover's bolder outline, once a bubble's fade is over: 40
# dark pixels or more (about 60 under the hover, 24 at rest) along its top
# or its bottom edge, 24 from 10 pixels in (the paw may hide one of them).
quit_highlighted()
{
  local left bottom edge dark
  read -r left bottom < <(awk -v s="$screen" '$1 == s && $2 == "mQuit" { print $3, $4; exit }' "$work/buttons")
  [ -n "$bottom" ] || return 1
  sleep 0.3
  /usr/bin/import -window root "$work/highlight.png" 2>/dev/null
  for edge in $((480 - bottom - 16 - margin)) $((480 - bottom + margin)); do
    dark="$(/usr/bin/convert "$work/highlight.png" -crop "24x7+$((left + 10))+$((edge - 3))" -depth 8 gray:- |
      od -An -v -tu1 -w1 | awk '$1 < 100 { dark++ } END { print dark + 0 }')"
    [ "$dark" -ge 40 ] && return 0
  done
  return 1
}

# press KEY: Return, the keypad's Enter and Space press the highlighted
# button, which must not be Quit (the game would end): Tab moves it on first.
press()
{
  case "$1" in
    Return|KP_Enter|space) quit_highlighted && act xdotool key Tab ;;
  esac
  act xdotool key "$1"
}

random_key()
{
  case $((RANDOM % 4)) in
    0) press "$(one_of "${playing_keys[@]}")" ;;
    1) press "$(one_of "${letters[@]}")" ;;
    2) press "shift+$(one_of "${letters[@]}")" ;;
    *) press "$(one_of "${other_keys[@]}")" ;;
  esac
}

# in_quit_box X Y: whether the game's point (X, Y) lies on a Quit button or
# so near that the paw drawn there (32 pixels square about it) would cover
# its outline, which tells whether the highlight stands on it.
in_quit_box()
{
  awk -v x="$1" -v y="$2" '$1 - 32 <= x && x <= $3 + 32 && $2 - 32 <= y && y <= $4 + 32 { found = 1 }
    END { exit !found }' "$work/quit_boxes"
}

# click_at X Y: a click (mostly of the left button) at the game's point.
click_at()
{
  act xdotool mousemove "$1" $((480 - $2)) click "$(one_of 1 1 1 1 1 1 2 3 4 5)"
}

random_click()
{
  local x y
  while :; do
    x=$((RANDOM % 640)); y=$((RANDOM % 480 + 1))
    in_quit_box "$x" "$y" || break
  done
  click_at "$x" "$y"
}

# random_move: anywhere but on a Quit button, where Return would press it.
random_move()
{
  local x y
  while :; do
    x=$((RANDOM % 640)); y=$((RANDOM % 480 + 1))
    in_quit_box "$x" "$y" || break
  done
  act xdotool mousemove "$x" $((480 - y))
}

# click_button SCREEN MESSAGE: a click somewhere on the button's text.
click_button()
{
  local left bottom width
  read -r left bottom width < <(awk -v s="$1" -v m="$2" '$1 == s && $2 == m { print $3, $4, $5; exit }' "$work/buttons")
  [ -n "$width" ] || die "no button $2 on the $1 screen in the data"
  click_at $((left + RANDOM % width)) $((bottom + 1 + RANDOM % 16))
}

# focus_change: the window loses the keyboard's focus, or is unmapped as
# when minimised, for a moment (keys pressed then go nowhere), and comes back.
focus_changes=0
focus_change()
{
  focus_changes=$((focus_changes + 1))
  if chance 50; then
    act xdotool windowfocus 0
  else
    act xdotool windowunmap --sync "$window"
  fi
  sleep "0.$((RANDOM % 10))"
  chance 50 && random_key
  act xdotool windowmap --sync "$window"
  act xdotool windowfocus --sync "$window"
}

# A screen's actions, chosen at random with weights that make every screen
# come round (percentages of the steps spent on it).
title_action()
{
  local r=$((RANDOM % 100))
  if [ $r -lt 30 ]; then click_button title mPlay
  elif [ $r -lt 36 ]; then click_button title mHow_to_play
  elif [ $r -lt 42 ]; then click_button title mHighscores
  elif [ $r -lt 52 ]; then click_button title "$(one_of mIncrease_level mIncrease_level mDecrease_level)"
  elif [ $r -lt 56 ]; then click_button title "$(one_of mEnable_music mEnable_sound_fx)"
  elif [ $r -lt 58 ]; then click_button title mEnable_fullscreen
  elif [ $r -lt 70 ]; then random_click
  elif [ $r -lt 75 ]; then random_move
  elif [ $r -lt 77 ]; then focus_change
  else random_key
  fi
}

how_to_play_action()
{
  local r=$((RANDOM % 100))
  if [ $r -lt 30 ]; then click_button how_to_play mTitle
  elif [ $r -lt 55 ]; then random_click
  elif [ $r -lt 60 ]; then random_move
  elif [ $r -lt 63 ]; then focus_change
  else random_key
  fi
}

highscores_action()
{
  local r=$((RANDOM % 100))
  if [ $r -lt 20 ]; then click_button highscores mPlay
  elif [ $r -lt 35 ]; then click_button highscores mTitle
  elif [ $r -lt 55 ]; then random_click
  elif [ $r -lt 60 ]; then random_move
  elif [ $r -lt 63 ]; then focus_change
  else random_key
  fi
}

play_action()
{
  local r=$((RANDOM % 100))
  if [ $r -lt 75 ]; then press "$(one_of "${playing_keys[@]}")"
  elif [ $r -lt 79 ]; then press Escape
  elif [ $r -lt 81 ]; then focus_change
  elif [ $r -lt 85 ]; then random_click
  elif [ $r -lt 87 ]; then random_move
  else random_key
  fi
}

pause_action()
{
  local r=$((RANDOM % 100))
  if [ $r -lt 30 ]; then press Escape
  elif [ $r -lt 50 ]; then click_button pause mPlay
  elif [ $r -lt 55 ]; then click_button pause mTitle
  elif [ $r -lt 65 ]; then random_click
  elif [ $r -lt 68 ]; then focus_change
  else random_key
  fi
}

name_entry_action()
{
  local r=$((RANDOM % 100))
  if [ $r -lt 40 ]; then press "$(one_of "${letters[@]}")"
  elif [ $r -lt 50 ]; then press "shift+$(one_of "${letters[@]}")"
  elif [ $r -lt 60 ]; then press "$(one_of BackSpace Delete space 1 period)"
  elif [ $r -lt 68 ]; then press Return
  elif [ $r -lt 74 ]; then click_button name_entry mYes
  elif [ $r -lt 80 ]; then random_click
  elif [ $r -lt 82 ]; then focus_change
  else random_key
  fi
}

unknown_action()
{
  local r=$((RANDOM % 100))
  if [ $r -lt 50 ]; then random_key
  elif [ $r -lt 80 ]; then random_click
  else random_move
  fi
}

# --- The run.
echo "soak: $seconds s, seed $seed${valgrind:+, under valgrind}, display $DISPLAY"
started=$(date +%s)
deadline=$((started + seconds))
screen=opening
xdotool windowfocus --sync "$window" >/dev/null 2>&1

# note SCREEN: counts the screens come to.
declare -A visits=()
previous=""
games=0
note()
{
  [ "$1" = unknown ] || [ "$1" = "$previous" ] && return
  visits[$1]=$((${visits[$1]:-0} + 1))
  # A game goes on after a pause.
  [ "$1" = play ] && [ "$previous" != pause ] && games=$((games + 1))
  previous="$1"
}

# wait_for SCREEN: until the screen is shown.
wait_for()
{
  for _ in $(seq $((100 * pace))); do
    [ "$(shown_screen)" = "$1" ] && { note "$1"; return; }
    check_alive
    sleep 0.2
  done
  die "the $1 screen did not come"
}

# The opening: a game that rescues kittens, its name entered, the table.
wait_for title
click_button title mPlay
play "$rescue_plan" || die "the opening game could not be played"
wait_for name_entry
press "shift+s"; press o; press a; press k; press Return
wait_for highscores
click_button highscores mTitle
# The tour: full screen and back three times, each switch both ways, then
# each screen again and a game paused and left. A switch to full screen keeps
# the window and its OpenGL context but gives it a new size, for which the
# software renderer takes its memory for drawing anew; the screens are drawn
# in the window before the first minute's memory is measured.
wait_for title
for message in mEnable_fullscreen mEnable_fullscreen mEnable_fullscreen mEnable_fullscreen mEnable_fullscreen \
  mEnable_fullscreen mEnable_music mEnable_music mEnable_sound_fx mEnable_sound_fx; do
  click_button title "$message"
  sleep "$pace"
  find_window
  xdotool windowfocus --sync "$window" >/dev/null 2>&1
  wait_for title
done
for message in mHow_to_play mHighscores mPlay; do
  click_button title "$message"
  case "$message" in
    mHow_to_play) wait_for how_to_play; click_button how_to_play mTitle ;;
    mHighscores) wait_for highscores; click_button highscores mTitle ;;
    *) wait_for play; press Escape; wait_for pause; click_button pause mTitle ;;
  esac
  wait_for title
done
echo "opening game and tour: $(($(date +%s) - started)) s"

steps=0
last_frames=0
last_frames_at=$started
stall_limit=$((15 * pace))
minutes=0
first_minute_hwm=""
first_minute_rss=""
while [ "$(date +%s)" -lt "$deadline" ]; do
  check_alive
  now=$(date +%s)
  # A full-screen switch opens a new window; keys go to the one shown.
  old_window="$window"
  find_window
  if [ -z "$window" ]; then
    window="$old_window"
  elif [ "$window" != "$old_window" ]; then
    xdotool windowfocus --sync "$window" >/dev/null 2>&1
  fi

  # The game must keep drawing.
  drawn="$(frames)"
  if [ "$drawn" -gt "$last_frames" ]; then
    last_frames="$drawn"; last_frames_at=$now
  elif [ $((now - last_frames_at)) -gt "$stall_limit" ]; then
    die "the game drew no frame for $stall_limit s"
  fi

  # The memory, once a minute.
  if [ $((now - started)) -ge $((minutes * 60 + 60)) ]; then
    minutes=$((minutes + 1))
    echo "minute $minutes: peak resident memory $(memory VmHWM) kB, resident $(memory VmRSS) kB, $(frames) frames drawn"
    if [ -z "$first_minute_hwm" ]; then
      first_minute_hwm="$(memory VmHWM)"
      first_minute_rss="$(memory VmRSS)"
    fi
  fi

  screen="$(shown_screen)"
  note "$screen"
  "${screen}_action"
  steps=$((steps + 1))
  sleep "$(awk -v r=$RANDOM -v p=$pace 'BEGIN { printf "%.2f", (0.05 + r % 30 / 100) * p }')"
done

# --- The end: Ctrl+Q once a screen is shown that takes it (not while one
# fades), and the game must end normally.
check_alive
end_hwm="$(memory VmHWM)"
end_rss="$(memory VmRSS)"
screen=end
act xdotool windowmap --sync "$window"
find_window
act xdotool windowfocus --sync "$window"
for _ in $(seq $((100 * pace))); do
  [ "$(shown_screen)" != unknown ] && break
  sleep 0.2
done
act xdotool key ctrl+q
for _ in $(seq $((200 * pace))); do
  kill -0 "$game_pid" 2>/dev/null || break
  sleep 0.1
done
kill -0 "$game_pid" 2>/dev/null && die "still running $((20 * pace)) s after Ctrl+Q"
status=0
wait "$game_pid" || status=$?
game_pid=""
[ "$status" -eq 0 ] || die "exit status $status after Ctrl+Q"
grep -q '^Exception thrown' "$work/stdout" && die "the game printed \"Exception thrown\""

# --- What was played.
# events KIND: how many events of a kind the game took.
events()
{
  awk -v kind="$1" '$1 == kind { n++ } END { print n + 0 }' "$work/events"
}
echo "soak: $(($(date +%s) - started)) s, $games games, $steps actions, $(frames) frames drawn"
printf 'screens come to (times each):'
for name in title how_to_play highscores play pause name_entry; do
  printf ' %s %s' "$name" "${visits[$name]:-0}"
done
echo
# A loss of the keyboard's focus or of visibility: SDL_APPINPUTFOCUS (2) or SDL_APPACTIVE (4).
# Full screen covers the monitor with the same window, so a switch shows as a
# new video mode of the screen's size.
echo "the game took $(events key) key presses, $(events click) clicks," \
  "$(awk '$1 == "active" && $2 == 0 && int($3 / 2) % 4 != 0 { n++ } END { print n + 0 }' "$work/events") losses of focus or visibility ($focus_changes made)," \
  "$(grep -c "^SDL_SetVideoMode $(xdpyinfo | awk '/dimensions:/ { sub("x", " ", $2); print $2 }')\$" "$work/probe.log") switches to full screen"
echo "the game's output:"
sed 's/^/  /' "$work/stdout"

for name in "${screens[@]}"; do
  [ "${visits[$name]:-0}" -gt 0 ] || fail "the $name screen was never shown"
done
if [ -n "$valgrind" ]; then
  grep -E 'ERROR SUMMARY|definitely lost|indirectly lost|possibly lost' "$work/valgrind.log" | sed 's/^==[0-9]*== */valgrind: /'
  if ! grep -q 'ERROR SUMMARY: 0 errors' "$work/valgrind.log"; then
    cat "$work/valgrind.log"
    fail "valgrind reports errors or leaks"
  fi
elif [ -z "$first_minute_hwm" ]; then
  echo "peak resident memory at the end: $end_hwm kB (a run shorter than a minute: not compared)"
else
  echo "peak resident memory: $first_minute_hwm kB after the first minute, $end_hwm kB at the end" \
    "(resident $first_minute_rss kB, then $end_rss kB)"
  [ $((end_hwm * 100)) -le $((first_minute_hwm * 110)) ] ||
    fail "the peak resident memory grew by more than 10% after the first minute"
fi
finish "soak ($seconds s)"
