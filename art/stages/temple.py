"""The overgrown court of a sun temple, deep in the jungle."""

from diorama import Diorama, polar, rectangle
from lighting import Light
from modelling.mesh import join
from modelling.shapes import spike
from scenery import block, bush, fronds, mountains, palm, panel, perimeter, squared, tree, turned, urn

STONE, DARK_STONE, MOSS, JADE, GILT, SHADOW = "#BFB08C", "#8A8874", "#6F9E52", "#45A08E", "#D9B55E", "#3D4A48"
LEAVES = ["#4F8F5C", "#62A05E", "#43805C"]


def idol():
    eye = block(0.62, 0.42, 0.1, SHADOW).at(0.58, 1.55, -0.8) + block(0.85, 0.2, 0.3, DARK_STONE).turn(z=12).at(
        0.58, 1.98, -0.82
    )
    ear = block(0.35, 1.1, 0.6, JADE, 0.08).at(1.32, 0.8, -0.2)
    teeth = [block(0.22, 0.22, 0.1, "#E8E2C8").at(x, y, -0.84) for x in (0.14, 0.42) for y in (0.3, 0.62)]
    rays = [
        squared([(0.26, 1.2), (0.32, 1.7), (0, 2.3)], [JADE, GILT]).scale(1, 1, 0.4).turn(z=turn).at(0, 1.45, 0.1)
        for turn in range(-75, 76, 25)
    ]
    nose = squared([(0, 0.98), (0.28, 1), (0.12, 1.85)], STONE).at(z=-0.85)
    return join(
        [
            block(2.4, 2.6, 1.6, STONE, 0.18),
            join([eye, ear, *teeth]).pair(),
            block(1.3, 0.58, 0.06, SHADOW).at(0, 0.28, -0.8),
            nose,
            *rays,
        ]
    )


def column(height):
    profile = [
        (0.5, 0.25),
        (0.44, 0.3),
        (0.43, height * 0.6),
        (0.47, height * 0.6),
        (0.47, height * 0.6 + 0.2),
        (0.42, height * 0.6 + 0.2),
        (0.4, height),
        (0, height + 0.06),
    ]
    return block(1.1, 0.26, 1.1, DARK_STONE) + turned(profile, [STONE, STONE, JADE, JADE, JADE, STONE, MOSS])


def brazier():
    bowl = turned(
        [(0.36, 0), (0.17, 0.25), (0.17, 0.65), (0.46, 0.9), (0.48, 1.02), (0, 0.95)],
        [DARK_STONE, DARK_STONE, GILT, GILT, SHADOW],
        6,
    )
    tongues = [((0, 0), 1.8, 0.26), ((0.18, -0.08), 1.45, 0.16), ((-0.18, -0.05), 1.52, 0.16)]
    return join(
        [
            bowl,
            *(
                spike(
                    (x, 0.98, z),
                    (x * 1.6, 1.25, z),
                    (x + 0.06, top, z),
                    size,
                    [(2, 1.4, 0.4), (2, 0.9, 0.25), (1.8, 0.55, 0.2)],
                )
                for (x, z), top, size in tongues
            ),
        ]
    )


def totem():
    face = panel(0.16, 0.14, SHADOW).at(0.16, 0.42, -0.355).pair() + panel(0.4, 0.1, SHADOW).at(0, 0.15, -0.355)
    return join(
        [
            block(0.7, 0.7, 0.7, STONE, 0.06),
            face,
            (block(0.7, 0.7, 0.7, JADE, 0.06) + face).turn(y=12).at(y=0.7),
            squared([(0.42, 1.4), (0, 1.75)], GILT),
        ]
    )


