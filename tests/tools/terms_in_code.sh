#!/usr/bin/env bash
# terms_in_code.sh ROOT: every term that the code asks for by its whole name is in the term tables, so that a page or a
# toast never shows an empty text in play. Fails with the file and line of each one that is not.
set -euo pipefail
cd "$1"
known=$(mktemp)
trap 'rm "$known"' EXIT
# A table's keys start their lines: `key: [中文, English]`.
sed -n 's/^\([^ #][^:]*\):.*/\1/p' content/terms/*.yaml | sort -u >"$known"
missing=0
while IFS=: read -r file line term; do
  if ! grep -qxF -- "$term" "$known"; then
    echo "$file:$line: there is no term \"$term\""
    missing=$((missing + 1))
  fi
done < <(grep -rnoP 'translate\("\K[^"]+(?="\))' src | sed -E 's/^([^:]+):([0-9]+):/\1:\2:/')
exit $((missing > 0))
