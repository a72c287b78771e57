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

# seeded_pieces LIBRARY: games started from now on deal the pieces the plans
# are made for (random_seed.cpp, put between the game and SDL), logging every
# draw to $BRINDLE_RANDOM_LOG.
seeded_pieces()
{
  extra_preload="$1"
  export BRINDLE_RANDOM_SEED=$rescue_seed BRINDLE_RANDOM_LOG_LIMIT=1000000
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

# rescue_table VARIABLE START END NAME: the highscores file after the game of
# the rescue plan, started at level START and ended at END, entered as NAME,
# into the variable (a command's output would lose the empty line at its end).
rescue_table()
{
  printf -v "$1" '.best_kittens="7"\n.kittens="12"\n.ice="3"\n.frozen_kittens="7"\n.lines="1"\n.start_level="%s"\n.end_level="%s"\n.name="%s"\n\n' \
    "$2" "$3" "$4"
}
