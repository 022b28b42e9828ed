"""The fighters: four heroes and every monster and boss, as cut-out rigs.

Each figure is a handful of parts hung on the bones of one body plan. A plan says where the bones are and how they
move; a figure says what each part looks like. Figures face right; the game mirrors the monsters. Every rig has idle,
run, attack, damage, death and win, the heroes skill1 to skill3 as well, the bones "body", "head" and "weapon1", and
one "attack" event in each attack motion (and in each round of a looping skill).
"""
import json
import math

from art.fight.paint import (DETAIL, OUTLINE, bark, cracks, detail, eye, fangs, folds, fur, highlight, lit,
                             maw, metal_band, rivets, scales, shade, volume)
from art.kit import (BONE, BRONZE, GOLD, INK, STEEL, WHITE, WOOD, Svg, blob, circle, dark, ellipse, light, mirrored,
                     mix, poly, polyline, rect, star)

BACK_TINT = "#a49cc0"


# ---------------------------------------------------------------- parts
# Every part is a lit volume with the one outline (see paint.py), a highlight, and the texture of its material.

def limb(length, width, color, end=None, end_color=None, material=None, shadow=None):
    """A limb hanging from its top: rounded, thicker at the top, with a hand, boot, claw, twigs or roots at the end."""
    spread = {"twig": 26, "root": 30, "claw": 8}.get(end, 0)
    w, h = width + 8 + spread, length + width + 8 + (10 if end in ("twig", "root") else 0)
    svg = Svg(w, h, pivot=(w / 2, width / 2 + 4))
    cx = w / 2
    outline = blob((cx - width / 2, 4), (cx + width / 2, 4), (cx + width * 0.38, length), (cx - width * 0.38, length))
    volume(svg, outline, color, shadow=shadow)
    if material == "bark":
        bark(svg, cx - width * 0.34, 10, width * 0.68, length - 14, color, int(length))
    elif material == "fur":
        fur(svg, cx - width * 0.4, 10, width * 0.8, length - 16, color, 8)
    elif material == "metal":
        metal_band(svg, cx - width * 0.4, 8, width * 0.8, length - 14)
        rivets(svg, ((cx - width * 0.22, 12), (cx + width * 0.22, 12)), color)
        detail(svg, polyline((cx - width * 0.42, length * 0.55), (cx + width * 0.42, length * 0.55)), INK, 0.7)
    elif material == "bone":
        svg.fill(ellipse(cx, length * 0.5, width * 0.55, width * 0.3), light(color, 0.2), 1, INK, DETAIL)
    elif material == "cloth":
        for k in (0.3, 0.55, 0.8):
            detail(svg, f"M{cx - width * 0.4} {length * k}q{width * 0.4} {width * 0.25} {width * 0.8} 0",
                   dark(color, 0.45), 0.6)
    elif material == "stone":
        cracks(svg, cx - width * 0.35, 12, width * 0.7, length - 20, color)
    elif material == "ember":
        cracks(svg, cx - width * 0.35, 12, width * 0.7, length - 20, color, "#ff8a2a")
    end_color = end_color or {"boot": dark(color, 0.4), "hand": "#e9b48c", "claw": BONE}.get(end, dark(color, 0.2))
    if end == "boot":
        boot = rect(cx - width * 0.5, length - 6, width * 1.05, width * 0.7, 5)
        volume(svg, boot, end_color)
        detail(svg,
               polyline((cx - width * 0.48, length - 6 + width * 0.5), (cx + width * 0.55, length - 6 + width * 0.5)),
               INK, 0.6)
        highlight(svg, rect(cx - width * 0.3, length - 3, width * 0.5, width * 0.18, 3), 0.4)
    elif end == "hand":
        volume(svg, circle(cx, length, width * 0.44), end_color)
        detail(svg, f"M{cx + width * 0.05} {length - width * 0.3}q{width * 0.3} {width * 0.2} 0 {width * 0.55}",
               dark(end_color, 0.5), 0.8)
        highlight(svg, circle(cx - width * 0.12, length - width * 0.16, width * 0.14), 0.5)
    elif end == "claw":
        volume(svg,
               blob((cx - width * 0.48, length - 6), (cx + width * 0.5, length - 6), (cx + width * 0.48, length + 4),
                         (cx - width * 0.46, length + 4)), color)
        for dx in (-0.42, 0, 0.42):
            x = cx + width * dx
            volume(svg, poly((x - 4, length + 2), (x + 4, length + 2), (x + 7, length + 14)), end_color)
    elif end == "twig":
        for dx, tip in ((-0.5, (-1.3, 1.0)), (0, (0.1, 1.3)), (0.5, (1.4, 0.9))):
            x = cx + width * dx * 0.6
            svg.rod(f"M{x} {length - 4}Q{x + width * tip[0] * 0.3} {length + width * 0.4} "
                    f"{cx + width * tip[0] * 0.75} {length + width * tip[1] * 0.6}", dark(color, 0.1), 5, 2)
    elif end == "root":
        for dx in (-1.0, -0.3, 0.4, 1.1):
            svg.rod(f"M{cx + width * dx * 0.3} {length - 6}Q{cx + width * dx * 0.6} {length + 8} "
                    f"{cx + width * dx * 0.95} {length + 14}", dark(color, 0.15), 6, 2)
    highlight(svg, rect(cx - width * 0.3, 8, width * 0.22, length * 0.55, 4), 0.35)
    return svg


def great_axe(svg, cx, grip):
    """A demon's great axe: a haft bound in iron and a double head of broad crescent blades as deep as a head, each
    sweeping down to a bearded point, with a spike on top, so that one edge always meets the foe and blade and haft
    read at the fight's scale. The edges glow from the forge, so that they read against the caldera's dark red."""
    metal, edge_light = "#6a5258", "#ffd8a0"
    svg.rod(polyline((cx, grip + 12), (cx, 6)), WOOD, 11)
    for y in (grip - 30, grip * 0.55):
        svg.shape(rect(cx - 8, y, 16, 8, 3), "#3a2630", DETAIL)
    top = 20
    for side, reach in ((-1, 0.8), (1, 1)):
        def x(dx):
            return cx + side * dx * reach
        svg.shape(f"M{x(4)} {top + 8}Q{x(30)} {top - 2} {x(52)} {top - 14}Q{x(70)} {top + 34} {x(56)} {top + 92}"
                  f"Q{x(34)} {top + 76} {x(4)} {top + 64}Z", metal, OUTLINE, across=True)
        svg.fill(f"M{x(52)} {top - 12}Q{x(70)} {top + 34} {x(56)} {top + 90}L{x(44)} {top + 78}"
                 f"Q{x(56)} {top + 34} {x(40)} {top + 0}Z", svg.linear((edge_light, 1), ("#ff6a1a", 0.8)))
    svg.line(f"M{cx + 12} {top + 20}Q{cx + 30} {top + 30} {cx + 16} {top + 50}", "#ff8a2a", 3)
    svg.glow(cx + 20, top + 36, 44, "#ff6a1a", 0.4)
    svg.shape(poly((cx - 6, top + 4), (cx, top - 16), (cx + 6, top + 4)), metal, DETAIL)
    svg.shape(rect(cx - 9, top + 2, 18, 64, 4), "#3a2630", OUTLINE)
    rivets(svg, ((cx, top + 14), (cx, top + 34), (cx, top + 54)), GOLD)


