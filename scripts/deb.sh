#!/usr/bin/env bash
# Builds the program (the run preset) and its Debian package, and leaves the package in
# build/deb/, ready for: sudo apt-get install ./build/deb/varnholt_<version>_<arch>.deb
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"
ensure_packages "${BUILD_PACKAGES[@]}" "${DEB_PACKAGES[@]}"
cd "$VARNHOLT_ROOT"
build_preset run
rm -rf build/deb
(cd build/run && cpack -G DEB -B "$VARNHOLT_ROOT/build/deb" >/dev/null)
rm -rf build/deb/_CPack_Packages
deb=$(ls build/deb/varnholt_*.deb)
echo "Debian package: $deb"
echo "Install it with: sudo apt-get install ./$deb"
