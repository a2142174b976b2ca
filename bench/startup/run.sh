#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Launch-to-drawn time of Plumora's sign-in screen against an empty Qt window
# and against one showing a single label, all under Xvfb in one hyperfine run;
# Plumora's start is measured from the build folder and from an install staged
# under /usr, where it reads its icon from the installed share/, and resumed
# straight into a full dashboard (24 tiles, 30 accounts, a 15,000-visit log).
# The same run is then made under a window manager (openbox), where users
# are: mapping a window there is a round trip through the manager. Last, the
# instructions each probe runs to its drawn screen (offscreen, under
# valgrind): the same count on every run, where a few milliseconds of wall
# time drown in the noise of a shared machine.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
"$root/scripts/setup.sh" >/dev/null
if ! command -v xvfb-run >/dev/null || ! command -v hyperfine >/dev/null ||
   ! command -v openbox >/dev/null || ! command -v xprop >/dev/null ||
   ! command -v valgrind >/dev/null; then
  sudo=(); [ "$(id -u)" -eq 0 ] || sudo=(sudo)
  DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -q xvfb xauth hyperfine openbox x11-utils valgrind
fi
bin="$root/build/bin"
home=$(mktemp -d)
stage=$(mktemp -d)
resumed=$(mktemp -d)
trap 'rm -rf "$home" "$stage" "$resumed"' EXIT

# A remembered pupil with 24 tiles and a 15,000-visit log among 30 accounts:
# the start then resumes straight into the dashboard.
resumed_home() {
  local data="$1/Documents/Plumora" today accounts="" tiles="" log="" i
  mkdir -p "$data/user_pupil_0"
  today=$(date +%Y-%m-%d)
  for i in $(seq 0 29); do
    accounts+="${accounts:+, }\"pupil_$i\": {\"password\": \"x\", \"birth_year\": 2011, \"tutorial_done\": true}"
  done
  printf '{%s}\n' "$accounts" >"$data/users.json"
  printf '{"language": "Français", "remember_me": true, "saved_user": "pupil_0"}\n' >"$data/settings.json"
  for i in $(seq 0 23); do
    tiles+="${tiles:+, }{\"name\": \"Sujet $i\", \"color\": \"#333333\", \"r\": $((1 + i / 4)), \"c\": $((i % 4)), \"w\": 1, \"h\": 1}"
  done
  printf '[%s]\n' "$tiles" >"$data/user_pupil_0/config.json"
  log=$(for i in $(seq 0 14999); do
    printf '{"section": "Menu Principal", "timestamp": "%sT08:%02d:%02d"}\n' "$today" $((i / 60 % 60)) $((i % 60))
  done | paste -sd, -)
  printf '[%s]\n' "$log" >"$data/user_pupil_0/activity.json"
}
resumed_home "$resumed"
DESTDIR="$stage" cmake --install "$root/build" --prefix /usr >/dev/null
cp "$bin/startup_plumora_window" "$stage/usr/bin/"
# A first start writes the data folder; measure the ordinary start after it.
HOME="$home" QT_QPA_PLATFORM=offscreen "$bin/startup_plumora_window"
HOME="$resumed" QT_QPA_PLATFORM=offscreen "$bin/startup_plumora_window"
probes=("$bin/startup_minimal_window" "$bin/startup_labelled_window" "$bin/startup_plumora_window"
        "$stage/usr/bin/startup_plumora_window" "env HOME=$resumed $bin/startup_plumora_window")
echo "== without a window manager"
xvfb-run -a -s "-screen 0 1024x768x24" \
  env HOME="$home" hyperfine -N --warmup 5 --runs 40 "${probes[@]}"
echo "== under openbox"
# shellcheck disable=SC2016  # expanded by the inner shell, on the virtual display
xvfb-run -a -s "-screen 0 1024x768x24" env HOME="$home" bash -c '
  openbox & manager=$!
  trap "kill $manager" EXIT
  until xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q "window id"; do sleep 0.1; done
  hyperfine -N --warmup 5 --runs 40 "$@"' run-under-openbox "${probes[@]}"
echo "== instructions to the drawn screen (offscreen)"
instructions() {
  HOME="$home" QT_QPA_PLATFORM=offscreen valgrind --tool=callgrind --callgrind-out-file=/dev/null "$@" 2>&1 |
    sed -n 's/.*Collected : *//p'
}
empty=$(instructions "$bin/startup_minimal_window")
for probe in startup_minimal_window startup_labelled_window startup_plumora_window; do
  count=$(instructions "$bin/$probe")
  awk -v name="$probe" -v n="$count" -v e="$empty" 'BEGIN { printf "%-26s %6.1f M  %.2f x empty\n", name, n / 1e6, n / e }'
done
