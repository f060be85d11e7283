"""The square of a sunny southern town on market day."""

import numpy as np
from diorama import Diorama, polar, rectangle
from lighting import Light
from modelling.mesh import join
from modelling.shapes import loft, oval, slab
from scenery import IRON, TIMBER, barrel, beam, block, bunting, bush, crate, palm, panel, perimeter, sign, squared, tree
from scenery import turned, urn

CANVAS, STONE, CLAY, SHUTTER = "#F6EBD5", "#D8C9AE", "#C27552", "#5C8F96"
AWNINGS = ["#D0655A", "#5D9FB0", "#E0B04F", "#7FA865"]
FRUIT = ["#EE9A3A", "#D9564A", "#9CC153", "#F0D050", "#9566A8"]
PLASTER = ["#F0D5A8", "#E9B497", "#F3E6CE", "#B9D0C4", "#E6C27F"]


def tray(stage, colour):
    fruit = turned([(0.13, 0), (0.12, 0.11), (0, 0.19)], colour, 5)
    heap = [
        fruit.coloured(stage.vary(colour, 0.08)).at(x, 0.12 + y, z)
        for x, y, z in ((-0.15, 0, -0.14), (0.15, 0, -0.14), (-0.15, 0, 0.14), (0.15, 0, 0.14), (0, 0.1, 0))
    ]
    return join([block(0.64, 0.14, 0.62, "#94694A"), *heap])


def stall(stage, colour):
    section = ((-0.85, 1.75), (-0.85, 1.95), (0.3, 2.4), (1, 2.15))
    stripes = [[(x, y, z) for z, y in section] for x in np.linspace(1.26, -1.26, 8)]
    awning = loft(stripes, [(colour, CANVAS)[k % 2] for k in range(7)], 10, False).two_sided()
    poles = join(beam((1.15, 0, z), (1.15, top, z), 0.05, TIMBER) for z, top in ((-0.7, 1.98), (0.9, 2.16))).pair()
    goods = [
        tray(stage, fruit).turn(x=-14).at(x, 0.78, -0.55)
        for x, fruit in zip((-0.72, 0, 0.72), stage.random.sample(FRUIT, 3))
    ]
    return join(
        [awning, poles, block(2.25, 0.72, 0.9, TIMBER).at(z=-0.5), panel(1.9, 0.4, colour).at(0, 0.3, -0.96), *goods]
    )


def house(stage, width, height):
    plaster = stage.vary(PLASTER)
    gable = slab(
        [(-width / 2, 0), (width / 2, 0), (width / 2, height), (0, height + 1.1), (-width / 2, height)], 4, plaster
    ).at(z=2)
    eave = width / 2 + 0.2
    roof = slab(
        [(-eave, -0.1), (0, 1.1), (eave, -0.1), (eave, 0.12), (0, 1.34), (-eave, 0.12)], 4.5, stage.vary(CLAY, 0.07)
    ).at(0, height, 2)
    window = (
        panel(1.1, 0.9, SHUTTER).at(z=-0.01)
        + panel(0.56, 0.9, "#4D5570").at(z=-0.02)
        + panel(1.2, 0.1, CANVAS).at(0, -0.1, -0.02)
    )
    door = sign([(-0.5, 0), (0.5, 0), (0.5, 1.5), (0.3, 1.82), (0, 1.92), (-0.3, 1.82), (-0.5, 1.5)], "#86593F").at(
        -0.9, 0, -0.02
    )
    windows = [window.at(x, y, 0) for y in np.arange(2.6, height - 0.8, 1.6) for x in (-0.9, 0.9)]
    return join([gable, roof, door, window.at(0.9, 0.9, 0), *windows])


def fountain():
    profile = [
        (0.95, 0),
        (0.9, 0.36),
        (1, 0.38),
        (1, 0.5),
        (0.78, 0.5),
        (0.78, 0.38),
        (0.42, 0.38),
        (0.16, 0.38),
        (0.12, 0.68),
        (0.4, 0.82),
        (0.32, 0.84),
        (0.08, 0.84),
        (0, 1.05),
    ]
    return turned(profile, [STONE] * 5 + ["#62BCD0", "#A5E0E8", STONE, STONE, STONE, "#7FD0DE", "#E8FAFF"])


def cart(stage):
    wheel = (
        turned([(0, -0.04), (0.34, -0.04), (0.34, 0.04), (0.25, 0.04), (0, 0.07)], [IRON, IRON, IRON, "#E0B04F"])
        .turn(x=-90)
        .at(0, 0.34, -0.44)
    )
    goods = [tray(stage, fruit).at(x, 0.6, 0) for x, fruit in ((-0.35, FRUIT[0]), (0.35, FRUIT[2]))]
    return join(
        [block(1.5, 0.34, 0.8, SHUTTER).at(y=0.28), wheel.at(0.42).pair(), wheel.at(0.42).pair().turn(y=180), *goods]
    )


