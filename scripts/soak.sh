#!/usr/bin/env bash
# The soak test: the real game played by a robot for a given time on a
# virtual display of its own, with random keys, clicks and changes of focus
# on every screen (title, how to play, highscores, play, pause, name entry),
# a new game started whenever one ends and the full-screen, music and sound
# switches thrown now and then. It fails loudly when the game ends by itself,
# stops drawing, prints "Exception thrown", or grows: the peak resident
# memory at the end must stay within 5% of the peak after the first minute.
# At the end it quits the game with Ctrl+Q and prints what was played.
#   scripts/soak.sh [SECONDS] [--seed N] [--valgrind] [--keep FOLDER]
# SECONDS: 120 by default. --seed N repeats a run's choices (the robot's,
# and through tests/game/random_seed.cpp the game's own random numbers;
# timing still differs). --valgrind runs the game under memcheck, with the
# system libraries' own findings suppressed (tests/valgrind.supp), and fails
# on any error or leak left; the memory check is then left out. --keep
# FOLDER keeps the run's files there: the robot's actions, the events the
# game took, its output (and valgrind's log).
# The robot never clicks a Quit button and never presses Ctrl+Q before the
# end, so that any end before it is unexpected.
set -Eeuo pipefail
# A failing step of the script itself must not pass unnoticed.
trap 'echo "FAIL: scripts/soak.sh, line $LINENO: $BASH_COMMAND failed"' ERR
cd "$(dirname "$0")/.."
root="$PWD"

seconds=120
seed="$(( $(date +%s) % 32768 ))"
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

bash scripts/setup.sh play test ${valgrind:+valgrind}
cmake -S . -B build -DBRINDLE_TESTS=ON >/dev/null
cmake --build build -j 2 --target brindle sdlProbe randomSeed screen_shows >/dev/null
build="$root/build"
data="$build/data"

work="$(mktemp -d /tmp/brindle-soak-XXXXXX)"
xvfb_pid=""
game_pid=""
cleanup()
{
  trap - ERR
  [ -n "$game_pid" ] && kill "$game_pid" 2>/dev/null
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null
  wait 2>/dev/null
  [ -n "$keep" ] && cp -r "$work" "$keep"
  rm -rf "$work"
}
trap cleanup EXIT

# Under valgrind the game draws a few frames a second: the robot waits
# longer between its actions, and for the game.
pace=1
[ -n "$valgrind" ] && pace=8

# --- What the robot knows of the screens, all from the data files. Places
# are the game's (origin at the bottom left); X's y counts down from 480.

# member FILE LABEL: the value of a data file's member.
member()
{
  sed -n "s/^\.$2=\"\(.*\)\"\$/\1/p" "$data/$1" | head -n 1
}

# buttons LIST: one line "MESSAGE X Y TEXT" for each button of a list.
buttons()
{
  awk '
    /^\.x="/ { x = $0; sub(/^\.x="/, "", x); sub(/".*/, "", x) }
    /^\.y="/ { y = $0; sub(/^\.y="/, "", y); sub(/".*/, "", y) }
    /^\.message="/ { message = $0; sub(/^\.message="/, "", message); sub(/".*/, "", message) }
    /^\.message_string="/ { text = $0; sub(/^\.message_string="/, "", text); sub(/"$/, "", text); print message, x, y, text }' \
    "$data/$1"
}

margin="$(member button.txt margin)"
title_x=98
title_y=72
level_x=$((title_x + $(member title_dialog.txt difficulty_x_off)))
level_y=$((title_y + $(member title_dialog.txt difficulty_y_off)))
table_x=56
table_y=36
how_x="$(member how_to_play.txt x)"
how_y="$(member how_to_play.txt y)"
pause_x=212
pause_y=36
entry_x=212
entry_y=36

# Every button of every dialog as "SCREEN MESSAGE LEFT BOTTOM WIDTH TEXT",
# in the game's places (the text's box; a click within the margin counts too).
while read -r screen list x y; do
  buttons "$list" | while read -r message bx by text; do
    echo "$screen $message $((x + bx)) $((y + by)) $((${#text} * 8)) $text"
  done
