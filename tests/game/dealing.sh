# SPDX-License-Identifier: GPL-3.0-or-later
# Playing a planned game with the keys (sourced): which pieces the game has
# dealt, read from the log of the random seed library (random_seed.cpp,
# with BRINDLE_RANDOM_LOG set and a BRINDLE_RANDOM_LOG_LIMIT large enough),
# and each piece's keys sent as soon as it enters. Uses $game_pid, the
# running game, and fail.

# dealt: how many pieces the game has dealt: five numbers each (the shape
# and the four blocks), the only numbers the game draws with rand_r().
dealt()
{
  awk '$1 == "rand_r" { draws++ } END { print int(draws / 5) }' "$BRINDLE_RANDOM_LOG"
}

# in_play N: waits until piece N (from 1) has entered: one piece is dealt to
# the Next bubble as the game starts, and another as each piece enters.
# "in_play $(dealt)" waits for the next piece to enter.
in_play()
{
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

# The pieces of seed 6 (rescue_seed), planned by plan_game.py (one line of
# keys a piece): 12 kittens rescued (7 at once), 3 ice, 7 frozen kittens and
# a line melted, which raises the level from 0 to 1, then the middle filled
# to the top.
rescue_seed=6
rescue_plan='Left space
x x x Left Left Left Left space
Right Right space
Left Left space
x Left space
x Left Left Left Left space
Right Right Right Right space
x Left Left space
space
space
space
space
space
space'
