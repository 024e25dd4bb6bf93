#!/usr/bin/env bash
# Renders the window, after a few clicks, to docs/window.png.
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"
ensure_packages "${BUILD_PACKAGES[@]}" "${TEST_PACKAGES[@]}"
cd "$VARNHOLT_ROOT"
build_preset test
build/test/tests/render_window docs/window.png
echo "Wrote docs/window.png"
