"""A sparring deck in the garden of a mountain school, under cherry trees."""

from diorama import Diorama, polar, rectangle
from lighting import Light
from modelling.mesh import join, rgb
from modelling.shapes import loft, oval
from scenery import TIMBER, barrel, beam, block, bush, mountains, panel, perimeter, sign, squared, tree, turned

LACQUER, DARK_WOOD, PAPER, SLATE, BRASS, STONE = "#C4553F", "#85593F", "#F6EBD2", "#5B7088", "#E2B04F", "#A9A9A6"
BLOSSOM = ["#F4B6C6", "#F8CAD4", "#EEA5BC"]


def roof(width, depth, height):
    """Hipped, in courses of tiles, with eaves that sweep up at the corners."""
    rings = []
    for inset, y, sweep in (
        (0.5, 0, 0),
        (0, 0, 0.35),
        (0, 0.14, 0.4),
        (0.2, 0.25, 0.15),
        (0.45, 0.48, 0),
        (0.72, 0.9, 0),
        (1, 1.5, 0),
    ):
        x, z = (width - inset * depth * 0.8) / 2, depth * (1 - inset) / 2
        side = [(-x, sweep, z), (-x * 0.65, 0, z), (x * 0.65, 0, z), (x, sweep, z), (x, 0, 0)]
        rings.append([(sign * a, y * height / 1.5 + lift, sign * b) for sign in (1, -1) for a, lift, b in side])
    return loft(rings, [DARK_WOOD, PAPER, SLATE, rgb(SLATE) * 1.1, SLATE, rgb(SLATE) * 1.1], 10)


def hall():
    lattice = [panel(0.035, 1.5, DARK_WOOD).at(x, 0.85, -0.02) for x in (-0.45, 0, 0.45)]
    lattice += [panel(1.8, 0.035, DARK_WOOD).at(0, y, -0.02) for y in (1.2, 1.6, 2)]
    screen = join([panel(1.8, 1.5, PAPER).at(0, 0.85, -0.01), *lattice])
    scroll = panel(1, 1.7, "#F0DDB0").at(0, 0.7, -0.01) + sign(oval(0, 1.75, 0.34, sides=12), LACQUER).at(z=-0.02)
    scroll += join(
        panel(width, 0.07, DARK_WOOD).at(0, y, -0.02) for width, y in ((0.55, 1.18), (0.38, 1.03), (0.55, 0.88))
    )
    front = [
        scroll,
        *(screen.at(x) for x in (-4, -2, 2, 4)),
        *(block(0.24, 2.9, 0.24, LACQUER).at(x, 0, -0.1) for x in range(-5, 6, 2)),
    ]
    return join(
        [
            block(10, 3, 4, "#B98A5E").at(z=2),
            *front,
            roof(12.6, 6.4, 2).at(0, 2.85, 2),
            block(7.8, 0.25, 0.3, BRASS).at(0, 4.75, 2),
        ]
    )


def pagoda():
    storeys = [
        (block(2.6, 2, 2.6, PAPER) + roof(5.4, 5, 1.2).at(y=1.8)).scale(1 - 0.14 * k).at(y=2.3 * k - 0.12 * k * k)
        for k in range(3)
    ]
    return join([*storeys, turned([(0.15, 6), (0, 8)], BRASS, 4)])


def gong():
    frame = block(0.14, 1.75, 0.14, LACQUER).at(0.8).pair() + block(2.1, 0.15, 0.2, DARK_WOOD).at(y=1.72)
    disc = turned(
        [(0, -0.04), (0.62, -0.04), (0.6, 0.04), (0.45, 0.03), (0.2, 0.05), (0, 0.14)],
        [BRASS, BRASS, "#C08D38", BRASS, "#F6D580"],
        12,
    )
    return join([frame, disc.turn(x=-90).at(y=0.95), block(0.04, 0.25, 0.04, PAPER).at(0.2, 1.5, 0).pair()])


def drum():
    shell = turned(
        [(0, -0.4), (0.42, -0.4), (0.46, -0.32), (0.55, 0), (0.46, 0.32), (0.42, 0.4), (0.16, 0.4), (0, 0.4)],
        [PAPER, DARK_WOOD, LACQUER, LACQUER, DARK_WOOD, PAPER, LACQUER],
        10,
    )
    return shell.turn(x=-65).at(y=0.85) + beam((0.5, 0, 0), (0.25, 0.6, 0), 0.09, DARK_WOOD).pair()


