#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# A whole-folder backup and restore by `plumora --backup/--restore` against
# bsdtar (the same library's own tool) on the same folder: 2,000 files in one
# pupil's folder, half random bytes (as pictures and PDFs are), half text.
# The default 40 MB runs in seconds; `run.sh 1024` is the 1 GB case.
# Prints the best of three runs of each and the ratios. A restore is also set
# against bsdtar -x followed by sync: Plumora's is only done once every file is
# on disk.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
total_mb=${1:-40}
files=2000
plumora="$root/build/bin/plumora"
[ -x "$plumora" ] || { echo "build Plumora first: $plumora" >&2; exit 1; }
command -v bsdtar >/dev/null || { echo "bsdtar is missing (libarchive-tools)" >&2; exit 1; }

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
home="$work/home"
data="$home/Documents/Plumora"
subject="$data/user_bench/Maths"
mkdir -p "$subject"
echo '{}' >"$data/users.json"
echo '[]' >"$data/user_bench/config.json"

half=$((total_mb * 1024 * 1024 / 2))
head -c "$half" /dev/urandom >"$work/random"
head -c $((half * 3 / 4)) /dev/urandom | base64 -w 76 >"$work/text"
truncate -s "$half" "$work/text"
split -n $((files / 2)) -a 4 -d "$work/random" "$subject/photo-"
split -n $((files / 2)) -a 4 -d "$work/text" "$subject/notes-"
rm "$work/random" "$work/text"

# Best of three wall-clock times, in seconds, of a command run after `prepare`.
best_of_three() {
  local prepare=$1; shift
  local best=""
  for _ in 1 2 3; do
    eval "$prepare"
    local start end
    start=$(date +%s.%N)
    "$@" >/dev/null
    end=$(date +%s.%N)
    best=$(echo "$start $end $best" | awk '{t = $2 - $1; if ($3 == "" || t < $3) print t; else print $3}')
  done
  echo "$best"
}

backup_plumora=$(best_of_three 'rm -f "$work/p.zip"' env HOME="$home" "$plumora" --backup "$work/p.zip")
backup_bsdtar=$(best_of_three 'rm -f "$work/b.zip"' bsdtar -c --format zip -f "$work/b.zip" -C "$data" .)
restore_home="$work/restored"
restore_plumora=$(best_of_three 'rm -rf "$restore_home"; mkdir -p "$restore_home"; sync' \
  env HOME="$restore_home" "$plumora" --restore "$work/p.zip")
restore_bsdtar=$(best_of_three 'rm -rf "$work/x"; mkdir -p "$work/x"; sync' bsdtar -x -f "$work/b.zip" -C "$work/x")
restore_bsdtar_sync=$(best_of_three 'rm -rf "$work/x"; mkdir -p "$work/x"; sync' \
  sh -c 'bsdtar -x -f "$1" -C "$2" && sync' - "$work/b.zip" "$work/x")
diff -r "$data" "$restore_home/Documents/Plumora" >/dev/null || { echo "restored folder differs" >&2; exit 1; }

size=$(du -sm "$data" | cut -f1)
echo "folder: $files files, ${size} MB; archives: plumora $(du -m "$work/p.zip" | cut -f1) MB, bsdtar $(du -m "$work/b.zip" | cut -f1) MB"
awk -v pb="$backup_plumora" -v bb="$backup_bsdtar" -v pr="$restore_plumora" -v br="$restore_bsdtar" \
  -v bs="$restore_bsdtar_sync" 'BEGIN {
  printf "backup : plumora %.2f s, bsdtar -c %.2f s, speed ratio plumora/bsdtar %.2f\n", pb, bb, bb / pb
  printf "restore: plumora %.2f s, bsdtar -x %.2f s, speed ratio plumora/bsdtar %.2f\n", pr, br, br / pr
  printf "restore: bsdtar -x then sync %.2f s, time ratio plumora/(bsdtar -x then sync) %.2f\n", bs, pr / bs
}'
