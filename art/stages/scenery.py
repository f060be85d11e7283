"""Things that more than one stage is furnished with. Each stands on its origin, its front towards -z."""

import numpy as np
from diorama import polar
from modelling.mesh import Mesh, join, mix, rgb
from modelling.shapes import ball, box, curve, lathe, loft, plate, tube

TIMBER, IRON = "#B98A5A", "#5C5F70"


def block(width, height, depth, colour, bevel=0.0):
    return box((width, height, depth), colour, bevel).at(y=height / 2)


def turned(profile, colours, sides=8):
    """A faceted lathe."""
    return lathe(profile, colours, sides, 10)


def squared(profile, colours):
    """A four-sided lathe, from half widths."""
    return turned([(half * 2**0.5, y) for half, y in profile], colours, 4)


def sign(outline, colour):
    return plate(outline, colour).turn(y=180)


def panel(width, height, colour):
    return sign([(-width / 2, 0), (width / 2, 0), (width / 2, height), (-width / 2, height)], colour)


def beam(start, end, radius, colour):
    return tube([start, end], radius, colour, 4, up=(0.7, 0.7, 0.71), crease=10)


def rope(start, end, sag, colour, radius=0.035):
    middle = np.add(start, end) / 2 - (0, 2 * sag, 0)
    return tube(curve([start, middle, end], 5), radius, colour, 3, up=(0, 1, 0))


def bunting(start, end, sag, colours, count, size=0.36):
    points = curve([start, np.add(start, end) / 2 - (0, 2 * sag, 0), end], count + 1)
    flags = [[a, b, (a + b) / 2 - (0, size, 0)] for a, b in zip(points, points[1:])]
    return join(
        Mesh.from_faces(flag, [(0, 1, 2)], colours[k % len(colours)]) for k, flag in enumerate(flags)
    ).two_sided()


def lump(stage, radii, colour, sides=6):
    """A faceted, uneven ball: a rock, a bush, a crown of leaves."""
    points, faces = np.unique(ball(1, IRON, sides, 4).points.round(4) + 0.0, axis=0, return_inverse=True)
    points = points * [[stage.random.uniform(0.86, 1.12)] for _ in points] * radii
    return Mesh.from_faces(points, faces.reshape(-1, 3), stage.vary(colour, 0.05), 5).turn(
        y=stage.random.uniform(0, 360)
    )


def bush(stage, size, colour):
    return lump(stage, (size, size * 0.75, size), colour).at(y=size * 0.35).without(lambda points: points[:, 1])


def tree(stage, height, leaves, bark="#7A5648"):
    trunk = tube([(0, 0, 0), (0.03, 0.25, 0), (-0.02, 0.65, 0.02)], (0.075, 0.045, 0.035), bark, 5, crease=10)
    crowns = [((0, 0.78, 0), 0.3), ((0.24, 0.6, -0.06), 0.22), ((-0.22, 0.62, -0.1), 0.23)]
    crown = [lump(stage, (size, size * 0.78, size), leaves).at(*place) for place, size in crowns]
    return join([trunk, *crown]).scale(height).turn(y=stage.random.uniform(-50, 50))


def fronds(stage, length, colour, count=7, lift=0.5):
    spine = curve([(0, 0, 0.01), (0, lift, 0.5), (0, lift - 0.65, 1)], 4)
    leaf = loft(
        [
            [point + (side * width, -abs(side) * width * 0.4, 0) for side in (1, 0, -1)]
            for point, width in zip(spine, (0, 0.15, 0.16, 0))
        ],
        colour,
        10,
        False,
    )
    leaf = leaf if leaf.corners[..., 4].mean() > 0 else leaf.inside_out()
    return join(
        leaf.coloured(stage.vary(colour, 0.08)).turn(x=stage.random.uniform(-18, 8), y=360 * k / count)
        for k in range(count)
    ).scale(length)


def palm(stage, height, leaves="#5E9E62"):
    trunk = tube(
        curve([(0, 0, 0), (0, height * 0.6, 0), (0.6, height, 0)], 4),
        (0.22, 0.16, 0.13, 0.11),
        ["#96775A", "#A8886A", "#96775A"],
        5,
        crease=10,
    )
    return (trunk + fronds(stage, 1.9, leaves).two_sided().at(0.6, height, 0)).turn(y=stage.random.uniform(0, 360))


def crate(size=0.8, colour=TIMBER):
    dark = rgb(colour) * 0.78
    side = panel(0.76, 0.76, dark).at(0, 0.12, -0.505) + panel(0.14, 1, colour).at(y=-0.5).turn(z=45).at(0, 0.5, -0.512)
    return join([block(1, 1, 1, colour), side.around(4), side.at(y=-0.5).turn(x=90).at(y=0.5)]).scale(size)


def barrel(colour=TIMBER, hoop=IRON):
    profile = [(0.31, 0), (0.38, 0.2), (0.395, 0.28), (0.395, 0.62), (0.38, 0.7), (0.32, 0.9), (0.27, 0.9), (0, 0.87)]
    return turned(profile, [colour, hoop, colour, hoop, colour, hoop, mix(colour, "#FFFFFF", 0.15)])


def urn(colour, stripe):
    profile = [(0.18, 0), (0.36, 0.35), (0.37, 0.5), (0.17, 0.76), (0.25, 0.9), (0.16, 0.88), (0, 0.75)]
    return turned(profile, [colour, stripe, colour, colour, stripe, rgb(colour) * 0.45])


def perimeter(width, depth, across, along):
    """Posts round a rectangle, as pairs of neighbours."""
    xs, zs = np.linspace(-width / 2, width / 2, across + 1), np.linspace(-depth / 2, depth / 2, along + 1)
    posts = [(x, zs[0]) for x in xs[:-1]] + [(xs[-1], z) for z in zs[:-1]]
    posts += [(-x, -z) for x, z in posts]
    return list(zip(posts, posts[1:] + posts[:1]))


def mountains(stage, colour, cap, count=16, distance=52, height=15):
    for k in range(count):
        size = height * stage.random.uniform(0.6, 1.25)
        peak = turned([(1.15, -0.1), (0.62, 0.42), (0.26, 0.78), (0, 1)], [colour, colour, cap], 6).scale(size)
        x, z = polar(distance + stage.random.uniform(-4, 6), 360 * k / count)
        stage.far(peak.turn(y=stage.random.uniform(0, 60)).at(x, 0, z))


def clouds(stage, colour, count=9):
    for k in range(count):
        puffs = [
            ball(radii, colour, 6, 3).at(x, y, 0)
            for radii, x, y in (((4, 1.7, 2), 0, 0.5), ((3.2, 1.1, 2), 3.6, 0), ((3, 1, 2), -3.4, -0.1))
        ]
        stage.far(join(puffs).at(0, stage.random.uniform(11, 19), 50).turn(y=360 * k / count + 12))
