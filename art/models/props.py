"""What the prop cards put in a fighter's hand, modelled as the held weapons are."""

from figure import GOLD, INK, STEEL, WHITE
from modelling.fields import beyond
from modelling.mesh import join
from modelling.shapes import ball, box, lathe, oval, slab, star, tube


def bottle():
    glass, label = "#22B565", "#FFF0C8"
    profile = [(0, -0.15), (0.046, -0.15), (0.046, -0.115), (0.034, -0.11), (0.038, 0.08), (0.085, 0.16), (0.098, 0.21)]
    profile += [(0.098, 0.24), (0.098, 0.26), (0.098, 0.36), (0.098, 0.38), (0.098, 0.43), (0.08, 0.45), (0, 0.44)]
    colours = [GOLD] * 3 + [glass] * 4 + ["#FF9A1F", label, "#FF9A1F"] + [glass] * 3
    return lathe(profile, colours, 10) + slab(oval(0, 0.31, 0.032), 0.194, "#FF9A1F")


def fish():
    blue, fin = "#3FA9F0", "#FF8A3D"
    profile = [
        (0.03, -0.06),
        (0.045, 0.08),
        (0.11, 0.24),
        (0.16, 0.4),
        (0.165, 0.52),
        (0.16, 0.545),
        (0.125, 0.65),
        (0.06, 0.73),
        (0, 0.74),
    ]
    trunk = (
        lathe(profile, [blue] * 4 + ["#2567C9"] + [blue] * 3, 10)
        .scale(1, 1, 0.58)
        .paint("#E8F6FF", beyond((-0.03, 0, 0), (-1, 0, 0)))
    )
    tail = slab([(0.03, -0.03), (-0.03, -0.03), (-0.15, -0.22), (0, -0.15), (0.15, -0.22)], 0.03, fin)
    dorsal = slab([(0.09, 0.22), (0.21, 0.22), (0.2, 0.31), (0.26, 0.36), (0.15, 0.52)], 0.024, fin)
    flipper = slab([(0, 0), (-0.09, -0.13), (0.02, -0.15)], 0.016, fin).turn(x=-25).at(-0.03, 0.5, 0.09)
    eye = ball((0.046, 0.046, 0.03), WHITE).at(0.03, 0.63, 0.066) + ball((0.022, 0.022, 0.012), INK, 6).at(
        0.03, 0.635, 0.092
    )
    lips = ball((0.028, 0.036, 0.05), "#FF7D9B", 6).at(0.028, 0.735, 0).pair()
    side = flipper + eye
    return join([trunk, tail, dorsal, lips, side, side.scale(1, 1, -1)]).turn(y=90)


def chair():
    red = "#F0463C"
    rail = [(0.2, -0.1, 0), (0.2, 0.72, 0), (0.175, 0.8, 0), (0.11, 0.84, 0), (0, 0.84, 0)]
    frame = tube(rail, 0.026, STEEL) + tube([(0.15, -0.06, 0.05), (0.15, 0.52, 0.03)], 0.022, STEEL)
    feet = ball(0.036, INK, 6).at(0.2, -0.1, 0) + ball(0.032, INK, 6).at(0.15, -0.06, 0.05)
    rung = tube([(-0.2, 0, 0), (0.2, 0, 0)], 0.028, STEEL)
    seat, back = box((0.37, 0.36, 0.07), red, 0.026).at(0, 0.37, 0), box((0.38, 0.19, 0.06), red, 0.024).at(0, 0.72, 0)
    return join([(frame + feet).pair(), rung, seat, back, slab(star(0, 0.37, 0.11, 0.05), 0.078, WHITE)]).turn(y=90)


PROPS = {"Bottle": bottle, "Fish": fish, "Chair": chair}
