#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs what a Debian 12 machine is missing, then configures and builds
# Plumora in build/. Quick when everything is already there.
# With --packages-only it stops once the packages are there.
set -euo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build="$root/build"

fail() { echo "plumora setup: $*" >&2; exit 1; }

packages=(
  cmake ninja-build g++ pkg-config
  qt6-base-dev qt6-charts-dev qt6-translations-l10n libsodium-dev libgmp-dev libmpfr-dev libicu-dev libical-dev
  libglib2.0-dev libarchive-dev libarchive-tools
  libgtest-dev libgmock-dev libbenchmark-dev dbus-daemon
  librsvg2-bin desktop-file-utils appstream groff-base dpkg-dev
  fonts-open-sans fonts-noto-color-emoji
)

missing=()
for package in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed' ||
    missing+=("$package")
done

if ((${#missing[@]})); then
  echo "plumora setup: installing ${missing[*]}"
  sudo=()
  if [ "$(id -u)" -ne 0 ]; then
    command -v sudo >/dev/null || fail "run as root or install sudo to install: ${missing[*]}"
    sudo=(sudo)
  fi
  "${sudo[@]}" apt-get update -q || fail "apt-get update failed"
  DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -q "${missing[@]}" ||
    fail "could not install: ${missing[*]}"
fi

[ "${1-}" = --packages-only ] && exit 0

if [ ! -f "$build/build.ninja" ]; then
  cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null ||
    fail "cmake configuration failed (see the messages above)"
fi
cmake --build "$build" || fail "the build failed (see the messages above)"
