#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The installed program (cmake --install into a prefix of its own), tried as
# an unlucky or hostile player would: a FIFO where the preferences and the
# highscores belong neither hangs it nor is replaced; SIGHUP, even during the
# fade-in, ends it normally and saves; a damaged first listing ahead of ten
# good games no longer costs the player the table, which is kept beside the
# new one; escape sequences in a data file reach the terminal only as text;
# errors in game.txt, a speech bubble definition and music.ogg name the
# file; a preferences file cut in the middle of a label is named and kept;
# a display that cannot be opened ends the game with one line and leaves
# the player's files alone.
#   hostile_files.sh path/to/brindle path/to/build-folder
set -uo pipefail
brindle="$(cd "$(dirname "$1")" && pwd)/$(basename "$1")"
build="$2"
source "$(dirname "$0")/session.sh"

cmake --install "$build" --prefix "$work/prefix" >"$work/install.log" 2>&1 || { cat "$work/install.log"; echo "FAIL: cmake --install"; exit 1; }
installed="$(find "$work/prefix" -type f -name brindle -perm -u+x | head -n 1)"
export XDG_CONFIG_HOME="$work/config"
folder="$XDG_CONFIG_HOME/brindle"
preferences="$folder/$identifier.preferences"
highscores="$folder/$identifier.highscores"
mkdir -p "$folder"

