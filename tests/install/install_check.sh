#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the build into a temporary DESTDIR under /usr, as the Debian package
# does, checks what a desktop reads from it and starts the installed programs.
# Usage: install_check.sh CMAKE BUILD_FOLDER VERSION
set -euo pipefail
cmake=$1 build=$2 version=$3
stage=$(mktemp -d)
trap 'rm -rf "$stage"' EXIT
usr="$stage/usr"
fail() { echo "install check: $*" >&2; exit 1; }

DESTDIR="$stage" "$cmake" --install "$build" --prefix /usr >/dev/null

metainfo=share/metainfo/fr.plumora.Plumora.metainfo.xml
for file in bin/plumora bin/plumie bin/plumora-passwd share/applications/plumora.desktop \
    "$metainfo" share/icons/hicolor/scalable/apps/plumora.svg; do
  [ -s "$usr/$file" ] || fail "$file is not installed"
done

# Charts come from a module loaded on first use: the program itself must not
# need the charting library to start.
module="$usr/lib/plumora/plumora-chart.so"
[ -s "$module" ] || fail "the chart module is not installed beside the program"
nm -D --defined-only "$module" | grep -qw plumora_chart_module ||
  fail "the chart module does not export its entry"
! readelf -d "$usr/bin/plumora" | grep -q 'Qt6Charts' ||
  fail "plumora links the charting library, which would slow every start"

desktop-file-validate "$usr/share/applications/plumora.desktop" ||
  fail "desktop-file-validate refuses the menu entry"
grep -qx 'Exec=plumora' "$usr/share/applications/plumora.desktop" ||
  fail "the menu entry does not start the installed plumora"
appstreamcli validate --no-net "$usr/$metainfo" >/dev/null ||
  fail "appstreamcli refuses the metainfo: $(appstreamcli validate --no-net "$usr/$metainfo")"

# A PNG's width and height are the two big-endian words after its 16-byte header.
for size in 48 128 256; do
  png="$usr/share/icons/hicolor/${size}x${size}/apps/plumora.png"
  [ -s "$png" ] || fail "the ${size} px icon is not installed"
  [ "$(od -An -tx1 -j16 -N8 "$png" | tr -d ' \n')" = "$(printf '%08x%08x' "$size" "$size")" ] ||
    fail "the ${size} px icon does not measure ${size} px"
done

for page in plumora plumie plumora-passwd; do
  man_page="$usr/share/man/man1/$page.1.gz"
  [ -s "$man_page" ] || fail "the manual page of $page is not installed"
  warnings=$(zcat "$man_page" | groff -k -t -man -ww -z -Tutf8 2>&1)
  [ -z "$warnings" ] || fail "the manual page of $page has faults: $warnings"
done

# Where Debian looks for a package's licence and changes.
doc="$usr/share/doc/plumora"
head -n1 "$doc/copyright" |
  grep -qx 'Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/' ||
  fail "the copyright file is not in Debian's machine-readable format"
# gzip -9n: no name, no time, the best compression (flags, time and extra flags of the header).
[ "$(od -An -tx1 -j3 -N6 "$doc/changelog.gz" | tr -d ' \n')" = 000000000002 ] ||
  fail "the changelog is not compressed as gzip -9n compresses"
newest=$(zcat "$doc/changelog.gz" | dpkg-parsechangelog -l - -S Version) ||
  fail "the changelog is not in Debian's format"
[ "$newest" = "$version" ] || fail "the changelog's newest entry is $newest, not the program's $version"

# No display at all: these must answer before any window system is reached.
headless=(env -u DISPLAY -u WAYLAND_DISPLAY QT_QPA_PLATFORM=xcb HOME="$stage")
for program in plumora plumie plumora-passwd; do
  reported=$("${headless[@]}" "$usr/bin/$program" --version) || fail "$program --version failed"
  [ "$reported" = "$program $version" ] ||
    fail "$program --version says '$reported', not '$program $version'"
done
help=$("${headless[@]}" "$usr/bin/plumora" --help) || fail "plumora --help failed"
[[ "$help" == "Utilisation : plumora "* ]] || fail "plumora --help shows no usage: $help"
status=0
"${headless[@]}" "$usr/bin/plumora" --plein-ecran >"$stage/out" 2>"$stage/err" || status=$?
[ "$status" -eq 2 ] || fail "an unknown option ends plumora with $status, not 2"
[ ! -s "$stage/out" ] && [ "$(cat "$stage/err")" = "plumora : option inconnue « --plein-ecran »
Voir « plumora --help »." ] ||
  fail "an unknown option is not answered with its line and the help's name: $(cat "$stage/err")"

answer=$(HOME="$stage" "$usr/bin/plumie" "Table de 7") || fail "the installed plumie failed"
[ -n "$answer" ] && [ "$answer" = "$("$build/bin/plumie" "Table de 7")" ] ||
  fail "the installed plumie does not answer as the built one: $answer"
