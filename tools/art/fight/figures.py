"""The fighters: four heroes and every monster and boss, as cut-out rigs.

Each figure is a handful of parts hung on the bones of one body plan. A plan says where the bones are and how they
move; a figure says what each part looks like. Figures face right; the game mirrors the monsters. Every rig has idle,
run, attack, damage, death and win, the heroes skill1 to skill3 as well, the bones "body", "head" and "weapon1", and
one "attack" event in each attack motion (and in each round of a looping skill).
"""
import json
import math

from art.kit import (BONE, BRONZE, GOLD, INK, STEEL, WHITE, WOOD, Svg, blob, circle, dark, ellipse, light, mirrored,
                     mix, poly, polyline, rect, star)

BACK_TINT = "#a49cc0"


# ---------------------------------------------------------------- parts

def limb(length, width, color, end=None, end_color=None):
    """A limb hanging from its top: rounded, thicker at the top, with a hand, boot or claw at the end."""
    w, h = width + 8, length + width + 8
    svg = Svg(w, h, pivot=(w / 2, width / 2 + 4))
    cx = w / 2
    svg.shape(blob((cx - width / 2, 4), (cx + width / 2, 4), (cx + width * 0.38, length),
                   (cx - width * 0.38, length)), color, 3)
    if end == "boot":
        svg.shape(rect(cx - width * 0.5, length - 6, width * 1.05, width * 0.7, 5), end_color or dark(color, 0.4), 3)
    elif end == "hand":
        svg.shape(circle(cx, length, width * 0.42), end_color or "#e9b48c", 3)
    elif end == "claw":
        svg.shape(poly((cx - width * 0.45, length - 4), (cx + width * 0.5, length - 4), (cx + width * 0.75, length + 10),
                       (cx, length + 4), (cx - width * 0.4, length + 10)), end_color or BONE, 2.5)
    svg.shine(rect(cx - width * 0.3, 8, width * 0.25, length * 0.6, 4), 0.3)
    return svg


def weapon(kind, scale=1.0):
    """Drawn pointing up from its grip, which is the pivot."""
    length = 150 * scale
    w, h = 70 * scale, length + 30
    svg = Svg(w, h, pivot=(w / 2, h - 18))
    cx, grip = w / 2, h - 18
    if kind in ("sword", "greatsword", "rusty", "sabre", "khopesh"):
        blade = STEEL if kind != "rusty" else "#a2744a"
        top = 10
        if kind == "sabre":
            svg.shape(f"M{cx - 5} {grip - 22}Q{cx - 8} {top + 50} {cx + 14} {top}Q{cx + 6} {top + 60} {cx + 6} {grip - 22}Z",
                      blade, 3)
        elif kind == "khopesh":
            svg.shape(f"M{cx - 4} {grip - 22}L{cx - 4} {top + 60}Q{cx - 4} {top} {cx + 26} {top + 8}"
                      f"Q{cx + 6} {top + 20} {cx + 5} {top + 60}L{cx + 5} {grip - 22}Z", "#e0c46a", 3)
        else:
            half = 9 * scale if kind != "greatsword" else 13 * scale
            svg.shape(poly((cx - half, grip - 22), (cx - half, top + 24), (cx, top), (cx + half, top + 24),
                           (cx + half, grip - 22)), blade, 3)
            svg.line(polyline((cx, top + 18), (cx, grip - 28)), dark(blade, 0.3), 2)
            if kind == "rusty":
                svg.fill(circle(cx - 3, top + 60, 5) + circle(cx + 3, top + 92, 4), "#6d3f22", 0.8)
        svg.shape(rect(cx - 22 * scale, grip - 24, 44 * scale, 8, 3), GOLD if kind != "rusty" else BRONZE, 3)
        svg.rod(polyline((cx, grip - 16), (cx, grip + 10)), WOOD, 8)
    elif kind == "staff" or kind == "skullstaff" or kind == "lantern":
        svg.rod(polyline((cx, grip + 12), (cx + 2, 26)), WOOD, 9)
        if kind == "staff":
            svg.shape(blob((cx - 16, 30), (cx - 12, 4), (cx + 14, 4), (cx + 16, 30)), "#5fa04a", 3)
            svg.glow(cx, 18, 22, "#c8ff7a", 0.9).shape(circle(cx, 18, 8), "#d8ff9a", 2)
        elif kind == "skullstaff":
            svg.shape(blob((cx - 15, 10), (cx + 15, 10), (cx + 13, 30), (cx - 13, 30)), BONE, 3)
            svg.fill(circle(cx - 6, 18, 4) + circle(cx + 6, 18, 4), INK)
            svg.glow(cx, 18, 20, "#9cff6a", 0.5)
        else:
            svg.line(polyline((cx + 2, 26), (cx + 18, 26), (cx + 18, 36)), INK, 3)
            svg.glow(cx + 18, 46, 22, "#ffd866", 0.9).shape(rect(cx + 10, 36, 16, 20, 4), GOLD, 2.5)
    elif kind in ("axe", "club"):
        svg.rod(polyline((cx, grip + 12), (cx, 24)), WOOD, 10)
        if kind == "axe":
            svg.shape(f"M{cx} {24}Q{cx + 34} {4} {cx + 36} {36}Q{cx + 38} {66} {cx} {56}Z", STEEL, 3)
            svg.shape(f"M{cx} {30}Q{cx - 18} {22} {cx - 20} {40}Q{cx - 18} {56} {cx} {50}Z", STEEL, 3)
        else:
            svg.shape(blob((cx - 14, 20), (cx - 10, 0), (cx + 10, 0), (cx + 18, 24), (cx + 10, 70), (cx - 8, 70)),
                      "#8a5a34", 3)
            svg.fill(circle(cx - 4, 20, 3) + circle(cx + 8, 40, 3), INK, 0.6)
    return svg


def shield(color):
    svg = Svg(70, 90, pivot=(35, 40))
    svg.shape("M6 8Q35 0 64 8Q66 52 35 86Q4 52 6 8Z", GOLD, 3)
    svg.shape("M12 14Q35 8 58 14Q58 50 35 76Q12 50 12 14Z", color, 2)
    svg.fill(star(35, 38, 12, 5, 4), light(GOLD), 1, INK, 2)
    return svg.shine("M14 16Q35 10 56 16L54 28Q35 22 16 28Z", 0.35)


