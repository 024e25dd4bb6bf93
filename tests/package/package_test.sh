#!/usr/bin/env bash
# Builds the Debian package, checks it with lintian (no error allowed), unpacks it, runs the
# unpacked varnholt-batch on one request and validates the manual pages, the desktop entry, the
# icons and the AppStream metainfo. Argument: the build folder.
set -euo pipefail
build=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

(cd "$build" && cpack -G DEB -B "$work/out" >/dev/null)
deb=$(ls "$work"/out/varnholt_*.deb)
dpkg-deb --info "$deb" | grep -E '^ (Package|Depends):'
# Warnings are shown; an error fails the test.
lintian --fail-on error "$deb" || { echo "lintian found errors in $(basename "$deb")"; exit 1; }
dpkg-deb -x "$deb" "$work/root"

for path in usr/bin/varnholt usr/bin/varnholt-batch usr/share/applications/varnholt.desktop \
            usr/bin/varnholt-diagramm usr/share/applications/varnholt-diagramm.desktop \
            usr/share/man/man1/varnholt-diagramm.1.gz \
            usr/share/metainfo/varnholt.metainfo.xml usr/share/doc/varnholt/copyright \
            usr/share/doc/varnholt/changelog.gz usr/share/man/man1/varnholt.1.gz \
            usr/share/man/man1/varnholt-batch.1.gz; do
    [ -e "$work/root/$path" ] || { echo "missing in the package: $path"; exit 1; }
done

answer=$(echo '{"read": "41,4", "decimal": ",", "thousands": "."}' | "$work/root/usr/bin/varnholt-batch")
[ "$answer" = '{"number":"4004a59999999999999a"}' ] || { echo "unexpected answer: $answer"; exit 1; }

for page in varnholt varnholt-diagramm varnholt-batch; do
    warnings=$(zcat "$work/root/usr/share/man/man1/$page.1.gz" | groff -man -ww -z 2>&1)
    [ -z "$warnings" ] || { echo "$page.1: $warnings"; exit 1; }
done

desktop-file-validate "$work/root/usr/share/applications/varnholt.desktop"
desktop-file-validate "$work/root/usr/share/applications/varnholt-diagramm.desktop"
"$work/root/usr/bin/varnholt-diagramm" --version | head -n 1 | grep -qx "varnholt-diagramm [0-9.]*" || { echo "varnholt-diagramm --version"; exit 1; }
python3 "$(dirname "$0")/icons_check.py" "$work/root"

# AppStream: no error and no warning, pedantic hints shown; the package's version is a release.
metainfo="$work/root/usr/share/metainfo/varnholt.metainfo.xml"
report=$(appstreamcli validate --pedantic --no-net --explain "$metainfo" 2>&1) || true
echo "$report"
if grep -qE '^(E|W):' <<<"$report"; then
    echo "appstreamcli found errors or warnings in the metainfo"
    exit 1
fi
version=$(dpkg-deb --field "$deb" Version)
grep -q "<release version=\"$version\" date=\"[0-9]\{4\}-[0-9][0-9]-[0-9][0-9]\"" "$metainfo" ||
    { echo "the metainfo has no dated release $version"; exit 1; }
grep -q '<project_license>GPL-3.0-or-later</project_license>' "$metainfo" ||
    { echo "the metainfo does not name the licence GPL-3.0-or-later"; exit 1; }
echo "package ok: $(basename "$deb")"
