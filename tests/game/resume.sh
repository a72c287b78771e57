#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# A game that survives quitting, played with the keys on a virtual display of
# its own, the pieces dealt the same in every run (the random seed library):
# a game quit with Ctrl+Q after a few pieces is offered again by the title's
# Resume; resumed, it shows the same blocks, paused, and the rest of the
# planned game, played with the keys planned for an unbroken game, ends with
# the totals of that game in the table (so the pieces after the resume are
# the same), and leaves no saved game. SIGTERM during play saves too; Play
# instead of Resume removes the saved game; a damaged saved game is refused
# with a line naming it, removed, and no Resume is offered.
#   resume.sh path/to/brindle path/to/build-folder path/to/librandomSeed.so
set -uo pipefail
brindle="$(cd "$(dirname "$1")" && pwd)/$(basename "$1")"
build="$2"
random_seed="$(cd "$(dirname "$3")" && pwd)/$(basename "$3")"
source "$(dirname "$0")/session.sh"
source "$(dirname "$0")/dealing.sh"

seeded_pieces "$random_seed"
export XDG_CONFIG_HOME="$work/config"
saved_game="$XDG_CONFIG_HOME/brindle/$identifier.savedgame"

# run NAME: a new run of the game, with a fresh log of its random numbers;
# waits for the title.
run()
{
  export BRINDLE_RANDOM_LOG="$work/$1.random"
  rm -f "$BRINDLE_RANDOM_LOG"
  start "$brindle"
  xdotool windowfocus --sync "$window" 2>/dev/null
  shows_button "$1_title" title_dialog_buttons.txt mPlay $title_x $title_y
}

