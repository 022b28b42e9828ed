"""The bosses that stand up: Broodmother Sythe, Hrimgar the White and Morvath the Undying.

A boss's hero stops close and the camera looks only a little past it, so these three are built tall rather than long:
the broodmother rears on her hind legs with her scythes folded at her chest, Hrimgar stands hunched with his arms
hanging, Morvath sits up with his wings folded and his tail curled round his feet. Each keeps the bones and motions of
its plan (crawler, beast, dragon), so the fight drives them as it drives their realm's monsters.
"""
from art.fight.figures import BACK_TINT, creature_motions, figure_files, limb
from art.fight.paint import DETAIL, OUTLINE, cracks, detail, eye, fangs, fur, highlight, lit, scales, shade, volume
from art.kit import BONE, GOLD, INK, WHITE, Svg, blob, circle, dark, ellipse, light, num, poly, polyline

BROOD, BROOD_SHELL, BROOD_EYES = "#6a3a9a", "#c87aff", "#ff5aff"
FROST_FUR, FROST_BELLY, ICE = "#f0f4ff", "#c8d8f0", "#9ad8ff"
# White fur goes cold blue in its shadow rather than grey, so Hrimgar reads white on the snow and the dark sky.
FROST_SHADOW = "#a4bce4"
# Lifted well above the citadel's near-black ground, so that the undying reads at fight size against it.
UNDYING, UNDYING_BELLY, UNDYING_WING, VOID = "#4e4270", "#8a76a4", "#7a3a54", "#c87aff"


def crystal(svg, base_left, tip, base_right, color):
    """A spike of crystal or ice, lit on its left face."""
    volume(svg, poly(base_left, tip, base_right), color)
    middle = ((base_left[0] + base_right[0]) / 2, (base_left[1] + base_right[1]) / 2)
    return svg.fill(poly(base_left, tip, middle), WHITE, 0.45)


# ---------------------------------------------------------------- Broodmother Sythe

# The broodmother's body is one picture: every picture of a boss is drawn small once more, in the stage's bar. Keep
# a picture under 256 pixels high, so that drawn twice as large it shares the atlas's rows with the other big ones.

def brood_thorax(svg):
    outline = blob((-26, -2), (-32, -70), (-14, -130), (30, -134), (42, -72), (28, -2))
    volume(svg, outline, BROOD)
    for y in (-40, -72, -102):
        detail(svg, f"M-26 {y}Q6 {y + 10} 36 {y - 2}", dark(BROOD, 0.55), 0.8)
    svg.glow(10, -70, 34, BROOD_EYES, 0.45)
    svg.fill(poly((0, -94), (20, -94), (12, -72), (22, -50), (2, -50), (10, -72)), BROOD_EYES, 1, INK, DETAIL)
    for y in (-118, -22):
        svg.gem(-10, y, 9, BROOD_SHELL, DETAIL)
    shade(svg, blob((-24, -40), (-30, -100), (-18, -126), (-12, -60)), 0.45)
    highlight(svg, blob((-8, -120), (20, -126), (8, -104), (-14, -96)), 0.5)


def brood_abdomen(svg):
    with svg.group(-52, -38, rotate=-14):
        volume(svg, ellipse(0, 0, 54, 44), dark(BROOD, 0.1))
        for k in (-30, -10, 10):
            svg.fill(f"M{k - 8} -40Q{k + 4} 0 {k - 8} 40L{k} 40Q{k + 12} 0 {k} -40Z", BROOD_SHELL, 0.85, INK,
                     DETAIL)
        svg.glow(-18, 6, 26, BROOD_EYES, 0.55)
        for x, y in ((-26, 8), (-14, 18), (-30, 22)):
            svg.fill(circle(x, y, 5), light(BROOD_EYES, 0.4), 1, INK, 1.2)
        volume(svg, poly((-52, 4), (-64, 10), (-52, 16)), BROOD_SHELL)
        shade(svg, ellipse(0, 26, 46, 16), 0.5)
        highlight(svg, ellipse(-8, -26, 30, 10), 0.5)
    for x, h in ((-88, 26), (-66, 34), (-42, 28)):
        crystal(svg, (x - 7, -74 + (x + 66) * 0.2), (x - 4, -74 - h), (x + 7, -76 + (x + 66) * 0.2), BROOD_SHELL)


