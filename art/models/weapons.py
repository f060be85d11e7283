"""The weapons. A worn one is modelled for the left hand, in its space, and covers the fist.

A held one stands along y with the grip at the origin, striking towards -x, and is as long as rig.HELD says.
"""

import numpy as np
from figure import GOLD, INK, STEEL, WHITE, sleeve
from modelling.mesh import join
from modelling.shapes import ball, band, box, curve, cylinder, lathe, loft, plate, slab, star, tube

DARK_STEEL, WOOD, RED = "#59627F", "#E5A559", "#F0323C"


def gauntlet():
    palm = box((0.2, 0.19, 0.225), DARK_STEEL, 0.04).at(0.075, 0.002, 0)
    finger = box((0.12, 0.19, 0.062), GOLD, 0.016)
    stud = lathe([(0.026, 0), (0.016, 0.026), (0, 0.034)], WHITE, 5).turn(z=-90).at(0.058, 0.04, 0)
    fingers = [(finger + stud).at(0.168 - 0.1 * abs(z), -0.006, z) for z in (-0.084, -0.028, 0.028, 0.084)]
    thumb = box((0.15, 0.085, 0.085), GOLD, 0.026).turn(z=-25, y=20).at(0.1, -0.06, 0.098)
    guard = box((0.135, 0.04, 0.185), STEEL, 0.016).at(0.05, 0.098, 0)
    gem = lathe([(0.052, 0), (0.046, 0.016), (0.034, 0.016), (0, 0.036)], [DARK_STEEL, DARK_STEEL, RED], 6, 20).at(
        0.05, 0.116, 0
    )
    cuff = sleeve(
        [(0, -0.12), (0.122, -0.145), (0.126, -0.11), (0.112, -0.105), (0.098, 0)], [INK, STEEL, STEEL, DARK_STEEL], 10
    )
    return join([palm, *fingers, thumb, guard, gem, cuff]).scale(1.03, 1.1, 1.1)


def boxing_glove():
    mitt = ball((0.15, 0.132, 0.138), RED, 18, 12, 0.2).at(0.112, 0, 0)
    thumb = ball((0.052, 0.095, 0.052), RED, 10, 7).turn(z=-100, y=-12).at(0.09, -0.04, 0.135)
    cuff = sleeve(
        [(0, -0.12), (0.108, -0.125), (0.116, -0.09), (0.116, -0.055), (0.11, 0.01)], [RED, WHITE, GOLD, WHITE], 16
    )
    badge = slab(star(0, 0, 0.066, 0.032), 0.03, WHITE).turn(x=-90, y=-90).at(0.112, 0.12, 0)
    return join([mitt, thumb, cuff, badge]).scale(1.03, 1.06, 1.06)


def wrapped_grip(radius, bottom, top, colours, turns):
    heights = np.linspace(bottom, top, turns + 1)
    return lathe(
        [(0, bottom), *((radius, y) for y in heights), (0, top)], [colours[k % 2] for k in range(turns + 2)], 8
    )


def bat():
    profile = [(0.036, 0.12), (0.052, 0.28), (0.078, 0.46), (0.083, 0.52), (0.086, 0.56), (0.088, 0.62), (0.092, 0.78)]
    barrel = lathe([*profile, (0.07, 0.835), (0, 0.85)], [WOOD, WOOD, RED, WHITE, RED, WOOD, WOOD, WOOD], 12)
    knob = ball((0.062, 0.032, 0.062), WOOD, 8, 4).at(y=-0.285)
    return join([barrel.scale(1.25, 1, 1.25), wrapped_grip(0.04, -0.28, 0.14, (INK, "#3E5BD8"), 7), knob])


def frying_pan():
    profile = [
        (0, -0.04),
        (0.09, -0.04),
        (0.11, -0.04),
        (0.185, -0.04),
        (0.235, 0.035),
        (0.25, 0.045),
        (0.222, 0.045),
        (0.175, -0.015),
        (0, -0.015),
    ]
    dish = lathe(profile, [STEEL, DARK_STEEL, STEEL, RED, STEEL, STEEL, "#3A3A52", "#3A3A52"], 24, 35)
    white = [
        (r * np.cos(k * np.pi / 6), r * np.sin(k * np.pi / 6))
        for k, r in enumerate([0.14, 0.135, 0.11, 0.125, 0.14, 0.125] * 2)
    ]
    egg = slab(white, 0.02, WHITE).turn(x=-90).at(y=-0.008) + ball((0.058, 0.04, 0.058), "#FFB400", 10, 4).at(
        0.015, 0, 0.01
    )
    neck = box((0.03, 0.2, 0.06), STEEL, 0.008).at(0.015, 0.23, 0)
    handle = lathe([(0, -0.15), (0.04, -0.135), (0.046, -0.08), (0.036, 0.14), (0.044, 0.17), (0, 0.18)], INK, 8)
    return join([(dish + egg).turn(z=-90).at(y=0.54), neck, handle])


