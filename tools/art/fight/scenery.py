"""The fight's layered backgrounds and the pictures of the slot machine and its effects.

A background has four layers that tile sideways: -001 the ground, -002 the near scenery, -003 the far scenery and
-004 the sky, which stands still; and a foreground, -000, that passes in front of the fighters, faster than the
ground. Each realm has its own palette and its own shapes. The field shows every layer as
high as its view, the ground only over the view's lower half and the sky over its upper half, so the pictures are
drawn for a square view: the fighters' feet stand at FEET of a full layer, 16.3 % of its height above its bottom. The
field keeps each picture's shape, repeating it across a wider view, so nothing may be drawn for one place only but
in the sky.
"""
import random

from art.kit import (BONE, GOLD, INK, WHITE, Svg, blob, circle, dark, ellipse, light, mix, poly, polyline, rect,
                     star)

WIDTH, HEIGHT = 1024, 512
# A full layer, and where the feet are in it and in the ground's half-height layer.
VIEW = 1024
FEET = VIEW - round(VIEW * 0.163)
GROUND_FEET = FEET - VIEW // 2
# The scenery is drawn over a period of SCENERY_WIDTH and enlarged to tile over WIDTH, its bottom a little above the
# feet.
SCENERY_WIDTH = 732
SCENERY_SCALE = WIDTH / SCENERY_WIDTH
SCENERY_BOTTOM = FEET - 22

REALMS = {
    1: dict(sky=("#0d1a3a", "#284a7a"), far="#1a2c4a", near="#12301f", ground=("#1f3a1f", "#0e1a10"),
            moon="#e8f0ff", trees="pine", glow="#7cf0c8", props="mushroom"),
    2: dict(sky=("#1a1a2a", "#4a4a5a"), far="#2a2a3a", near="#22202a", ground=("#3a3a34", "#1a1a18"),
            moon="#d8d8c8", trees="dead", glow="#c8c8ff", props="grave"),
    3: dict(sky=("#0f2a22", "#3a6a4a"), far="#1f3a2a", near="#1a3020", ground=("#2a4a2a", "#101e10"),
            moon="#c8f0a8", trees="willow", glow="#b8ff6a", props="reed"),
    4: dict(sky=("#0c0a1e", "#2a1a4a"), far="#32285a", mist="#4a3a8a", near="#1a1430", ground=("#2a2440", "#120e20"),
            moon=None, trees="crystal", glow="#7cf0ff", props="crystal"),
    6: dict(sky=("#0a1a3a", "#3a6aa0"), far="#5a76a6", near="#46608c", ground=("#e8f0fa", "#8aa0c0"),
            moon="#ffffff", trees="snowpine", glow="#7cffb8", props="rock", aurora=True),
    8: dict(sky=("#3a1a3a", "#e08a4a"), far="#8a4a3a", near="#6a3a2a", ground=("#c8904a", "#6a4020"),
            moon="#ffd89a", trees="pillar", glow="#ffd87a", props="urn"),
    9: dict(sky=("#1a0a0a", "#6a1a0a"), far="#2a1010", near="#1a0a0a", ground=("#2a1a1a", "#0a0505"),
            moon=None, trees="spire", glow="#ff6a1a", props="lava"),
    10: dict(sky=("#0a0510", "#3a0a1a"), far="#1a1020", near="#120a18", ground=("#221a28", "#0a060e"),
             moon="#ff2a2a", trees="tower", glow="#c87aff", props="spike"),
}


def wrap(x, reach, width=SCENERY_WIDTH):
    """The places to draw something at x that reaches `reach` either side, so that the tile's edges meet."""
    return [x + k * width for k in (-1, 0, 1) if -reach < x + k * width < width + reach]


def sky(look, rng):
    """The upper half of the view: the far layers stand before its lower edge."""
    h = VIEW // 2
    svg = Svg(WIDTH, h)
    top, bottom = look["sky"]
    svg.fill(rect(0, 0, WIDTH, h), svg.linear(dark(top, 0.3), top, bottom, mix(bottom, look["glow"], 0.25)))
    for _ in range(90):
        r = 1.5 + rng.random() ** 3 * 6
        svg.sparkle(rng.random() * WIDTH, rng.random() * h * 0.75, r, mix(WHITE, bottom, 0.3 + rng.random() * 0.4))
    if look.get("aurora"):
        for i, color in enumerate(("#5affb0", "#5ab0ff", "#c87aff")):
            y = 70 + i * 50
            svg.fill(f"M0 {y}Q256 {y - 90} 512 {y}T1024 {y}L1024 {y + 56}Q768 {y + 120} 512 {y + 56}T0 {y + 56}Z",
                     svg.linear((color, 0.45), (color, 0)), 0.8)
    if look["moon"]:
        moon, x, y = look["moon"], 640, 200
        svg.glow(x, y, 260, moon, 0.35).glow(x, y, 130, moon, 0.5)
        if moon == "#ff2a2a":
            # An eclipse: a black disc in a burning ring.
            svg.fill(circle(x, y, 84),
                     svg.radial(x, y, 84, ("#ffd0a0", 1, 0.8), ("#ff2a2a", 1, 0.92), ("#ff2a2a", 0, 1)))
            svg.fill(circle(x, y, 72), "#0a0510", 1, "#ff6a4a", 3)
        else:
            svg.fill(circle(x, y, 72), svg.radial(x - 20, y - 24, 92, WHITE, moon, dark(moon, 0.15)), 1, INK, 3)
            svg.fill(circle(x + 22, y + 16, 14) + circle(x - 26, y + 30, 9) + circle(x + 8, y - 34, 8),
                     dark(moon, 0.12), 0.8)
    # Bands of cloud lit from below by the realm's light.
    for i in range(3):
        y = 300 + i * 70
        cloud = look.get("cloud", mix(top, bottom, 0.6))
        svg.fill(f"M-20 {y}Q140 {y - 34} 300 {y - 6}T620 {y - 10}T1044 {y}L1044 {y + 22}Q760 {y + 44} 512 {y + 20}"
                 f"T-20 {y + 22}Z", svg.linear((light(cloud, 0.2), 0.5), (cloud, 0.15)), 0.7 - i * 0.15)
    return svg