def brood_leg():
    """Hip at the pivot, the knee raised, the foot a pointed claw below."""
    svg = Svg(96, 162, pivot=(16, 46))
    with svg.group(16, 46):
        color = dark(BROOD, 0.2)
        volume(svg, poly((-8, 8), (-10, -6), (34, -36), (46, -22)), color)
        volume(svg, poly((34, -28), (50, -24), (68, 100), (64, 110), (58, 100)), color)
        for t in (0.3, 0.55, 0.78):
            x, y = 42 + 24 * t, -26 + 126 * t
            detail(svg, polyline((x - 7, y), (x + 6, y - 2)), light(color, 0.45), 0.8)
            svg.fill(poly((x - 5, y + 4), (x - 14, y + 8), (x - 6, y + 10)), color, 1, INK, 1.2)
        volume(svg, circle(41, -28, 10), BROOD_SHELL)
        highlight(svg, poly((0, -6), (34, -32), (38, -28), (4, -2)), 0.45)
        highlight(svg, poly((40, -20), (46, -20), (60, 84), (58, 84)), 0.4)
    return svg


def curve(start, *points):
    """A closed outline from `start` through quadratic bends: the points alternate a control and the next corner."""
    pairs = zip(points[::2], points[1::2])
    return f"M{num(start[0])} {num(start[1])}" + "".join(
        f"Q{num(c[0])} {num(c[1])} {num(p[0])} {num(p[1])}" for c, p in pairs) + "Z"


# How much further the unfolded scythe reaches than the folded one is long, and how much lower its blade hangs.
SCYTHE_REACH, SCYTHE_DROP = 1.3, 1.1


def brood_scythe():
    """A foreleg folded at the chest: the upper part raised, the blade hanging back down beside it."""
    svg = Svg(96, 116, pivot=(18, 72))
    with svg.group(18, 72):
        volume(svg, poly((-8, 6), (-10, -8), (26, -60), (40, -50)), dark(BROOD, 0.15))
        svg.glow(40, -10, 30, BROOD_SHELL, 0.35)
        blade = "M26 -58Q74 -40 58 36Q54 18 40 8Q58 -22 30 -44Z"
        svg.fill(blade, lit(svg, "#e6d4ff"), 1, INK, OUTLINE)
        for i in range(4):
            y = -26 + i * 12
            svg.fill(poly((44 - i * 1.5, y), (36 - i * 2, y + 4), (44 - i * 1.5, y + 7)), "#e6d4ff", 1, INK, 1.2)
        svg.fill("M34 -48Q66 -34 56 22Q58 -20 34 -42Z", WHITE, 0.5)
        volume(svg, circle(32, -54, 9), BROOD_SHELL)
    return svg


def brood_scythe_open():
    """The same foreleg unfolded for the cut, drawn at the size it strikes at so that its outline keeps its weight:
    the upper part arched out from the hip, bending down a little at the knee, and the blade swung down from the joint
    at its end."""
    k, drop = SCYTHE_REACH, SCYTHE_DROP

    def at(*points):
        return tuple((x * k, y * drop) for x, y in points)

    svg = Svg(200, 150, pivot=(14 * k, 30 * drop))
    with svg.group(14 * k, 30 * drop):
        upper = dark(BROOD, 0.15)
        volume(svg, blob(*at((-8, -8), (20, -16), (52, -16), (84, -8), (84, 8), (54, 2), (22, 2), (-6, 8))), upper)
        for x, y in ((24, -8), (46, -9), (66, -6)):
            detail(svg, polyline(*at((x, y + 1), (x + 4, y + 11))), light(upper, 0.45), 0.8)
        highlight(svg, blob(*at((-2, -6), (30, -13), (70, -10), (70, -7), (30, -9), (-2, -2))), 0.45)
        svg.glow(104 * k, 44 * drop, 34 * k, BROOD_SHELL, 0.35)
        blade = curve(*at((78, -10), (142, -4), (134, 94), (124, 62), (96, 40), (112, 18), (80, 6)))
        svg.fill(blade, lit(svg, "#e6d4ff"), 1, INK, OUTLINE)
        for i in range(4):
            x, y = 96 + i * 6, 18 + i * 16
            svg.fill(poly(*at((x, y), (x - 9, y + 3), (x - 1, y + 8))), "#e6d4ff", 1, INK, 1.2)
        svg.fill(curve(*at((86, -4), (132, 2), (130, 74), (122, 24), (86, 4))), WHITE, 0.5)
        volume(svg, circle(82 * k, 0, 9 * drop), BROOD_SHELL)
    return svg


