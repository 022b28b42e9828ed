"""The lobby's own pictures: the tab and top-bar icons and the currency marks."""
from art.kit import (BLUE, BONE, BRONZE, DUSK, GOLD, GREEN, INK, PURPLE, RED, STEEL, WHITE, WOOD, Svg, blob, circle,
                     dark, ellipse, light, mirrored, num, poly, rect, star)


def trophy():
    svg = Svg(96, 96)
    svg.shape("M18 20H30V30Q22 30 22 38Q22 46 32 48L30 54Q14 50 14 36Q14 26 18 20Z"
              "M78 20H66V30Q74 30 74 38Q74 46 64 48L66 54Q82 50 82 36Q82 26 78 20Z", GOLD, 3.5)
    svg.shape(rect(34, 70, 28, 10, 3), BRONZE, 3.5).shape(rect(26, 78, 44, 12, 4), WOOD, 3.5)
    svg.shape(poly(*mirrored(48, (48, 56), (42, 56), (44, 72))), GOLD, 3.5)
    svg.shape("M24 12H72V32Q72 58 48 60Q24 58 24 32Z", GOLD, 4)
    svg.shine("M30 16H44V30Q44 46 36 52Q30 46 30 30Z")
    return svg.sparkle(60, 30, 9)


def notice():
    svg = Svg(96, 96)
    svg.shape("M22 16H74Q82 16 82 26V74Q82 84 72 84H20Q30 80 30 70V26Q30 16 22 16Z", BONE, 4)
    svg.shape(ellipse(22, 24, 8, 10), light(BONE, 0.1), 3.5)
    for y in (34, 46, 58):
        svg.rod(f"M40 {y}H70", dark(BONE, 0.5), 4, 0)
    return svg.shape(circle(68, 72, 11), RED, 3.5).sparkle(68, 72, 6)


def mail():
    svg = Svg(96, 96)
    svg.shape(rect(10, 24, 76, 52, 8), BONE, 4)
    svg.line("M12 28L48 56L84 28", dark(BONE, 0.45), 4)
    svg.shape(circle(48, 56, 9), RED, 3.5)
    return svg.sparkle(48, 56, 5, light(RED, 0.5))


def gift():
    svg = Svg(96, 96)
    svg.shape("M40 22Q24 6 20 20Q18 30 40 28ZM56 22Q72 6 76 20Q78 30 56 28Z", light(RED, 0.2), 3.5)
    svg.shape(rect(16, 44, 64, 42, 5), PURPLE, 4).shape(rect(10, 28, 76, 18, 5), light(PURPLE, 0.15), 4)
    svg.shape(rect(41, 28, 14, 58), GOLD, 3.5)
    return svg.shine(rect(18, 31, 20, 6, 3))


def rank():
    svg = Svg(96, 96)
    svg.shape(rect(8, 56, 26, 30, 3), STEEL, 3.5).shape(rect(62, 64, 26, 22, 3), BRONZE, 3.5)
    svg.shape(rect(34, 44, 28, 42, 3), GOLD, 3.5)
    svg.shape(poly((30, 36), (30, 16), (39, 26), (48, 10), (57, 26), (66, 16), (66, 36)), GOLD, 3.5)
    return svg.gem(48, 28, 5, RED, 2).sparkle(72, 14, 7)


def gamepad():
    """The platform's game service: a pad with its cross and buttons."""
    svg = Svg(96, 96)
    svg.shape("M20 30H76Q90 30 90 50Q90 76 76 76Q68 76 62 64H34Q28 76 20 76Q6 76 6 50Q6 30 20 30Z", STEEL, 4)
    svg.shape("M24 40H32V48H40V56H32V64H24V56H16V48H24Z", INK, 2)
    svg.shape(circle(66, 46, 6), RED, 3).shape(circle(76, 56, 6), GREEN, 3)
    return svg.shine(rect(18, 34, 30, 5, 2))


def forum():
    """The players' forum: two speech bubbles."""
    svg = Svg(96, 96)
    svg.shape("M40 12H82Q90 12 90 20V44Q90 52 82 52H78V62L66 52H40Q32 52 32 44V20Q32 12 40 12Z", BLUE, 4)
    svg.shape("M14 36H54Q62 36 62 44V66Q62 74 54 74H32L18 86V74H14Q6 74 6 66V44Q6 36 14 36Z", BONE, 4)
    for x in (22, 34, 46):
        svg.fill(circle(x, 56, 4), dark(BONE, 0.5))
    return svg.shine(rect(38, 16, 30, 5, 2))


def relic():
    svg = Svg(96, 96)
    svg.line("M30 10Q48 30 66 10", GOLD, 5)
    svg.shape(poly(*mirrored(48, (48, 22), (72, 36), (66, 70), (48, 88))), GOLD, 4)
    svg.shape(poly(*mirrored(48, (48, 34), (60, 44), (56, 64), (48, 74))), PURPLE, 3)
    return svg.shine(poly((48, 36), (48, 54), (40, 48), (42, 42))).sparkle(64, 30, 7)


