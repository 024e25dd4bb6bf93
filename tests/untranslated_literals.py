#!/usr/bin/env python3
"""Finds texts for the user that bypass the translation: string literals in the program's
sources that read like words (a space, a letter beyond ASCII, or a capitalised word) and do not
stand in a translation call (tr, translate, numtext::translate, QT_TR_NOOP, QT_TRANSLATE_NOOP).
Texts that are meant to stay as they are (names, file formats, fonts, programmer's errors) are
listed in translations/untranslated.txt, one literal a line, tab, the reason.

Usage: untranslated_literals.py [FOLDER ...]   (default: every room of the program)
"""
import os
import re
import sys

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
ROOMS = ["numtext", "calc", "tuner", "pipe", "engine", "batch", "platform", "ui", "diagramm", "main.cpp"]
TRANSLATING = re.compile(r"\b(?:tr|translate|QT_TR_NOOP|QT_TRANSLATE_NOOP|QT_TRANSLATE_NOOP3|QT_TR_N_NOOP)\s*\($")
# Calls whose texts are for programmers, not users.
INTERNAL = re.compile(r"\b(?:static_assert|assert|Q_ASSERT_X|logic_error|qFatal|qWarning|qDebug|qCritical|"
                      r"setObjectName|findChild|findChildren|objectName|property|setProperty|QMetaObject::invokeMethod|"
                      r"QSettings|value|setValue|remove|contains|at|find|count)\s*\($")
WORDLIKE = re.compile(r"[A-Za-z\u00c0-\u024f]{2,}")
LITERAL = re.compile(r'(?:u8|u|U|L)?R"([^(\s]*)\((.*?)\)\1"|(?:u8|u|U|L)?"((?:[^"\\\n]|\\.)*)"|\'(?:[^\'\\\n]|\\.)*\'',
                     re.S)


def user_text(text):
    if not WORDLIKE.search(text):
        return False
    if " " in text or any(ord(c) > 127 for c in text):
        return True
    return re.match(r"^[A-ZÄÖÜ][a-zäöüß]+", text) is not None


def strip_comments(src):
    # Comments become blanks of the same length, so that offsets and lines stay.
    out, i, n = [], 0, len(src)
    while i < n:
        m = LITERAL.match(src, i) if src[i] in "\"'uULR" else None
        if m and (src[i] in "\"'" or src[i:m.end()].lstrip("u8ULR").startswith(('"', 'R"'))):
            out.append(src[i:m.end()])
            i = m.end()
        elif src.startswith("//", i):
            j = src.find("\n", i)
            j = n if j < 0 else j
            out.append(" " * (j - i))
            i = j
        elif src.startswith("/*", i):
            j = src.find("*/", i + 2)
            j = n if j < 0 else j + 2
            out.append(re.sub(r"[^\n]", " ", src[i:j]))
            i = j
        else:
            out.append(src[i])
            i += 1
    return "".join(out)


def calls_before(src, pos):
    """The name of the call whose argument list holds pos, with the text before its parenthesis."""
    depth = 0
    i = pos - 1
    while i >= 0:
        c = src[i]
        if c in ")]}":
            depth += 1
        elif c in "([{":
            if depth == 0:
                if c != "(":
                    return ""
                return src[max(0, i - 60):i + 1]
            depth -= 1
        elif c == ";" and depth == 0:
            return ""
        i -= 1
    return ""


def main():
    allowed = {}
    with open(os.path.join(ROOT, "translations", "untranslated.txt"), encoding="utf-8") as f:
        for line in f:
            line = line.rstrip("\n")
            if line and not line.startswith("#"):
                allowed[line.split("\t", 1)[0]] = True
    rooms = sys.argv[1:] or ROOMS
    files = []
    for r in rooms:
        p = os.path.join(ROOT, r)
        if os.path.isdir(p):
            for folder, _, names in os.walk(p):
                files += [os.path.join(folder, x) for x in names if x.endswith((".cpp", ".h"))]
        else:
            files.append(p)
    found = []
    for path in sorted(files):
        src = strip_comments(open(path, encoding="utf-8").read())
        for m in LITERAL.finditer(src):
            if m.group(0).startswith("'"):
                continue
            text = m.group(2) if m.group(2) is not None else m.group(3)
            line_start = src.rfind("\n", 0, m.start()) + 1
            line = src[line_start:src.find("\n", m.start())]
            if line.lstrip().startswith("#"):
                continue
            if not user_text(text) or text in allowed:
                continue
            call = calls_before(src, m.start())
            if TRANSLATING.search(call) or INTERNAL.search(call):
                continue
            lineno = src.count("\n", 0, m.start()) + 1
            found.append(f"{os.path.relpath(path, ROOT)}:{lineno}: {text[:90]!r}")
    for f in found:
        print(f)
    print(f"{len(found)} text(s) bypass the translation" if found else "every text goes through the translation")
    return 1 if found else 0


if __name__ == "__main__":
    sys.exit(main())
