#!/usr/bin/env bash
# Builds Varnholt and opens its window.
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"
ensure_packages "${BUILD_PACKAGES[@]}"
cd "$VARNHOLT_ROOT"
build_preset run
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ] && [ -z "${QT_QPA_PLATFORM:-}" ]; then
    echo "The window needs a graphical display (DISPLAY and WAYLAND_DISPLAY are unset); without one, try varnholt-batch: echo '{\"read\": \"41,4\", \"decimal\": \",\"}' | build/run/varnholt-batch" >&2
    exit 1
fi
exec build/run/varnholt
