"""The drawing kit behind all of the game's art: bold outlined shapes with a gradient and a highlight.

The path functions return SVG path data, which can be joined with +. The game's rasteriser knows paths, groups,
opacity, strokes and gradients, but no filters, clips, masks or text.
"""
import contextlib
import math

INK = "#140c26"
NIGHT, DUSK, VIOLET, MIST = "#17122f", "#2a2152", "#4a3a8c", "#b7acdc"
GOLD, BRONZE, STEEL, BONE, WOOD = "#f2b843", "#b5763a", "#aebbd0", "#ece2c8", "#7d4c2b"
RED, GREEN, BLUE, PURPLE, WHITE = "#d9404a", "#49b356", "#3d8fe0", "#9a55e0", "#ffffff"
# By item grade, from none to legend; the same as Theme.h.
GRADE_COLORS = ["#6b6b6b", "#ffffff", "#12c90e", "#1382ed", "#ffe400", "#b400ff", "#ff3600"]


def num(value):
    return f"{round(value, 2) + 0:g}"


def mix(a, b, t):
    return "#" + "".join(f"{round(int(a[i:i + 2], 16) * (1 - t) + int(b[i:i + 2], 16) * t):02x}" for i in (1, 3, 5))


def light(color, t=0.35):
    return mix(color, "#fffbe8", t)


def dark(color, t=0.35):
    return mix(color, INK, t)


def _pair(point):
    return f"{num(point[0])} {num(point[1])}"


def polyline(*points):
    return "M" + "L".join(map(_pair, points))


def poly(*points):
    return polyline(*points) + "Z"


def ellipse(cx, cy, rx, ry):
    arc = f"A{num(rx)} {num(ry)} 0 1 1 "
    return f"M{_pair((cx - rx, cy))}{arc}{_pair((cx + rx, cy))}{arc}{_pair((cx - rx, cy))}Z"


def circle(cx, cy, r):
    return ellipse(cx, cy, r, r)


def rect(x, y, w, h, r=0):
    if not r:
        return poly((x, y), (x + w, y), (x + w, y + h), (x, y + h))
    corners = [((x + w - r, y), (x + w, y + r)), ((x + w, y + h - r), (x + w - r, y + h)),
               ((x + r, y + h), (x, y + h - r)), ((x, y + r), (x + r, y))]
    return f"M{_pair((x + r, y))}" + "".join(
        f"L{_pair(a)}A{num(r)} {num(r)} 0 0 1 {_pair(b)}" for a, b in corners) + "Z"


def polar(cx, cy, r, degrees):
    """The point at this distance and angle; 0 degrees is up, 90 is right."""
    return cx + r * math.sin(math.radians(degrees)), cy - r * math.cos(math.radians(degrees))


def star(cx, cy, outer, inner, points=5, turn=0):
    return poly(*(polar(cx, cy, inner if i % 2 else outer, turn + i * 180 / points) for i in range(points * 2)))


def blob(*points):
    """A closed, smooth outline that passes between the points. Repeat a point for a sharp corner."""
    middles = [((a[0] + b[0]) / 2, (a[1] + b[1]) / 2) for a, b in zip(points, points[1:] + points[:1])]
    return f"M{_pair(middles[-1])}" + "".join(f"Q{_pair(p)} {_pair(m)}" for p, m in zip(points, middles)) + "Z"


def mirrored(cx, *points):
    """The points followed by their reflection about x = cx, for poly and blob."""
    return points + tuple((2 * cx - x, y) for x, y in reversed(points) if x != cx)


