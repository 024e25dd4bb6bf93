# Shared by every script: the one table of Debian packages, installing what is missing, and the
# build of a preset. Which script calls which:
#
#   run.sh                 the run preset, then the window              (README's first command)
#   test.sh                the test preset and every test under CTest   (README's second command)
#   sanitize.sh            every test under ASan and UBSan (asan preset)
#   fuzz.sh                the libFuzzer targets from their seeds (fuzz preset)
#   bench.sh               the Google Benchmarks and varnholt-batch over 100,000 requests (bench)
#   batch-limits.sh        varnholt-batch against 200 MB lines and long table answers (bench preset)
#   startup.sh             the start-up probes, real window against bare (bench preset)
#   screenshot.sh          docs/window.png (test preset)
#   deb.sh                 the run preset and its Debian package in build/deb
#   windows.sh             qt-windows.sh (Qt for Windows, built once), the mingw preset and its
#                          tests under Wine, the ZIP and windows-check.sh on it, then
#                          windows-msi.sh (the installer) and windows-msi-check.sh on that
#   windows-check.sh       the unzipped release on a fresh Wine prefix
#   windows-msi-check.sh   the installer on a fresh Wine prefix: install, upgrade, uninstall
#   screenshot-windows.sh  docs/window-windows.png from the ZIP (windows.sh first if it is missing)
#   wine.sh                sourced by the Windows scripts that run Wine: prefixes, Xvfb for Wine
set -euo pipefail

VARNHOLT_ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"

# The packages, by what needs them.
# The program and varnholt-batch.
BUILD_PACKAGES=(g++ cmake ninja-build nlohmann-json3-dev libboost-math-dev qt6-base-dev qt6-base-dev-tools qt6-svg-dev libgl-dev qt6-translations-l10n qt6-l10n-tools python3
                fonts-liberation libdxflib-dev)
# The Debian package, beside BUILD_PACKAGES: dpkg-shlibdeps reads its dependencies from the programs.
DEB_PACKAGES=(dpkg-dev)
# The Windows installer: wixl builds it, msitools reads its tables back (also in the tests).
MSI_PACKAGES=(wixl msitools python3)
# The tests, beside BUILD_PACKAGES.
TEST_PACKAGES=(libgtest-dev googletest qt6-base-private-dev dpkg-dev desktop-file-utils appstream python3 python3-mpmath lintian
               locales groff-base "${MSI_PACKAGES[@]}" poppler-utils python3-ezdxf)
# The bench preset and the measuring scripts, beside BUILD_PACKAGES.
BENCH_PACKAGES=(libbenchmark-dev python3 bc time valgrind)
# The fuzz preset.
FUZZ_PACKAGES=(clang libclang-rt-14-dev)
# The Windows cross build with its tests, Wine to run it, and wixl to build its installer. dxflib for
# Windows is built from Debian's source of the version libdxflib-dev has here (qt-windows.sh); the
# patterns' test reads their files back with poppler-utils and python3-ezdxf.
MINGW_PACKAGES=(cmake ninja-build g++-mingw-w64-x86-64 wine wine64 "${MSI_PACKAGES[@]}" nlohmann-json3-dev libboost-math-dev
                libdxflib-dev googletest qt6-translations-l10n python3 poppler-utils python3-ezdxf)
# Building Qt for Windows from Debian's source, beside MINGW_PACKAGES.
QT_WINDOWS_PACKAGES=(qt6-base-dev qt6-base-dev-tools dpkg-dev perl)
# Wine with an X display of its own, and the tools that find, click and capture its windows.
WINE_PACKAGES=(wine wine64 fonts-wine xvfb xauth x11-utils xdotool imagemagick fonts-liberation unzip)

# The program's version, as CMakeLists.txt sets it.
varnholt_version() {
    sed -n 's/^project(Varnholt VERSION \([0-9.]*\).*/\1/p' "$VARNHOLT_ROOT/CMakeLists.txt"
}

# The Windows release that cpack makes in build/mingw, of this version.
windows_zip() {
    echo "$VARNHOLT_ROOT/build/mingw/varnholt-$(varnholt_version)-windows-x86_64.zip"
}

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

# Configures and builds one preset of CMakePresets.json: everything, or the targets named after it.
build_preset() {
    local preset=$1
    shift
    cmake --preset "$preset" -S "$VARNHOLT_ROOT" >/dev/null
    cmake --build --preset "$preset" ${1:+--target "$@"}
}
