#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Makes the Debian package build/plumora_<version>_<architecture>.deb from a
# release build with Debian's hardening flags in build-package/, and checks it
# with lintian when lintian is installed: any error or warning fails.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build="$root/build-package"
fail() { echo "plumora package: $*" >&2; exit 1; }

"$root/scripts/setup.sh" --packages-only

# From the sources' folder, so that the debugging paths dpkg-buildflags maps
# say "." rather than where this clone happens to lie.
cd "$root"
export DEB_BUILD_MAINT_OPTIONS=hardening=+all
cxxflags="$(dpkg-buildflags --get CPPFLAGS) $(dpkg-buildflags --get CXXFLAGS)"
ldflags=$(dpkg-buildflags --get LDFLAGS)
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=None -DPLUMORA_TESTS=OFF \
  -DCMAKE_CXX_FLAGS="$cxxflags" -DCMAKE_EXE_LINKER_FLAGS="$ldflags" \
  -DCMAKE_SHARED_LINKER_FLAGS="$ldflags" -DCMAKE_MODULE_LINKER_FLAGS="$ldflags" >/dev/null ||
  fail "cmake configuration of the release build failed (see the messages above)"
cmake --build "$build" || fail "the release build failed (see the messages above)"

deb=$("$root/packaging/make_deb.sh" "$build" "$root/build") || fail "the package could not be made"
if command -v lintian >/dev/null; then
  lintian -E --pedantic --fail-on error,warning "$deb" || fail "lintian finds errors or warnings in $deb"
else
  echo "plumora package: lintian is not installed; $deb is not checked"
fi
echo "$deb"
