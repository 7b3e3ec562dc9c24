#!/usr/bin/env bash
# portraits_current.sh POSE SHEETS: the divine beasts' portrait sheets in SHEETS are the ones that POSE draws now, so a
# changed rig, template or part sheet is not left showing its old portrait. Draw them again with
# `build/bin/pose --portraits content/art/beasts/portraits`.
set -euo pipefail
pose=$1 sheets=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy
"$pose" --portraits "$work/drawn"
if ! diff -r "$sheets" "$work/drawn" >"$work/diff"; then
  head -n 40 "$work/diff" >&2
  echo "the portraits in $sheets are stale: draw them again with $pose --portraits $sheets" >&2
  exit 1
fi