def brood_head(svg):
    for x, side in ((40, 1), (46, -1)):
        svg.fill(f"M{x} -20Q{x + 22} -8 {x + 12} {24 * side if side > 0 else 20}Q{x + 6} 4 {x - 6} -6Z",
                 lit(svg, BONE), 1, INK, OUTLINE)
    svg.fill(circle(56, 24, 3.5), BROOD_EYES, 0.9)
    volume(svg, blob((-20, -6), (-26, -48), (4, -70), (44, -62), (62, -30), (50, 0), (10, 8)), BROOD)
    for x, tip, w in ((-22, -92, 9), (-6, -104, 10), (12, -100, 9), (28, -84, 8)):
        crystal(svg, (x - w, -58 + abs(x) * 0.15), (x - 6, tip), (x + w, -60 + abs(x) * 0.1), BROOD_SHELL)
    svg.fill(blob((-16, -56), (30, -64), (40, -54), (-10, -48)), GOLD, 1, INK, DETAIL)
    svg.gem(10, -56, 6, "#ff5aff", DETAIL)
    for x, y, r in ((42, -28, 4), (30, -18, 3), (50, -14, 3)):
        svg.glow(x, y, r * 2.4, BROOD_EYES, 0.6).fill(circle(x, y, r), BROOD_EYES, 1, INK, 1.2)
    eye(svg, 26, -36, 7, BROOD_EYES, "angry", glow=True)
    shade(svg, blob((-18, -20), (20, -6), (40, 0), (0, 6)), 0.45)
    highlight(svg, blob((-10, -48), (20, -58), (10, -44), (-12, -36)), 0.5)


def brood_body():
    """The abdomen, the upright thorax and the crowned head in one picture; the pivot is where the legs join. The
    picture is a little wider than it needs, past 256 by 256, so that it is rasterised in the finer steps."""
    svg = Svg(264, 250, pivot=(118, 236))
    with svg.group(118, 236):
        with svg.group(-4, -6):
            brood_abdomen(svg)
        brood_thorax(svg)
        with svg.group(14, -128):
            brood_head(svg)
    return svg


def broodmother():
    bones = [{"name": "root"},
             {"name": "body", "parent": "root", "at": [0, -108]},
             {"name": "head", "parent": "body", "at": [14, -128]},
             {"name": "weapon1", "parent": "head", "at": [50, 0]}]
    legs = (("leg0", [-6, -4], 14, True), ("leg1", [-2, -2], 2, True), ("leg2", [6, -6], -4, False),
            ("leg3", [10, -2], -16, False))
    bones += [{"name": name, "parent": "body", "at": at, "angle": angle} for name, at, angle, _ in legs]
    bones += [{"name": "leg4", "parent": "body", "at": [2, -108], "angle": 6},
              {"name": "leg5", "parent": "body", "at": [24, -100], "angle": -20}]

    def leg(name, back, far):
        slot = {"bone": name, "sprite": "leg", "name": name}
        if back:
            slot["scale"] = [-1, 1]
        if far:
            slot["tint"] = BACK_TINT
        return slot

    slots = [leg("leg0", True, True), leg("leg2", False, True),
             {"bone": "leg4", "sprite": "scythe", "name": "leg4", "tint": BACK_TINT},
             {"bone": "body", "sprite": "body"},
             leg("leg1", True, False), leg("leg3", False, False),
             {"bone": "leg5", "sprite": "scythe", "name": "leg5"}]
    parts = {"leg": brood_leg(), "scythe": brood_scythe(), "scythe_open": brood_scythe_open(), "body": brood_body()}
    motions = stand_firm(creature_motions("crawler"))
    motions["idle"]["bones"]["leg4"] = {"rotate": [[0, 0], [0.5, -3], [1, 0]]}
    motions["idle"]["bones"]["leg5"] = {"rotate": [[0, 0], [0.5, -5], [1, 0]]}
    motions["attack"]["bones"].update({
        "leg5": {"rotate": [[0, 0], [0.3, -50, "in"], [0.45, 50, "out"], [0.55, 44], [0.7, 0]]},
        "leg4": {"rotate": [[0, 0], [0.32, -60, "in"], [0.5, -10, "out"], [0.7, 0]]}})
    # She strikes from her hips: they thrust forward under her as she throws her head back, out of the hero's way.
    motions["attack"]["bones"]["body"].update({
        "move": [[0, 0, 0], [0.3, -10, -3, "in"], [0.45, 12, 0, "out"], [0.55, 8, 0], [0.7, 0, 0]],
        "rotate": [[0, 0], [0.3, -4, "in"], [0.45, -10, "out"], [0.55, -8], [0.7, 0]]})
    # The scythe unfolds on the way down and folds again as it draws back.
    motions["attack"].setdefault("slots", {})["leg5"] = {
        "sprite": [[0, "scythe"], [0.36, "scythe_open"], [0.6, "scythe"]]}
    motions["win"]["bones"]["leg5"] = {"rotate": [[0, 0], [0.3, -70], [0.8, 0]]}
    return bones, slots, parts, fall_whole(motions, 34, (("leg0", 40), ("leg1", 40), ("leg2", -6),
                                                          ("leg3", -6), ("leg4", -24), ("leg5", -24)))


