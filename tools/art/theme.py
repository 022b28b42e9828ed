"""The theme's chrome: panels, buttons, bars, the backdrop and the small signs that every screen shares."""
import random

from art.kit import (BLUE, BONE, BRONZE, DUSK, GOLD, GREEN, INK, MIST, NIGHT, PURPLE, RED, STEEL, VIOLET, WHITE, Svg,
                     blob, circle, dark, light, mirrored, mix, polar, poly, polyline, rect, star)

BUTTON_COLORS = {"primary": "#eda52f", "secondary": "#5b4bb5", "positive": GREEN, "danger": RED, "info": BLUE}
BAR_COLORS = {"gold": GOLD, "green": GREEN, "blue": BLUE, "red": RED, "purple": PURPLE}


def sliced(size, margin):
    return Svg(size, size, (margin,) * 4)


def window():
    svg = sliced(160, 52)
    svg.shape(rect(5, 5, 150, 150, 24), GOLD, 5)
    svg.fill(rect(12, 12, 136, 136, 18), svg.linear("#30265f", "#1c1639"), 1, INK, 3)
    svg.line(rect(18, 18, 124, 124, 13), light(VIOLET, 0.15), 1.5, 0.55)
    for x, y, sx, sy in ((0, 0, 1, 1), (160, 0, -1, 1), (0, 160, 1, -1), (160, 160, -1, -1)):
        with svg.group(x, y, scale=(sx, sy)):
            svg.shape("M3 3L46 6Q36 18 24 17Q22 22 17 24Q18 36 6 46Z", GOLD, 3)
            svg.shape(circle(13, 13, 5), PURPLE, 2)
    return svg


def card(color, rim):
    svg = sliced(96, 24)
    svg.fill(rect(2, 4, 92, 91, 17), INK, 0.5)
    svg.fill(rect(2, 2, 92, 90, 16), svg.linear(light(color, 0.07), dark(color, 0.22)), 1, INK, 3)
    return svg.line(rect(5, 5, 86, 84, 13), rim, 2)


def inset():
    svg = sliced(64, 20)
    svg.fill(rect(1.5, 1.5, 61, 61, 14), svg.linear("#0e0a20", "#171230"), 0.9)
    return svg.line(rect(1.5, 1.5, 61, 61, 14), VIOLET, 2, 0.7)


def pill():
    svg = Svg(96, 48, (24, 22, 24, 22))
    svg.fill(rect(2, 2, 92, 44, 21), svg.linear("#0d091d", "#211a43"), 0.95, INK, 3)
    return svg.line(rect(3.5, 3.5, 89, 41, 19.5), BRONZE, 1.5, 0.9)


def strip():
    svg = Svg(48, 96, (8, 14, 8, 14))
    svg.fill(rect(0, 0, 48, 96), svg.linear("#352a68", "#191333"))
    for y in (0, 88):
        svg.fill(rect(0, y, 48, 8), INK).fill(rect(0, y + 2, 48, 4), svg.linear(light(GOLD), BRONZE))
    return svg


def ribbon():
    svg, cloth = Svg(240, 80, (72, 0, 72, 0)), "#8e2f63"
    for x, flip in ((0, 1), (240, -1)):
        with svg.group(x, 0, scale=(flip, 1)):
            svg.shape(poly((3, 20), (56, 20), (56, 76), (3, 76), (20, 48)), dark(cloth, 0.3), 3)
    svg.shape(rect(34, 4, 172, 62, 10), GOLD, 4)
    svg.fill(rect(39, 9, 162, 52, 6), svg.linear(light(cloth, 0.12), dark(cloth, 0.3)), 1, INK, 2)
    return svg.shine(rect(42, 12, 156, 20, 4), 0.16)


def button(color):
    svg = Svg(112, 80, (26, 26, 26, 28))
    svg.fill(rect(2, 2, 108, 76, 19), dark(color, 0.55), 1, INK, 4)
    svg.fill(rect(5, 5, 102, 64, 16), svg.linear(light(color, 0.25), color, dark(color, 0.2)))
    svg.line(rect(6, 6, 100, 62, 15), light(color, 0.6), 2, 0.6)
    return svg.shine(rect(11, 9, 90, 24, 11), 0.3)


