#!/usr/bin/env bash
# Builds every libFuzzer target with clang into build-fuzz/, so none goes stale, and
#   ./fuzz.sh                      replays each target over its seed corpus (fuzz/corpus/<target>/)
#   ./fuzz.sh <target> [seconds]   fuzzes one target (default 60 s), new inputs kept in build-fuzz/corpus/
set -u
QUILLO_ROOT=$(cd "$(dirname "$0")" && pwd)
source "$QUILLO_ROOT/scripts/setup.sh"
quillo_install_packages clang libclang-rt-14-dev
dir="$QUILLO_ROOT/build-fuzz"
if [ ! -f "$dir/CMakeCache.txt" ]; then
  CC=clang CXX=clang++ cmake -S "$QUILLO_ROOT" -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DQUILLO_FUZZ=ON -DQUILLO_BUILD_TESTS=OFF -DQUILLO_BUILD_BENCH=OFF || exit 1
fi
cmake --build "$dir" --target fuzzers || exit 1
seeds="$QUILLO_ROOT/fuzz/corpus"
targets=$(grep -ho '^quillo_add_fuzzer([a-z_0-9]*' "$QUILLO_ROOT/fuzz/CMakeLists.txt" | sed 's/.*(//')

if [ $# -eq 0 ]; then
  failed=0
  for target in $targets; do
    echo "== $target: $(ls "$seeds/$target" | wc -l) seeds"
    "$dir/fuzz/$target" -runs=0 "$seeds/$target" >"$dir/$target.log" 2>&1 || {
      failed=1
      tail -40 "$dir/$target.log"
    }
  done
  exit $failed
fi
target=$1; seconds=${2:-60}
if ! grep -qx "$target" <<<"$targets"; then
  echo "No fuzz target $target. Targets:" $targets >&2
  exit 1
fi
mkdir -p "$dir/corpus/$target"
exec "$dir/fuzz/$target" -max_total_time="$seconds" -print_final_stats=1 "$dir/corpus/$target" "$seeds/$target"