class Svg:
    """One picture. `slices` are nine-slice margins (left, top, right, bottom); `pivot` is in pixels."""

    def __init__(self, width, height, slices=None, pivot=None):
        self.width, self.height = width, height
        self._marks = {"data-slice": slices, "data-pivot": pivot}
        self._gradients = {}
        self._body = []

    def _gradient(self, kind, geometry, stops):
        """A stop is a colour or (colour, opacity), spaced evenly, or (colour, opacity, offset)."""
        text = ""
        for index, stop in enumerate(stops):
            stop = (stop, 1) if isinstance(stop, str) else stop
            offset = stop[2] if len(stop) > 2 else index / (len(stops) - 1)
            opacity = f' stop-opacity="{num(stop[1])}"' if stop[1] != 1 else ""
            text += f'<stop offset="{num(offset)}" stop-color="{stop[0]}"{opacity}/>'
        name = self._gradients.setdefault((kind, geometry, text), f"g{len(self._gradients)}")
        return f"url(#{name})"

    def linear(self, *stops, across=False):
        """A paint running down (or across) whatever shape it fills."""
        end = 'x2="100%" y2="0%"' if across else 'x2="0%" y2="100%"'
        return self._gradient("linearGradient", f'x1="0%" y1="0%" {end}', stops)

    def radial(self, cx, cy, r, *stops):
        geometry = f'gradientUnits="userSpaceOnUse" cx="{num(cx)}" cy="{num(cy)}" r="{num(r)}"'
        return self._gradient("radialGradient", geometry, stops)

    def fill(self, d, paint, opacity=1, outline=None, width=4):
        """A flat colour or a paint. Subpaths inside one another cut holes."""
        extra = f' opacity="{num(opacity)}"' if opacity != 1 else ""
        if outline:
            extra += f' stroke="{outline}" stroke-width="{num(width)}"'
        self._body.append(f'<path d="{d}" fill="{paint}"{extra}/>')
        return self

    def line(self, d, color=INK, width=3, opacity=1):
        return self.fill(d, "none", opacity, color, width)

    def shape(self, d, color, width=4, outline=INK, across=False):
        """The house style: lit from above, with a bold outline."""
        return self.fill(d, self.linear(light(color), color, dark(color), across=across), 1, outline, width)

    def rod(self, d, color, width, outline=3):
        """A thick outlined stroke: a limb, a shaft, a sign."""
        return self.line(d, INK, width + 2 * outline).line(d, color, width)

    def shine(self, d, opacity=0.55):
        return self.fill(d, self.linear((WHITE, opacity), (WHITE, opacity * 0.1)))

    def glow(self, cx, cy, r, color, opacity=0.8):
        return self.fill(circle(cx, cy, r), self.radial(cx, cy, r, (color, opacity), (color, opacity * 0.35), (color, 0)))

    def gem(self, cx, cy, r, color, width=3):
        self.shape(poly((cx, cy - r), (cx + r * 0.8, cy), (cx, cy + r), (cx - r * 0.8, cy)), color, width)
        return self.fill(poly((cx, cy - r * 0.7), (cx, cy), (cx - r * 0.55, cy)), WHITE, 0.55)

    def sparkle(self, cx, cy, r, color=WHITE):
        return self.fill(star(cx, cy, r, r * 0.25, 4), color)

    @contextlib.contextmanager
    def group(self, x=0, y=0, rotate=0, scale=1, opacity=1):
        """Draws around a new origin. `scale` is a number or (x, y)."""
        sx, sy = scale if isinstance(scale, tuple) else (scale, scale)
        extra = f' opacity="{num(opacity)}"' if opacity != 1 else ""
        self._body.append(
            f'<g transform="translate({_pair((x, y))}) rotate({num(rotate)}) scale({_pair((sx, sy))})"{extra}>')
        yield self
        self._body.append("</g>")

    def __str__(self):
        marks = "".join(f' {name}="{" ".join(map(num, values))}"' for name, values in self._marks.items() if values)
        gradients = [f'<{kind} id="{name}" {geometry}>{stops}</{kind}>'
                     for (kind, geometry, stops), name in self._gradients.items()]
        return "\n".join([
            f'<svg xmlns="http://www.w3.org/2000/svg" width="{num(self.width)}" height="{num(self.height)}"{marks}>',
            "<defs>" + "".join(gradients) + "</defs>",
            '<g stroke-linejoin="round" stroke-linecap="round" fill-rule="evenodd">', *self._body, "</g></svg>\n"])

    def file(self, resource_path):
        """What a generator yields."""
        return resource_path + ".svg", str(self)
