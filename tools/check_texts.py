#!/usr/bin/env python3
"""Fails when a slash path written in src/ names neither a text of the translation files nor a file under assets/.

Texts and pictures are keyed by slash paths ("common/close", "sprites/ui/icon/star"). A literal with a placeholder
("hero/name/{0}") must match at least one key or file; which ids it is filled with is checked by the tests that walk
the shipped configuration. Templates ("prefabs/...") are registered in code and checked when it compiles.
"""
import json
import pathlib
import re
import sys

ROOT = pathlib.Path(__file__).resolve().parent.parent
SRC = ROOT / "src"
ASSETS = ROOT / "assets"
# Slash paths that are neither texts nor files: a media type, and an object path below a template.
NOT_KEYS = {"application/json", "ok/Text"}
LITERAL = re.compile(r'"([a-z][A-Za-z0-9_]*(?:/[A-Za-z0-9_{}:. -]+)+)"')
COMMENT = re.compile(r"//[^\n]*")
PLACEHOLDER = re.compile(r"\\\{[0-9:a-z]*\\\}")


def texts():
    keys = set()
    for path in (ASSETS / "data" / "translations").glob("*.json"):
        keys.update(key.lower() for key, _ in json.loads(path.read_text(encoding="utf-8"))["translations"])
    return keys


def files():
    names = set()
    for path in ASSETS.rglob("*"):
        name = path.relative_to(ASSETS).as_posix().lower()
        names.add(name)
        if path.is_file():
            # A rig is asked for without its two-part extension.
            stem = name[:-len(".rig.json")] if name.endswith(".rig.json") else name.rsplit(".", 1)[0]
            names.add(stem)
            # Small icons are found by "group/name" below sprites/.
            if name.startswith("sprites/"):
                names.add(stem[len("sprites/"):])
    return names


def known(literal, names):
    if literal in NOT_KEYS or literal.startswith("prefabs/") or literal.endswith(".h"):
        return True
    lowered = literal.lower()
    if "{" not in lowered:
        return lowered in names
    pattern = re.compile("^" + PLACEHOLDER.sub(".+", re.escape(lowered)) + "$")
    return any(pattern.match(name) for name in names)


def main():
    names = texts() | files()
    faults = []
    for path in sorted(SRC.rglob("*")):
        if path.suffix not in (".h", ".cpp") or path.relative_to(SRC).parts[0] == "server":
            continue
        code = COMMENT.sub("", path.read_text(encoding="utf-8"))
        faults += [f"src/{path.relative_to(SRC)}: \"{literal}\" is neither a text nor a file"
                   for literal in sorted(set(LITERAL.findall(code))) if not known(literal, names)]
    for fault in faults:
        print(fault, file=sys.stderr)
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
