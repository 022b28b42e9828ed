"""The pictures of the hero, relic and stone screens: hero portraits, soul stones and templar emblems, an icon for
every relic, stone, part, material and skill, the attribute signs, and the grade frames and marks.

Items are drawn on a 128 px square without a frame; the screens put them into the frame of their grade.
"""
import json
import math
import pathlib

from art.kit import (BLUE, BONE, BRONZE, GOLD, GRADE_COLORS, GREEN, INK, PURPLE, RED, STEEL, VIOLET, WHITE, WOOD,
                     Svg, blob, circle, dark, ellipse, light, mirrored, mix, polar, poly, polyline, rect, star)

ITEM = 128
HERO_COLORS = {1: "#3d7fe0", 2: "#3fae5a", 3: "#7fc4e8", 4: "#d9404a"}
ICE, EMBER, MOSS, ROSE, SAND = "#9fe3ff", "#ff7a2f", "#6f9a3c", "#ff6fb0", "#e3c27a"


def item():
    return Svg(ITEM, ITEM)


# Shapes that several pictures share.

def blade(svg, x, y, length, width, color=STEEL, guard=GOLD, rotate=0, grip=WOOD):
    with svg.group(x, y, rotate):
        svg.shape(poly((0, -length), (width / 2, -length + width), (width / 2, 0), (-width / 2, 0),
                       (-width / 2, -length + width)), color, 3.5)
        svg.shine(poly((0, -length + 4), (-width / 2 + 3, -length + width + 2), (-width / 2 + 3, -4), (-1, -4)), 0.5)
        svg.shape(rect(-width * 1.5, -2, width * 3, 8, 3), guard, 3)
        svg.shape(rect(-width * 0.35, 6, width * 0.7, length * 0.28, 2), grip, 3)
        svg.shape(circle(0, 10 + length * 0.28, width * 0.45), guard, 3)
    return svg


def shield(svg, cx, cy, size, color, rim=GOLD):
    outline = poly(*mirrored(cx, (cx, cy - size), (cx + size * 0.85, cy - size * 0.75), (cx + size * 0.78, cy + size * 0.1),
                             (cx, cy + size)))
    svg.shape(outline, rim, 4)
    inner = poly(*mirrored(cx, (cx, cy - size * 0.8), (cx + size * 0.66, cy - size * 0.6),
                           (cx + size * 0.6, cy + size * 0.08), (cx, cy + size * 0.78)))
    return svg.shape(inner, color, 2.5)


def heart(svg, cx, cy, size, color=RED):
    s = size / 30
    points = [(cx + (x - 32) * s, cy + (y - 32) * s)
              for x, y in mirrored(32, (32, 20), (32, 20), (42, 4), (62, 14), (56, 38), (32, 58), (32, 58))]
    svg.shape(blob(*points), color, 3.5)
    return svg.shine(circle(cx - size * 0.35, cy - size * 0.35, size * 0.18), 0.6)


def coin(svg, cx, cy, r, color=GOLD):
    svg.shape(circle(cx, cy, r), color, 3.5).line(circle(cx, cy, r * 0.7), dark(color, 0.3), 2.5)
    return svg.fill(star(cx, cy, r * 0.45, r * 0.2, 4), light(color, 0.5))


def flame(svg, cx, cy, size, color=EMBER):
    s = size / 50
    outer = blob(*[(cx + x * s, cy + y * s) for x, y in
                   ((0, -52), (0, -52), (22, -18), (30, 10), (18, 38), (0, 44), (-18, 38), (-30, 10), (-12, -14),
                    (-6, 4))])
    svg.shape(outer, color, 3.5)
    inner = blob(*[(cx + x * s, cy + y * s) for x, y in ((0, -14), (0, -14), (14, 10), (10, 32), (0, 36), (-10, 32),
                                                          (-12, 14))])
    return svg.fill(inner, svg.linear("#fff3a8", "#ffc23a"))


def drop(svg, cx, cy, size, color=BLUE):
    s = size / 50
    svg.shape(blob(*[(cx + x * s, cy + y * s) for x, y in ((0, -50), (0, -50), (30, 0), (26, 30), (0, 44), (-26, 30),
                                                             (-30, 0))]), color, 3.5)
    return svg.shine(ellipse(cx - 12 * s, cy + 4 * s, 6 * s, 12 * s), 0.6)


def flask(svg, cx, cy, size, color=ROSE):
    s = size / 50
    body = blob(*[(cx + x * s, cy + y * s) for x, y in
                  ((-8, -30), (-8, -30), (-8, -12), (-34, 14), (-30, 42), (30, 42), (34, 14), (8, -12), (8, -30),
                   (8, -30))])
    svg.shape(body, "#d8e6f2", 3.5)
    svg.fill(blob(*[(cx + x * s, cy + y * s) for x, y in ((-26, 10), (26, 10), (28, 36), (-28, 36))]),
             svg.linear(light(color, 0.2), dark(color, 0.2)))
    svg.shape(rect(cx - 12 * s, cy - 44 * s, 24 * s, 14 * s, 4 * s), WOOD, 3)
    return svg.shine(ellipse(cx - 14 * s, cy + 10 * s, 5 * s, 10 * s), 0.6)


def moon(svg, cx, cy, size, color=PURPLE):
    svg.glow(cx, cy, size * 1.2, color, 0.5)
    crescent = circle(cx, cy, size) + circle(cx + size * 0.45, cy - size * 0.25, size * 0.8)
    svg.shape(crescent, color, 3.5)
    return svg.sparkle(cx + size * 0.7, cy + size * 0.5, size * 0.25)


def crag(svg, cx, cy, size, color=MOSS):
    s = size / 50
    svg.shape(poly(*[(cx + x * s, cy + y * s) for x, y in ((-44, 38), (-26, -20), (-6, -4), (10, -44), (44, 38))]),
              "#8a7a66", 3.5)
    svg.fill(poly(*[(cx + x * s, cy + y * s) for x, y in ((-30, -12), (-26, -20), (-6, -4), (10, -44), (20, -20),
                                                            (0, -14), (-14, -4))]), color, 0.95, INK, 2.5)
    return svg.line(polyline((cx + 10 * s, cy - 20 * s), (cx + 4 * s, cy + 10 * s), (cx + 16 * s, cy + 34 * s)), INK,
                    2.5, 0.6)


def wyrm(svg, cx, cy, size, color=GOLD):
    s = size / 50
    head = blob(*[(cx + x * s, cy + y * s) for x, y in
                  ((-30, -8), (-10, -30), (24, -26), (46, -6), (46, -6), (30, 8), (44, 22), (44, 22), (14, 30),
                   (-24, 30), (-36, 16))])
    svg.shape(head, color, 3.5)
    for horn in ((-18, -26, -36, -52), (2, -28, -4, -54)):
        svg.shape(poly((cx + horn[0] * s, cy + horn[1] * s), (cx + horn[2] * s, cy + horn[3] * s),
                       (cx + (horn[0] + 12) * s, cy + horn[1] * s)), BONE, 3)
    svg.shape(ellipse(cx + 10 * s, cy - 8 * s, 7 * s, 5 * s), "#ff4a2a", 2.5)
    return svg.line(polyline((cx + 20 * s, cy + 14 * s), (cx + 42 * s, cy + 16 * s)), INK, 3)


