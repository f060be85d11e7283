"""A helipad on a tower block at dusk, lit by neon."""

import numpy as np
from diorama import Diorama, polar, rectangle
from lighting import Light
from modelling.mesh import join
from modelling.shapes import ball, oval, plate, star
from scenery import IRON, TIMBER, beam, block, panel, perimeter, squared, turned

CONCRETE, METAL, BRICK, PAINT, CHALK = "#A9A4BC", "#A7B4C8", "#A8665F", "#E6C066", "#E6E2EE"
PINK, CYAN, WINDOW = "#FF6FC4", "#6FF0FF", "#FFDF9A"
STREET = -26


def neon(outline, colour):
    return join(beam((*a, 0), (*b, 0), 0.045, colour) for a, b in zip(outline, outline[1:] + outline[:1]))


def cooler():
    fan = turned([(0.42, 0.85), (0.42, 0.95), (0.35, 0.95), (0, 0.88)], [METAL, CHALK, "#3C405C"])
    blades = block(0.62, 0.02, 0.13, METAL).at(y=0.93)
    return join(
        [
            block(1.2, 0.85, 1, METAL, 0.05),
            fan,
            blades,
            blades.turn(y=90).at(y=0.005),
            *(panel(0.9, 0.06, IRON).at(0, y, -0.51) for y in (0.2, 0.36, 0.52)),
        ]
    )


def dish():
    bowl = turned(
        [(0, -0.2), (0.4, -0.12), (0.68, 0.08), (0.58, 0.04), (0.2, -0.1), (0, -0.12)],
        [METAL, METAL, CHALK, "#7F8CA8", IRON],
        10,
    ) + beam((0, -0.1, 0), (0, 0.5, 0), 0.03, BRICK)
    return bowl.turn(x=-50).at(0, 1.15, -0.15) + squared([(0.3, 0), (0.06, 0.15), (0.05, 1.05)], IRON)


def vent():
    return turned(
        [(0.3, 0), (0.2, 0.15), (0.2, 0.8), (0.42, 0.82), (0.38, 0.98), (0, 1.2)], [IRON, METAL, IRON, METAL, METAL]
    )


def water_tower():
    tank = turned(
        [(0, 1.3), (1.05, 1.3), (1.05, 1.7), (1.05, 1.8), (1.05, 2.6), (1.05, 2.7), (1.05, 3), (1.25, 3), (0, 3.8)],
        [IRON, TIMBER, IRON, TIMBER, IRON, TIMBER, IRON, BRICK],
        10,
    )
    return tank + (
        beam((0.85, 0, 0.85), (0.7, 1.3, 0.7), 0.08, IRON) + beam((0.85, 0.1, 0.85), (-0.7, 1.2, 0.7), 0.04, IRON)
    ).around(4)


def tower_block(stage, x, z, top):
    width, colour = stage.random.uniform(4, 6), stage.vary(["#77709F", "#6A6F9F", "#8A739C"])
    half = width / 2
    shell = squared(
        [(half, STREET), (half, top - 8), (half, top), (half - 0.3, top), (half - 0.3, top - 0.25), (0, top - 0.25)],
        [colour] * 2 + [colour * 1.25] + [colour * 0.85] * 2,
    )
    stage.far(shell.at(x, 0, z), block(1.5, 1, 1.5, colour * 1.1).at(x + 0.6, top - 0.25, z))
    inwards = ([0 if z > 0 else 180] if abs(z) > 6 else []) + ([90 if x > 0 else -90] if abs(x) > 6 else [])
    for turn in inwards:
        places = [
            (column * width / 4, top - 1.5 - 1.4 * row)
            for column in (-1, 0, 1)
            for row in range(7)
            if stage.random.random() < 0.5
        ]
        windows = [
            panel(0.6, 0.75, stage.vary([WINDOW, WINDOW, "#E9A98A", "#A9D6F0"]) * 1.45).at(a, y, -half - 0.03)
            for a, y in places
        ]
        stage.far(*(window.turn(y=turn).at(x, 0, z) for window in windows))


