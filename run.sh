#!/usr/bin/env bash
# Sets up (packages, configure, build) and starts the editor: ./run.sh [file]
set -u
QUILLO_ROOT=$(cd "$(dirname "$0")" && pwd)
source "$QUILLO_ROOT/scripts/setup.sh"

quillo_install_packages
quillo_configure "$QUILLO_ROOT/build"
cmake --build "$QUILLO_ROOT/build" --target quillo || exit 1

if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  echo "Quillo needs a graphical display, and neither DISPLAY nor WAYLAND_DISPLAY is set." >&2
  exit 1
fi
exec "$QUILLO_ROOT/build/src/quillo" "$@"