def weapon(kind, scale=1.0):
    """Drawn pointing up from its grip, which is the pivot."""
    length = 150 * scale
    w, h = 70 * scale, length + 30
    if kind == "demonaxe":
        # Room for the great blade, which does not shrink with the haft.
        w = 2 * 76
    svg = Svg(w, h, pivot=(w / 2, h - 18))
    cx, grip = w / 2, h - 18
    if kind in ("sword", "greatsword", "rusty", "sabre", "khopesh", "blacksword"):
        blade = {"rusty": "#a2744a", "blacksword": "#4a4560"}.get(kind, STEEL)
        top = 10
        if kind == "sabre":
            svg.shape(f"M{cx - 5} {grip - 22}Q{cx - 8} {top + 50} {cx + 14} {top}"
                      f"Q{cx + 6} {top + 60} {cx + 6} {grip - 22}Z",
                      blade, OUTLINE)
        elif kind == "khopesh":
            svg.shape(f"M{cx - 4} {grip - 22}L{cx - 4} {top + 60}Q{cx - 4} {top} {cx + 26} {top + 8}"
                      f"Q{cx + 6} {top + 20} {cx + 5} {top + 60}L{cx + 5} {grip - 22}Z", "#e0c46a", OUTLINE)
            detail(svg, f"M{cx} {grip - 26}L{cx} {top + 58}Q{cx} {top + 12} {cx + 20} {top + 10}", WHITE, 0.6)
        else:
            half = 9 * scale if kind not in ("greatsword", "blacksword") else 13 * scale
            edge = poly((cx - half, grip - 22), (cx - half, top + 24), (cx, top), (cx + half, top + 24),
                        (cx + half, grip - 22))
            svg.shape(edge, blade, OUTLINE, across=True)
            svg.fill(poly((cx - half * 0.7, grip - 26), (cx - half * 0.7, top + 26), (cx, top + 8),
                          (cx - 2, grip - 26)),
                     svg.linear((WHITE, 0.5), (WHITE, 0.1)))
            detail(svg, polyline((cx, top + 18), (cx, grip - 28)), dark(blade, 0.4), 0.9)
            if kind == "rusty":
                svg.fill(circle(cx - 3, top + 60, 5) + circle(cx + 3, top + 92, 4) + circle(cx + 4, top + 40, 3),
                         "#6d3f22", 0.85)
                svg.fill(poly((cx + half, top + 70), (cx + half - 5, top + 76), (cx + half, top + 82)), "#241630")
            if kind == "blacksword":
                svg.line(polyline((cx, top + 26), (cx, grip - 30)), "#ff4a5a", 3, 0.8)
                svg.glow(cx, top + 60, 26, "#ff4a5a", 0.35)
        guard = {"rusty": BRONZE, "blacksword": "#9a2a3a"}.get(kind, GOLD)
        svg.shape(rect(cx - 22 * scale, grip - 24, 44 * scale, 8, 3), guard, OUTLINE)
        svg.rod(polyline((cx, grip - 16), (cx, grip + 10)), WOOD, 8)
        svg.fill(circle(cx, grip + 12, 5), guard, 1, INK, DETAIL)
    elif kind in ("staff", "skullstaff", "lantern"):
        svg.rod(f"M{cx} {grip + 12}Q{cx - 4} {grip * 0.5} {cx + 2} 26", WOOD, 9)
        detail(svg, f"M{cx - 1} {grip}L{cx + 2} {grip - 14}M{cx} {grip * 0.6}l3 -10", dark(WOOD, 0.4), 0.8)
        if kind == "staff":
            svg.shape(blob((cx - 16, 30), (cx - 12, 4), (cx + 14, 4), (cx + 16, 30)), "#5fa04a", OUTLINE)
            svg.glow(cx, 18, 22, "#c8ff7a", 0.9).shape(circle(cx, 18, 8), "#d8ff9a", DETAIL)
        elif kind == "skullstaff":
            svg.rod(polyline((cx - 10, 34), (cx + 12, 30)), "#5a3f2a", 4, 2)
            volume(svg, blob((cx - 15, 8), (cx + 16, 8), (cx + 14, 28), (cx + 6, 34), (cx - 8, 34), (cx - 14, 28)),
                   BONE)
            svg.fill(circle(cx - 6, 18, 4.5) + circle(cx + 6, 18, 4.5), INK)
            svg.fill(circle(cx - 6, 18, 1.8) + circle(cx + 6, 18, 1.8), "#9cff6a")
            detail(svg,
                   polyline((cx - 6, 30), (cx - 6, 34)) + polyline((cx, 30), (cx, 34)) + polyline((cx + 6, 30),
                                                                                                  (cx + 6, 34)),
                   INK, 0.9)
            svg.glow(cx, 18, 24, "#9cff6a", 0.55)
        else:
            svg.line(polyline((cx + 2, 26), (cx + 18, 26), (cx + 18, 36)), INK, 3)
            svg.glow(cx + 18, 46, 24, "#ffd866", 0.9)
            volume(svg, rect(cx + 9, 36, 18, 22, 4), GOLD)
            svg.fill(rect(cx + 13, 40, 10, 14, 3), "#fff2a0", 0.95)
            detail(svg, polyline((cx + 18, 40), (cx + 18, 54)), BRONZE, 0.9)
    elif kind == "demonaxe":
        great_axe(svg, cx, grip)
    elif kind in ("axe", "club"):
        svg.rod(polyline((cx, grip + 12), (cx, 24)), WOOD, 10)
        if kind in ("axe", "demonaxe"):
            metal = STEEL if kind == "axe" else "#4a2a2a"
            svg.shape(f"M{cx} {24}Q{cx + 34} {4} {cx + 36} {36}Q{cx + 38} {66} {cx} {56}Z", metal, OUTLINE, across=True)
            svg.shape(f"M{cx} {30}Q{cx - 18} {22} {cx - 20} {40}Q{cx - 18} {56} {cx} {50}Z", metal, OUTLINE,
                      across=True)
            svg.fill(f"M{cx + 30} {14}Q{cx + 38} {36} {cx + 30} {58}L{cx + 26} {54}Q{cx + 32} {36} {cx + 26} {18}Z",
                     svg.linear((WHITE, 0.6), (WHITE, 0.15)))
            if kind == "demonaxe":
                svg.line(f"M{cx + 6} {30}Q{cx + 20} {36} {cx + 8} {48}", "#ff8a2a", 3)
                svg.glow(cx + 16, 38, 30, "#ff6a1a", 0.45)
            rivets(svg, ((cx, 34), (cx, 46)), GOLD)
        else:
            club = blob((cx - 14, 20), (cx - 10, 0), (cx + 10, 0), (cx + 18, 24), (cx + 10, 70), (cx - 8, 70))
            volume(svg, club, "#8a5a34")
            bark(svg, cx - 9, 6, 18, 58, "#8a5a34", 7)
            for x, y in ((cx - 13, 18), (cx + 15, 30), (cx - 11, 44)):
                svg.fill(poly((x, y - 4), (x + (8 if x > cx else -8), y), (x, y + 4)), BONE, 1, INK, 1.5)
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
    mid = (x0 + x1) / 2
    if kind == "robe":
        volume(svg, blob((x0 + 8, 6), (x1 - 8, 6), (x1 + 2, height + 2), (x0 - 2, height + 2)), color)
        folds(svg, x0 + 10, 20, width - 20, height - 30, color)
    elif kind in ("ribs", "royal"):
        cage = blob((x0 + 10, 6), (x1 - 10, 6), (x1 - 6, height - 10), (x0 + 6, height - 10))
        svg.fill(cage, "#241a38", 1, INK, OUTLINE)
        for y in range(16, height - 20, 12):
            svg.rod(f"M{x0 + 10} {y + 4}Q{mid} {y - 6} {x1 - 10} {y + 4}", BONE, 4, 1.5)
        svg.rod(polyline((mid, 6), (mid, height)), BONE, 7, 2)
        svg.fill(ellipse(mid, height - 8, width * 0.34, 9), BONE, 1, INK, OUTLINE)
        if kind == "royal":
            tabard = poly((mid - width * 0.2, 10), (mid + width * 0.2, 10), (mid + width * 0.26, height + 4),
                          (mid, height - 6), (mid - width * 0.26, height + 4))
            volume(svg, tabard, trim)
            folds(svg, mid - width * 0.16, 16, width * 0.32, height - 24, trim, 2)
            svg.gem(mid, 28, 7, "#d9404a", DETAIL)
            volume(svg, blob((x0 - 2, 4), (x0 + 22, 0), (x0 + 24, 20), (x0 + 2, 24)), GOLD)
            volume(svg, blob((x1 + 2, 4), (x1 - 22, 0), (x1 - 24, 20), (x1 - 2, 24)), GOLD)
        return svg
    elif kind == "trunk":
        volume(svg, blob((x0 + 10, 4), (x1 - 12, 2), (x1 + 2, height * 0.5), (x1 + 4, height + 2),
                         (x0 - 4, height + 2), (x0 - 2, height * 0.45)), color)
        bark(svg, x0 + 6, 8, width - 12, height - 12, color, 11)
        svg.glow(mid + width * 0.06, height * 0.56, width * 0.42, "#b8ff6a", 0.35)
        maw(svg, mid + width * 0.06, height * 0.56, width * 0.66, height * 0.4, "#1a0a08")
        for x, y in ((x0 + 8, 20), (x1 - 6, 30), (x0 + 14, height - 14)):
            svg.fill(blob((x - 8, y), (x, y - 7), (x + 9, y - 1), (x + 2, y + 6)), "#5fa04a", 1, INK, DETAIL)
        highlight(svg, blob((x0 + 12, 10), (mid, 6), (mid - 6, 24), (x0 + 14, 34)), 0.3)
        return svg
    elif kind == "plate":
        volume(svg, rect(x0 + 2, 4, width - 4, height - 6, 14), color)
        detail(svg, f"M{x0 + 8} {height * 0.45}Q{mid} {height * 0.58} {x1 - 8} {height * 0.45}", INK, 0.8)
        detail(svg, f"M{mid} 10L{mid} {height * 0.5}", light(color, 0.3), 0.7)
        metal_band(svg, x0 + 6, 8, width * 0.6, height * 0.4)
        rivets(svg, ((x0 + 10, 12), (x1 - 10, 12), (x0 + 10, height * 0.5), (x1 - 10, height * 0.5)), color)
        volume(svg, blob((x0 - 4, 2), (x0 + 24, -2), (x0 + 26, 22), (x0 - 2, 26)), color)
        volume(svg, blob((x1 + 4, 2), (x1 - 24, -2), (x1 - 26, 22), (x1 + 2, 26)), color)
    elif kind == "fur":
        volume(svg, blob((x0 + 4, 10), (mid, -2), (x1 - 4, 10), (x1 + 4, height), (mid, height + 6), (x0 - 4, height)),
               color)
        fur(svg, x0 + 8, 12, width - 16, height - 20, color, 22, 7)
        svg.fill(blob((mid - width * 0.1, 18), (x1 - 6, 24), (x1 - 10, height - 16), (mid, height - 10)),
                 light(color, 0.3), 0.6)
    elif kind in ("stone", "geode"):
        volume(svg, poly((x0 + 6, 10), (x0 + 22, 2), (x1 - 18, 0), (x1 - 2, 14), (x1 + 2, height - 8),
                         (x1 - 14, height + 2), (x0 + 10, height + 2), (x0 - 2, height - 20)), color)
        cracks(svg, x0 + 6, 10, width - 12, height - 20, color, "#c87aff" if kind == "geode" else None)
        svg.fill(poly((x0 + 8, 12), (x0 + 24, 6), (mid, 14), (x0 + 14, 30)), light(color, 0.3), 0.7)
        if kind == "geode":
            for x, y, r in ((mid + 4, height * 0.45, 16), (x0 + 14, height * 0.7, 10), (x1 - 12, height * 0.3, 9)):
                svg.glow(x, y, r * 1.8, "#d8a0ff", 0.5)
                volume(svg,
                       poly((x - r, y + r * 0.4), (x - r * 0.4, y - r), (x + r * 0.6, y - r * 0.8),
                            (x + r, y + r * 0.3),
                                 (x, y + r)), "#b070f0")
                svg.fill(poly((x - r * 0.6, y + r * 0.2), (x - r * 0.3, y - r * 0.7), (x, y)), WHITE, 0.55)
        return svg
    elif kind == "demon":
        volume(svg, blob((x0 + 2, 10), (mid, -2), (x1 - 2, 8), (x1 + 2, height * 0.55), (x1 - 8, height + 2),
                         (x0 + 8, height + 2), (x0 - 2, height * 0.55)), color)
        detail(svg, f"M{x0 + 10} {height * 0.38}Q{mid} {height * 0.5} {x1 - 10} {height * 0.38}"
                    f"M{mid} {height * 0.45}L{mid} {height * 0.85}M{mid - 14} {height * 0.62}h28"
                    f"M{mid - 12} {height * 0.76}h24",
               dark(color, 0.55), 0.8)
        cracks(svg, x0 + 8, 8, width - 16, height - 18, color, "#ffb03a")
        svg.glow(mid, height * 0.5, width * 0.35, "#ff8a2a", 0.35)
    elif kind == "wrap":
        volume(svg, rect(x0 + 4, 4, width - 8, height - 6, 16), color)
        for y in range(12, height - 8, 11):
            detail(svg, f"M{x0 + 6} {y}L{x1 - 6} {y + 5}", dark(color, 0.35), 0.8)
        svg.fill(poly((x1 - 14, height * 0.4), (x1 + 6, height * 0.55), (x1 - 6, height * 0.58)), color, 1, INK, DETAIL)
    else:
        volume(svg, rect(x0 + 4, 4, width - 8, height - 6, 18), color)
        folds(svg, x0 + 12, 12, width - 24, height - 40, color, 2)
    svg.fill(rect(x0 + 2, height - 24, width - 4, 12, 4), trim, 1, INK, DETAIL + 0.5)
    svg.shape(circle(mid, height - 18, 6), GOLD, DETAIL)
    return highlight(svg, rect(x0 + 12, 10, width * 0.22, height * 0.45, 8), 0.3)


def face(svg, cx, cy, r, skin, iris, mood="angry", mouth="grin"):
    """The front of a face: an eye with its brow, a cheek's shadow and a mouth."""
    shade(svg, ellipse(cx + r * 0.1, cy + r * 0.55, r * 0.7, r * 0.35), 0.2)
    eye(svg, cx + r * 0.48, cy - r * 0.1, r * 0.2, iris, mood)
    if mouth == "grin":
        svg.fill(f"M{cx + r * 0.25} {cy + r * 0.42}Q{cx + r * 0.65} {cy + r * 0.62} {cx + r * 0.98} {cy + r * 0.3}"
                 f"Q{cx + r * 0.7} {cy + r * 0.48} {cx + r * 0.25} {cy + r * 0.42}Z", "#3a0e1a", 1, INK, DETAIL)
        fangs(svg, cx + r * 0.45, cx + r * 0.9, cy + r * 0.42, r * 0.1)
    elif mouth == "line":
        detail(svg, polyline((cx + r * 0.4, cy + r * 0.45), (cx + r * 0.85, cy + r * 0.38)), dark(skin, 0.55), 1)