def build():
    light = Light((-0.7, 0.62, -0.35), (0.46, 0.3, 0.2), (0.6, 0.6, 0.78))
    stage = Diorama("Versus", (9, 11), light, ("#3B3486", "#E893A6"), (14, 62))
    stage.spawns = [(1.25, -1.25), (-1.25, 1.25)]

    pad = [polar(3.25, -11.25 * k) for k in range(32)]
    stage.tiles((-6.6, 6.6, -7, 9.4), (11, 14), ["#A09EB8", "#9997B2", "#A6A2BA"], "#807E9C", hole=pad, variation=0.02)
    for outer, inner, colours in (
        (3.3, 3.1, CHALK),
        (3.1, 2.5, "#6F8FA0"),
        (2.5, 2.25, PAINT),
        (2.25, 1.1, "#6F8FA0"),
        (1.1, 0, "#6F8FA0"),
    ):
        stage.ring(inner, outer, colours, 32)
    for bounds in ((-0.95, -0.55, -1.2, 1.2), (0.55, 0.95, -1.2, 1.2), (-0.55, 0.55, -0.2, 0.2)):
        stage.ground(rectangle(*bounds), "#CBD0DE", 3)
    for turn in range(0, 360, 30):
        stage.glow(plate(oval(0, 0, 0.07, sides=6), WINDOW).turn(x=-90).at(0, 0.008, 2.8).turn(y=turn))
    for z in (-5.1, 4.8):
        for x in np.arange(-4.2, 4, 0.6):
            stage.ground([(x, z), (x + 0.3, z), (x + 0.55, z + 0.3), (x + 0.25, z + 0.3)], PAINT, 2)
    for x, z in ((-3.4, 3.7), (3.3, -4)):
        stage.ring(0, 0.42, ["#6E6E8E", "#7C7C9A"], 10, centre=(x, z))
    stage.specks(30, (-6, 6, -6.5, 8), 0.09, ["#8886A4", "#B8B4C8"], 1)

    for (x0, z0), (x1, z1) in perimeter(9.4, 11.4, 5, 6):
        stage.add(beam((x0, 0, z0), (x0, 0.62, z0), 0.06, IRON), beam((x0, 0.55, z0), (x1, 0.55, z1), 0.05, PAINT))
        stage.glow(block(0.13, 0.1, 0.13, CYAN).at(x0, 0.6, z0))
    edge = [(0.5, STREET), (0.5, 0.2), (0.512, 0.2), (0.512, 0.42), (0.485, 0.42), (0.485, 0)]
    stage.far(squared(edge, [BRICK, CONCRETE, CONCRETE, CHALK, CONCRETE]).scale(13.5, 1, 16.8).at(z=1.2))

    stage.glow(
        *(
            panel(0.8, 1, WINDOW if (x + y) % 3 else "#4A4478").at(x, y - 0.5, -7.22)
            for x in range(-5, 6, 2)
            for y in (-1, -3, -5)
        )
    )

    board = block(3.9, 1.7, 0.16, "#3A3560").at(y=0.6) + block(0.14, 0.7, 0.14, IRON).at(1.5).pair()
    stage.add(board.at(0.3, 0, 7.6))
    bolt = [(0.15, 0.55), (-0.3, -0.08), (-0.02, -0.08), (-0.15, -0.55), (0.3, 0.12), (0.03, 0.12)]
    lights = [
        neon(rectangle(-1.82, 1.82, -0.73, 0.73), PINK),
        neon(star(0, -0.04, 0.58, 0.26), WINDOW),
        neon(bolt, CYAN).at(1.15).pair(),
    ]
    stage.glow(join(lights).at(0.3, 1.45, 7.48))
    stage.lamp((0.3, 1.3, 6.4), (0.6, 0.12, 0.36), 4.8)
    stage.lamp((0, 2, 0), (0.3, 0.27, 0.16), 6)

    hut = (
        block(2.6, 2.3, 2.2, BRICK)
        + block(2.9, 0.18, 2.5, CONCRETE).at(y=2.3)
        + panel(1.1, 1.85, CONCRETE).at(0, 0, -1.11)
        + panel(0.9, 1.75, "#558A94").at(0, 0, -1.12)
    )
    stage.add(hut.at(-4.2, 0, 8), water_tower().at(4.6, 0, 8))
    stage.glow(block(0.5, 0.14, 0.2, WINDOW).at(-4.2, 1.98, 6.8))
    stage.lamp((-4.2, 1.5, 6.2), (0.7, 0.5, 0.15), 3.6)
    for x, z in ((5.6, -1), (-5.6, 1)):
        stage.add(squared([(0.15, 0), (0.05, 0.3), (0.05, 2.2)], IRON).at(x, 0, z))
        stage.glow(ball(0.2, "#C9FAFF", 6).at(x, 2.3, z))
        stage.lamp((x * 0.85, 1.5, z), (0.12, 0.42, 0.45), 4.2)
    stage.prop("Cooler_A", cooler(), 2.3, 6.5)
    stage.prop("Cooler_B", cooler().turn(y=90), 5.6, 2.6)
    stage.prop("Cooler_C", cooler().turn(y=-90), -5.6, -2)
    stage.prop("Dish", dish().turn(y=-30), -2.2, 6.6)
    stage.prop("Vent_A", vent(), -5.5, 3.8)
    stage.prop("Vent_B", vent(), 5.5, -3.6)

    for count, distance, tops in ((13, 16.5, (-7, -2)), (18, 27, (-4, 5)), (22, 41, (2, 14))):
        for k in range(count):
            x, z = polar(distance + stage.random.uniform(-1, 1.5), 360 * (k + 0.4) / count, 0, 1.2)
            tower_block(stage, x, z, stage.random.uniform(*tops))
    stage.surround((-1, 1, -1, 1), "#4A4478", STREET)
    return stage
