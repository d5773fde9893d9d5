#!/usr/bin/env bash
# Installs the Debian packages the build and the tests need, and only those not yet installed.
# With the argument "fuzz", also clang and its fuzzer runtime for the targets in fuzz/.
set -euo pipefail

packages=(g++ make cmake ninja-build pkgconf qt6-base-dev libxkbcommon-dev libhunspell-dev
          hunspell-en-us libgtest-dev libgmock-dev libbenchmark-dev libcli11-dev libfmt-dev libmimalloc-dev
          xvfb xauth fonts-dejavu-core fonts-liberation2 libx11-dev libqt6svg6 openbox
          dpkg-dev file desktop-file-utils)
if [ "${1:-}" = fuzz ]; then packages+=(clang libclang-rt-14-dev llvm-14); fi

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'ok installed' || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

sudo=()
[ "$(id -u)" -eq 0 ] || sudo=(sudo)
export DEBIAN_FRONTEND=noninteractive
if [ -z "$(ls -A /var/lib/apt/lists 2>/dev/null | grep -v -e lock -e partial -e auxfiles)" ]; then
  "${sudo[@]}" apt-get update
fi
echo "Installing: ${missing[*]}"
"${sudo[@]}" apt-get install -y --no-install-recommends "${missing[@]}" || {
  "${sudo[@]}" apt-get update && "${sudo[@]}" apt-get install -y --no-install-recommends "${missing[@]}"; }
