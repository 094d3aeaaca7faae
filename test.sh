#!/usr/bin/env bash
# Sets up (packages, configure, build with tests) and runs every test: ./test.sh [--sanitize] [ctest args]
# Window tests run on Qt's offscreen platform; those labelled "desktop" run on a private X server
# with a window manager (scripts/with-desktop.sh). --sanitize builds into build-sanitize/ with
# AddressSanitizer and UndefinedBehaviorSanitizer and runs the same tests there.
set -u
QUILLO_ROOT=$(cd "$(dirname "$0")" && pwd)
source "$QUILLO_ROOT/scripts/setup.sh"

dir="$QUILLO_ROOT/build"
options=()
if [ "${1:-}" = --sanitize ]; then
  shift
  dir="$QUILLO_ROOT/build-sanitize"
  # -O1 with line tables only: the checks need no more, and the full build stays affordable.
  options=(-DCMAKE_BUILD_TYPE=RelWithDebInfo "-DCMAKE_CXX_FLAGS_RELWITHDEBINFO=-O1 -g1 -DNDEBUG"
           -DQUILLO_SANITIZE=ON -DQUILLO_BUILD_BENCH=OFF)
  # Leaks are looked for too; the suppressions name what the libraries below us keep until exit.
  export ASAN_OPTIONS="detect_leaks=1"
  export LSAN_OPTIONS="suppressions=$QUILLO_ROOT/scripts/lsan.supp:print_suppressions=0"
  export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
fi

quillo_install_packages
quillo_configure "$dir" "${options[@]}"
cmake --build "$dir" || exit 1

cd "$dir" && ctest --output-on-failure -j2 "$@"
