#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The whole suite once more, built under AddressSanitizer, UndefinedBehaviorSanitizer
# and the standard library's own checks (_GLIBCXX_ASSERTIONS), in build-check/.
# Slower than the ordinary build, so not part of CI: run it before a release or
# after a change to the store, the chat's reader or the calculator.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
jobs=${JOBS:-$(nproc)}
"$root/scripts/setup.sh" >/dev/null
build="$root/build-check"
flags="-fsanitize=address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer"
# The sanitizers' instrumentation makes g++ guess at uninitialised values it
# cannot see through: warnings stay warnings here, the ordinary build holds them.
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DPLUMORA_WERROR=OFF \
  -DCMAKE_CXX_FLAGS="$flags -D_GLIBCXX_ASSERTIONS" \
  -DCMAKE_EXE_LINKER_FLAGS="-fsanitize=address,undefined" \
  -DCMAKE_SHARED_LINKER_FLAGS="-fsanitize=address,undefined" >/dev/null
cmake --build "$build" -j "$jobs"
# Qt and fontconfig keep caches alive until exit on purpose: leaks are not
# what this run looks for.
export ASAN_OPTIONS=detect_leaks=0:abort_on_error=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
export QT_QPA_PLATFORM=offscreen
exec ctest --test-dir "$build" --output-on-failure -j "$jobs"