def round_button():
    svg = Svg(96, 96)
    svg.shape(circle(48, 48, 44), GOLD, 4)
    svg.fill(circle(48, 48, 37), svg.linear(light(VIOLET, 0.1), NIGHT), 1, INK, 3)
    return svg.shine("M20 40A29 29 0 0 1 76 40Q48 30 20 40Z", 0.25)


def bar(color):
    svg = Svg(48, 28, (12, 0, 12, 0))
    return svg.shape(rect(0, 0, 48, 28, 11), color, 0, None).shine(rect(5, 3, 38, 9, 4), 0.5)


def backdrop():
    svg, stars = Svg(720, 1280), random.Random(7)
    svg.fill(rect(0, 0, 720, 1280), svg.linear("#1d1646", "#261b52", "#120d28"))
    svg.glow(560, 240, 420, "#5b3fb0", 0.35).glow(100, 860, 420, "#27408f", 0.25)
    for _ in range(60):
        svg.sparkle(stars.random() * 720, stars.random() * 900, 2 + stars.random() * 4, mix(MIST, DUSK, 0.45))
    for base, height, color in ((1090, 190, "#181236"), (1200, 130, "#0f0b22")):
        peaks = [(x, base - stars.random() * height * (0.35 if x % 120 else 1)) for x in range(0, 721, 60)]
        svg.fill(poly((0, 1280), *peaks, (720, 1280)), color)
    return svg


def divider():
    svg = Svg(480, 20)
    svg.fill(rect(0, 9, 480, 2.5), svg.linear((GOLD, 0), GOLD, (GOLD, 0), across=True))
    return svg.gem(240, 10, 8, GOLD, 2)


def rays():
    svg = Svg(256, 256)
    beams = "".join(poly((128, 128), polar(128, 128, 128, a - 7), polar(128, 128, 128, a + 7)) for a in range(0, 360, 30))
    return svg.fill(beams, svg.radial(128, 128, 126, (WHITE, 0.9), (WHITE, 0)))


def spinner():
    svg = Svg(128, 128)
    for step in range(8):
        x, y = polar(64, 64, 44, step * 45)
        svg.fill(circle(x, y, 8 + step), GOLD, opacity=0.3 + 0.1 * step, outline=INK, width=3)
    return svg


def shade(downward, edge=0.6):
    """What a list's rows fade into at an edge that has more of them beyond it; `edge` is how dense it is there."""
    ground = "#0b0819"
    ramp = ((ground, 0), (ground, edge / 2), (ground, edge))
    stops = ramp if downward else ramp[::-1]
    svg = Svg(32, 64)
    return svg.fill(rect(0, 0, 32, 64), svg.linear(*stops))


def sign(*strokes, color=BONE, width=9):
    return Svg(64, 64).rod("".join(polyline(*stroke) for stroke in strokes), color, width)


def lock():
    svg = Svg(64, 64).rod("M21 30V20A11 11 0 0 1 43 20V30", STEEL, 6)
    svg.shape(rect(11, 28, 42, 31, 7), GOLD, 3.5)
    return svg.fill(circle(32, 40, 4.5), INK).line("M32 42V50", INK, 4)


def gear():
    teeth = [polar(32, 32, r, a + d) for a in range(0, 360, 45) for r, d in ((21, -15), (28, -9), (28, 9), (21, 15))]
    return Svg(64, 64).shape(poly(*teeth) + circle(32, 32, 9), STEEL, 3.5)


def clock():
    svg = Svg(64, 64).shape(circle(32, 32, 27), GOLD, 3.5).shape(circle(32, 32, 20), BONE, 2.5)
    return svg.line("M32 19V33L41 38", INK, 4)


def alert():
    svg = Svg(40, 40).shape(circle(20, 20, 17), RED, 3.5)
    return svg.line("M20 11V21", WHITE, 5).fill(circle(20, 29, 3), WHITE)