def torso(color, trim, width=64, height=86, kind="tunic"):
    svg = Svg(width + 10, height + 10, pivot=(width / 2 + 5, height - 4))
    x0, x1 = 5, width + 5
    if kind == "robe":
        svg.shape(blob((x0 + 8, 6), (x1 - 8, 6), (x1 + 2, height + 2), (x0 - 2, height + 2)), color, 3)
    elif kind == "ribs":
        svg.shape(blob((x0 + 10, 6), (x1 - 10, 6), (x1 - 6, height - 10), (x0 + 6, height - 10)), dark(BONE, 0.15), 3)
        for y in range(18, height - 20, 14):
            svg.line(polyline((x0 + 12, y), (x1 - 12, y)), INK, 3)
        svg.rod(polyline(((x0 + x1) / 2, 6), ((x0 + x1) / 2, height)), BONE, 6)
        return svg
    else:
        svg.shape(rect(x0 + 4, 4, width - 8, height - 6, 18), color, 3)
    svg.fill(rect(x0 + 2, height - 24, width - 4, 12, 4), trim, 1, INK, 2.5)
    svg.shape(circle((x0 + x1) / 2, height - 18, 6), GOLD, 2)
    return svg.shine(rect(x0 + 12, 10, width * 0.22, height * 0.5, 8), 0.3)


def head(style, skin, accent, size=62):
    """A head seen from the side, facing right; the pivot is the neck."""
    s = size
    svg = Svg(s + 40, s + 46, pivot=(s / 2 + 20, s + 30))
    cx, cy = s / 2 + 20, s / 2 + 22
    r = s / 2
    back = {"hood": accent, "bearhood": "#6b4a30", "hair": "#e8e2cc", "veil": "#e6e4f0"}.get(style)
    if back:
        svg.shape(blob((cx - r - 8, cy - 4), (cx - r + 2, cy - r - 6), (cx + r, cy - r - 4), (cx - r - 10, cy + r + 16)),
                  back, 3)
    if style == "skull" or style == "crown":
        svg.shape(blob((cx - r, cy - r * 0.2), (cx - r * 0.6, cy - r), (cx + r * 0.7, cy - r), (cx + r, cy),
                       (cx + r * 0.6, cy + r * 0.9), (cx - r * 0.3, cy + r * 0.8)), BONE, 3)
        svg.fill(circle(cx + r * 0.35, cy - r * 0.05, r * 0.22), INK).fill(circle(cx + r * 0.35, cy, r * 0.08),
                                                                           "#ff5a3a")
        svg.line(polyline((cx + r * 0.1, cy + r * 0.55), (cx + r * 0.8, cy + r * 0.5)), INK, 2.5)
        if style == "crown":
            svg.shape(poly((cx - r * 0.8, cy - r * 0.7), (cx - r * 0.8, cy - r * 1.4), (cx - r * 0.4, cy - r),
                           (cx, cy - r * 1.5), (cx + r * 0.4, cy - r), (cx + r * 0.8, cy - r * 1.4),
                           (cx + r * 0.8, cy - r * 0.7)), GOLD, 3)
        return svg
    if style == "mummy":
        svg.shape(circle(cx, cy, r), "#d8c8a0", 3)
        for y in range(-2, 3):
            svg.line(polyline((cx - r * 0.9, cy + y * r * 0.35), (cx + r * 0.9, cy + y * r * 0.35 + 4)), "#a8966c", 2.5)
        svg.fill(circle(cx + r * 0.45, cy - r * 0.1, r * 0.14), "#ffd23a")
        return svg
    if style == "helm" or style == "darkhelm":
        metal = STEEL if style == "helm" else "#3a3550"
        svg.shape(blob((cx - r, cy + r * 0.6), (cx - r, cy - r), (cx + r, cy - r), (cx + r * 1.05, cy + r * 0.7)), metal, 3)
        svg.fill(rect(cx + r * 0.1, cy - r * 0.1, r * 0.85, r * 0.2, 3), INK)
        if style == "helm":
            svg.shape(blob((cx - r * 0.4, cy - r * 0.9), (cx - r * 0.1, cy - r * 1.6), (cx - r * 1.6, cy - r * 1.5),
                           (cx - r * 1.4, cy - r * 0.6)), accent, 3)
        else:
            svg.fill(circle(cx + r * 0.55, cy, r * 0.09), "#ff3a3a")
            svg.shape(poly((cx - r * 0.2, cy - r * 0.9), (cx - r * 0.9, cy - r * 1.7), (cx - r * 0.55, cy - r * 0.8)),
                      "#3a3550", 2.5)
        return svg.shine(rect(cx - r * 0.6, cy - r * 0.85, r * 0.5, r * 0.6, 6), 0.35)
    # A face: skin, an eye and a mouth, and whatever sits on top.
    svg.shape(blob((cx - r, cy), (cx - r * 0.7, cy - r), (cx + r * 0.8, cy - r), (cx + r * 1.08, cy + r * 0.1),
                   (cx + r * 0.7, cy + r), (cx - r * 0.5, cy + r * 0.9)), skin, 3)
    eye = "#ffe066" if style in ("goblin", "imp", "kobold", "troll", "yeti") else INK
    svg.fill(ellipse(cx + r * 0.45, cy - r * 0.1, r * 0.13, r * 0.17), eye, 1, INK, 1.5)
    svg.line(polyline((cx + r * 0.4, cy + r * 0.45), (cx + r * 0.85, cy + r * 0.38)), dark(skin, 0.5), 2.5)
    if style == "antlers":
        svg.fill(blob((cx - r * 0.9, cy - r * 0.6), (cx + r * 0.5, cy - r * 1.05), (cx - r * 1.2, cy + r * 1.6),
                      (cx - r * 1.3, cy)), "#efe6cf", 1, INK, 3)
        svg.rod(polyline((cx - r * 0.2, cy - r * 0.9), (cx - r * 0.5, cy - r * 1.6), (cx - r * 0.9, cy - r * 1.9)),
                "#b58a5a", 5)
        svg.rod(polyline((cx - r * 0.5, cy - r * 1.6), (cx - r * 0.1, cy - r * 2.0)), "#b58a5a", 4)
        svg.fill(rect(cx - r * 0.8, cy - r * 0.95, r * 1.5, r * 0.18, 3), "#5fa04a", 1, INK, 2)
    elif style == "bearhood":
        svg.shape(blob((cx - r * 1.1, cy - r * 0.3), (cx - r * 0.6, cy - r * 1.3), (cx + r * 0.9, cy - r * 1.2),
                       (cx + r * 1.1, cy - r * 0.5)), "#7a5436", 3)
        svg.shape(circle(cx - r * 0.5, cy - r * 1.15, r * 0.25), "#7a5436", 2.5)
        svg.fill(blob((cx - r * 0.2, cy + r * 0.2), (cx + r * 1.0, cy + r * 0.3), (cx + r * 0.5, cy + r * 1.6),
                      (cx - r * 0.4, cy + r * 1.1)), "#c9702c", 1, INK, 2.5)
    elif style == "mask":
        svg.fill(rect(cx - r * 0.1, cy - r * 0.35, r * 1.15, r * 0.5, 5), "#141018", 1, INK, 2)
        svg.fill(ellipse(cx + r * 0.5, cy - r * 0.1, r * 0.12, r * 0.1), "#ff4a5a")
        svg.shape(blob((cx - r, cy - r * 0.2), (cx - r * 0.8, cy - r * 1.1), (cx + r * 0.9, cy - r * 1.1),
                       (cx + r * 0.2, cy - r * 0.6)), "#1e1a26", 3)
    elif style == "hood":
        svg.shape(blob((cx - r * 1.1, cy), (cx - r * 0.6, cy - r * 1.4), (cx + r * 1.1, cy - r * 0.9),
                       (cx + r * 0.1, cy - r * 0.5)), accent, 3)
    elif style in ("goblin", "imp", "kobold"):
        svg.shape(poly((cx - r * 0.6, cy - r * 0.4), (cx - r * 1.6, cy - r * 0.9), (cx - r * 0.7, cy + r * 0.1)), skin, 3)
        if style == "imp":
            svg.shape(poly((cx - r * 0.1, cy - r * 0.8), (cx + r * 0.1, cy - r * 1.6), (cx + r * 0.4, cy - r * 0.8)),
                      BONE, 2.5)
        if style == "kobold":
            svg.fill(poly((cx + r * 0.9, cy + r * 0.1), (cx + r * 1.5, cy + r * 0.3), (cx + r * 0.9, cy + r * 0.6)),
                     skin, 1, INK, 2.5)
    elif style == "horns":
        for dx in (-0.4, 0.3):
            svg.shape(f"M{cx + r * dx} {cy - r * 0.8}Q{cx + r * (dx - 0.5)} {cy - r * 1.9} {cx + r * (dx + 0.3)} "
                      f"{cy - r * 1.8}Q{cx + r * (dx + 0.1)} {cy - r * 1.3} {cx + r * (dx + 0.3)} {cy - r * 0.8}Z",
                      "#2a1a1a", 2.5)
        svg.glow(cx + r * 0.45, cy - r * 0.1, r * 0.4, "#ffb02a", 0.8)
    elif style in ("troll", "yeti"):
        fur = "#eef4ff" if style == "yeti" else dark(skin, 0.2)
        svg.shape(blob((cx - r, cy - r * 0.3), (cx - r * 0.2, cy - r * 1.25), (cx + r * 0.9, cy - r * 0.8),
                       (cx + r * 0.2, cy - r * 0.4)), fur, 3)
        svg.fill(poly((cx + r * 0.4, cy + r * 0.6), (cx + r * 0.5, cy + r * 0.2), (cx + r * 0.6, cy + r * 0.6)), BONE,
                 1, INK, 1.5)
    elif style == "hair":
        svg.shape(blob((cx - r * 1.0, cy), (cx - r * 0.6, cy - r * 1.2), (cx + r * 1.0, cy - r * 1.0),
                       (cx + r * 0.2, cy - r * 0.55)), "#e8e2cc", 3)
    return svg.shine(rect(cx - r * 0.5, cy - r * 0.8, r * 0.5, r * 0.4, 6), 0.25)


