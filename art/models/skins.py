"""The fighters' skins. Each has an outline of its own, also from above and behind, where the player sees it most."""

import numpy as np
from figure import GOLD, INK, STEEL, TRUNK, WHITE, arms_past, belt, body, brow, draped, ears, eye, fists, flexible, grin
from figure import head, neckline, nose, on_both, on_head, on_shins, patch, physique, ribbon, rigid, shoes, skull
from figure import sleeve
from modelling.fields import above, below, beyond, blend, blob, both_sides, decal, limb, outside, sculpt
from modelling.mesh import join
from modelling.shapes import ball, band, box, curve, cylinder, hull, lathe, loft, oval, plate, slab, spike, star, tube

SIDEWAYS = (1, 0, 0)


def rookie():
    skin, hair, jacket, red = "#FFC79A", "#F2701F", "#2483FF", "#F53B3B"
    shape, face = physique(arms=1.08, thighs=1.04, calves=1.1), skull()
    suit = body(shape, jacket).paint(WHITE, below(0.9), TRUNK).paint(skin, arms_past(0.06))
    suit = suit.paint(WHITE, *neckline(0.98, 2.1)).paint(skin, *neckline(1.1, 2.1)).paint(skin, above(1.345), TRUNK)
    badge = decal(shape, patch(star(0, 1.14, 0.11, 0.052), GOLD), 3).turn(y=180)
    sash = belt(shape, 0.865, 0.94, GOLD) + ball((0.04, 0.036, 0.03), GOLD, 6, 3).at(0, 0.9, 0.175)
    sash += ribbon([(0.01, 0.9, 0.18), (0.07, 0.86, 0.21), (0.09, 0.72, 0.19)], 0.036, GOLD, count=4).pair()

    locks = [
        spike((0, 0.12, 0.08), (0, 0.25, 0.14), (0.02, 0.28, 0.29), 0.1, hair, up=SIDEWAYS),
        spike((0, 0.13, 0), (0, 0.26, 0), (-0.03, 0.35, 0.1), 0.115, hair, up=SIDEWAYS),
        spike((0, 0.11, -0.08), (0, 0.22, -0.15), (0.02, 0.32, -0.14), 0.11, hair, up=SIDEWAYS),
        spike((0, 0.07, -0.12), (0, 0.13, -0.23), (0, 0.22, -0.29), 0.09, hair, up=SIDEWAYS),
        spike((0.08, 0.12, 0.05), (0.14, 0.21, 0.07), (0.17, 0.28, 0.17), 0.09, hair).pair(),
        spike((0.08, 0.11, -0.06), (0.17, 0.18, -0.09), (0.23, 0.26, -0.08), 0.09, hair).pair(),
    ]
    headband = band(0.226, -0.038, 0.036, jacket, 14, 0.035).turn(x=-13).at(0, 0.084, -0.016)
    headband += ball(0.04, jacket, 6, 3).at(0, 0.035, -0.24)
    headband += ribbon([(0, 0.035, -0.24), (0.08, 0.05, -0.36), (0.17, -0.08, -0.4)], 0.045, WHITE, (0, 1, -0.5))
    headband += ribbon([(0, 0.035, -0.24), (-0.06, 0, -0.33), (-0.12, -0.14, -0.36)], 0.045, WHITE, (0, 1, -1))
    features = (eye(face, y=-0.005) + brow(face, "#A8431A")).pair() + nose(skin) + ears(skin) + grin(face)
    scalp = head(face, skin).paint(hair, beyond((0, 0, 0), (0, 1, -0.6)))
    return join(
        [
            flexible(suit + badge),
            draped(sash),
            on_head(scalp, *locks, headband, features),
            fists(skin, cuff=red),
            shoes(red, WHITE),
        ]
    )


