"""A timber pier in a working harbour, on a clear morning."""

import numpy as np
from diorama import Diorama, polar
from lighting import Light
from modelling.mesh import join, mix, rgb
from modelling.shapes import loft, oval, plate, tube
from scenery import IRON, TIMBER, barrel, beam, block, bush, clouds, crate, mountains, panel, perimeter, rope, sign
from scenery import squared, turned

SEA, FOAM, PILE, HEMP, WHITE, RED, NAVY, OCHRE = (
    "#4FA9B8",
    "#BFE8E6",
    "#94745A",
    "#E3CFA0",
    "#F1EEE4",
    "#C65A4C",
    "#46618A",
    "#DDAE52",
)
WATER = -0.8


def tug():
    plan = [(-3, 0.6), (-2.4, 1.05), (0.8, 1.15), (2.3, 0.75), (3.3, 0)]
    plan += [(x, -z) for x, z in plan[-2::-1]]
    levels = ((0.8, 0), (0.88, 0.3), (0.98, 0.95), (1, 1.15), (0.92, 1.15), (0.92, 0.95), (0, 0.95))
    hull = loft(
        [[(x * size, y * (1 + 0.035 * max(x, 0) ** 2), z * size) for x, z in plan] for size, y in levels],
        [NAVY, RED, WHITE, WHITE, WHITE, TIMBER],
        10,
    )
    cabin = (
        block(2, 1.3, 1.4, WHITE)
        + block(2.3, 0.14, 1.7, NAVY).at(y=1.3)
        + join(sign(oval(x, 0.82, 0.2, sides=8), "#5F93B5").at(z=-0.71) for x in (-0.6, 0, 0.6))
    )
    funnel = turned([(0.4, 0), (0.36, 1.3), (0.35, 1.6), (0.34, 1.9), (0, 1.85)], [OCHRE, RED, NAVY, "#303448"])
    return join(
        [hull, cabin.at(0.4, 0.95, 0), funnel.at(-1.3, 0.95, 0), *(life_ring().at(x, 0.72, -1.16) for x in (-1.5, 0.3))]
    )


def life_ring():
    return tube([(x, y, 0) for x, y in oval(0, 0, 0.26, sides=8) + [(0, 0.26)]], 0.08, [WHITE, OCHRE] * 4, 4)


def container(colour):
    ribs = [panel(0.14, 1.7, rgb(colour) * 0.8).at(x, 0.15, -1.01) for x in np.linspace(-1.9, 1.9, 9)]
    return join([block(4.4, 2, 2, colour), *ribs, *(rib.turn(y=180) for rib in ribs)])


def crane():
    legs = (beam((1.2, 0, 1.2), (0.5, 7, 0.5), 0.18, OCHRE) + beam((1.1, 1, 1.1), (-0.8, 4, 0.8), 0.1, OCHRE)).around(4)
    jib = beam((2, 7.6, 0), (-7, 9.5, 0), 0.3, OCHRE) + beam((-6.6, 9.4, 0), (-6.6, 5.5, 0), 0.05, IRON)
    return join([legs, block(2.2, 1.5, 1.8, RED).at(y=7), jib, crate(1.4).at(-6.6, 4.1, 0)])


def lighthouse():
    profile = [
        (1.5, 0),
        (1.35, 2),
        (1.2, 4),
        (1.05, 6),
        (0.95, 7.5),
        (1.4, 7.7),
        (0.75, 7.9),
        (0.75, 9),
        (1.1, 9),
        (0, 10.2),
    ]
    return turned(profile, [WHITE, RED, WHITE, RED, NAVY, NAVY, (1.5, 1.35, 0.7), RED, RED])


def buoy():
    return turned(
        [(0.55, 0), (0.55, 0.25), (0.3, 0.35), (0.22, 0.75), (0.16, 1.1), (0.1, 1.4), (0.18, 1.5), (0, 1.7)],
        [RED, RED, RED, WHITE, RED, OCHRE, OCHRE],
    )


def sailing_boat():
    sails = plate([(0.1, 0.8), (2, 0.8), (0.1, 4.4)], WHITE) + plate([(-1.5, 0.8), (-0.1, 0.8), (-0.1, 3.6)], OCHRE)
    return turned([(0.7, 0), (1, 0.6), (0, 0.6)], [NAVY, TIMBER], 6).scale(2.1, 1, 0.7) + sails.two_sided()


