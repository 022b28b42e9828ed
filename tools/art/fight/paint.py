"""The fight's painting: lit volumes, one outline weight, highlights, materials and faces.

Every part of a figure is a volume lit from the upper front: a radial gradient across its own bounds, from a pale
top to a deep shadow behind and below, a bold outline of one weight, and a soft highlight. The material helpers
draw texture inside a region (bark, scales, fur, cloth, metal, stone); the face helpers give eyes, brows and mouths
an expression. Figures face right, so the front is +x.
"""
import math

from art.kit import BONE, INK, WHITE, blob, circle, dark, ellipse, light, mix, poly, polyline

# The one outline of every part, and the finer line of details drawn inside a part.
OUTLINE = 3.5
DETAIL = 2


def lit(svg, color, front=True, shadow=None):
    """A volume's paint: its light falls from the upper front. A pale colour darkened turns grey, so a white fur or
    snow takes a `shadow` of its own, a cold tint, to stay white under the light."""
    cx = "0.62" if front else "0.38"
    return svg._gradient("radialGradient", f'cx="{cx}" cy="0.26" r="1"',
                         ((light(color, 0.5), 1, 0), (color, 1, 0.55), (shadow or dark(color, 0.35), 1, 1)))


def volume(svg, d, color, front=True, outline=True, shadow=None):
    return svg.fill(d, lit(svg, color, front, shadow), 1, INK if outline else None, OUTLINE)


def highlight(svg, d, opacity=0.5):
    """The bright spot of a lit volume."""
    return svg.fill(d, svg.linear((WHITE, opacity), (WHITE, 0)))


def shade(svg, d, opacity=0.35):
    """A soft shadow laid over part of a volume: under an overhang, where parts meet."""
    return svg.fill(d, svg.linear((INK, 0), (INK, opacity)))


def detail(svg, d, color, opacity=0.8):
    return svg.line(d, color, DETAIL, opacity)


# ---------------------------------------------------------------- materials
# Each fills the box (x, y, w, h) with its marks; the caller keeps the box inside the part.

