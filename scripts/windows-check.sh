#!/usr/bin/env bash
# Unzips the Windows release into a scratch folder and, on a fresh Wine prefix with German
# regional settings: varnholt-batch.exe reads "41,4" with the user's separators, varnholt.exe
# shows its window (found by its title; a screenshot goes to build/mingw/window-check.png), and
# varnholt-diagramm.exe writes its timing circle as SVG (with Qt SVG from the ZIP) and the pipe's
# patterns as DXF, and shows its window in the display language and in German
# (build/mingw/diagramm-check.png).
# Argument: the ZIP.
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"
source "$VARNHOLT_ROOT/scripts/wine.sh"
ensure_packages "${WINE_PACKAGES[@]}"
zip=$(realpath "$1")
scratch=$(mktemp -d)
trap 'wine_cleanup; rm -rf "$scratch"' EXIT
# The Xvfb of windows.sh when it calls this script, else one of its own.
if [ -z "${WINE_XVFB_PID:-}" ] || ! kill -0 "$WINE_XVFB_PID" 2>/dev/null; then wine_display; fi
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

printf '{"varnholt": 1, "name": "S51", "fields": {"ein_hub": "44", "ein_bohr": "38", "ein_pleuel": "85", "ein_kolben": "50", "ein_schraenkung": "2", "ein_zuendwinkel": "19", "kolbenstand": "0", "ein_abstand_a": "26", "ein_abstand_u": "35", "ein_abstand_e": "69"}}\n' > "$scratch/S51.json"
if ! wine "$folder/varnholt-diagramm.exe" --lang de "$scratch/S51.json" --sheet "$scratch/S51.pdf" --table 1 "$scratch/S51.csv" ||
   ! grep -q "^360,00;" "$scratch/S51.csv" || ! head -c 5 "$scratch/S51.pdf" | grep -q "%PDF-"; then
    echo "varnholt-diagramm.exe from the ZIP wrote no sheet or degree table"
    exit 1
fi
# The timing circle as SVG, where the ZIP carries Qt SVG.
if [ -f "$folder/Qt6Svg.dll" ] && { ! wine "$folder/varnholt-diagramm.exe" --lang de "$scratch/S51.json" --circle "$scratch/S51.svg" ||
                                   ! grep -q "AÖ 93,223°" "$scratch/S51.svg"; }; then
    echo "varnholt-diagramm.exe from the ZIP wrote no timing circle"
    exit 1
fi
# The pipe's patterns as DXF (dxflib, built into the ZIP's programs).
printf '{"varnholt": 1, "name": "S51", "fields": {"ein_hub": "44", "ein_bohr": "38", "ein_pleuel": "85", "ein_kolben": "50", "ein_schraenkung": "2", "ein_zuendwinkel": "19", "kolbenstand": "0", "ein_abstand_a": "26", "ein_abstand_u": "35", "ein_abstand_e": "69"}, "rpm": "11500", "pipe.class": "mx", "pipe.port_area": "1045"}\n' > "$scratch/S51-mx.json"
if ! wine "$folder/varnholt-diagramm.exe" --lang de "$scratch/S51-mx.json" --pipe-dxf "$scratch/S51.dxf" ||
   ! tr -d '\r' < "$scratch/S51.dxf" | grep -q "^LWPOLYLINE$" || ! grep -q "Gegenkonus" "$scratch/S51.dxf"; then
    echo "varnholt-diagramm.exe from the ZIP wrote no pipe patterns as DXF"
    exit 1
fi
# Without --lang the window follows Windows' display language: English on this prefix, made
# under an English (or C) locale; with --lang de it is German.
if ! LC_ALL=C.UTF-8 LANGUAGE= WINE_WINDOW_TITLE='Varnholt port-timing diagram$' wine_start_window wine "$folder/varnholt-diagramm.exe" "$scratch/S51.json" >/dev/null; then
    echo "varnholt-diagramm.exe from the ZIP showed no window in English, the display language"
    exit 1
fi
if ! window=$(WINE_WINDOW_TITLE='Varnholt Steuerdiagramm$' wine_start_window wine "$folder/varnholt-diagramm.exe" --lang de "$scratch/S51.json"); then
    echo "varnholt-diagramm.exe from the ZIP showed no window whose title ends in Varnholt Steuerdiagramm"
    exit 1
fi
import -window "$window" "$VARNHOLT_ROOT/build/mingw/diagramm-check.png"
echo "varnholt-diagramm.exe writes its exports and shows its window ($(xdotool getwindowgeometry "$window" | tail -n 1 | tr -s ' '))"
