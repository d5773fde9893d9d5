#!/usr/bin/env bash
# `cmake --install` of the build into a temporary prefix: both programs run from there, the
# desktop entry is valid and starts the installed program with the file it is given, the icon
# is in the theme the entry names, and the help pages and the example project are where the
# installed program looks for them.
# Usage: InstallTest.sh BUILD_DIR SOURCE_DIR HELP_FROM_PROGRAM
set -euo pipefail
build=$1 source=$2 help_from_program=$3
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

cmake --install "$build" --prefix "$prefix" >/dev/null

for program in tidemark-vb tidemark-vb-gui; do
  [ -x "$prefix/bin/$program" ] || fail "$program not installed"
done
for program in tidemark-vb tidemark-vb-gui; do
  "$prefix/bin/$program" --version | grep -q "^$program " || fail "$program --version"
done

entry=$prefix/share/applications/tidemark-vb.desktop
[ -f "$entry" ] || fail "no desktop entry"
if command -v desktop-file-validate >/dev/null; then desktop-file-validate "$entry" || fail "desktop entry invalid"; fi
grep -qx 'Exec=tidemark-vb-gui %f' "$entry" || fail "desktop entry does not start tidemark-vb-gui with its file"
icon=$(sed -n 's/^Icon=//p' "$entry")
[ -f "$prefix/share/icons/hicolor/scalable/apps/$icon.svg" ] || fail "icon $icon not in the hicolor theme"

help=$prefix/bin/$help_from_program
for page in "$source"/docs/help/*.html; do
  cmp -s "$page" "$help/$(basename "$page")" || fail "help page $(basename "$page") not where the program looks"
done
cmp -s "$source/examples/ledger/LEDGER.MAK" "$prefix/share/tidemark-vb/examples/ledger/LEDGER.MAK" ||
  fail "example project not installed"