def build():
    light = Light((0.55, 0.8, -0.35), (0.46, 0.38, 0.24), (0.63, 0.67, 0.73))
    stage = Diorama("Skirmash", (13, 15), light, ("#4FB0B8", "#BFE6C0"), (19, 66))
    stage.spawns = [(0.6, -2.6), (-1.6, 0.2), (1.6, 2.2), (-1.4, 4.8), (-3.2, -0.8), (1.6, 5.6)]

    disc = [polar(2.95, -22.5 * k) for k in range(16)]
    stage.tiles(
        (-7.2, 7.2, -8, 10.4), (12, 15), ["#84A09B", "#7B9896", "#8DA69C", "#84A09B", "#789E88"], "#4F7058", hole=disc
    )
    for outer, inner, colours in (
        (3, 2.8, "#566C6C"),
        (2.8, 2.25, ["#569A8C", "#ABA888"]),
        (2.25, 2.1, "#566C6C"),
        (2.1, 0.95, "#617C7E"),
        (0.95, 0.8, "#987638"),
        (0.8, 0, "#C6A85E"),
    ):
        stage.ring(inner, outer, colours, 16, variation=0.025)
    for turn in range(0, 360, 30):
        stage.ground(
            [polar(1.05, turn - 12), polar(1.05, turn + 12), polar(1.7 if turn % 60 else 2, turn)], "#C6A85E", 3
        )
    for bounds in ((-0.45, -0.15, 0.1, 0.3), (0.15, 0.45, 0.1, 0.3), (-0.32, 0.32, -0.4, -0.25)):
        stage.ground(rectangle(*bounds), "#987638", 3)
    for x, z in (
        (-5.6, 5.8),
        (5.4, -5.5),
        (-4.8, -4.4),
        (5.8, 4.4),
        (1.8, 6.6),
        (-1.6, -6),
        (-6, 0.6),
        (4.2, 0.4),
        (-2.4, 6.9),
    ):
        for layer in (2, 3, 4):
            size, (a, b) = stage.random.uniform(0.3, 0.65), polar(0.45, 120 * layer + 40 * x, x, z)
            stage.ground([polar(size, 360 * k / 7 + 20 * z, a, b) for k in range(7)], stage.vary("#6C9862"), layer)
    stage.specks(50, (-7, 7, -8, 9), 0.1, ["#7FA35E", "#C9B65E"], 5)
    stage.tiles((-12, 12, -12, 14), (6, 6), "#4E8450", hole=rectangle(-7.2, 7.2, -8, 10.4), variation=0.02)
    stage.surround((-12, 12, -12, 14), "#4E8450")

    for (x0, z0), (x1, z1) in perimeter(13.6, 15.6, 9, 10):
        wall = block(0.5, stage.random.uniform(0.25, 0.55), 1.42, stage.vary([STONE, DARK_STONE, "#7C9C68"], 0.06))
        stage.add(wall.turn(y=90 * (z0 == z1) + stage.random.uniform(-3, 3)).at((x0 + x1) / 2, 0, (z0 + z1) / 2))
    stage.obstacle(column(0.95), -3.6, 2.8)
    stage.obstacle(column(0.85), 3.7, -2)

    for level in range(5):
        half = 8 - 1.3 * level
        tier = squared(
            [(half, 0), (half - 0.2, 0.9), (half - 0.1, 0.9), (half - 0.1, 1.2), (half - 1.4, 1.2)],
            [DARK_STONE, JADE, STONE, "#6F9E5A"],
        )
        stage.far(tier.at(0, 1.2 * level, 18.4))
    stage.far(
        (block(3.4, 2.2, 3.4, STONE) + block(4, 0.4, 4, GILT).at(y=2.2) + panel(1.2, 1.7, SHADOW).at(z=-1.71)).at(
            0, 6, 18.4
        )
    )
    stage.far(
        *(
            block(1.6, 0.3, 0.6, stage.vary(STONE)).at(x, 0.3 * step, 9.9 + 0.32 * step)
            for x in (-3.4, 3.4)
            for step in range(9)
        )
    )
    stage.add(idol().at(0, 0, 9.8))
    stage.glow(block(0.26, 0.24, 0.05, "#8CFFD9").at(0.55, 1.63, 8.93).pair())
    for name, x in (("Brazier_A", -2.1), ("Brazier_B", 2.1)):
        stage.prop(name, brazier(), x, 8.7)
        stage.lamp((x, 1.4, 8.2), (0.6, 0.28, 0.02), 3.6)
    stage.prop("Totem_A", totem().turn(y=70), 7.6, 1.2)
    stage.prop("Totem_B", totem().turn(y=-70), -7.6, -0.6)
    stage.prop("Urn_A", urn("#B98058", JADE).scale(1.15), 4.9, 8.7)
    stage.prop("Urn_B", urn("#B98058", GILT).scale(1.15), -4.9, 8.7)
    stage.add(
        *(
            column(height).at(x, 0, z)
            for x, z, height in (
                (6.5, 9, 3),
                (-6.5, 9, 2.2),
                (7.8, 4.4, 2.8),
                (-7.8, 3.6, 3),
                (7.8, -3, 1.6),
                (-7.8, -4, 1.3),
            )
        )
    )

    stage.add(
        *(
            palm(stage, height).at(x, 0, z)
            for x, z, height in ((8.6, 7, 3.8), (-8.8, 6.4, 4), (8.8, -0.8, 4.2), (-9.2, 1, 3.6))
        )
    )
    ferns = [
        (7.7, 2.8),
        (7.8, -5.4),
        (-7.7, 1.6),
        (-7.7, -2.4),
        (-7.6, 6),
        (7.6, 6.4),
        (-5, -8.9),
        (-1.6, -8.8),
        (2, -9),
        (5.4, -8.8),
        (-8, -7),
        (5.6, 10),
        (-5.6, 10),
    ]
    stage.add(
        *(fronds(stage, stage.random.uniform(0.8, 1.1), LEAVES[1], 6, 0.85).at(x, 0, z) for x, z in ferns), shadow=False
    )
    for k in range(20):
        x, z = polar(stage.random.uniform(11, 13), 45 + 270 * k / 19)
        stage.far(bush(stage, 0.9 if z < -8 else 1.7, LEAVES).at(x, 0, z))
    for k in range(12):
        x, z = polar(stage.random.uniform(19, 23), 30 + 300 * k / 11)
        stage.far(tree(stage, stage.random.uniform(7, 10), LEAVES).at(x, 0, z))
    mountains(stage, "#5E9678", "#6FA57C", 10, 44, 17)
    return stage