def battery():
    """A phone's battery case: a hollow body with its terminal on the right; the level fills it from the left."""
    svg = Svg(96, 52)
    svg.fill(rect(4, 4, 78, 44, 10), INK, 0.7)
    svg.fill(rect(82, 15, 11, 22, 4), BONE, 1, INK, 3)
    return svg.line(rect(4, 4, 78, 44, 10), INK, 8).line(rect(4, 4, 78, 44, 10), BONE, 4)


def bolt():
    return Svg(48, 64).shape(poly((30, 3), (8, 36), (22, 36), (16, 61), (41, 25), (27, 25), (34, 3)), GOLD, 3.5)


def icons():
    return {
        "close": sign(((17, 17), (47, 47)), ((47, 17), (17, 47))),
        "back": sign(((30, 14), (12, 32), (30, 50)), ((14, 32), (52, 32))),
        "left": sign(((40, 12), (20, 32), (40, 52)), color=GOLD),
        "right": sign(((24, 12), (44, 32), (24, 52)), color=GOLD),
        "plus": sign(((32, 13), (32, 51)), ((13, 32), (51, 32))),
        "minus": sign(((13, 32), (51, 32))),
        "check": sign(((12, 34), (26, 48), (52, 16)), color=light(GREEN, 0.2), width=10),
        "help": Svg(64, 64).rod("M21 22A11 11 0 1 1 37 32Q32 35 32 40M32 53V53.1", BONE, 8),
        "down": sign(((14, 22), (32, 42), (50, 22)), color=GOLD),
        "up": Svg(64, 64).shape(poly(*mirrored(32, (32, 6), (56, 34), (42, 34), (42, 57))), GREEN, 3.5),
        "play": Svg(64, 64).shape(poly((17, 10), (55, 32), (17, 54)), BONE, 3.5),
        "star": Svg(64, 64).shape(star(32, 34, 29, 14), GOLD, 3.5).shine(star(32, 32, 16, 7)),
        "home": Svg(64, 64).shape(poly(*mirrored(32, (32, 7), (59, 33), (50, 33), (50, 56), (38, 56), (38, 40))), BONE, 3.5),
        "heart": Svg(64, 64).shape(blob(*mirrored(32, (32, 20), (32, 20), (42, 4), (62, 14), (56, 38), (32, 58), (32, 58))), RED),
        "moon": Svg(64, 64).shape("M38 7A26 26 0 1 0 57 40A19 19 0 1 1 38 7Z", GOLD, 3.5),
        "lock": lock(), "gear": gear(), "clock": clock(), "alert": alert(), "battery": battery(), "bolt": bolt(),
    }


def generate():
    pictures = {
        "window": window(), "card": card("#3a2f70", light(VIOLET, 0.15)), "card_lit": card("#55408f", GOLD),
        "inset": inset(), "pill": pill(), "strip": strip(), "ribbon": ribbon(), "button_round": round_button(),
        "backdrop": backdrop(), "divider": divider(), "rays": rays(),
        "spinner": spinner(), "shade_top": shade(False), "shade_bottom": shade(True),
        # A grid's row cut at its upper edge fades all but out there, so that it reads as scrolled.
        "fade_top": shade(False, 0.95),
        "glow": Svg(128, 128).glow(64, 64, 64, WHITE, 1),
        "rounded": sliced(48, 16).fill(rect(0, 0, 48, 48, 14), WHITE),
        "outline": sliced(64, 22).line(rect(3, 3, 58, 58, 16), WHITE, 5),
        "knob": Svg(48, 48).shape(circle(24, 24, 21), GOLD, 3.5).gem(24, 24, 10, PURPLE, 2),
        **{f"button_{name}": button(color) for name, color in BUTTON_COLORS.items()},
        **{f"bar_{name}": bar(color) for name, color in BAR_COLORS.items()},
        **{f"icon/{name}": svg for name, svg in icons().items()},
    }
    for name, svg in pictures.items():
        yield svg.file(f"sprites/ui/{name}")
