#!/usr/bin/env bash
# playtest_options.sh PLAYTEST: what playtest refuses before it plays, each with one line and a non-zero status.
set -euo pipefail
playtest=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"
export SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy
echo 'wait 0' >script

# refuses PATTERN ARGUMENT…: playtest ends with a status above 0 and one line that matches.
refuses() {
  local said status=0
  said=$(timeout 60 "$playtest" "${@:2}" 2>&1) || status=$?
  if ((status == 0)) || [[ ! $said =~ $1 || $said == *$'\n'* ]]; then
    echo "expected a refusal matching '$1' from ${*:2}, got $status: $said" >&2
    exit 1
  fi
}

refuses 'is a folder' .
refuses 'cannot read' absent
refuses 'is not a file of commands' /dev/zero
refuses 'is not a file of commands' /dev/null
echo 'shot /dev/full' >full
refuses 'line 1: shot /dev/full: cannot write /dev/full' full
echo "shot $work/absent/shot.png" >nowhere
refuses "line 1: shot $work/absent/shot.png: cannot write" nowhere
for seed in -5 99999999999999999999999 1e5 '' 12abc; do
  refuses "--seed $seed is not a whole number" --seed "$seed" script
done
for command in 'wait 1e30' 'wait -1' 'monkey 1e30' 'autoplay -1' 'autoplay 0' 'autoplay 1.5'; do
  echo "$command" >bad
  refuses "line 1: $command: " bad
done
# Names that are no hero's.
for hero in nobody 女主2; do
  echo "hero $hero" >hero
  refuses "^playtest: line 1: hero $hero: no such hero in content\$" hero
done
# Before the home page is up, as a script starts.
echo 'hero 女主' >heroine
"$playtest" heroine >/dev/null 2>&1 || { echo "hero 女主 was refused" >&2; exit 1; }
"$playtest" --seed 18446744073709551615 script >/dev/null 2>&1 || { echo "the largest seed was refused" >&2; exit 1; }
