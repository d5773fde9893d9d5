#!/usr/bin/env bash
# Builds the Debian package of both programs into build/release/package/, for
#   apt-get install ./build/release/package/tidemark-vb_*.deb
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh >&2

cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=Release >&2
cmake --build build/release --target tidemark-vb tidemark-vb-gui -j "$(nproc)" >&2
rm -f build/release/package/tidemark-vb_*.deb
(cd build/release && cpack -G DEB >&2)
ls build/release/package/tidemark-vb_*.deb