def head(style, skin, accent, size=62):
    """A head seen from the side, facing right; the pivot is the neck."""
    s = size
    r = s / 2
    # Room above the head for what grows out of it.
    m = round(r * {"canopy": 1.0, "geode": 1.1, "horns": 1.0, "crown": 0.6, "darkhelm": 0.9}.get(style, 0))
    svg = Svg(s + 40, s + 46 + m, pivot=(s / 2 + 20, s + 30 + m))
    cx, cy = s / 2 + 20, s / 2 + 22 + m
    back = {"hood": accent, "bearhood": "#6b4a30", "hair": "#e8e2cc", "veil": "#e6e4f0"}.get(style)
    if back:
        volume(svg,
               blob((cx - r - 8, cy - 4), (cx - r + 2, cy - r - 6), (cx + r, cy - r - 4), (cx - r - 10, cy + r + 16)),
               back, False)
    if style in ("skull", "crown"):
        skull = blob((cx - r, cy - r * 0.2), (cx - r * 0.6, cy - r), (cx + r * 0.7, cy - r), (cx + r, cy),
                     (cx + r * 0.9, cy + r * 0.5), (cx + r * 0.6, cy + r * 0.9), (cx - r * 0.3, cy + r * 0.8))
        volume(svg, skull, BONE)
        svg.fill(blob((cx + r * 0.1, cy - r * 0.3), (cx + r * 0.65, cy - r * 0.35), (cx + r * 0.6, cy + r * 0.2),
                      (cx + r * 0.15, cy + r * 0.15)), INK)
        svg.glow(cx + r * 0.38, cy - r * 0.05, r * 0.4, "#ff5a3a" if style == "skull" else "#7cf0ff", 0.8)
        svg.fill(circle(cx + r * 0.38, cy - r * 0.05, r * 0.1), "#ffd0a0" if style == "skull" else WHITE)
        svg.fill(poly((cx + r * 0.82, cy + r * 0.1), (cx + r * 0.95, cy + r * 0.3), (cx + r * 0.78, cy + r * 0.3)), INK)
        teeth = "".join(rect(cx + r * (0.2 + i * 0.17), cy + r * 0.5, r * 0.13, r * 0.22, 1) for i in range(4))
        svg.fill(teeth, light(BONE, 0.3), 1, INK, 1.5)
        detail(svg, f"M{cx - r * 0.5} {cy - r * 0.7}l{r * 0.2} {r * 0.3}l-{r * 0.1} {r * 0.25}", dark(BONE, 0.5), 0.8)
        highlight(svg, blob((cx - r * 0.5, cy - r * 0.6), (cx, cy - r * 0.9), (cx - r * 0.1, cy - r * 0.6)), 0.45)
        if style == "crown":
            crown = poly((cx - r * 0.85, cy - r * 0.7), (cx - r * 0.9, cy - r * 1.5), (cx - r * 0.45, cy - r * 1.0),
                         (cx, cy - r * 1.65), (cx + r * 0.45, cy - r * 1.0), (cx + r * 0.9, cy - r * 1.5),
                         (cx + r * 0.85, cy - r * 0.7))
            volume(svg, crown, GOLD)
            svg.gem(cx, cy - r * 0.92, r * 0.16, "#d9404a", DETAIL)
            for x in (-0.9, 0, 0.9):
                svg.fill(circle(cx + r * x, cy - r * (1.55 if x else 1.7), r * 0.08), light(GOLD, 0.5), 1, INK, 1.2)
            highlight(svg,
                      poly((cx - r * 0.7, cy - r * 0.8), (cx - r * 0.7, cy - r * 1.1),
                           (cx - r * 0.2, cy - r * 0.85)), 0.5)
        return svg
    if style == "mummy":
        volume(svg, circle(cx, cy, r), "#d8c8a0")
        for y in range(-2, 3):
            detail(svg, polyline((cx - r * 0.9, cy + y * r * 0.35), (cx + r * 0.9, cy + y * r * 0.35 + 4)), "#8a7a54",
                   0.9)
        svg.fill(f"M{cx + r * 0.9} {cy + r * 0.2}q{r * 0.4} {r * 0.3} {r * 0.2} {r * 0.8}"
                 f"q-{r * 0.2} -{r * 0.3} -{r * 0.4} -{r * 0.5}Z",
                 "#d8c8a0", 1, INK, DETAIL)
        svg.fill(ellipse(cx + r * 0.45, cy - r * 0.1, r * 0.3, r * 0.14), INK)
        svg.glow(cx + r * 0.5, cy - r * 0.1, r * 0.35, "#ffd23a",
                 0.8).fill(circle(cx + r * 0.5, cy - r * 0.1, r * 0.09), "#fff2a0")
        return highlight(svg, ellipse(cx - r * 0.3, cy - r * 0.55, r * 0.35, r * 0.18), 0.4)
    if style in ("helm", "darkhelm"):
        metal = STEEL if style == "helm" else "#3a3550"
        volume(svg, blob((cx - r, cy + r * 0.6), (cx - r, cy - r), (cx + r, cy - r), (cx + r * 1.05, cy + r * 0.7)),
               metal)
        svg.fill(rect(cx + r * 0.1, cy - r * 0.1, r * 0.85, r * 0.2, 3), INK)
        if style == "helm":
            svg.shape(blob((cx - r * 0.4, cy - r * 0.9), (cx - r * 0.1, cy - r * 1.6), (cx - r * 1.6, cy - r * 1.5),
                           (cx - r * 1.4, cy - r * 0.6)), accent, 3)
        else:
            svg.glow(cx + r * 0.6, cy, r * 0.45, "#ff3a3a", 0.8)
            svg.fill(rect(cx + r * 0.3, cy - r * 0.05, r * 0.55, r * 0.1, 2), "#ffb0a0")
            for dx in (-0.2, 0.35):
                svg.fill(f"M{cx + r * dx} {cy - r * 0.85}Q{cx + r * (dx - 0.3)} {cy - r * 1.6} {cx + r * (dx - 0.9)} "
                         f"{cy - r * 1.75}Q{cx + r * (dx - 0.4)} {cy - r * 1.2} "
                         f"{cx + r * (dx - 0.25)} {cy - r * 0.75}Z",
                         lit(svg, "#2a2438"), 1, INK, OUTLINE)
            detail(svg, f"M{cx - r * 0.9} {cy + r * 0.2}L{cx + r * 0.05} {cy + r * 0.2}M{cx - r * 0.2} {cy - r * 0.9}"
                        f"L{cx - r * 0.3} {cy + r * 0.5}", dark(metal, 0.5), 0.9)
            rivets(svg, ((cx - r * 0.6, cy + r * 0.45), (cx - r * 0.1, cy + r * 0.45)), metal)
        metal_band(svg, cx - r * 0.7, cy - r * 0.85, r * 0.8, r * 0.7)
        return svg
    if style == "canopy":
        # A crown of leaves and boughs over a knotted, scowling face of bark.
        for dx, dy, rr, shade_of in ((-0.9, -0.6, 0.7, 0.25), (0.5, -0.9, 0.75, 0.15), (-0.2, -1.1, 0.8, 0.0),
                                     (0.9, -0.3, 0.55, 0.2)):
            volume(svg, circle(cx + r * dx, cy + r * dy, r * rr), dark("#4f8a3a", shade_of))
            svg.fill(circle(cx + r * (dx + 0.2), cy + r * (dy - 0.25), r * rr * 0.35), light("#6fb04a", 0.2), 0.5)
        svg.rod(f"M{cx - r * 0.8} {cy - r * 0.2}Q{cx - r * 1.3} {cy - r * 0.9} {cx - r * 1.5} {cy - r * 1.5}",
                "#5a3a22", 5, 2)
        volume(svg, blob((cx - r * 0.8, cy + r * 0.8), (cx - r * 0.9, cy - r * 0.4), (cx + r * 0.7, cy - r * 0.5),
                         (cx + r * 1.05, cy + r * 0.3), (cx + r * 0.6, cy + r), (cx - r * 0.2, cy + r * 1.05)), skin)
        bark(svg, cx - r * 0.7, cy - r * 0.3, r * 1.2, r * 1.2, skin, 5)
        eye(svg, cx + r * 0.45, cy + r * 0.05, r * 0.2, "#d8ff6a", "angry", glow=True)
        svg.fill(f"M{cx + r * 0.3} {cy + r * 0.6}Q{cx + r * 0.7} {cy + r * 0.5} {cx + r * 0.95} {cy + r * 0.65}",
                 "none",
                 1, INK, OUTLINE)
        return svg
    if style == "geode":
        volume(svg,
               poly((cx - r, cy + r * 0.7), (cx - r * 0.9, cy - r * 0.5), (cx - r * 0.2, cy - r),
                    (cx + r * 0.8, cy - r * 0.6),
                         (cx + r * 1.05, cy + r * 0.3), (cx + r * 0.6, cy + r), (cx - r * 0.5, cy + r)), skin)
        for dx, h, tilt in ((-0.7, 1.2, -0.5), (-0.2, 1.6, -0.1), (0.35, 1.2, 0.3)):
            x = cx + r * dx
            volume(svg,
                   poly((x - r * 0.22, cy - r * 0.6), (x + r * tilt * 0.6, cy - r * (0.6 + h)),
                        (x + r * 0.22, cy - r * 0.6)),
                   "#b070f0")
            svg.fill(poly((x - r * 0.12, cy - r * 0.65), (x + r * tilt * 0.55, cy - r * (0.5 + h)), (x, cy - r * 0.65)),
                     WHITE,
                     0.5)
        svg.glow(cx, cy - r * 1.2, r * 1.1, "#c87aff", 0.4)
        eye(svg, cx + r * 0.5, cy, r * 0.2, "#e0a0ff", "angry", glow=True)
        svg.fill(rect(cx + r * 0.3, cy + r * 0.5, r * 0.6, r * 0.15, 3), "#1a0a26", 1, INK, DETAIL)
        cracks(svg, cx - r * 0.8, cy - r * 0.3, r, r, skin)
        return svg
    # A face: skin, an eye with a brow, a mouth, and whatever sits on top.
    volume(svg, blob((cx - r, cy), (cx - r * 0.7, cy - r), (cx + r * 0.8, cy - r), (cx + r * 1.08, cy + r * 0.1),
                     (cx + r * 0.7, cy + r), (cx - r * 0.5, cy + r * 0.9)), skin)
    monster = style in ("goblin", "imp", "kobold", "troll", "yeti", "horns")
    if monster:
        face(svg, cx, cy, r, skin, "#ffe066" if style != "horns" else "#ffb02a", "angry", "grin")
    else:
        svg.fill(ellipse(cx + r * 0.45, cy - r * 0.1, r * 0.13, r * 0.17), INK, 1, INK, 1.5)
        svg.fill(circle(cx + r * 0.42, cy - r * 0.16, r * 0.05), WHITE)
        detail(svg, polyline((cx + r * 0.4, cy + r * 0.45), (cx + r * 0.85, cy + r * 0.38)), dark(skin, 0.5), 1)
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
        volume(svg, blob((cx - r * 1.1, cy), (cx - r * 0.6, cy - r * 1.4), (cx + r * 1.1, cy - r * 0.9),
                         (cx + r * 0.1, cy - r * 0.5)), accent)
    elif style in ("goblin", "imp", "kobold"):
        ear = poly((cx - r * 0.6, cy - r * 0.4), (cx - r * 1.7, cy - r * 1.0), (cx - r * 0.7, cy + r * 0.15))
        volume(svg, ear, skin, False)
        svg.fill(poly((cx - r * 0.75, cy - r * 0.3), (cx - r * 1.4, cy - r * 0.8), (cx - r * 0.8, cy)), dark(skin, 0.3),
                 0.8)
        if style == "goblin":
            volume(svg,
                   poly((cx + r * 0.85, cy - r * 0.1), (cx + r * 1.5, cy + r * 0.25),
                        (cx + r * 0.9, cy + r * 0.35)), skin)
            svg.fill(blob((cx - r * 1.0, cy - r * 0.2), (cx - r * 0.5, cy - r * 1.3), (cx + r * 0.8, cy - r * 1.1),
                          (cx + r * 0.3, cy - r * 0.7)), lit(svg, "#5a3f2a"), 1, INK, OUTLINE)
            detail(svg, f"M{cx - r * 0.6} {cy - r * 0.6}Q{cx} {cy - r * 1.1} {cx + r * 0.5} {cy - r * 0.85}", "#8a6a3a",
                   0.9)
        if style == "imp":
            volume(svg, poly((cx - r * 0.1, cy - r * 0.8), (cx + r * 0.1, cy - r * 1.6), (cx + r * 0.4, cy - r * 0.8)),
                   BONE)
        if style == "kobold":
            volume(svg,
                   poly((cx + r * 0.8, cy - r * 0.05), (cx + r * 1.6, cy + r * 0.25),
                        (cx + r * 0.85, cy + r * 0.6)), skin)
            scales(svg, cx - r * 0.6, cy - r * 0.8, r * 1.1, r * 0.6, skin, 9)
            svg.fill(blob((cx - r * 0.9, cy - r * 0.5), (cx - r * 0.3, cy - r * 1.2), (cx + r * 0.7, cy - r * 1.0),
                          (cx + r * 0.2, cy - r * 0.65)), lit(svg, "#5a4a7a"), 1, INK, OUTLINE)
    elif style == "horns":
        for dx in (-0.4, 0.3):
            svg.fill(f"M{cx + r * dx} {cy - r * 0.8}Q{cx + r * (dx - 0.6)} {cy - r * 2.1} {cx + r * (dx + 0.35)} "
                     f"{cy - r * 2.2}Q{cx + r * (dx + 0.1)} {cy - r * 1.4} {cx + r * (dx + 0.35)} {cy - r * 0.8}Z",
                     lit(svg, "#3a2020"), 1, INK, OUTLINE)
            detail(svg,
                   f"M{cx + r * (dx - 0.1)} {cy - r * 1.2}l{r * 0.3} -{r * 0.05}M{cx + r * (dx - 0.12)} {cy - r * 1.5}"
                        f"l{r * 0.3} -{r * 0.05}", "#8a5a4a", 0.9)
        for i, x in enumerate((-0.8, -0.4, 0)):
            svg.fill(poly((cx + r * x - r * 0.3, cy - r * 0.6), (cx + r * x - r * 0.2, cy - r * (1.5 + i * 0.2)),
                          (cx + r * x + r * 0.25, cy - r * 0.7)), svg.linear("#ffe066", "#ff6a1a"), 1, INK, DETAIL)
        svg.glow(cx + r * 0.45, cy - r * 0.1, r * 0.5, "#ffb02a", 0.8)
    elif style in ("troll", "yeti"):
        hair = "#eef4ff" if style == "yeti" else dark(skin, 0.25)
        svg.fill(blob((cx - r * 1.05, cy - r * 0.2), (cx - r * 0.2, cy - r * 1.3), (cx + r * 0.9, cy - r * 0.85),
                      (cx + r * 0.2, cy - r * 0.5)), lit(svg, hair), 1, INK, OUTLINE)
        fur(svg, cx - r * 0.8, cy - r * 1.0, r * 1.3, r * 0.5, hair, 6)
        volume(svg, blob((cx + r * 0.75, cy - r * 0.2), (cx + r * 1.3, cy + r * 0.1), (cx + r * 0.95, cy + r * 0.4)),
               skin)
        volume(svg, poly((cx + r * 0.4, cy + r * 0.65), (cx + r * 0.5, cy + r * 0.05), (cx + r * 0.62, cy + r * 0.6)),
               BONE)
    elif style == "hair":
        svg.shape(blob((cx - r * 1.0, cy), (cx - r * 0.6, cy - r * 1.2), (cx + r * 1.0, cy - r * 1.0),
                       (cx + r * 0.2, cy - r * 0.55)), "#e8e2cc", 3)
    return highlight(svg, rect(cx - r * 0.5, cy - r * 0.8, r * 0.5, r * 0.4, 6), 0.3)


