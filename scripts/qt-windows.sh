#!/usr/bin/env bash
# Builds Qt for 64-bit Windows (Core, Gui, Widgets, Test and their plugins, and Svg, as DLLs)
# from Debian's qt6-base and qt6-svg source packages of the host's own Qt version (Qt SVG from
# the vendored upstream release where the archive lacks its source), and beside it dxflib (a
# static library) from Debian's source of the host's libdxflib-dev,
# cross-compiled with MinGW-w64 and using the host's moc, uic and rcc. Installs it into a cache
# folder outside the checkout and reuses that folder while it exists. Prints the folder on
# standard output, and everything else on standard error.
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"
exec 3>&1 1>&2
ensure_packages "${MINGW_PACKAGES[@]}" "${QT_WINDOWS_PACKAGES[@]}"

prefix=$(qt_windows_prefix)
host_cmake=$(dirname "$(dirname "$(find /usr/lib -path '*/cmake/Qt6/Qt6Config.cmake' | head -n 1)")")

# Configures, builds and installs a Qt module's source into the prefix, in the folder $2/build;
# the further arguments go to CMake. A step that fails shows the end of its log.
cmake_build() {
    local src=$1 work=$2
    shift 2
    cmake -S "$src" -B "$work/build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX="$prefix" \
        -DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR="$host_cmake" \
        -DQT_BUILD_EXAMPLES=OFF -DQT_BUILD_TESTS=OFF -DQT_BUILD_BENCHMARKS=OFF "$@" \
        > "$work/configure.log" 2>&1 || { tail -n 60 "$work/configure.log"; exit 1; }
    cmake --build "$work/build" > "$work/build.log" 2>&1 || { tail -n 60 "$work/build.log"; exit 1; }
    cmake --install "$work/build" > "$work/install.log" 2>&1 || { tail -n 30 "$work/install.log"; exit 1; }
}

# Fetches Debian's source package $1 of version $2 into the folder $3 and prints the folder of
# its source tree; fails where the archive does not hand it out.
fetch_source() {
    local package=$1 version=$2 work=$3
    (cd "$work" && apt-get source -qq "$package=$version" >/dev/null 2>&1) || return 1
    find "$work" -mindepth 1 -maxdepth 1 -type d -name "$package-*" | head -n 1
}

# The same upstream release of Qt SVG from the project's third_party/qtsvg, checked against its
# SHA-256 before it is unpacked; prints its source tree.
qtsvg_sha256=b7f5c33044bc14926e9d7f3de46591e84ea943bb937592a5258fdfbd7f392cc6
vendored_qtsvg() {
    local upstream=$1 work=$2
    local tarball="$VARNHOLT_ROOT/third_party/qtsvg/qtsvg-everywhere-src-$upstream.tar.xz"
    [ -f "$tarball" ] || return 1
    if [ "$upstream" != 6.4.2 ] || ! echo "$qtsvg_sha256  $tarball" | sha256sum -c --status; then
        echo "Qt for Windows: $tarball is not the Qt SVG 6.4.2 whose SHA-256 this script knows; not used" >&2
        return 1
    fi
    tar -xJf "$tarball" -C "$work" || return 1
    echo "$work/qtsvg-everywhere-src-$upstream"
}