def gem_stone(svg, cx, cy, r, color, facets=6, turn=0):
    outline = poly(*(polar(cx, cy, r, turn + i * 360 / facets) for i in range(facets)))
    svg.shape(outline, color, 4)
    svg.fill(poly(*(polar(cx, cy, r * 0.55, turn + i * 360 / facets) for i in range(facets))), light(color, 0.25), 0.9,
             dark(color, 0.3), 2)
    return svg.fill(poly(polar(cx, cy, r * 0.55, turn), polar(cx, cy, r, turn), polar(cx, cy, r, turn + 360 / facets),
                         polar(cx, cy, r * 0.55, turn + 360 / facets)), WHITE, 0.35)


# Hero portraits, soul stones, emblems.

def portrait_base(svg, color):
    svg.fill(rect(0, 0, 256, 256, 28), svg.radial(128, 110, 190, (light(color, 0.1), 1), (dark(color, 0.55), 1),
                                                 ("#120b24", 1)))
    svg.fill(circle(128, 118, 96), svg.radial(128, 118, 96, (WHITE, 0.22), (WHITE, 0)))


def shoulders(svg, color, trim):
    svg.shape(blob((20, 256), (30, 196), (80, 170), (176, 170), (226, 196), (236, 256)), color, 5)
    svg.shape(poly((96, 176), (128, 214), (160, 176), (150, 256), (106, 256)), trim, 4)


def face(svg, cx, cy, skin="#f0c49a", brows=INK):
    svg.shape(ellipse(cx, cy, 40, 48), skin, 4)
    for side in (-1, 1):
        svg.fill(ellipse(cx + side * 15, cy - 2, 5, 6), INK)
        svg.fill(circle(cx + side * 15 - 1.5, cy - 4, 1.8), WHITE)
        svg.line(polyline((cx + side * 7, cy - 14), (cx + side * 24, cy - 17)), brows, 4)
    svg.line("M%g %gQ%g %g %g %g" % (cx - 10, cy + 22, cx, cy + 28, cx + 10, cy + 22), dark(skin, 0.5), 3)
    return svg.fill(ellipse(cx - 20, cy + 10, 8, 5), "#ff8a7a", 0.35).fill(ellipse(cx + 20, cy + 10, 8, 5), "#ff8a7a",
                                                                           0.35)


def portrait(hero):
    svg, color = Svg(256, 256), HERO_COLORS[hero]
    portrait_base(svg, color)
    if hero == 1:  # the shield knight: a plumed helm, steel and gold
        svg.fill(blob((128, 50), (150, 14), (214, 20), (226, 70), (186, 52), (140, 60)), svg.linear(light(RED), RED), 1, INK, 4)
        shoulders(svg, "#39507e", GOLD)
        shield(svg, 206, 214, 44, BLUE)
        face(svg, 128, 128)
        svg.shape("M80 124Q76 52 128 46Q180 52 176 124L164 120Q160 84 128 80Q96 84 92 120Z", STEEL, 4)
        svg.shape(rect(120, 46, 16, 40, 4), GOLD, 3)
    elif hero == 2:  # the druid: a green hood with a crown of leaves
        shoulders(svg, "#2f6b3c", BONE)
        svg.shape("M70 200Q52 90 128 50Q204 90 186 200L160 188Q172 110 128 96Q84 110 96 188Z", "#3b8a4c", 4)
        face(svg, 128, 132, "#e9bd8c")
        for angle in range(-60, 61, 30):
            x, y = polar(128, 120, 62, angle)
            with svg.group(x, y, angle):
                svg.shape(blob((0, -18), (0, -18), (10, -4), (0, 10), (0, 10), (-10, -4)), light(GREEN, 0.2), 2.5)
        svg.shape(circle(128, 62, 9), "#ffd24a", 3)
    elif hero == 3:  # the winter bear: a bear-pelt hood, a frosted beard
        shoulders(svg, "#6b4a34", ICE)
        for side in (-1, 1):
            svg.shape(circle(128 + side * 58, 54, 18), "#7a5238", 4).fill(circle(128 + side * 58, 54, 8), "#3a2618")
        svg.shape("M70 140Q64 50 128 44Q192 50 186 140L170 132Q168 92 128 88Q88 92 86 132Z", "#7a5238", 4)
        face(svg, 128, 128, "#e8b48a")
        svg.shape(blob((92, 140), (100, 190), (128, 206), (156, 190), (164, 140), (146, 160), (110, 160)), "#e6f4ff", 3.5)
    else:  # the red duelist: swept red hair, a crimson scarf
        shoulders(svg, "#3a2a3a", RED)
        blade(svg, 214, 240, 110, 12, rotate=-20)
        face(svg, 128, 132, "#f2c6a0")
        svg.shape(blob((78, 120), (82, 60), (150, 36), (200, 62), (196, 120), (176, 90), (140, 84), (100, 100)),
                  "#c8322e", 4)
        svg.shape(blob((92, 176), (128, 196), (170, 174), (160, 200), (128, 214), (96, 200)), RED, 3.5)
    return svg


def unknown_portrait():
    svg = Svg(256, 256)
    portrait_base(svg, "#2a2344")
    svg.fill(blob((20, 256), (30, 196), (80, 170), (176, 170), (226, 196), (236, 256)), "#150f28", 1, "#3a3160", 4)
    svg.fill(ellipse(128, 118, 44, 52), "#150f28", 1, "#3a3160", 4)
    return svg.rod("M112 100A16 16 0 1 1 136 116Q128 122 128 132M128 150V150.1", "#4a3f78", 10)


def soul(hero, lit):
    svg, color = Svg(64, 64), HERO_COLORS[hero]
    if lit:
        svg.glow(32, 32, 32, light(color, 0.3), 0.9)
    svg.shape(poly((32, 4), (50, 24), (42, 58), (22, 58), (14, 24)), light(color, 0.1) if lit else color, 3.5)
    svg.fill(poly((32, 4), (32, 58), (22, 58), (14, 24)), WHITE, 0.3)
    if lit:
        svg.sparkle(50, 12, 7).sparkle(14, 46, 5)
    return svg


def ring(hero):
    svg, color = Svg(96, 96), HERO_COLORS[hero]
    svg.shape(circle(48, 50, 40) + circle(48, 50, 28), GOLD, 4)
    svg.shape(circle(48, 50, 24), dark(color, 0.2), 3)
    sign = {1: lambda: shield(svg, 48, 50, 14, light(color, 0.2)),
            2: lambda: svg.shape(blob((48, 32), (48, 32), (60, 48), (48, 66), (48, 66), (36, 48)), light(GREEN, 0.2), 3),
            3: lambda: [svg.shape(circle(48 + dx, 44 + dy, r), light(color, 0.3), 2.5)
                        for dx, dy, r in ((0, 10, 9), (-11, -4, 5), (0, -8, 5), (11, -4, 5))],
            4: lambda: [blade(svg, 48, 66, 30, 6, rotate=a) for a in (-30, 30)]}
    sign[hero]()
    return svg.gem(48, 10, 9, color)