def cape(color, length=120, tattered=False):
    svg = Svg(70, length + 10, pivot=(50, 6))
    if tattered:
        outline = poly((44, 4), (58, 4), (60, length * 0.6), (48, length * 0.95), (40, length * 0.8), (30, length + 2),
                       (22, length * 0.82), (8, length + 4), (14, length * 0.7), (24, length * 0.45))
    else:
        outline = blob((44, 4), (58, 4), (60, length * 0.6), (34, length), (6, length + 4), (24, length * 0.5))
    volume(svg, outline, color, False)
    folds(svg, 20, 14, 34, length - 24, color, 3)
    return svg


def blob_body(color, inner=None, crust=None, mossy=False):
    svg = Svg(140, 120, pivot=(70, 112))
    volume(svg, blob((10, 110), (4, 70), (30, 18), (80, 6), (124, 40), (136, 110)), color)
    svg.fill(blob((14, 108), (30, 96), (110, 98), (132, 108)), dark(color, 0.35), 0.6)
    if inner:
        for x, y, a in ((56, 78, 0), (84, 88, 40)):
            with svg.group(x, y, rotate=a):
                svg.rod(polyline((-14, 0), (14, 0)), inner, 5, 1.5)
                svg.fill(circle(-15, -3, 4) + circle(-15, 3, 4) + circle(15, -3, 4) + circle(15, 3, 4), inner, 1, INK,
                         1.5)
        svg.fill(circle(40, 56, 9), BONE, 0.8, INK, 1.5).fill(circle(37, 55, 2.5) + circle(43, 55, 2.5), INK, 0.8)
        for x, y, rr in ((100, 30, 5), (26, 40, 4), (70, 100, 6)):
            svg.fill(circle(x, y, rr), light(color, 0.3), 0.6, INK, 1.2)
    if crust:
        for x, y in ((40, 40), (78, 28), (104, 62), (30, 86), (60, 96)):
            svg.fill(poly((x - 12, y), (x, y - 10), (x + 14, y - 2), (x + 8, y + 10)), lit(svg, crust), 1, INK, DETAIL)
        svg.line("M24 60Q40 70 52 64T84 74M96 86Q110 80 124 90", "#ffd23a", 3, 0.9)
        svg.glow(70, 80, 44, "#ffb03a", 0.45)
    if mossy:
        svg.fill(blob((26, 30), (60, 4), (104, 18), (118, 40), (80, 28), (50, 34)), lit(svg, "#3f8a3a"), 1, INK, DETAIL)
        for x in (40, 62, 90, 108):
            svg.fill(poly((x - 4, 30), (x, 40 + x % 7), (x + 4, 30)), "#3f8a3a", 1, INK, 1.2)
    eye(svg, 98, 60, 11, "#3a1a0a" if not crust else "#ffd23a", "angry")
    eye(svg, 72, 62, 9, "#3a1a0a" if not crust else "#ffd23a", "angry")
    svg.fill("M70 84Q92 100 116 80Q96 90 70 84Z", "#3a0e1a", 1, INK, DETAIL)
    fangs(svg, 80, 108, 84, 5)
    return highlight(svg, blob((30, 42), (58, 18), (58, 34), (36, 60)), 0.55)


def sprout():
    svg = Svg(60, 60, pivot=(30, 56))
    svg.rod(polyline((30, 56), (30, 26)), "#5a9a3a", 5)
    volume(svg, blob((30, 28), (6, 14), (10, 4), (30, 22)), "#7fd04a")
    volume(svg, blob((30, 26), (54, 10), (50, 2), (30, 20)), "#7fd04a")
    return detail(svg, "M30 24Q20 14 12 8M30 22Q40 12 48 6", dark("#7fd04a", 0.4), 0.8)


def beast_body(color, belly, mane=None, length=160):
    svg = Svg(length + 20, 100, pivot=(length / 2 + 10, 60))
    volume(svg, blob((14, 50), (30, 14), (length - 10, 10), (length + 8, 44), (length - 20, 86), (24, 82)), color)
    svg.fill(blob((40, 80), (length - 40, 76), (length - 50, 60), (50, 62)), belly, 0.7)
    fur(svg, 30, 20, length - 60, 50, color, 18, 11)
    detail(svg,
           f"M{length * 0.3} 30Q{length * 0.36} 50 {length * 0.3} 70M{length * 0.75} 24"
           f"Q{length * 0.8} 46 {length * 0.72} 70",
           dark(color, 0.35), 0.6)
    if mane:
        for i in range(6):
            x = length - 50 + i * 9
            svg.fill(poly((x - 20, 24), (x - 6, -6 + (i % 2) * 10), (x + 4, 26)), svg.linear("#ffe066", mane), 1, INK,
                     DETAIL)
        svg.glow(length - 20, 20, 44, mane, 0.5)
    return highlight(svg, blob((40, 20), (length - 40, 16), (length - 50, 30), (44, 34)), 0.35)


def beast_head(color, style="wolf"):
    svg = Svg(120, 100, pivot=(30, 62))
    if style == "bear":
        volume(svg, circle(30, 18, 12), color)
        volume(svg, blob((14, 30), (40, 10), (90, 24), (116, 52), (96, 82), (24, 84)), color)
        svg.fill(blob((74, 44), (114, 50), (100, 70), (76, 64)), light(color, 0.25), 0.8)
        for x, y in ((84, 64), (64, 70)):
            svg.fill(f"M{x} {y}Q{x - 4} {y + 22} {x + 12} {y + 34}Q{x + 8} {y + 18} {x + 12} {y}Z",
                     svg.linear(WHITE, BONE), 1, INK, DETAIL)
        fur(svg, 20, 30, 40, 40, color, 8)
    else:
        volume(svg, poly((28, 30), (36, 0), (52, 26)), color)
        svg.fill(poly((34, 24), (37, 8), (46, 24)), "#c87a8a", 0.8)
        volume(svg, blob((14, 40), (36, 18), (74, 30), (116, 52), (110, 66), (70, 76), (22, 78)), color)
        svg.fill("M70 62Q96 74 114 62L110 70Q90 80 70 68Z", "#3a0e1a", 1, INK, DETAIL)
        fangs(svg, 78, 110, 62, 5)
        fur(svg, 18, 44, 30, 28, color, 6)
    svg.fill(circle(112, 52, 5), INK)
    eye(svg, 70, 40, 6.5, "#ffe066", "angry")
    return highlight(svg, blob((30, 30), (70, 30), (60, 40), (30, 44)), 0.35)


def tail(color, kind="bushy"):
    svg = Svg(90, 60, pivot=(84, 14))
    if kind == "sting":
        svg.rod("M84 14Q30 10 20 40", color, 12)
        detail(svg, "M70 8l2 10M54 8l0 11M40 14l-3 10", dark(color, 0.5), 0.8)
        return volume(svg, poly((20, 30), (6, 52), (30, 44)), "#d9404a")
    volume(svg, blob((84, 8), (40, 4), (6, 30), (20, 40), (60, 26), (86, 24)), color, False)
    return fur(svg, 20, 10, 60, 20, color, 7)


def wing(color, membrane, size=1.0, torn=False):
    w, h = 150 * size, 110 * size
    svg = Svg(w, h, pivot=(w - 10, h - 20))
    tip = (8, 8)
    lower = ((w * 0.3, h * 0.55), (w * 0.45, h * 0.8), (w * 0.7, h * 0.7))
    if torn:
        lower = ((w * 0.3, h * 0.55), (w * 0.34, h * 0.7), (w * 0.45, h * 0.8), (w * 0.52, h * 0.68),
                 (w * 0.7, h * 0.7))
    svg.fill(poly((w - 10, h - 20), tip, *lower), lit(svg, membrane), 1, INK, OUTLINE)
    for end in lower[::2]:
        detail(svg, polyline((w * 0.55, h * 0.25), end), dark(membrane, 0.45), 0.8)
    svg.rod(polyline((w - 10, h - 20), (w * 0.55, h * 0.25), tip), color, 6)
    volume(svg, poly((tip[0] - 2, tip[1] + 6), (tip[0] - 6, tip[1] - 6), (tip[0] + 8, tip[1] + 2)), BONE)
    return svg


def bird_body(color, kind):
    svg = Svg(110, 100, pivot=(55, 60))
    if kind == "imp":
        volume(svg, poly((60, 20), (64, 0), (74, 22)), BONE)
        volume(svg, blob((26, 40), (56, 16), (90, 36), (84, 84), (34, 86)), color)
        svg.glow(56, 60, 40, "#ff8a2a", 0.5)
        eye(svg, 80, 44, 6, "#ffe066", "angry")
        svg.fill("M66 62Q80 72 92 60Q80 66 66 62Z", "#3a0e1a", 1, INK, DETAIL)
        fangs(svg, 72, 90, 62, 4)
    else:
        volume(svg, poly((54, 24), (48, 0), (68, 20)), color)
        svg.fill(poly((56, 20), (52, 8), (62, 18)), "#c87a8a", 0.8)
        volume(svg, blob((20, 50), (50, 20), (92, 36), (96, 70), (40, 86)), color)
        fur(svg, 30, 40, 40, 36, color, 10)
        eye(svg, 80, 46, 6, "#ff4a4a", "angry", glow=True)
        svg.fill(poly((84, 62), (88, 76), (92, 62)) + poly((92, 60), (95, 70), (98, 58)), WHITE, 1, INK, 1.5)
    return highlight(svg, blob((36, 34), (64, 24), (60, 36), (40, 44)), 0.35)


def crawler_body(color, shell=None, size=1.0):
    w, h = 160 * size, 90 * size
    svg = Svg(w, h, pivot=(w / 2, h * 0.6))
    body = blob((8, h * 0.6), (w * 0.2, 8), (w * 0.6, 10), (w - 8, h * 0.5), (w * 0.7, h - 6), (w * 0.2, h - 6))
    volume(svg, body, color)
    for i in range(4):
        x = w * (0.25 + i * 0.14)
        detail(svg, f"M{x} {h * 0.2}Q{x + 6} {h * 0.5} {x} {h * 0.85}", dark(color, 0.5), 0.7)
    if shell:
        for i in range(3):
            svg.gem(w * (0.3 + i * 0.17), h * 0.33, 11 * size, shell, DETAIL)
    return highlight(svg, blob((w * 0.2, 20), (w * 0.6, 16), (w * 0.55, 30), (w * 0.25, 34)), 0.4)


