# Shared by the README's two commands: Debian packages and the build.
set -euo pipefail

VARNHOLT_ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"

# Packages to build the program and varnholt-batch.
BUILD_PACKAGES=(g++ cmake ninja-build nlohmann-json3-dev qt6-base-dev qt6-base-dev-tools qt6-svg-dev libgl-dev qt6-translations-l10n
                fonts-liberation)
# Further packages for the tests.
TEST_PACKAGES=(libgtest-dev googletest qt6-base-private-dev dpkg-dev desktop-file-utils appstream python3 python3-mpmath lintian
               locales groff-base wixl msitools poppler-utils)
# The Windows cross build, Wine to run it, and wixl to build its installer.
MINGW_PACKAGES=(cmake ninja-build g++-mingw-w64-x86-64 wine wine64 wixl)

# Where Qt for Windows, built from Debian's source of the host's Qt version, is kept.
qt_windows_prefix() {
    local version
    version=$(dpkg-query -W -f='${Version}' qt6-base-dev 2>/dev/null)
    echo "${XDG_CACHE_HOME:-$HOME/.cache}/varnholt/qt-${version%%+*}-mingw"
}

# Installs the packages that are missing: quietly as root, otherwise prints the one line to run.
ensure_packages() {
    local missing=() p
    for p in "$@"; do
        dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "ok installed" || missing+=("$p")
    done
    [ ${#missing[@]} -eq 0 ] && return 0
    if [ "$(id -u)" -eq 0 ]; then
        echo "Installing: ${missing[*]}"
        apt-get update -qq
        DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
    else
        echo "Missing Debian packages. Run this, then try again:"
        echo "  sudo apt-get install -y --no-install-recommends ${missing[*]}"
        exit 1
    fi
}

# Configures and builds one preset of CMakePresets.json.
build_preset() {
    cmake --preset "$1" -S "$VARNHOLT_ROOT" >/dev/null
    cmake --build --preset "$1"
}