# Relics: one drawing each, in the order of their item numbers.

def r_whetstone(s):
    s.shape(rect(22, 52, 84, 30, 12), "#8b8f9a", 4).line(polyline((34, 62), (94, 60)), WHITE, 3, 0.5)
    return blade(s, 86, 48, 50, 10, rotate=60)


def r_buckler(s):
    s.shape(circle(64, 64, 46), WOOD, 4).shape(circle(64, 64, 16), STEEL, 3.5)
    return s.line(circle(64, 64, 34), dark(WOOD), 3)


def r_troll_heart(s):
    return heart(s, 64, 66, 42, "#5fae4a").line(polyline((50, 52), (60, 64), (54, 78)), dark(GREEN), 3)


def r_dice(s):
    for x, y, rot in ((30, 40, -12), (62, 58, 14)):
        with s.group(x, y, rot):
            s.shape(rect(0, 0, 40, 40, 8), BONE, 4)
            for px, py in ((12, 12), (28, 28), (20, 20)):
                s.fill(circle(px, py, 4), INK)
    return s


def feather(s, color, tip):
    s.shape(blob((92, 12), (96, 16), (84, 64), (46, 106), (36, 104), (48, 60)), color, 4)
    s.fill(blob((92, 12), (96, 16), (88, 34), (74, 30)), tip)
    return s.line(polyline((94, 14), (58, 80), (26, 116)), INK, 3.5)


def r_quill(s):
    return feather(s, "#2a2a3a", VIOLET)


def r_fang(s):
    s.shape(blob((40, 20), (88, 20), (80, 60), (64, 112), (64, 112), (48, 60)), BONE, 4)
    return s.line(polyline((44, 30), (84, 30)), dark(BONE), 3).rod("M30 22Q64 4 98 22", "#6b4a34", 5)


def r_lantern(s):
    s.rod("M44 26Q64 6 84 26", STEEL, 5).shape(rect(38, 26, 52, 14, 4), BRONZE, 3.5)
    s.glow(64, 72, 40, "#ffd86a", 0.8).shape(rect(42, 40, 44, 58, 8), "#ffe9a8", 3.5)
    return s.line(polyline((64, 40), (64, 98)), BRONZE, 4).shape(rect(36, 96, 56, 14, 4), BRONZE, 3.5)


def r_purse(s):
    s.shape(blob((40, 44), (88, 44), (108, 88), (94, 112), (34, 112), (20, 88)), "#8a5a2a", 4)
    s.rod("M40 44Q64 56 88 44", GOLD, 4)
    return coin(coin(s, 90, 34, 14), 66, 24, 11)


def r_horn(s):
    s.shape("M18 40Q70 30 108 100L92 110Q60 64 22 60Z", BONE, 4).shape(rect(14, 36, 12, 28, 4), GOLD, 3)
    return s.line(polyline((52, 40), (46, 60)), BRONZE, 4).line(polyline((76, 58), (66, 74)), BRONZE, 4)


def r_candle(s):
    s.shape(rect(46, 50, 36, 60, 6), "#5a3a7a", 4).shape(ellipse(64, 112, 34, 8), BRONZE, 3.5)
    return flame(s, 64, 38, 22, "#b46aff").line(polyline((54, 64), (60, 84)), VIOLET, 3)


def r_horseshoe(s):
    s.rod("M36 104V60A28 28 0 0 1 92 60V104", STEEL, 14)
    for y in (70, 92):
        s.fill(circle(36, y, 3), INK).fill(circle(92, y, 3), INK)
    return s.sparkle(100, 26, 10, "#fff2a8")


def r_compass(s):
    s.shape(circle(64, 66, 46), BRONZE, 4).shape(circle(64, 66, 36), BONE, 3)
    s.fill(poly((64, 36), (72, 66), (64, 96), (56, 66)), RED, 1, INK, 2.5).fill(poly((64, 66), (72, 66), (64, 96), (56, 66)),
                                                                                  STEEL)
    return s.shape(circle(64, 16, 8), GOLD, 3)


def r_helm(s):
    s.shape("M22 90Q20 24 64 20Q108 24 106 90L90 104H38Z", STEEL, 4)
    return s.fill(rect(40, 56, 48, 10, 4), INK).shape(rect(58, 18, 12, 52, 3), GOLD, 3)


def r_drum(s):
    s.shape(rect(24, 44, 80, 56, 10), RED, 4).shape(ellipse(64, 44, 40, 12), BONE, 4)
    s.line(polyline((24, 58), (44, 98), (64, 58), (84, 98), (104, 58)), GOLD, 3.5)
    return s.rod("M20 12L56 40", WOOD, 6).rod("M108 12L72 40", WOOD, 6)


def r_gloomcap(s):
    s.shape(rect(52, 60, 24, 48, 8), BONE, 4).shape("M14 66Q20 16 64 14Q108 16 114 66Z", "#6a3a8a", 4)
    for x, y in ((40, 40), (70, 30), (90, 52)):
        s.fill(circle(x, y, 6), "#d8a8ff")
    return s


def r_banner(s):
    s.rod("M30 10V118", WOOD, 7).shape(poly((34, 18), (104, 18), (104, 84), (70, 70), (34, 84)), RED, 4)
    return s.fill(star(68, 46, 16, 7), GOLD, 1, INK, 2.5)


def r_moth(s):
    for side in (-1, 1):
        s.shape(blob((64, 56), (64 + side * 50, 20), (64 + side * 54, 60), (64 + side * 30, 76)), "#c9b27a", 3.5)
        s.shape(blob((64, 70), (64 + side * 44, 80), (64 + side * 30, 108)), "#a8905a", 3.5)
        s.fill(circle(64 + side * 32, 46, 8), INK).fill(circle(64 + side * 32, 46, 4), "#ffd86a")
    return s.shape(ellipse(64, 70, 7, 26), "#5a4a2a", 3)


def r_bell(s):
    s.shape("M30 96Q34 30 64 26Q94 30 98 96Z", GOLD, 4).shape(ellipse(64, 98, 40, 8), BRONZE, 3.5)
    return s.shape(circle(64, 108, 8), BRONZE, 3).rod("M64 26V12", STEEL, 5)


def r_key(s):
    s.rod("M50 62L108 120", STEEL, 10).rod("M92 104L104 92M82 94L92 84", STEEL, 8)
    return s.shape(circle(42, 44, 26) + circle(42, 44, 12), GOLD, 4)


def r_scroll(s):
    s.shape(rect(26, 28, 76, 72, 4), "#efe0b8", 4)
    for y in (28, 100):
        s.shape(rect(18, y - 8, 92, 16, 8), WOOD, 3.5)
    return s.fill(poly((68, 40), (52, 66), (66, 66), (56, 90), (80, 58), (66, 58)), "#ffd21f", 1, INK, 2.5)


