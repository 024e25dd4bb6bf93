#!/usr/bin/env python3
"""Writes the Windows installer's list of files and its Start menu shortcuts, a wixl fragment for
packaging/varnholt.wxs, from the folder that the Windows build lays out (the ZIP's folder), so that
the installer always holds the same files as the ZIP. Prints the product code of the version.

    windows_installer_files.py FOLDER VERSION OUTPUT.wxs

The files are named relative to the folder's parent, where wixl runs (it takes no absolute path).

Each folder is one component, removed as a whole, whose key is a value under HKCU\\Software\\Varnholt
(a per-user installation keeps its keys in the user's registry, not in files), and which removes
its folder when the program is uninstalled. Component codes follow from the folder's path and the
product code from the version, so that the same build gives the same installer.
"""
import pathlib
import re
import sys
import uuid
from xml.sax.saxutils import quoteattr

HERE = pathlib.Path(__file__).resolve().parent

# The Start menu's shortcuts: a window program gets one when its .exe is in the folder, titled as
# here, described as its desktop entry's Comment says (packaging/NAME.desktop, where there is one).
SHORTCUTS = (
    ("varnholt", "Varnholt"),
    ("varnholt-diagramm", "Varnholt Steuerdiagramm"),
)

REGISTRY_KEY = r"Software\Varnholt"


def upgrade_code():
    text = (HERE / "varnholt.wxs").read_text(encoding="utf-8")
    return uuid.UUID(re.search(r'UpgradeCode="([0-9A-Fa-f-]{36})"', text).group(1))


def product_code(version):
    return str(uuid.uuid5(upgrade_code(), f"product {version}")).upper()


def component_guid(path):
    return str(uuid.uuid5(upgrade_code(), f"component {path}")).upper()


def identifier(prefix, path, taken):
    """An identifier of the installer's tables for a path: letters, digits, _ and ., at most 72
    characters, and unique."""
    base = prefix + re.sub(r"[^A-Za-z0-9_.]", "_", path)
    if len(base) > 60 or base in taken:
        base = base[:52] + "_" + uuid.uuid5(uuid.NAMESPACE_URL, path).hex[:7]
    taken.add(base)
    return base


def desktop_comment(program):
    entry = HERE / f"{program}.desktop"
    if entry.is_file():
        for line in entry.read_text(encoding="utf-8").splitlines():
            if line.startswith("Comment="):
                return line[len("Comment="):]
    return None


def fragment(folder):
    taken = set()
    lines, components, file_ids = [], [], {}

    def directory(path, indent):
        """The component of a folder's files, then the folders below it, each with its own."""
        rel = path.relative_to(folder).as_posix()
        name = "root" if rel == "." else rel
        component = identifier("C_", name, taken)
        components.append(component)
        pad = " " * indent
        lines.append(f'{pad}<Component Id="{component}" Guid="{component_guid(name)}">')
        lines.append(f'{pad}  <RegistryValue Root="HKCU" Key="{REGISTRY_KEY}" Name="{component}" Type="integer" '
                     f'Value="1" KeyPath="yes"/>')
        if rel != ".":
            # (The program's own folder is removed by the component of varnholt.wxs that names it.)
            lines.append(f'{pad}  <RemoveFolder Id="{identifier("R_", name, taken)}" On="uninstall"/>')
        for f in sorted(p for p in path.iterdir() if p.is_file()):
            file_rel = f.relative_to(folder).as_posix()
            file_ids[file_rel] = identifier("F_", file_rel, taken)
            source = f"{folder.name}/{file_rel}"
            lines.append(f'{pad}  <File Id="{file_ids[file_rel]}" Name={quoteattr(f.name)} Source={quoteattr(source)}/>')
        lines.append(f'{pad}</Component>')
        for sub in sorted(p for p in path.iterdir() if p.is_dir()):
            sub_id = identifier("D_", sub.relative_to(folder).as_posix(), taken)
            lines.append(f'{pad}<Directory Id="{sub_id}" Name={quoteattr(sub.name)}>')
            directory(sub, indent + 2)
            lines.append(f'{pad}</Directory>')

    directory(folder, 6)
    out = ['<?xml version="1.0" encoding="utf-8"?>',
           '<!-- Written by packaging/windows_installer_files.py from the program\'s folder. -->',
           '<Wix xmlns="http://schemas.microsoft.com/wix/2006/wi">',
           '  <Fragment>',
           '    <DirectoryRef Id="INSTALLDIR">']
    out += lines
    out.append('    </DirectoryRef>')
    out.append('    <ComponentGroup Id="ProgramFiles">')
    out += [f'      <ComponentRef Id="{c}"/>' for c in components]
    out.append('    </ComponentGroup>')

    shortcuts = [(program, title) for program, title in SHORTCUTS if f"{program}.exe" in file_ids]
    if not any(program == "varnholt" for program, _ in shortcuts):
        raise SystemExit(f"{folder} holds no varnholt.exe")
    out.append('    <DirectoryRef Id="ProgramMenuFolder">')
    out.append(f'      <Component Id="C_shortcuts" Guid="{component_guid("shortcuts")}">')
    out.append(f'        <RegistryValue Root="HKCU" Key="{REGISTRY_KEY}" Name="C_shortcuts" Type="integer" '
               f'Value="1" KeyPath="yes"/>')
    for program, title in shortcuts:
        comment = desktop_comment(program)
        description = f" Description={quoteattr(comment)}" if comment else ""
        out.append(f'        <Shortcut Id={quoteattr("S_" + program.replace("-", "_"))} Name={quoteattr(title)}'
                   f'{description} Target="[#{file_ids[program + ".exe"]}]" WorkingDirectory="INSTALLDIR" '
                   f'Icon="varnholt.ico"/>')
    out.append('      </Component>')
    out.append('    </DirectoryRef>')
    out.append('    <ComponentGroup Id="Shortcuts">')
    out.append('      <ComponentRef Id="C_shortcuts"/>')
    out.append('    </ComponentGroup>')
    out += ['  </Fragment>', '</Wix>']
    return "\n".join(out) + "\n"


def main():
    if len(sys.argv) != 4:
        raise SystemExit(__doc__.split("\n\n")[1])
    folder = pathlib.Path(sys.argv[1]).resolve()
    version = sys.argv[2]
    pathlib.Path(sys.argv[3]).write_text(fragment(folder), encoding="utf-8")
    print(product_code(version))


if __name__ == "__main__":
    main()