def cape(color, length=120):
    svg = Svg(70, length + 10, pivot=(50, 6))
    svg.shape(blob((44, 4), (58, 4), (60, length * 0.6), (34, length), (6, length + 4), (24, length * 0.5)), color, 3)
    return svg


def blob_body(color, inner=None, crust=None):
    svg = Svg(140, 120, pivot=(70, 112))
    svg.shape(blob((10, 110), (4, 70), (30, 18), (80, 6), (124, 40), (136, 110)), color, 4)
    if inner:
        svg.fill(ellipse(60, 78, 18, 8) + circle(86, 84, 7), inner, 0.7)
    if crust:
        for x, y in ((40, 40), (78, 28), (104, 62), (30, 86)):
            svg.fill(poly((x - 12, y), (x, y - 10), (x + 14, y - 2), (x + 8, y + 10)), crust, 1, INK, 2.5)
        svg.glow(70, 80, 40, "#ffb03a", 0.45)
    svg.fill(ellipse(96, 56, 11, 14), WHITE, 1, INK, 2.5).fill(circle(100, 58, 5), INK)
    svg.fill(ellipse(72, 58, 9, 12), WHITE, 1, INK, 2.5).fill(circle(76, 60, 4), INK)
    svg.line(f"M76 84Q92 96 110 82", INK, 3)
    return svg.shine(blob((36, 40), (62, 20), (58, 36), (38, 58)), 0.45)


def sprout():
    svg = Svg(60, 60, pivot=(30, 56))
    svg.rod(polyline((30, 56), (30, 26)), "#5a9a3a", 5)
    svg.shape(blob((30, 28), (6, 14), (10, 4), (30, 22)), "#7fd04a", 2.5)
    return svg.shape(blob((30, 26), (54, 10), (50, 2), (30, 20)), "#7fd04a", 2.5)


def beast_body(color, belly, mane=None, length=160):
    svg = Svg(length + 20, 100, pivot=(length / 2 + 10, 60))
    svg.shape(blob((14, 50), (30, 14), (length - 10, 10), (length + 8, 44), (length - 20, 86), (24, 82)), color, 4)
    svg.fill(blob((40, 80), (length - 40, 76), (length - 50, 60), (50, 62)), belly, 0.8)
    if mane:
        for i in range(5):
            x = length - 40 + i * 8
            svg.fill(poly((x - 20, 20), (x - 6, -4 + (i % 2) * 8), (x + 4, 24)), mane, 1, INK, 2.5)
        svg.glow(length - 20, 20, 40, mane, 0.5)
    return svg.shine(blob((40, 20), (length - 40, 16), (length - 50, 30), (44, 34)), 0.3)


def beast_head(color, style="wolf"):
    svg = Svg(120, 100, pivot=(30, 62))
    if style == "bear":
        svg.shape(blob((14, 30), (40, 10), (90, 24), (116, 52), (96, 82), (24, 84)), color, 4)
        svg.fill(poly((84, 66), (90, 96), (98, 64)), BONE, 1, INK, 2.5)
        svg.fill(poly((64, 70), (70, 98), (76, 70)), BONE, 1, INK, 2.5)
        svg.shape(circle(30, 18, 12), color, 3)
    else:
        svg.shape(blob((14, 40), (36, 18), (74, 30), (116, 52), (110, 66), (70, 76), (22, 78)), color, 4)
        svg.shape(poly((28, 30), (36, 0), (52, 26)), color, 3)
        svg.fill(poly((96, 64), (100, 74), (104, 63)), WHITE, 1, INK, 1.5)
    svg.fill(circle(112, 52, 5), INK)
    svg.fill(ellipse(68, 40, 6, 5), "#ffe066", 1, INK, 2).fill(circle(70, 40, 2.5), INK)
    return svg.shine(blob((30, 30), (70, 30), (60, 40), (30, 44)), 0.3)


def tail(color, kind="bushy"):
    svg = Svg(90, 60, pivot=(84, 14))
    if kind == "sting":
        svg.rod("M84 14Q30 10 20 40", color, 12)
        return svg.shape(poly((20, 30), (6, 52), (30, 44)), "#d9404a", 2.5)
    return svg.shape(blob((84, 8), (40, 4), (6, 30), (20, 40), (60, 26), (86, 24)), color, 3)