def r_chalice(s):
    s.shape("M28 24H100Q98 70 64 76Q30 70 28 24Z", GOLD, 4).shape(rect(56, 74, 16, 24, 3), GOLD, 3)
    s.shape(ellipse(64, 104, 30, 9), GOLD, 3.5).fill(ellipse(64, 26, 34, 6), "#ff9f5a")
    return s.glow(64, 20, 24, "#ffe9a8", 0.7)


def r_orb(s):
    s.shape(poly((34, 112), (46, 88), (82, 88), (94, 112)), BRONZE, 4)
    s.fill(circle(64, 56, 38), s.radial(54, 44, 44, "#d6f1ff", "#5aa8ff", "#2a3f8a"), 1, INK, 4)
    return s.sparkle(50, 42, 10).sparkle(78, 70, 6)


def r_grimoire(s):
    s.shape(rect(24, 18, 78, 96, 8), "#2a2236", 4).shape(rect(100, 24, 8, 86, 3), BONE, 3)
    s.fill(circle(62, 62, 18) + circle(62, 62, 10), "#b46aff", 1, INK, 2.5)
    return s.line(polyline((24, 18), (40, 34)), GOLD, 3.5).line(polyline((24, 114), (40, 98)), GOLD, 3.5)


def r_hourglass(s):
    s.shape(rect(28, 12, 72, 12, 4), WOOD, 3.5).shape(rect(28, 104, 72, 12, 4), WOOD, 3.5)
    s.fill(poly((38, 24), (90, 24), (64, 64), (90, 104), (38, 104), (64, 64)), "#d8e6f2", 0.9, INK, 3.5)
    return s.fill(poly((48, 104), (80, 104), (64, 82)), SAND).fill(poly((46, 34), (82, 34), (64, 56)), SAND)


def r_mask(s):
    s.shape(blob((16, 40), (64, 24), (112, 40), (104, 84), (64, 112), (24, 84)), "#f0e6d8", 4)
    s.fill(blob((16, 40), (64, 24), (64, 112), (24, 84)), PURPLE, 0.85)
    for x in (44, 84):
        s.fill(ellipse(x, 58, 11, 7), INK)
    return s.line("M44 86Q64 98 84 86", INK, 4)


def r_phoenix(s):
    return feather(s, "#ff7a2f", "#ffd24a").glow(92, 16, 20, "#ffd24a", 0.6)


def r_basilisk(s):
    s.shape(ellipse(64, 64, 52, 32), "#7ad04a", 4).fill(ellipse(64, 64, 28, 28), "#ffd21f", 1, INK, 3)
    return s.fill(ellipse(64, 64, 6, 22), INK).sparkle(50, 50, 6)


def r_mirror(s):
    shield(s, 64, 64, 52, "#bfe6ff")
    return s.shine(poly((44, 34), (64, 28), (50, 78)), 0.7).sparkle(84, 48, 8)


def r_storm(s):
    s.shape(rect(52, 10, 24, 20, 4), WOOD, 3.5).fill(circle(64, 72, 42), "#a8d8ff", 0.5, INK, 4)
    s.fill(poly((70, 40), (50, 76), (64, 76), (54, 106), (82, 66), (68, 66)), "#fff07a", 1, INK, 2.5)
    return s.shine(ellipse(44, 60, 6, 14), 0.6)


def r_wheel(s):
    s.shape(circle(64, 64, 48) + circle(64, 64, 38), WOOD, 4)
    for a in range(0, 360, 45):
        s.rod(polyline(polar(64, 64, 10, a), polar(64, 64, 38, a)), dark(WOOD, 0.1), 5)
    return s.shape(circle(64, 64, 12), GOLD, 3.5)


def r_knuckle(s):
    s.shape(rect(24, 40, 80, 40, 16), "#8b8f9a", 4)
    for x in (38, 56, 74, 92):
        s.shape(circle(x, 44, 11), STEEL, 3.5)
    return s.shape(rect(40, 80, 48, 30, 8), "#8b8f9a", 4)


def r_harp(s):
    s.shape("M30 112Q20 40 60 14Q96 20 104 60L96 64Q88 36 62 30Q40 60 46 112Z", GOLD, 4)
    for i in range(5):
        s.line(polyline((48 + i * 9, 108 - i * 6), (62 + i * 8, 34 + i * 6)), "#fff2c8", 2.5)
    return s.shape(circle(60, 18, 7), "#5ad0ff", 3)


def r_acorn(s):
    s.shape(ellipse(64, 78, 30, 36), "#c08a4a", 4).shape("M26 56Q28 26 64 24Q100 26 102 56Z", "#6b4a2a", 4)
    return s.rod("M64 24Q66 10 78 8", WOOD, 5).fill(ellipse(56, 80, 5, 12), WHITE, 0.35)


def r_crown(s):
    s.shape(poly((18, 96), (18, 40), (42, 64), (64, 28), (86, 64), (110, 40), (110, 96)), "#b7a36a", 4)
    for x in (40, 64, 88):
        s.gem(x, 82, 9, "#5ad0a0", 2)
    return s.shape(rect(14, 94, 100, 16, 4), "#8a7a4a", 3.5)


def r_egg(s):
    s.shape(blob((64, 12), (98, 50), (96, 104), (32, 104), (30, 50)), "#7a3a8a", 4)
    for x, y in ((52, 44), (76, 62), (50, 82)):
        s.fill(circle(x, y, 7), "#d8a8ff")
    return s.line(polyline((42, 70), (56, 60), (66, 74), (82, 66)), "#ffd86a", 3)


def r_core(s):
    s.glow(64, 64, 58, "#5ad0ff", 0.6)
    gem_stone(s, 64, 64, 40, "#5ad0ff", 8, 22.5)
    return s.line(circle(64, 64, 50), STEEL, 4)


def r_tusk(s):
    s.shape("M22 104Q40 30 106 16Q74 40 60 108Z", "#eaf6ff", 4)
    return s.line(polyline((44, 70), (64, 62)), ICE, 3).line(polyline((54, 50), (76, 42)), ICE, 3)


def r_scarab(s):
    s.shape(ellipse(64, 70, 34, 40), "#2aa8a0", 4).shape(ellipse(64, 32, 18, 12), "#2aa8a0", 3.5)
    s.line(polyline((64, 32), (64, 110)), INK, 3).gem(64, 60, 10, GOLD, 2)
    for side in (-1, 1):
        for y in (52, 72, 92):
            s.line(polyline((64 + side * 32, y), (64 + side * 50, y + side * 0 + 6)), INK, 4)
    return s


def r_skull(s):
    flame(s, 64, 46, 44, EMBER)
    s.shape(blob((30, 60), (64, 30), (98, 60), (90, 96), (38, 96)), BONE, 4)
    for x in (50, 78):
        s.fill(circle(x, 68, 9), INK).fill(circle(x, 68, 4), "#ff7a2f")
    return s.shape(rect(46, 92, 36, 18, 4), BONE, 3.5)


def r_tear(s):
    s.glow(64, 70, 56, "#b46aff", 0.6)
    return drop(s, 64, 68, 46, "#8a4aff").sparkle(84, 40, 8)