# ---------------------------------------------------------------- Hrimgar the White

def frost_torso():
    """Hunched: the hips at the pivot, the great hump of the back behind the shoulders, a ridge of ice along it, and
    the stub of a tail."""
    svg = Svg(150, 242, pivot=(86, 222))
    with svg.group(86, 222):
        with svg.group(-74, -26):
            volume(svg, blob((42, 6), (12, 8), (6, 30), (28, 34), (44, 22)), FROST_FUR, False, shadow=FROST_SHADOW)
            fur(svg, 12, 12, 26, 16, FROST_FUR, 4)
        for x, y, h, lean in ((-66, -100, 40, -14), (-60, -130, 52, -10), (-42, -156, 56, -4), (-18, -168, 44, 4)):
            crystal(svg, (x - 10, y + 6), (x + lean, y - h), (x + 12, y + 2), ICE)
        outline = blob((-36, 2), (-54, -60), (-70, -120), (-44, -166), (12, -172), (54, -142), (52, -80), (36, -6))
        volume(svg, outline, FROST_FUR, shadow=FROST_SHADOW)
        svg.fill(blob((6, -130), (48, -130), (46, -60), (14, -30), (0, -80)), FROST_BELLY, 0.8)
        fur(svg, -56, -150, 80, 130, FROST_FUR, 26, 17)
        detail(svg, "M8 -120Q24 -100 14 -80M10 -70Q26 -54 18 -36", dark(FROST_BELLY, 0.4), 0.7)
        svg.fill(blob((-40, -30), (40, -26), (40, -6), (-38, -10)), lit(svg, "#5a4a6a"), 1, INK, OUTLINE)
        detail(svg, "M-36 -18Q0 -12 38 -16", dark("#5a4a6a", 0.5), 0.8)
        svg.fill(circle(18, -17, 8), lit(svg, GOLD), 1, INK, DETAIL)
        svg.gem(18, -17, 4, "#7cf0ff", 1.2)
        shade(svg, blob((-54, -70), (-68, -120), (-50, -150), (-40, -90)), 0.4)
        highlight(svg, blob((-40, -156), (4, -166), (-6, -146), (-44, -132)), 0.55)
    return svg


def frost_arm():
    """Long enough to hang past his knees, so that the claw reaches the hero from where he stands."""
    svg = limb(170, 44, FROST_FUR, "claw", BONE, "fur", FROST_SHADOW)
    cx = svg.width / 2
    for dx, h in ((-16, 22), (0, 32), (16, 24)):
        crystal(svg, (cx + dx - 8, 26), (cx + dx - 2, 26 - h + 20), (cx + dx + 8, 26), ICE)
    svg.fill(blob((cx - 24, 12), (cx + 24, 10), (cx + 22, 34), (cx - 22, 36)), lit(svg, ICE), 0.9, INK, OUTLINE)
    cracks(svg, cx - 18, 14, 36, 18, ICE)
    return svg


def frost_head():
    svg = Svg(144, 150, pivot=(34, 118))
    with svg.group(34, 118):
        volume(svg, circle(0, -62, 14), FROST_FUR, shadow=FROST_SHADOW)
        svg.fill(circle(2, -60, 6), "#c8a0b0", 0.8)
        volume(svg, blob((-22, -10), (-18, -60), (30, -72), (74, -52), (104, -34), (98, -6), (56, 10), (0, 12)),
               FROST_FUR)
        svg.fill("M52 -10Q80 -2 100 -12L98 4Q78 20 54 6Z", "#3a0e1a", 1, INK, DETAIL)
        fangs(svg, 60, 96, -10, 6)
        fangs(svg, 62, 92, 4, 5, down=False)
        svg.fill(blob((70, -44), (104, -36), (100, -18), (74, -22)), light(FROST_BELLY, 0.2), 0.85)
        svg.fill(ellipse(102, -34, 5, 4), INK)
        svg.glow(100, 0, 22, ICE, 0.45)
        fur(svg, -14, -50, 40, 44, FROST_FUR, 9, 5)
        eye(svg, 56, -44, 7, ICE, "angry", glow=True)
        svg.fill(blob((-14, -62), (40, -74), (44, -62), (-12, -52)), lit(svg, "#7aa8d8"), 1, INK, DETAIL)
        for x, h in ((-8, 30), (6, 42), (20, 48), (34, 36)):
            crystal(svg, (x - 7, -62 - (x + 8) * 0.15), (x - 2, -62 - h), (x + 7, -64 - (x + 8) * 0.15), ICE)
        shade(svg, blob((-18, -14), (40, 2), (60, 10), (0, 12)), 0.35)
        highlight(svg, blob((6, -62), (44, -66), (36, -54), (8, -50)), 0.5)
    return svg