done >"$work/buttons" <<EOF
title title_dialog_buttons.txt $title_x $title_y
title starting_difficulty_dialog_buttons.txt $level_x $level_y
how_to_play how_to_play_buttons.txt $how_x $how_y
highscores highscores_buttons.txt $table_x $table_y
pause pause_dialog_buttons.txt $pause_x $pause_y
name_entry highscore_notification_buttons.txt $entry_x $entry_y
EOF

# The Quit buttons, margins included, as "LEFT BOTTOM RIGHT TOP": no click
# of the robot lands there, whatever the screen.
awk -v m="$margin" '$2 == "mQuit" { print $3 - m, $4 - m, $3 + $5 + m, $4 + 16 + m }' "$work/buttons" >"$work/quit_boxes"
[ -s "$work/quit_boxes" ] || { echo "FAIL: no Quit button found in the data"; exit 1; }

# glyph CHARACTER: the font's picture of a letter or digit.
glyph()
{
  case "$1" in
    [a-z]) echo "$data/_font/lower_$1" ;;
    [A-Z]) echo "$data/_font/upper_$1" ;;
    [0-9]) echo "$data/_font/digit_$1" ;;
  esac
}

# The screen is told by the last letters of two of its buttons' texts (the
# paw may hide one): "NAME PICTURE LEFT TOP" for screen_shows, in X's places.
signatures=()
signature()
{
  local screen="$1" message="$2" left bottom text i
  read -r left bottom text < <(awk -v s="$screen" -v m="$message" '$1 == s && $2 == m {
    text = $0; sub(/^[^ ]+ [^ ]+ [^ ]+ [^ ]+ [^ ]+ /, "", text); print $3, $4, text; exit }' "$work/buttons")
  for ((i = ${#text} - 1; i >= 0; i--)); do
    case "${text:i:1}" in [A-Za-z0-9]) break ;; esac
  done
  signatures+=("$screen" "$(glyph "${text:i:1}")" $((left + i * 8)) $((480 - bottom - 16)))
}
signature name_entry mYes
signature pause mPlay
signature pause mTitle
signature how_to_play mTitle
signature highscores mPlay
signature highscores mTitle
signature title mHow_to_play
signature title mHighscores
# In the order they are told apart: dialogs over a game first.
screens=(name_entry pause play how_to_play highscores title)

# screen: the screen shown now, or "unknown" (fading, or hidden).
screen()
{
  local shown name
  shown="$("$build/tests/screen_shows" "${signatures[@]}" 2>/dev/null || true)"
  for name in "${screens[@]}"; do
    grep -qx "$name" <<<"$shown" && { echo "$name"; return; }
  done
  echo unknown
}

# --- The display and the game.
export SDL_AUDIODRIVER="${SDL_AUDIODRIVER:-dummy}"
export LIBGL_ALWAYS_SOFTWARE=1
export XDG_CONFIG_HOME="$work/config"
Xvfb -displayfd 3 -screen 0 640x480x24 -nolisten tcp -noreset 3>"$work/display" 2>"$work/xvfb.log" &
xvfb_pid=$!
for _ in $(seq 100); do
  [ -s "$work/display" ] && break
  sleep 0.1
done
[ -s "$work/display" ] || { cat "$work/xvfb.log"; echo "FAIL: Xvfb did not start"; exit 1; }
export DISPLAY=":$(head -n 1 "$work/display")"

# The probe counts the frames and writes down the events the game takes
# and the video modes it sets; the seed library makes its random numbers
# those of the seed.
preload="$build/tests/libsdlProbe.so $build/tests/librandomSeed.so"
runner=()
if [ -n "$valgrind" ]; then
  # Mesa unloads its software driver when the display closes; kept loaded,
  # the driver's own findings keep their names for the suppressions.
  driver="$(find /usr/lib /usr/lib64 -name swrast_dri.so 2>/dev/null | head -n 1)"
  preload="$preload${driver:+ $driver}"
  runner=(valgrind --tool=memcheck --leak-check=full --show-leak-kinds=definite,indirect,possible
    --errors-for-leak-kinds=definite,indirect,possible --num-callers=40
    --suppressions="$root/tests/valgrind.supp" --log-file="$work/valgrind.log")
fi
BRINDLE_PROBE_FRAMES="$work/frames" BRINDLE_PROBE_EVENTS="$work/events" BRINDLE_PROBE_LOG="$work/probe.log" \
  BRINDLE_RANDOM_SEED="$seed" LD_PRELOAD="$preload" \
  "${runner[@]}" "$build/brindle" >"$work/stdout" 2>"$work/stderr" &
game_pid=$!
RANDOM=$seed

# fail MESSAGE: says what went wrong and what led to it, and ends the test.
fail()
{
  echo "FAIL: $*"
  echo "--- the robot's last actions (seed $seed):"; tail -n 20 "$work/actions" 2>/dev/null
  echo "--- the game's output:"; cat "$work/stdout"
  echo "--- its errors:"; tail -n 40 "$work/stderr"
  [ -n "$valgrind" ] && { echo "--- valgrind:"; tail -n 60 "$work/valgrind.log"; }
  exit 1
}

# The game must still run; its end is reported with its status.
check_alive()
{
  kill -0 "$game_pid" 2>/dev/null && return 0
  local status=0
  wait "$game_pid" || status=$?
  game_pid=""
  fail "the game ended by itself (exit status $status)"
}

window=""
find_window()
{
  window="$(xdotool search --name '^brindle kittens$' 2>/dev/null | head -n 1 || true)"
}
for _ in $(seq $((300 * pace))); do
  find_window
  [ -n "$window" ] && break
  check_alive
  sleep 0.1
done
[ -n "$window" ] || fail "no window captioned \"brindle kittens\""
xdotool windowfocus --sync "$window" 2>/dev/null || true

# frames: how many frames the game has drawn (the probe makes the file at the first).
frames()
{
  if [ -s "$work/frames" ]; then od -An -tu8 "$work/frames" | tr -d ' '; else echo 0; fi
}

# memory FIELD: VmHWM or VmRSS of the game, in kB.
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
  "$@" >/dev/null 2>&1 || true
}

playing_keys=(Left Right Up Down x z space)
letters=(a b c d e f g h i j k l m n o p q r s t u v w x y z)
other_keys=(Escape Return BackSpace Delete ctrl+s q s Tab F1 Home shift Shift_R Control_L 1 7 minus period)

press()
{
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

# in_quit_box X Y: whether the game's point (X, Y) lies on a Quit button.
in_quit_box()
{
  awk -v x="$1" -v y="$2" '$1 <= x && x <= $3 && $2 <= y && y <= $4 { found = 1 } END { exit !found }' "$work/quit_boxes"
}

# click_at X Y: a click (mostly the left button) at the game's point.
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

random_move()
{
  act xdotool mousemove $((RANDOM % 640)) $((RANDOM % 480))
}

# click_button SCREEN MESSAGE: a click somewhere on the button's text.
click_button()
{
  local left bottom width
  read -r left bottom width < <(awk -v s="$1" -v m="$2" '$1 == s && $2 == m { print $3, $4, $5; exit }' "$work/buttons")
  [ -n "$left" ] || fail "no button $2 on the $1 screen in the data"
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

# The run begins with a tour of the title screen's buttons, so that the
# memory measured after the first minute is that of a game that has done
# everything once: each screen, full screen and back three times (the first
# few switches leave the memory a little larger, then it stays), each switch
# both ways.
tour=(mHow_to_play mHighscores mEnable_fullscreen mEnable_fullscreen mEnable_fullscreen mEnable_fullscreen
  mEnable_fullscreen mEnable_fullscreen
  mEnable_music mEnable_music mEnable_sound_fx mEnable_sound_fx mPlay)

# A screen's actions, chosen at random with weights that make every screen
# come round (percentages of the steps spent on it).
title_action()
{
  if [ ${#tour[@]} -gt 0 ]; then
    click_button title "${tour[0]}"
    tour=("${tour[@]:1}")
    return
  fi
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
echo "soak: $seconds s, seed $seed${valgrind:+, under valgrind}, game pid $game_pid, display $DISPLAY"
started=$(date +%s)
deadline=$((started + seconds))
declare -A visits=()
previous=""
screen=""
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
  if [ -n "$window" ] && [ "$window" != "$old_window" ]; then
    xdotool windowfocus --sync "$window" >/dev/null 2>&1 || true
  fi
  [ -n "$window" ] || window="$old_window"

  # The game must keep drawing.
  drawn="$(frames)"
  if [ "${drawn:-0}" -gt "$last_frames" ]; then
    last_frames="$drawn"; last_frames_at=$now
  elif [ $((now - last_frames_at)) -gt "$stall_limit" ]; then
    fail "the game drew no frame for $stall_limit s"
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

  screen="$(screen)"
  if [ "$screen" != unknown ] && [ "$screen" != "$previous" ]; then
    visits[$screen]=$((${visits[$screen]:-0} + 1))
    previous="$screen"
  fi
  "${screen}_action"
  steps=$((steps + 1))
  sleep "$(awk -v r=$RANDOM -v p=$pace 'BEGIN { printf "%.2f", (0.05 + r % 30 / 100) * p }')"
done

# --- The end: Ctrl+Q, until a screen that takes keys gets it.
check_alive
end_hwm="$(memory VmHWM)"
end_rss="$(memory VmRSS)"
screen=end
act xdotool windowmap --sync "$window"
for _ in $(seq $((20 * pace))); do
  find_window
  act xdotool windowfocus --sync "$window"
  act xdotool key ctrl+q
  for _ in $(seq 10); do
    kill -0 "$game_pid" 2>/dev/null || break 2
    sleep 0.2
  done
done
if kill -0 "$game_pid" 2>/dev/null; then
  fail "still running $((40 * pace)) s after Ctrl+Q"
fi
status=0
wait "$game_pid" || status=$?
game_pid=""
[ "$status" -eq 0 ] || fail "exit status $status after Ctrl+Q"
if grep -q '^Exception thrown' "$work/stdout"; then
  fail "the game printed \"Exception thrown\""
fi

events()
{
  awk -v kind="$1" '$1 == kind { n++ } END { print n + 0 }' "$work/events"
}
echo "soak: $(( $(date +%s) - started )) s, $steps actions, $(frames) frames drawn"
printf 'screens shown (times each was come to):'
for name in title how_to_play highscores play pause name_entry; do
  printf ' %s %s' "$name" "${visits[$name]:-0}"
done
echo
echo "the game took $(events key) key presses, $(events click) clicks, $(awk '$1 == "active" && $2 == 0 && int($3 / 2) % 4 != 0 { n++ } END { print n + 0 }' "$work/events") losses of focus or visibility ($focus_changes made)," \
  "$(grep -c 'full screen$' "$work/probe.log" || true) switches to full screen"
echo "the game's output:"
sed 's/^/  /' "$work/stdout"

failures=0
for name in "${screens[@]}"; do
  [ "${visits[$name]:-0}" -gt 0 ] || { echo "FAIL: the $name screen was never shown"; failures=$((failures + 1)); }
done
if [ -n "$valgrind" ]; then
  grep -E 'ERROR SUMMARY|definitely lost|indirectly lost|possibly lost' "$work/valgrind.log" | sed 's/^==[0-9]*== */valgrind: /'
  if ! grep -q 'ERROR SUMMARY: 0 errors' "$work/valgrind.log"; then
    echo "FAIL: valgrind reports errors or leaks:"
    cat "$work/valgrind.log"
    failures=$((failures + 1))
  fi
else
  echo "peak resident memory: $first_minute_hwm kB after the first minute, $end_hwm kB at the end (resident $first_minute_rss kB, then $end_rss kB)"
  if [ -z "$first_minute_hwm" ]; then
    echo "(a run shorter than a minute: the memory is not compared)"
  elif [ $((end_hwm * 100)) -gt $((first_minute_hwm * 105)) ]; then
    echo "FAIL: the peak resident memory grew by more than 5% after the first minute"
    failures=$((failures + 1))
  fi
fi
[ "$failures" -eq 0 ] || exit 1
echo "soak: passed, no exception thrown"