def crawler_head(color, eyes="#ff4a4a", pincers=False):
    svg = Svg(80, 70, pivot=(16, 36))
    if pincers:
        volume(svg, "M60 44Q92 42 84 12Q78 36 58 36Z", dark(color, 0.2))
        volume(svg, "M58 52Q88 62 90 36Q80 54 56 46Z", dark(color, 0.3))
    volume(svg, blob((10, 20), (40, 8), (70, 26), (66, 56), (14, 58)), color)
    for x, y, r in ((50, 24, 5.5), (60, 32, 4.5), (42, 34, 4), (34, 22, 3.5)):
        svg.glow(x, y, r * 2.2, eyes, 0.5)
        svg.fill(circle(x, y, r), eyes, 1, INK, 1.5).fill(circle(x - r * 0.3, y - r * 0.3, r * 0.35), WHITE)
    svg.fill(poly((24, 14), (52, 18), (50, 22), (22, 20)), INK)
    if not pincers:
        volume(svg, poly((60, 50), (72, 68), (54, 58)), BONE)
        volume(svg, poly((48, 54), (56, 70), (42, 60)), BONE)
    return highlight(svg, blob((18, 20), (40, 12), (36, 22), (20, 28)), 0.4)


def crawler_leg(color):
    svg = Svg(30, 90, pivot=(15, 8))
    svg.rod(polyline((15, 8), (24, 40), (10, 84)), color, 7)
    svg.fill(circle(24, 40, 5), light(color, 0.2), 1, INK, DETAIL)
    return detail(svg, "M16 12L22 36", light(color, 0.5), 0.6)


def robe(color, trim, length=130, bands=False):
    svg = Svg(110, length + 20, pivot=(55, 10))
    outline = blob((36, 8), (74, 8), (96, length * 0.7), (104, length + 10), (78, length - 6), (56, length + 14),
                   (32, length - 4), (8, length + 10), (18, length * 0.7))
    volume(svg, outline, color)
    folds(svg, 24, 30, 62, length - 40, color, 4)
    svg.line(f"M34 24Q52 {length * 0.5} 30 {length}", trim, 3, 0.8)
    if bands:
        for k in (0.35, 0.6):
            svg.fill(f"M{20 - k * 8} {length * k}Q55 {length * k + 12} {90 + k * 8} {length * k}l2 10"
                     f"Q55 {length * k + 24} "
                     f"{18 - k * 8} {length * k + 10}Z", lit(svg, trim), 1, INK, DETAIL)
        svg.gem(55, length * 0.35 + 10, 7, "#7cf0ff", DETAIL)
    return highlight(svg, blob((40, 20), (60, 20), (46, 80), (36, 80)), 0.3)


def wraith_head(hood, face_color, glow, style="hood"):
    svg = Svg(90, 90, pivot=(45, 76))
    if style == "pharaoh":
        volume(svg, poly((8, 84), (16, 14), (50, 2), (80, 18), (84, 84), (64, 60), (30, 60)), hood)
        for y in (26, 40, 54, 68):
            svg.line(f"M14 {y}L{30} {y - 4}", GOLD, 4, 0.9)
        volume(svg, blob((38, 74), (38, 24), (64, 20), (78, 44), (72, 74)), face_color)
        svg.fill(rect(44, 70, 14, 16, 3), lit(svg, face_color), 1, INK, DETAIL)
        svg.fill(poly((52, 40), (74, 38), (72, 46), (54, 46)), INK)
        svg.glow(64, 42, 16, glow, 0.95).fill(circle(64, 42, 3.5), WHITE)
        detail(svg, "M66 56L74 56", dark(face_color, 0.6), 1)
        svg.fill(poly((44, 22), (50, 4), (56, 22)), "#3d8fe0", 1, INK, DETAIL)
        return highlight(svg, blob((46, 26), (60, 24), (50, 40)), 0.5)
    volume(svg, blob((10, 80), (14, 20), (50, 4), (84, 30), (80, 80)), hood, False)
    folds(svg, 16, 20, 20, 50, hood, 2)
    svg.fill(blob((36, 74), (38, 36), (70, 34), (74, 70)), svg.linear(dark(face_color, 0.6), face_color), 1, INK,
             DETAIL)
    svg.glow(62, 50, 16, glow, 0.95).fill(ellipse(62, 50, 5, 3.5), WHITE)
    svg.glow(48, 50, 10, glow, 0.6).fill(ellipse(49, 50, 3, 2.5), WHITE)
    svg.fill(f"M52 62Q60 68 68 62Q60 72 52 62Z", INK, 0.8)
    return highlight(svg, blob((20, 30), (44, 12), (36, 28)), 0.35)


def segment(color, belly, size, spines=False):
    svg = Svg(size + 16, size + 16, pivot=(size / 2 + 8, size / 2 + 8))
    c = size / 2 + 8
    if spines:
        for dx in (-0.25, 0, 0.25):
            volume(svg,
                   poly((c + size * dx - 7, c - size * 0.4), (c + size * dx - 3, 2),
                        (c + size * dx + 7, c - size * 0.4)),
                   "#5a2a3a")
    volume(svg, circle(c, c, size / 2), color)
    svg.fill(ellipse(c, c + size * 0.22, size * 0.38, size * 0.18), belly, 0.85)
    for i in range(4):
        y = c + size * (0.1 + i * 0.08)
        detail(svg, f"M{c - size * 0.3} {y}Q{c} {y + 5} {c + size * 0.3} {y}", dark(belly, 0.4), 0.6)
    scales(svg, c - size * 0.32, c - size * 0.4, size * 0.64, size * 0.36, color, max(8, size * 0.14))
    return highlight(svg, ellipse(c - size * 0.15, c - size * 0.2, size * 0.2, size * 0.1), 0.45)


def serpent_head(color, hood=None, horns=False, size=1.0):
    w, h = 130 * size, 100 * size
    svg = Svg(w, h, pivot=(24 * size, h * 0.6))
    if hood:
        volume(svg, blob((4, h * 0.2), (w * 0.3, 4), (w * 0.4, h * 0.5), (w * 0.3, h - 4), (4, h * 0.8)), hood, False)
        for k in (0.3, 0.5, 0.7):
            detail(svg, f"M{w * 0.08} {h * k}Q{w * 0.2} {h * (k - 0.05)} {w * 0.3} {h * k}", dark(hood, 0.4), 0.8)
    if horns:
        for x in (0.22, 0.38):
            volume(svg, f"M{w * x} {h * 0.3}Q{w * (x - 0.1)} {h * 0.05} {w * (x - 0.2)} 2Q{w * (x - 0.02)} {h * 0.12} "
                        f"{w * (x + 0.08)} {h * 0.28}Z", BONE)
    volume(svg, blob((14, h * 0.4), (w * 0.4, h * 0.2), (w - 6, h * 0.45), (w - 10, h * 0.62), (w * 0.4, h * 0.82),
                     (14, h * 0.75)), color)
    scales(svg, w * 0.15, h * 0.3, w * 0.35, h * 0.3, color, 10 * size)
    svg.fill(f"M{w * 0.55} {h * 0.62}Q{w * 0.8} {h * 0.7} {w - 10} {h * 0.6}L{w - 14} {h * 0.66}"
             f"Q{w * 0.8} {h * 0.8} {w * 0.55} {h * 0.66}Z",
             "#3a0e1a", 1, INK, DETAIL)
    fangs(svg, w * 0.7, w * 0.9, h * 0.62, 6 * size)
    eye(svg, w * 0.58, h * 0.4, 6.5 * size, "#ffd23a" if not horns else "#ff4a1a", "angry", glow=horns)
    svg.fill(circle(w * 0.9, h * 0.47, 2.5 * size), INK)
    if horns:
        svg.glow(w * 0.8, h * 0.68, 24 * size, "#ff6a1a", 0.45)
    return highlight(svg, ellipse(w * 0.4, h * 0.32, w * 0.2, h * 0.06), 0.45)


# ---------------------------------------------------------------- the gargoyle
# A crouching beast of carved stone: horned head, half-spread wings on stone finger bones, a clawed forearm that
# swipes, folded hind legs with talons and a spaded tail. Stone reads as stone by its chips, cracks, grain and a
# little moss on the upper faces, where rain would keep it damp.

MOSS = "#5f7a4a"
# Degrees by which the trunk leans forward; the bones on it are placed to match.
GARGOYLE_LEAN = 14


def taper(points, start, end):
    """A closed shape along a path of points, `start` wide at the first and `end` wide at the last."""
    left, right = [], []
    last = len(points) - 1
    for i, (x, y) in enumerate(points):
        ax, ay = points[max(0, i - 1)]
        bx, by = points[min(last, i + 1)]
        length = math.hypot(bx - ax, by - ay) or 1
        nx, ny = -(by - ay) / length, (bx - ax) / length
        half = (start + (end - start) * i / last) / 2
        left.append((x + nx * half, y + ny * half))
        right.append((x - nx * half, y - ny * half))
    return blob(*left, points[-1], points[-1], *reversed(right), points[0])


