#!/usr/bin/env python3
"""Fails when a screen writes a measure or a colour by hand: a bare number other than zero in a call that sizes,
spaces or places a box, a picture, an item's box or a grade mark, or a colour of its own (white, black, a hex colour,
a colour built from its channels) outside the theme. Such a number belongs in the theme, or in a named constant of the
one layout that has it; a factor of a named measure (2 * theme::kGap, kIcon / 2) is fine, a product of bare numbers is
not.

The calls are the kit's own (SIZING below) and every layout helper of the tree: a function whose first parameter is
where it builds (a Box, a SceneObject or a BoxParent) and which takes a float width, height, size, side or gap (or
one whose name ends so, as markSize).

`--self-test` runs the check over tools/check_measures_fixture.cpp, whose lines marked `// bad` it must list, and
only those."""
import pathlib
import re
import sys

TOOLS = pathlib.Path(__file__).resolve().parent
SRC = TOOLS.parent / "src"
FIXTURE = TOOLS / "check_measures_fixture.cpp"
# The engine and the platform know nothing of the game's look, and the server draws nothing.
SKIPPED = ("engine", "platform", "server")
THEME = SRC / "frame" / "layout" / "Theme.h"
SIZING = ("Size", "Width", "Height", "MinSize", "MaxSize", "Gap", "Padding", "Margin", "Offset", "Icon", "IconButton")
HELPER = re.compile(r"\b(?:(\w+)::)?([A-Z]\w*)\(\s*(?:const\s+)?(?:Box|SceneObject|BoxParent)\b[^;{}()]*?"
                    r"\bfloat\s+(?:width|height|size|side|gap|\w+(?:Width|Height|Size|Side|Gap))\b")
NUMBER = re.compile(r"(?<![\w.])(\d+(?:\.\d*)?|\.\d+)f?(?![\w.])")
# A call among the arguments gives a name or a picture, as a sprite's path or a name made of a number, unless it
# reckons: then its numbers are measures like the others.
INNER_CALL = re.compile(r"([\w:<>]+)\(([^()]*)\)")
RECKONING = re.compile(r"(?:std::)?(?:max|min|clamp|abs|round|floor|ceil|lround|Lerp|static_cast<\w+>)")
# A term of a product: a name, a number, a call or a bracket.
TERM = r"(?:[\w.:]+(?:\([^()]*\))?|\([^()]*\)|\[[^\[\]]*\])"
PRODUCT = re.compile(rf"{TERM}(?:\s*[*/]\s*{TERM})+")
COLOUR = re.compile(r"\bColor::(?:White|Black|Hex)\(|\bColor\s*[({]\s*-?[\d.]|\b(?:SetColor|Tint|Tinted)\(\s*\{|"
                    r"\bSolid\([^;]*?,\s*\{|\b[cC]olor\s*=\s*\{")
STRING = re.compile(r'"(?:[^"\\]|\\.)*"')


def arguments(text, start):
    """The text between the parenthesis that opens at `start` and the one that closes it."""
    depth, index = 1, start
    while index < len(text) and depth:
        depth += {"(": 1, ")": -1}.get(text[index], 0)
        index += 1
    return text[start:index - 1]


def named_product(match):
    """A product with a name among its terms is a factor of a measure; one of bare numbers is left to be listed."""
    terms = re.findall(TERM, match.group(0))
    return "_" if any(not NUMBER.fullmatch(term) for term in terms) else match.group(0)


def bare_numbers(args):
    """The numbers among the arguments, those of reckoning calls among them too, that are neither zero nor a factor."""
    args = STRING.sub('""', args)
    while INNER_CALL.search(args):
        args = INNER_CALL.sub(lambda call: f"[{call.group(2)}]" if RECKONING.fullmatch(call.group(1)) else "_", args)
    args = PRODUCT.sub(named_product, args)
    return [match.group(0) for match in NUMBER.finditer(args) if float(match.group(1)) != 0]


def strip_comments(text):
    """The text with its comments blanked, so that offsets keep their lines."""
    return re.sub(r"//[^\n]*", lambda comment: " " * len(comment.group(0)), text)


def helpers(paths):
    """The names of the tree's layout helpers that take a measure. A member is known by its class, as
    StoneItemBoxUI::Build, so that every other Build is not taken for it."""
    found = [match.groups() for path in paths for match in HELPER.finditer(strip_comments(path.read_text()))]
    members = {name for owner, name in found if owner}
    return {f"{owner}::{name}" if owner else name for owner, name in found if owner or name not in members}


def problems(code, name, calls, theme=False):
    """Where `code`, a file called `name`, writes a measure or a colour by hand."""
    line = lambda offset: code.count("\n", 0, offset) + 1
    call = re.compile(rf"(?:\.|\b)({'|'.join(sorted(calls))})\(")
    for match in call.finditer(code):
        numbers = bare_numbers(arguments(code, match.end()))
        if numbers:
            yield f"{name}:{line(match.start())}: {match.group(1)} takes {', '.join(numbers)}"
    if not theme:
        # A colour tag inside a text is the text's own spelling.
        for match in COLOUR.finditer(STRING.sub(lambda text: " " * len(text.group(0)), code)):
            yield f"{name}:{line(match.start())}: a colour outside the theme"


def sources():
    return [path for path in sorted(SRC.rglob("*"))
            if path.suffix in (".cpp", ".h") and path.relative_to(SRC).parts[0] not in SKIPPED]


def self_test(calls):
    """Lists what the check gets wrong on the fixture: a bad line let through, or a good one listed."""
    code = strip_comments(FIXTURE.read_text())
    found = {int(problem.split(":")[1]) for problem in problems(code, FIXTURE.name, calls | helpers([FIXTURE]))}
    bad = {number for number, text in enumerate(FIXTURE.read_text().splitlines(), 1) if text.endswith("// bad")}
    return ([f"{FIXTURE.name}:{number}: let through" for number in sorted(bad - found)] +
            [f"{FIXTURE.name}:{number}: listed, yet fine" for number in sorted(found - bad)])


def main():
    paths = sources()
    calls = set(SIZING) | helpers(paths)
    if sys.argv[1:] == ["--self-test"]:
        wrong = self_test(calls)
        for problem in wrong:
            print(problem)
        return 1 if wrong else 0
    found = [problem for path in paths
             for problem in problems(strip_comments(path.read_text()), path.relative_to(SRC.parent), calls,
                                     path == THEME)]
    for problem in found:
        print(problem)
    if found:
        print("Name these in frame/layout/Theme.h, or as a constant of the layout that alone uses them.")
    return 1 if found else 0


if __name__ == "__main__":
    sys.exit(main())
