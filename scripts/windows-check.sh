#!/usr/bin/env bash
# Unzips the Windows release into a scratch folder and, on a fresh Wine prefix with German
# regional settings: varnholt-batch.exe reads "41,4" with the user's separators, and varnholt.exe
# shows its window (found by its title; a screenshot goes to build/mingw/window-check.png).
# Argument: the ZIP.
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"
source "$VARNHOLT_ROOT/scripts/wine.sh"
ensure_packages "${WINE_PACKAGES[@]}"
zip=$(realpath "$1")
scratch=$(mktemp -d)
trap 'wine_cleanup; rm -rf "$scratch"' EXIT
[ -n "${DISPLAY:-}" ] && [ -n "${WINE_XVFB_PID:-}" ] || wine_display
wine_prefix "$scratch/prefix"
wine_separators "," "."
unzip -q "$zip" -d "$scratch"
folder=$(find "$scratch" -mindepth 1 -maxdepth 1 -type d -name 'varnholt-*')

answer=$(echo '{"read": "41,4"}' | wine "$folder/varnholt-batch.exe" | tr -d '\r')
if [ "$answer" != '{"number":"4004a59999999999999a"}' ]; then
    echo "varnholt-batch.exe from the ZIP answered: $answer"
    exit 1
fi

if ! window=$(wine_start_window wine "$folder/varnholt.exe"); then
    echo "varnholt.exe from the ZIP showed no window titled Varnholt"
    exit 1
fi
import -window "$window" "$VARNHOLT_ROOT/build/mingw/window-check.png"
echo "Windows release ok: varnholt-batch.exe answers, varnholt.exe shows its window ($(xdotool getwindowgeometry "$window" | tail -n 1 | tr -s ' '))"
