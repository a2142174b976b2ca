#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds one libFuzzer target with clang under AddressSanitizer and
# UndefinedBehaviorSanitizer, then runs it: scripts/fuzz.sh json|bot|calc|chat|timetable [seconds]
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
target=${1:?usage: scripts/fuzz.sh json|bot|calc|chat|timetable [seconds]}
seconds=${2:-300}
"$root/scripts/setup.sh" >/dev/null
if ! command -v clang++ >/dev/null || ! dpkg-query -W libclang-rt-14-dev >/dev/null 2>&1; then
  sudo=(); [ "$(id -u)" -eq 0 ] || sudo=(sudo)
  "${sudo[@]}" apt-get install -y -q clang libclang-rt-14-dev
fi
build="$root/build-fuzz"
CXX=clang++ cmake -S "$root" -B "$build" -G Ninja -DPLUMORA_FUZZ=ON \
  -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_CXX_FLAGS="-fsanitize=fuzzer-no-link,address,undefined" >/dev/null
cmake --build "$build" --target "${target}_fuzz"
corpus="$build/corpus-$target"
mkdir -p "$corpus"
# Seeds and a token dictionary, where a target has them, start it off closer to its language.
extra=()
seeds="$root/tests/fixtures/$target/seeds"
dictionary="$root/tests/fixtures/$target/$target.dict"
[ -d "$seeds" ] && extra+=("$seeds")
[ -f "$dictionary" ] && extra+=("-dict=$dictionary")
exec "$build/bin/${target}_fuzz" "$corpus" "${extra[@]}" -max_total_time="$seconds" -timeout=5
