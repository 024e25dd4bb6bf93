#!/usr/bin/env bash
# Builds the calculator, varnholt-batch and their tests for 64-bit Windows with MinGW-w64 and
# runs the tests under Wine: the same tables as on Linux, on the Windows ABI, plus the program's
# Windows resources (icon and manifest).
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"
ensure_packages cmake ninja-build nlohmann-json3-dev googletest g++-mingw-w64-x86-64 wine wine64
cd "$VARNHOLT_ROOT"
# A fresh Wine prefix without the Mono and Gecko installers, which would ask to download.
export WINEDEBUG=-all WINEPREFIX="$VARNHOLT_ROOT/build/mingw/wineprefix" WINEDLLOVERRIDES="mscoree=d;mshtml=d"
mkdir -p "$WINEPREFIX"
trap 'wineserver -k 2>/dev/null || true' EXIT
build_preset mingw
ctest --preset mingw
