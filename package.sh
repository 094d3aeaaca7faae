#!/usr/bin/env bash
# Sets up (packages, configure, build) and makes the Debian package: ./package.sh
# The package lands in build/, as quillo_<version>_<arch>.deb; `sudo apt install ./build/quillo_*.deb`.
set -u
QUILLO_ROOT=$(cd "$(dirname "$0")" && pwd)
source "$QUILLO_ROOT/scripts/setup.sh"

quillo_install_packages
quillo_configure "$QUILLO_ROOT/build"
cmake --build "$QUILLO_ROOT/build" --target quillo quillo_package_files || exit 1
cd "$QUILLO_ROOT/build" && cpack -G DEB
