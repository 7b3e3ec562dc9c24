#!/usr/bin/env bash
# portraits_current.sh POSE SHEETS [OPTION]: the sheets in SHEETS are the ones that POSE draws now with OPTION, so a
# changed rig, template or part sheet is not left showing its old picture: the divine beasts' portraits with
# --portraits (the default), the heroes' figures in the hub with --figures. Draw them again with
# `build/bin/pose --portraits content/art/beasts/portraits` or `build/bin/pose --figures content/art/hero/figures`.
set -euo pipefail
pose=$1 sheets=$2 option=${3:---portraits}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy
"$pose" "$option" "$work/drawn"
if ! diff -r "$sheets" "$work/drawn" >"$work/diff"; then
  head -n 40 "$work/diff" >&2
  echo "the pictures in $sheets are stale: draw them again with $pose $option $sheets" >&2
  exit 1
fi