def frost_leg():
    """A bear's hind leg, bent: the great ham, the shin running back and the paw flat on the ground."""
    svg = Svg(88, 152, pivot=(34, 24))
    with svg.group(34, 24):
        volume(svg, blob((-2, 50), (34, 56), (20, 104), (-8, 110), (-20, 86)), FROST_FUR, shadow=FROST_SHADOW)
        volume(svg, blob((-18, 98), (22, 98), (38, 108), (36, 120), (-16, 120)), FROST_FUR, shadow=FROST_SHADOW)
        for x in (28, 38, 48):
            volume(svg, poly((x - 7, 110), (x + 1, 108), (x + 8, 124)), BONE)
        fur(svg, -8, 100, 30, 14, FROST_FUR, 4, 9)
        volume(svg, blob((-26, -16), (20, -18), (36, 28), (24, 66), (2, 72), (-22, 30)), FROST_FUR, shadow=FROST_SHADOW)
        fur(svg, -16, -4, 40, 56, FROST_FUR, 10, 13)
        shade(svg, blob((-20, 30), (24, 40), (22, 64), (2, 70)), 0.35)
        highlight(svg, blob((-18, -10), (12, -12), (4, 14), (-18, 20)), 0.5)
    return svg


def frost_warlord():
    bones = [{"name": "root"},
             {"name": "body", "parent": "root", "at": [0, -112]},
             {"name": "head", "parent": "body", "at": [-4, -134], "angle": -24},
             {"name": "weapon1", "parent": "head", "at": [84, -10]},
             {"name": "tail", "parent": "body", "at": [-34, -14]},
             {"name": "legB1", "parent": "body", "at": [-14, -6]},
             {"name": "legB2", "parent": "body", "at": [12, -4]},
             {"name": "legF1", "parent": "body", "at": [20, -146], "angle": -6},
             {"name": "legF2", "parent": "body", "at": [34, -140], "angle": -10}]
    slots = [{"bone": "legF1", "sprite": "arm", "name": "legF1", "tint": BACK_TINT},
             {"bone": "legB1", "sprite": "leg", "name": "legB1", "tint": BACK_TINT},
             {"bone": "legB2", "sprite": "leg", "name": "legB2"},
             {"bone": "body", "sprite": "body"},
             {"bone": "head", "sprite": "head"},
             {"bone": "legF2", "sprite": "arm", "name": "legF2"}]
    parts = {"leg": frost_leg(), "arm": frost_arm(),
             "body": frost_torso(), "head": frost_head()}
    motions = stand_firm(creature_motions("beast"))
    motions["idle"]["bones"].update({"legF2": {"rotate": [[0, 0], [0.5, 4], [1, 0]]},
                                     "legF1": {"rotate": [[0, 0], [0.5, 3], [1, 0]]}})
    # He coils down rather than rearing, his head low over his chest, and his shoulder drives forward and down behind
    # the claw as it swings from back over the hump into the hero.
    motions["attack"]["bones"].update({
        "body": {"move": [[0, 0, 0], [0.3, -12, 4, "in"], [0.45, -4, 2, "out"], [0.55, -8, 2], [0.7, 0, 0]],
                 "rotate": [[0, 0], [0.3, -5, "in"], [0.45, -1, "out"], [0.55, -3], [0.7, 0]],
                 "scale": [[0, 1, 1], [0.3, 1.03, 0.97], [0.45, 0.98, 1.02], [0.7, 1, 1]]},
        "head": {"rotate": [[0, 0], [0.3, 6], [0.45, 10, "out"], [0.55, 8], [0.7, 0]]},
        "legF2": {"rotate": [[0, 0], [0.3, 70, "in"], [0.45, -35, "out"], [0.55, -25], [0.7, 0]],
                  "move": [[0, 0, 0], [0.3, -6, 0, "in"], [0.45, 16, 10, "out"], [0.55, 12, 8], [0.7, 0, 0]]},
        "legF1": {"rotate": [[0, 0], [0.3, 30], [0.45, -10], [0.7, 0]]}})
    # He wins roaring at the sky, chest out, with his far claw raised high and forward behind his head, so that his
    # face stays in front of it, and his near arm flung wide; a short stamp rather than a leap keeps the head of the
    # tallest of the bosses below the counters, and the claw stops short of them.
    motions["win"]["bones"].update({
        "body": {"move": [[0, 0, 0], [0.3, 0, -6, "out"], [0.6, 0, 0, "in"], [0.8, 0, 0]],
                 "rotate": [[0, 0], [0.3, -4, "out"], [0.6, -2], [0.8, 0]]},
        "head": {"rotate": [[0, 0], [0.3, -16, "out"], [0.6, -12], [0.8, 0]]},
        "legF1": {"rotate": [[0, 0], [0.3, -116, "out"], [0.6, -108], [0.8, 0]]},
        "legF2": {"rotate": [[0, 0], [0.3, 34, "out"], [0.6, 28], [0.8, 0]]}})
    return bones, slots, parts, fall_whole(motions, 40, (("legB1", 55), ("legB2", -16), ("legF1", 30),
                                                          ("legF2", 40), ("head", -14)))


