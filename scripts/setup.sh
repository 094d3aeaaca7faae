# Sourced by run.sh and test.sh: installs the missing Debian packages and configures and builds
# Quillo into build/. Re-running does only the work that is left.

QUILLO_PACKAGES=(
  cmake ninja-build g++ pkg-config
  qt6-base-dev libqscintilla2-qt6-dev qt6-webengine-dev
  libcurl4-openssl-dev libhunspell-dev hunspell-en-us libsodium-dev libtidy-dev tidy
  python3 python3-pyftpdlib python3-openssl openssl openssh-client openssh-server
  xvfb xauth xdotool openbox dbus-daemon
  adwaita-icon-theme libqt6svg6
  dpkg-dev file lintian desktop-file-utils appstream man-db
)

quillo_install_packages() {
  local missing=() pkg
  for pkg in "${QUILLO_PACKAGES[@]}" "$@"; do
    dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q "install ok installed" || missing+=("$pkg")
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  echo "Installing missing packages: ${missing[*]}"
  local apt=(env DEBIAN_FRONTEND=noninteractive apt-get)
  if [ "$(id -u)" -ne 0 ]; then
    if command -v sudo >/dev/null 2>&1 && sudo -n true 2>/dev/null; then
      apt=(sudo env DEBIAN_FRONTEND=noninteractive apt-get)
    else
      echo "Cannot install packages (not root, no sudo). Run this, then try again:"
      echo "  sudo apt-get install -y ${missing[*]}"
      exit 1
    fi
  fi
  "${apt[@]}" update -qq || true
  "${apt[@]}" install -y --no-install-recommends "${missing[@]}" || {
    echo "Installing packages failed. Run this, then try again:"
    echo "  sudo apt-get install -y ${missing[*]}"
    exit 1
  }
}

quillo_configure() {
  local dir=$1; shift
  if [ ! -f "$dir/CMakeCache.txt" ]; then
    cmake -S "$QUILLO_ROOT" -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=Release "$@" || exit 1
  fi
}
