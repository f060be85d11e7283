"""The champion's podium of the main menu and the shops. It is seen from +z, and the fighter stands on its origin."""

from diorama import Diorama, polar
from lighting import Light
from modelling.mesh import Mesh, join, mix
from modelling.shapes import ball, curve, lathe, plate, star, tube
from scenery import block, bunting, rope

NIGHT, VIOLET, GLOW, GOLD, CREAM, RED, BLUE = (
    "#2A2266",
    "#5546C4",
    "#9C8CFF",
    "#F5BE48",
    "#F3ECFF",
    "#E0506A",
    "#4F9BE8",
)
FLOOR = -0.36


def sunburst():
    """Rays that fade into the night, on a wall behind everything."""
    rays = []
    for k in range(28):
        strength = 1 if k % 2 else 0.8
        stops = (
            (0, GLOW, 1),
            (1.2, GLOW, strength**0.5),
            (3.4, VIOLET, strength),
            (8, "#392D8C", strength**0.7),
            (30, NIGHT, 0),
        )
        edges = [
            [(*polar(radius, 360 * (k + side) / 28), 0, 0, 0, 1, *mix(NIGHT, colour, share)) for side in (0, 1)]
            for radius, colour, share in stops
        ]
        for (a, b), (c, d) in zip(edges, edges[1:]):
            rays += [(a, d, c)] + ([(a, b, d)] if a != b else [])
    return Mesh(rays)


def trophy():
    cup = lathe([(0.16, 0.2), (0.05, 0.28), (0.05, 0.42), (0.2, 0.55), (0.26, 0.85), (0.22, 0.85), (0, 0.6)], GOLD, 10)
    handle = tube(curve([(0.23, 0.78, 0), (0.5, 0.85, 0), (0.42, 0.55, 0), (0.17, 0.53, 0)], 6), 0.028, GOLD, 4)
    return join([block(0.4, 0.2, 0.4, NIGHT, 0.02), cup, handle.pair()])


def punching_ball():
    stand = lathe([(0.32, 0), (0.3, 0.1), (0.05, 0.18), (0.035, 0.5), (0.035, 0.85)], [BLUE, BLUE, NIGHT, CREAM], 12)
    pear = [(0.03, 0.8), (0.08, 0.92), (0.19, 1.06), (0.225, 1.16), (0.22, 1.24), (0.15, 1.36), (0, 1.4)]
    return stand + lathe(pear, [GOLD, RED, RED, CREAM, RED, RED], 12)


def build():
    light = Light((-0.4, 0.75, 0.55), (0.42, 0.38, 0.28), (0.68, 0.66, 0.8))
    stage = Diorama(None, None, light, (NIGHT, NIGHT), (30, 90))
    for outer, inner, colour in (
        (1.15, 1.02, "#D6A03C"),
        (1.02, 0.8, "#9E90E0"),
        (0.8, 0.74, "#D8D0F5"),
        (0.74, 0, "#ADA2E4"),
    ):
        stage.ring(inner, outer, colour, 36, 0, start=5)
    profile = [
        (1.5, FLOOR),
        (1.5, -0.24),
        (1.46, -0.2),
        (1.12, -0.2),
        (1.12, -0.07),
        (1.18, -0.06),
        (1.18, -0.02),
        (1.15, 0),
    ]
    stage.add(lathe(profile, [NIGHT, GOLD, "#7565DC", RED, GOLD, GOLD, GOLD], 36, 30))
    stage.glow(ball(0.04, "#FFF3C2", 6, 3).at(0, -0.135, 1.125).around(18))

    for inner, outer in zip((1.4, 2, 2.7, 3.6, 5, 8), (2, 2.7, 3.6, 5, 8, 40)):
        stage.far(lathe([(outer, FLOOR), (inner, FLOOR)], "#43369E", 28))
    stage.lamp((0, 0.8, 0), (0.4, 0.38, 0.34), 4.5)
    stage.far(lathe([(2.05, FLOOR + 0.004), (2, FLOOR + 0.004)], "#6F60D0", 48))

    posts = [(-4.6, -0.8), (-1.9, -3.2), (1.9, -3.2), (4.6, -0.8)]
    for (x, z), colour in zip(posts, (RED, BLUE, RED, BLUE)):
        post = lathe(
            [(0.2, 0), (0.1, 0.1), (0.1, 0.3), (0.16, 0.34), (0.16, 1.3), (0.09, 1.36), (0.12, 1.45), (0, 1.54)],
            [NIGHT, NIGHT, colour, colour, colour, GOLD, GOLD],
        )
        stage.far(post.at(x, FLOOR, z))
    for (x0, z0), (x1, z1) in zip(posts, posts[1:]):
        stage.far(*(rope((x0, y, z0), (x1, y, z1), 0.03, "#B3A6F2", 0.03) for y in (0.12, 0.45, 0.78)))
    stage.add(
        (block(0.6, 0.45, 0.6, "#7565DC", 0.04) + trophy().at(y=0.45)).turn(y=15).at(-1.3, FLOOR, -1.75),
        punching_ball().at(1.35, FLOOR, -1.8),
    )
    stage.far(*(bunting((0, 3.9, -4), (x, 3.3, -3.5), 0.35, [RED, GOLD, BLUE, CREAM], 11, 0.34) for x in (-4, 4)))
    for x, y, size in (
        (-1.7, 2.3, 0.16),
        (1.8, 2.1, 0.2),
        (1.2, 2.8, 0.1),
        (-2.3, 1.6, 0.11),
        (3, 2.5, 0.14),
        (-3.3, 2.4, 0.18),
    ):
        stage.glow(plate(star(0, 0, size, size * 0.35, 4), "#FFE9A8").at(x, y, -4.5))
    stage.glow(sunburst().at(0, 1, -5))
    return stage
