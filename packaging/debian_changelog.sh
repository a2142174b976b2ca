#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Writes CHANGELOG.md in Debian's changelog format: one entry per version
# section, each item a "  * " line, signed by the maintainer on the day the
# section gives.
# Usage: debian_changelog.sh CHANGELOG.md PACKAGE "NAME <ADDRESS>" OUTPUT
set -euo pipefail
input=$1 package=$2 maintainer=$3 output=$4
fail() { echo "debian_changelog: $input: $*" >&2; exit 1; }

heading='^## ([^ ]+) — ([0-9]{4}-[0-9]{2}-[0-9]{2})$'
version='' day='' number=0 entries=0
sign() {
  [ -n "$version" ] || return 0
  local date
  date=$(LC_ALL=C date -u -R -d "$day 00:00") || fail "the date of $version, $day, is not a day"
  printf '\n -- %s  %s\n' "$maintainer" "$date"
}
while IFS= read -r line || [ -n "$line" ]; do
  number=$((number + 1))
  if [[ $line =~ $heading ]]; then
    sign
    ((entries)) && echo
    version=${BASH_REMATCH[1]} day=${BASH_REMATCH[2]} entries=$((entries + 1))
    printf '%s (%s) unstable; urgency=medium\n\n' "$package" "$version"
  elif [[ $line == '## '* ]]; then
    fail "line $number: a version heading reads '## VERSION — YYYY-MM-DD'"
  elif [ -z "$version" ] || [ -z "$line" ]; then
    continue  # the title and what it says about the file
  elif [[ $line == '- '* ]]; then
    printf '  * %s\n' "${line#- }"
  elif [[ $line == '  '[![:space:]]* ]]; then
    printf '    %s\n' "${line#  }"
  else
    fail "line $number: inside a version, every line is an item ('- ') or its continuation ('  ')"
  fi
done <"$input" >"$output"
((entries)) || fail "no version section"
sign >>"$output"
