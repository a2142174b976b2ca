#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Packs what BUILD installs under /usr into FOLDER/plumora_<version>_<arch>.deb
# and prints the package's path. The version and the maintainer are those of
# the changelog's newest entry; the binaries are stripped as Debian strips
# them; the libraries they need are read from them by dpkg-shlibdeps. There is
# no maintainer script: the chart module is private to the program, under
# /usr/lib/plumora, so the dynamic linker's cache has nothing to learn.
# Usage: make_deb.sh BUILD FOLDER
set -euo pipefail
build=$1 folder=$2
fail() { echo "make_deb: $*" >&2; exit 1; }
stage=$(mktemp -d)
trap 'rm -rf "$stage"' EXIT
# Where dpkg-shlibdeps looks for a package's files: debian/PACKAGE.
root="$stage/debian/plumora"

DESTDIR="$root" cmake --install "$build" --prefix /usr >/dev/null || fail "the staged install failed"

changelog="$root/usr/share/doc/plumora/changelog.gz"
[ -s "$changelog" ] && [ -s "$root/usr/share/doc/plumora/copyright" ] ||
  fail "the install has no changelog.gz or copyright"
entry() { zcat "$changelog" | dpkg-parsechangelog -l - -S "$1"; }
version=$(entry Version) maintainer=$(entry Maintainer)
program_version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$build/CMakeCache.txt")
[ "$version" = "$program_version" ] ||
  fail "CHANGELOG.md's newest section is $version, the program's version is $program_version"
# The same package from the same sources, whenever it is made.
export SOURCE_DATE_EPOCH
SOURCE_DATE_EPOCH=$(entry Timestamp)

binaries=()
while IFS= read -r -d '' file; do
  [ "$(od -An -tx1 -N4 "$file" | tr -d ' \n')" = 7f454c46 ] || continue
  if [[ $file == *.so ]]; then
    strip --remove-section=.comment --remove-section=.note --strip-unneeded "$file"
    chmod 0644 "$file"  # loaded, never run
  else
    strip --remove-section=.comment --remove-section=.note "$file"
  fi
  binaries+=("$file")
done < <(find "$root" -type f -print0)
((${#binaries[@]})) || fail "the install holds no program"
find "$root" -type d -exec chmod 0755 {} +

# dpkg's own measure: a kibibyte per started kibibyte of each file, one per
# other entry.
installed_size=$(find "$root" \( -type f -printf '%s\n' \) -o \( ! -path "$root" -printf '0\n' \) |
  awk '{ total += $1 > 0 ? int(($1 + 1023) / 1024) : 1 } END { print total }')

mkdir "$root/DEBIAN"
# dpkg-shlibdeps reads a source package's control file for its own needs.
printf 'Source: plumora\n\nPackage: plumora\nArchitecture: any\n' >"$stage/debian/control"
libraries=$(cd "$stage" && dpkg-shlibdeps -O "${binaries[@]}") || fail "dpkg-shlibdeps failed"
libraries=${libraries#shlibs:Depends=}

# Qt loads the fonts and its French catalogue at run time, not by linking.
cat >"$root/DEBIAN/control" <<CONTROL
Package: plumora
Version: $version
Architecture: $(dpkg --print-architecture)
Maintainer: $maintainer
Installed-Size: $installed_size
Depends: $libraries, fonts-open-sans, fonts-noto-color-emoji, qt6-translations-l10n
Section: education
Priority: optional
Description: school work of a pupil in one place
 Plumora keeps a pupil's school work on one computer: accounts for several
 pupils, subject tiles backed by folders of imported files, an agenda, a
 gradebook, a chat shared by everyone using the same data folder, Plumie (a
 homework helper with an exact calculator) and an administration console.
 It includes plumie and plumora-passwd for the terminal.
CONTROL
(cd "$root" && find usr -type f -print0 | LC_ALL=C sort -z | xargs -0 md5sum) >"$root/DEBIAN/md5sums"
find "$root" -exec touch -h -d "@$SOURCE_DATE_EPOCH" {} +

mkdir -p "$folder"
deb="$folder/plumora_${version}_$(dpkg --print-architecture).deb"
dpkg-deb --root-owner-group --build "$root" "$deb" >/dev/null || fail "dpkg-deb failed"
echo "$deb"
