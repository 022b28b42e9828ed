#!/usr/bin/env python3
"""Fails when an include in src/ points from a lower layer to a higher one."""
import pathlib
import re
import sys

SRC = pathlib.Path(__file__).resolve().parent.parent / "src"
LAYERS = ["engine", "platform", "frame", "config", "net", "fight", "lobby", "dungeon", "heroes", "devconsole", "server",
          "app"]
# The server shares the configuration, the wire records and the plain utilities under them, and nothing else.
SERVER_MAY_USE = ("server/", "config/", "net/wire/", "frame/json/", "frame/util/", "engine/base/")
NATIVE_LAYERS = ("engine", "platform")


def is_allowed(layer, header):
    if re.match(r"SDL|GLES|EGL", header):
        return layer in NATIVE_LAYERS
    target = header.split("/")[0]
    if target not in LAYERS:
        return True
    if layer == "server":
        return header.startswith(SERVER_MAY_USE)
    return LAYERS.index(target) <= LAYERS.index(layer)


def main():
    faults = [f"src/{path.relative_to(SRC)}: may not include {header}"
              for path in sorted(SRC.rglob("*")) if path.suffix in (".h", ".cpp")
              for header in re.findall(r'^#include [<"](.+)[>"]', path.read_text(encoding="utf-8"), re.M)
              if not is_allowed(path.relative_to(SRC).parts[0], header)]
    sys.exit("\n".join(faults) or None)


if __name__ == "__main__":
    main()
