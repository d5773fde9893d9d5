#!/usr/bin/env bash
# Builds the libFuzzer targets into build/fuzz and runs them.
#   fuzz/run.sh build
#   fuzz/run.sh run TARGET SECONDS [libFuzzer options...]   e.g. -fork=4
#   fuzz/run.sh merge TARGET     minimise what the runs found into fuzz/corpus/TARGET
#   fuzz/run.sh smoke SECONDS    every target at once for SECONDS from one seed, new inputs thrown away
#   fuzz/run.sh replay           every target over its committed corpus, each input once (CI)
# TARGET is one of: format_passes read_project profile_file line_matcher. The committed corpus
# fuzz/corpus/TARGET is seeded from the project's fixtures when it is empty; a run reads it and
# writes what it finds to build/fuzz/corpus/TARGET. A finding is left as build/fuzz/crash-* etc.
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD
build=$root/build/fuzz
targets=(format_passes read_project profile_file line_matcher)

usage() { sed -n '3,8p' "$0" >&2; exit 2; }

build_targets() {
  bash scripts/install-deps.sh fuzz
  CC=clang CXX=clang++ cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DTIDEMARK_FUZZ=ON -DTIDEMARK_BENCH=OFF >/dev/null
  cmake --build "$build" --target fuzz -j "$(nproc)"
}

check_target() {
  local t
  for t in "${targets[@]}"; do [ "$t" = "$1" ] && return 0; done
  echo "unknown target: $1 (one of ${targets[*]})" >&2
  exit 2
}

