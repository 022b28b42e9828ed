"""The fight's layered backgrounds and the pictures of the slot machine and its effects.

A background has four layers that tile sideways: -001 the ground, -002 the near scenery, -003 the far scenery and
-004 the sky, which stands still. Each realm has its own palette and its own shapes. The field shows every layer as
large as its view, the ground only over the view's lower half, so the pictures are drawn for a square view: the
fighters' feet stand at FEET of a full layer, 16.3 % of its height above its bottom.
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
    4: dict(sky=("#0c0a1e", "#2a1a4a"), far="#241a3e", near="#1a1430", ground=("#2a2440", "#120e20"),
            moon=None, trees="crystal", glow="#7cf0ff", props="crystal"),
    6: dict(sky=("#0a1a3a", "#3a6aa0"), far="#c8d8f0", near="#8aa4c8", ground=("#e8f0fa", "#8aa0c0"),
            moon="#ffffff", trees="snowpine", glow="#7cffb8", props="rock", aurora=True),
    8: dict(sky=("#3a1a3a", "#e08a4a"), far="#8a4a3a", near="#6a3a2a", ground=("#c8904a", "#6a4020"),
            moon="#ffd89a", trees="pillar", glow="#ffd87a", props="urn"),
    9: dict(sky=("#1a0a0a", "#6a1a0a"), far="#2a1010", near="#1a0a0a", ground=("#2a1a1a", "#0a0505"),
            moon=None, trees="spire", glow="#ff6a1a", props="lava"),
    10: dict(sky=("#0a0510", "#3a0a1a"), far="#1a1020", near="#120a18", ground=("#221a28", "#0a060e"),
             moon="#ff2a2a", trees="tower", glow="#c87aff", props="spike"),
}


def sky(look, rng):
    svg = Svg(WIDTH, VIEW)
    svg.fill(rect(0, 0, WIDTH, VIEW), svg.linear(*look["sky"]))
    for _ in range(90):
        svg.sparkle(rng.random() * WIDTH, rng.random() * VIEW * 0.55, 2 + rng.random() * 4,
                    mix(WHITE, look["sky"][1], 0.4))
    if look.get("aurora"):
        for i, color in enumerate(("#5affb0", "#5ab0ff", "#c87aff")):
            y = 150 + i * 60
            svg.fill(f"M0 {y}Q256 {y - 110} 512 {y}T1024 {y}L1024 {y + 70}Q768 {y + 150} 512 {y + 70}T0 {y + 70}Z",
                     svg.linear((color, 0.45), (color, 0)), 0.8)
    if look["moon"]:
        svg.glow(780, 250, 210, look["moon"], 0.45)
        svg.fill(circle(780, 250, 76), svg.linear(WHITE, look["moon"]), 1)
        if look["moon"] == "#ff2a2a":
            svg.fill(circle(804, 242, 70), "#0a0510")
    return svg


def ridge(rng, base, height, step, sharp, width=SCENERY_WIDTH):
    points = [(0, HEIGHT)]
    first = None
    for x in range(0, width + 1, step):
        y = base - rng.random() * height * (1 if sharp or x % (step * 2) else 0.6)
        if first is None:
            first = y
        points.append((x, first if x == width else y))
    return poly(*points, (width, HEIGHT))


def scenery():
    """A full layer whose drawing, SCENERY_WIDTH wide and HEIGHT high, is enlarged to tile over WIDTH."""
    svg = Svg(WIDTH, VIEW)
    return svg, svg.group(0, SCENERY_BOTTOM - HEIGHT * SCENERY_SCALE, scale=SCENERY_SCALE)


def far(look, rng):
    svg, drawing = scenery()
    width = SCENERY_WIDTH
    kind = look["trees"]
    with drawing:
        svg.fill(ridge(rng, 330, 170, 61, kind in ("crystal", "snowpine", "spire", "tower")), look["far"], 1)
        if kind == "snowpine":
            svg.fill(ridge(rng, 230, 120, 122, True), svg.linear(WHITE, look["far"]), 0.9)
        if kind == "tower":
            for x in (130, 300, 500, 640):
                h = 180 + rng.random() * 120
                svg.fill(poly((x - 24, HEIGHT), (x - 20, HEIGHT - h), (x, HEIGHT - h - 60), (x + 20, HEIGHT - h),
                              (x + 24, HEIGHT)), dark(look["far"], 0.2))
                svg.fill(rect(x - 4, HEIGHT - h + 20, 8, 12, 2), look["glow"], 0.8)
        if kind == "pillar":
            for x in (110, 370, 610):
                svg.fill(rect(x, 250, 40, 262) + rect(x - 10, 240, 60, 16), dark(look["far"], 0.1))
        svg.fill(rect(0, 420, width, 92), svg.linear((look["far"], 0), look["far"]))
    return svg


def tree(svg, kind, x, base, h, color, glow, rng):
    if kind in ("pine", "snowpine"):
        for i in range(3):
            w = h * (0.42 - i * 0.1)
            y = base - h * (0.2 + i * 0.27)
            svg.fill(poly((x - w, y + h * 0.3), (x, y - h * 0.1), (x + w, y + h * 0.3)), color, 1, INK, 3)
            if kind == "snowpine":
                svg.fill(poly((x - w * 0.5, y + h * 0.08), (x, y - h * 0.1), (x + w * 0.5, y + h * 0.08)), WHITE, 0.9)
        svg.fill(rect(x - 6, base - h * 0.2, 12, h * 0.2), dark(color, 0.4))
    elif kind in ("dead", "willow"):
        svg.rod(f"M{x} {base}Q{x - 6} {base - h * 0.5} {x + 4} {base - h}", dark(color, 0.1), 12)
        for side in (-1, 1):
            for k in (0.5, 0.75):
                end = (x + side * h * 0.35, base - h * (k + 0.12))
                svg.rod(polyline((x, base - h * k), end), dark(color, 0.1), 5)
                if kind == "willow":
                    svg.line(polyline(end, (end[0], end[1] + h * 0.3)), "#5a8a3a", 3, 0.8)
    elif kind == "crystal":
        for dx, k, tilt in ((-20, 0.7, -14), (0, 1, 0), (22, 0.6, 16)):
            hh = h * k
            svg.fill(poly((x + dx - 14, base), (x + dx + tilt - 10, base - hh * 0.8), (x + dx + tilt, base - hh),
                          (x + dx + tilt + 10, base - hh * 0.8), (x + dx + 14, base)),
                     svg.linear(light(glow, 0.3), dark(glow, 0.5)), 1, INK, 3)
        svg.glow(x, base - h * 0.4, h * 0.6, glow, 0.35)
    elif kind == "pillar":
        svg.fill(rect(x - 22, base - h, 44, h) + rect(x - 30, base - h - 12, 60, 14), color, 1, INK, 3)
        svg.line(polyline((x - 8, base - h), (x - 8, base)), dark(color, 0.3), 3)
    elif kind in ("spire", "tower"):
        svg.fill(poly((x - 30, base), (x - 8, base - h), (x, base - h - 30), (x + 8, base - h), (x + 30, base)), color, 1,
                 INK, 3)
        svg.fill(rect(x - 4, base - h * 0.6, 8, 14, 2), glow, 0.9)


def near(look, rng):
    svg, drawing = scenery()
    kind = look["trees"]
    with drawing:
        for i in range(5):
            x = 70 + i * 146 + rng.random() * 40
            tree(svg, kind, x, HEIGHT - 10, 170 + rng.random() * 110, look["near"], look["glow"], rng)
    return svg


def prop(svg, kind, x, y, look, rng):
    glow = look["glow"]
    if kind == "mushroom":
        svg.rod(polyline((x, y), (x, y - 22)), BONE, 6)
        svg.fill(blob((x - 18, y - 20), (x, y - 40), (x + 18, y - 20)), glow, 1, INK, 2.5)
        svg.glow(x, y - 26, 30, glow, 0.5)
    elif kind == "grave":
        svg.fill(rect(x - 16, y - 40, 32, 42, 14), "#6a6a72", 1, INK, 3)
        svg.line(polyline((x, y - 32), (x, y - 14)) + polyline((x - 7, y - 26), (x + 7, y - 26)), INK, 3)
    elif kind == "reed":
        for dx in (-8, 0, 8):
            svg.rod(f"M{x + dx} {y}Q{x + dx * 2} {y - 30} {x + dx * 3} {y - 50}", "#6a8a3a", 3)
        svg.glow(x, y - 40, 14, glow, 0.6)
    elif kind in ("crystal", "spike"):
        svg.fill(poly((x - 10, y), (x, y - 36), (x + 10, y)), svg.linear(light(glow), dark(glow, 0.5)), 1, INK, 2.5)
    elif kind == "rock":
        svg.fill(blob((x - 26, y), (x - 18, y - 24), (x + 14, y - 28), (x + 28, y)), "#9aaac0", 1, INK, 3)
        svg.fill(blob((x - 18, y - 22), (x + 12, y - 28), (x + 6, y - 20)), WHITE, 0.9)
    elif kind == "urn":
        svg.fill(blob((x - 14, y), (x - 18, y - 24), (x - 8, y - 36), (x + 8, y - 36), (x + 18, y - 24), (x + 14, y)),
                 "#a86a3a", 1, INK, 3)
        svg.fill(rect(x - 14, y - 24, 28, 5), GOLD)
    elif kind == "lava":
        svg.fill(ellipse(x, y - 4, 40, 8), svg.linear("#ffd23a", "#ff4a1a"), 1, INK, 2)
        svg.glow(x, y - 10, 50, "#ff6a1a", 0.5)


def ground(look, rng):
    """The lower half of the view: the grass's edge a little above the feet, and earth down to the bottom."""
    svg = Svg(WIDTH, VIEW // 2)
    top, bottom = look["ground"]
    edge_y = GROUND_FEET - 14
    svg.fill(rect(0, edge_y, WIDTH, VIEW // 2 - edge_y), svg.linear(top, bottom))
    edge = [(x, edge_y - rng.random() * 10 if 0 < x < WIDTH else edge_y - 4) for x in range(0, WIDTH + 1, 32)]
    svg.fill(poly((0, edge_y + 36), *edge, (WIDTH, edge_y + 36)), light(top, 0.12))
    # Only the grass's top is outlined, so that the tiles meet without a seam.
    svg.line(polyline(*edge), INK, 3)
    for _ in range(40):
        x, y = rng.random() * WIDTH, edge_y + 46 + rng.random() * 110
        svg.fill(ellipse(x, y, 8 + rng.random() * 16, 3 + rng.random() * 4), dark(top, 0.25), 0.6)
    for i in range(6):
        prop(svg, look["props"], 80 + i * 170 + rng.random() * 60, edge_y + 6 + rng.random() * 8, look, rng)
    return svg


def card(number, look, rng):
    """The picture of a realm on the dungeon page."""
    svg = Svg(480, 240)
    svg.fill(rect(0, 0, 480, 240), svg.linear(*look["sky"]))
    if look["moon"]:
        svg.glow(370, 60, 80, look["moon"], 0.5).fill(circle(370, 60, 26), look["moon"])
    svg.fill(poly((0, 240), (0, 150), (80, 90), (170, 140), (260, 80), (360, 130), (480, 100), (480, 240)), look["far"])
    for x in (60, 170, 300, 420):
        tree(svg, look["trees"], x, 220, 110, look["near"], look["glow"], rng)
    svg.fill(rect(0, 200, 480, 40), svg.linear(*look["ground"]), 1)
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
    for name, (color, sign) in STONES.items():
        yield stone(color, sign).file(f"fight/stones/{name.lower()}")
    yield reel_frame().file("fight/reel_frame")
    yield cell_light().file("fight/cell_light")
    yield warning_stripe().file("fight/warning_stripe")
    for name, svg in effects().items():
        yield svg.file(f"fight/fx/{name}")