def boxer():
    skin, hair, trunks = "#B06F43", "#4B3052", "#9B3DF0"
    shape, face = physique(chest=1.12, arms=1.18, thighs=0.95, calves=0.95), skull(1.12)
    pectorals = both_sides(blob((0.105, 1.17, 0.115), (0.12, 0.085, 0.1)))
    shorts = both_sides(limb((0.125, 0.76, 0), (0.14, 0.63, 0), 0.132, 0.13))
    shape = blend(0.02, shape, pectorals, shorts)
    suit = (
        body(shape, skin, 1100)
        .paint(GOLD, below(0.9), above(0.54), TRUNK)
        .paint(trunks, below(0.9), above(0.59), TRUNK)
    )
    title = belt(shape, 0.85, 0.98, "#E32B3E", 0.025)
    medal = lathe([(0.115, -0.03), (0.11, 0.015), (0.08, 0.025), (0, 0.03)], [GOLD, GOLD, "#F09A12"], 10, 30).turn(x=90)
    title += (medal + plate(star(0, 0, 0.07, 0.033), WHITE).at(z=0.033)).at(0, 0.915, 0.18)
    title += ball((0.05, 0.045, 0.02), GOLD, 6, 3).turn(y=55).at(0.175, 0.915, 0.11).pair()
    towel = tube(
        curve([(0, 1.34, -0.125), (0.2, 1.36, -0.13), (0.17, 1.36, 0.22), (0.13, 1.15, 0.235)], 6),
        [0.05] * 5 + [0.03],
        WHITE,
        5,
    )

    curl = ball(0.125, hair, 6, 4)
    curls = curl.at(z=0.18).around(8).turn(x=-20)
    afro = join(
        [
            curls.at(0, 0.15, -0.06),
            curl.scale(1.05).at(z=0.09).around(4, 45).turn(x=-20).at(0, 0.245, -0.085),
            curl.at(0.085, 0, -0.17).pair(),
        ]
    )
    sweatband = band(0.228, -0.03, 0.03, GOLD, 14, 0.035).turn(x=-20).at(0, 0.06, -0.012)
    features = (
        (eye(face, y=-0.01) + brow(face, hair, 0.021, -0.006)).pair()
        + nose(skin, 1.25)
        + ears(skin)
        + grin(face, 0.085, 0.055, 0)
    )
    return join(
        [
            flexible(suit),
            draped(title),
            rigid("Chest", towel.pair()),
            on_head(head(face, skin).without(beyond((0, 0.1, 0), (0, 1, -0.5))), afro, sweatband, features),
            fists(skin, WHITE, WHITE),
            on_shins(
                [(0.085, 0.15), (0.104, 0.29), (0.112, 0.3), (0.112, 0.345), (0.07, 0.35)], [GOLD, WHITE, WHITE, WHITE]
            ),
            shoes(GOLD, WHITE),
        ]
    )


