"""The shop's product pictures and the four grades of chest, closed and open."""
from art.kit import (BLUE, BONE, BRONZE, GOLD, GREEN, INK, PURPLE, RED, STEEL, WHITE, WOOD, Svg, circle, dark, ellipse,
                     light, mirrored, poly, rect, star)

SIZE = 240
HEROES = {1: STEEL, 2: GREEN, 3: PURPLE, 4: RED}
CHEST_GRADES = {"normal": (WOOD, STEEL), "magic": (BLUE, light(STEEL, 0.3)), "rare": (PURPLE, GOLD),
                "epic": (dark(RED, 0.1), light(GOLD, 0.2))}


def backing(svg, color):
    svg.glow(120, 128, 110, color, 0.55)
    return svg.fill(ellipse(120, 214, 84, 14), INK, 0.35)


def coin(svg, x, y, r=26):
    svg.shape(circle(x, y + 3, r), dark(GOLD, 0.2), 3.5).shape(circle(x, y, r), GOLD, 3.5)
    svg.fill(circle(x, y, r * 0.62), dark(GOLD, 0.18))
    return svg.shape(star(x, y, r * 0.45, r * 0.2, 4), light(GOLD, 0.45), 2)


def gem(svg, x, y, r, color=RED):
    svg.shape(poly((x - r * 0.6, y - r), (x + r * 0.6, y - r), (x + r, y - r * 0.3), (x, y + r), (x - r, y - r * 0.3)),
              light(color, 0.05), 3.5)
    svg.fill(poly((x - r * 0.6, y - r), (x + r * 0.6, y - r), (x + r * 0.3, y - r * 0.3), (x - r * 0.3, y - r * 0.3)),
             WHITE, 0.45)
    return svg.line(f"M{x - r} {y - r * 0.3}H{x + r}", dark(color, 0.4), 2)


def coins(count, spread=1.0):
    svg = backing(Svg(SIZE, SIZE), GOLD)
    places = [(120, 170), (82, 178), (158, 178), (100, 140), (140, 140), (120, 110), (70, 140), (170, 140),
              (120, 80)][:count]
    for x, y in places:
        coin(svg, 120 + (x - 120) * spread, y, 30)
    return svg.sparkle(176, 70, 14)


def gems(count):
    svg = backing(Svg(SIZE, SIZE), RED)
    places = [(120, 150, 46), (70, 176, 30), (170, 176, 30), (84, 110, 26), (156, 110, 26), (120, 78, 24)][:count]
    for x, y, r in sorted(places, key=lambda p: p[1]):
        gem(svg, x, y, r)
    return svg.sparkle(180, 64, 16).sparkle(58, 92, 10)


def medals():
    svg = backing(Svg(SIZE, SIZE), STEEL)
    for x, y in ((84, 120), (156, 120), (120, 140)):
        svg.shape(poly((x - 22, y - 70), (x - 4, y - 70), (x + 6, y - 20), (x - 12, y - 20)), BLUE, 3)
        svg.shape(poly((x + 22, y - 70), (x + 4, y - 70), (x - 6, y - 20), (x + 12, y - 20)), RED, 3)
        svg.shape(circle(x, y, 34), STEEL, 3.5).shape(star(x, y, 22, 9), light(STEEL, 0.5), 2.5)
    return svg.sparkle(184, 70, 14)


def hourglass():
    svg = backing(Svg(SIZE, SIZE), BLUE)
    svg.shape(rect(64, 30, 112, 22, 8), WOOD, 3.5).shape(rect(64, 190, 112, 22, 8), WOOD, 3.5)
    svg.shape("M76 52H164Q164 104 128 120Q164 136 164 190H76Q76 136 112 120Q76 104 76 52Z", light(BLUE, 0.55), 3.5)
    svg.fill("M88 182H152Q146 152 120 144Q94 152 88 182Z", GOLD)
    return svg.fill("M92 64H148Q142 92 120 108Q98 92 92 64Z", GOLD).shine("M84 58H104Q100 90 90 100Z")


