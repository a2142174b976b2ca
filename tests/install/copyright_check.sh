#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Every picture and font of the sources is named in packaging/copyright with
# its own licence, and every file named there exists: a picture added from
# elsewhere cannot slip in under the project's licence unnoticed.
# Usage: copyright_check.sh SOURCE_FOLDER
set -euo pipefail
source=$1
copyright="$source/packaging/copyright"
fail() { echo "copyright check: $*" >&2; exit 1; }

# The names of the Files fields, one a line, wildcards left out.
named=$(awk '/^Files:/ { files = 1; sub(/^Files:/, "") } /^[^ ]/ && !/^Files:/ { files = 0 }
             files { for (i = 1; i <= NF; i++) if ($i !~ /[*?]/) print $i }' "$copyright")
[ -n "$named" ] || fail "packaging/copyright names no file"
while IFS= read -r file; do
  [ -e "$source/$file" ] || fail "packaging/copyright names $file, which does not exist"
done <<<"$named"

while IFS= read -r -d '' file; do
  file=${file#"$source/"}
  grep -qxF "$file" <<<"$named" || fail "$file is not named in packaging/copyright with its licence"
done < <(find "$source" \( -path "$source/.git" -o -path "$source/build*" \) -prune -o -type f \
  \( -iname '*.png' -o -iname '*.svg' -o -iname '*.jpg' -o -iname '*.jpeg' -o -iname '*.gif' \
     -o -iname '*.ico' -o -iname '*.ttf' -o -iname '*.otf' -o -iname '*.woff*' \) -print0)
