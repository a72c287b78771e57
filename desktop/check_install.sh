#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the player's part of a build tree (component Runtime) into a
# temporary prefix and checks it as a desktop sees it: the metainfo finds the
# menu entry (appstreamcli validate-tree), and the icon is there at every size.
#   check_install.sh BUILD_FOLDER
set -euo pipefail
prefix="$(mktemp -d)"
trap 'rm -rf "$prefix"' EXIT
cmake --install "$1" --component Runtime --prefix "$prefix" >/dev/null
appstreamcli validate-tree --no-net "$prefix"
for size in 16 32 48 64 128 256; do
  icon="$prefix/share/icons/hicolor/${size}x${size}/apps/org.brindlekittens.brindle.png"
  actual="$(identify -format '%wx%h' "$icon")"
  if [ "$actual" != "${size}x${size}" ]; then
    echo "$icon: $actual pixels"
    exit 1
  fi
done