RELICS = [r_whetstone, r_buckler, r_troll_heart, r_dice, r_quill, r_fang, r_lantern, r_purse, r_horn, r_candle,
          r_horseshoe, r_compass, r_helm, r_drum, r_gloomcap, r_banner, r_moth, r_bell, r_key, r_scroll, r_chalice,
          r_orb, r_grimoire, r_hourglass, r_mask, r_phoenix, r_basilisk, r_mirror, r_storm, r_wheel, r_knuckle,
          r_harp, r_acorn, r_crown, r_egg, r_core, r_tusk, r_scarab, r_skull, r_tear]


# Nine stones: a cut gem of its own shape for each kind, with the kind's sign, in five shades per kind.

STONE_KINDS = {  # kind: (colour, facets, turn, sign)
    1: (GOLD, 8, 22.5, lambda s, c: wyrm(s, 64, 66, 30, light(c, 0.3))),
    2: ("#6a8ac8", 4, 0, lambda s, c: blade(s, 64, 92, 56, 12)),
    3: ("#5a9ab8", 6, 0, lambda s, c: [blade(s, 64, 94, 50, 9, rotate=a) for a in (-28, 28)]),
    4: ("#8a7aa8", 5, 0, lambda s, c: stone_axe(s)),
    5: (PURPLE, 7, 0, lambda s, c: moon(s, 64, 64, 24, light(c, 0.35))),
    6: (MOSS, 6, 30, lambda s, c: crag(s, 64, 66, 28, light(c, 0.2))),
    7: (BLUE, 3, 180, lambda s, c: drop(s, 64, 62, 26, light(c, 0.3))),
    8: (RED, 3, 0, lambda s, c: flame(s, 64, 72, 30)),
    9: (ROSE, 4, 45, lambda s, c: flask(s, 64, 62, 26, light(c, 0.1))),
}
STONE_SHADES = [0, 0.12, 0.24, -0.12, -0.24]
# Beside its shade, each stone of a kind wears a setting of its own: a row of studs down the left of the gem, one more
# for each later stone, in a metal of its own.
STONE_STUDS = [None, STEEL, GOLD, ICE, EMBER]


def stone_axe(s):
    s.rod("M64 106V30", WOOD, 7)
    return s.shape("M64 36Q96 30 98 58Q90 72 64 66Z", STEEL, 3.5).shape("M64 36Q32 30 30 58Q38 72 64 66Z", STEEL, 3.5)


def nine_stone(kind, variant):
    color, facets, turn, sign = STONE_KINDS[kind]
    shade = STONE_SHADES[variant]
    color = light(color, shade) if shade >= 0 else dark(color, -shade)
    svg = item()
    svg.glow(64, 64, 64, light(color, 0.2), 0.35 + variant * 0.08)
    gem_stone(svg, 64, 64, 56, color, facets, turn)
    svg.fill(circle(64, 64, 36), svg.radial(64, 64, 36, (INK, 0.55), (INK, 0.25)))
    sign(svg, color)
    if STONE_STUDS[variant]:
        count = variant + 1
        for i in range(count):
            x, y = polar(64, 64, 45, -90 + (i - (count - 1) / 2) * 24)
            svg.shape(circle(x, y, 5.5), STONE_STUDS[variant], 2.5)
    for i in range(variant):
        svg.sparkle(*polar(64, 64, 50, 100 + i * 50), 6)
    return svg


# Hero parts: a picture per slot, per hero for the weapon, in the metal of its tier.

TIERS = [("#b07a4a", "#7d4c2b"), ("#9aa4b4", "#5a6478"), ("#c8d8f0", "#3d8fe0"), (GOLD, "#b5763a"),
         ("#c89af0", PURPLE), ("#ff8a5a", RED)]