def ridge(rng, base, height, step, sharp, width=SCENERY_WIDTH):
    """A range of hills over the tile's width, meeting itself at the tile's edges."""
    points = [(0, HEIGHT)]
    first = None
    for x in range(0, width, step):
        y = base - rng.random() * height * (1 if sharp or x % (step * 2) else 0.6)
        if first is None:
            first = y
        points.append((x, y))
    points.append((width, first))
    return poly(*points, (width, HEIGHT))


def scenery():
    """A full layer whose drawing, SCENERY_WIDTH wide and HEIGHT high, is enlarged to tile over WIDTH."""
    svg = Svg(WIDTH, VIEW)
    return svg, svg.group(0, SCENERY_BOTTOM - HEIGHT * SCENERY_SCALE, scale=SCENERY_SCALE)


def landmark(svg, kind, x, look, rng):
    """A far shape that tells the realm at a glance."""
    tone = dark(look["far"], 0.25)
    lit_edge = mix(look["far"], look["glow"], 0.35)
    if kind == "tower":
        for dx, h in ((-40, 200), (0, 290), (44, 230)):
            svg.fill(poly((x + dx - 20, HEIGHT), (x + dx - 16, HEIGHT - h), (x + dx, HEIGHT - h - 60),
                          (x + dx + 16, HEIGHT - h), (x + dx + 20, HEIGHT)), tone)
            svg.fill(rect(x + dx - 3, HEIGHT - h + 24, 6, 10, 2) + rect(x + dx - 3, HEIGHT - h + 70, 6, 10, 2),
                     look["glow"], 0.9)
        svg.fill(rect(x - 60, HEIGHT - 140, 130, 140), tone)
    elif kind == "pillar":
        svg.fill(poly((x - 110, HEIGHT), (x, HEIGHT - 220), (x + 110, HEIGHT)), tone)
        svg.fill(poly((x, HEIGHT - 220), (x + 110, HEIGHT), (x + 40, HEIGHT)), lit_edge, 0.35)
    elif kind == "spire":
        svg.fill(poly((x - 160, HEIGHT), (x - 30, HEIGHT - 250), (x + 30, HEIGHT - 250), (x + 160, HEIGHT)), tone)
        svg.glow(x, HEIGHT - 250, 90, "#ff6a1a", 0.6)
        svg.fill(f"M{x - 26} {HEIGHT - 248}Q{x - 10} {HEIGHT - 180} {x - 30} {HEIGHT - 120}L{x - 20} {HEIGHT - 120}"
                 f"Q{x + 4} {HEIGHT - 190} {x + 20} {HEIGHT - 248}Z", svg.linear("#ffd23a", "#ff4a1a"), 0.9)
        for i in range(4):
            svg.fill(circle(x - 20 + i * 16, HEIGHT - 290 - i * 30, 20 + i * 6), "#3a2a2a", 0.5)
    elif kind == "crystal":
        for dx, h in ((-30, 180), (0, 260), (34, 200)):
            svg.fill(poly((x + dx - 24, HEIGHT), (x + dx, HEIGHT - h), (x + dx + 24, HEIGHT)), tone)
            svg.fill(poly((x + dx, HEIGHT - h), (x + dx + 24, HEIGHT), (x + dx + 6, HEIGHT)), look["glow"], 0.25)
    elif kind in ("dead", "grave"):
        svg.fill(rect(x - 50, HEIGHT - 150, 100, 150) + poly((x - 60, HEIGHT - 150), (x, HEIGHT - 210),
                                                             (x + 60, HEIGHT - 150)), tone)
        svg.fill(rect(x - 6, HEIGHT - 250, 12, 60) + rect(x - 22, HEIGHT - 232, 44, 10), tone)
    elif kind == "willow":
        svg.fill(blob((x - 120, HEIGHT), (x - 60, HEIGHT - 200), (x + 40, HEIGHT - 230), (x + 130, HEIGHT)), tone)


def far(look, rng):
    svg, drawing = scenery()
    width = SCENERY_WIDTH
    kind = look["trees"]
    sharp = kind in ("crystal", "snowpine", "spire", "tower")
    with drawing:
        # The farthest range, pale with distance, then the landmark, then a nearer, darker range.
        svg.fill(ridge(rng, 250, 150, 90, sharp), svg.linear(mix(look["far"], look["sky"][1], 0.55), look["far"]))
        if kind == "snowpine":
            svg.fill(ridge(rng, 230, 120, 122, True), svg.linear(mix(WHITE, look["far"], 0.35), look["far"]), 0.9)
        landmark(svg, kind, width * 0.62, look, rng)
        svg.fill(ridge(rng, 360, 120, 61, sharp), svg.linear(look["far"], dark(look["far"], 0.2)), 1)
        # The light's rim along the nearer range.
        svg.fill(rect(0, 330, width, 182), svg.linear((look["glow"], 0), (look["glow"], 0.12)))
        svg.fill(rect(0, 400, width, 112),
                 svg.linear((look.get("mist", look["sky"][1]), 0), (look.get("mist", look["sky"][1]), 0.6)))
    return svg


