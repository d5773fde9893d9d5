#!/usr/bin/env bash
# Takes the desktop program's screenshots on a virtual X display with a small window manager, so
# that captions and frames show: every program tests/gui/screenshots/NAME.cpp writes
# docs/screenshots/NAME.png, and the main window again at the scale factors 1.5 and 2 as
# MainWindow-1.5x.png and MainWindow-2x.png.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build build/release -j "$(nproc)"
mkdir -p docs/screenshots
home=$(mktemp -d)
trap 'rm -rf "$home"' EXIT
# shoot PROGRAM OUTPUT SCREEN [SCALE]
shoot() {
  TIDEMARK_HOME="$home" QT_SCALE_FACTOR=${4:-1} xvfb-run -a -s "-screen 0 $3x24" \
    sh -c 'openbox >/dev/null 2>&1 & sleep 1; "$@"' sh \
    "$1" "$2" "$PWD/examples/ledger/LEDGER.MAK"
  echo "$2"
}
for program in build/release/tests/gui/shot_*; do
  [ -f "$program" ] && [ -x "$program" ] || continue
  name=$(basename "$program")
  shoot "$program" "docs/screenshots/${name#shot_}.png" 1024x768
done
for scale in 1.5 2; do
  shoot build/release/tests/gui/shot_MainWindow "docs/screenshots/MainWindow-${scale}x.png" 2048x1536 "$scale"
done