def part(hero, slot, tier):
    svg, (metal, accent) = item(), TIERS[tier]
    cloth = HERO_COLORS[hero]
    if tier >= 3:
        svg.glow(64, 64, 60, light(accent, 0.3), 0.25 + 0.1 * (tier - 3))
    if slot == 0:
        if hero == 1:
            blade(svg, 64, 96, 80, 16, metal, accent)
        elif hero == 2:
            svg.rod("M40 118L84 22", WOOD, 8).shape(circle(86, 22, 14), light(accent, 0.3), 3.5)
            svg.fill(blob((74, 30), (62, 10), (96, 6), (100, 34)), light(GREEN, 0.1), 0.9, INK, 3)
        elif hero == 3:
            svg.rod("M34 116L86 28", WOOD, 9)
            svg.shape("M74 20Q110 10 116 44Q102 60 86 52Z", metal, 4).shape("M74 20Q54 30 62 56L86 52Z", metal, 4)
        else:
            blade(svg, 64, 100, 86, 8, metal, accent, rotate=30)
            svg.rod("M34 86Q30 110 52 112", accent, 4)
    elif slot == 1:
        svg.shape("M30 30Q64 18 98 30L106 60Q96 84 94 112H34Q32 84 22 60Z", metal, 4)
        svg.fill(poly((50, 30), (64, 62), (78, 30)), cloth, 1, INK, 3)
        svg.line(polyline((40, 80), (88, 80)), accent, 4)
    elif slot == 2:
        svg.shape("M36 112V58Q36 40 48 40H84Q96 40 96 58V112Z", metal, 4)
        for x in (46, 60, 74, 88):
            svg.shape(rect(x - 6, 20, 12, 34, 6), metal, 3.5)
        svg.shape(rect(32, 92, 68, 20, 5), cloth, 3.5)
    elif slot == 3:
        svg.shape(circle(64, 76, 34) + circle(64, 76, 22), metal, 4)
        svg.gem(64, 38, 18, accent, 3.5)
    else:
        svg.shape("M40 14H78V74L110 92Q114 112 96 112H34Q30 90 40 74Z", metal, 4)
        svg.shape(rect(36, 14, 46, 16, 5), cloth, 3.5).line(polyline((40, 60), (78, 60)), accent, 4)
    for i in range(tier // 2):
        svg.sparkle(*polar(64, 64, 54, -50 + i * 50), 7)
    return svg


# Materials of parts and the items that raise a crafting's chance.

def material(number):
    svg = item()
    pictures = {
        10001: lambda: svg.shape(blob((20, 80), (40, 40), (80, 34), (108, 70), (90, 104), (40, 104)), "#a04a2a", 4)
        .fill(circle(50, 66, 8) + circle(78, 56, 6) + circle(72, 86, 7), "#5a2414"),
        10002: lambda: svg.shape(blob((16, 40), (64, 30), (112, 40), (100, 100), (64, 110), (28, 100)), "#8a6a4a", 4)
        .line("M30 50Q64 40 98 50", BONE, 3, 0.8).line("M34 92Q64 100 94 92", BONE, 3, 0.8),
        10003: lambda: ingot(svg, "#5aa08a"),
        10004: lambda: svg.shape(circle(64, 64, 40) + circle(64, 64, 14), "#e8e0f0", 4).line(circle(64, 64, 27),
                                                                                           "#b0a8c8", 3),
        10005: lambda: ingot(svg, "#dfe6f0"),
        10006: lambda: svg.shape(blob((16, 50), (64, 28), (112, 50), (100, 104), (28, 104)), "#e6f4ff", 4)
        .line("M36 60L44 76M58 54L64 72M80 58L86 76M46 84L52 98M72 84L78 98", ICE, 3),
        10007: lambda: svg.shape(blob((26, 90), (34, 48), (70, 28), (104, 60), (96, 100)), GOLD, 4).sparkle(80, 46, 10),
        10008: lambda: r_scarab(svg),
        10009: lambda: ingot(svg, "#3a3a5a"),
        10010: lambda: svg.fill(blob((30, 20), (98, 20), (110, 110), (64, 96), (18, 110)), "#c8d0ff", 0.7, INK, 4)
        .fill(ellipse(50, 50, 6, 9) + ellipse(78, 50, 6, 9), INK, 0.7),
        10011: lambda: flame(svg, 64, 70, 40, EMBER).glow(64, 70, 50, EMBER, 0.5),
        10012: lambda: svg.shape(blob((64, 14), (104, 50), (90, 104), (38, 104), (24, 50)), "#3a9a6a", 4)
        .line("M40 60Q64 80 88 60M44 84Q64 100 84 84", dark("#3a9a6a"), 3.5),
    }
    pictures.get(number, lambda: svg.shape(circle(64, 64, 40), STEEL))()
    return svg


def ingot(svg, color):
    svg.shape(poly((14, 92), (34, 54), (94, 54), (114, 92)), color, 4)
    return svg.fill(poly((34, 54), (94, 54), (86, 66), (42, 66)), WHITE, 0.4)


def build_buff(number):
    svg = item()
    if number == 20001:
        for a in (0, 90, 180, 270):
            x, y = polar(64, 56, 22, a)
            svg.shape(circle(x, y, 20), light(GREEN, 0.1), 3.5)
        svg.rod("M64 60Q70 96 58 118", "#3a7a3a", 5)
    elif number == 20002:
        svg.rod("M40 112L80 48", WOOD, 9).shape(rect(54, 18, 60, 34, 6), STEEL, 4)
        svg.line(polyline((64, 28), (72, 44), (86, 28), (96, 44)), "#5ad0ff", 3)
    else:
        svg.shape("M14 40H114Q110 60 84 64V88H100V108H28V88H44V64Q18 60 14 40Z", "#5a5a6a", 4)
        svg.glow(64, 40, 40, GOLD, 0.5).sparkle(64, 30, 10)
    return svg


# Skills: a round badge in the hero's colour with the sign of the skill's first effect, and the second's at its foot.

EFFECT_SIGNS = {
    "WeaponDamageAddPer": lambda s, x, y, r: blade(s, x, y + r * 0.8, r * 1.5, r * 0.32),
    "Invincible": lambda s, x, y, r: shield(s, x, y, r * 0.85, "#bfe6ff"),
    "MaxHpAddPer": lambda s, x, y, r: heart(s, x, y, r * 0.75),
    "DefenseAddPer": lambda s, x, y, r: shield(s, x, y, r * 0.85, BLUE),
    "SlotDamageAddPer": lambda s, x, y, r: s.fill(poly((x + r * 0.2, y - r), (x - r * 0.5, y + r * 0.1), (x, y + r * 0.1),
                                                        (x - r * 0.2, y + r), (x + r * 0.5, y - r * 0.1), (x, y - r * 0.1)),
                                                   "#fff07a", 1, INK, 3),
    "SlotBettingAdd": lambda s, x, y, r: coin(coin(s, x - r * 0.3, y + r * 0.2, r * 0.55), x + r * 0.3, y - r * 0.25,
                                               r * 0.55),
    "EnemyTakeLife": lambda s, x, y, r: drop(s, x, y, r * 0.8, RED),
    "AttackSpeedAddPer": lambda s, x, y, r: [s.rod(polyline((x - r * 0.6 + d, y - r * 0.6), (x + d, y),
                                                            (x - r * 0.6 + d, y + r * 0.6)), GOLD, r * 0.2)
                                             for d in (0, r * 0.6)],
    "MoveSpeedAddPer": lambda s, x, y, r: s.shape(blob((x - r, y + r * 0.6), (x - r * 0.2, y - r), (x + r, y - r * 0.6),
                                                       (x + r * 0.2, y + r * 0.2)), WHITE, 3),
    "GoldGainAddPer": lambda s, x, y, r: coin(s, x, y, r * 0.75),
}
STONE_EFFECTS = {"King": 1, "Sword": 2, "Dark": 5, "Ground": 6, "Water": 7, "Fire": 8, "Potion": 9}


def effect_sign(svg, effect, x, y, r):
    if effect.startswith("StoneScoreAddPer"):
        kind = STONE_EFFECTS[effect[len("StoneScoreAddPer"):]]
        color, facets, turn, _ = STONE_KINDS[kind]
        return gem_stone(svg, x, y, r * 0.8, color, facets, turn)
    return EFFECT_SIGNS[effect](svg, x, y, r)


def skill(config):
    svg, color = item(), HERO_COLORS[config["UniqNumber"] // 10]
    active = config["SkillType"] == "Active"
    if active:
        svg.fill(star(64, 64, 62, 48, 12), GOLD, 1, INK, 3)
    svg.fill(circle(64, 64, 50), svg.radial(56, 48, 60, light(color, 0.35), dark(color, 0.35)), 1, INK, 4)
    svg.line(circle(64, 64, 44), light(color, 0.5), 2, 0.6)
    effects = config["EffectiveType"]
    effect_sign(svg, effects[0], 64, 60, 30)
    if len(effects) > 1:
        svg.fill(circle(96, 96, 22), dark(color, 0.5), 1, INK, 3)
        effect_sign(svg, effects[1], 96, 96, 14)
    return svg


# Attributes: small signs; the ones that raise by a share carry a green arrow.

def attribute(name):
    svg = Svg(64, 64)
    base = name.removesuffix("Per") if name not in ("CriticalDamagePer",) else name
    draw = {
        "MaxHP": lambda: heart(svg, 32, 34, 24),
        "HpRechargePerSec": lambda: heart(svg, 28, 36, 20).rod("M50 14V34M40 24H60", GREEN, 5),
        "SlotDamage": lambda: EFFECT_SIGNS["SlotDamageAddPer"](svg, 32, 32, 26),
        "WeaponDamage": lambda: blade(svg, 32, 50, 44, 10),
        "MagicDamage": lambda: svg.shape(star(32, 32, 28, 12), PURPLE, 3.5).sparkle(32, 32, 8),
        "Defense": lambda: shield(svg, 32, 32, 26, BLUE),
        "MagicDefense": lambda: shield(svg, 32, 32, 26, PURPLE),
        "AttackSpeed": lambda: EFFECT_SIGNS["AttackSpeedAddPer"](svg, 36, 32, 24),
        "MoveSpeed": lambda: EFFECT_SIGNS["MoveSpeedAddPer"](svg, 32, 32, 24),
        "CriticalDamagePer": lambda: svg.shape(star(32, 32, 28, 12, 8), "#ff7a2f", 3.5),
        "CriticalProb": lambda: svg.shape(circle(32, 32, 26) + circle(32, 32, 16), RED, 3).shape(circle(32, 32, 8), RED),
        "DodgeDamage": lambda: svg.rod("M12 44Q32 4 52 24Q36 20 30 44", "#bfe6ff", 6),
        "DodgeProb": lambda: svg.rod("M12 44Q32 4 52 24", "#bfe6ff", 6).rod("M20 54Q40 30 56 44", "#bfe6ff", 5),
        "SlotBetting": lambda: EFFECT_SIGNS["SlotBettingAdd"](svg, 32, 32, 26),
        "SlotMaxSpin": lambda: svg.rod("M14 32A18 18 0 1 1 32 50", GOLD, 6).fill(poly((24, 44), (36, 56), (36, 40)),
                                                                             GOLD, 1, INK, 2),
        "Strength": lambda: svg.shape(rect(12, 20, 40, 30, 10), "#f0c49a", 3.5).line("M24 20V32M34 20V32M44 20V32",
                                                                                     INK, 2.5),
        "Dexterity": lambda: svg.shape(blob((48, 6), (52, 10), (44, 36), (18, 58), (14, 54), (26, 30)), light(GREEN), 3),
        "Vitality": lambda: heart(svg, 32, 34, 24, "#ff8a5a"),
        "Energy": lambda: svg.fill(circle(32, 32, 24), svg.radial(26, 26, 28, "#e6f4ff", BLUE), 1, INK, 3.5),
        "ResultGoldAdd": lambda: coin(svg, 32, 32, 24),
        "ResultHeroMedalAdd": lambda: svg.shape(poly((22, 6), (32, 26), (42, 6)), RED, 2.5).shape(star(32, 40, 20, 9),
                                                                                                 BRONZE, 3),
        "TemplarsPointAdd": lambda: svg.shape(circle(32, 32, 26) + circle(32, 32, 16), GOLD, 3.5).gem(32, 32, 11, PURPLE),
        "TakeRelicItem": lambda: svg.shape(rect(8, 26, 48, 30, 5), WOOD, 3.5).shape("M8 30Q8 10 32 10Q56 10 56 30Z",
                                                                                    BRONZE, 3.5).gem(32, 36, 7, GOLD),
    }
    key = name if name in draw else base
    draw.get(key, lambda: svg.shape(circle(32, 32, 24), STEEL))()
    if name.endswith("Per") and name != "CriticalDamagePer":
        svg.shape(poly((50, 38), (62, 50), (54, 50), (54, 62), (46, 62), (46, 50), (38, 50)), GREEN, 2)
    return svg


ATTRIBUTES = ["MaxHP", "MaxHPPer", "HpRechargePerSec", "SlotDamage", "SlotDamagePer", "WeaponDamage",
              "WeaponDamagePer", "MagicDamage", "MagicDamagePer", "Defense", "MagicDefense", "AttackSpeedPer",
              "MoveSpeedPer", "CriticalDamagePer", "CriticalProb", "DodgeDamage", "DodgeProb", "SlotBetting",
              "SlotMaxSpin", "Strength", "Dexterity", "Vitality", "Energy", "AttackSpeed", "MoveSpeed",
              "ResultGoldAddPer", "ResultHeroMedalAddPer", "TemplarsPointAddPer", "TakeRelicItem"]


# Frames and marks.

def grade_frame(grade, stone):
    return frame(GRADE_COLORS[grade], stone, grade >= 4)


# The frames behind a reward's picture where a chest or a draw opens, by kind: a stone's is six-sided.
REWARD_FRAMES = {"default": (BLUE, False), "partsbuildbuff": (GREEN, False), "relic": (PURPLE, False),
                 "ninestone": (GOLD, True)}


def frame(color, stone, gems):
    svg = Svg(ITEM, ITEM)
    if stone:
        outline = poly(*(polar(64, 64, 62, 30 + i * 60) for i in range(6)))
        inner = poly(*(polar(64, 64, 52, 30 + i * 60) for i in range(6)))
    else:
        outline, inner = rect(3, 3, 122, 122, 22), rect(11, 11, 106, 106, 15)
    svg.fill(outline, svg.linear(light(color, 0.3), color, dark(color, 0.45)), 1, INK, 4)
    svg.fill(inner, svg.radial(64, 52, 80, mix("#3a2f70", color, 0.22), "#140f2a"), 1, INK, 3)
    if gems:
        for corner in ((14, 14), (114, 14), (14, 114), (114, 114)) if not stone else ():
            svg.gem(*corner, 7, light(color, 0.2), 2)
    return svg


def stone_socket():
    """An empty setting for a stone the player does not own yet: the stone frame's six-sided rim in muted steel, sunk
    into the panel (its shadow along the top left inside, its light along the bottom right), with six gold claws
    waiting to hold a stone and the faint cut of one engraved in its floor."""
    svg, rim = Svg(ITEM, ITEM), mix(STEEL, "#4a3f78", 0.45)
    hexagon = lambda r: [polar(64, 64, r, 30 + i * 60) for i in range(6)]
    svg.fill(poly(*hexagon(60)), svg.linear(light(rim, 0.25), rim, dark(rim, 0.5)), 1, INK, 4)
    svg.fill(poly(*hexagon(49)), svg.radial(70, 72, 64, "#2a2150", "#0d0a1e"), 1, INK, 3)
    # The recess: dark where the rim overhangs it from the light, lit where the light reaches its far wall.
    outer, inner = hexagon(47), hexagon(41)
    for first, last, color, opacity in ((3, 6, "#05030d", 0.75), (0, 3, light(rim, 0.4), 0.35)):
        for i in range(first, last):
            j = (i + 1) % 6
            svg.fill(poly(outer[i], outer[j], inner[j], inner[i]), color, opacity)
    # The engraved cut of the stone that belongs here: its outline and facets, faint.
    cut = hexagon(26)
    svg.line(poly(*cut), light(rim, 0.35), 3, 0.55)
    svg.line(" ".join(f"M64 64L{x:.2f} {y:.2f}" for x, y in cut), light(rim, 0.35), 1.5, 0.3)
    svg.line(poly(*hexagon(12)), light(rim, 0.35), 1.5, 0.3)
    # Claws at the corners of the setting.
    for i in range(6):
        x, y = polar(64, 64, 47, 30 + i * 60)
        toward = math.radians(30 + i * 60 + 180)
        tip = (x + 14 * math.cos(toward), y + 14 * math.sin(toward))
        side = math.radians(30 + i * 60 + 90)
        base = [(x + 7 * math.cos(side), y + 7 * math.sin(side)), (x - 7 * math.cos(side), y - 7 * math.sin(side))]
        svg.shape(poly(base[0], tip, base[1]), dark(GOLD, 0.15), 2.5)
    return svg.shine(poly((38, 13), (90, 13), (96, 23), (32, 23)), 0.3)


# The boss stages' emblems: a horned skull on a shield, in a colour for each stage.
BOSS_COLORS = [RED, PURPLE, BLUE, GREEN, GOLD, "#e0743d", "#3dc4c4", "#c43d8f"]


def boss_emblem(stage):
    svg, color = item(), BOSS_COLORS[(stage - 1) % len(BOSS_COLORS)]
    svg.glow(64, 64, 64, light(color, 0.2), 0.4)
    shield = blob((64, 6), (118, 22), (112, 78), (64, 122), (16, 78), (10, 22))
    svg.fill(shield, svg.linear(light(color, 0.25), color, dark(color, 0.5)), 1, INK, 4)
    for side in (-1, 1):
        svg.shape(poly((64 + side * 20, 52), (64 + side * 44, 18), (64 + side * 30, 60)), BONE, 3)
    svg.shape(ellipse(64, 64, 26, 28), BONE, 3)
    svg.shape(rect(50, 84, 28, 16, 5), BONE, 3)
    for side in (-1, 1):
        svg.fill(ellipse(64 + side * 11, 62, 7, 8), INK)
        svg.glow(64 + side * 11, 62, 6, light(color, 0.5), 0.9)
    svg.fill(poly((64, 70), (59, 79), (69, 79)), INK)
    for i in range(min(stage, 5)):
        svg.gem(64 + (i - (min(stage, 5) - 1) / 2) * 14, 112 - abs(i - (min(stage, 5) - 1) / 2) * 3, 4, GOLD, 2)
    return svg.shine(ellipse(54, 36, 20, 8))


def grade_mark():
    return Svg(32, 32).shape(star(16, 17, 15, 7), GOLD, 2.5).shine(star(16, 15, 8, 4))


def burst():
    svg = Svg(256, 256)
    beams = "".join(poly((128, 128), polar(128, 128, 128, a - 5), polar(128, 128, 128, a + 5)) for a in range(0, 360, 20))
    svg.fill(beams, svg.radial(128, 128, 126, ("#fff2a8", 0.95), (GOLD, 0)))
    return svg.glow(128, 128, 90, "#fff2a8", 0.9)


def stone_aura():
    """The nine-stone overlay's aura: two bursts behind the stone's title, turning against each other and breathing."""
    bones = [{"name": "root"}, {"name": "outer", "parent": "root"}, {"name": "inner", "parent": "root"}]
    slots = [{"bone": "outer", "sprite": "burst", "name": "outer", "tint": GOLD, "alpha": 0.5, "additive": True},
             {"bone": "inner", "sprite": "burst", "name": "inner", "tint": VIOLET, "scale": 0.7, "alpha": 0.6,
              "additive": True}]
    glow = {"length": 6.0,
            "bones": {"outer": {"rotate": [[0, 0], [6.0, 360]], "scale": [[0, 1, 1], [3.0, 1.12, 1.12], [6.0, 1, 1]]},
                      "inner": {"rotate": [[0, 0], [6.0, -360]]}},
            "slots": {"outer": {"alpha": [[0, 0.35], [3.0, 0.6], [6.0, 0.35]]},
                      "inner": {"alpha": [[0, 0.6], [1.5, 0.3], [3.0, 0.6], [4.5, 0.3], [6.0, 0.6]]}}}
    return json.dumps({"folder": "sprites/items/", "bones": bones, "slots": slots, "animations": {"glow": glow}},
                      indent=1) + "\n"


def generate():
    document = json.loads((pathlib.Path(__file__).resolve().parents[2] / "assets/data/gameconfig.json").read_text())

    for hero in HERO_COLORS:
        yield portrait(hero).file(f"sprites/hero/hero{hero:03}")
        yield soul(hero, False).file(f"sprites/hero/hero{hero:03}s")
        yield soul(hero, True).file(f"sprites/hero/hero{hero:03}on")
        yield soul(hero, True).file(f"sprites/hero/hero{hero:03}r")
        yield ring(hero).file(f"sprites/icon/ring_hero/ring{hero:02}")
    yield unknown_portrait().file("sprites/hero/unknown")
    yield "sprites/ninestone/aura.rig.json", stone_aura()

    for config in document["HeroFightSkillConfigs"]:
        yield skill(config).file(f"sprites/skill/{config['UniqNumber']:03}")

    relics = sorted({row["ItemNumber"] for row in document["RelicConfigScript"]})
    for index, number in enumerate(relics):
        svg = item()
        RELICS[index % len(RELICS)](svg)
        yield svg.file(f"sprites/relic/{number:04}")

    kinds = {"King": 1, "Sword1": 2, "Sword2": 3, "Sword3": 4, "Dark": 5, "Ground": 6, "Water": 7, "Fire": 8,
             "Potion": 9}
    seen = {}
    for config in document["NineStoneItemConfigs"]:
        kind = kinds[config["Id"]]
        variant = seen.setdefault(kind, 0)
        seen[kind] += 1
        stone = nine_stone(kind, variant % len(STONE_SHADES))
        yield stone.file(f"sprites/ninestone/item/{config['ItemNumber']:02}")
        # The draw's reels show the same stone.
        yield stone.file(f"sprites/ninestone/slot/{config['ItemNumber']:04}")
    for title, kind in (("king", 1), ("sword", 2), ("dark", 5), ("ground", 6), ("water", 7), ("fire", 8), ("potion", 9)):
        yield nine_stone(kind, 0).file(f"sprites/ninestone/title/{title}")

    slots = {"Weapon": 0, "Body": 1, "Hand": 2, "Ring": 3, "Foot": 4}
    heroes = {config["HeroID"]: config["UniqNum"] for config in document["HeroConfigs"]}
    for config in document["HeroPartsItemConfigs"]:
        picture = part(heroes[config["HeroID"]], slots[config["PartID"]], min(config["MakeIndex"], len(TIERS) - 1))
        yield picture.file(f"sprites/hero_part/{config['ItemUniqNum']:04}")
    for config in document["PartsConsumItemConfigs"]:
        yield material(config["ItemNumber"]).file(f"sprites/consum_items/{config['ItemNumber']:05}")
    for config in document["HeroPartsBuildBuffItemConfig"]:
        yield build_buff(config["ItemNumber"]).file(f"sprites/hero_part_probabilityUp/{config['ItemNumber']:05}")

    for name in ATTRIBUTES:
        yield attribute(name).file(f"sprites/attr/{name}")
    for grade in range(len(GRADE_COLORS)):
        yield grade_frame(grade, False).file(f"sprites/grade/frame{grade}")
        yield grade_frame(grade, True).file(f"sprites/grade/stone{grade}")
    yield stone_socket().file("sprites/grade/stone_socket")
    for name, (color, stone) in REWARD_FRAMES.items():
        yield frame(color, stone, False).file(f"sprites/reward_item_frame/{name}")
    for stage in sorted({row["BossStage"] for row in document["BossFightConfigs"]}):
        yield boss_emblem(stage).file(f"sprites/boss_stage_icon/BossChoiceImg{stage}")
    yield grade_mark().file("sprites/items/grade_mark")
    yield burst().file("sprites/items/burst")