def build():
    light = Light((-0.6, 0.8, -0.38), (0.45, 0.38, 0.24), (0.67, 0.66, 0.77))
    stage = Diorama("Skirmash", (13, 15), light, ("#4FA5EC", "#FCEBCB"), (18, 75))
    stage.spawns = [(0.6, -2.6), (-1.6, 0.2), (1.2, 1.8), (1.6, 5), (3.4, -0.6), (-1.4, 5.6)]

    rosette = [polar(2.85, -15 * k) for k in range(24)]
    stage.tiles(
        (-6.6, 6.6, -7.6, 7.6), (11, 19), ["#9BA7B4", "#93A0AF", "#A3ADB7", "#A5A5A8"], "#768296", 0.5, rosette, 0.025
    )
    bands = (
        (2.9, 2.65, "#7C7078", 24),
        (2.65, 2.1, ["#A86A58", "#B27864"], 24),
        (2.1, 1.9, "#CFC8B0", 24),
        (1.9, 1.45, ["#5E949C", "#74A4A6"], 24),
        (1.45, 0, "#BDB9AA", 24),
    )
    for outer, inner, colours, count in bands:
        stage.ring(inner, outer, colours, count, 2, variation=0.025)
    for turn in range(0, 360, 45):
        for side, colour in ((-22.5, "#B06E54"), (22.5, "#D2A260")):
            stage.ground([(0, 0), polar(0.5, turn + side), polar(0.95 if turn % 90 else 1.35, turn)], colour, 3)
    stage.specks(50, (-7, 7, -8, 8), 0.08, ["#9DB06A", "#D9A254"])
    stage.tiles((-12, 12, -13, 12), (11, 13), "#B59A80", None, 0.5, rectangle(-6.6, 6.6, -7.6, 7.6), 0.05)
    for z in (-8.6, -9.6, -10.6, -11.6):
        stage.line((-9, z), (9, z), 0.04, "#9C836C")
    stage.surround((-12, 12, -13, 12), "#B59A80")

    for (x0, z0), (x1, z1) in perimeter(13.4, 15.4, 6, 7):
        kerb = block(0.3, 0.24, np.hypot(x1 - x0, z1 - z0) - 0.4, stage.vary(STONE)).turn(y=90 * (z0 == z1))
        stage.add(
            kerb.at((x0 + x1) / 2, 0, (z0 + z1) / 2),
            squared([(0.2, 0), (0.2, 0.45), (0, 0.58)], CLAY).at(x0, 0, z0),
            shadow=False,
        )
    stage.obstacle(fountain(), 3.3, 3)
    stage.obstacle(cart(stage), -3.7, -0.8)

    stalls = [
        (-4.9, 9.1, 0),
        (-1.6, 9.1, 0),
        (1.7, 9.1, 0),
        (5, 9.1, 0),
        (8.1, 4.2, 90),
        (8.1, -1.6, 90),
        (-8.1, 4.6, -90),
        (-8.1, -2.2, -90),
    ]
    for k, (x, z, turn) in enumerate(stalls):
        stage.add(stall(stage, AWNINGS[k % 4]).turn(y=turn).at(x, 0, z))
    for k in range(6):
        stage.add(house(stage, 4, 4 + 1.5 * (k % 2)).at(4 * k - 10, 0, 11.4 + 0.3 * (k % 2)), shadow=False)
    for turn, distance, count in ((90, 12, 5), (-90, 12, 5), (180, 18, 7)):
        stage.far(
            *(
                house(stage, 4.4, 4 + 0.7 * (k % 3)).at(4.4 * (k - count // 2), 0, distance).turn(y=turn)
                for k in range(count)
            )
        )
    tower = squared([(1.5, 0), (1.5, 9), (1.8, 9.1), (1.8, 9.5), (0, 12)], [CANVAS, STONE, STONE, CLAY])
    clock = sign(oval(0, 7.7, 0.9, sides=12), SHUTTER).at(z=-1.52) + (
        panel(0.1, 0.7, CANVAS) + panel(0.1, 0.5, CANVAS).turn(z=110)
    ).at(0, 7.7, -1.55)
    stage.far((tower + clock).at(2, 0, 19))
    stage.far(*(tree(stage, 6, "#739F5E").at(x, 0, z) for x in (-14, 14) for z in (-14.5, 13.5)))
    stage.far(*(bunting((x, 3.2, 11), (x + 5, 3.2, 11), 0.45, AWNINGS, 10) for x in (-10, -5, 0, 5)))

    stage.prop("Barrel_A", barrel(), 0.05, 8.4)
    stage.prop("Urn_A", urn(CLAY, CANVAS), -3.25, 8.3)
    stage.prop("Crate_A", crate(0.62) + tray(stage, FRUIT[1]).at(y=0.62), 3.35, 8.35)
    stage.prop("Barrel_B", barrel(), 7.4, 1.3)
    stage.prop("Urn_B", urn(SHUTTER, CANVAS).scale(1.2), -7.4, 1.9)
    stage.prop("Crate_B", crate() + crate(0.55).turn(y=25).at(y=0.8), -7.5, 0.4)
    stage.add(
        palm(stage, 3.4).at(7.8, 0, 8.2),
        palm(stage, 3.8).at(-8, 0, 8),
        crate().turn(y=15).at(7.6, 0, -4.6),
        barrel().at(-7.5, 0, -5.2),
    )
    for x in (-4.5, 0, 4.5):
        stage.add(
            block(1.7, 0.35, 0.7, CLAY).at(x, 0, -8.5),
            *(bush(stage, 0.4, "#739F5E").at(x + side, 0.3, -8.5) for side in (-0.4, 0.4)),
            shadow=False
        )
    return stage
