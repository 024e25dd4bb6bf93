#!/usr/bin/env bash
# The Windows installer as scripts/windows-msi.sh builds it, from a folder laid out like the
# program's (the Windows build and Wine are not needed): its files are the folder's; the Start
# menu has a shortcut for each window program in the folder and none for varnholt-batch; it
# installs for the user alone, without elevation, into %LOCALAPPDATA%\Programs\Varnholt, with the
# piston as the entry's icon; each version has a product code of its own under the one upgrade
# code, and replaces an older one.
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"  # msiinfo export writes a binary table's streams into a folder named after the table

fail() {
    echo "$*"
    exit 1
}

# The rows of one table of an MSI, without msiinfo's three lines of column names and types.
rows() { msiinfo export "$1" "$2" | tail -n +4 | tr -d '\r'; }
property() { rows "$1" Property | awk -F'\t' -v name="$2" '$1 == name { print $2 }'; }

folder=$work/varnholt
mkdir -p "$folder/platforms" "$folder/licenses/Qt" "$folder/licenses/MinGW-w64"
for file in varnholt.exe varnholt-batch.exe libstdc++-6.dll LICENSE.txt platforms/qwindows.dll \
            licenses/Qt/LGPL-3.0-only.txt licenses/MinGW-w64/gcc-runtime.txt; do
    echo "$file" > "$folder/$file"
done
mkdir "$work/a" "$work/b" "$work/c" "$work/d"
msi=$(bash "$root/scripts/windows-msi.sh" "$folder" 0.4 "$work/a")

diff <(cd "$folder" && find . -type f -printf '%f\n' | sort) <(rows "$msi" File | cut -f3 | sort) ||
    fail "the installer's files are not the folder's"
[ "$(rows "$msi" Shortcut | cut -f3,5)" = $'Varnholt\t[#F_varnholt.exe]' ] ||
    fail "shortcuts: $(rows "$msi" Shortcut | cut -f3,5)"
[ "$(rows "$msi" Shortcut | cut -f2,9)" = $'ProgramMenuFolder\tvarnholt.ico' ] ||
    fail "the shortcut is not in the Start menu with the piston: $(rows "$msi" Shortcut | cut -f2,9)"

# Per user, without elevation: no ALLUSERS, and the summary's word count says no elevation is
# needed (msiinfo calls it "Source"); the folder under the user's local application data.
[ -z "$(property "$msi" ALLUSERS)" ] || fail "ALLUSERS is set: $(property "$msi" ALLUSERS)"
word_count=$(msiinfo suminfo "$msi" | sed -n 's/^Source: \([0-9]*\).*/\1/p')
(( word_count & 8 )) || fail "the installer asks for elevation (word count $word_count)"
[ "$(rows "$msi" Directory | awk -F'\t' '$1 == "INSTALLDIR" || $1 == "UserPrograms" { print $1, $2, $3 }')" = \
  "UserPrograms LocalAppDataFolder Programs
INSTALLDIR UserPrograms Varnholt" ] || fail "not installed into %LOCALAPPDATA%\\Programs\\Varnholt"
[ "$(property "$msi" ARPPRODUCTICON)" = varnholt.ico ] && rows "$msi" Icon | grep -q '^varnholt.ico' ||
    fail "the entry has no icon"
[ "$(property "$msi" Manufacturer)" = "Die Varnholt-Entwickler" ] || fail "publisher: $(property "$msi" Manufacturer)"
# The entry's install location is set after the folders are resolved and before it is written.
rows "$msi" InstallExecuteSequence | awk -F'\t' '{ at[$1] = $3 }
    END { exit !(at["CostFinalize"] < at["SetInstallLocation"] && at["SetInstallLocation"] < at["RegisterProduct"]) }' ||
    fail "the install location is set out of order: $(rows "$msi" InstallExecuteSequence | grep -E 'CostFinalize|SetInstallLocation|RegisterProduct')"

# Versions: the same one gives the same product code, the next one another; one upgrade code;
# a newer version removes the installed one, an older one is refused.
same=$(bash "$root/scripts/windows-msi.sh" "$folder" 0.4 "$work/b")
newer=$(bash "$root/scripts/windows-msi.sh" "$folder" 0.4.1 "$work/c")
[ "$(property "$msi" ProductCode)" = "$(property "$same" ProductCode)" ] || fail "one version, two product codes"
[ "$(property "$msi" ProductCode)" != "$(property "$newer" ProductCode)" ] || fail "two versions, one product code"
[ "$(property "$msi" UpgradeCode)" = "$(property "$newer" UpgradeCode)" ] || fail "two versions, two upgrade codes"
[ "$(property "$newer" ProductVersion)" = 0.4.1 ] || fail "version: $(property "$newer" ProductVersion)"
rows "$newer" Upgrade | awk -F'\t' '$3 == "0.4.1" && $7 == "WIX_UPGRADE_DETECTED"' | grep -q . &&
    rows "$newer" Upgrade | awk -F'\t' '$2 == "0.4.1" && $7 == "WIX_DOWNGRADE_DETECTED"' | grep -q . &&
    rows "$newer" InstallExecuteSequence | grep -q '^RemoveExistingProducts' ||
    fail "no major upgrade: $(rows "$newer" Upgrade)"

# A second window program gets its own shortcut; without varnholt.exe there is no installer.
echo varnholt-diagramm.exe > "$folder/varnholt-diagramm.exe"
two=$(bash "$root/scripts/windows-msi.sh" "$folder" 0.4 "$work/d")
[ "$(rows "$two" Shortcut | cut -f3,5 | LC_ALL=C sort)" = $'Varnholt\t[#F_varnholt.exe]\nVarnholt Steuerdiagramm\t[#F_varnholt_diagramm.exe]' ] ||
    fail "shortcuts with varnholt-diagramm.exe: $(rows "$two" Shortcut | cut -f3,5)"
rm "$folder/varnholt.exe"
! bash "$root/scripts/windows-msi.sh" "$folder" 0.4 "$work/d" >/dev/null 2>&1 || fail "an installer without varnholt.exe"
echo "installer ok: $(basename "$msi")"