def ninja():
    cloth, dark, skin, scarf = "#4F49B8", "#2E2A66", "#FFCFA3", "#FF3355"
    shape, face = physique(chest=0.92, belly=0.92, arms=0.88, thighs=1.16, calves=0.92), skull(0.92)
    suit = (
        body(shape, cloth).paint(dark, arms_past(0.08)).paint("#D9DCF2", below(0.37)).paint(dark, *neckline(1.0, 1.9))
    )
    sash = belt(shape, 0.86, 0.96, scarf) + slab(
        [(-0.08, 0), (-0.07, -0.2), (0, -0.26), (0.07, -0.2), (0.08, 0)], 0.02, scarf
    ).turn(x=-8).at(0, 0.88, 0.165)
    wrap = band(0.175, 1.29, 1.4, scarf, 10, 0.06)
    wrap += ribbon(
        [(0.02, 1.35, -0.14), (0.15, 1.42, -0.36), (0.25, 1.15, -0.42), (0.4, 1.2, -0.62)],
        0.085,
        scarf,
        (0, 1, -0.3),
        7,
    )
    wrap += ribbon(
        [(0, 1.34, -0.14), (0.02, 1.3, -0.34), (0.1, 1.05, -0.3), (0.14, 0.96, -0.48)], 0.075, scarf, (0, 1, -1), 6
    )
    blades = slab(star(0, 0, 0.27, 0.085, 4), 0.025, STEEL, WHITE) + slab(oval(0, 0, 0.05, sides=8), 0.045, GOLD)

    hood = head(face, cloth, 440).paint(skin, blob((0, -0.005, 0.2), (0.2, 0.068, 0.2)))
    guard = band(0.222, -0.032, 0.032, dark, 14, 0.035).turn(x=-10).at(0, 0.08, -0.012)
    guard += slab(star(0, 0, 0.06, 0.024, 4), 0.03, GOLD).turn(x=-14).at(0, 0.12, 0.2)
    topknot = tube(
        curve([(0, 0.18, -0.07), (0, 0.42, -0.12), (0, 0.42, -0.34), (0, 0.14, -0.36)], 7),
        (0.04, 0.04, 0.08, 0.095, 0.08, 0.05, 0),
        "#EEF0FF",
        6,
        up=SIDEWAYS,
    )
    topknot += band(0.062, -0.03, 0.03, scarf, 8).turn(x=-20).at(0, 0.24, -0.09)
    return join(
        [
            flexible(suit),
            draped(sash),
            rigid("Chest", wrap, blades.turn(z=38).at(0, 1.1, -0.19)),
            on_head(hood, guard, topknot, (eye(face, "#C01840") + brow(face, INK, 0.014, -0.004)).pair()),
            on_both("LowerArm", sleeve([(0.06, 0.07), (0.098, 0.06), (0.085, 0.26), (0.05, 0.28)], STEEL)),
            fists(skin, dark),
            shoes(dark, scarf),
        ]
    )


def viking():
    skin, beard, tunic, fur, leather = "#FFC4A0", "#D9481F", "#1FA37A", "#F3E6CF", "#7C4A2D"
    shape, face = physique(chest=1.08, belly=1.36, arms=1.15), skull(1.08)
    suit = body(shape, tunic, 900).paint("#4A4E7A", below(0.72), TRUNK).paint(skin, arms_past(0.04))
    girdle = belt(shape, 0.82, 0.92, leather) + box((0.15, 0.12, 0.05), GOLD, 0.018).turn(x=15).at(0, 0.865, 0.245)
    tufts = [
        spike((0, 1.33, 0.08), (0, 1.36, 0.2), (0, 1.22, 0.29), 0.095, fur, count=3, up=(0, 1, 0))
        .turn(y=turn)
        .scale(1.38, 1, 0.95)
        for turn in (62, 90, 118, 158)
    ]
    boards = lathe([(0.22, 0.03), (0, 0.06)], WHITE, 12).turn(y=15)
    for sign in (1, -1):
        boards = boards.paint("#E23B3B", beyond((0, 0, 0), (sign, 0, 0)), beyond((0, 0, 0), (0, 0, sign)))
    rim = lathe([(0, 0), (0.25, 0), (0.25, 0.045), (0.21, 0.045), (0.21, 0.02)], [leather] + [GOLD] * 3, 12, 30)
    shield = boards + rim.turn(y=15) + lathe([(0.07, 0.04), (0.05, 0.095), (0, 0.11)], GOLD, 6)

    helmet = lathe(
        [(0.2, 0.045), (0.238, 0.05), (0.236, 0.11), (0.218, 0.115), (0.175, 0.2), (0.09, 0.255), (0, 0.275)],
        [GOLD] * 3 + [STEEL] * 3,
        12,
    )
    horn = tube(
        curve([(0.17, 0.14, 0), (0.4, 0.13, 0.02), (0.35, 0.42, 0.05)], 6),
        (0.075, 0.072, 0.064, 0.052, 0.032, 0),
        [GOLD] + [WHITE] * 4,
    )
    whiskers = blend(
        0.05,
        blob((0, -0.17, 0.1), (0.2, 0.125, 0.15)),
        limb((0, -0.2, 0.16), (0, -0.37, 0.24), 0.12, 0.035),
        both_sides(blob((0.17, -0.08, 0.04), (0.06, 0.1, 0.09))),
    )
    whiskers = sculpt(whiskers, (-0.3, -0.5, -0.2), (0.3, 0.1, 0.4), 180, beard)
    moustache = spike((0, -0.08, 0.225), (0.1, -0.085, 0.25), (0.18, -0.16, 0.21), 0.042, "#F2702E")
    mouth = ball((0.055, 0.026, 0.02), WHITE, 6, 3).at(0, -0.145, 0.262)
    scalp = head(face, skin, 260).paint(beard, beyond((0, 0, -0.02), (0, 0, -1))).without(above(0.08))
    features = (
        (eye(face, "#2160C4", -0.005) + brow(face, beard, 0.024, -0.006) + moustache).pair() + nose(skin, 1.35) + mouth
    )
    return join(
        [
            flexible(suit),
            draped(girdle, 0.3),
            rigid("Chest", join(tufts).pair(), shield.turn(y=45).turn(x=-86).at(0, 1.06, -0.2)),
            on_head(scalp, (helmet + horn.pair()).turn(x=-9).at(y=0.012), whiskers, features),
            fists(skin, cuff=leather),
            on_shins([(0.07, 0.17), (0.125, 0.2), (0.135, 0.31), (0.08, 0.36)], fur),
            shoes(leather, "#4A2B20"),
        ]
    )


