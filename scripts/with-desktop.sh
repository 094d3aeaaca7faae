#!/usr/bin/env bash
# Runs a command on a private X server (Xvfb) with a window manager (openbox), then stops both:
#   scripts/with-desktop.sh <command> [args...]
# The server takes the first free display number itself, so several runs may go on at once.
set -u

for tool in Xvfb openbox; do
  if ! command -v "$tool" >/dev/null 2>&1; then
    echo "with-desktop: $tool is missing (scripts/setup.sh installs it)" >&2
    exit 1
  fi
done

work=$(mktemp -d "${TMPDIR:-/tmp}/quillo-desktop-XXXXXX")
xvfb=''
wm=''
stop() {
  [ -n "$wm" ] && kill "$wm" 2>/dev/null && wait "$wm" 2>/dev/null
  [ -n "$xvfb" ] && kill "$xvfb" 2>/dev/null && wait "$xvfb" 2>/dev/null
  rm -rf "$work"
}
trap stop EXIT
trap 'exit 130' INT TERM

# Waits up to 10 s for a file to have content.
await() {
  local i
  for i in $(seq 100); do
    [ -s "$1" ] && return 0
    sleep 0.1
  done
  return 1
}

# Xvfb writes the display number to the descriptor once it accepts connections.
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
xvfb=$!
if ! await "$work/display"; then
  echo "with-desktop: Xvfb did not start" >&2
  cat "$work/xvfb.log" >&2
  exit 1
fi
export DISPLAY=":$(tr -d '[:space:]' <"$work/display")"

# openbox runs the start-up command once it manages the screen. Its own files go to the work folder.
mkdir -p "$work/home"
HOME="$work/home" XDG_CONFIG_HOME="$work/home" XDG_CACHE_HOME="$work/home" XDG_DATA_HOME="$work/home" \
  openbox --sm-disable --startup "sh -c 'echo up > $work/wm'" >"$work/openbox.log" 2>&1 &
wm=$!
if ! await "$work/wm"; then
  echo "with-desktop: openbox did not start" >&2
  cat "$work/openbox.log" >&2
  exit 1
fi

"$@"
