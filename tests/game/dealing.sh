# SPDX-License-Identifier: GPL-3.0-or-later
# Playing a planned game with the keys (sourced): which pieces the game has
# dealt, read from the log of the random seed library (random_seed.cpp,
# with BRINDLE_RANDOM_LOG set and a BRINDLE_RANDOM_LOG_LIMIT large enough),
# and each piece's keys sent as soon as it enters. Uses $brindle, the
# program, $game_pid, the running game, and fail.

# The calls of random() that deal a piece, its shape and its four blocks:
# those of the piece generator, named as the random seed library logs them
# (the same in every run of a program). Found by in_play.
deal_places=""
find_deal_places()
{
  [ -n "$deal_places" ] && return
  local place
  for place in $(awk '$1 == "random" { print $2 }' "$BRINDLE_RANDOM_LOG" | sort -u); do
    if addr2line -f -e "$brindle" "${place#*+}" | grep -q GeneratePiece; then
      deal_places="$deal_places$place"$'\n'
    fi
  done
}

# dealt: how many pieces the game has dealt.
dealt()
{
  awk -v places="$deal_places" 'BEGIN { n = split(places, p, "\n"); for (i = 1; i <= n; i++) deal[p[i]] = 1 }
    $1 == "random" && ($2 in deal) { draws++ } END { print int(draws / 5) }' "$BRINDLE_RANDOM_LOG"
}

# in_play N: waits until piece N (from 1) has entered: one piece is dealt to
# the Next bubble as the game starts, and another as each piece enters.
# "in_play $(dealt)" waits for the next piece to enter.
in_play()
{
  find_deal_places
  for _ in $(seq 600); do
    [ "$(dealt)" -gt "$1" ] && return 0
    kill -0 "$game_pid" 2>/dev/null || break
    sleep 0.05
  done
  fail "piece $1 does not enter"
  return 1
}

# play PLAN: each piece's keys as soon as it enters.
play()
{
  local piece=1 keys
  while IFS= read -r keys; do
    in_play $piece || return 1
    xdotool key --delay 30 $keys
    piece=$((piece + 1))
  done <<<"$1"
}

# The pieces of seed 1, planned by plan_game.py (one line of keys a piece):
# 14 kittens rescued (9 at once), 4 ice, 6 frozen kittens and a line melted,
# which raises the level from 0 to 1, then the middle filled to the top.
rescue_plan='Left Left Left Left space
Right space
Left Left space
x x Left space
Right Right space
Right Right Right Right space
x x x space
x Left space
space
space
space
space
space
space
space'

# rescue_table VARIABLE START END NAME: the highscores file after the game of
# the rescue plan, started at level START and ended at END, entered as NAME,
# into the variable (a command's output would lose the empty line at its end).
rescue_table()
{
  printf -v "$1" '.best_kittens="9"\n.kittens="14"\n.ice="4"\n.frozen_kittens="6"\n.lines="1"\n.start_level="%s"\n.end_level="%s"\n.name="%s"\n\n' \
    "$2" "$3" "$4"
}