def robot():
    shell, joint, trim, light = "#FFC21F", "#4B5470", "#F4F7FF", "#4DF5FF"
    chest = hull(
        [
            (x * w, y, z * d)
            for x in (1, -1)
            for y, w, d in ((0.99, 0.16, 0.12), (1.08, 0.235, 0.19), (1.28, 0.25, 0.19), (1.34, 0.2, 0.14))
            for w, d in ((w, d - 0.04), (w - 0.04, d))
            for z in (1, -1)
        ],
        shell,
    )
    core = (
        lathe([(0.095, 0), (0.088, 0.025), (0.066, 0.025), (0, 0.04)], [joint, joint, light], 10, 30)
        .turn(x=90)
        .at(0, 1.18, 0.185)
    )
    profile = [(0, 0.94), (0.07, 0.92), (0.045, 1), (0.085, 1.02), (0.085, 1.2), (0.085, 1.26), (0.06, 1.34), (0, 1.39)]
    rocket = lathe(profile, [light, joint, joint, trim, "#F0463C", "#F0463C", "#F0463C"], 8).at(0.105, 0, -0.25)
    waist = lathe([(0.14 - 0.025 * (k % 2), 0.85 + 0.035 * k) for k in range(6)], joint, 10, 30)
    neck = cylinder(0.07, 1.3, 1.42, joint)

    screen = box((0.37, 0.26, 0.04), INK, 0.018).at(0, -0.005, 0.188)
    glance = plate([(0.04, -0.02), (0.14, -0.02), (0.145, 0.085), (0.04, 0.04)], light).at(z=0.211)
    teeth = [
        plate([(x - 0.014, -0.1), (x + 0.014, -0.1), (x + 0.014, -0.06), (x - 0.014, -0.06)], light).at(z=0.211)
        for x in (0.02, 0.06)
    ]
    dial = lathe([(0.095, 0.22), (0.09, 0.27), (0.05, 0.275), (0, 0.3)], [joint, trim, "#F0463C"], 8, 30).turn(z=-90)
    aerial = tube([(0.26, 0.05, 0), (0.3, 0.32, -0.04)], 0.014, joint, 4) + ball(0.045, "#F0463C", 8, 4).at(
        0.3, 0.34, -0.04
    )
    crest = box((0.12, 0.07, 0.36), trim, 0.025).at(0, 0.19, -0.02)
    vents = [box((0.24, 0.024, 0.02), joint).at(0, y, -0.2) for y in (-0.07, -0.01, 0.05)]
    pad = ball((0.14, 0.125, 0.135), trim, 8, 5, 0.25).at(0.03, 0.015, 0)
    forearm = sleeve(
        [(0, 0.04), (0.075, 0.04), (0.1, 0.09), (0.1, 0.15), (0.098, 0.19), (0.088, 0.25), (0, 0.26)],
        [shell] * 3 + [light, shell, shell],
    )
    shin = lathe(
        [(0, -0.27), (0.12, -0.25), (0.112, -0.19), (0.085, -0.06), (0, -0.04)], [joint, trim, shell, shell], 8, 40
    )
    foot = box((0.2, 0.11, 0.26), shell, 0.035).at(0, -0.035, 0.03) + box((0.21, 0.04, 0.26), joint).at(0, -0.1, 0.025)
    return join(
        [
            rigid("Chest", chest, core, rocket.pair()),
            draped(waist),
            rigid("Neck", neck),
            rigid("Hips", box((0.3, 0.16, 0.26), shell, 0.05).at(y=0.8)),
            on_head(
                box((0.46, 0.38, 0.4), shell, 0.06), screen, join([glance, *teeth, dial, aerial]).pair(), crest, *vents
            ),
            on_both("UpperArm", pad, sleeve([(0.052, 0.1), (0.052, 0.29)], joint)),
            on_both("LowerArm", ball(0.072, joint, 8, 4), forearm),
            on_both(
                "UpperLeg",
                ball(0.095, joint, 8, 4),
                lathe([(0, -0.29), (0.075, -0.28), (0.1, -0.1), (0, -0.05)], trim, 8),
            ),
            on_both("LowerLeg", ball(0.082, joint, 8, 4), shin),
            on_both("Foot", ball(0.07, joint, 6, 3).at(y=0.04), foot),
            on_both("Toes", box((0.205, 0.11, 0.14), trim, 0.03).at(0, 0.015, 0.05)),
            fists(STEEL, joint),
        ]
    )