def wing(color, membrane, size=1.0):
    w, h = 150 * size, 110 * size
    svg = Svg(w, h, pivot=(w - 10, h - 20))
    tip = (8, 8)
    svg.fill(poly((w - 10, h - 20), tip, (w * 0.3, h * 0.55), (w * 0.45, h * 0.8), (w * 0.7, h * 0.7)), membrane, 1,
             INK, 3)
    svg.rod(polyline((w - 10, h - 20), (w * 0.55, h * 0.25), tip), color, 6)
    return svg


def bird_body(color, kind):
    svg = Svg(110, 100, pivot=(55, 60))
    if kind == "gargoyle":
        svg.shape(blob((20, 30), (54, 10), (92, 30), (96, 80), (24, 84)), color, 4)
        svg.shape(poly((40, 18), (36, -4 + 10), (54, 16)), color, 3)
        svg.fill(circle(80, 40, 5), "#ff5a3a")
    elif kind == "imp":
        svg.shape(blob((26, 40), (56, 16), (90, 36), (84, 84), (34, 86)), color, 4)
        svg.shape(poly((60, 20), (64, 0), (74, 22)), BONE, 2.5)
        svg.fill(circle(82, 44, 5), "#ffe066", 1, INK, 1.5)
        svg.glow(56, 60, 40, "#ff8a2a", 0.5)
    else:
        svg.shape(blob((20, 50), (50, 20), (92, 36), (96, 70), (40, 86)), color, 4)
        svg.shape(poly((54, 24), (50, 0), (68, 20)), color, 3)
        svg.fill(circle(82, 46, 5), "#ff4a4a")
        svg.fill(poly((88, 60), (92, 72), (96, 58)), WHITE, 1, INK, 1.5)
    return svg.shine(blob((36, 34), (64, 24), (60, 36), (40, 44)), 0.3)


def crawler_body(color, shell=None, size=1.0):
    w, h = 160 * size, 90 * size
    svg = Svg(w, h, pivot=(w / 2, h * 0.6))
    svg.shape(blob((8, h * 0.6), (w * 0.2, 8), (w * 0.6, 10), (w - 8, h * 0.5), (w * 0.7, h - 6), (w * 0.2, h - 6)),
              color, 4)
    if shell:
        for i in range(3):
            svg.gem(w * (0.3 + i * 0.17), h * 0.35, 11 * size, shell, 2.5)
    return svg.shine(blob((w * 0.2, 20), (w * 0.6, 16), (w * 0.55, 30), (w * 0.25, 34)), 0.3)


def crawler_head(color, eyes="#ff4a4a", pincers=False):
    svg = Svg(80, 70, pivot=(16, 36))
    svg.shape(blob((10, 20), (40, 8), (70, 26), (66, 56), (14, 58)), color, 3.5)
    for x, y in ((46, 26), (56, 32), (40, 36)):
        svg.fill(circle(x, y, 4.5), eyes, 1, INK, 1.5)
    if pincers:
        svg.shape("M60 44Q90 40 84 16Q78 36 58 36Z", dark(color, 0.2), 2.5)
    else:
        svg.fill(poly((62, 50), (70, 68), (56, 56)), BONE, 1, INK, 2)
    return svg


def crawler_leg(color):
    svg = Svg(30, 90, pivot=(15, 8))
    return svg.rod(polyline((15, 8), (24, 40), (10, 84)), color, 7)


def robe(color, trim, length=130):
    svg = Svg(110, length + 20, pivot=(55, 10))
    svg.shape(blob((36, 8), (74, 8), (96, length * 0.7), (104, length + 10), (78, length - 6), (56, length + 14),
                   (32, length - 4), (8, length + 10), (18, length * 0.7)), color, 4)
    svg.line(f"M34 24Q52 {length * 0.5} 30 {length}", trim, 3, 0.7)
    return svg.shine(blob((40, 20), (60, 20), (46, 80), (36, 80)), 0.25)


def wraith_head(hood, face, glow):
    svg = Svg(90, 90, pivot=(45, 76))
    svg.shape(blob((10, 80), (14, 20), (50, 4), (84, 30), (80, 80)), hood, 4)
    svg.fill(blob((36, 74), (38, 36), (70, 34), (74, 70)), face, 1, INK, 2.5)
    return svg.glow(62, 50, 14, glow, 0.95).fill(circle(62, 50, 4), WHITE)


def segment(color, belly, size):
    svg = Svg(size + 16, size + 16, pivot=(size / 2 + 8, size / 2 + 8))
    c = size / 2 + 8
    svg.shape(circle(c, c, size / 2), color, 4)
    svg.fill(ellipse(c, c + size * 0.22, size * 0.38, size * 0.18), belly, 0.8)
    for i in range(3):
        svg.line(f"M{c - size * 0.3 + i * size * 0.2} {c - size * 0.35}l6 8", dark(color, 0.4), 2.5)
    return svg.shine(ellipse(c - size * 0.15, c - size * 0.2, size * 0.2, size * 0.1), 0.35)


def serpent_head(color, hood=None, horns=False, size=1.0):
    w, h = 130 * size, 100 * size
    svg = Svg(w, h, pivot=(24 * size, h * 0.6))
    if hood:
        svg.shape(blob((4, h * 0.2), (w * 0.3, 4), (w * 0.4, h * 0.5), (w * 0.3, h - 4), (4, h * 0.8)), hood, 3)
    svg.shape(blob((14, h * 0.4), (w * 0.4, h * 0.2), (w - 6, h * 0.45), (w - 10, h * 0.62), (w * 0.4, h * 0.82),
                   (14, h * 0.75)), color, 4)
    svg.fill(ellipse(w * 0.55, h * 0.4, 6 * size, 5 * size), "#ffd23a", 1, INK, 2)
    svg.fill(poly((w * 0.8, h * 0.64), (w * 0.84, h * 0.8), (w * 0.88, h * 0.63)), WHITE, 1, INK, 1.5)
    if horns:
        for x in (0.3, 0.45):
            svg.shape(poly((w * x, h * 0.28), (w * (x - 0.18), 2), (w * (x + 0.06), h * 0.26)), BONE, 2.5)
    return svg.shine(ellipse(w * 0.4, h * 0.32, w * 0.2, h * 0.06), 0.35)


# ---------------------------------------------------------------- motions
# A key is [time, value...]. Bones not keyed stay at rest.

def _loop(length, *keys):
    return [[round(length * t, 3), *v] for t, *v in keys]