def emblem(color, sign):
    svg = backing(Svg(SIZE, SIZE), color)
    for dx in (-40, 0, 40):
        svg.shape(circle(120 + dx, 150 - abs(dx) * 0.4, 46), color, 4)
        svg.fill(circle(120 + dx, 150 - abs(dx) * 0.4, 30), dark(color, 0.3))
    sign(svg)
    return svg.sparkle(180, 72, 14)


def skull(svg):
    svg.shape("M98 138Q98 108 120 108Q142 108 142 138L136 152H104Z", BONE, 3)
    return svg.fill(circle(111, 134, 5), INK).fill(circle(129, 134, 5), INK)


def cross(svg):
    return svg.shape(poly(*mirrored(120, (120, 104), (128, 104), (128, 126), (144, 126), (144, 136), (128, 136),
                                    (128, 160))), light(GOLD, 0.3), 3)


def token(svg):
    return svg.shape(poly(*mirrored(120, (120, 104), (140, 124), (132, 160))), PURPLE, 3).sparkle(120, 126, 7)


def crate(color, dots):
    svg = backing(Svg(SIZE, SIZE), color)
    svg.shape(rect(40, 90, 160, 110, 8), WOOD, 4)
    for y in (112, 150, 186):
        svg.line(f"M44 {y}H196", dark(WOOD, 0.4), 3)
    svg.shape(rect(40, 74, 160, 26, 6), light(WOOD, 0.2), 4)
    for i in range(dots):
        svg.shape(circle(74 + i * 30, 66, 16), color, 3)
    return svg.shine(rect(46, 78, 60, 8, 4))


def clover():
    svg = backing(Svg(SIZE, SIZE), GREEN)
    for angle in (0, 90, 180, 270):
        with svg.group(120, 118, angle):
            svg.shape("M0 0Q-44 -22 -26 -56Q-6 -72 0 -40Q6 -72 26 -56Q44 -22 0 0Z", GREEN, 3.5)
    svg.rod("M120 130Q126 176 150 200", dark(GREEN, 0.3), 8)
    return svg.sparkle(178, 66, 14)


def hammer():
    svg = backing(Svg(SIZE, SIZE), STEEL)
    with svg.group(120, 120, 35):
        svg.rod("M0 -20V100", WOOD, 16)
        svg.shape(rect(-62, -64, 124, 48, 10), STEEL, 4)
        svg.fill(rect(-54, -58, 40, 10, 5), WHITE, 0.5)
        for x in (-30, 0, 30):
            svg.line(f"M{x} -54V-26", BLUE, 3)
    return svg.sparkle(60, 70, 12)


def anvil():
    svg = backing(Svg(SIZE, SIZE), PURPLE)
    svg.shape("M36 90H186Q186 112 160 118L150 150H176V188H64V150H90L80 118Q40 112 36 90Z", dark(STEEL, 0.2), 4)
    svg.fill(rect(44, 92, 130, 8, 4), WHITE, 0.45)
    svg.glow(120, 80, 40, GOLD, 0.9)
    return svg.sparkle(120, 70, 18, light(GOLD, 0.6))


def soul(color):
    svg = backing(Svg(SIZE, SIZE), color)
    svg.shape(poly((120, 30), (176, 110), (120, 210), (64, 110)), color, 4)
    svg.fill(poly((120, 30), (140, 110), (120, 60), (100, 110)), WHITE, 0.45)
    svg.line("M64 110H176M120 30V210", dark(color, 0.35), 2.5)
    return svg.glow(120, 110, 30, WHITE, 0.5).sparkle(172, 60, 12)


def souls():
    svg = backing(Svg(SIZE, SIZE), PURPLE)
    for i, color in enumerate(HEROES.values()):
        x = 60 + i * 40
        svg.shape(poly((x, 60 + (i % 2) * 20), (x + 30, 120), (x, 190 - (i % 2) * 20), (x - 30, 120)), color, 3.5)
    return svg.sparkle(190, 60, 14)