def luchador():
    skin, mask, pink = "#E39A62", "#12C9B4", "#FF3D8E"
    face = skull(1.1)
    shape = blend(
        0.02, physique(chest=1.14, belly=1.05, arms=1.2), both_sides(blob((0.11, 1.17, 0.12), (0.12, 0.085, 0.1)))
    )
    suit = (
        body(shape, skin)
        .paint(mask, below(0.9), TRUNK)
        .paint(pink, below(0.9), both_sides(beyond((0, 0.68, 0), (-0.7, 1, 0))), TRUNK)
    )
    girdle = belt(shape, 0.87, 0.95, GOLD) + slab(star(0, 0.91, 0.085, 0.045), 0.04, WHITE).at(z=0.185)

    rings = []
    for y, width, back in (
        (1.36, 0.12, 0.1),
        (1.32, 0.22, 0.2),
        (1.12, 0.29, 0.27),
        (0.86, 0.35, 0.33),
        (0.72, 0.385, 0.38),
        (0.65, 0.4, 0.41),
    ):
        fall = (1.36 - y) / 0.7
        rings.append(
            [
                (width * t, y - 0.035 * fall * (k % 2), -back * (1 - 0.42 * t * t) - 0.04 * fall * (k % 2))
                for k, t in enumerate(np.linspace(-1, 1, 9))
            ]
        )
    cape = loft(rings, [pink] * 4 + [GOLD], 80, closed=False)
    cape += cape.inside_out().coloured(GOLD)
    cape += slab(star(0, 0, 0.13, 0.06), 0.03, GOLD).turn(x=13).at(0, 1.06, -0.3)
    clasp = tube(curve([(0.11, 1.36, -0.07), (0.17, 1.34, 0.12), (0, 1.27, 0.18)], 4), 0.024, GOLD, 4).pair()

    hood = (
        head(face, mask, 420)
        .paint(WHITE, blob((0, -0.135, 0.2), (0.135, 0.088, 0.14)))
        .paint(skin, blob((0, -0.135, 0.2), (0.112, 0.068, 0.12)))
    )
    flame = patch(
        [
            (0.012, -0.02),
            (0.06, -0.066),
            (0.125, -0.062),
            (0.162, -0.01),
            (0.162, 0.105),
            (0.125, 0.075),
            (0.07, 0.058),
            (0.02, 0.035),
        ],
        pink,
    )
    eyes = decal(face, flame.cut(above(0.03)).cut(beyond((0.14, 0, 0), SIDEWAYS)), 2.5) + eye(face).at(z=0.009)
    fan = [
        spike((0, 0.16, 0), (0, 0.28, 0), (0, 0.39, -0.07), 0.075, colour, 4, 0.55, SIDEWAYS).turn(x=tilt)
        for tilt, colour in ((38, GOLD), (10, pink), (-18, GOLD), (-46, pink), (-74, GOLD))
    ]
    return join(
        [
            flexible(suit),
            draped(girdle + cape, 0.15),
            rigid("Chest", clasp),
            on_head(hood, eyes.pair(), *fan, nose(mask).coloured(mask), grin(face, 0.08, 0.05, 0, -0.11)),
            fists(skin, cuff=GOLD),
            on_shins(
                [(0.085, 0.15), (0.11, 0.33), (0.118, 0.34), (0.118, 0.39), (0.07, 0.395)], [pink, GOLD, GOLD, GOLD]
            ),
            shoes(pink, WHITE),
        ]
    )


