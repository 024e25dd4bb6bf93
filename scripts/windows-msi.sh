#!/usr/bin/env bash
# The Windows installer: lays out the program's folder from the Windows build's install rules (the
# same that the ZIP is made from), writes the installer's list of files and shortcuts from it and
# builds the MSI with wixl. Arguments: the build folder (build/mingw) or a folder laid out as the
# program's; a version (default: the build's project version); an output folder (default: the
# build folder, or the current one). Prints the MSI's path.
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"
ensure_packages "${MSI_PACKAGES[@]}" >&2
source=$(realpath "$1")
version=${2:-}
if [ -f "$source/CMakeCache.txt" ]; then
    [ -n "$version" ] || version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$source/CMakeCache.txt")
    out=$(realpath "${3:-$source}")
else
    out=$(realpath "${3:-.}")
fi
# Windows Installer compares major.minor.build, each within its bounds.
if ! [[ "$version" =~ ^([0-9]+)\.([0-9]+)(\.([0-9]+))?$ ]] || [ "${BASH_REMATCH[1]}" -gt 255 ] ||
   [ "${BASH_REMATCH[2]}" -gt 255 ] || [ "${BASH_REMATCH[4]:-0}" -gt 65535 ]; then
    echo "windows-msi.sh: \"$version\" is not a version an MSI can carry (major.minor[.build])" >&2
    exit 1
fi

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
if [ -f "$source/CMakeCache.txt" ]; then
    cmake --install "$source" --prefix "$work/Varnholt" >/dev/null
else
    cp -r "$source" "$work/Varnholt"
fi
cp "$VARNHOLT_ROOT/resources/shortcut.ico" "$work/varnholt.ico"
product=$(python3 "$VARNHOLT_ROOT/packaging/windows_installer_files.py" "$work/Varnholt" "$version" "$work/files.wxs")
msi="$out/varnholt-$version-windows-x86_64.msi"
# wixl reads the files relative to where it runs.
(cd "$work" && wixl --arch x64 -D Version="$version" -D ProductCode="$product" -D Icon=varnholt.ico \
     -o "$msi" "$VARNHOLT_ROOT/packaging/varnholt.wxs" files.wxs)
echo "$msi"