def relic_pack():
    svg = backing(Svg(SIZE, SIZE), PURPLE)
    svg.line("M80 40Q120 90 160 40", GOLD, 7)
    svg.shape(poly(*mirrored(120, (120, 70), (176, 100), (164, 168), (120, 212))), GOLD, 4)
    svg.shape(poly(*mirrored(120, (120, 96), (148, 116), (142, 160), (120, 184))), PURPLE, 3.5)
    coin(svg, 64, 182, 24)
    coin(svg, 178, 182, 24)
    return svg.sparkle(170, 70, 16)


def starter():
    svg = backing(Svg(SIZE, SIZE), GOLD)
    svg.shape(rect(42, 104, 156, 96, 10), RED, 4).shape(rect(34, 80, 172, 34, 10), light(RED, 0.15), 4)
    svg.shape(rect(108, 80, 24, 120), GOLD, 3.5)
    gem(svg, 84, 62, 26)
    coin(svg, 156, 62, 26)
    return svg.sparkle(196, 40, 14).shine(rect(40, 84, 60, 10, 5))


def default():
    svg = backing(Svg(SIZE, SIZE), GOLD)
    svg.line("M88 84V64Q88 34 120 34Q152 34 152 64V84", dark(BRONZE, 0.3), 10)
    svg.shape("M52 84H188L176 206H64Z", BRONZE, 4)
    coin(svg, 120, 146, 32)
    return svg.shine("M60 90H104L96 120H62Z")


def chest(wood, trim, opened):
    svg = Svg(SIZE, SIZE)
    svg.glow(120, 130, 110, trim, 0.6 if opened else 0.3)
    svg.fill(ellipse(120, 214, 90, 14), INK, 0.35)
    svg.shape(rect(34, 112, 172, 96, 10), wood, 4)
    svg.shape(rect(34, 150, 172, 14), trim, 3)
    for x in (52, 188):
        svg.shape(rect(x - 10, 112, 20, 96), trim, 3)
    if opened:
        svg.glow(120, 108, 70, light(GOLD, 0.4), 0.95)
        svg.shape("M40 112Q44 36 120 30Q196 36 200 112L186 86Q120 68 54 86Z", dark(wood, 0.15), 4)
        svg.shape("M54 86Q120 68 186 86L176 66Q120 48 64 66Z", trim, 3)
        for x, y in ((90, 92), (150, 88), (120, 70)):
            svg.sparkle(x, y, 14, light(GOLD, 0.7))
    else:
        svg.shape("M34 112Q34 56 120 52Q206 56 206 112Z", light(wood, 0.1), 4)
        svg.shape("M34 112Q34 56 120 52Q206 56 206 112L206 100Q120 84 34 100Z", trim, 3)
        svg.shape(rect(104, 104, 32, 38, 6), trim, 3.5)
        svg.fill(circle(120, 120, 6), INK)
        svg.shine("M44 104Q48 66 100 60Q64 74 58 104Z")
    return svg


def generate():
    pictures = {
        "starter_pack": starter(), "soul_pack": souls(), "relic_pack": relic_pack(), "jewels_small": gems(2),
        "jewels_medium": gems(4), "jewels_large": gems(6), "gold_small": coins(4, 0.9), "gold_large": coins(9),
        "medals": medals(), "timepiece": hourglass(), "boss_coin": emblem(RED, skull),
        "templar_coin": emblem(GOLD, cross), "gacha_coin": emblem(PURPLE, token), "materials_small": crate(GREEN, 2),
        "materials_large": crate(BLUE, 4), "clover": clover(), "hammer": hammer(), "anvil": anvil(),
        "default": default(), **{f"soul_{hero}": soul(color) for hero, color in HEROES.items()},
    }
    for name, svg in pictures.items():
        yield svg.file(f"sprites/shop_item/{name}")
    for grade, (wood, trim) in CHEST_GRADES.items():
        yield chest(wood, trim, False).file(f"chest/sprite/{grade}")
        yield chest(wood, trim, True).file(f"chest/sprite/{grade}_open")
