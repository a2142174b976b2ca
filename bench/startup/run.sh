#!/usr/bin/env bash
# Launch-to-drawn time of Plumora's sign-in screen against an empty Qt window
# and against one showing a single label, all under Xvfb in one hyperfine run;
# Plumora's start is measured from the build folder and from an install staged
# under /usr, where it reads its icon from the installed share/.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
"$root/scripts/setup.sh" >/dev/null
if ! command -v xvfb-run >/dev/null || ! command -v hyperfine >/dev/null; then
  sudo=(); [ "$(id -u)" -eq 0 ] || sudo=(sudo)
  DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -q xvfb xauth hyperfine
fi
bin="$root/build/bin"
home=$(mktemp -d)
stage=$(mktemp -d)
trap 'rm -rf "$home" "$stage"' EXIT
DESTDIR="$stage" cmake --install "$root/build" --prefix /usr >/dev/null
cp "$bin/startup_plumora_window" "$stage/usr/bin/"
# A first start writes the data folder; measure the ordinary start after it.
HOME="$home" QT_QPA_PLATFORM=offscreen "$bin/startup_plumora_window"
xvfb-run -a -s "-screen 0 1024x768x24" \
  env HOME="$home" hyperfine -N --warmup 5 --runs 40 \
  "$bin/startup_minimal_window" "$bin/startup_labelled_window" "$bin/startup_plumora_window" \
  "$stage/usr/bin/startup_plumora_window"
