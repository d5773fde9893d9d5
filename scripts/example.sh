#!/usr/bin/env bash
# Builds the command line and styles the bundled example, showing what changed.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh >&2

cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=Release >&2
cmake --build build/release --target tidemark-vb -j "$(nproc)" >&2

export TIDEMARK_HOME="${TIDEMARK_HOME:-$PWD/build/example-home}"
module=examples/ledger/LEDGER.BAS
out=build/example/LEDGER.BAS
mkdir -p build/example
build/release/src/cli/tidemark-vb format-file "$module" > "$out"
echo "Styled $module into $out; what changed:"
diff -u --strip-trailing-cr "$module" "$out" || true