def dummy():
    post = turned(
        [
            (0.36, 0),
            (0.34, 0.12),
            (0.16, 0.14),
            (0.16, 0.65),
            (0.22, 0.67),
            (0.22, 1.05),
            (0.16, 1.07),
            (0.17, 1.55),
            (0, 1.6),
        ],
        [DARK_WOOD] * 2 + [TIMBER] + ["#E5D09A"] * 3 + [TIMBER] * 2,
    )
    return join(
        [
            post,
            beam((0, 1.25, 0), (0.32, 1.32, -0.45), 0.05, DARK_WOOD).pair(),
            beam((0, 0.5, 0), (0, 0.45, -0.5), 0.05, DARK_WOOD),
        ]
    )


def stone_lantern():
    profile = [
        (0.26, 0),
        (0.12, 0.2),
        (0.11, 0.6),
        (0.27, 0.72),
        (0.17, 0.73),
        (0.17, 1),
        (0.4, 1),
        (0.1, 1.24),
        (0, 1.42),
    ]
    return squared(profile, [STONE] * 4 + [(1.5, 1.25, 0.7)] + [STONE] * 3)


def build():
    light = Light((0.55, 0.8, -0.42), (0.46, 0.39, 0.25), (0.66, 0.66, 0.78))
    stage = Diorama("Versus", (9, 11), light, ("#6FB1EE", "#FBE3DA"), (16, 75))
    stage.spawns = [(1.25, -1.25), (-1.25, 1.25)]

    mats = (-2.7, 2.7, -3.6, 3.6)
    stage.tiles((-5, 5, -6, 8.4), (4, 30), ["#CDA576", "#C69D6E", "#D2AC7E"], "#B08A5E", 0.37, rectangle(*mats))
    for column in range(3):
        for row in range(4):
            x, z = -2.7 + 1.8 * column, -3.6 + 1.8 * row
            across = (column + row) % 2
            stage.tiles(
                (x, x + 1.8, z, z + 1.8),
                (1, 2) if across else (2, 1),
                "#BDC294" if across else "#B0B886",
                variation=0.02,
            )
            stage.line(
                *(((x, z + 0.9), (x + 1.8, z + 0.9)) if across else ((x + 0.9, z), (x + 0.9, z + 1.8))),
                0.035,
                "#98A36E",
                2
            )
    for x in (-2.7, -0.9, 0.9, 2.7):
        stage.line((x, -3.6), (x, 3.6), 0.07, "#7C8F68", 2)
    for z in (-3.6, -1.8, 0, 1.8, 3.6):
        stage.line((-2.7, z), (2.7, z), 0.07, "#7C8F68", 2)
    for start, end in perimeter(5.6, 7.4, 1, 1):
        stage.line(start, end, 0.22, "#A85A48", 3, True)
        stage.ground(rectangle(start[0] - 0.2, start[0] + 0.2, start[1] - 0.2, start[1] + 0.2), BRASS, 4)
    stage.ring(1.22, 1.38, "#B5624D", 30, 3)
    stage.ring(0, 1.22, "#DDD6AB", 30, 3)
    for turn in range(0, 360, 72):
        stage.ground(
            [
                polar(0.16, turn),
                polar(0.62, turn - 27),
                polar(0.95, turn - 15),
                polar(1.04, turn),
                polar(0.95, turn + 15),
                polar(0.62, turn + 27),
            ],
            "#D69C88",
            4,
        )
    stage.specks(70, (-7, 7, -8, 8), 0.07, BLOSSOM, 5)
    stage.specks(40, (2.5, 6, 0, 7), 0.07, BLOSSOM, 5)

    stage.tiles((-6.6, 6.6, -7.6, 8.4), (6, 8), "#D9D2C0", hole=rectangle(-5, 5, -6, 8.4), variation=0)
    stage.tiles((-12, 12, -12, 15), (8, 9), "#93B577", hole=rectangle(-6.6, 6.6, -7.6, 8.4), variation=0.015)
    stage.surround((-12, 12, -12, 15), "#93B577")
    for k in range(5):
        stage.ground(
            [polar(0.5, 60 * side + 20 * k, 0.3 * (k % 2) - 0.15, -6.7 - 1.1 * k) for side in range(6)],
            stage.vary(STONE),
            2,
        )
    for inset in (0.3, 0.65, 1, 1.35):
        for start, end in perimeter(10 + 2 * inset, 12 + 2 * inset, 1, 1):
            if start[1] < 0 or end[1] < 0:
                stage.line(start, end, 0.05, "#C4BBA6")

    post = squared([(0.09, 0), (0.09, 0.56), (0.12, 0.58), (0, 0.74)], [LACQUER, BRASS, BRASS])
    for (x0, z0), (x1, z1) in perimeter(9.4, 11.4, 5, 6):
        stage.add(post.at(x0, 0, z0), beam((x0, 0.45, z0), (x1, 0.45, z1), 0.06, LACQUER))

    stage.add(hall().at(z=8.4), block(10.8, 0.3, 0.9, "#A9794E").at(z=7.95), block(2.4, 0.15, 0.4, STONE).at(z=7.3))
    for x in (-3, -1, 1, 3):
        stage.glow(
            turned(
                [(0, 0), (0.12, 0), (0.23, 0.14), (0.23, 0.34), (0.12, 0.48)],
                ["#C8553F", "#FF9B62", "#FFB878", "#FF9B62"],
                6,
            ).at(x, 1.95, 7.9)
        )
        stage.lamp((x, 1.7, 7.6), (0.45, 0.32, 0.12), 2.8)
    stage.prop("Gong", gong().turn(y=12), 2.3, 6.7)
    stage.prop("Drum", drum().turn(y=-15), -2.1, 6.7)
    stage.prop("Dummy_A", dummy().turn(y=-30), -3.9, 6.6)
    stage.prop("Dummy_B", dummy().turn(y=70), 5.5, 1.2)
    stage.prop("Dummy_C", dummy().turn(y=-70), -5.5, -0.8)
    stage.prop("Barrel", barrel("#E5D09A", DARK_WOOD), 4.1, 6.6)
    stage.add(*(stone_lantern().at(x, 0, z) for x, z in ((5.7, 4.6), (-5.7, 3.2), (5.7, -3), (-5.7, -4.4))))

    stage.add(
        *(
            tree(stage, size, BLOSSOM).at(x, 0, z)
            for x, z, size in ((7.2, 6.6, 4), (-7, 6.8, 3.7), (7.6, 0, 4.2), (-8, 0.5, 3.8), (9, -6, 3.6))
        )
    )
    for x, z in (
        (6.9, 3),
        (7.2, -4),
        (-7, 4),
        (-7, -2.6),
        (-7.2, -6),
        (2, -8.1),
        (-2.2, -8.2),
        (4.8, -8),
        (-4.9, -8.3),
    ):
        stage.add(bush(stage, stage.random.uniform(0.5, 0.7), "#6B9A62").at(x, 0, z), shadow=False)
        stage.add(bush(stage, 0.3, STONE).at(x + 0.5, 0, z - 0.55), shadow=False)
    pine = turned(
        [(0.12, 0), (0.1, 0.2), (0.36, 0.18), (0.14, 0.55), (0.26, 0.53), (0, 1.05)], [DARK_WOOD] + ["#56866A"] * 4, 5
    )
    for k in range(26):
        x, z = polar(stage.random.uniform(20, 30), 360 * k / 26)
        stage.far(pine.scale(stage.random.uniform(3.5, 6)).at(x, 0, z))
    gate = (
        block(0.4, 4, 0.4, LACQUER).at(1.8).pair()
        + block(4.8, 0.3, 0.3, LACQUER).at(y=3.1)
        + block(5.8, 0.35, 0.6, DARK_WOOD).at(y=4)
    )
    stage.far(
        pagoda().at(-11, 0, 15),
        gate.at(z=-18),
        *(tree(stage, 4.5, BLOSSOM).at(x, 0, z) for x, z in ((10, 13), (-6, -18), (6, -19), (-14, -5), (15, 3)))
    )
    mountains(stage, "#8197BC", "#FFFFFF")
    return stage