def humanoid_motions(heavy=False, ranged=False):
    s = 1.25 if heavy else 1.0
    strike = -70 if not ranged else -100
    a = {
        "idle": {"length": 1.2, "bones": {
            "body": {"move": _loop(1.2, (0, 0, 0), (0.5, 0, 3), (1, 0, 0))},
            "head": {"rotate": _loop(1.2, (0, 0), (0.5, 3), (1, 0))},
            "armF": {"rotate": _loop(1.2, (0, -4), (0.5, 4), (1, -4))},
            "armB": {"rotate": _loop(1.2, (0, 4), (0.5, -4), (1, 4))}}},
        "run": {"length": 0.6, "bones": {
            "body": {"move": _loop(0.6, (0, 0, 0), (0.25, 0, -8), (0.5, 0, 0), (0.75, 0, -8), (1, 0, 0)),
                     "rotate": [[0, 8]]},
            "legF": {"rotate": _loop(0.6, (0, -38), (0.5, 36), (1, -38))},
            "legB": {"rotate": _loop(0.6, (0, 36), (0.5, -38), (1, 36))},
            "armF": {"rotate": _loop(0.6, (0, 24), (0.5, -30), (1, 24))},
            "armB": {"rotate": _loop(0.6, (0, -30), (0.5, 24), (1, -30))}}},
        "attack": {"length": 0.7 * s, "bones": {
            "body": {"rotate": _loop(0.7 * s, (0, 0), (0.35, -10), (0.55, 14, "out"), (1, 0)),
                     "move": _loop(0.7 * s, (0, 0, 0), (0.35, -6, 0), (0.55, 16, 0), (1, 0, 0))},
            "armF": {"rotate": _loop(0.7 * s, (0, 0), (0.35, 150, "in"), (0.55, strike, "out"), (1, 0))},
            "weapon1": {"rotate": _loop(0.7 * s, (0, 0), (0.35, 20), (0.55, 70), (1, 0))},
            "armB": {"rotate": _loop(0.7 * s, (0, 0), (0.35, -30), (0.55, 30), (1, 0))},
            "legF": {"rotate": _loop(0.7 * s, (0, 0), (0.55, -22), (1, 0))},
            "legB": {"rotate": _loop(0.7 * s, (0, 0), (0.55, 18), (1, 0))}},
            "events": [[round(0.7 * s * 0.55, 3), "attack"]]},
        "damage": {"length": 0.4, "bones": {
            "body": {"rotate": [[0, 0], [0.08, -14, "out"], [0.4, 0]], "move": [[0, 0, 0], [0.08, -14, 0], [0.4, 0, 0]]},
            "head": {"rotate": [[0, 0], [0.08, -16], [0.4, 0]]}}},
        "death": {"length": 1.0, "bones": {
            "root": {"rotate": [[0, 0], [0.25, -20], [0.7, -88, "in"], [1, -90]],
                     "move": [[0, 0, 0], [0.7, -30, -10], [1, -30, -10]]},
            "armF": {"rotate": [[0, 0], [0.7, 60]]}, "armB": {"rotate": [[0, 0], [0.7, -40]]}}},
        "win": {"length": 0.9, "bones": {
            "body": {"move": [[0, 0, 0], [0.3, 0, -18, "out"], [0.6, 0, 0, "in"], [0.9, 0, 0]]},
            "armF": {"rotate": [[0, 0], [0.3, 160], [0.9, 160]]},
            "weapon1": {"rotate": [[0, 0], [0.3, -40], [0.9, -40]]},
            "head": {"rotate": [[0, 0], [0.3, -12], [0.9, -12]]}}},
    }
    return a


def hero_skills():
    """Each loops until the fight moves the hero on; every round lands one hit."""
    return {
        "skill1": {"length": 0.5, "bones": {
            "body": {"rotate": [[0, 0], [0.5, 360, "linear"]], "move": [[0, 0, -10], [0.25, 0, -26], [0.5, 0, -10]]},
            "armF": {"rotate": [[0, -90]]}, "weapon1": {"rotate": [[0, 60]]}},
            "slots": {"aura": {"alpha": [[0, 0.9], [0.5, 0.9]]}},
            "events": [[0.25, "attack"]]},
        "skill2": {"length": 0.7, "bones": {
            "root": {"move": [[0, 0, 0], [0.25, 10, -90, "out"], [0.45, 30, 0, "in"], [0.7, 0, 0]]},
            "armF": {"rotate": [[0, 0], [0.25, 170], [0.45, -80, "out"], [0.7, 0]]},
            "weapon1": {"rotate": [[0, 0], [0.45, 80], [0.7, 0]]},
            "legF": {"rotate": [[0, 0], [0.25, -50], [0.45, 0]]}, "legB": {"rotate": [[0, 0], [0.25, 40], [0.45, 0]]}},
            "slots": {"aura": {"alpha": [[0, 0], [0.3, 1], [0.7, 0]]}},
            "events": [[0.45, "attack"]]},
        "skill3": {"length": 0.36, "bones": {
            "body": {"move": [[0, 0, 0], [0.1, 22, 0], [0.36, 0, 0]], "rotate": [[0, 0], [0.1, 16], [0.36, 0]]},
            "armF": {"rotate": [[0, 100], [0.1, -90, "out"], [0.36, 100]]},
            "weapon1": {"rotate": [[0, 0], [0.1, 80], [0.36, 0]]}},
            "slots": {"aura": {"alpha": [[0, 0.5], [0.1, 1], [0.36, 0.5]]}},
            "events": [[0.1, "attack"]]},
    }