def hero():
    svg = Svg(96, 96)
    svg.shape(blob(*mirrored(48, (48, 8), (74, 14), (80, 48), (72, 84), (58, 86), (58, 60))), STEEL, 4)
    svg.fill(poly(*mirrored(48, (48, 40), (64, 40), (60, 50), (52, 52))), INK)
    svg.rod("M48 10V36", light(STEEL, 0.5), 4, 0)
    svg.shape("M44 6Q48 -2 52 6L50 14H46Z", RED, 3)
    return svg.shine("M30 20Q40 12 46 14L44 34Q32 34 30 20Z")


def dungeon():
    svg = Svg(96, 96)
    svg.shape("M10 88V40Q10 8 48 8Q86 8 86 40V88Z", dark(STEEL, 0.25), 4)
    svg.fill("M26 88V48Q26 24 48 24Q70 24 70 48V88Z", INK)
    svg.fill("M30 88V50Q30 30 48 30Q66 30 66 50V88Z", DUSK)
    svg.glow(48, 64, 18, GOLD, 0.9)
    for x in (36, 48, 60):
        svg.rod(f"M{x} 30V88", WOOD, 3, 1.5)
    return svg.shine("M16 40Q16 14 44 12Q26 20 22 40Z")


def stone():
    svg = Svg(96, 96)
    svg.shape(poly((48, 6), (82, 30), (70, 86), (26, 86), (14, 30)), BLUE, 4)
    svg.fill(poly((48, 6), (60, 32), (36, 32)), WHITE, 0.4)
    svg.line("M14 30L36 32L26 86M82 30L60 32L70 86M36 32H60L48 86", dark(BLUE, 0.4), 2.5)
    return svg.sparkle(66, 22, 8)


def crystal_facets(svg, cx, top, half, shoulder, waist, bottom, color, outline=5):
    """A standing crystal of nine facets, lit from the top left: brightest on the left, darkest low on the right."""
    front = half * 0.4
    tip, base = (cx, top), (cx, bottom)
    ul, ur = (cx - half, shoulder), (cx + half, shoulder)
    ll, lr = (cx - half, waist), (cx + half, waist)
    fl, fr = (cx - front, shoulder + 4), (cx + front, shoulder + 4)
    bl, br = (cx - front, waist - 4), (cx + front, waist - 4)
    tones = {"hi": light(color, 0.55), "lit": light(color, 0.3), "mid": color, "low": dark(color, 0.25),
             "deep": dark(color, 0.45)}
    faces = [((tip, ul, fl), "hi"), ((tip, fl, fr), "lit"), ((tip, fr, ur), "mid"),
             ((ul, fl, bl, ll), "lit"), ((fl, fr, br, bl), "mid"), ((fr, ur, lr, br), "low"),
             ((ll, bl, base), "mid"), ((bl, br, base), "low"), ((br, lr, base), "deep")]
    for points, tone in faces:
        svg.fill(poly(*points), svg.linear(light(tones[tone], 0.1), tones[tone]))
    edges = (f"M{num(fl[0])} {num(fl[1])}L{num(tip[0])} {num(tip[1])}L{num(fr[0])} {num(fr[1])}"
             f"M{num(ul[0])} {num(ul[1])}L{num(fl[0])} {num(fl[1])}L{num(fr[0])} {num(fr[1])}L{num(ur[0])} {num(ur[1])}"
             f"M{num(fl[0])} {num(fl[1])}L{num(bl[0])} {num(bl[1])}M{num(fr[0])} {num(fr[1])}L{num(br[0])} {num(br[1])}"
             f"M{num(ll[0])} {num(ll[1])}L{num(bl[0])} {num(bl[1])}L{num(br[0])} {num(br[1])}L{num(lr[0])} {num(lr[1])}"
             f"M{num(bl[0])} {num(bl[1])}L{num(base[0])} {num(base[1])}L{num(br[0])} {num(br[1])}")
    svg.line(edges, dark(color, 0.55), outline * 0.45)
    # The rim where the shadowed side meets the dark ground.
    svg.line(f"M{num(ur[0] - 3)} {num(ur[1] + 4)}L{num(lr[0] - 3)} {num(lr[1] - 4)}", light(color, 0.6), 2, 0.7)
    svg.line(poly(tip, ur, lr, base, ll, ul), INK, outline)
    svg.shine(poly((tip[0] - 4, tip[1] + 12), (ul[0] + 8, ul[1] + 2), (ll[0] + 8, ll[1] - 10),
                   (fl[0] - 6, (shoulder + waist) / 2)), 0.5)


