#!/usr/bin/env python3
"""Fails when an include in src/ points from a lower layer to a higher one, or when folders of one layer include each
other, directly or round a loop."""
import collections
import pathlib
import re
import sys

SRC = pathlib.Path(__file__).resolve().parent.parent / "src"
LAYERS = ["engine", "platform", "frame", "config", "net", "fight", "lobby", "dungeon", "heroes", "devconsole", "server",
          "app"]
# The server shares the configuration, the wire records and the plain utilities under them, and nothing else.
SERVER_MAY_USE = ("server/", "config/", "net/wire/", "frame/json/", "frame/util/", "engine/base/")
NATIVE_LAYERS = ("engine", "platform")
INCLUDE = re.compile(r'^#include [<"](.+)[>"]', re.M)


def is_allowed(layer, header):
    if re.match(r"SDL|GLES|EGL", header):
        return layer in NATIVE_LAYERS
    target = header.split("/")[0]
    if target not in LAYERS:
        return True
    if layer == "server":
        return header.startswith(SERVER_MAY_USE)
    return LAYERS.index(target) <= LAYERS.index(layer)


def folder_links(includes):
    """Maps each folder to the folders of its own layer that it includes, with one include that shows each link."""
    links = collections.defaultdict(dict)
    for path, headers in includes.items():
        source = str(pathlib.PurePosixPath(path).parent)
        for header in headers:
            target = str(pathlib.PurePosixPath(header).parent)
            if target != source and target.split("/")[0] == source.split("/")[0] and (SRC / header).is_file():
                links[source].setdefault(target, f"{path} includes {header}")
    return links


def loops(links):
    """The groups of two or more folders that reach one another (Tarjan's strongly connected components)."""
    order, low, stack, on_stack, groups = {}, {}, [], set(), []

    def visit(folder):
        order[folder] = low[folder] = len(order)
        stack.append(folder)
        on_stack.add(folder)
        for target in links.get(folder, {}):
            if target not in order:
                visit(target)
                low[folder] = min(low[folder], low[target])
            elif target in on_stack:
                low[folder] = min(low[folder], order[target])
        if low[folder] == order[folder]:
            group = []
            while not group or group[-1] != folder:
                group.append(stack.pop())
                on_stack.discard(group[-1])
            if len(group) > 1:
                groups.append(sorted(group))

    for folder in sorted(links):
        if folder not in order:
            visit(folder)
    return sorted(groups)


def main():
    sys.setrecursionlimit(10000)
    includes = {str(path.relative_to(SRC)): INCLUDE.findall(path.read_text(encoding="utf-8"))
                for path in sorted(SRC.rglob("*")) if path.suffix in (".h", ".cpp")}
    faults = [f"src/{path}: may not include {header}" for path, headers in includes.items() for header in headers
              if not is_allowed(pathlib.PurePosixPath(path).parts[0], header)]
    links = folder_links(includes)
    for group in loops(links):
        faults.append("these folders include one another: " + ", ".join(f"src/{folder}" for folder in group))
        faults += [f"  src/{links[source][target]}" for source in group for target in group
                   if target in links.get(source, {})]
    sys.exit("\n".join(faults) or None)


if __name__ == "__main__":
    main()
