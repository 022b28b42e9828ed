#!/usr/bin/env python3
"""Fails when a screen writes a measure or a colour by hand: a bare number other than zero in a call that sizes,
spaces or places a box, a picture, an item's box or a grade mark, or white, black or a hex colour outside the theme.
Such a number belongs in the theme, or in a named constant of the one layout that has it; a factor beside a named
measure (2 * theme::kGap) is fine."""
import pathlib
import re
import sys

SRC = pathlib.Path(__file__).resolve().parent.parent / "src"
# The engine and the platform know nothing of the game's look, and the server draws nothing.
SKIPPED = ("engine", "platform", "server")
THEME = SRC / "frame" / "layout" / "Theme.h"
CALL = re.compile(r"(?:\.|\b)(Size|Width|Height|MinSize|MaxSize|Gap|Padding|Margin|Icon|IconButton|PopupWindow|"
                  r"PriceButton|ItemBox|StoneItemBoxUI::Build|ItemGradeMarkUI::Build)\(")
NUMBER = re.compile(r"(?<![\w.])(\d+(?:\.\d*)?|\.\d+)f?(?![\w.])")
COLOUR = re.compile(r"\bColor::(?:White|Black|Hex)\(")
STRING = re.compile(r'"(?:[^"\\]|\\.)*"')
# A call among the arguments, as the sprite's path or a name made of a number, is no measure.
INNER_CALL = re.compile(r"[\w:]+\([^()]*\)")


def arguments(text, start):
    """The text between the parenthesis that opens at `start` and the one that closes it."""
    depth, index = 1, start
    while index < len(text) and depth:
        depth += {"(": 1, ")": -1}.get(text[index], 0)
        index += 1
    return text[start:index - 1]


def bare_numbers(args):
    """The numbers among the arguments that are neither zero nor a factor of something else."""
    args = STRING.sub('""', args)
    while INNER_CALL.search(args):
        args = INNER_CALL.sub("_", args)
    found = []
    for match in NUMBER.finditer(args):
        if float(match.group(1)) == 0:
            continue
        before = args[:match.start()].rstrip()
        after = args[match.end():].lstrip()
        if before.endswith(("*", "/")) or after.startswith(("*", "/")):
            continue
        found.append(match.group(0))
    return found


def problems(path):
    text = path.read_text()
    code = re.sub(r"//[^\n]*", lambda comment: " " * len(comment.group(0)), text)
    line = lambda offset: code.count("\n", 0, offset) + 1
    for match in CALL.finditer(code):
        numbers = bare_numbers(arguments(code, match.end()))
        if numbers:
            yield f"{path.relative_to(SRC.parent)}:{line(match.start())}: {match.group(1)} takes {', '.join(numbers)}"
    if path != THEME:
        for match in COLOUR.finditer(code):
            yield f"{path.relative_to(SRC.parent)}:{line(match.start())}: a colour outside the theme"


def main():
    found = [problem for path in sorted(SRC.rglob("*"))
             if path.suffix in (".cpp", ".h") and path.relative_to(SRC).parts[0] not in SKIPPED
             for problem in problems(path)]
    for problem in found:
        print(problem)
    if found:
        print("Name these in frame/layout/Theme.h, or as a constant of the layout that alone uses them.")
    return 1 if found else 0


if __name__ == "__main__":
    sys.exit(main())