def crystal():
    """The crystal that a stone draw opens on: one tall crystal between two smaller ones, on a glowing cleft."""
    svg = Svg(192, 192)
    svg.glow(96, 150, 70, light(BLUE, 0.4), 0.55)
    crystal_facets(svg, 46, 78, 20, 100, 150, 178, dark(BLUE, 0.1), 4)
    crystal_facets(svg, 148, 70, 22, 94, 146, 176, dark(BLUE, 0.1), 4)
    crystal_facets(svg, 96, 8, 40, 54, 140, 186, BLUE, 5)
    svg.sparkle(70, 30, 10)
    svg.sparkle(150, 58, 6)
    return svg.sparkle(34, 96, 5)


def shop():
    svg = Svg(96, 96)
    svg.line("M34 32V24Q34 10 48 10Q62 10 62 24V32", dark(BRONZE, 0.3), 6)
    svg.shape("M14 32H82L76 86H20Z", BRONZE, 4)
    svg.shape(circle(48, 58, 14), GOLD, 3.5)
    svg.rod("M48 50V66", dark(GOLD, 0.4), 3, 0)
    return svg.shine("M20 36H40L36 50H22Z")


def gold():
    svg = Svg(64, 64)
    svg.shape(circle(32, 34, 26), dark(GOLD, 0.15), 3.5).shape(circle(32, 32, 25), GOLD, 3.5)
    svg.fill(circle(32, 32, 17), dark(GOLD, 0.2))
    svg.shape(star(32, 32, 12, 5, 4), light(GOLD, 0.4), 2)
    return svg.shine("M14 26Q18 12 32 10Q22 18 20 30Z")


def jewel():
    svg = Svg(64, 64)
    svg.shape(poly((18, 10), (46, 10), (58, 24), (32, 58), (6, 24)), light(RED, 0.05), 3.5)
    svg.fill(poly((18, 10), (46, 10), (40, 24), (24, 24)), WHITE, 0.45)
    svg.line("M6 24H58M24 24L32 58L40 24", dark(RED, 0.4), 2)
    return svg.sparkle(48, 14, 6)


def medal():
    svg = Svg(64, 64)
    svg.shape(poly((18, 4), (30, 4), (36, 30), (24, 30)), BLUE, 3).shape(poly((46, 4), (34, 4), (28, 30), (40, 30)), RED, 3)
    svg.shape(circle(32, 42, 18), STEEL, 3.5).shape(star(32, 42, 12, 5), light(STEEL, 0.5), 2)
    return svg.shine("M18 38Q20 28 30 26Q22 32 22 40Z")


def timepiece():
    svg = Svg(64, 64)
    svg.shape(rect(14, 4, 36, 8, 3), WOOD, 3).shape(rect(14, 52, 36, 8, 3), WOOD, 3)
    svg.shape("M18 12H46Q46 28 34 32Q46 36 46 52H18Q18 36 30 32Q18 28 18 12Z", light(BLUE, 0.5), 3)
    svg.fill("M22 48H42Q40 40 32 37Q24 40 22 48Z", GOLD)
    return svg.fill("M24 16H40Q38 24 32 28Q26 24 24 16Z", GOLD)


def cash():
    svg = Svg(64, 64)
    svg.shape(rect(6, 16, 52, 32, 5), GREEN, 3.5)
    svg.fill(circle(32, 32, 9), dark(GREEN, 0.3))
    svg.rod("M32 25V39", light(GREEN, 0.6), 3, 0)
    return svg.shine(rect(10, 19, 22, 6, 3))


def times_mark(digit):
    """The ×1 or ×2 mark of a today-gacha reward."""
    svg = Svg(120, 80)
    svg.rod("M12 24L40 56M40 24L12 56", GOLD, 10, 4)
    if digit == 1:
        svg.rod("M66 26L80 14V66", GOLD, 11, 4)
    else:
        svg.rod("M60 26Q66 12 80 12Q96 12 96 28Q96 42 60 66H100", GOLD, 11, 4)
    return svg


def generate():
    pictures = {
        "icon/trophy": trophy(), "icon/notice": notice(), "icon/mail": mail(), "icon/gift": gift(),
        "icon/rank": rank(), "icon/gamepad": gamepad(), "icon/forum": forum(), "tab/relic": relic(), "tab/hero": hero(), "tab/dungeon": dungeon(),
        "tab/stone": stone(), "tab/shop": shop(),
    }
    pictures.update({"gacha/x1": times_mark(1), "gacha/x2": times_mark(2), "gacha/crystal": crystal()})
    for name, svg in pictures.items():
        yield svg.file(f"sprites/lobby/{name}")
    # The currencies, where the price buttons and the reward boxes look for them, and under the lobby's own names.
    for name, svg in {"gold": gold(), "jewel": jewel(), "heromedal": medal(), "timepiece": timepiece(),
                      "cash": cash()}.items():
        yield svg.file(f"sprites/possession/{name}")
    for name, svg in {"gold": gold(), "jewel": jewel(), "medal": medal(), "timepiece": timepiece()}.items():
        yield svg.file(f"sprites/lobby/currency/{name}")
