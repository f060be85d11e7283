"""The shapes, the palette and the one way of inking and shading that every picture shares."""
import colorsys
import itertools
import json
import math
import subprocess
from pathlib import Path

import numpy as np

CONTENT = Path(__file__).resolve().parents[2] / "content"
PALETTE = json.loads((CONTENT / "Palette.json").read_text())["Colors"]
INK = PALETTE["Ink"]
_ids = itertools.count()


def colour(name):
    return PALETTE.get(name, name)


def _channels(name):
    return [int(colour(name)[i:i + 2], 16) / 255 for i in (1, 3, 5)]


def _hex(channels):
    return "#" + "".join(f"{round(c * 255):02X}" for c in channels)


def lighter(name, amount=0.45):
    return _hex(c + (1 - c) * amount for c in _channels(name))


def darker(name, amount=0.22):
    """A shadow tone: warm hues slide towards red, cool ones towards violet, so that no shadow is muddy."""
    hue, saturation, value = colorsys.rgb_to_hsv(*_channels(name))
    if saturation < 0.1:
        return _hex(colorsys.hsv_to_rgb(0.69, amount * 0.75, value * (1 - amount * 0.55)))
    warm = hue < 0.2 or hue > 0.85
    hue = (hue + amount * (-0.15 if 0.05 < hue < 0.2 else -0.08 if warm else 0.1)) % 1
    return _hex(colorsys.hsv_to_rgb(hue, min(1, saturation + amount * 0.4), value * (1 - amount * (0.6 if warm else 1))))


class Shape:
    """An outline that can be painted in any colour and grown by any margin. `+` unites shapes."""

    def __init__(self, paint):
        self.paint = paint

    def __add__(self, other):
        return Shape(lambda fill, grow=0: self.paint(fill, grow) + other.paint(fill, grow))

    def moved(self, transform):
        return Shape(lambda fill, grow=0: group(self.paint(fill, grow), transform))

    def turned(self, degrees, x=50, y=50):
        return self.moved(f"rotate({degrees} {x} {y})")


def _element(tag, attributes, width, filled=True, text=""):
    return Shape(lambda fill, grow=0: (
        f'<{tag} {attributes} fill="{fill if filled else "none"}" stroke="{fill}" stroke-width="{width + 2 * grow}" '
        f'stroke-linejoin="round" stroke-linecap="round">{text}</{tag}>'))


def path(data, rounding=0):
    return _element("path", f'd="{data}" fill-rule="evenodd"', 2 * rounding)


def line(data, width):
    return _element("path", f'd="{data}"', width, filled=False)


def box(x, y, width, height, radius=0):
    return _element("rect", f'x="{x}" y="{y}" width="{width}" height="{height}" rx="{min(radius, width / 2, height / 2)}"', 0)


def disc(x, y, radius, radius_y=None):
    return _element("ellipse", f'cx="{x}" cy="{y}" rx="{radius}" ry="{radius_y or radius}"', 0)


def hoop(x, y, radius, width):
    return _element("circle", f'cx="{x}" cy="{y}" r="{radius}"', width, filled=False)


def letters(text, x, y, size, rounding=0):
    font = f'font-family="League Spartan" font-weight="900" font-size="{size}" text-anchor="middle"'
    return _element("text", f'x="{x}" y="{y}" {font}', 2 * rounding, text=text)


def polar(x, y, radius, degrees):
    """The point at a bearing measured clockwise from straight up, as path coordinates."""
    return f"{x + radius * math.sin(math.radians(degrees)):.2f} {y - radius * math.cos(math.radians(degrees)):.2f}"


def star(x, y, radii, points, rounding=0):
    """`radii` is repeated `points` times around the centre."""
    corners = list(radii) * points
    return path("M" + "L".join(polar(x, y, r, 360 * i / len(corners)) for i, r in enumerate(corners)) + "Z", rounding)


def union(shapes):
    first, *rest = shapes
    return sum(rest, first)