# logged MESSAGE FILE...: the line printed for a message recorded with one
# file name, or with two.
logged()
{
  if [ $# -eq 2 ]; then
    printf 'Exception logged: "%s ("%s")"\n' "$1" "$2"
  else
    printf 'Exception logged: "%s ("%s"; "%s")"\n' "$1" "$2" "$3"
  fi
}
too_few="$(logged '(brindle2Highscores::[constructor]) too few highscores in the list of highscores' "$identifier.highscores")
"

# installed_with NAME FILE TEXT: a copy of the installed tree (links to its
# files, the program itself copied, as it finds its data from where it
# lies) whose data file FILE holds TEXT; its program in $variant.
data_folder="$(dirname "$(find "$work/prefix" -name game.txt | head -n 1)")"
installed_with()
{
  local tree="$work/$1"
  cp -as "$work/prefix/." "$tree/"
  variant="$tree/${installed#"$work/prefix/"}"
  rm "$variant" && cp "$installed" "$variant"
  local file="$tree/${data_folder#"$work/prefix/"}/$2"
  rm "$file" && printf '%s' "$3" >"$file"
}

# wait_for_title: until the title's Play button shows, the fade-in over.
wait_for_title()
{
  xdotool windowfocus --sync "$window" 2>/dev/null
  shows_button "$1" title_dialog_buttons.txt mPlay $title_x $title_y
}

# --- A FIFO where each file belongs: the window opens at once (the reader
# blocked in its open before), nothing is read from them or written to them,
# and each is said.
mkfifo "$preferences" "$highscores"
start_timeout=20 start "$installed"
wait_for_title fifo_title
quit
[ -p "$preferences" ] && [ -p "$highscores" ] || fail "a FIFO was replaced by the save"
not_regular='(brindle2DataFile::Open) the file is not a regular file, so it is not read'
expect_file "the output with FIFOs" "$(logged "$not_regular" "$identifier.preferences")
$(logged '(brindle2Preferences::[constructor]) unable to open the preferences definition' "$identifier.preferences")
$(logged "$not_regular" "$identifier.highscores")
$(logged '(brindle2Highscores::[constructor]) unable to open the list of highscores' "$identifier.highscores")
$too_few$(logged '(brindle2Preferences::Save) unable to save the preferences definition' "$identifier.preferences")
$(logged '(brindle2Highscores::Save) unable to save the list of highscores' "$identifier.highscores")
" "$work/stdout"
rm -f "$preferences" "$highscores"

# --- SIGHUP, as a closed terminal or the end of a desktop session sends it,
# during the fade-in: the game ends normally once its title shows, saving.
start "$installed"
kill -HUP "$game_pid"
for _ in $(seq 200); do
  kill -0 "$game_pid" 2>/dev/null || break
  sleep 0.1
done
if kill -0 "$game_pid" 2>/dev/null; then
  fail "still running 20 s after SIGHUP"
  kill -9 "$game_pid"
fi
wait "$game_pid"
status=$?
game_pid=""
[ "$status" -eq 0 ] || fail "exit status $status after SIGHUP"
expect_file "the preferences saved at SIGHUP" '.music="yes"
.sound_fx="yes"
.fullscreen="no"' "$preferences"
[ -f "$highscores" ] || fail "the highscores are not saved at SIGHUP"

# --- One damaged listing first, ahead of ten good games: the table starts
# empty, as the reading rules say, but the file is kept whole beside it.
listing()
{
  printf '.best_kittens="%s"\n.kittens="%s"\n.ice="0"\n.frozen_kittens="0"\n.lines="0"\n.start_level="0"\n.end_level="0"\n.name="%s"\n\n' "$@"
}
{
  listing 5 70000 Greedy
  for i in $(seq 0 9); do listing 5 $((20 + i)) "Player$i"; done
} >"$highscores"
cp "$highscores" "$work/original.highscores"
start "$installed"
wait_for_title damaged_title
quit
cmp -s "$work/original.highscores" "$highscores.damaged" || fail "the damaged table is not kept whole"
range='(zelHighLevelList::Input) the value input for the member in the high-level list with that label is out of the acceptable range'
expect_file "the output with a damaged first listing" "Exception logged: \"$range (kittens)\"
$(logged "$range" "$identifier.highscores")
$too_few$(logged '(brindle2Highscores::Save) the list of highscores could not be read to its end, so it is kept as it was under another name' "$identifier.highscores" "$identifier.highscores.damaged")
" "$work/stdout"

# --- Escape sequences in a picture's path, as a downloaded level pack could
# hold: a title and a bell, clearing the screen. They are printed as text,
# and the start that failed writes none of the player's files.
rm -f "$folder"/*
picture="$(printf '_background/\033]0;owned\007\033[2J.png')"
installed_with escapes background.txt "$(sed "s|^\.path=\".*\"|.path=\"$picture\"|" "$build/data/background.txt")"
timeout -s KILL 30 "$variant" >"$work/stdout" 2>"$work/stderr"
status=$?
[ "$status" -ne 0 ] && [ "$status" -ne 137 ] || fail "escapes: exit status $status"
if grep -q "$(printf '[\033\007]')" "$work/stdout"; then
  fail "raw control bytes reach the terminal"
fi
grep -qF 'unable to open the specified image ("_background/\x1B]0;owned\x07\x1B[2J.png")' "$work/stdout" ||
  { fail "the picture's path is not shown escaped"; cat -v "$work/stdout"; }
[ -z "$(ls -A "$folder")" ] || fail "a failed start wrote $(ls -A "$folder")"

# --- Errors in data files name the file: game.txt, a speech bubble
# definition (a member missing: the list's own message alone said nothing of
# the file), and music.ogg that is not Ogg.
installed_with game_definition game.txt '.opacity="0.002"
.stipple="F0F0"
.width="2"
'
timeout -s KILL 30 "$variant" >"$work/stdout" 2>"$work/stderr"
incomplete='(zelHighLevelList::Input) the high-level list ends with an incomplete listing'
expect_file "a damaged game.txt" "Exception thrown: \"$incomplete\"
$(logged "$incomplete" game.txt)
" "$work/stdout"
installed_with bubble title_dialog_bubble.txt "$(grep -v '^\.fade=' "$build/data/title_dialog_bubble.txt")"
timeout -s KILL 30 "$variant" >"$work/stdout" 2>"$work/stderr"
grep -qxF "$(logged "$incomplete" title_dialog_bubble.txt)" "$work/stdout" ||
  { fail "a damaged speech bubble definition is not named"; cat "$work/stdout"; }
installed_with music music.ogg 'not Ogg at all'
start "$variant"
wait_for_title music_title
quit
grep -q '("music.ogg")"$' "$work/stdout" || { fail "music.ogg that is not Ogg is not named"; cat "$work/stdout"; }

# --- A preferences file cut in the middle of a label: the defaults, a line
# naming the file, and the file kept.
rm -f "$folder"/*
printf '.music="no"\n.sound_fx="no"\n.fulls' >"$preferences"
cp "$preferences" "$work/original.preferences"
start "$installed"
wait_for_title cut_title
quit
expect_file "the output with a cut preferences file" "$(logged '(zelHighLevelListFileInput::Input{...}) the file from which to input the string ends unexpectedly' "$identifier.preferences")
$(logged '(brindle2Highscores::[constructor]) unable to open the list of highscores' "$identifier.highscores")
$too_few$(logged '(brindle2Preferences::Save) the preferences definition could not be read to its end, so it is kept as it was under another name' "$identifier.preferences" "$identifier.preferences.damaged")
" "$work/stdout"
cmp -s "$work/original.preferences" "$preferences.damaged" || fail "the cut preferences file is not kept"
expect_file "the defaults saved after a cut file" '.music="yes"
.sound_fx="yes"
.fullscreen="no"' "$preferences"

# --- A display that cannot be opened, on a terminal without capabilities:
# one line naming it, a failure status, the player's files untouched.
rm -f "$folder"/*
printf '.music="yes"\n.sound_fx="yes"\n.fullscreen="yes"' >"$preferences"
cp "$preferences" "$work/original.preferences"
number=77
while [ -e "/tmp/.X11-unix/X$number" ] || [ -e "/tmp/.X$number-lock" ]; do number=$((number + 1)); done
env -u SDL_VIDEODRIVER -u WAYLAND_DISPLAY TERM=dumb DISPLAY=":$number" timeout -s KILL 30 "$installed" </dev/null >"$work/stdout" 2>"$work/stderr"
status=$?
[ "$status" -ne 0 ] && [ "$status" -ne 137 ] || fail "without a display: exit status $status"
expect_file "the output without a display" "Exception thrown: \"cannot open display :$number\"
" "$work/stdout"
expect_file "the errors without a display" "" "$work/stderr"
cmp -s "$work/original.preferences" "$preferences" || fail "a start without a display changed the preferences"
[ ! -e "$highscores" ] || fail "a start without a display wrote the highscores"

finish "hostile files"
