#!/usr/bin/env python3
"""The sources' includes run downwards only: calc below batch and ui, both below diagramm, and
no file includes itself again through others."""
import pathlib
import re
import sys

ROOT = pathlib.Path(__file__).resolve().parent.parent
# What each folder may include of ours, itself included.
ALLOWED = {
    "calc": {"calc"},
    "batch": {"calc", "batch"},
    "ui": {"calc", "ui"},
    "diagramm": {"calc", "ui", "diagramm"},
}
INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"', re.M)


def resolve(source: pathlib.Path, name: str):
    for base in (source.parent, ROOT):
        candidate = (base / name).resolve()
        if candidate.is_file():
            return candidate
    return None  # a generated header such as ui_diagramm.h


def main() -> int:
    faults = []
    graph = {}
    for folder, allowed in ALLOWED.items():
        for path in sorted((ROOT / folder).glob("*.[ch]*")):
            if path.suffix not in (".h", ".cpp"):
                continue
            edges = []
            for name in INCLUDE.findall(path.read_text(encoding="utf-8")):
                target = resolve(path, name)
                if target is None:
                    continue
                layer = target.relative_to(ROOT).parts[0]
                if layer in ALLOWED and layer not in allowed:
                    faults.append(f"{path.relative_to(ROOT)} includes {name}, above its layer")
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