def tree(svg, kind, x, base, h, color, glow, rng):
    rim = mix(color, glow, 0.45)
    if kind in ("pine", "snowpine"):
        trunk = dark(color, 0.45)
        svg.fill(rect(x - 7, base - h * 0.25, 14, h * 0.25), svg.linear(trunk, dark(trunk, 0.3), across=True), 1, INK,
                 3)
        for i in range(4):
            w = h * (0.44 - i * 0.09)
            y = base - h * (0.18 + i * 0.22)
            tier = poly((x - w, y + h * 0.2), (x - w * 0.45, y + h * 0.14), (x, y - h * 0.12),
                        (x + w * 0.45, y + h * 0.14),
                        (x + w, y + h * 0.2))
            svg.fill(tier, svg.linear(light(color, 0.15), dark(color, 0.3)), 1, INK, 3)
            # Moonlight on the side that faces the light.
            svg.fill(poly((x, y - h * 0.12), (x + w, y + h * 0.2), (x + w * 0.55, y + h * 0.18)), rim, 0.55)
            if kind == "snowpine":
                svg.fill(poly((x - w * 0.6, y + h * 0.1), (x, y - h * 0.12), (x + w * 0.6, y + h * 0.1),
                              (x, y + h * 0.02)),
                         WHITE, 0.9)
    elif kind in ("dead", "willow"):
        bark = dark(color, 0.05)
        svg.fill(f"M{x - 14} {base}Q{x - 8} {base - h * 0.5} {x - 4} {base - h}L{x + 6} {base - h}"
                 f"Q{x + 8} {base - h * 0.5} "
                 f"{x + 16} {base}Z", svg.linear(light(bark, 0.15), dark(bark, 0.3), across=True), 1, INK, 3)
        svg.line(f"M{x - 2} {base - 10}Q{x + 2} {base - h * 0.4} {x} {base - h * 0.8}", dark(bark, 0.5), 2, 0.8)
        for side in (-1, 1):
            for k in (0.5, 0.72, 0.9):
                end = (x + side * h * (0.38 - k * 0.12), base - h * (k + 0.14))
                svg.rod(f"M{x} {base - h * k}Q{(x + end[0]) / 2} {end[1] + 10} {end[0]} {end[1]}", bark, 5 - k * 2)
                if kind == "willow":
                    for dx in (-6, 4):
                        svg.line(f"M{end[0] + dx} {end[1]}Q{end[0] + dx + 6} {end[1] + h * 0.2} "
                                 f"{end[0] + dx} {end[1] + h * 0.38}",
                                 "#5a8a3a", 3, 0.85)
        if kind == "willow":
            # A drooping crown, and curtains of moss hanging from it.
            svg.fill(blob((x - h * 0.55, base - h * 0.5), (x - h * 0.45, base - h * 1.1),
                          (x + h * 0.45, base - h * 1.1),
                          (x + h * 0.55, base - h * 0.5), (x + h * 0.2, base - h * 0.8), (x - h * 0.2, base - h * 0.8)),
                     svg.linear(mix("#5a8a3a", glow, 0.2), "#2a4a22"), 1, INK, 3)
            strands = ""
            for i in range(9):
                sx = x - h * 0.48 + i * h * 0.12
                sy = base - h * (0.62 if abs(i - 4) > 2 else 0.8)
                strands += f"M{sx:.1f} {sy:.1f}q{(i % 3 - 1) * 4} {h * 0.2:.1f} 0 {h * (0.3 + (i % 2) * 0.12):.1f}"
            svg.line(strands, "#6a9a3a", 3, 0.85)
            svg.fill(blob((x - h * 0.3, base - h * 1.0), (x, base - h * 1.1), (x + h * 0.1, base - h * 0.95)), glow,
                     0.2)
    elif kind == "crystal":
        # Crystals take the layer's own colour, lit by the realm's glow, so that the far rows sink back.
        stone = mix(color, glow, 0.55)
        h *= 0.8
        for dx, k, tilt in ((-22, 0.7, -14), (0, 1, 0), (24, 0.6, 16)):
            hh = h * k
            svg.fill(poly((x + dx - 14, base), (x + dx + tilt - 10, base - hh * 0.8), (x + dx + tilt, base - hh),
                          (x + dx + tilt + 10, base - hh * 0.8), (x + dx + 14, base)),
                     svg.linear(light(stone, 0.2), dark(stone, 0.45)), 1, INK, 3)
            svg.fill(poly((x + dx + tilt, base - hh), (x + dx + tilt + 10, base - hh * 0.8), (x + dx + 14, base),
                          (x + dx + 4, base)), WHITE, 0.25)
        svg.glow(x, base - h * 0.4, h * 0.6, glow, 0.25)
    elif kind == "pillar":
        svg.fill(rect(x - 22, base - h, 44, h), svg.linear(light(color, 0.25), dark(color, 0.35), across=True), 1, INK,
                 3)
        svg.fill(rect(x - 30, base - h - 14, 60, 16, 3) + rect(x - 28, base - 12, 56, 12, 2), color, 1, INK, 3)
        svg.line(polyline((x - 8, base - h), (x - 8, base)) + polyline((x + 6, base - h), (x + 6, base)),
                 dark(color, 0.35), 2)
        svg.line(f"M{x + 12} {base - h * 0.6}l-8 12l6 10", INK, 2, 0.7)
        svg.fill(poly((x - 30, base - h - 14), (x - 10, base - h - 14), (x - 22, base - h - 24)), dark(color, 0.2), 1,
                 INK, 2)
    elif kind in ("spire", "tower"):
        svg.fill(poly((x - 30, base), (x - 8, base - h), (x, base - h - 30), (x + 8, base - h), (x + 30, base)),
                 svg.linear(light(color, 0.15), dark(color, 0.3), across=True), 1, INK, 3)
        svg.fill(poly((x, base - h - 30), (x + 8, base - h), (x + 30, base), (x + 14, base)), rim, 0.4)
        svg.glow(x, base - h * 0.6 + 7, 26, glow, 0.6).fill(rect(x - 4, base - h * 0.6, 8, 14, 2), light(glow, 0.3),
                                                            0.95)
        if kind == "tower":
            svg.fill(poly((x - 14, base - h * 0.3), (x - 24, base - h * 0.36), (x - 12, base - h * 0.42)), color, 1,
                     INK, 2)


