#!/usr/bin/env bash
# Builds Varnholt with its tests (release build, -O2) and runs every test.
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"
ensure_packages "${BUILD_PACKAGES[@]}" "${TEST_PACKAGES[@]}"
cd "$VARNHOLT_ROOT"
build_preset test
ctest --preset test -j "$(nproc)"
