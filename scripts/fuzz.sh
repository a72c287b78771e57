#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the libFuzzer targets of the data-file readers with clang and runs
# each for the given number of seconds (default 60), seeded with the test
# fixtures. Exits non-zero when a target finds a crash or a sanitizer report.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds="${1:-60}"
bash scripts/setup.sh
cmake -S tests/fuzz -B build-fuzz -DCMAKE_CXX_COMPILER=clang++ >/dev/null
cmake --build build-fuzz -j "$(nproc)"

# The readers of the data files get the time asked for; the readers of the
# player's files and the escaping of printed lines, smaller, a third of it each.
for target in listing_fuzz definition_fuzz preferences_fuzz highscores_fuzz terminal_text_fuzz; do
  corpus="build-fuzz/corpus-$target"
  mkdir -p "$corpus"
  time="$seconds"
  case $target in
    listing_fuzz)       cp tests/util/fixtures/*.txt "$corpus"/ ;;
    definition_fuzz)    cp tests/util/fixtures/*.hlld "$corpus"/ ;;
    preferences_fuzz)   printf '.music="no"\n.sound_fx="yes"\n.fullscreen="yes"' >"$corpus/preferences"
                        printf '.music="no"\n.sound_fx="no"\n.fulls' >"$corpus/cut"
                        time=$(( (seconds + 2) / 3 )) ;;
    highscores_fuzz)    for kittens in 70000 12 30; do
                          printf '.best_kittens="5"\n.kittens="%s"\n.ice="1"\n.frozen_kittens="2"\n.lines="3"\n.start_level="0"\n.end_level="1"\n.name="Tabby"\n\n' "$kittens"
                        done >"$corpus/table"
                        time=$(( (seconds + 2) / 3 )) ;;
    terminal_text_fuzz) printf 'pic\033]0;owned\007 K\303\244tzchen \342\235\204' >"$corpus/line"
                        time=$(( (seconds + 2) / 3 )) ;;
  esac
  echo "Fuzzing $target for ${time}s"
  "build-fuzz/$target" -max_total_time="$time" -max_len=4096 \
    -artifact_prefix="build-fuzz/$target-" -print_final_stats=1 "$corpus" \
    2> "build-fuzz/$target.log" || { tail -n 60 "build-fuzz/$target.log"; exit 1; }
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb)' "build-fuzz/$target.log" || true
done