# ---------------------------------------------------------------- Morvath the Undying

def undying_chest(svg):
    outline = blob((-44, 64), (-54, -10), (-32, -76), (22, -82), (54, -30), (48, 54), (4, 78))
    volume(svg, outline, UNDYING)
    scales(svg, -44, -60, 40, 110, UNDYING, 12)
    svg.fill(blob((0, -60), (46, -30), (42, 50), (4, 66), (-6, 0)), dark(VOID, 0.6), 1, INK, DETAIL)
    svg.glow(20, 0, 40, VOID, 0.7)
    svg.rod("M-2 -60Q-8 0 2 66", BONE, 7, 2)
    for y in (-40, -18, 4, 26):
        svg.rod(f"M0 {y}Q30 {y - 6} {40 - abs(y) * 0.2} {y + 14}", BONE, 5, 2)
    shade(svg, blob((-44, 0), (-50, -40), (-36, -70), (-30, -10)), 0.45)
    highlight(svg, blob((-28, -70), (10, -78), (0, -62), (-30, -54)), 0.45)


def undying_neck():
    svg = Svg(100, 150, pivot=(34, 130))
    with svg.group(34, 130):
        points = ((0, 0), (-4, -16), (-4, -32), (0, -48), (10, -62), (20, -72), (30, -80))
        for i, (x, y) in enumerate(points):
            r = 24 - i * 1.2
            crystal(svg, (x - r * 0.9, y - r * 0.4), (x - r * 1.5, y - r * 0.9), (x - r * 0.5, y - r * 0.85), BONE)
        for i, (x, y) in enumerate(points):
            r = 24 - i * 1.2
            volume(svg, circle(x, y, r), UNDYING)
            svg.fill(ellipse(x + r * 0.45, y + r * 0.1, r * 0.4, r * 0.6), UNDYING_BELLY, 0.85)
            highlight(svg, ellipse(x - r * 0.3, y - r * 0.4, r * 0.4, r * 0.2), 0.4)
    return svg


def undying_head():
    svg = Svg(160, 130, pivot=(40, 84))
    with svg.group(40, 84):
        for x, bend in ((-6, 0), (10, 8)):
            svg.fill(f"M{x} -34Q{x - 30} -50 {x - 34 + bend} -78Q{x - 14} -56 {x + 12} -44Z", lit(svg, BONE), 1, INK,
                     OUTLINE)
            detail(svg, f"M{x - 14} -48l4 6M{x - 22} -60l5 5", dark(BONE, 0.4), 0.8)
        svg.fill("M30 6Q70 30 110 4L106 16Q70 42 30 16Z", lit(svg, UNDYING), 1, INK, OUTLINE)
        svg.glow(70, 6, 34, VOID, 0.6)
        fangs(svg, 40, 104, 6, 7, down=False)
        volume(svg, blob((-20, 6), (-18, -34), (30, -42), (80, -26), (116, -10), (110, 6), (40, 8)), UNDYING)
        svg.fill(blob((30, -36), (80, -24), (112, -8), (86, -12), (40, -22)), lit(svg, BONE), 1, INK, DETAIL)
        scales(svg, -10, -28, 36, 24, UNDYING, 9)
        fangs(svg, 46, 106, 4, 8)
        svg.fill(ellipse(108, -6, 3, 2.5), INK)
        eye(svg, 42, -18, 7, VOID, "angry", glow=True)
        cracks(svg, -14, -30, 30, 30, UNDYING, VOID)
        highlight(svg, blob((-6, -32), (30, -38), (24, -28), (-8, -24)), 0.45)
    return svg


