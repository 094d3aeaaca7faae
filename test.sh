#!/usr/bin/env bash
# Sets up (packages, configure, build with tests) and runs every test headless: ./test.sh [ctest args]
set -u
QUILLO_ROOT=$(cd "$(dirname "$0")" && pwd)
source "$QUILLO_ROOT/scripts/setup.sh"

quillo_install_packages
quillo_configure "$QUILLO_ROOT/build"
cmake --build "$QUILLO_ROOT/build" || exit 1

export QT_QPA_PLATFORM=offscreen
cd "$QUILLO_ROOT/build" && ctest --output-on-failure -j2 "$@"