def group(body, transform):
    return f'<g transform="{transform}">{body}</g>'


def flat(shape, fill, opacity=1):
    return f'<g opacity="{opacity}">{shape.paint(colour(fill))}</g>'


def masked(body, keep, cut=None):
    name = f"m{next(_ids)}"
    mask = keep.paint("#fff") + (cut.paint("#000") if cut else "")
    return (f'<mask id="{name}" maskUnits="userSpaceOnUse" x="-999" y="-999" width="2999" height="2999">{mask}</mask>'
            f'<g mask="url(#{name})">{body}</g>')


def gradient(shape, stops, kind="linear", geometry='x2="0" y2="1"'):
    """`stops` holds (offset, colour, opacity) rows."""
    name = f"g{next(_ids)}"
    rows = "".join(f'<stop offset="{o}" stop-color="{colour(c)}" stop-opacity="{a}"/>' for o, c, a in stops)
    return f'<{kind}Gradient id="{name}" {geometry}>{rows}</{kind}Gradient>' + shape.paint(f"url(#{name})")


def fade(shape, opacity_at, kind="radial", geometry=""):
    """White whose opacity follows a curve over 0..1."""
    return gradient(shape, [(i / 24, "White", round(opacity_at(i / 24), 4)) for i in range(25)], kind, geometry)


def shaded(shape, fill, depth=5):
    """Two-tone shading, lit from above: a thin bright top edge and a deeper shadow below."""
    cover = box(-999, -999, 2999, 2999)
    return (flat(shape, fill)
            + masked(flat(cover, lighter(fill, 0.55)), shape, shape.moved(f"translate({depth * 0.15} {depth * 0.6})"))
            + masked(flat(cover, darker(fill)), shape, shape.moved(f"translate({-depth * 0.3} {-depth})")))


def inked(*parts, outline=5, drop=3, depth=5):
    """A sticker. A (shape, colour) part is shaded and outlined; a string is detail painted as it stands."""
    silhouette = union(part[0] for part in parts if not isinstance(part, str))
    body = silhouette.paint(INK, outline) + silhouette.moved(f"translate(0 {drop})").paint(INK, outline)
    for part in parts:
        body += part if isinstance(part, str) else part[0].paint(INK, outline * 0.6) + shaded(*part, depth)
    return body


def _run(command, data):
    return subprocess.run(command, input=data, stdout=subprocess.PIPE, check=True).stdout


def _bled(pixels):
    """Spreads edge colours into the clear pixels beside them, or filtering would draw a dark fringe."""
    alpha = pixels[..., 3:].astype(float)
    weighted = np.concatenate((pixels[..., :3] * alpha, alpha), axis=2)
    for axis in (0, 1):
        weighted = sum(np.roll(weighted, shift, axis) for shift in range(-3, 4))
    nearby = np.rint(weighted[..., :3] / np.maximum(weighted[..., 3:], 1))
    return np.concatenate((np.where(alpha > 0, pixels[..., :3], nearby), alpha), axis=2).astype(np.uint8)


def write(name, width, height, body, border=None, view=None):
    """Renders content/<name>.png. `border` is the nine-slice's left, bottom, right and top, in pixels."""
    target = CONTENT / f"{name}.png"
    target.parent.mkdir(parents=True, exist_ok=True)
    svg = (f'<svg xmlns="http://www.w3.org/2000/svg" width="{width}" height="{height}" '
           f'viewBox="{view or f"0 0 {width} {height}"}">{body}</svg>')
    raw = _run(["convert", "png:-", "-depth", "8", "rgba:-"], _run(["rsvg-convert"], svg.encode()))
    pixels = _bled(np.frombuffer(raw, np.uint8).reshape(height, width, 4))
    _run(["convert", "-size", f"{width}x{height}", "-depth", "8", "rgba:-", "-strip", f"png32:{target}"], pixels.tobytes())
    if border:
        Path(f"{target}.meta").write_text(json.dumps({"Border": list(border)}) + "\n")
