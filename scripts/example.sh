#!/usr/bin/env bash
# Builds the command line, styles the bundled example project into build/example/STYLED and
# shows what changed. The example's own files are only read.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh >&2

cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=Release >&2
cmake --build build/release --target tidemark-vb -j "$(nproc)" >&2

# The example's own settings, kept apart from the user's TIDEMARK.INI.
export TIDEMARK_HOME="$PWD/build/example/home"
mkdir -p "$TIDEMARK_HOME"
cp examples/TIDEMARK.INI "$TIDEMARK_HOME/TIDEMARK.INI"
vb=${TIDEMARK_VB:-build/release/src/cli/tidemark-vb}
project=examples/ledger/LEDGER.MAK

"$vb" format "$project" --output build/example/STYLED --quiet
echo
echo "The styled project is in build/example/STYLED. What changed:"
"$vb" diff "$project" --quiet
