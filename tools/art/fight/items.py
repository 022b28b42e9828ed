"""The pictures of the fight's own items: the spin refills and betting boosts that are switched on in a fight, and the
buffs that last for a time or a number of spins."""
from art.kit import GOLD, INK, WHITE, Svg, circle, dark, light, poly, rect, star

USING_ITEMS = {60001: ("#3d8fe0", "spin", 0), 60003: ("#49b356", "chips", 2), 60005: ("#9a55e0", "chips", 4),
               60007: ("#d9404a", "chips", 7)}
BUFF_ITEMS = {50001: ("#f2b843", "chips", 2), 50002: ("#e05aff", "wild", 0), 50003: ("#3dd8e0", "infinity", 0),
              50004: ("#ff8a2a", "infinity", 2)}


def token(color, sign, number):
    svg = Svg(128, 128)
    svg.glow(64, 64, 62, color, 0.35)
    svg.shape(circle(64, 64, 52), color, 5)
    svg.fill(circle(64, 64, 40), svg.linear(dark(color, 0.35), dark(color, 0.6)), 1, INK, 3)
    if sign == "spin":
        svg.line("M40 64A24 24 0 1 1 64 88", light(color, 0.6), 9)
        svg.fill(poly((52, 80), (70, 88), (58, 102)), light(color, 0.6), 1, INK, 2)
    elif sign == "chips":
        for i, y in enumerate((78, 68, 58)):
            svg.fill(rect(38, y - 6, 52, 14, 7), light(color, 0.15 * i), 1, INK, 2.5)
    elif sign == "wild":
        svg.fill(star(64, 64, 30, 12, 5), svg.linear(WHITE, light(color)), 1, INK, 3)
    elif sign == "infinity":
        svg.line("M64 64C52 44 30 48 30 64C30 80 52 84 64 64C76 44 98 48 98 64C98 80 76 84 64 64Z", light(color, 0.6), 8)
    if number:
        svg.shape(circle(98, 98, 22), GOLD, 3)
        svg.fill(rect(90, 86, 16, 24, 4) if number == 1 else circle(98, 98, 0), INK)
        for i in range(min(number, 7)):
            svg.fill(circle(88 + (i % 4) * 7, 92 + (i // 4) * 10, 2.6), INK)
    return svg.shine("M28 44Q64 12 100 44L92 52Q64 28 36 52Z", 0.35)


def generate():
    for number, (color, sign, level) in USING_ITEMS.items():
        yield token(color, sign, level).file(f"sprites/fight_usingitem/{number:05d}")
    for number, (color, sign, level) in BUFF_ITEMS.items():
        yield token(color, sign, level).file(f"sprites/fight_buffitem/{number:05d}")