# Qt SVG (for varnholt-diagramm's SVG export) from Debian's qt6-svg source of the host's version,
# or where the archive lacks it, the same upstream release kept in third_party/qtsvg; built
# against the Qt for Windows in the prefix and installed into it. A prefix that has Qt but lacks
# this part gets just this part.
build_svg() {
    local version work src start
    version=$(dpkg-query -W -f='${Version}' qt6-svg-dev)
    work="$prefix.svg-work"
    rm -rf "$work"
    mkdir -p "$work"
    if ! src=$(fetch_source qt6-svg "$version" "$work"); then
        echo "Qt for Windows: apt-get source qt6-svg=$version failed; trying the vendored Qt SVG"
        if ! src=$(vendored_qtsvg "${version%%-*}" "$work"); then
            # Without its source Qt for Windows stays without SVG, and varnholt-diagramm.exe
            # without its SVG export; the next run tries again.
            echo "Qt for Windows: no source of Qt SVG $version; continuing without Qt SVG"
            rm -rf "$work"
            return 0
        fi
    fi
    start=$(date +%s)
    echo "Qt for Windows: building Qt SVG $version into $prefix"
    cmake_build "$src" "$work" -DCMAKE_TOOLCHAIN_FILE="$prefix/lib/cmake/Qt6/qt.toolchain.cmake" \
        -DQT_CHAINLOAD_TOOLCHAIN_FILE="$VARNHOLT_ROOT/cmake/mingw-w64-x86_64.cmake"
    mkdir -p "$prefix/licenses/qtsvg"
    cp "$src"/LICENSES/* "$prefix/licenses/qtsvg/"
    echo "$version" > "$prefix/.svg-complete"
    rm -rf "$work"
    echo "Qt for Windows: Qt SVG built in $(( $(date +%s) - start )) seconds"
}

# dxflib (varnholt-diagramm's DXF export) from Debian's source of the version that libdxflib-dev
# has here, as a static library with its headers and licence (cmake/dxflib), into the prefix. A
# prefix that has Qt but lacks this part gets just this part.
build_dxflib() {
    local version work src start
    version=$(dpkg-query -W -f='${source:Version}' libdxflib-dev)
    work="$prefix.dxflib-work"
    rm -rf "$work"
    mkdir -p "$work"
    src=$(fetch_source dxflib "$version" "$work") || {
        echo "Qt for Windows: apt-get source dxflib=$version failed"
        exit 1
    }
    start=$(date +%s)
    echo "Qt for Windows: building dxflib $version into $prefix"
    cmake_build "$VARNHOLT_ROOT/cmake/dxflib" "$work" -DCMAKE_TOOLCHAIN_FILE="$VARNHOLT_ROOT/cmake/mingw-w64-x86_64.cmake" \
        -DDXFLIB_SOURCE="$src"
    echo "$version" > "$prefix/.dxflib-complete"
    rm -rf "$work"
    echo "Qt for Windows: dxflib built in $(( $(date +%s) - start )) seconds"
}

# Source packages come from the same archives as the binary ones: a deb-src entry of our own,
# derived from the deb822 file that Debian 12 keeps them in.
ensure_deb_src() {
    apt-cache showsrc qt6-base 2>/dev/null | grep -q '^Package: qt6-base' && return 0
    local sources=/etc/apt/sources.list.d/debian.sources
    local ours=/etc/apt/sources.list.d/varnholt-deb-src.sources
    if [ ! -f "$sources" ]; then
        echo "No $sources: add a deb-src line for your Debian archive, run apt-get update, then try again."
        exit 1
    fi
    if [ "$(id -u)" -ne 0 ]; then
        echo "Debian's source packages are not reachable. Run this as root, then try again:"
        echo "  sed 's/^Types: deb\$/Types: deb-src/' $sources > $ours && apt-get update"
        exit 1
    fi
    sed 's/^Types: deb$/Types: deb-src/' "$sources" > "$ours"
    apt-get update -qq
}
if [ -f "$prefix/.complete" ]; then
    echo "Qt for Windows: reusing $prefix"
    if [ ! -f "$prefix/.svg-complete" ]; then
        ensure_packages qt6-svg-dev
        ensure_deb_src
        build_svg
    fi
    if [ ! -f "$prefix/.dxflib-complete" ]; then
        ensure_deb_src
        build_dxflib
    fi
    echo "$prefix" >&3
    exit 0
fi
ensure_deb_src

version=$(dpkg-query -W -f='${Version}' qt6-base-dev)
work="$prefix.work"
rm -rf "$work"
mkdir -p "$work"
src=$(fetch_source qt6-base "$version" "$work") || {
    echo "apt-get source qt6-base=$version failed"
    exit 1
}

start=$(date +%s)
echo "Qt for Windows: building qt6-base $version into $prefix (the better part of an hour)"
# Off: what a calculator does not use (databases, network, D-Bus, printing, XML, pen tablets,
# whose third-party header Debian's source lacks) and image formats besides PNG. Direct2D goes,
# and with it the DirectWrite 3 font database, which this Qt version builds only together with
# Direct2D but links into the windows platform plugin whenever it is on; the plugin keeps its
# default GDI font database. OpenGL stays on: the plugin does not compile without it.
cmake_build "$src" "$work" -DCMAKE_TOOLCHAIN_FILE="$VARNHOLT_ROOT/cmake/mingw-w64-x86_64.cmake" \
    -DBUILD_SHARED_LIBS=ON \
    -DFEATURE_tabletevent=OFF \
    -DFEATURE_sql=OFF -DFEATURE_network=OFF -DFEATURE_dbus=OFF -DFEATURE_printsupport=OFF \
    -DFEATURE_concurrent=OFF -DFEATURE_direct2d=OFF -DFEATURE_directwrite3=OFF \
    -DFEATURE_gif=OFF -DFEATURE_jpeg=OFF \
    -DFEATURE_ico=OFF -DFEATURE_vulkan=OFF -DFEATURE_xml=OFF
mkdir -p "$prefix/licenses"
cp "$src"/LICENSES/* "$prefix/licenses/"
echo "$version" > "$prefix/.complete"
rm -rf "$work"
echo "Qt for Windows: built in $(( ($(date +%s) - start) / 60 )) minutes"
ensure_packages qt6-svg-dev
build_svg
build_dxflib
echo "$prefix" >&3