def grain(svg, x, y, w, h, color, count=10, seed=7):
    """Specks of a coarse stone, dark and pale."""
    for i in range(count):
        seed = (seed * 1103515245 + 12345) & 0x7FFFFFFF
        gx, gy = x + (seed % 997) / 997 * w, y + ((seed // 997) % 991) / 991 * h
        svg.fill(circle(gx, gy, 1.2 + seed % 3 * 0.5), light(color, 0.4) if i % 3 == 0 else dark(color, 0.45), 0.7)
    return svg


def chip(svg, x, y, size, color, turn=0):
    """A flake broken off an edge: a dark notch with a pale fresh face inside it."""
    with svg.group(x, y, turn):
        svg.fill(poly((-size, 0), (0, size * 0.9), (size, 0)), dark(color, 0.55), 1, INK, DETAIL)
        svg.fill(poly((-size * 0.5, size * 0.15), (0, size * 0.6), (size * 0.3, size * 0.15)), light(color, 0.45), 0.8)
    return svg


def moss(svg, x, y, w):
    """A cushion of moss lying on an upper face."""
    svg.fill(blob((x, y + 3), (x + w * 0.2, y - 3), (x + w * 0.5, y - 1), (x + w * 0.8, y - 4), (x + w, y + 2),
                  (x + w * 0.5, y + 5)), lit(svg, MOSS), 1, INK, DETAIL)
    return svg.fill(ellipse(x + w * 0.4, y - 1, w * 0.18, 1.5), light(MOSS, 0.5), 0.8)


def gargoyle_leg(svg, color, back=False):
    """A hind leg folded under the hips: haunch, shin, and a foot of three talons gripping at nothing."""
    tone = dark(color, 0.2) if back else color
    dx = -16 if back else 0
    volume(svg, taper([(78 + dx, 112), (60 + dx, 128), (66 + dx, 142)], 22, 13), tone)
    volume(svg, blob((62 + dx, 138), (86 + dx, 136), (92 + dx, 146), (62 + dx, 148)), tone)
    for tx, ty in ((78, 148), (88, 148), (95, 144)):
        volume(svg, f"M{tx - 5 + dx} {ty - 3}Q{tx + 4 + dx} {ty - 2} {tx + 5 + dx} {ty + 9}"
                    f"Q{tx + dx} {ty + 2} {tx - 4 + dx} {ty + 3}Z", BONE)
    if not back:
        volume(svg, blob((34, 86), (66, 80), (96, 106), (86, 124), (46, 118)), tone)
        cracks(svg, 46, 90, 32, 24, tone)
        highlight(svg, blob((44, 88), (66, 84), (76, 92), (52, 96)), 0.4)


def gargoyle_body(color):
    """The trunk leans forward over the folded legs, as a beast crouched to spring."""
    svg = Svg(210, 184, pivot=(112, 84))
    with svg.group(112, 84, GARGOYLE_LEAN):
        with svg.group(-105, -76):
            _gargoyle_trunk(svg, color)
    return svg


def _gargoyle_trunk(svg, color):
    # The tail, from the rump back and down, curling up to a spade.
    tail_path = [(40, 100), (22, 118), (10, 128), (4, 114), (10, 98)]
    volume(svg, taper(tail_path, 18, 7), dark(color, 0.1), False)
    volume(svg, poly((10, 98), (2, 92), (10, 80), (20, 92)), dark(color, 0.15), False)
    gargoyle_leg(svg, color, back=True)
    # The hunched trunk: shoulders high at the front, the back sloping to the hips.
    trunk = blob((138, 60), (132, 30), (104, 18), (70, 24), (36, 44), (22, 78), (44, 108), (100, 108), (136, 90))
    volume(svg, trunk, color)
    # A ridge of short spines along the spine.
    for sx, sy, turn in ((40, 42, -60), (58, 28, -45), (78, 20, -25), (98, 17, -8)):
        with svg.group(sx, sy, turn):
            volume(svg, poly((-6, 2), (0, -12), (6, 2)), dark(color, 0.25))
    # The chest and belly, carved in plates.
    plates = blob((138, 62), (136, 92), (114, 106), (100, 98), (112, 64))
    volume(svg, plates, light(color, 0.12))
    for k in (0.3, 0.55, 0.8):
        y = 66 + 38 * k
        detail(svg, f"M{108 + 6 * k} {y}Q{122} {y + 4} {136 - 8 * k} {y - 2}", dark(color, 0.45))
    shade(svg, blob((30, 80), (96, 96), (110, 108), (50, 112)), 0.4)
    cracks(svg, 44, 40, 50, 40, color)
    grain(svg, 34, 34, 80, 60, color, 16)
    chip(svg, 24, 66, 5, color, 90)
    chip(svg, 120, 22, 4, color, 30)
    moss(svg, 62, 24, 28)
    highlight(svg, blob((84, 22), (118, 22), (128, 36), (94, 34)), 0.5)
    gargoyle_leg(svg, color)


def gargoyle_head(color):
    """A horned head thrust forward with a snarl; the pivot is the neck."""
    svg = Svg(116, 104, pivot=(34, 80))
    horn = mix(color, BONE, 0.45)
    # The far horn, then the ear and the near horn, both sweeping back from the brow.
    volume(svg, taper([(50, 44), (40, 22), (22, 10), (8, 14)], 14, 3), dark(horn, 0.25), False)
    volume(svg, poly((34, 56), (8, 46), (30, 66)), dark(color, 0.15), False)
    # The lower jaw hangs open below the snout.
    volume(svg, blob((44, 80), (70, 74), (96, 78), (94, 86), (60, 92)), dark(color, 0.12))
    svg.fill(blob((62, 70), (98, 70), (96, 78), (64, 80)), "#2a0c18", 1, INK, DETAIL)
    fangs(svg, 74, 96, 78, 4, down=False)
    # Skull and snout, with the heavy brow over the eye.
    skull = blob((26, 70), (30, 46), (54, 34), (80, 40), (104, 54), (106, 66), (84, 70), (56, 76))
    volume(svg, skull, color)
    fangs(svg, 70, 100, 68, 4.5)
    volume(svg, blob((54, 42), (74, 34), (90, 44), (72, 48)), light(color, 0.05))
    svg.fill(ellipse(100, 56, 2.6, 1.8), INK)
    detail(svg, "M86 46Q92 50 100 52M40 62Q46 70 56 72", dark(color, 0.5))
    eye(svg, 74, 52, 5, "#ff5a2a", "angry", glow=True)
    grain(svg, 36, 48, 40, 20, color, 6, 11)
    chip(svg, 30, 50, 3.5, color, -60)
    moss(svg, 48, 38, 16)
    highlight(svg, blob((56, 38), (80, 38), (92, 46), (66, 44)), 0.45)
    volume(svg, taper([(58, 40), (52, 18), (34, 4), (14, 4)], 16, 3), horn, False)
    for k in (0.35, 0.6):
        detail(svg, f"M{56 - 20 * k} {34 - 32 * k}l9 5", dark(horn, 0.5))
    return highlight(svg, taper([(56, 32), (48, 16), (34, 8)], 4, 1), 0.5)


def gargoyle_claw(color):
    """The forearm that swipes: elbow down from the chest, forearm forward, three hooked claws."""
    svg = Svg(84, 80, pivot=(20, 14))
    volume(svg, taper([(20, 14), (18, 34), (28, 48)], 24, 18), color)
    volume(svg, taper([(26, 48), (44, 52), (58, 50)], 18, 15), color)
    cracks(svg, 12, 18, 16, 22, color)
    volume(svg, blob((52, 42), (68, 40), (74, 54), (56, 60)), color)
    for tx, ty in ((68, 42), (74, 52), (68, 60)):
        volume(svg, f"M{tx} {ty - 4}Q{tx + 11} {ty - 2} {tx + 9} {ty + 13}Q{tx + 5} {ty + 4} {tx - 1} {ty + 4}Z", BONE)
    return highlight(svg, taper([(16, 18), (16, 34)], 6, 3), 0.45)


def gargoyle_wing(color, membrane):
    """A wing half spread on stone finger bones; the pivot is the shoulder."""
    svg = Svg(170, 130, pivot=(158, 112))
    root, elbow, wrist, tip = (158, 112), (120, 44), (64, 16), (8, 10)
    ends = ((18, 58), (46, 92), (92, 104))
    edge = f"M{root[0]} {root[1]}L{elbow[0]} {elbow[1]}L{wrist[0]} {wrist[1]}L{tip[0]} {tip[1]}"
    previous = tip
    for end in ends:
        bow = ((previous[0] + end[0]) / 2 + 10, (previous[1] + end[1]) / 2 - 8)
        edge += f"Q{bow[0]} {bow[1]} {end[0]} {end[1]}"
        previous = end
    edge += f"Q{(previous[0] + root[0]) / 2} {(previous[1] + root[1]) / 2 - 10} {root[0]} {root[1]}Z"
    svg.fill(edge, lit(svg, membrane), 1, INK, OUTLINE)
    shade(svg, blob((40, 60), (110, 60), (130, 100), (60, 96)), 0.3)
    for end in ends:
        volume(svg, taper([wrist, end], 7, 3), dark(color, 0.1))
    detail(svg, "M96 40L104 58L96 70M40 40l10 14", dark(membrane, 0.45))
    volume(svg, taper([root, elbow, wrist, tip], 15, 6), color)
    chip(svg, 132, 68, 4, color, 30)
    volume(svg, poly((wrist[0] - 2, wrist[1] + 4), (wrist[0] + 4, wrist[1] - 12), (wrist[0] + 10, wrist[1] + 2)), BONE)
    return highlight(svg, taper([(150, 100), elbow, wrist], 5, 2), 0.45)


def gargoyle(look):
    """The flyer's bones, set for a crouching stone beast: the wings spring from the shoulders, the head from the
    front of the hunch, and `weapon1` is the forearm's elbow, so the attack swipes the claws."""
    color, membrane = look["color"], look["membrane"]
    turn = math.radians(GARGOYLE_LEAN)

    def leaned(x, y):
        return [round(x * math.cos(turn) - y * math.sin(turn), 1), round(x * math.sin(turn) + y * math.cos(turn), 1)]

    bones = [{"name": "root"},
             {"name": "body", "parent": "root", "at": [0, -130]},
             {"name": "head", "parent": "body", "at": leaned(30, -34)},
             {"name": "weapon1", "parent": "body", "at": leaned(28, -14)},
             {"name": "wingB", "parent": "body", "at": leaned(-10, -50), "angle": -12},
             {"name": "wingF", "parent": "body", "at": leaned(-4, -52), "angle": 6}]
    slots = [{"bone": "wingB", "sprite": "wing", "name": "wingB", "tint": BACK_TINT},
             {"bone": "weapon1", "sprite": "claw", "name": "clawB", "at": [-14, -4], "tint": BACK_TINT},
             {"bone": "body", "sprite": "body"},
             {"bone": "head", "sprite": "head"},
             {"bone": "wingF", "sprite": "wing", "name": "wingF"},
             {"bone": "weapon1", "sprite": "claw", "name": "clawF"}]
    parts = {"wing": gargoyle_wing(color, membrane), "body": gargoyle_body(color), "head": gargoyle_head(color),
             "claw": gargoyle_claw(color)}
    return bones, slots, parts


# ---------------------------------------------------------------- motions
# A key is [time, value...]. Bones not keyed stay at rest.

def _loop(length, *keys):
    return [[round(length * t, 3), *v] for t, *v in keys]


def humanoid_motions(heavy=False, ranged=False, big=False, chop=None, armed=True, strike=None, grip=55, upturn=False,
                     windup=(150, None)):
    """`big` is a figure that towers over the hero who stops before it: its blow comes down in front of it, the arm
    ending low and the weapon carrying on to the hero, and it leans in less, so that neither its arm nor its chest
    passes over the hero or the bar above the hero's head; bare-handed (not `armed`), its fist swings on forward to the
    hero. `chop`, the weapon's turn in the hand as the blow lands,
    keeps a long weapon's head above the ground. `strike`, the arm's turn as the blow lands, lets a figure whose long
    weapon would reach past a hero who stands close bring it down from a hand held high: past 150, the turn of the
    raised arm, the arm carries on over the top rather than swinging back and under."""
    s = 1.25 if heavy else 1.0
    if strike is None:
        strike = (-15 if armed else -45) if big else (-70 if not ranged else -100)
    lean, lunge, plan_chop = (5, 4, 25) if big else (14, 16, 70)
    chop = plan_chop if chop is None else chop
    # A big armed figure raises its weapon back over its shoulder, so that the blade comes down onto the hero as the
    # blow lands rather than hanging before him through the wind-up.
    raise_ = -200 if big and armed else 20
    # The look's `windup`, the arm's and the weapon's turn as the blow is raised, for a figure whose raised arm would
    # cover its face or whose blade would leave the field.
    arm_raised, raise_ = windup[0], raise_ if windup[1] is None else windup[1]
    # The win lifts the weapon aloft in front of the face, the arm swung forward and up rather than back across the
    # face; a big figure, whose great weapon raised would reach under the counters and the left column, points it down
    # at the fallen foe from a raised hand instead.
    arm_up, weapon_up = (60, 120) if big else (50, 40)
    lift = arm_up - 180 - ARM_REST
    # The weapon turns the short way round from where it rests, never down through the ground.
    aloft = (lift, (weapon_up - ARM_REST - grip + 180) % 360 - 180 - lift)
    a = {
        "idle": {"length": 1.2, "bones": {
            "body": {"move": _loop(1.2, (0, 0, 0), (0.5, 0, 3), (1, 0, 0)),
                     "scale": _loop(1.2, (0, 1, 1), (0.5, 1.025, 1.04), (1, 1, 1))},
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
            "body": {"rotate": _loop(0.7 * s, (0, 0), (0.35, -10), (0.55, lean, "out"), (1, 0)),
                     "move": _loop(0.7 * s, (0, 0, 0), (0.35, -6, 0), (0.55, lunge, 0), (1, 0, 0))},
            # Past the raised arm's turn the blow follows through below and round to rest, never back over the face.
            "armF": {"rotate": _loop(0.7 * s, (0, 0), (0.35, arm_raised, "in"), (0.55, strike, "out"),
                                     (1, 360 if strike > arm_raised else 0))},
            # A long blade that follows through below would sink into the ground on the way down: `upturn` turns it up
            # through the front instead, back to rest.
            "weapon1": {"rotate": _loop(0.7 * s, (0, 0), (0.35, raise_), (0.55, chop, "linear"), (1, -360 if upturn else 0))
                        if upturn else _loop(0.7 * s, (0, 0), (0.35, raise_), (0.55, chop), (1, 0))},
            "armB": {"rotate": _loop(0.7 * s, (0, 0), (0.35, -30), (0.55, 30), (1, 0))},
            "legF": {"rotate": _loop(0.7 * s, (0, 0), (0.55, -22), (1, 0))},
            "legB": {"rotate": _loop(0.7 * s, (0, 0), (0.55, 18), (1, 0))}},
            "events": [[round(0.7 * s * 0.55, 3), "attack"]]},
        "damage": {"length": 0.4, "bones": {
            "body": {"rotate": [[0, 0], [0.08, -14, "out"], [0.4, 0]],
                     "move": [[0, 0, 0], [0.08, -14, 0], [0.4, 0, 0]]},
            "head": {"rotate": [[0, 0], [0.08, -16], [0.4, 0]]}}},
        "death": {"length": 1.0, "bones": {
            "root": {"rotate": [[0, 0], [0.25, -20], [0.7, -88, "in"], [1, -90]],
                     "move": [[0, 0, 0], [0.7, -30, -10], [1, -30, -10]]},
            "armF": {"rotate": [[0, 0], [0.7, 60]]}, "armB": {"rotate": [[0, 0], [0.7, -40]]}}},
        "win": {"length": 0.9, "bones": {
            "body": {"move": [[0, 0, 0], [0.3, 0, -18, "out"], [0.6, 0, 0, "in"], [0.9, 0, 0]]},
            "armF": {"rotate": [[0, 0], [0.3, aloft[0]], [0.9, aloft[0]]]},
            "weapon1": {"rotate": [[0, 0], [0.3, aloft[1]], [0.9, aloft[1]]]},
            "head": {"rotate": [[0, 0], [0.3, -12], [0.9, -12]]}}},
    }
    if not big:
        # A figure of a man's size strikes as a hero does, over the top: the arm raised behind the shoulder, then swung
        # over and down onto the foe (or, `ranged`, thrust out at it to cast) and on round to rest, rather than back and
        # under through the ground.
        length = a["attack"]["length"]
        raised, struck = held(312, 250, grip), (held(420, 440, grip) if ranged else held(450, 490, grip))
        a["attack"]["bones"]["armF"]["rotate"] = _loop(length, (0, 0), (0.35, raised[0], "in"),
                                                       (0.55, struck[0], "out"), (1, 360))
        # The weapon turns back and up as the hand rises and forward and up as it falls, a turn the other way round
        # in the hand in all, so that no long weapon points down while the hand is low.
        a["attack"]["bones"]["weapon1"]["rotate"] = _loop(length, (0, 0), (0.35, raised[1] - 360),
                                                          (0.55, struck[1] - 360, "out"), (1, -360))
    if big and not armed:
        # A bare arm has no blade to carry the blow on: the giant's arm hangs long (`GIANT_ARM`) and the blow swings
        # it from the shoulder, which rolls forward and down into it as the fist lands.
        a["attack"]["bones"]["armF"]["move"] = _loop(0.7 * s, (0, 0, 0), (0.35, -6, -4), (0.55, 20, 10, "out"),
                                                    (0.7, 16, 8), (1, 0, 0))
    return a


def held(arm, blade, grip):
    """The front arm's turn from rest, and the weapon's in the hand, for an arm pointing `arm` and a weapon pointing
    `blade` degrees clockwise from straight up, held at `grip` to the hand."""
    arm_turn = arm - 180 - ARM_REST
    return arm_turn, blade - arm_turn - ARM_REST - grip


def hero_attack(attack, grip=55, ranged=False, low=20):
    """The hero's blow cuts over the top: the weapon lifted up the front and raised behind the shoulder, then swung
    over and down onto the foe (or, `ranged`, thrust out at it to cast), rather than back and under through the
    ground. `low` is how far below level the blade points as it lands: a long weapon lands higher."""
    length = attack["length"]
    raised, struck = held(312, 250, grip), (held(420, 440, grip) if ranged else held(450, 450 + low, grip))
    # The arm turns back the short way, up the front, so that the blade never swings under the hand.
    attack["bones"]["armF"] = {"rotate": _loop(length, (0, 0), (0.35, raised[0] - 360, "in"),
                                               (0.55, struck[0] - 360, "out"), (1, 0))}
    attack["bones"]["weapon1"] = {"rotate": _loop(length, (0, 0), (0.35, raised[1]), (0.55, struck[1]), (1, 0))}
    # The blow is the arm's: the body rocks back and in by little, since a small foe's level and bar hang just before
    # the hero's face.
    attack["bones"]["body"] = {"rotate": _loop(length, (0, 0), (0.35, -10), (0.55, 5, "out"), (1, 0)),
                               "move": _loop(length, (0, 0, 0), (0.35, -6, 0), (0.55, 3, 2, "out"), (1, 0, 0))}


def hero_standing(motions):
    """The hero stands right under the fight's left column, with its level and bar just over its head: no motion
    raises the head above its rest. The run bobs down from the upright, the flinch throws the body back with little
    turn of the head, and the win is a crouch and a rise into a proud stand, chest out and weapon aloft, instead of a
    leap."""
    run = motions["run"]["bones"]["body"]
    run["move"] = _loop(0.6, (0, 0, 0), (0.25, 0, 7), (0.5, 0, 0), (0.75, 0, 7), (1, 0, 0))
    damage = motions["damage"]["bones"]
    damage["head"] = {"rotate": [[0, 0], [0.08, -6], [0.4, 0]]}
    win = motions["win"]
    win["bones"]["body"] = {
        "move": [[0, 0, 0], [0.15, 0, 10, "out"], [0.3, 0, 0, "in"], [0.9, 0, 0]],
        "scale": [[0, 1, 1], [0.15, 1.05, 0.92], [0.3, 1, 1]],
        "rotate": [[0, 0], [0.15, 6], [0.3, -6, "out"], [0.9, -6]]}
    win["bones"]["head"] = {"rotate": [[0, 0], [0.3, -8], [0.9, -8]]}
    win["bones"]["legF"] = {"rotate": [[0, 0], [0.3, -14], [0.9, -14]]}
    win["bones"]["legB"] = {"rotate": [[0, 0], [0.3, 12], [0.9, 12]]}


def hero_skills(grip=55, low=20):
    """Each loops until the fight moves the hero on; every round lands one hit. `grip` is the weapon's angle to the
    hand, so that every hero's weapon points the same way at each moment of a swing."""
    def held_here(arm, blade):
        return held(arm, blade, grip)

    # The slam: a deep crouch, then a spring forward off the ground with the legs drawn up (the head rises no higher
    # than at rest, since the hero's level and bar hang just over it), the weapon raised over the head and laid down
    # the back, then swung over the top in one arc and driven down in front of the hero onto the foe as he lands
    # leaning into it, squashed by the landing; he holds the blow a moment and rises.
    raised, over, struck = held_here(330, 250), held_here(390, 360), held_here(460, 450 + low)
    # The arm rises up the front to the raise, so that the blade never swings under the hand; from there every turn
    # is a full turn less, and it comes round to rest.
    raised, over, struck = [(arm - 360, blade) for arm, blade in (raised, over, struck)]
    # The whirl's arm and blade, held out level before the chest; the thrust's drawn back and driven out.
    level, drawn, thrust = held_here(80, 95), held_here(250, 90), held_here(80, 88)
    return {
        # The whirl: a spin on the spot, blade held out level, the figure turning its back to the foe and round again
        # in a low stance. It turns about its own upright, so the head never rises above its rest, the boots stay on
        # the ground under the hero's own level and bar, and the blade sweeps at the height of the chest, never into
        # the ground. The edge-on moments are passed in a frame: drawn at under half its width, each picture would be
        # rasterised again as the whirl plays.
        "skill1": {"length": 0.5, "bones": {
            "body": {"scale": [[0, 1, 0.96], [0.1, 0.6, 0.95, "step"], [0.15, -0.6, 0.95], [0.25, -1, 0.94],
                               [0.35, -0.6, 0.95, "step"], [0.4, 0.6, 0.95], [0.5, 1, 0.96]],
                     "move": [[0, 0, 4]], "rotate": [[0, 6]]},
            "legF": {"rotate": [[0, -16]]}, "legB": {"rotate": [[0, 16]]},
            "armF": {"rotate": [[0, level[0]]]}, "weapon1": {"rotate": [[0, level[1]]]}},
            "slots": {"aura": {"alpha": [[0, 0.9], [0.5, 0.9]]}},
            "events": [[0.25, "attack"]]},
        "skill2": {"length": 0.7, "bones": {
            "root": {"move": [[0, 0, 0], [0.08, 0, 0], [0.25, 3, 0, "out"], [0.45, 4, 0, "in"], [0.55, 4, 0],
                              [0.7, 0, 0]]},
            "body": {"rotate": [[0, 0], [0.08, 4], [0.25, 0], [0.45, 8, "out"], [0.55, 7], [0.7, 0]],
                     "scale": [[0, 1, 1], [0.08, 1.05, 0.9], [0.25, 0.99, 1.0], [0.45, 1.07, 0.9, "out"],
                               [0.55, 1.03, 0.95], [0.7, 1, 1]]},
            "armF": {"rotate": [[0, 0], [0.25, raised[0]], [0.36, over[0], "in"], [0.45, struck[0], "out"],
                                [0.55, struck[0] + 4], [0.7, 0]]},
            "weapon1": {"rotate": [[0, 0], [0.25, raised[1]], [0.36, over[1], "in"], [0.45, struck[1], "out"],
                                   [0.55, struck[1]], [0.7, 0]]},
            "armB": {"rotate": [[0, 0], [0.25, -40], [0.45, 30], [0.7, 0]]},
            "legF": {"rotate": [[0, 0], [0.25, -50], [0.45, -28], [0.55, -28], [0.7, 0]]},
            "legB": {"rotate": [[0, 0], [0.25, 40], [0.45, 24], [0.55, 24], [0.7, 0]]}},
            "slots": {"aura": {"alpha": [[0, 0], [0.3, 1], [0.7, 0]]}},
            "events": [[0.45, "attack"]]},
        # The thrust: drawn back at the hip with the blade level, then driven straight out at the foe.
        "skill3": {"length": 0.36, "bones": {
            "body": {"move": [[0, 0, 0], [0.1, 4, 2], [0.36, 0, 0]], "rotate": [[0, 0], [0.1, 6], [0.36, 0]]},
            "armF": {"rotate": [[0, drawn[0]], [0.1, thrust[0], "out"], [0.36, drawn[0]]]},
            "weapon1": {"rotate": [[0, drawn[1]], [0.1, thrust[1], "out"], [0.36, drawn[1]]]}},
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
            "legF1": {"rotate": [[0, -30], [0.25, 30], [0.5, -30]]}, "legB1": {"rotate": [[0, 30], [0.25, -30],
                                                                                          [0.5, 30]]},
            "legF2": {"rotate": [[0, 30], [0.25, -30], [0.5, 30]]}, "legB2": {"rotate": [[0, -30], [0.25, 30],
                                                                                         [0.5, -30]]},
            "tail": {"rotate": [[0, -10], [0.25, 10], [0.5, -10]]}})
    if kind == "crawler":
        legs = {f"leg{i}": {"rotate": [[0, -18 if i % 2 else 18], [0.25, 18 if i % 2 else -18],
                                       [0.5, -18 if i % 2 else 18]]}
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
    if size >= BIG and not look.get("weapon"):
        arms *= look.get("arm_reach", GIANT_ARM)
    tall = legs + 10
    bones = [
        {"name": "root"},
        {"name": "body", "parent": "root", "at": [0, -tall]},
        {"name": "head", "parent": "body", "at": [4, -look.get("torso", (64, 86))[1] + 12]},
        {"name": "legB", "parent": "body", "at": [-10 * size, -4]},
        {"name": "legF", "parent": "body", "at": [10 * size, -4]},
        {"name": "armB", "parent": "body", "at": [-14 * size, -look.get("torso", (64, 86))[1] + 26], "angle": 8},
        {"name": "armF", "parent": "body", "at": [16 * size, -look.get("torso", (64, 86))[1] + 26], "angle": ARM_REST},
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
        # A trunk wears its maw on the body: the numbers over the fighter keep off it as off a head.
        {"bone": "body", "sprite": "torso", **({"face": True} if look.get("torso_kind") == "trunk" else {})},
        {"bone": "head", "sprite": "head"},
    ]
    if look.get("weapon"):
        slots.append({"bone": "weapon1", "sprite": "weapon"})
    slots.append({"bone": "armF", "sprite": "arm", "name": "armF"})
    parts = {
        "leg": limb(legs, 24 * size * look.get("thick", 1), look["legs"], look.get("feet", "boot"), look.get("boots"),
                    look.get("leg_material")),
        "arm": limb(arms, 20 * size * look.get("thick", 1), look["arms"], look.get("hand", "hand"),
                    look.get("hands", look["skin"]), look.get("arm_material")),
        "torso": torso(look["body"], look["trim"], *look.get("torso", (64, 86)), kind=look.get("torso_kind", "tunic")),
        "head": head(look["head"], look["skin"], look.get("accent", look["trim"]), look.get("head_size", 62)),
    }
    if look.get("weapon"):
        parts["weapon"] = weapon(look["weapon"], look.get("weapon_scale", 1.0))
    if look.get("shield"):
        parts["shield"] = shield(look["shield"])
    if look.get("cape"):
        parts["cape"] = cape(look["cape"], look.get("cape_length", 110), look.get("tattered", False))
    motions = humanoid_motions(heavy=look.get("heavy", False), ranged=look.get("ranged", False),
                               big=size >= BIG, chop=look.get("chop"), armed=bool(look.get("weapon")),
                               strike=look.get("strike"), grip=look.get("grip", 55), upturn=look.get("upturn", False),
                               windup=look.get("windup", (150, None)))
    return bones, slots, parts, motions


def creature(kind, look):
    size = look.get("size", 1.0)
    bones, slots, parts = [{"name": "root"}], [], {}
    if kind == "blob":
        bones += [{"name": "body", "parent": "root", "at": [0, 0]},
                  {"name": "head", "parent": "body", "at": [20, -100]},
                  {"name": "weapon1", "parent": "body", "at": [60, -50]}]
        slots.append({"bone": "body", "sprite": "body"})
        parts["body"] = blob_body(look["color"], look.get("inner"), look.get("crust"), look.get("mossy", False))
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
    elif kind == "flyer" and look["kind"] == "gargoyle":
        bones, slots, parts = gargoyle(look)
    elif kind == "flyer":
        bones += [{"name": "body", "parent": "root", "at": [0, -130]},
                  {"name": "head", "parent": "body", "at": [20, -20]},
                  {"name": "weapon1", "parent": "body", "at": [40, 10]},
                  {"name": "wingB", "parent": "body", "at": [-6, -14]},
                  {"name": "wingF", "parent": "body", "at": [6, -10]}]
        slots += [{"bone": "wingB", "sprite": "wing", "name": "wingB", "tint": BACK_TINT},
                  {"bone": "body", "sprite": "body"},
                  {"bone": "wingF", "sprite": "wing", "name": "wingF"}]
        parts["wing"] = wing(look["color"], look["membrane"], size, look.get("torn", False))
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
                  {"name": "weapon1", "parent": "armF", "at": [0, 60], "angle": look.get("grip", 40)}]
        slots += [{"bone": "armB", "sprite": "arm", "name": "armB", "tint": BACK_TINT},
                  {"bone": "body", "sprite": "robe"},
                  {"bone": "head", "sprite": "head"}]
        if look.get("weapon"):
            slots.append({"bone": "weapon1", "sprite": "weapon"})
            parts["weapon"] = weapon(look["weapon"], look.get("weapon_scale", 1.0))
        slots.append({"bone": "armF", "sprite": "arm", "name": "armF"})
        parts["arm"] = limb(56 * min(size, 1.15), 18 * min(size, 1.15), look["color"], look.get("hand", "hand"),
                            look["face"], "cloth")
        parts["robe"] = robe(look["color"], look["trim"], 140 * size, look.get("bands", False))
        parts["head"] = wraith_head(look["color"], look["face"], look["glow"], look.get("head", "hood"))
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
            parts["wing"] = wing(look["color"], look["membrane"], 1.6, True)
        for bone, scale in (("seg3", 0.7), ("seg2", 0.85), ("body", 1.0), ("seg1", 0.8)):
            slots.append({"bone": bone, "sprite": "segment", "name": bone, "scale": scale})
        slots.append({"bone": "head", "sprite": "head"})
        if kind == "dragon":
            slots.append({"bone": "wingF", "sprite": "wing", "name": "wingF"})
        parts["segment"] = segment(look["color"], look["belly"], seg * 1.3, kind == "dragon")
        parts["head"] = serpent_head(look["color"], look.get("hood"), kind == "dragon", size)
    motions = creature_motions(kind)
    if kind == "wraith" and size >= BIG:
        # A towering wraith cuts down in front of itself rather than reaching up and over the hero: the arm comes over
        # the top from behind the shoulder, the blade laid back in the wind-up, and as the blow lands the hand stops
        # high in front with the blade slanting down onto the hero, rather than swinging back and under with the blade
        # turned away behind it, or lying level through him and out past his back.
        motions["attack"]["bones"]["armF"] = {"rotate": [[0, -20], [0.3, 140, "in"], [0.45, 285, "out"], [0.7, 340]]}
        grip = look.get("grip", 40)
        motions["attack"]["bones"]["weapon1"] = {"rotate": [[0, 0], [0.3, -220 - grip, "in"], [0.45, -125 - grip, "out"],
                                                            [0.7, -360]]}
        motions["attack"]["bones"]["body"]["move"] = [[0, 0, 0], [0.3, -18, 0], [0.45, 14, 6, "out"], [0.7, 0, 0]]
    if kind in ("brute",):
        raise ValueError("brutes are humanoids")
    return bones, slots, parts, motions


# A figure this much larger than a hero is a boss's size: its motions keep its reach in front of it.
BIG = 1.35
# A bare-handed giant's arms are this much longer than a man's for its size: they hang to its knees and carry its
# reach to the hero without a blade.
GIANT_ARM = 1.25
# A long weapon in a hand that strikes low turns less as the blow lands, so that its head stays above the ground.
CHOP_LONG = 35

# The front arm at rest hangs a little forward of straight down.
ARM_REST = -18

HERO_AURA = {1: "#7cc6ff", 2: "#a8ff6a", 3: "#ffb04a", 4: "#ff5a6a"}

HEROES = {
    1: dict(head="helm", skin="#e9b48c", accent="#3d6fe0", body="#3d5fc0", trim=GOLD, arms=STEEL, legs="#51607a",
            boots="#3a3550", weapon="sword", shield="#2f4fb0", cape="#2a3f8f"),
    2: dict(head="antlers", skin="#f0c8a0", accent="#5fa04a", body="#4f9a3f", trim="#c8e07a", arms="#5c8f3a",
            legs="#4a6a30", weapon="staff", torso_kind="robe", torso=(64, 96), ranged=True, grip=20,
            cape="#e8e2cc", cape_length=96),
    3: dict(head="bearhood", skin="#e0a47c", accent="#7a5436", body="#8a5a3a", trim="#c9702c", arms="#e0a47c",
            legs="#5a4030", weapon="axe", weapon_scale=1.3, torso=(80, 82), size=1.1, heavy=True,
            cape="#6b4a30", cape_length=116, head_size=64, low=2),
    4: dict(head="mask", skin="#f0c4a0", accent="#b02030", body="#26202e", trim="#c02838", arms="#2e2836",
            legs="#221c28", weapon="sabre", torso=(58, 82), cape="#c02838", cape_length=130, low=10),
}

# Monsters by resource number: (plan, look). Brutes and bipeds are humanoids.
MONSTERS = {
    1: ("blob", dict(color="#5fbf4a", sprout=True, mossy=True)),
    2: ("beast", dict(color="#7a6f9a", belly="#b7acdc")),
    3: ("humanoid", dict(chop=CHOP_LONG, head="goblin", skin="#7fa04a", body="#5a3f2a", trim="#8a6a3a", arms="#7fa04a",
                         legs="#4a3a2a", weapon="skullstaff", ranged=True, size=0.85, grip=20, torso_kind="robe",
                         torso=(60, 80))),
    101: ("humanoid", dict(head="canopy", skin="#8a6040", body="#7a5232", trim="#3f8a3a", arms="#6b4a30",
                           legs="#5a3a22", torso=(116, 124), torso_kind="trunk", size=1.5, thick=1.3, heavy=True,
                           head_size=84, hand="twig", feet="root", arm_material="bark", leg_material="bark")),
    4: ("flyer", dict(color="#4a3a5a", membrane="#7a5a8a", kind="bat")),
    5: ("humanoid", dict(chop=CHOP_LONG, grip=35, head="skull", skin=BONE, body=BONE, trim="#6b5a4a", arms=BONE, legs=BONE, boots="#4a3a2a",
                         torso_kind="ribs", weapon="rusty", torso=(56, 80), arm_material="bone",
                         leg_material="bone", thick=0.8)),
    6: ("wraith", dict(color="#e6e4f0", trim="#b7acdc", face="#c8c4d8", glow="#9ad8ff")),
    102: ("humanoid", dict(head="crown", skin=BONE, body="#3a3550", trim="#6a1a2a", arms=BONE, legs=BONE,
                           boots="#2a2538", weapon="greatsword", weapon_scale=1.5, torso=(84, 104),
                           torso_kind="royal", size=1.35, heavy=True, cape="#5a1a2a", cape_length=150,
                           tattered=True, arm_material="bone", leg_material="bone", head_size=72, grip=-10, chop=-50,
                           strike=228, upturn=True, windup=(120, -122))),
    7: ("blob", dict(color="#6a7a4a", inner=BONE)),
    8: ("humanoid", dict(chop=CHOP_LONG, head="troll", skin="#5a8a5a", body="#4a5a3a", trim="#8a6a3a", arms="#5a8a5a",
                         legs="#3a4a2a", torso=(84, 96), torso_kind="fur", size=1.2, heavy=True, weapon="club",
                         weapon_scale=1.2, leg_material="fur", hand="claw", grip=20)),
    9: ("crawler", dict(color="#3a4a3a", eyes="#9cff6a")),
    10: ("crawler", dict(color="#2a5a8a", shell="#7cf0ff", pincers=True)),
    11: ("humanoid", dict(head="troll", skin="#8a8a9a", body="#7a7a8a", trim="#5a5a6a", arms="#8a8a9a",
                          legs="#6a6a7a", torso=(88, 96), torso_kind="stone", size=1.2, heavy=True, thick=1.2,
                          arm_material="stone", leg_material="stone", boots="#5a5a6a")),
    12: ("humanoid", dict(head="kobold", skin="#c87a4a", body="#5a4a7a", trim=GOLD, arms="#c87a4a",
                          legs="#4a3a5a", weapon="lantern", ranged=True, size=0.85, grip=20)),
    104: ("humanoid", dict(head="geode", skin="#5a4a6a", body="#4a3a5a", trim="#c87aff", arms="#5a4a6a",
                           legs="#4a3a5a", torso=(112, 118), torso_kind="geode", size=1.5, thick=1.3, heavy=True,
                           head_size=80, arm_material="stone", leg_material="stone", boots="#3a2a4a",
                           arm_reach=1.15)),
    13: ("beast", dict(color="#e8eef8", belly="#ffffff")),
    14: ("humanoid", dict(head="yeti", skin="#c8d8f0", body="#eef4ff", trim="#9ab8e0", arms="#eef4ff",
                          legs="#d8e4f4", torso=(88, 100), torso_kind="fur", size=1.2, heavy=True, thick=1.15,
                          arm_material="fur", leg_material="fur", hand="claw", boots="#9ab8e0")),
    15: ("wraith", dict(color="#9ad8ff", trim="#e8f8ff", face="#d8f4ff", glow="#ffffff", size=0.9)),
    16: ("crawler", dict(color="#c89a4a", pincers=True, tail=True, eyes="#2a1a0a")),
    17: ("humanoid", dict(chop=CHOP_LONG, grip=35, head="mummy", skin="#d8c8a0", body="#c8b890", trim=GOLD, arms="#d8c8a0",
                          legs="#c8b890", weapon="khopesh", torso_kind="wrap", arm_material="cloth",
                          leg_material="cloth", boots="#8a7a54")),
    18: ("serpent", dict(color="#c8a04a", belly="#f0d89a", hood="#a8702a")),
    106: ("wraith", dict(color="#2a2050", trim=GOLD, face=GOLD, glow="#7cf0ff", weapon="khopesh", weapon_scale=1.3,
                         size=1.35, head="pharaoh", bands=True, grip=0)),
    19: ("blob", dict(color="#c8402a", crust="#3a2a2a")),
    20: ("beast", dict(color="#5a2a24", belly="#8a4a32", mane="#ff8a2a")),
    21: ("flyer", dict(color="#d8502a", membrane="#ff9a4a", kind="imp")),
    107: ("humanoid", dict(head="horns", skin="#c8402a", body="#7a2a1a", trim="#ff8a2a", arms="#c8402a",
                           legs="#3a1a1a", torso=(108, 114), torso_kind="demon", size=1.5, heavy=True,
                           weapon="demonaxe", weapon_scale=1.08, head_size=82, thick=1.2, hand="claw",
                           arm_material="ember", leg_material="ember", boots="#2a1010", grip=-72, chop=16,
                           strike=240)),
    22: ("flyer", dict(color="#a8a8c4", membrane="#7a7698", kind="gargoyle")),
    23: ("humanoid", dict(head="darkhelm", skin="#8a84aa", body="#666090", trim="#c0303f", arms="#8a84aa",
                          legs="#666090", weapon="blacksword", torso=(70, 92), torso_kind="plate", size=1.1,
                          cape="#4a1a2a", tattered=True, arm_material="metal", leg_material="metal", grip=20)),
    24: ("wraith", dict(color="#4a2a7a", trim="#9a55e0", face="#2a1a3a", glow="#c87aff")),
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
        motions.update(hero_skills(look.get("grip", 55), look.get("low", 20)))
        hero_standing(motions)
        hero_attack(motions["attack"], look.get("grip", 55), look.get("ranged", False), look.get("low", 20))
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
