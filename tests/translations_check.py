#!/usr/bin/env python3
"""Fails when a translation is not finished: runs lupdate over the sources of each
translations/*.ts (as translations/areas.json names them) into a copy of the file and
reports every message that is new, unfinished, vanished or obsolete, and every translation that
lacks a value (%1 ...) of its source or has another count of mnemonics (&).

Usage: translations_check.py LUPDATE [TS_NAME ...]
"""
import json
import os
import re
import shutil
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ET

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
OPTIONS = ["-locations", "none", "-no-ui-lines", "-tr-function-alias", "translate+=numtext::translate", "-silent"]


def sources(entries):
    found = []
    for entry in entries:
        if entry.startswith("!"):
            found.remove(os.path.join(ROOT, entry[1:]))
            continue
        path = os.path.join(ROOT, entry)
        if os.path.isdir(path):
            for folder, _, names in os.walk(path):
                found += [os.path.join(folder, n) for n in names if n.endswith((".cpp", ".h", ".ui"))]
        else:
            found.append(path)
    return sorted(set(found))


def placeholders(text):
    return sorted(re.findall(r"%[1-9]", text.replace("%%", "")))


def mnemonics(text):
    return len(re.findall(r"(?<!&)&(?![&\s])", text.replace("&&", "")))


def messages(ts):
    result = {}
    for context in ET.parse(ts).getroot().iter("context"):
        name = context.findtext("name") or ""
        for m in context.iter("message"):
            t = m.find("translation")
            result[(name, m.findtext("source") or "")] = (t.get("type") if t is not None else "unfinished",
                                                          (t.text or "") if t is not None else "")
    return result


def main():
    lupdate = sys.argv[1]
    wanted = set(sys.argv[2:])
    areas = json.load(open(os.path.join(ROOT, "translations", "areas.json")))
    faults = []
    with tempfile.TemporaryDirectory() as tmp:
        for ts, entries in areas.items():
            if wanted and ts not in wanted:
                continue
            copy = os.path.join(tmp, ts)
            shutil.copy(os.path.join(ROOT, "translations", ts), copy)
            lst = os.path.join(tmp, ts + ".lst")
            with open(lst, "w") as f:
                f.write("\n".join(sources(entries)) + "\n")
            subprocess.run([lupdate, *OPTIONS, "-I", ROOT, "@" + lst, "-ts", copy], check=True)
            before = messages(os.path.join(ROOT, "translations", ts))
            for key, (kind, text) in sorted(messages(copy).items()):
                context, source = key
                if key not in before:
                    faults.append(f"{ts}: [{context}] new, not in the file: {source!r}")
                elif kind in ("vanished", "obsolete"):
                    faults.append(f"{ts}: [{context}] no longer in the sources: {source!r}")
                elif kind == "unfinished" or not text:
                    faults.append(f"{ts}: [{context}] not translated: {source!r}")
                elif placeholders(source) != placeholders(text):
                    faults.append(f"{ts}: [{context}] the translation does not hold the values %1... of {source!r}")
                elif mnemonics(source) != mnemonics(text):
                    faults.append(f"{ts}: [{context}] the translation has another count of mnemonics (&) than {source!r}")
    for f in faults:
        print(f)
    print(f"{len(faults)} message(s) to mend" if faults else "every message is translated")
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
