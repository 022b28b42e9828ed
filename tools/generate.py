#!/usr/bin/env python3
"""Writes the generated files of assets/, or with --check fails when one is stale.

A generator is a module in tools/content/ or tools/art/ with a function generate() that yields
(path below assets/, text) pairs. Name modules to run only those: tools/generate.py art.theme
"""
import argparse
import importlib
import pathlib
import sys

TOOLS = pathlib.Path(__file__).resolve().parent
ASSETS = TOOLS.parent / "assets"
PACKAGES = ("content", "art")


def generated_files(names):
    for package in PACKAGES:
        for source in sorted((TOOLS / package).rglob("*.py")):
            name = ".".join(source.relative_to(TOOLS).with_suffix("").parts)
            if not names or name.startswith(tuple(names)):
                yield from getattr(importlib.import_module(name), "generate", tuple)()


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--check", action="store_true", help="write nothing; fail when a file is stale")
    parser.add_argument("names", nargs="*", help="module names or their beginnings")
    options = parser.parse_args()

    stale = []
    for name, text in generated_files(options.names):
        path = ASSETS / name
        if path.exists() and path.read_text(encoding="utf-8") == text:
            continue
        stale.append(name)
        if not options.check:
            path.parent.mkdir(parents=True, exist_ok=True)
            path.write_text(text, encoding="utf-8")
    if options.check and stale:
        sys.exit("Stale, run tools/generate.py:\n  " + "\n  ".join(stale))
    print(f"{len(stale)} generated files changed")


if __name__ == "__main__":
    main()
