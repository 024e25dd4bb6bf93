#!/usr/bin/env bash
# Renders the Windows program, as a user sees it under Wine with Xvfb as its display, after the
# S51 preset and the three calculations, to docs/window-windows.png. Runs the program from the
# ZIP that scripts/windows.sh makes (built first if it is missing), on a fresh Wine prefix with
# German regional settings.
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"
source "$VARNHOLT_ROOT/scripts/wine.sh"
ensure_packages "${WINE_PACKAGES[@]}"
cd "$VARNHOLT_ROOT"
zip=$(windows_zip)
[ -f "$zip" ] || bash scripts/windows.sh

scratch=$(mktemp -d)
trap 'wine_cleanup; rm -rf "$scratch"' EXIT
wine_display
wine_prefix "$scratch/prefix"
wine_separators "," "."
unzip -q "$zip" -d "$scratch"
folder=$(find "$scratch" -mindepth 1 -maxdepth 1 -type d -name 'varnholt-*')

window=$(wine_start_window env LC_ALL=de_DE.UTF-8 wine "$folder/varnholt.exe") || { echo "no window titled Varnholt"; exit 1; }
# Wine draws the frame inside the X window: the client area of 1100 x 510 sits below the caption,
# between equal borders.
eval "$(xdotool getwindowgeometry --shell "$window")"
border=$(( (WIDTH - 1100) / 2 ))
caption=$(( HEIGHT - 510 - border ))
# The buttons, at their places in the window: S51, the base "Berechnen", and "Beispiel" and
# "Berechnen" of both port groups.
for place in "373 236" "362 340" "1034 172" "1034 204" "1034 364" "1034 396"; do
    read -r x y <<< "$place"
    xdotool mousemove --window "$window" $((x + border)) $((y + caption)) click 1
    sleep 0.3
done
sleep 1
import -window "$window" docs/window-windows.png
echo "Wrote docs/window-windows.png"
