#!/usr/bin/env python3
"""The sources' includes run downwards only, room by room as docs/architecture.md lays them out,
and no file includes itself again through others."""
import pathlib
import re
import sys

ROOT = pathlib.Path(__file__).resolve().parent.parent
# The rooms from the bottom up, and what each may include of ours besides itself. A room's
# subfolders (diagramm/window, diagramm/pictures...) belong to it.
ALLOWED = {
    "numtext": set(),
    "calc": {"numtext"},
    "tuner": {"numtext", "calc"},
    "pipe": {"numtext", "calc", "tuner"},
    "engine": {"numtext", "calc", "tuner", "pipe"},
    "batch": {"numtext", "calc", "tuner", "pipe", "engine"},
    "platform": {"numtext", "calc", "tuner", "pipe", "engine"},
    "ui": {"numtext", "calc", "platform"},
    "diagramm": {"numtext", "calc", "tuner", "pipe", "engine", "platform"},
}
# The rooms without Qt: none of their files includes a Qt header.
QT_FREE = {"numtext", "calc", "tuner", "pipe", "engine", "batch"}
INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"', re.M)
SYSTEM_INCLUDE = re.compile(r'^\s*#\s*include\s+<(Q[A-Za-z]*)', re.M)


def resolve(source: pathlib.Path, name: str):
    for base in (source.parent, ROOT):
        candidate = (base / name).resolve()
        if candidate.is_file():
            return candidate
    return None  # a generated header such as ui_diagramm.h


def main() -> int:
    faults = []
    graph = {}
    for room, allowed in ALLOWED.items():
        for path in sorted((ROOT / room).rglob("*")):
            if path.suffix not in (".h", ".cpp"):
                continue
            text = path.read_text(encoding="utf-8")
            if room in QT_FREE:
                for name in SYSTEM_INCLUDE.findall(text):
                    faults.append(f"{path.relative_to(ROOT)} includes <{name}>, in a room without Qt")
            edges = []
            for name in INCLUDE.findall(text):
                target = resolve(path, name)
                if target is None:
                    continue
                layer = target.relative_to(ROOT).parts[0]
                if layer in ALLOWED and layer != room and layer not in allowed:
                    faults.append(f"{path.relative_to(ROOT)} includes {name}, above its room")
                edges.append(target)
            graph[path.resolve()] = edges

    state = {}

    def visit(node, stack):
        state[node] = 1
        for nxt in graph.get(node, []):
            if state.get(nxt) == 1:
                cycle = stack[stack.index(nxt):] + [nxt]
                faults.append("include cycle: " + " -> ".join(str(p.relative_to(ROOT)) for p in cycle))
            elif nxt not in state:
                visit(nxt, stack + [nxt])
        state[node] = 2

    for node in graph:
        if node not in state:
            visit(node, [node])
    for f in faults:
        print(f)
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