# resume_offered NAME: whether the title shows the Resume button.
resume_offered()
{
  /usr/bin/import -window root "$work/$1.png" 2>/dev/null
  local text
  text="$(button title_dialog_buttons.txt mResume message_string)"
  showing "$work/$1.png" "$(glyph "${text: -1}")" \
    $((title_x + $(button title_dialog_buttons.txt mResume x) + (${#text} - 1) * 8)) \
    $((title_y + $(button title_dialog_buttons.txt mResume y)))
}

# field SHOT: the blocks the screenshot shows in the playfield, a line for
# each row from the top: "." empty, "i" ice, "f" frozen kitten, "k" kitten;
# a cell shows a block when at least 95% of the picture's opaque pixels match.
field()
{
  local inputs=()
  for block in ice frozen_kitten kitten; do
    [ -f "$work/$block.rgb" ] || rgb "$build/data/_playfield/$block.png" >"$work/$block.rgb"
    [ -f "$work/$block.mask" ] ||
      /usr/bin/convert "$build/data/_playfield/${block}_mask.png" -depth 8 gray:- | od -An -v -tu1 -w1 >"$work/$block.mask"
    inputs+=("$work/$block.rgb" "$work/$block.mask")
  done
  rgb "$1" 240x288+200+192 >"$work/field.rgb"
  awk '
    FNR == 1 { file++ }
    file <= 6 && file % 2 == 1 { t = (file - 1) / 2; r[t, FNR - 1] = $1; g[t, FNR - 1] = $2; b[t, FNR - 1] = $3; next }
    file <= 6 { t = file / 2 - 1; if ($1 == 255) { opaque[t, n[t]++] = FNR - 1 }; next }
    { R[FNR - 1] = $1; G[FNR - 1] = $2; B[FNR - 1] = $3 }
    END {
      for (y = 11; y >= 0; y--) {
        line = ""
        for (x = 0; x < 10; x++) {
          cell = "."
          for (t = 0; t < 3; t++) {
            matched = 0
            for (i = 0; i < n[t]; i++) {
              p = opaque[t, i]; s = ((11 - y) * 24 + int(p / 24)) * 240 + x * 24 + p % 24
              if ((r[t, p] - R[s]) ^ 2 <= 64 && (g[t, p] - G[s]) ^ 2 <= 64 && (b[t, p] - B[s]) ^ 2 <= 64) matched++
            }
            if (matched * 100 >= n[t] * 95) cell = substr("ifk", t + 1, 1)
          }
          line = line cell
        }
        print line
      }
    }' "${inputs[@]}" "$work/field.rgb"
}

# The bottom ten rows: a piece that has just entered stands above them for a
# second and more.
low_rows() { field "$1" | tail -n 10; }

# --- A game quit with Ctrl+Q after five pieces, while the sixth has just
# entered above the playfield.
quit_after=5
run first
resume_offered first_title_no_resume && fail "Resume is offered before any game was saved"
click title_dialog_buttons.txt mPlay $title_x $title_y
play "$(head -n $quit_after <<<"$rescue_plan")"
in_play $((quit_after + 1))
/usr/bin/import -window root "$work/before_quitting.png" 2>/dev/null
keep before_quitting
quit
[ -f "$saved_game" ] || fail "Ctrl+Q during play saves no game"
before="$(low_rows "$work/before_quitting.png")"
grep -q '[ifk]' <<<"$before" || fail "no blocks read before quitting: $before"

# --- Started again: Resume fades into the same game, paused; Escape plays on.
run resumed
resume_offered title_with_resume || fail "the title does not offer Resume"
keep title_with_resume
click title_dialog_buttons.txt mResume $title_x $title_y
shows_button resumed_paused pause_dialog_buttons.txt mPlay $pause_x $pause_y
[ -f "$saved_game" ] && fail "the saved game is still there once resumed"
xdotool key Escape
sleep 0.8
/usr/bin/import -window root "$work/resumed.png" 2>/dev/null
keep resumed
after="$(low_rows "$work/resumed.png")"
[ "$after" = "$before" ] || { fail "the resumed playfield differs"; paste <(echo "$before") <(echo "$after"); }
# The sixth piece is in play; the pieces after it are dealt as in an
# unbroken game, so the rest of the plan ends as it would have.
xdotool key --delay 30 $(sed -n "$((quit_after + 1))p" <<<"$rescue_plan")
play "$(tail -n +$((quit_after + 2)) <<<"$rescue_plan")"
name_entry=0
for _ in $(seq 40); do
  /usr/bin/import -window root "$work/game_over.png" 2>/dev/null
  [ "$(/usr/bin/convert "$work/game_over.png" -crop 1x1+214+440 -depth 8 rgb:- | od -An -tu1 | xargs)" = "255 255 255" ] &&
    { name_entry=1; break; }
  sleep 0.25
done
[ "$name_entry" -eq 1 ] || fail "the resumed game does not end in name entry"
xdotool key shift+r e s u m e d Return
highscores_h="$(member "$build/data/highscores_bubble.txt" h)"
shows table_after_resume "$(glyph R)" $table_x $((table_y + (highscores_h - 3) * 16))
quit
expect_file "the table after the resumed game" '.best_kittens="7"
.kittens="12"
.ice="3"
.frozen_kittens="7"
.lines="1"
.start_level="0"
.end_level="1"
.name="Resumed"

' "$XDG_CONFIG_HOME/brindle/$identifier.highscores"
[ -f "$saved_game" ] && fail "a finished game left a saved game"

# --- SIGTERM during play saves the game, and the run ends normally.
run terminated
resume_offered title_after_finished_game && fail "Resume is offered after the game was finished"
click title_dialog_buttons.txt mPlay $title_x $title_y
play "$(head -n 2 <<<"$rescue_plan")"
in_play 3
quit close
[ -f "$saved_game" ] || fail "SIGTERM during play saves no game"

# --- Play instead of Resume: the saved game goes as the new game starts.
run new_game
resume_offered title_after_sigterm || fail "the title does not offer the game saved at SIGTERM"
click title_dialog_buttons.txt mPlay $title_x $title_y
in_play 1
[ -f "$saved_game" ] && fail "a new game leaves the saved game"
# Back to the title from the pause dialog: the game is given up.
xdotool key Escape
shows_button new_game_paused pause_dialog_buttons.txt mTitle $pause_x $pause_y
click pause_dialog_buttons.txt mTitle $pause_x $pause_y
shows_button title_after_giving_up title_dialog_buttons.txt mPlay $title_x $title_y
resume_offered title_after_giving_up && fail "Resume is offered for a game given up"
quit
[ -f "$saved_game" ] && fail "a game given up was saved"

# --- A damaged saved game: refused with the file's name, removed, no Resume.
printf '.start_level="0"\n.level="99"\n' >"$saved_game"
run damaged
resume_offered title_after_damage && fail "Resume is offered for a damaged saved game"
quit
[ -f "$saved_game" ] && fail "the damaged saved game is still there"
grep -qF "Exception logged: \"(zelHighLevelList::Input) the value input for the member in the high-level list with that label is out of the acceptable range (\"$identifier.savedgame\")\"" \
  "$work/stdout" || { fail "the damaged saved game is not reported with its name"; cat "$work/stdout"; }

finish "resume"