def staff():
    profile = [
        (0.036, 0.56),
        (0.058, 0.57),
        (0.058, 0.61),
        (0.048, 0.62),
        (0.048, 0.73),
        (0.068, 0.75),
        (0.072, 0.8),
        (0.045, 0.84),
        (0, 0.85),
    ]
    cap = lathe(profile, [GOLD, GOLD, GOLD, "#19C2A0", GOLD, GOLD, GOLD, GOLD], 8, 40)
    shaft = cylinder(0.038, -0.58, 0.58, RED) + band(0.05, 0.3, 0.35, GOLD, 8) + band(0.05, -0.45, -0.4, GOLD, 8)
    pole = join([shaft, cap, cap.scale(1, -1, 1)]).scale(1.35, 1, 1.35)
    return join([pole.at(y=0.1), wrapped_grip(0.056, -0.3, 0.4, (INK, WHITE), 7)])


def katana():
    rings = []
    for y, width in ((0.13, 1), (0.35, 1), (0.55, 1), (0.72, 1), (0.86, 0.92), (0.95, 0)):
        back = 0.04 + 0.13 * (y - 0.13) ** 2
        section = ((0.015, -0.022), (-0.05, -0.034), (-0.125, 0), (-0.05, 0.034), (0.015, 0.022))
        rings.append([(back + x * width, y, z * width) for x, z in section])
    blade = loft(rings, "#8099C8", 25)
    blade = blade.paint("#FFFFFF", lambda points: points[:, 0] + 0.025 - 0.13 * (points[:, 1] - 0.13) ** 2)
    guard = lathe([(0, 0.11), (0.1, 0.112), (0.1, 0.136), (0.05, 0.14), (0.048, 0.18), (0, 0.18)], GOLD, 8, 40).scale(
        1.1, 1, 0.85
    )
    pommel = ball((0.048, 0.034, 0.048), GOLD, 8, 4).at(y=-0.285)
    tassel = tube(curve([(0, -0.3, 0), (0.03, -0.37, 0), (0.12, -0.4, 0)], 4), (0.01, 0.012, 0.036, 0), RED)
    return join([blade, guard, wrapped_grip(0.038, -0.28, 0.11, ("#6A35D6", WHITE), 7), pommel, tassel])


def guitar():
    half = [
        (0.04, 0.5),
        (0.09, 0.5),
        (0.125, 0.39),
        (0.175, 0.43),
        (0.195, 0.53),
        (0.155, 0.64),
        (0.17, 0.7),
        (0.235, 0.78),
        (0.235, 0.87),
        (0.15, 0.94),
    ]
    outline = half + [(0, 0.955)] + [(-x, y + (0.06 if 0.38 < y < 0.45 else 0)) for x, y in reversed(half)]
    pink = "#FF3D9A"
    bolt = [(0.02, 0.56), (0.11, 0.56), (0.04, 0.7), (0.12, 0.7), (-0.07, 0.91), (-0.02, 0.76), (-0.1, 0.76)]
    parts = [
        slab(outline, 0.09, pink, WHITE),
        plate(bolt, GOLD).at(z=0.048).turn(y=180),
        plate([(-0.09, 0.53), (0.12, 0.53), (0.1, 0.66), (0.16, 0.8), (0.06, 0.78), (-0.08, 0.74)], WHITE).at(z=0.048),
        box((0.07, 0.76, 0.05), WOOD, 0.014).at(0, 0.2, 0.025),
        box((0.062, 0.74, 0.012), "#4A2A22").at(0, 0.21, 0.054),
        slab([(-0.035, -0.16), (-0.065, -0.27), (0.02, -0.34), (0.06, -0.29), (0.045, -0.16)], 0.045, pink, WHITE).at(
            z=0.02
        ),
        *(box((0.11, 0.035, 0.024), colour).at(0, y, 0.055) for y, colour in ((0.63, INK), (0.71, INK), (0.82, GOLD))),
        *(box((0.005, 1.02, 0.005), WHITE).at(x, 0.31, 0.07) for x in (-0.018, 0, 0.018)),
        *(ball(0.018, GOLD, 5).at(0.07, y, 0.02) for y in (-0.19, -0.235, -0.28)),
        *(cylinder(0.02, 0, 0.025, GOLD, 6).turn(x=90).at(x, y, 0.045) for x, y in ((0.17, 0.85), (0.12, 0.89))),
    ]
    return join(parts).turn(y=90)


def hammer():
    profile = [
        (0.15, 0),
        (0.15, 0.05),
        (0.165, 0.055),
        (0.165, 0.09),
        (0.15, 0.095),
        (0.15, 0.15),
        (0.19, 0.18),
        (0.19, 0.255),
        (0.16, 0.28),
        (0, 0.28),
    ]
    face = lathe(profile, ["#7A4DE8", GOLD, GOLD, GOLD, "#7A4DE8", DARK_STEEL, STEEL, STEEL, STEEL], 8, 25).turn(z=90)
    badge = slab(star(0, 0, 0.085, 0.04), 0.34, WHITE)
    top = lathe([(0.06, 0.13), (0.055, 0.17), (0, 0.22)], GOLD, 6, 25)
    shaft = cylinder(0.038, 0.1, 0.6, "#8A4F2B") + band(0.06, 0.5, 0.6, GOLD, 8) + ball(0.062, GOLD, 8, 4).at(y=-0.29)
    return join(
        [join([face.pair(), badge, top]).at(y=0.72), shaft, wrapped_grip(0.044, -0.26, 0.16, (INK, "#7A4DE8"), 7)]
    )


WORN = {"Gauntlet": gauntlet, "Boxing_Gloves": boxing_glove}
HELD = {"Bat": bat, "Frying_Pan": frying_pan, "Staff": staff, "Katana": katana, "Guitar": guitar, "Hammer": hammer}