# Seeds: the first byte or line of each is the target's own choice of settings or mode.
seed() {
  local target=$1 dir=$root/fuzz/corpus/$1 n=0 f h
  mkdir -p "$dir"
  [ -n "$(ls -A "$dir")" ] && return 0
  case $target in
    format_passes)
      # An empty first line runs the default settings; 02 keeps only the indentation, 03
      # removes nothing, 01 turns every switch on.
      for f in tests/fixtures/*.in.bas tests/fixtures/*.in.frm examples/ledger/*.BAS examples/ledger/*.FRM \
               examples/ledger/REPORTS/*.FRM; do
        [ -f "$f" ] || continue
        for h in '' '\002' '\003' '\001'; do
          n=$((n + 1))
          { printf "$h\n"; cat "$f"; } >"$dir/seed-$n"
        done
      done
      ;;
    read_project)
      { printf '\000'; cat examples/ledger/LEDGER.MAK; } >"$dir/seed-ledger"
      printf '\000MOD1.BAS\r\nForm1.frm\r\nSUB\\CHILD.FRM\r\n..\\SECRET.BAS\r\nLINK.BAS\r\nLINKDIR\\OUT.FRM\r\nEMPTY.BAS\r\nBINARY.FRM\r\nDIR.BAS\r\n\\etc\\passwd\r\nD:\\MOD1.BAS\r\nC:\\WINDOWS\\SYSTEM\\GRID.VBX\r\nTitle="x"\r\n' \
        >"$dir/seed-modules"
      printf '\001mod1.bas\nsub\\child.frm\nD:\\..\\SECRET.BAS\nD:\\SUB\\..\\Form1.FRM\n' >"$dir/seed-drive"
      printf '\006MOD1.BAS\nLINK.BAS\n' >"$dir/seed-cancel"
      ;;
    profile_file)
      for f in tests/fixtures/*.ini examples/*.INI; do
        [ -f "$f" ] || continue
        n=$((n + 1))
        { printf '\003\001\000\000'; cat "$f"; } >"$dir/seed-$n-existing"
        { printf '\015\000General\000NewKey\000 v '; cat "$f"; } >"$dir/seed-$n-new"
      done
      ;;
    line_matcher)
      for f in tests/fixtures/*.in.*; do
        n=$((n + 1))
        { printf '\000'; cat "$f"; printf '\000'; cat "${f/.in./.expected.}"; } >"$dir/seed-$n"
        { printf '\007'; cat "$f"; printf '\000'; cat "${f/.in./.expected.}"; } >"$dir/seed-$n-small"
      done
      ;;
  esac
}

options() {
  local target=$1
  echo -timeout=10 -print_final_stats=1
  [ -f "$root/fuzz/$target.dict" ] && echo "-dict=$root/fuzz/$target.dict"
  return 0
}

run_target() {
  local target=$1 seconds=$2
  shift 2
  seed "$target"
  mkdir -p "$build/corpus/$target"
  cd "$build"
  # shellcheck disable=SC2046
  "$build/fuzz/fuzz_$target" $(options "$target") -max_total_time="$seconds" "$@" \
    "$build/corpus/$target" "$root/fuzz/corpus/$target"
}

merge_target() {
  local target=$1 merged
  merged=$(mktemp -d "$build/merge-$target.XXXXXX")
  # Every edge, not every counter value or comparison: that keeps the corpus to a few hundred files.
  "$build/fuzz/fuzz_$target" -merge=1 -use_counters=0 -use_cmp=0 "$merged" "$root/fuzz/corpus/$target" \
    "$build/corpus/$target"
  rm -rf "$root/fuzz/corpus/$target"
  mv "$merged" "$root/fuzz/corpus/$target"
  chmod 755 "$root/fuzz/corpus/$target"
  echo "fuzz/corpus/$target: $(ls "$root/fuzz/corpus/$target" | wc -l) files"
}

# The same inputs on every machine, unlike a timed run, whose new inputs depend on the
# machine's speed and are not repeatable even from one seed: what passes here passes in CI.
replay() {
  local t failed=0
  for t in "${targets[@]}"; do
    seed "$t"
    local scratch
    scratch=$(mktemp -d "$build/replay-$t.XXXXXX")
    if (cd "$scratch" && "$build/fuzz/fuzz_$t" $(options "$t") -runs=0 "$scratch" "$root/fuzz/corpus/$t" \
          >"$build/replay-$t.log" 2>&1); then
      echo "fuzz replay $t: $(ls "$root/fuzz/corpus/$t" | wc -l) inputs passed"
    else
      echo "fuzz replay $t: FAILED, see $build/replay-$t.log"
      tail -40 "$build/replay-$t.log"
      failed=1
    fi
    rm -rf "$scratch"
  done
  return $failed
}

smoke() {
  local seconds=$1 t failed=0 pids=()
  for t in "${targets[@]}"; do
    seed "$t"
    local scratch
    scratch=$(mktemp -d "$build/smoke-$t.XXXXXX")
    # One seed: a slower machine runs a prefix of the same inputs, so a smoke that passes here
    # passes there (CI runs it).
    (cd "$scratch" && "$build/fuzz/fuzz_$t" $(options "$t") -seed=1 -max_total_time="$seconds" \
       -artifact_prefix="$build/smoke-$t-" "$scratch" "$root/fuzz/corpus/$t" >"$build/smoke-$t.log" 2>&1) &
    pids+=($!)
  done
  local i=0
  for t in "${targets[@]}"; do
    if wait "${pids[$i]}"; then
      echo "fuzz smoke $t: $(grep -E 'DONE|^#[0-9]+' "$build/smoke-$t.log" | tail -1)"
    else
      echo "fuzz smoke $t: FAILED, see $build/smoke-$t.log"
      tail -40 "$build/smoke-$t.log"
      failed=1
    fi
    i=$((i + 1))
  done
  rm -rf "$build"/smoke-*.??????
  return $failed
}

[ $# -ge 1 ] || usage
case $1 in
  build) build_targets ;;
  run)
    [ $# -ge 3 ] || usage
    check_target "$2"
    build_targets
    run_target "${@:2}"
    ;;
  merge)
    [ $# -eq 2 ] || usage
    check_target "$2"
    build_targets
    merge_target "$2"
    ;;
  smoke)
    [ $# -eq 2 ] || usage
    build_targets
    smoke "$2"
    ;;
  replay)
    [ $# -eq 1 ] || usage
    build_targets
    replay
    ;;
  *) usage ;;
esac