def bark(svg, x, y, w, h, color, rng_seed=1):
    seed = rng_seed
    lines = ""
    for i in range(max(2, int(w // 11))):
        seed = (seed * 1103515245 + 12345) & 0x7FFFFFFF
        lx = x + (i + 0.5) * w / max(2, int(w // 11))
        wobble = 3 + seed % 5
        lines += (f"M{lx:.1f} {y:.1f}Q{lx + wobble:.1f} {y + h * 0.35:.1f} {lx - wobble * 0.5:.1f} {y + h * 0.6:.1f}"
                  f"T{lx + 1:.1f} {y + h:.1f}")
    detail(svg, lines, dark(color, 0.55), 0.75)
    knot = (x + w * 0.62, y + h * 0.45)
    svg.fill(ellipse(*knot, w * 0.09, h * 0.06), dark(color, 0.5), 0.9)
    return detail(svg, ellipse(*knot, w * 0.14, h * 0.1), dark(color, 0.4), 0.6)


def scales(svg, x, y, w, h, color, size=12):
    marks = ""
    row = 0
    yy = y + size / 2
    while yy < y + h:
        offset = (row % 2) * size / 2
        xx = x + offset
        while xx < x + w:
            marks += f"M{xx:.1f} {yy:.1f}q{size / 2:.1f} {size * 0.55:.1f} {size:.1f} 0"
            xx += size
        yy += size * 0.6
        row += 1
    return detail(svg, marks, dark(color, 0.45), 0.55)


def fur(svg, x, y, w, h, color, count=14, seed=3):
    marks = ""
    for i in range(count):
        seed = (seed * 1103515245 + 12345) & 0x7FFFFFFF
        fx = x + (seed % 1000) / 1000 * w
        fy = y + ((seed // 1000) % 1000) / 1000 * h
        marks += f"M{fx:.1f} {fy:.1f}q-3 5 -8 6"
    return detail(svg, marks, dark(color, 0.4), 0.6)


def folds(svg, x, y, w, h, color, count=3):
    marks = ""
    for i in range(count):
        fx = x + (i + 0.5) * w / count
        marks += f"M{fx:.1f} {y:.1f}Q{fx - w * 0.08:.1f} {y + h * 0.5:.1f} {fx + w * 0.04:.1f} {y + h:.1f}"
    return detail(svg, marks, dark(color, 0.45), 0.6)


def rivets(svg, points, color):
    for px, py in points:
        svg.fill(circle(px, py, 2.6), light(color, 0.5), 1, INK, 1.2)
    return svg


def metal_band(svg, x, y, w, h):
    """The bright streak that tells metal from paint."""
    return svg.fill(poly((x + w * 0.2, y), (x + w * 0.42, y), (x + w * 0.3, y + h), (x + w * 0.08, y + h)),
                    svg.linear((WHITE, 0.55), (WHITE, 0.05)))


def cracks(svg, x, y, w, h, color, glow=None):
    d = (f"M{x + w * 0.2:.1f} {y:.1f}L{x + w * 0.32:.1f} {y + h * 0.3:.1f}L{x + w * 0.22:.1f} {y + h * 0.55:.1f}"
         f"L{x + w * 0.36:.1f} {y + h * 0.8:.1f}M{x + w * 0.32:.1f} {y + h * 0.3:.1f}L{x + w * 0.55:.1f} "
         f"{y + h * 0.38:.1f}L{x + w * 0.7:.1f} {y + h * 0.3:.1f}M{x + w * 0.55:.1f} {y + h * 0.38:.1f}"
         f"L{x + w * 0.62:.1f} {y + h * 0.7:.1f}")
    if glow:
        svg.line(d, glow, 6, 0.35)
        return svg.line(d, light(glow, 0.4), 2.5)
    return detail(svg, d, dark(color, 0.5), 0.8)


# ---------------------------------------------------------------- faces

def eye(svg, x, y, r, iris="#ffd23a", mood="angry", glow=False):
    """An eye looking forward, with a brow that gives the mood: angry slopes down to the front."""
    if glow:
        svg.glow(x, y, r * 2.6, iris, 0.7)
        svg.fill(ellipse(x, y, r * 1.1, r * 0.8), light(iris, 0.5), 1, INK, DETAIL)
        svg.fill(ellipse(x + r * 0.2, y, r * 0.35, r * 0.55), WHITE, 0.9)
    else:
        svg.fill(ellipse(x, y, r, r * 0.9), mix(WHITE, iris, 0.15), 1, INK, DETAIL)
        svg.fill(circle(x + r * 0.35, y + r * 0.05, r * 0.55), iris, 1, INK, 1.2)
        svg.fill(circle(x + r * 0.45, y + r * 0.05, r * 0.25), INK)
        svg.fill(circle(x + r * 0.15, y - r * 0.3, r * 0.2), WHITE)
    if mood == "angry":
        svg.fill(poly((x - r * 1.3, y - r * 1.5), (x + r * 1.4, y - r * 0.75), (x + r * 1.3, y - r * 0.35),
                      (x - r * 1.2, y - r * 1.0)), INK)
    elif mood == "sad":
        svg.fill(poly((x - r * 1.2, y - r * 0.7), (x + r * 1.2, y - r * 1.5), (x + r * 1.2, y - r * 1.1),
                      (x - r * 1.1, y - r * 0.35)), INK)
    return svg


def fangs(svg, x0, x1, y, size, down=True, color=BONE):
    """A row of teeth along a jaw from x0 to x1."""
    count = max(2, int(abs(x1 - x0) // (size * 1.1)))
    step = (x1 - x0) / count
    sign = 1 if down else -1
    teeth = ""
    for i in range(count):
        a = x0 + i * step
        teeth += poly((a, y), (a + step * 0.5, y + sign * size * (1.3 if i % 2 == 0 else 0.8)), (a + step, y))
    return svg.fill(teeth, color, 1, INK, 1.5)


def maw(svg, cx, cy, w, h, inner="#3a0e1a", teeth=True):
    """An open mouth: dark inside, a tongue, teeth above and below."""
    svg.fill(blob((cx - w / 2, cy), (cx, cy - h / 2), (cx + w / 2, cy), (cx, cy + h / 2)), inner, 1, INK, OUTLINE)
    svg.fill(ellipse(cx, cy + h * 0.25, w * 0.25, h * 0.12), "#c0404a", 0.9)
    if teeth:
        fangs(svg, cx - w * 0.38, cx + w * 0.38, cy - h * 0.3, h * 0.18)
        fangs(svg, cx - w * 0.3, cx + w * 0.3, cy + h * 0.32, h * 0.14, down=False)
    return svg


def ground_shadow(svg, cx, cy, rx):
    return svg.fill(ellipse(cx, cy, rx, rx * 0.18), INK, 0.3)


_ = (math, polyline)
