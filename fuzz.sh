#!/usr/bin/env bash
# Builds the libFuzzer targets with clang into build-fuzz/ and runs one: ./fuzz.sh <target> [seconds]
# Without arguments lists the targets.
set -u
QUILLO_ROOT=$(cd "$(dirname "$0")" && pwd)
source "$QUILLO_ROOT/scripts/setup.sh"
quillo_install_packages clang libclang-rt-14-dev
dir="$QUILLO_ROOT/build-fuzz"
if [ ! -f "$dir/CMakeCache.txt" ]; then
  CC=clang CXX=clang++ cmake -S "$QUILLO_ROOT" -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DQUILLO_FUZZ=ON -DQUILLO_BUILD_TESTS=OFF -DQUILLO_BUILD_BENCH=OFF || exit 1
fi
if [ $# -eq 0 ]; then
  echo "Fuzz targets:"; grep -ho 'quillo_add_fuzzer([a-z_0-9]*' "$QUILLO_ROOT/fuzz/CMakeLists.txt" | sed 's/.*(/  /' | grep -v '<'
  exit 0
fi
target=$1; seconds=${2:-60}
cmake --build "$dir" --target "$target" || exit 1
mkdir -p "$dir/corpus/$target"
exec "$dir/fuzz/$target" -max_total_time="$seconds" -print_final_stats=1 "$dir/corpus/$target"
