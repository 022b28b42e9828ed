"""A medal for each achievement: a ring in the colour of its family around the sign of what it counts."""
from art.kit import (BLUE, BONE, BRONZE, GOLD, GRADE_COLORS, GREEN, INK, PURPLE, RED, STEEL, WHITE, WOOD, Svg, circle,
                     dark, light, mirrored, poly, rect, star)

SIZE = 128


def medal(ring):
    svg = Svg(SIZE, SIZE)
    for x, color in ((40, BLUE), (88, RED)):
        svg.shape(poly((x - 14, 4), (x + 14, 4), (x + 6, 40), (x - 22, 40)), color, 3)
    svg.shape(circle(64, 72, 52), ring, 4).shape(circle(64, 72, 40), dark(ring, 0.55), 3)
    return svg.shine("M24 64Q28 32 60 24Q36 38 32 66Z")


def skull(svg):
    svg.shape("M42 74Q42 44 64 44Q86 44 86 74L80 90H48Z", BONE, 3)
    return svg.fill(circle(55, 70, 6), INK).fill(circle(73, 70, 6), INK)


def sword(svg):
    svg.shape(poly((60, 38), (68, 38), (70, 86), (58, 86)), light(STEEL, 0.3), 3)
    svg.shape(rect(46, 84, 36, 8, 3), GOLD, 3)
    return svg.rod("M64 92V106", WOOD, 8)


def lines(svg, count):
    for i in range(count):
        y = 56 + i * 32 / max(1, count - 1)
        svg.rod(f"M40 {y}H88", GOLD, 6, 2)
    return svg


def coin(svg, color=GOLD):
    svg.shape(circle(64, 72, 24), color, 3.5)
    return svg.shape(star(64, 72, 12, 5, 4), light(color, 0.45), 2)


def crown(svg):
    return svg.shape(poly((40, 90), (40, 56), (52, 70), (64, 50), (76, 70), (88, 56), (88, 90)), GOLD, 3.5)


def helmet(svg):
    svg.shape("M40 96Q38 48 64 46Q90 48 88 96H74V76H54V96Z", STEEL, 3.5)
    return svg.rod("M64 48V72", light(STEEL, 0.5), 3, 0)


def flag(svg):
    svg.rod("M46 44V104", WOOD, 6)
    return svg.shape("M50 46H90L80 60L90 74H50Z", RED, 3)


def gem(svg, color):
    svg.shape(poly((52, 50), (76, 50), (88, 64), (64, 98), (40, 64)), color, 3.5)
    return svg.fill(poly((52, 50), (76, 50), (70, 64), (58, 64)), WHITE, 0.45)


def anvil(svg, color):
    svg.shape("M36 58H92Q92 68 80 72L76 84H86V96H42V84H52L48 72Q36 68 36 58Z", dark(STEEL, 0.2), 3.5)
    return svg.glow(64, 52, 18, color, 0.9)


def crate(svg):
    svg.shape(rect(42, 56, 44, 40, 5), WOOD, 3.5)
    return svg.line("M42 76H86M64 56V96", dark(WOOD, 0.4), 3)


def stone(svg):
    return svg.shape(poly((64, 44), (88, 60), (80, 98), (48, 98), (40, 60)), BLUE, 3.5).sparkle(74, 58, 6)


def bag(svg):
    svg.line("M54 58V52Q54 42 64 42Q74 42 74 52V58", dark(BRONZE, 0.3), 5)
    return svg.shape("M40 58H88L84 100H44Z", BRONZE, 3.5)


def check(svg):
    return svg.rod("M44 74L58 88L86 56", light(GREEN, 0.2), 9)


def potion(svg):
    svg.shape("M56 44H72V58Q88 66 88 82Q88 100 64 100Q40 100 40 82Q40 66 56 58Z", RED, 3.5)
    return svg.fill(rect(54, 40, 20, 8, 3), WOOD)


def hourglass(svg):
    svg.shape(rect(44, 44, 40, 8, 3), WOOD, 3).shape(rect(44, 94, 40, 8, 3), WOOD, 3)
    return svg.shape("M48 52H80Q80 68 66 73Q80 78 80 94H48Q48 78 62 73Q48 68 48 52Z", light(BLUE, 0.5), 3)


def cross(svg):
    return svg.shape(poly(*mirrored(64, (64, 44), (70, 44), (70, 64), (86, 64), (86, 74), (70, 74), (70, 102))),
                     light(GOLD, 0.3), 3)


def grade(index):
    return GRADE_COLORS[index]


SIGNS = {
    1: (RED, skull), 2: (RED, sword), 3: (PURPLE, lambda s: lines(s, 3)), 4: (PURPLE, lambda s: lines(s, 6)),
    5: (GOLD, coin), 6: (STEEL, lambda s: coin(s, STEEL)), 7: (RED, crown), 8: (PURPLE, crown),
    9: (STEEL, helmet), 10: (BRONZE, flag),
    **{11 + i: (grade(i + 1), lambda s, i=i: gem(s, grade(i + 1))) for i in range(6)},
    **{17 + i: (grade(i + 1), lambda s, i=i: anvil(s, grade(i + 1))) for i in range(6)},
    23: (GREEN, crate), 24: (BLUE, stone), 25: (GOLD, bag), 26: (GREEN, check), 27: (RED, potion),
    28: (BLUE, hourglass), 29: (GOLD, cross),
}


def generate():
    for number, (ring, sign) in SIGNS.items():
        svg = medal(ring)
        sign(svg)
        yield svg.file(f"sprites/achievements/{number:02}")
