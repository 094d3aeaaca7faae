#!/usr/bin/env bash
# Sets up (packages, configure, build with tests) and runs every test: ./test.sh [ctest args]
# Window tests run on Qt's offscreen platform; those labelled "desktop" run on a private X server
# with a window manager (scripts/with-desktop.sh).
set -u
QUILLO_ROOT=$(cd "$(dirname "$0")" && pwd)
source "$QUILLO_ROOT/scripts/setup.sh"

quillo_install_packages
quillo_configure "$QUILLO_ROOT/build"
cmake --build "$QUILLO_ROOT/build" || exit 1

cd "$QUILLO_ROOT/build" && ctest --output-on-failure -j2 "$@"