def near(look, rng):
    svg, drawing = scenery()
    kind = look["trees"]
    width = SCENERY_WIDTH
    with drawing:
        # A row of smaller trees behind the main ones, darker and hazed, gives the layer its own depth.
        for i in range(7):
            x = 40 + i * 104 + rng.random() * 30
            for at in wrap(x, 60):
                tree(svg, kind, at, HEIGHT - 40, 110 + rng.random() * 50, mix(look["near"], look["far"], 0.5),
                     look["glow"], rng)
        svg.fill(rect(0, HEIGHT - 160, width, 160), svg.linear((look.get("mist", look["sky"][1]), 0),
                                                                (look.get("mist", look["sky"][1]), 0.35)))
        for i in range(5):
            x = 70 + i * 146 + rng.random() * 40
            h = 180 + rng.random() * 110
            for at in wrap(x, 90):
                tree(svg, kind, at, HEIGHT - 6, h, look["near"], look["glow"], rng)
        # Bushes along the foot of the trees.
        for i in range(9):
            x = rng.random() * width
            for at in wrap(x, 50):
                svg.fill(blob((at - 44, HEIGHT), (at - 30, HEIGHT - 30), (at, HEIGHT - 42), (at + 30, HEIGHT - 28),
                              (at + 44, HEIGHT)), svg.linear(mix(look["near"], look["glow"], 0.15),
                                                             dark(look["near"], 0.3)),
                         1, INK, 3)
    return svg


def prop(svg, kind, x, y, look, rng):
    glow = look["glow"]
    if kind == "mushroom":
        for dx, s in ((0, 1), (16, 0.6)):
            svg.rod(polyline((x + dx, y), (x + dx, y - 22 * s)), BONE, 6 * s)
            svg.fill(blob((x + dx - 18 * s, y - 20 * s), (x + dx, y - 40 * s), (x + dx + 18 * s, y - 20 * s)),
                     svg.linear(light(glow, 0.4), dark(glow, 0.3)), 1, INK, 2.5)
            svg.fill(circle(x + dx - 6 * s, y - 28 * s, 3 * s) + circle(x + dx + 6 * s, y - 25 * s, 2.5 * s), WHITE,
                     0.8)
        svg.glow(x, y - 26, 40, glow, 0.5)
    elif kind == "grave":
        svg.fill(rect(x - 16, y - 40, 32, 42, 14), svg.linear("#8a8a92", "#4a4a52", across=True), 1, INK, 3)
        svg.line(polyline((x, y - 32), (x, y - 14)) + polyline((x - 7, y - 26), (x + 7, y - 26)), INK, 3)
        svg.fill(blob((x - 20, y + 2), (x - 14, y - 8), (x - 4, y + 2)), "#4a6a3a", 1, INK, 2)
    elif kind == "reed":
        for dx in (-8, 0, 8):
            svg.rod(f"M{x + dx} {y}Q{x + dx * 2} {y - 30} {x + dx * 3} {y - 50}", "#6a8a3a", 3)
        svg.rod(polyline((x + 6, y - 30), (x + 7, y - 46)), "#7a5a2a", 6)
        svg.glow(x, y - 40, 18, glow, 0.7)
    elif kind in ("crystal", "spike"):
        for dx, s in ((0, 1), (-12, 0.6), (10, 0.7)):
            svg.fill(poly((x + dx - 10 * s, y), (x + dx, y - 36 * s), (x + dx + 10 * s, y)),
                     svg.linear(light(glow), dark(glow, 0.5), across=True), 1, INK, 2.5)
    elif kind == "rock":
        svg.fill(blob((x - 26, y), (x - 18, y - 24), (x + 14, y - 28), (x + 28, y)), svg.linear("#c0ccdc", "#7a8aa4"),
                 1, INK,
                 3)
        svg.fill(blob((x - 18, y - 22), (x + 12, y - 28), (x + 6, y - 20)), WHITE, 0.9)
    elif kind == "urn":
        svg.fill(blob((x - 14, y), (x - 18, y - 24), (x - 8, y - 36), (x + 8, y - 36), (x + 18, y - 24), (x + 14, y)),
                 svg.linear("#c88a4a", "#7a4a2a", across=True), 1, INK, 3)
        svg.fill(rect(x - 14, y - 24, 28, 5), GOLD)
        svg.fill(circle(x + 26, y - 4, 6), GOLD, 1, INK, 2)
    elif kind == "lava":
        svg.fill(ellipse(x, y - 4, 40, 8), svg.linear("#ffd23a", "#ff4a1a"), 1, INK, 2)
        svg.glow(x, y - 10, 60, "#ff6a1a", 0.55)