def undying_wing():
    """Folded: the wrist raised above the shoulders, the torn membrane hanging down the back."""
    svg = Svg(104, 208, pivot=(80, 188))
    with svg.group(80, 188, scale=(1, 0.84)):
        membrane = poly((0, 0), (-20, -150), (-62, -104), (-58, -76), (-70, -54), (-50, -34), (-56, -10), (-30, 10))
        svg.fill(membrane, lit(svg, UNDYING_WING, False), 1, INK, OUTLINE)
        for end in ((-62, -104), (-70, -54), (-56, -10)):
            detail(svg, polyline((-20, -150), end), dark(UNDYING_WING, 0.5), 0.9)
        svg.fill(poly((-34, -40), (-44, -30), (-36, -24)) + poly((-48, -86), (-54, -80), (-46, -74)), INK, 0.9)
        svg.rod("M0 0Q-6 -80 -20 -150", UNDYING, 9, OUTLINE / 2)
        crystal(svg, (-26, -146), (-14, -176), (-14, -150), BONE)
        highlight(svg, poly((-6, -10), (-20, -140), (-40, -100), (-24, -20)), 0.25)
    return svg


def undying_haunch(svg):
    volume(svg, poly((-4, 20), (18, 20), (26, 74), (4, 76)), UNDYING)
    volume(svg, blob((-6, 62), (40, 60), (58, 74), (-6, 78)), UNDYING)
    for x in (30, 44, 58):
        volume(svg, poly((x - 6, 72), (x + 6, 72), (x + 8, 84)), BONE)
    volume(svg, ellipse(0, 0, 46, 38), UNDYING)
    scales(svg, -30, -24, 52, 36, UNDYING, 11)
    svg.rod("M-30 -8Q0 -30 30 -6", BONE, 4, 2)
    shade(svg, ellipse(4, 24, 36, 12), 0.45)
    highlight(svg, ellipse(-14, -22, 22, 8), 0.45)


def undying_tail(svg):
    """Curled round the feet: down from the hip behind, then forward along the ground to a bone blade."""
    path = ((0, 0), (-14, 6), (-26, 18), (-32, 32), (-24, 48), (-8, 58), (10, 62), (28, 62), (46, 59), (62, 55),
            (76, 50), (88, 45))
    for i, (x, y) in enumerate(reversed(path)):
        r = 8 + i * 1.3
        volume(svg, circle(x, y, r), UNDYING)
        highlight(svg, ellipse(x - r * 0.2, y - r * 0.45, r * 0.45, r * 0.2), 0.35)
    crystal(svg, (90, 36), (104, 40), (92, 56), BONE)


def undying_claw(svg):
    """The foreleg drawn in to the chest: the elbow back, the hand forward, its talons curled."""
    volume(svg, blob((-14, -8), (12, -10), (8, 34), (-8, 44), (-16, 30)), UNDYING)
    volume(svg, blob((-10, 30), (4, 26), (36, 46), (34, 60), (-6, 46)), UNDYING)
    scales(svg, -10, -2, 18, 30, UNDYING, 8)
    for x, y in ((30, 58), (40, 54), (46, 44)):
        svg.fill(f"M{x} {y}Q{x + 18} {y + 4} {x + 16} {y + 22}Q{x + 10} {y + 10} {x - 2} {y + 6}Z",
                 lit(svg, BONE), 1, INK, DETAIL)
    svg.fill(circle(0, 38, 5), lit(svg, BONE), 1, INK, DETAIL)
    highlight(svg, blob((-10, -4), (6, -6), (0, 24), (-10, 22)), 0.4)


def undying_body():
    """The chest with the foreleg drawn in, the haunch and the tail curled round the feet, in one picture whose pivot
    is the middle of the chest."""
    svg = Svg(204, 254, pivot=(106, 88))
    with svg.group(106, 88):
        with svg.group(-26, 88):
            undying_tail(svg)
        with svg.group(-12, 56):
            undying_haunch(svg)
        undying_chest(svg)
        with svg.group(22, 20):
            undying_claw(svg)
    return svg


