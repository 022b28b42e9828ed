"""The pieces of the slot machine's results: the line drawn over a scoring line with its glow, the spark that runs
along it, the flash of a cell and the two looks of a line's betting label."""
from art.kit import BRONZE, GOLD, INK, WHITE, Svg, circle, dark, light, rect


def line():
    """A gold beam with a bright core; it stretches along its length."""
    svg = Svg(96, 24, (20, 0, 20, 0))
    svg.fill(rect(2, 3, 92, 18, 9), svg.linear(light(GOLD, 0.5), GOLD, dark(GOLD, 0.3)), 1, INK, 3)
    return svg.fill(rect(10, 9, 76, 5, 2.5), WHITE, 0.85)


def line_glow():
    svg = Svg(96, 64, (32, 0, 32, 0))
    svg.fill(rect(0, 8, 96, 48, 24), svg.linear(("#ffe080", 0), ("#ffe080", 0.55), ("#ffe080", 0)))
    return svg


def spark():
    svg = Svg(96, 96)
    svg.glow(48, 48, 46, "#fff4c0", 0.95)
    svg.sparkle(48, 48, 40, "#fffbe8")
    return svg.fill(circle(48, 48, 10), WHITE)


def flash():
    """Laid over a cell: brightest in its middle."""
    svg = Svg(128, 128)
    return svg.fill(rect(2, 2, 124, 124, 26),
                    svg.radial(64, 64, 72, (WHITE, 1), ("#fff0b0", 0.75, 0.45), ("#ffd266", 0, 1)))


def bet(lit):
    svg = Svg(64, 40, (18, 14, 18, 14))
    if lit:
        svg.fill(rect(2, 2, 60, 36, 14), svg.linear(light(GOLD, 0.4), GOLD, dark(GOLD, 0.35)), 1, INK, 3)
        return svg.fill(rect(8, 6, 48, 10, 5), WHITE, 0.45)
    svg.fill(rect(2, 2, 60, 36, 14), svg.linear("#0d091d", "#2a2150"), 0.95, INK, 3)
    return svg.line(rect(3.5, 3.5, 57, 33, 12.5), BRONZE, 1.5, 0.9)


def generate():
    yield line().file("fight/reel/line")
    yield line_glow().file("fight/reel/line_glow")
    yield spark().file("fight/reel/spark")
    yield flash().file("fight/reel/flash")
    yield bet(False).file("fight/reel/bet_off")
    yield bet(True).file("fight/reel/bet_on")