def creature_motions(kind):
    """Motions for the plans without arms and legs of their own: a lunge of the whole body and a bite or a sting."""
    hover = kind in ("flyer", "wraith")
    bob = 10 if hover else 4
    a = {
        "idle": {"length": 1.0, "bones": {
            "body": {"move": [[0, 0, 0], [0.5, 0, -bob], [1, 0, 0]],
                     "scale": [[0, 1, 1], [0.5, 1.03, 0.97], [1, 1, 1]]},
            "head": {"rotate": [[0, 0], [0.5, -4], [1, 0]]}}},
        "run": {"length": 0.5, "bones": {
            "body": {"move": [[0, 0, 0], [0.25, 0, -14 if kind != "wraith" else -6], [0.5, 0, 0]],
                     "rotate": [[0, 4], [0.25, -4], [0.5, 4]]}}},
        "attack": {"length": 0.7, "bones": {
            "body": {"move": [[0, 0, 0], [0.3, -18, 0], [0.45, 34, 6, "out"], [0.7, 0, 0]],
                     "rotate": [[0, 0], [0.3, -10], [0.45, 12], [0.7, 0]],
                     "scale": [[0, 1, 1], [0.3, 0.9, 1.08], [0.45, 1.12, 0.92], [0.7, 1, 1]]},
            "head": {"rotate": [[0, 0], [0.3, -22], [0.45, 18], [0.7, 0]]},
            "weapon1": {"rotate": [[0, 0], [0.3, 70, "in"], [0.45, -50, "out"], [0.7, 0]]}},
            "events": [[0.45, "attack"]]},
        "damage": {"length": 0.4, "bones": {
            "body": {"move": [[0, 0, 0], [0.08, -16, 0, "out"], [0.4, 0, 0]],
                     "rotate": [[0, 0], [0.08, -10], [0.4, 0]]}}},
        "death": {"length": 1.0, "bones": {
            "body": {"move": [[0, 0, 0], [0.6, -20, 30 if hover else 10, "in"], [1, -20, 30 if hover else 10]],
                     "rotate": [[0, 0], [0.6, -70 if kind in ("beast", "crawler", "serpent") else -30]],
                     "scale": [[0, 1, 1], [0.6, 1.1, 0.5], [1, 1.1, 0.4]]}}},
        "win": {"length": 0.8, "bones": {
            "body": {"move": [[0, 0, 0], [0.3, 0, -24, "out"], [0.6, 0, 0, "in"], [0.8, 0, 0]]},
            "head": {"rotate": [[0, 0], [0.3, -20], [0.8, 0]]}}},
    }
    if kind == "beast":
        a["run"]["bones"].update({
            "legF1": {"rotate": [[0, -30], [0.25, 30], [0.5, -30]]}, "legB1": {"rotate": [[0, 30], [0.25, -30], [0.5, 30]]},
            "legF2": {"rotate": [[0, 30], [0.25, -30], [0.5, 30]]}, "legB2": {"rotate": [[0, -30], [0.25, 30], [0.5, -30]]},
            "tail": {"rotate": [[0, -10], [0.25, 10], [0.5, -10]]}})
    if kind == "crawler":
        legs = {f"leg{i}": {"rotate": [[0, -18 if i % 2 else 18], [0.25, 18 if i % 2 else -18], [0.5, -18 if i % 2 else 18]]}
                for i in range(6)}
        a["run"]["bones"].update(legs)
    if kind == "flyer" or kind == "dragon":
        flap = {"wingF": {"rotate": [[0, -30], [0.2, 30], [0.4, -30]]},
                "wingB": {"rotate": [[0, -20], [0.2, 36], [0.4, -20]]}}
        for name in ("idle", "run", "attack", "win"):
            a[name]["bones"].update({bone: {"rotate": [[t * a[name]["length"] / 0.4, v]
                                                       for t, v in keys["rotate"]]} for bone, keys in flap.items()})
    if kind == "wraith":
        for name in ("idle", "run"):
            a[name]["bones"]["armF"] = {"rotate": [[0, -20], [a[name]["length"] / 2, -8], [a[name]["length"], -20]]}
        a["attack"]["bones"]["armF"] = {"rotate": [[0, -20], [0.3, 140, "in"], [0.45, -100, "out"], [0.7, -20]]}
    if kind == "serpent" or kind == "dragon":
        for name in ("idle", "run"):
            length = a[name]["length"]
            for i, bone in enumerate(("seg1", "seg2", "seg3")):
                a[name]["bones"][bone] = {"move": [[0, 0, 0], [length * (0.25 + i * 0.15), 0, -8], [length, 0, 0]]}
    return a


# ---------------------------------------------------------------- figures

def humanoid(look):
    """Bones and slots of a figure on two legs; `look` holds its colours and gear."""
    size = look.get("size", 1.0)
    legs, arms = 70 * size, 62 * size
    tall = legs + 10
    bones = [
        {"name": "root"},
        {"name": "body", "parent": "root", "at": [0, -tall]},
        {"name": "head", "parent": "body", "at": [4, -look.get("torso", (64, 86))[1] + 12]},
        {"name": "legB", "parent": "body", "at": [-10 * size, -4]},
        {"name": "legF", "parent": "body", "at": [10 * size, -4]},
        {"name": "armB", "parent": "body", "at": [-14 * size, -look.get("torso", (64, 86))[1] + 26], "angle": 8},
        {"name": "armF", "parent": "body", "at": [16 * size, -look.get("torso", (64, 86))[1] + 26], "angle": -18},
        {"name": "weapon1", "parent": "armF", "at": [0, arms], "angle": look.get("grip", 55)},
    ]
    slots = []
    if look.get("cape"):
        slots.append({"bone": "body", "sprite": "cape", "at": [-6, -look.get("torso", (64, 86))[1] + 16]})
    slots += [
        {"bone": "armB", "sprite": "arm", "name": "armB", "tint": BACK_TINT},
        {"bone": "legB", "sprite": "leg", "name": "legB", "tint": BACK_TINT},
    ]
    if look.get("shield"):
        slots.append({"bone": "armB", "sprite": "shield", "at": [4, arms - 6]})
    slots += [
        {"bone": "legF", "sprite": "leg", "name": "legF"},
        {"bone": "body", "sprite": "torso"},
        {"bone": "head", "sprite": "head"},
    ]
    if look.get("weapon"):
        slots.append({"bone": "weapon1", "sprite": "weapon"})
    slots.append({"bone": "armF", "sprite": "arm", "name": "armF"})
    parts = {
        "leg": limb(legs, 24 * size, look["legs"], "boot", look.get("boots")),
        "arm": limb(arms, 20 * size, look["arms"], "hand", look.get("hands", look["skin"])),
        "torso": torso(look["body"], look["trim"], *look.get("torso", (64, 86)), kind=look.get("torso_kind", "tunic")),
        "head": head(look["head"], look["skin"], look.get("accent", look["trim"]), look.get("head_size", 62)),
    }
    if look.get("weapon"):
        parts["weapon"] = weapon(look["weapon"], look.get("weapon_scale", 1.0))
    if look.get("shield"):
        parts["shield"] = shield(look["shield"])
    if look.get("cape"):
        parts["cape"] = cape(look["cape"], look.get("cape_length", 110))
    motions = humanoid_motions(heavy=look.get("heavy", False), ranged=look.get("ranged", False))
    return bones, slots, parts, motions