def pirate():
    skin, coat, hair, felt = "#F2B183", "#D9263C", "#5A2A22", "#3C3870"
    shape, face = physique(chest=0.94, belly=0.95, arms=0.92), skull(0.92)
    suit = (
        body(shape, coat, 900)
        .paint("#EADBB8", below(0.88), TRUNK)
        .paint(GOLD, *neckline(0.8, 2.9), above(0.88))
        .paint(WHITE, *neckline(0.9, 2.9))
    )
    suit = suit.paint(skin, above(1.345), TRUNK)
    angles = np.radians(np.linspace(50, 310, 11))
    rings = [
        [(r * np.sin(a), y, r * 0.85 * np.cos(a) - drop) for a in angles]
        for r, y, drop in ((0.355, 0.55, 0.04), (0.34, 0.6, 0.035), (0.28, 0.76, 0.02), (0.19, 0.91, 0))
    ]
    tails = loft(rings, [GOLD, coat, coat], closed=False).two_sided()
    girdle = belt(shape, 0.87, 0.96, felt, 0.025) + box((0.11, 0.1, 0.04), GOLD, 0.014).at(0, 0.915, 0.165)

    turns = np.arange(18) * np.pi / 9
    corner = (1 + np.cos(3 * turns)) / 2
    brim = [
        np.column_stack([r * np.sin(turns), y + 0 * turns, r * np.cos(turns)])
        for r, y in (
            (0.19, 0.085),
            (0.25 + 0.1 * corner, 0.12 - 0.02 * corner),
            (0.25 + 0.14 * corner**1.5, 0.25 - 0.11 * corner),
            (0.24 + 0.16 * corner**1.5, 0.28 - 0.11 * corner),
            (0.215 + 0.14 * corner**1.5, 0.265 - 0.1 * corner),
            (0.17, 0.14),
        )
    ]
    hat = loft(brim, [felt, felt, GOLD, GOLD, felt]) + lathe(
        [(0.2, 0.12), (0.18, 0.24), (0.11, 0.31), (0, 0.325)], [coat, felt, felt], 10
    )
    bone = box((0.15, 0.02, 0.012), WHITE)
    emblem = join(
        [
            bone.turn(z=28),
            bone.turn(z=-28),
            ball((0.042, 0.044, 0.02), WHITE, 6, 4).at(y=0.012),
            box((0.016, 0.018, 0.01), INK).at(0.016, 0.012, 0.018).pair(),
        ]
    )
    hat = (hat + emblem.at(0, 0.19, 0.262).turn(y=60)).turn(y=-60)
    hat += spike((0.12, 0.22, 0.02), (0.26, 0.5, -0.08), (0.3, 0.36, -0.36), 0.085, WHITE, 4, 0.4, SIDEWAYS, 5)
    plait = tube(
        [
            (0, 0, -0.17),
            (0, -0.1, -0.24),
            (0.01, -0.19, -0.27),
            (0.02, -0.22, -0.28),
            (0.03, -0.3, -0.31),
            (0.05, -0.42, -0.3),
        ],
        (0.1, 0.09, 0.04, 0.04, 0.07, 0),
        [hair, hair, GOLD, hair, hair],
        up=SIDEWAYS,
    )
    lock = spike((0.18, 0.08, 0.04), (0.24, -0.08, 0.06), (0.19, -0.22, 0.08), 0.055, hair).pair()
    eyepatch = decal(face, patch(oval(-0.088, -0.002, 0.06, 0.056), INK), 2)
    eyepatch += decal(
        face,
        loft(
            [[(x, 0.055 + 0.55 * x + rise, 0) for x in np.linspace(-0.18, 0.1, 8)] for rise in (-0.01, 0.01)],
            INK,
            closed=False,
        ),
        2,
    )
    scalp = head(face, skin, 300).paint(hair, beyond((0, 0, 0.02), (0, 0.6, -1))).without(above(0.13))
    features = (
        eye(face, "#17804F")
        + brow(face, hair, 0.014)
        + eyepatch
        + nose(skin, 0.85)
        + grin(face, 0.062, 0.045, 0.018, lips="#B3122F")
    )

    green = "#35D04A"
    parrot = join(
        [
            tube(
                [
                    (0, -0.1, -0.17),
                    (0, 0.01, -0.05),
                    (0, 0.08, 0),
                    (0, 0.14, 0.015),
                    (0, 0.19, 0.025),
                    (0, 0.225, 0.025),
                ],
                (0, 0.035, 0.062, 0.046, 0.048, 0),
                ["#2483FF", green, green, GOLD, GOLD],
                up=SIDEWAYS,
            ),
            spike((0, 0.175, 0.05), (0, 0.19, 0.11), (0, 0.135, 0.11), 0.026, "#FF7A1F", 4, up=SIDEWAYS, count=3),
            box(0.018, INK).at(0.036, 0.188, 0.04).pair(),
        ]
    )
    return join(
        [
            flexible(suit),
            draped(tails + girdle),
            rigid("LeftShoulder", parrot.turn(y=25).at(0.33, 1.32, -0.04)),
            on_head(scalp, hat.turn(x=-8), plait, lock, features),
            on_both("LowerArm", sleeve([(0.06, 0.14), (0.108, 0.12), (0.092, 0.25), (0.05, 0.27)], GOLD)),
            fists(skin),
            on_shins(
                [(0.085, 0.15), (0.104, 0.3), (0.125, 0.31), (0.135, 0.41), (0.07, 0.4)],
                [felt, "#4E4A85", "#4E4A85", felt],
            ),
            shoes(felt, "#8A5A36"),
        ]
    )