def undying_dragon():
    bones = [{"name": "root"},
             {"name": "seg3", "parent": "root", "at": [-26, -38]},
             {"name": "seg2", "parent": "root", "at": [-12, -72]},
             {"name": "body", "parent": "root", "at": [0, -128]},
             {"name": "seg1", "parent": "body", "at": [16, -58], "angle": -50},
             {"name": "head", "parent": "seg1", "at": [30, -80], "angle": 42},
             {"name": "weapon1", "parent": "head", "at": [90, 0]},
             {"name": "wingB", "parent": "body", "at": [-18, -52]},
             {"name": "wingF", "parent": "body", "at": [-4, -46]}]
    slots = [{"bone": "wingB", "sprite": "wing", "name": "wingB", "tint": BACK_TINT},
             {"bone": "body", "sprite": "body"},
             {"bone": "seg1", "sprite": "neck", "name": "seg1"},
             {"bone": "head", "sprite": "head"},
             {"bone": "wingF", "sprite": "wing", "name": "wingF"}]
    parts = {"wing": undying_wing(), "body": undying_body(), "neck": undying_neck(), "head": undying_head()}
    motions = stand_firm(creature_motions("dragon"))
    # Folded wings stir with the breath instead of beating; the tail and the haunch stay on the ground.
    stir = {"idle": 4, "run": 8, "win": 14}
    for name, length in ((name, motions[name]["length"]) for name in ("idle", "run", "attack", "win")):
        bones_of = motions[name]["bones"]
        for bone in ("seg2", "seg3"):
            bones_of.pop(bone, None)
        if name == "attack":
            # The neck rears back and darts forward and down: the jaws take the hero and spring back.
            bones_of["seg1"] = {"rotate": [[0, 0], [0.3, -18, "in"], [0.45, 135, "out"], [0.55, 115], [0.7, 0]]}
            bones_of["head"] = {"rotate": [[0, 0], [0.3, -12, "in"], [0.45, 30, "out"], [0.55, 24], [0.7, 0]]}
            bones_of["wingF"] = {"rotate": [[0, 0], [0.3, -14], [0.45, 10, "out"], [0.7, 0]]}
            bones_of["wingB"] = {"rotate": [[0, 0], [0.3, -10], [0.45, 8, "out"], [0.7, 0]]}
        else:
            bones_of["wingF"] = {"rotate": [[0, 0], [length / 2, -stir[name]], [length, 0]]}
            bones_of["wingB"] = {"rotate": [[0, 0], [length / 2, -stir[name] * 0.7], [length, 0]]}
    return bones, slots, parts, fall_whole(motions, 24, (("seg1", -16), ("head", 30)))


def stand_firm(motions):
    """An upright boss strikes from where it stands: it draws itself up and back, holds back as the blow lands and
    recoils after it, so that its head and chest stay over its own feet and clear of the hero and the bar above the
    hero's head. The limb that strikes carries the blow to the hero."""
    attack = motions["attack"]["bones"]
    attack["body"] = {"move": [[0, 0, 0], [0.3, -12, -3, "in"], [0.45, -4, 1, "out"], [0.55, -8, 0], [0.7, 0, 0]],
                      "rotate": [[0, 0], [0.3, -5, "in"], [0.45, -1, "out"], [0.55, -3], [0.7, 0]],
                      "scale": [[0, 1, 1], [0.3, 0.97, 1.05], [0.45, 1.03, 0.96], [0.7, 1, 1]]}
    attack["head"] = {"rotate": [[0, 0], [0.3, -10], [0.45, -4, "out"], [0.7, 0]]}
    return motions


def fall_whole(motions, sink, folds=()):
    """An upright boss crumples where it stands rather than toppling onto the hero it faced: the body leans a little
    back, away from the hero, and sinks as each bone in `folds` turns by its angle, the legs bending under it and the
    head dropping, so that it stays in the field. It keeps its size as it goes: a picture drawn smaller than its
    raster by more than a step is rasterised again."""
    death = motions["death"]["bones"]
    death["body"] = {"rotate": [[0, 0], [0.25, 4], [0.7, -11, "in"], [1, -12]],
                     "move": [[0, 0, 0], [0.25, 0, -6], [0.7, -8, sink * 0.9, "in"], [1, -8, sink]],
                     "scale": [[0, 1, 1], [0.7, 1.02, 0.97], [1, 1.02, 0.96]]}
    for bone, turn in folds:
        death[bone] = {"rotate": [[0, 0], [0.25, turn * 0.15], [0.7, turn * 0.9, "in"], [1, turn]]}
    return motions


BOSSES = {103: broodmother, 105: frost_warlord, 108: undying_dragon}


def generate():
    for number, build in BOSSES.items():
        yield from figure_files("monsters", number, *build())