def creature(kind, look):
    size = look.get("size", 1.0)
    bones, slots, parts = [{"name": "root"}], [], {}
    if kind == "blob":
        bones += [{"name": "body", "parent": "root", "at": [0, 0]},
                  {"name": "head", "parent": "body", "at": [20, -100]},
                  {"name": "weapon1", "parent": "body", "at": [60, -50]}]
        slots.append({"bone": "body", "sprite": "body"})
        parts["body"] = blob_body(look["color"], look.get("inner"), look.get("crust"))
        if look.get("sprout"):
            slots.append({"bone": "head", "sprite": "sprout"})
            parts["sprout"] = sprout()
    elif kind == "beast":
        height = 74 * size
        bones += [{"name": "body", "parent": "root", "at": [0, -height]},
                  {"name": "head", "parent": "body", "at": [70 * size, -16]},
                  {"name": "weapon1", "parent": "head", "at": [60, 10]},
                  {"name": "tail", "parent": "body", "at": [-72 * size, -10]}]
        for name, x in (("legB1", -48), ("legB2", 40), ("legF1", -40), ("legF2", 50)):
            bones.append({"name": name, "parent": "body", "at": [x * size, 14]})
        slots += [{"bone": "tail", "sprite": "tail"},
                  {"bone": "legB1", "sprite": "leg", "name": "legB1", "tint": BACK_TINT},
                  {"bone": "legB2", "sprite": "leg", "name": "legB2", "tint": BACK_TINT},
                  {"bone": "body", "sprite": "body"},
                  {"bone": "legF1", "sprite": "leg", "name": "legF1"},
                  {"bone": "legF2", "sprite": "leg", "name": "legF2"},
                  {"bone": "head", "sprite": "head"}]
        parts["tail"] = tail(look["color"])
        parts["leg"] = limb(height - 20, 22 * size, look["color"], "claw")
        parts["body"] = beast_body(look["color"], look["belly"], look.get("mane"), 160 * size)
        parts["head"] = beast_head(look["color"], look.get("head", "wolf"))
    elif kind == "flyer":
        bones += [{"name": "body", "parent": "root", "at": [0, -130]},
                  {"name": "head", "parent": "body", "at": [20, -20]},
                  {"name": "weapon1", "parent": "body", "at": [40, 10]},
                  {"name": "wingB", "parent": "body", "at": [-6, -14]},
                  {"name": "wingF", "parent": "body", "at": [6, -10]}]
        slots += [{"bone": "wingB", "sprite": "wing", "name": "wingB", "tint": BACK_TINT},
                  {"bone": "body", "sprite": "body"},
                  {"bone": "wingF", "sprite": "wing", "name": "wingF"}]
        parts["wing"] = wing(look["color"], look["membrane"], size)
        parts["body"] = bird_body(look["color"], look["kind"])
    elif kind == "crawler":
        height = 50 * size
        bones += [{"name": "body", "parent": "root", "at": [0, -height]},
                  {"name": "head", "parent": "body", "at": [70 * size, 0]},
                  {"name": "weapon1", "parent": "head", "at": [50, 10]}]
        for i in range(6):
            bones.append({"name": f"leg{i}", "parent": "body", "at": [(-50 + (i // 2) * 45) * size, 4],
                          "angle": -20 + (i // 2) * 20})
        for i in range(6):
            slot = {"bone": f"leg{i}", "sprite": "leg", "name": f"leg{i}"}
            if i % 2 == 0:
                slot["tint"] = BACK_TINT
            slots.append(slot)
            if i == 4:
                slots.append({"bone": "body", "sprite": "body"})
        if look.get("tail"):
            bones.append({"name": "tail", "parent": "body", "at": [-70 * size, -20], "angle": -40})
            slots.insert(0, {"bone": "tail", "sprite": "tail"})
            parts["tail"] = tail(look["color"], "sting")
        slots.append({"bone": "head", "sprite": "head"})
        parts["leg"] = crawler_leg(dark(look["color"], 0.2))
        parts["body"] = crawler_body(look["color"], look.get("shell"), size)
        parts["head"] = crawler_head(look["color"], look.get("eyes", "#ff4a4a"), look.get("pincers", False))
    elif kind == "wraith":
        bones += [{"name": "body", "parent": "root", "at": [0, -170 * size]},
                  {"name": "head", "parent": "body", "at": [4, 10]},
                  {"name": "armB", "parent": "body", "at": [-14, 30], "angle": 10},
                  {"name": "armF", "parent": "body", "at": [16, 30], "angle": -20},
                  {"name": "weapon1", "parent": "armF", "at": [0, 60], "angle": 40}]
        slots += [{"bone": "armB", "sprite": "arm", "name": "armB", "tint": BACK_TINT},
                  {"bone": "body", "sprite": "robe"},
                  {"bone": "head", "sprite": "head"}]
        if look.get("weapon"):
            slots.append({"bone": "weapon1", "sprite": "weapon"})
            parts["weapon"] = weapon(look["weapon"])
        slots.append({"bone": "armF", "sprite": "arm", "name": "armF"})
        parts["arm"] = limb(56, 18, look["color"], "hand", look["face"])
        parts["robe"] = robe(look["color"], look["trim"], 140 * size)
        parts["head"] = wraith_head(look["color"], look["face"], look["glow"])
    elif kind in ("serpent", "dragon"):
        seg = 56 * size
        bones += [{"name": "seg3", "parent": "root", "at": [-seg * 1.6, -seg * 0.5]},
                  {"name": "seg2", "parent": "root", "at": [-seg * 0.8, -seg * 0.55]},
                  {"name": "body", "parent": "root", "at": [0, -seg * 0.6]},
                  {"name": "seg1", "parent": "body", "at": [seg * 0.5, -seg * 0.7]},
                  {"name": "head", "parent": "seg1", "at": [seg * 0.35, -seg * 0.7]},
                  {"name": "weapon1", "parent": "head", "at": [seg, 0]}]
        if kind == "dragon":
            bones += [{"name": "wingB", "parent": "body", "at": [-10, -seg * 0.3]},
                      {"name": "wingF", "parent": "body", "at": [10, -seg * 0.2]}]
            slots.append({"bone": "wingB", "sprite": "wing", "name": "wingB", "tint": BACK_TINT})
            parts["wing"] = wing(look["color"], look["membrane"], 1.6)
        for bone, scale in (("seg3", 0.7), ("seg2", 0.85), ("body", 1.0), ("seg1", 0.8)):
            slots.append({"bone": bone, "sprite": "segment", "name": bone, "scale": scale})
        slots.append({"bone": "head", "sprite": "head"})
        if kind == "dragon":
            slots.append({"bone": "wingF", "sprite": "wing", "name": "wingF"})
        parts["segment"] = segment(look["color"], look["belly"], seg * 1.3)
        parts["head"] = serpent_head(look["color"], look.get("hood"), kind == "dragon", size)
    motions = creature_motions(kind)
    if kind in ("brute",):
        raise ValueError("brutes are humanoids")
    return bones, slots, parts, motions


HERO_AURA = {1: "#7cc6ff", 2: "#a8ff6a", 3: "#ffb04a", 4: "#ff5a6a"}

HEROES = {
    1: dict(head="helm", skin="#e9b48c", accent="#3d6fe0", body="#3d5fc0", trim=GOLD, arms=STEEL, legs="#51607a",
            boots="#3a3550", weapon="sword", shield="#2f4fb0", cape="#2a3f8f"),
    2: dict(head="antlers", skin="#f0c8a0", accent="#5fa04a", body="#4f9a3f", trim="#c8e07a", arms="#5c8f3a",
            legs="#4a6a30", weapon="staff", torso_kind="robe", torso=(64, 96), ranged=True, grip=20,
            cape="#e8e2cc", cape_length=96),
    3: dict(head="bearhood", skin="#e0a47c", accent="#7a5436", body="#8a5a3a", trim="#c9702c", arms="#e0a47c",
            legs="#5a4030", weapon="axe", weapon_scale=1.3, torso=(80, 92), size=1.15, heavy=True,
            cape="#6b4a30", cape_length=120, head_size=70),
    4: dict(head="mask", skin="#f0c4a0", accent="#b02030", body="#26202e", trim="#c02838", arms="#2e2836",
            legs="#221c28", weapon="sabre", torso=(58, 82), cape="#c02838", cape_length=130),
}

# Monsters by resource number: (plan, look). Brutes and bipeds are humanoids.
MONSTERS = {
    1: ("blob", dict(color="#5fbf4a", sprout=True)),
    2: ("beast", dict(color="#7a6f9a", belly="#b7acdc")),
    3: ("humanoid", dict(head="goblin", skin="#7fa04a", body="#5a3f2a", trim="#8a6a3a", arms="#7fa04a",
                         legs="#4a3a2a", weapon="skullstaff", ranged=True, size=0.85, grip=20)),
    101: ("humanoid", dict(head="troll", skin="#6b4a30", body="#5a3a22", trim="#5fbf4a", arms="#6b4a30",
                           legs="#4a3020", torso=(96, 110), size=1.4, heavy=True, weapon="club", weapon_scale=1.4,
                           head_size=80)),
    4: ("flyer", dict(color="#4a3a5a", membrane="#7a5a8a", kind="bat")),
    5: ("humanoid", dict(head="skull", skin=BONE, body=BONE, trim="#6b5a4a", arms=BONE, legs=BONE,
                         torso_kind="ribs", weapon="rusty", torso=(56, 80))),
    6: ("wraith", dict(color="#e6e4f0", trim="#b7acdc", face="#c8c4d8", glow="#9ad8ff")),
    102: ("humanoid", dict(head="crown", skin=BONE, body="#3a3550", trim=GOLD, arms=BONE, legs=BONE,
                           weapon="greatsword", weapon_scale=1.5, torso=(80, 100), size=1.3, heavy=True,
                           cape="#5a1a2a", cape_length=140)),
    7: ("blob", dict(color="#6a7a4a", inner=BONE)),
    8: ("humanoid", dict(head="troll", skin="#5a8a5a", body="#4a5a3a", trim="#8a6a3a", arms="#5a8a5a",
                         legs="#3a4a2a", torso=(84, 96), size=1.2, heavy=True, weapon="club", weapon_scale=1.2)),
    9: ("crawler", dict(color="#3a4a3a", eyes="#9cff6a")),
    103: ("crawler", dict(color="#6a3a9a", eyes="#ff5aff", shell="#c87aff", size=1.5, pincers=True)),
    10: ("crawler", dict(color="#2a5a8a", shell="#7cf0ff", pincers=True)),
    11: ("humanoid", dict(head="troll", skin="#8a8a9a", body="#7a7a8a", trim="#5a5a6a", arms="#8a8a9a",
                          legs="#6a6a7a", torso=(88, 96), size=1.2, heavy=True)),
    12: ("humanoid", dict(head="kobold", skin="#c87a4a", body="#5a4a7a", trim=GOLD, arms="#c87a4a",
                          legs="#4a3a5a", weapon="lantern", ranged=True, size=0.85, grip=20)),
    104: ("humanoid", dict(head="troll", skin="#7a5aa0", body="#6a4a9a", trim="#c87aff", arms="#7a5aa0",
                           legs="#5a3a7a", torso=(100, 110), size=1.45, heavy=True, head_size=80)),
    13: ("beast", dict(color="#e8eef8", belly="#ffffff")),
    14: ("humanoid", dict(head="yeti", skin="#c8d8f0", body="#eef4ff", trim="#9ab8e0", arms="#eef4ff",
                          legs="#d8e4f4", torso=(88, 100), size=1.2, heavy=True)),
    15: ("wraith", dict(color="#9ad8ff", trim="#e8f8ff", face="#d8f4ff", glow="#ffffff", size=0.9)),
    105: ("beast", dict(color="#f0f4ff", belly="#c8d8f0", head="bear", size=1.35)),
    16: ("crawler", dict(color="#c89a4a", pincers=True, tail=True, eyes="#2a1a0a")),
    17: ("humanoid", dict(head="mummy", skin="#d8c8a0", body="#c8b890", trim=GOLD, arms="#d8c8a0",
                          legs="#c8b890", weapon="khopesh")),
    18: ("serpent", dict(color="#c8a04a", belly="#f0d89a", hood="#a8702a")),
    106: ("wraith", dict(color="#3a2a5a", trim=GOLD, face=GOLD, glow="#7cf0ff", weapon="khopesh", size=1.3)),
    19: ("blob", dict(color="#c8402a", crust="#3a2a2a")),
    20: ("beast", dict(color="#3a2020", belly="#6a3a2a", mane="#ff8a2a")),
    21: ("flyer", dict(color="#d8502a", membrane="#ff9a4a", kind="imp")),
    107: ("humanoid", dict(head="horns", skin="#c8402a", body="#5a1a1a", trim="#ff8a2a", arms="#c8402a",
                           legs="#3a1a1a", torso=(100, 110), size=1.45, heavy=True, weapon="axe", weapon_scale=1.5,
                           head_size=80)),
    22: ("flyer", dict(color="#7a7a8a", membrane="#5a5a6a", kind="gargoyle")),
    23: ("humanoid", dict(head="darkhelm", skin="#3a3550", body="#2a2538", trim="#9a2a3a", arms="#3a3550",
                          legs="#2a2538", weapon="greatsword", torso=(70, 92), size=1.1, cape="#4a1a2a")),
    24: ("wraith", dict(color="#4a2a7a", trim="#9a55e0", face="#2a1a3a", glow="#c87aff")),
    108: ("dragon", dict(color="#2a2438", belly="#5a4a6a", membrane="#5a2a3a", size=1.5)),
}


def rig_document(folder, bones, slots, motions):
    return {"folder": folder, "bones": bones, "slots": slots, "animations": motions}


def figure_files(kind, number, bones, slots, parts, motions):
    folder = f"fight/{kind}/{number:03d}/"
    for name, svg in parts.items():
        yield svg.file(folder + name)
    text = json.dumps(rig_document(folder, bones, slots, motions), indent=1) + "\n"
    yield f"fight/{kind}/{number:03d}.rig.json", text


def hero_aura(color):
    svg = Svg(200, 200)
    svg.glow(100, 100, 96, color, 0.7)
    return svg.line(circle(100, 100, 80), color, 5, 0.8)


def generate():
    for number, look in HEROES.items():
        bones, slots, parts, motions = humanoid(look)
        motions.update(hero_skills())
        slots.insert(0, {"bone": "body", "sprite": "aura", "alpha": 0, "additive": True, "at": [0, -30]})
        parts["aura"] = hero_aura(HERO_AURA[number])
        yield from figure_files("heroes", number, bones, slots, parts, motions)
    for number, (plan, look) in MONSTERS.items():
        if plan == "humanoid":
            bones, slots, parts, motions = humanoid(look)
        else:
            bones, slots, parts, motions = creature(plan, look)
        yield from figure_files("monsters", number, bones, slots, parts, motions)


_ = (light, math, mirrored, mix)
