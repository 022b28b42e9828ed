"""The pieces of the slot machine's results: the line drawn over a scoring line with its glow, the spark that runs
along it, the flash of a cell and the two looks of a line's betting label."""
from art.kit import GOLD, INK, WHITE, Svg, circle, dark, light, rect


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
    """Behind a line's bet, which no tap changes: a soft shade that keeps the number legible on the frame, or a glow
    once the line has paid; neither has a rim, so that nothing about it reads as a button."""
    svg = Svg(64, 40)
    color, middle = (GOLD, 0.85) if lit else (INK, 0.6)
    return svg.fill(rect(0, 0, 64, 40, 0),
                    svg.radial(32, 20, 32, (color, middle, 0), (color, middle * 0.6, 0.4), (color, 0, 0.58)))


def generate():
    yield line().file("fight/reel/line")
    yield line_glow().file("fight/reel/line_glow")
    yield spark().file("fight/reel/spark")
    yield flash().file("fight/reel/flash")
    yield bet(False).file("fight/reel/bet_off")
    yield bet(True).file("fight/reel/bet_on")
