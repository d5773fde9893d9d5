#!/usr/bin/env bash
# Takes the desktop program's screenshots on a virtual X display with a small window manager, so
# that captions and frames show: every program tests/gui/screenshots/NAME.cpp writes
# docs/screenshots/NAME.png.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build build/release -j6
mkdir -p docs/screenshots
home=$(mktemp -d)
trap 'rm -rf "$home"' EXIT
for program in build/release/tests/gui/shot_*; do
  [ -f "$program" ] && [ -x "$program" ] || continue
  name=$(basename "$program")
  name=${name#shot_}
  TIDEMARK_HOME="$home" xvfb-run -a -s "-screen 0 1024x768x24" \
    sh -c 'openbox >/dev/null 2>&1 & sleep 1; "$@"' sh \
    "$program" "docs/screenshots/$name.png" "$PWD/examples/ledger/LEDGER.MAK"
  echo "docs/screenshots/$name.png"
done
