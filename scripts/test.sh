#!/usr/bin/env bash
# Builds everything and runs every test: a Release build, then the core tests again under the
# address and undefined-behaviour sanitizers, every warning an error. With --fuzz-smoke, also
# builds the fuzz targets with clang and runs each of them over its committed corpus.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh

jobs=$(nproc)
cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=Release -DTIDEMARK_WERROR=ON
cmake --build build/release -j "$jobs"
ctest --test-dir build/release --output-on-failure -j "$jobs"

cmake -S . -B build/sanitize -G Ninja -DCMAKE_BUILD_TYPE=Debug -DTIDEMARK_SANITIZE=ON -DTIDEMARK_BENCH=OFF \
  -DTIDEMARK_WERROR=ON
cmake --build build/sanitize -j "$jobs"
ctest --test-dir build/sanitize --output-on-failure -j "$jobs"

if [ "${1:-}" = --fuzz-smoke ]; then bash fuzz/run.sh replay; fi