def ground(look, rng):
    """The lower half of the view: the grass's edge a little above the feet, and earth down to the bottom."""
    svg = Svg(WIDTH, VIEW // 2)
    top, bottom = look["ground"]
    edge_y = GROUND_FEET - 14
    svg.fill(rect(0, edge_y, WIDTH, VIEW // 2 - edge_y), svg.linear(light(top, 0.08), top, bottom))
    edge = [(x, edge_y - rng.random() * 10 if 0 < x < WIDTH else edge_y - 4) for x in range(0, WIDTH + 1, 32)]
    svg.fill(poly((0, edge_y + 36), *edge, (WIDTH, edge_y + 36)), svg.linear(light(top, 0.2), top))
    # The light grazing the ground's edge.
    svg.fill(rect(0, edge_y, WIDTH, 60), svg.linear((look["glow"], 0.18), (look["glow"], 0)))
    # Only the grass's top is outlined, so that the tiles meet without a seam.
    svg.line(polyline(*edge), INK, 3)
    # Texture: strata, pebbles and tufts.
    for i in range(3):
        y = edge_y + 70 + i * 60
        svg.line(f"M0 {y}Q256 {y + 10} 512 {y}T1024 {y}", dark(top, 0.3), 3, 0.5)
    for _ in range(50):
        x, y = rng.random() * WIDTH, edge_y + 46 + rng.random() * 140
        rx = 6 + rng.random() * 14
        for at in (x - WIDTH, x, x + WIDTH):
            if -30 < at < WIDTH + 30:
                svg.fill(ellipse(at, y, rx, rx * 0.4), svg.linear(light(top, 0.15), dark(top, 0.3)), 0.8, INK, 2)
    for _ in range(40):
        x = rng.random() * WIDTH
        if 12 < x < WIDTH - 12:
            svg.line(f"M{x - 6} {edge_y + 4}l3 -12M{x} {edge_y + 4}l1 -16M{x + 6} {edge_y + 4}l-2 -11",
                     light(top, 0.25), 2.5, 0.9)
    for i in range(6):
        prop(svg, look["props"], 80 + i * 160 + rng.random() * 50, edge_y + 6 + rng.random() * 8, look, rng)
    # Near the bottom, dark shapes close to the eye frame the field.
    for i in range(5):
        x = 100 + i * 205
        svg.fill(blob((x - 90, VIEW // 2 + 4), (x - 40, VIEW // 2 - 40), (x + 30, VIEW // 2 - 30),
                      (x + 90, VIEW // 2 + 4)),
                 dark(bottom, 0.4), 0.9)
    return svg


# What of the foreground each realm's trees bring close to the eye: blades of grass, bare twigs or shards.
FRONT_KINDS = {"pine": "grass", "snowpine": "grass", "willow": "reed", "dead": "twig", "crystal": "shard",
               "pillar": "rubble", "spire": "shard", "tower": "twig"}


# The foreground is the bottom band of the ground's half of the view, drawn at the ground's scale: the field shows it
# as much lower than the ground as it is here, so only the band that holds something is rasterised.
FRONT_HEIGHT = 192
# Narrower than the other layers' tiles: the band shares the atlas page with the fighters and the rest of the field,
# and at the full width the bands of the stages a fight prepares made that page a shelf taller. A clump comes every 256
# pixels all the same; the field shows the band at most twice across.
FRONT_WIDTH = 768


def front(look, rng):
    """What lies between the eye and the lane, along the bottom of the view: a few clumps along the bottom edge, dark
    against the field with a rim of the realm's glow, low enough that they pass below the fighters' feet and never
    stand in front of a fighter, its bar or a number."""
    svg = Svg(FRONT_WIDTH, FRONT_HEIGHT)
    bottom = FRONT_HEIGHT
    # The tallest blade reaches a little above the feet, at the very edge of the lane.
    tallest = VIEW // 2 - (GROUND_FEET - 20)
    base = dark(mix(look["ground"][1], look["near"], 0.5), 0.45)
    rim = mix(look["glow"], look["ground"][0], 0.35)
    kind = FRONT_KINDS.get(look["trees"], "grass")
    # Clumps stand apart, so that most of the lane's width is clear at any moment.
    for i in range(FRONT_WIDTH // 256):
        x = 60 + i * 250 + rng.random() * 90
        h = tallest * (0.45 + rng.random() * 0.55)
        for at in (x - FRONT_WIDTH, x, x + FRONT_WIDTH):
            if -160 < at < FRONT_WIDTH + 160:
                clump(svg, kind, at, bottom, h, base, rim, random.Random(i))
    # Stones and roots half sunk in the bottom edge, between the clumps.
    for i in range(FRONT_WIDTH // 256):
        x = 185 + i * 250 + rng.random() * 40
        r = 22 + rng.random() * 20
        for at in (x - FRONT_WIDTH, x, x + FRONT_WIDTH):
            if -60 < at < FRONT_WIDTH + 60:
                svg.fill(blob((at - r * 1.6, bottom + 6), (at - r, bottom - r * 0.9), (at + r * 0.6, bottom - r),
                              (at + r * 1.7, bottom + 6)),
                         svg.linear(mix(base, rim, 0.3), base), 1, INK, 3)
                svg.line(f"M{at - r * 0.8} {bottom - r * 0.7}q{r * 0.5} {-r * 0.25} {r * 1.1} {-r * 0.1}", rim, 2.5,
                         0.7)
    return svg


def clump(svg, kind, x, bottom, h, base, rim, rng):
    """One clump of the foreground, its foot below the picture's bottom edge, lit from the upper left."""
    if kind == "rubble":
        for dx, s in ((-30, 0.7), (0, 1), (34, 0.55)):
            w = h * 0.55 * s
            svg.fill(poly((x + dx - w, bottom + 4), (x + dx - w * 0.8, bottom - h * 0.5 * s),
                          (x + dx - w * 0.1, bottom - h * 0.62 * s), (x + dx + w * 0.9, bottom - h * 0.4 * s),
                          (x + dx + w, bottom + 4)),
                     svg.linear(mix(base, rim, 0.35), base, across=True), 1, INK, 3.5)
        return
    if kind == "shard":
        for dx, s, lean in ((-22, 0.6, -8), (0, 1, 4), (20, 0.75, 12)):
            w = 14 * s + 6
            svg.fill(poly((x + dx - w, bottom + 4), (x + dx + lean, bottom - h * s), (x + dx + w, bottom + 4)),
                     svg.linear(mix(base, rim, 0.45), base, across=True), 1, INK, 3.5)
            svg.line(polyline((x + dx - w * 0.4, bottom - 4), (x + dx + lean * 0.9, bottom - h * s * 0.9)), rim, 2,
                     0.6)
        return
    blades = 7 if kind == "grass" else 5
    for b in range(blades):
        spread = (b - (blades - 1) / 2) / blades
        tip_x = x + spread * h * 0.9 + (rng.random() - 0.5) * 16
        tip_y = bottom - h * (0.55 + 0.45 * (1 - abs(spread) * 1.6) * (0.8 + rng.random() * 0.2))
        foot = x + spread * 30
        if kind == "twig":
            svg.rod(f"M{foot} {bottom + 6}Q{foot + spread * 10} {(bottom + tip_y) / 2} {tip_x} {tip_y}", base, 7)
            svg.rod(f"M{(foot + tip_x) / 2} {(bottom + tip_y) / 2}l{spread * 40 + 12} -16", base, 4)
            continue
        width = 16 if kind == "grass" else 10
        svg.fill(f"M{foot - width / 2} {bottom + 6}Q{foot + spread * 20} {(bottom + tip_y) / 2} {tip_x} {tip_y}"
                 f"Q{foot + spread * 26 + width / 2} {(bottom + tip_y) / 2 + 6} {foot + width / 2} {bottom + 6}Z",
                 svg.linear(mix(base, rim, 0.3), base), 1, INK, 3)
        svg.line(f"M{foot - width / 4} {bottom - 6}Q{foot + spread * 18} {(bottom + tip_y) / 2} {tip_x} {tip_y + 6}",
                 rim, 2, 0.55)
        if kind == "reed" and b % 2 == 0:
            svg.rod(polyline((tip_x, tip_y + 2), (tip_x + 1, tip_y + 22)), dark(rim, 0.5), 7)


def card(number, look, rng):
    """The picture of a realm on the dungeon page: its field in little, far range to near ground."""
    svg = Svg(480, 240)
    top, bottom = look["sky"]
    svg.fill(rect(0, 0, 480, 240), svg.linear(dark(top, 0.3), top, bottom))
    for _ in range(30):
        svg.sparkle(rng.random() * 480, rng.random() * 110, 1.5 + rng.random() * 3, mix(WHITE, bottom, 0.4))
    if look.get("aurora"):
        svg.fill("M0 70Q120 10 240 60T480 50L480 90Q360 120 240 96T0 106Z",
                 svg.linear(("#5affb0", 0.5), ("#5ab0ff", 0)))
    if look["moon"]:
        svg.glow(370, 60, 110, look["moon"], 0.45)
        if look["moon"] == "#ff2a2a":
            svg.fill(circle(370, 60, 30), "#ff4a2a").fill(circle(370, 60, 25), "#0a0510")
        else:
            svg.fill(circle(370, 60, 26), svg.radial(362, 52, 34, WHITE, look["moon"]), 1, INK, 2.5)
    with svg.group(0, 0, scale=480 / 732):
        svg.fill(ridge(rng, 250, 130, 90, True), svg.linear(mix(look["far"], bottom, 0.5), look["far"]), 0.9)
        landmark(svg, look["trees"], 470, look, rng)
        svg.fill(ridge(rng, 330, 90, 61, False), svg.linear(look["far"], dark(look["far"], 0.2)))
    svg.fill(rect(0, 120, 480, 100), svg.linear((look.get("mist", bottom), 0), (look.get("mist", bottom), 0.45)))
    for i, x in enumerate((30, 110, 200, 290, 380, 460)):
        tree(svg, look["trees"], x + rng.random() * 20, 214, 80 + rng.random() * 30 + (i % 2) * 20, look["near"],
             look["glow"], rng)
    top_ground, bottom_ground = look["ground"]
    svg.fill("M0 206Q120 198 240 206T480 204L480 240L0 240Z", svg.linear(light(top_ground, 0.15), bottom_ground), 1,
             INK, 3)
    for x in (70, 250, 420):
        prop(svg, look["props"], x, 214, look, rng)
    return svg


def lair(look, rng):
    """The boss's lair behind its figure on the lair's page: the realm seen through a cave's mouth, a dais lit by two
    braziers."""
    w, h = 720, 360
    svg = Svg(w, h)
    top, bottom = look["sky"]
    svg.fill(rect(0, 0, w, h), svg.linear(dark(top, 0.3), top, bottom))
    if look["moon"]:
        svg.glow(470, 90, 130, look["moon"], 0.45)
        if look["moon"] == "#ff2a2a":
            svg.fill(circle(470, 90, 34), "#ff4a2a").fill(circle(470, 90, 28), "#0a0510")
        else:
            svg.fill(circle(470, 90, 30), svg.radial(460, 80, 40, WHITE, look["moon"]), 1, INK, 2.5)
    for _ in range(24):
        svg.sparkle(120 + rng.random() * 480, 20 + rng.random() * 120, 1.5 + rng.random() * 3, mix(WHITE, bottom, 0.4))
    with svg.group(60, 40, scale=600 / 732):
        svg.fill(ridge(rng, 260, 120, 90, True), svg.linear(mix(look["far"], bottom, 0.5), look["far"]), 0.9)
        landmark(svg, look["trees"], 420, look, rng)
        svg.fill(ridge(rng, 340, 80, 61, False), svg.linear(look["far"], dark(look["far"], 0.25)))
    for x in (150, 260, 470, 580):
        tree(svg, look["trees"], x, 300, 90 + rng.random() * 30, mix(look["near"], look["far"], 0.3), look["glow"], rng)
    svg.fill(rect(0, 200, w, 120), svg.linear((look.get("mist", bottom), 0), (look.get("mist", bottom), 0.55)))
    # The dais the boss stands on, its steps edged in gold.
    ground_top, ground_bottom = look["ground"]
    svg.fill("M80 318Q360 286 640 318L720 360L0 360Z", svg.linear(light(ground_top, 0.1), ground_bottom), 1, INK, 4)
    svg.fill("M170 314Q360 292 550 314L540 326Q360 306 180 326Z", svg.linear(light(GOLD, 0.2), dark(GOLD, 0.3)), 1, INK,
             3)
    # The cave's mouth frames it all: rock to either side and overhead, lit at its edges by the braziers.
    rock = dark(look["near"], 0.5)
    edge = mix(rock, look["glow"], 0.3)
    svg.fill("M0 0L720 0L720 360L660 360Q640 250 670 170Q690 80 600 40Q480 10 360 14Q220 12 120 44Q30 90 50 180"
             "Q80 260 60 360L0 360Z", svg.linear(light(rock, 0.1), dark(rock, 0.3), across=True), 1, INK, 4)
    svg.line("M60 360Q80 260 50 180Q30 90 120 44Q220 12 360 14Q480 10 600 40Q690 80 670 170Q640 250 660 360",
             edge, 5, 0.7)
    for x, y, r in ((20, 120, 22), (700, 90, 26), (30, 300, 28), (690, 280, 24), (200, 10, 18), (520, 8, 20)):
        svg.fill(blob((x - r, y), (x - r * 0.4, y - r * 0.8), (x + r * 0.6, y - r * 0.7), (x + r, y + r * 0.2),
                      (x, y + r * 0.8)), svg.linear(light(rock, 0.15), dark(rock, 0.2)), 1, INK, 3)
    for x, y in ((100, 170), (150, 120), (280, 40), (430, 36), (580, 110), (630, 160)):
        svg.fill(poly((x - 8, y - 6), (x, y + 30 + (x % 3) * 8), (x + 8, y - 6)), svg.linear(rock, dark(rock, 0.4)), 1,
                 INK, 2.5)
    for x in (120, 600):
        svg.glow(x, 240, 90, look["glow"], 0.55)
        svg.fill(poly((x - 10, 320), (x - 16, 256), (x + 16, 256), (x + 10, 320)),
                 svg.linear(light(BONE, 0.1), dark(BONE, 0.4),
                                                                                            across=True), 1, INK, 3)
        svg.fill(rect(x - 24, 246, 48, 14, 4), svg.linear(light(GOLD, 0.2), dark(GOLD, 0.3)), 1, INK, 3)
        svg.fill(f"M{x - 16} {248}Q{x - 20} {220} {x} {196}Q{x + 4} {216} {x + 12} {214}"
                 f"Q{x + 22} {230} {x + 16} {248}Z",
                 svg.linear(light(look["glow"], 0.6), look["glow"]), 1, INK, 2.5)
        svg.fill(f"M{x - 7} {248}Q{x - 8} {232} {x} {220}Q{x + 8} {234} {x + 7} {248}Z", WHITE, 0.7)
    return svg


STONES = {
    "King": ("#ffd23a", "crown"), "Sword1": ("#aebbd0", 1), "Sword2": ("#7cc6ff", 2), "Sword3": ("#ff8a6a", 3),
    "Dark": ("#9a55e0", "moon"), "Ground": ("#b5763a", "rock"), "Water": ("#3d8fe0", "drop"),
    "Fire": ("#ff6a1a", "flame"), "Potion": ("#e0407a", "flask"),
}


def stone(color, sign):
    """A jewel cut into the shape of its sign, so that the nine differ by outline as well as by colour."""
    svg = Svg(128, 128)
    svg.glow(64, 64, 62, color, 0.35)
    if isinstance(sign, int):
        svg.shape(poly((64, 8), (118, 36), (118, 92), (64, 120), (10, 92), (10, 36)), dark(color, 0.2), 4)
        for i in range(sign):
            offset = (i - (sign - 1) / 2) * 24
            with svg.group(64 + offset, 66, rotate=offset * 0.8):
                svg.shape(poly((-6, 30), (-6, -26), (0, -40), (6, -26), (6, 30)), "#e8f0ff", 2.5)
                svg.shape(rect(-16, 24, 32, 7, 3), GOLD, 2)
                svg.rod(polyline((0, 32), (0, 44)), "#7d4c2b", 6)
    elif sign == "crown":
        svg.shape(poly((14, 96), (10, 34), (40, 62), (64, 18), (88, 62), (118, 34), (114, 96)), color, 4)
        svg.shape(rect(14, 92, 100, 18, 5), dark(color, 0.15), 3)
        for x in (40, 64, 88):
            svg.gem(x, 100, 8, "#d9404a", 2)
    elif sign == "moon":
        svg.shape("M84 12A54 54 0 1 0 116 88A42 42 0 1 1 84 12Z", color, 4)
        svg.fill(star(86, 48, 12, 5, 4), WHITE, 0.9)
    elif sign == "rock":
        svg.shape(poly((20, 104), (10, 64), (34, 24), (82, 14), (116, 50), (110, 104)), color, 4)
        svg.line(polyline((34, 24), (56, 60), (110, 104)) + polyline((56, 60), (10, 64)), dark(color, 0.4), 3)
        svg.fill(blob((60, 90), (70, 70), (84, 88)), "#5fbf4a", 1, INK, 2)
    elif sign == "drop":
        svg.shape("M64 8Q112 66 104 86A40 40 0 0 1 24 86Q16 66 64 8Z", color, 4)
    elif sign == "flame":
        svg.shape("M64 6Q98 40 104 74Q106 118 64 122Q22 118 24 78Q26 56 44 40Q46 62 58 66Q50 34 64 6Z", color, 4)
        svg.fill("M64 58Q84 80 82 96Q80 112 64 112Q48 112 48 96Q48 82 64 58Z", "#ffe066")
    elif sign == "flask":
        svg.shape("M50 8L78 8L78 42Q112 60 108 92Q104 122 64 122Q24 122 20 92Q16 60 50 42Z", color, 4)
        svg.fill(rect(46, 4, 36, 12, 4), "#7d4c2b", 1, INK, 3)
        svg.fill(circle(52, 88, 6) + circle(74, 100, 4), WHITE, 0.7)
    return svg.shine("M30 36Q64 16 98 36L92 48Q64 34 36 48Z", 0.35)


def reel_frame():
    svg = Svg(96, 96, (30, 30, 30, 30))
    svg.shape(rect(3, 3, 90, 90, 18), GOLD, 4)
    svg.fill(rect(11, 11, 74, 74, 12), svg.linear("#0c0818", "#221a40"), 1, INK, 3)
    return svg.shine(rect(14, 14, 68, 18, 8), 0.12)


def cell_light():
    svg = Svg(128, 128, (40, 40, 40, 40))
    svg.fill(rect(4, 4, 120, 120, 22), "none", 1, "#fff0a0", 8)
    return svg.glow(64, 64, 60, "#ffe080", 0.3)


def warning_stripe():
    """A tile of the boss warning's hazard band: it repeats sideways."""
    svg = Svg(128, 40)
    svg.fill(rect(0, 0, 128, 40), "#1a0a12")
    for x in range(-40, 160, 32):
        svg.fill(poly((x, 40), (x + 16, 40), (x + 40, 0), (x + 24, 0)), svg.linear("#ff5a4a", "#b0202a"))
    svg.fill(rect(0, 0, 128, 3) + rect(0, 37, 128, 3), GOLD)
    return svg


def effects():
    out = {}
    svg = Svg(128, 128)
    svg.glow(64, 64, 60, "#fff4c0", 0.9)
    svg.fill(star(64, 64, 58, 12, 8), svg.radial(64, 64, 58, (WHITE, 1), ("#ffd266", 0.8), ("#ff8a2a", 0)))
    out["hit"] = svg
    svg = Svg(160, 160)
    svg.glow(80, 80, 76, "#7be382", 0.6)
    for x, y, r in ((50, 70, 16), (90, 50, 12), (110, 96, 14), (70, 110, 10)):
        svg.fill(rect(x - r * 0.3, y - r, r * 0.6, r * 2, 2) + rect(x - r, y - r * 0.3, r * 2, r * 0.6, 2), "#b8ffb0",
                 0.9)
    out["heal"] = svg
    svg = Svg(220, 220)
    svg.fill(circle(110, 110, 100), svg.radial(110, 110, 100, ("#7cc6ff", 0), ("#7cc6ff", 0.15, 0.7),
                                               ("#d8f0ff", 0.8, 1)))
    svg.line(circle(110, 110, 98), "#d8f0ff", 4, 0.9)
    svg.shine("M40 70Q110 10 180 70L170 80Q110 30 50 80Z", 0.5)
    out["shield"] = svg
    svg = Svg(200, 200)
    svg.fill(star(100, 100, 96, 30, 12), svg.radial(100, 100, 96, ("#fff8d0", 1), ("#ffb03a", 0.6), ("#ff6a1a", 0)))
    out["burst"] = svg
    svg = Svg(256, 96)
    svg.fill("M8 88Q128 -20 248 88Q128 20 8 88Z", svg.linear(("#ffffff", 0.95), ("#9ad8ff", 0.2)))
    out["slash"] = svg
    svg = Svg(64, 64)
    svg.shape(rect(8, 18, 48, 40, 6), "#b5763a", 3).shape(rect(6, 12, 52, 14, 4), GOLD, 3)
    out["item"] = svg
    return out


def generate():
    for number, look in REALMS.items():
        rng = random.Random(number * 31)
        for layer, make in ((4, sky), (3, far), (2, near), (1, ground)):
            yield make(look, rng).file(f"fight/bg/bg-{number:03d}-{layer:03d}")
        yield card(number, look, rng).file(f"fight/bg/bg-{number:03d}")
        yield lair(look, rng).file(f"fight/bg/lair-{number:03d}")
        yield front(look, random.Random(number * 31 + 7)).file(f"fight/bg/bg-{number:03d}-000")
    for name, (color, sign) in STONES.items():
        yield stone(color, sign).file(f"fight/stones/{name.lower()}")
    yield reel_frame().file("fight/reel_frame")
    yield cell_light().file("fight/cell_light")
    yield warning_stripe().file("fight/warning_stripe")
    for name, svg in effects().items():
        yield svg.file(f"fight/fx/{name}")
