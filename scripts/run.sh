#!/usr/bin/env bash
# Builds Varnholt and opens its window.
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"
ensure_packages "${BUILD_PACKAGES[@]}"
cd "$VARNHOLT_ROOT"
build_preset release -DVARNHOLT_GUI=ON -DVARNHOLT_TESTS=OFF
if [ -x build/release/varnholt ]; then
    exec build/release/varnholt
fi
echo "Built build/release/varnholt-batch (the window program is not built yet):"
echo '  echo '\''{"read": "41,4", "decimal": ",", "thousands": "."}'\'' | build/release/varnholt-batch'