def knight():
    mail, blue, plume = "#6B7594", "#2B50D8", "#F5304A"
    shape = physique(chest=1.06, belly=1.05)
    suit = body(shape, mail, 760).paint(blue, above(0.88), outside(arms_past(-0.04))).paint(STEEL, below(0.42))
    cross = [
        (0.03, 0.03),
        (0.045, 0.11),
        (-0.045, 0.11),
        (-0.03, 0.03),
        (-0.11, 0.045),
        (-0.11, -0.045),
        (-0.03, -0.03),
        (0, -0.15),
        (0.03, -0.03),
        (0.11, -0.045),
        (0.11, 0.045),
    ]
    arms = decal(shape, patch(cross, GOLD).at(y=1.14), 3)
    flap = slab([(-0.12, 0), (-0.125, -0.27), (0, -0.34), (0.125, -0.27), (0.12, 0)], 0.025, blue, GOLD).paint(
        GOLD, both_sides(beyond((0, -0.29, 0), (0.56, -1, 0)))
    )
    flap = flap.turn(x=-9).at(0, 0.89, 0.165)
    tasset = ball((0.06, 0.12, 0.13), STEEL, 6, 4, 0.3).turn(z=14).at(0.225, 0.79, 0)

    profile = [
        (0.12, -0.22),
        (0.215, -0.2),
        (0.232, -0.03),
        (0.21, -0.025),
        (0.21, 0.045),
        (0.243, 0.05),
        (0.24, 0.095),
        (0.226, 0.1),
        (0.185, 0.19),
        (0.09, 0.255),
        (0, 0.27),
    ]
    helm = lathe(profile, [GOLD, STEEL, STEEL, INK, GOLD, GOLD, GOLD, STEEL, STEEL, STEEL], 14)
    helm = helm.paint(STEEL, beyond((0, 0, 0.04), (0, 0, -1)), lambda points: np.abs(points[:, 1] - 0.01) - 0.036)
    visor = hull(
        [
            (x, y, z)
            for side in (1, -1)
            for x, y, z in ((0, -0.03, 0.31), (0, -0.21, 0.245), (side * 0.2, -0.025, 0.12), (side * 0.18, -0.19, 0.11))
        ],
        "#E6EDF8",
    )
    slots = [
        box((0.016, 0.08, 0.02), INK).turn(x=17, y=41).at(x, -0.105, 0.278 - 0.87 * x) for x in (0.045, 0.085, 0.125)
    ]
    glint = plate([(-0.04, -0.018), (0.04, -0.018), (0.042, 0.032), (-0.04, 0.012)], "#7DF3FF").at(z=0.214).turn(y=24)
    crest = tube(
        curve([(0, 0.24, 0), (0, 0.52, 0.02), (0, 0.5, -0.4), (0, 0.06, -0.4)], 8),
        (0.03, 0.07, 0.105, 0.115, 0.11, 0.09, 0.055, 0),
        plume,
        6,
        0.75,
        SIDEWAYS,
    )
    pauldron = lathe(
        [(0, -0.02), (0.17, -0.035), (0.172, 0), (0.158, 0.005), (0.13, 0.085), (0.045, 0.13), (0, 0.2)],
        [mail, GOLD, GOLD, STEEL, STEEL, GOLD],
        10,
        45,
    )
    return join(
        [
            flexible(suit + arms + arms.turn(y=180)),
            draped(join([belt(shape, 0.86, 0.94, GOLD), flap, flap.turn(y=180), tasset.pair()])),
            on_head(helm, visor, join([*slots, glint]).pair(), crest, band(0.06, 0.24, 0.31, GOLD, 8)),
            on_both("UpperArm", pauldron.turn(z=5).at(0.045, 0.025, 0)),
            on_both(
                "LowerArm",
                sleeve(
                    [(0.06, 0.08), (0.112, 0.06), (0.106, 0.1), (0.085, 0.26), (0.05, 0.28)], [GOLD, GOLD, STEEL, STEEL]
                ),
            ),
            on_both("LowerLeg", ball((0.085, 0.08, 0.06), GOLD, 6, 4).at(0, 0, 0.07)),
            fists(STEEL, mail),
            shoes(STEEL, mail, GOLD),
        ]
    )


SKINS = {make.__name__.title(): make for make in (rookie, boxer, ninja, viking, robot, luchador, pirate, knight)}
