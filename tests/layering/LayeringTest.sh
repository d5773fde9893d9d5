#!/usr/bin/env bash
# Builds each probe of the layering: one file of an area that includes one header. A probe
# marked "builds" includes a header of an area it declares; one marked "fails" includes a header
# of an area it does not declare, and its build must stop at that include, not anywhere else.
# Usage: LayeringTest.sh BUILD_DIR builds:TARGET... fails:TARGET:HEADER...
set -uo pipefail
build=$1
shift
status=0
for probe in "$@"; do
  IFS=: read -r expect target header <<<"$probe"
  output=$(cmake --build "$build" --target "$target" 2>&1)
  built=$?
  case $expect in
    builds)
      if [ $built -ne 0 ]; then
        echo "FAIL: $target does not build:"; echo "$output"; status=1
      fi
      ;;
    fails)
      if [ $built -eq 0 ]; then
        echo "FAIL: $target builds although it includes $header"; status=1
      elif ! grep -Eq "$header(: No such file|' file not found)" <<<"$output"; then
        echo "FAIL: $target fails, but not at $header:"; echo "$output"; status=1
      fi
      ;;
  esac
done
exit $status