def build():
    light = Light((0.6, 0.75, -0.4), (0.43, 0.36, 0.27), (0.64, 0.67, 0.78))
    stage = Diorama("Versus", (9, 11), light, ("#55A8EA", "#DDF2F2"), (16, 80))
    stage.spawns = [(1.25, -1.25), (-1.25, 1.25)]

    stage.tiles((-5.8, 5.8, -6.2, 7.2), (4, 27), ["#978270", "#8D7867", "#9E8B79", "#8A7D72"], "#5F5048", 0.41)
    stage.add(squared([(0.5, -0.35), (0.5, 0)], PILE).scale(11.6, 1, 13.4).at(z=0.5), shadow=False)
    stage.ring(2.05, 2.25, "#DDD5C0", 32)
    stage.ring(1.8, 1.88, "#6F8FAA", 32)
    anchor = [((0, -1.15), (0, 0.78)), ((-0.55, 0.45), (0.55, 0.45))]
    for start, end in anchor:
        stage.line(start, end, 0.24, "#DDD5C0", 2, True)
    stage.ring(0.14, 0.34, "#DDD5C0", 10, 3, (0, 1.05))
    for turn in range(105, 255, 15):
        stage.ground(
            [
                polar(radius, angle, 0, -0.15)
                for radius, angle in ((0.9, turn), (1.15, turn), (1.15, turn + 15), (0.9, turn + 15))
            ],
            "#DDD5C0",
            3,
        )
    for side in (-1, 1):
        stage.ground([(side * 0.66, -0.45), (side * 1.32, -0.52), (side * 1.1, 0.08)], "#DDD5C0", 4)
    for x, z in ((-3.2, 3.6), (3.1, -3.4)):
        stage.ground([(x + a, z + b) for a, b in oval(0, 0, 0.7, 0.42, 9)], "#9DB4B4", 2)
        stage.ground([(x + a, z + b) for a, b in oval(0.65, 0.35, 0.35, 0.22, 7)], "#9DB4B4", 3)
    for z in np.linspace(-6.2, 7.2, 28)[:-1] + 0.25:
        for x in (-3.9, -1.3, 1.3, 3.9):
            stage.ground([polar(0.035, 90 * k, x, z) for k in range(4)], "#7C6C5E", 1, False)

    bollard = turned(
        [(0.15, 0), (0.15, 0.42), (0.17, 0.43), (0.17, 0.55), (0.15, 0.56), (0.15, 0.7), (0, 0.72)],
        [PILE, HEMP, HEMP, HEMP, PILE, "#C9B08C"],
        6,
    )
    for (x0, z0), (x1, z1) in perimeter(9.4, 11.4, 4, 5):
        stage.add(bollard.at(x0, 0, z0))
        stage.add(rope((x0, 0.5, z0), (x1, 0.5, z1), 0.2, HEMP, 0.045), shadow=False)
    for (x, z), _ in perimeter(11.8, 13.6, 4, 5):
        stage.far(
            turned(
                [(0.48, WATER + 0.02), (0.22, WATER + 0.03), (0.22, 0.25), (0, 0.28)], [FOAM, PILE, "#C9B08C"], 6
            ).at(x, 0, z + 0.5)
        )

    stage.prop("Barrel_A", barrel(), -1.9, 6.45)
    stage.prop("Barrel_B", barrel(NAVY, WHITE), 5.3, 1.2)
    stage.prop("Crate_A", crate(0.9) + crate(0.6, "#CBA56E").turn(y=20).at(y=0.9), 2.2, 6.5)
    stage.prop("Crate_B", crate().turn(y=8), -5.3, -1)
    stage.prop("Buoy", buoy(), -7.2, 3.5, WATER)
    stage.prop("Tug", tug(), 0, 9.1, WATER)
    coil = turned([(0.42, 0), (0.44, 0.1), (0.36, 0.14), (0.38, 0.24), (0.22, 0.26), (0.2, 0.05), (0, 0.05)], HEMP)
    stage.add(
        crate(0.7).turn(y=-12).at(3.3, 0, 6.5),
        barrel(RED, WHITE).at(-2.8, 0, 6.6),
        coil.at(0.2, 0, 6.4),
        coil.at(5.3, 0, -3),
        barrel().at(-5.3, 0, 2.4),
    )
    for x in (-5.2, 5.2):
        stage.add(
            block(0.16, 2.3, 0.16, PILE).at(x, 0, 6.5),
            life_ring().at(x, 1.2, 6.36),
            squared([(0.26, 2.62), (0, 2.85)], NAVY).at(x, 0, 6.5),
        )
        stage.glow(squared([(0.11, 2.3), (0.17, 2.62)], "#FFE9A8").at(x, 0, 6.5))

    for _ in range(130):
        x, z = stage.random.uniform(-16, 16), stage.random.uniform(-15, 15)
        if abs(x) > 6.2 or abs(z - 0.5) > 7:
            ripple = plate(
                [(-1, 0), (-0.3, -0.09), (0.4, -0.07), (1, 0), (0, 0.1)],
                mix(SEA, FOAM, stage.random.uniform(0.25, 0.8)),
            )
            stage.far(ripple.scale(stage.random.uniform(0.35, 0.9)).turn(x=-90).at(x, WATER + 0.015, z))
    stage.far(block(34, 1.2, 12, "#B4B4AE").at(-4, WATER, 19), crane().at(7, 0.4, 16))
    for k, (x, level) in enumerate(((-12, 0), (-7.2, 0), (-2.4, 0), (2.4, 0), (-9.5, 1), (-4.4, 1), (-7, 2))):
        stage.far(container([RED, "#5E9E8C", OCHRE, NAVY][k % 4]).at(x, 0.4 + 2 * level, 14.8))
    stage.far(lighthouse().at(19, 1, 9), bush(stage, 3.6, "#9C9C9C").at(19, -1.6, 9), buoy().at(8, WATER, -2))
    stage.far(
        *(
            sailing_boat().turn(y=turn).at(x, WATER, z)
            for x, z, turn in ((-15, 0, 60), (14, -10, 110), (-6, -22, 10), (7, -27, -20), (-24, -12, 40))
        )
    )
    mountains(stage, "#79A68C", "#8FB896", 9, 62, 10)
    clouds(stage, (1.2, 1.2, 1.15))
    stage.surround((-5, 5, -4, 6), SEA, WATER)
    return stage
