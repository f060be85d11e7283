"""What the skins share: a body to paint, fists, shoes, a head and its features, and binding them to the skeleton.

The body and what it wears are modelled in the rest pose. A head is modelled about its centre; a fist, a sleeve or a
shoe for the left side, and `on_both` mirrors it.
"""

import numpy as np
import rig
from modelling.fields import below, beyond, blend, blob, both_sides, decal, limb, outside, sculpt
from modelling.mesh import Mesh, dot, join, mix, ramp
from modelling.shapes import ball, curve, lathe, loft, oval, plate, tube

INK, WHITE, GOLD, STEEL = "#241B3A", "#FBF7EF", "#FFC531", "#C3CEDF"
REST = {name: np.array(matrix) for name, matrix in rig.rest_matrices().items()}
SHOULDER, ARM = REST["LeftUpperArm"][:3, 3], REST["LeftUpperArm"][:3, 0]
LEG_X, HIP_Y, KNEE_Y = *REST["LeftUpperLeg"][:2, 3], REST["LeftLowerLeg"][1, 3]
FRONT = beyond((0, 0, 0), (0, 0, 1))


def along_arm(distance):
    return SHOULDER + ARM * distance


def arms_past(distance):
    """The arms from this far beyond the shoulders."""
    end, sleeve = beyond(along_arm(distance), ARM), limb(SHOULDER, along_arm(0.8), 0.155, 0.2)
    return both_sides(lambda points: np.maximum(end(points), sleeve(points)))


TRUNK = outside(arms_past(0.2))


def neckline(bottom, slope):
    """The fields of a V that opens upwards from a height on the breastbone."""
    return beyond((0, bottom, 0), (-slope, 1, 0)), beyond((0, bottom, 0), (slope, 1, 0)), FRONT


def physique(chest=1.0, belly=1.0, arms=1.0, thighs=1.0, calves=1.0):
    """The field of a body from neck to wrists and ankles; each argument scales a girth."""
    trunk = blend(
        0.09,
        blob((0, 1.15, 0.005), (0.245 * chest, 0.175, 0.175 * chest)),
        blob((0, 0.97, 0.16 * (belly - 1)), (0.18 * belly, 0.17, 0.145 * belly)),
        blob((0, 0.82, -0.01), (0.2, 0.11, 0.15)),
        limb((0, 1.28, -0.02), (0.2, 1.255, -0.01), 0.055, 0.06),
    )
    arm = blend(
        0.03,
        blob(along_arm(0.015) - (0, 0.012, 0), 0.108 * arms),
        limb(along_arm(0.14), along_arm(0.29), 0.09 * arms, 0.069 * arms),
        limb(along_arm(0.40), along_arm(0.29), 0.085 * arms**0.6, 0.067 * arms),
        limb(along_arm(0.40), along_arm(0.57), 0.085 * arms**0.6, 0.062),
    )
    leg = blend(
        0.03,
        limb((LEG_X - 0.01, 0.74, 0), (LEG_X + 0.003, KNEE_Y, 0.005), 0.116 * thighs, 0.093 * thighs),
        limb((LEG_X + 0.003, 0.36, -0.01), (LEG_X, 0.14, 0), 0.094 * calves, 0.058),
    )
    return both_sides(blend(0.035, trunk, arm, leg, limb((0, 1.25, 0), (0, 1.42, 0.01), 0.088, 0.08)))


def body(field, colour, triangles=1100):
    """With a loop of edges at each elbow and knee."""
    mesh = sculpt(field, (-0.9, 0, -0.35), (0.9, 1.56, 0.42), triangles, colour, 0.016)
    return mesh.cut(arms_past(rig.UPPER_ARM), snap=0.015).cut(below(KNEE_Y), snap=0.015)


def _weighted(mesh, shares):
    weights = np.zeros((len(mesh) * 3, len(rig.BONES)))
    for bone, share in shares:
        weights[:, rig.INDEX[bone]] += share
    return Mesh(np.dstack([mesh.corners, weights.reshape(len(mesh), 3, -1)]))


def _chain(share, bones, passed):
    """Hands a share down a chain of bones; `passed` says how far past each joint the points are, from 0 to 1."""
    for bone, onward in zip(bones, [*passed, 0]):
        yield bone, share * (1 - onward)
        share = share * onward


def _spine(share, y):
    joints = [ramp(0.86, 1.02, y), ramp(0.98, 1.16, y), ramp(1.31, 1.37, y), ramp(1.35, 1.43, y)]
    return _chain(share, ["Hips", "Spine", "Chest", "Neck", "Head"], joints)


def flexible(mesh):
    """Binds the body, or something that clings to it."""
    x, y, z = mesh.points.T
    reach, lift, _ = dot(np.column_stack([np.abs(x), y, z]) - SHOULDER, REST["LeftUpperArm"][:3, :3]).T
    slack = 0.1 * ramp(0.15, 0.3, reach)
    arm = ramp(-0.09, 0.07, reach) * ramp(-0.18 - slack, -0.09 - slack, lift) * ramp(0.14, 0.27, np.abs(x))
    collar = (1 - arm) * ramp(0.08, 0.24, np.abs(x)) * ramp(1.08, 1.24, y)
    leg = (1 - arm) * ramp(-0.09, 0.1, HIP_Y - y + 0.45 * (np.minimum(np.abs(x), 0.2) - LEG_X))
    elbow = ramp(-0.06, 0.06, reach - rig.UPPER_ARM)
    knee, ankle = ramp(0.07, -0.07, y - KNEE_Y), ramp(0.24, 0.13, y)
    shares = list(_spine(1 - arm - collar - leg, y))
    crotch = 0.005 + 0.04 * ramp(0.6, 0.72, y)
    for side, half in (("Left", ramp(-crotch, crotch, x)), ("Right", ramp(crotch, -crotch, x))):
        shares.append((f"{side}Shoulder", collar * half))
        shares += _chain(arm * half, [f"{side}UpperArm", f"{side}LowerArm"], [elbow])
        shares += _chain(leg * half, [f"{side}UpperLeg", f"{side}LowerLeg", f"{side}Foot"], [knee, ankle])
    return _weighted(mesh, shares)


def draped(mesh, follow=0.7):
    """Binds a belt, a skirt or a cape: it follows the spine, and below the hips the thighs in part."""
    x, y, _ = mesh.points.T
    legs, left = follow * ramp(0.88, 0.62, y), ramp(-0.14, 0.14, x)
    thighs = [("LeftUpperLeg", legs * left), ("RightUpperLeg", legs * (1 - left))]
    return _weighted(mesh, [*_spine(1 - legs, np.minimum(y, 1.3)), *thighs])


def rigid(bone, *meshes):
    """Binds meshes that are already in place to one bone."""
    return _weighted(join(meshes), [(bone, 1)])


def on_head(*meshes):
    return rigid("Head", join(meshes).at(*rig.HEAD_CENTRE).transformed(REST["Head"]))


def on_both(bone, *meshes):
    """Puts meshes that are modelled in a left bone's own space on that bone and on its twin."""
    left = join(meshes).transformed(REST[f"Left{bone}"])
    return rigid(f"Left{bone}", left) + rigid(f"Right{bone}", left.scale(-1, 1, 1))


def sleeve(profile, colours, sides=8):
    """A lathe along an arm bone."""
    return lathe(profile, colours, sides, 70).turn(z=-90)


def fist(colour, back=None):
    """In the left hand's space; `back` colours all but the fingers, as a wrap or a fingerless glove does."""
    palm = ball((0.088, 0.092, 0.076), back or colour, 8, 4, 0.35).turn(x=90).at(0.075, 0.005, 0)
    finger = ball((0.056, 0.034, 0.078), colour, 6, 3, 0.3).turn(x=90)
    fingers = [finger.at(0.148 - 0.14 * abs(z - 0.015), -0.006, z) for z in (-0.068, -0.023, 0.023, 0.068)]
    thumb = ball((0.036, 0.068, 0.036), colour, 6, 3, 0.2).turn(z=-115, y=25).at(0.095, -0.052, 0.08)
    return join([palm, *fingers, thumb]).scale(1.03, 1.12, 1.1)


def fists(colour, back=None, cuff=None):
    """A cuff rides on the forearm, since an armed wrist bends a long way."""
    hands = on_both("Hand", fist(colour, back))
    if not cuff:
        return hands
    wrist = sleeve([(0.06, -0.1), (0.094, -0.09), (0.09, -0.01), (0.05, 0.01)], cuff)
    return hands + on_both("LowerArm", wrist.at(rig.LOWER_ARM))


def shoes(colour, sole, toe=None):
    """Chunky shoes that bend at the ball of the foot."""
    # Sections from heel to toe: z, half the width, the height.
    sections = [
        (-0.108, 0, 0.1),
        (-0.095, 0.062, 0.17),
        (-0.02, 0.088, 0.215),
        (0.07, 0.094, 0.18),
        (0.155, 0.104, 0.135),
    ]
    sections += [(0.235, 0.082, 0.115), (0.268, 0, 0.075)]
    rings = []
    for z, width, height in sections:
        side = [(width * 0.96, 0), (width * 1.04, 0.042), (width * 0.85, 0.02 + height * 0.62), (width * 0.42, height)]
        rings.append([(x, y, z) for x, y in side + [(-x, y) for x, y in reversed(side)]])
    shoe = loft(rings, [colour] * 4 + [toe or colour] * 2, 70).paint(sole, below(0.042)).at(LEG_X)

    def bound(side, mesh):
        bend = ramp(rig.BALL - 0.04, rig.BALL + 0.04, mesh.points[:, 2])
        return _weighted(mesh, _chain(1, [f"{side}Foot", f"{side}Toes"], [bend]))

    return bound("Left", shoe) + bound("Right", shoe.scale(-1, 1, 1))


def on_shins(profile, colours, sides=8):
    """A lathe round each shin, with heights from the floor."""
    return flexible(lathe(profile, colours, sides, 70).at(LEG_X, 0, -0.004).pair())


def skull(jaw=1.0):
    return blend(
        0.07, blob((0, 0.02, -0.005), (0.212, 0.2, 0.208)), blob((0, -0.095, 0.035), (0.165 * jaw, 0.115, 0.155))
    )


def head(field, colour, triangles=380):
    return sculpt(field, (-0.3, -0.3, -0.3), (0.3, 0.3, 0.3), triangles, colour)


def ears(colour):
    return ball((0.028, 0.052, 0.04), colour, 6, 3).turn(y=-25).at(0.212, -0.035, 0).pair()


def nose(colour, size=1.0):
    return ball(np.multiply((0.036, 0.028, 0.032), size), mix(colour, "#E2574C", 0.22), 6, 4).at(0, -0.052, 0.205)


def patch(outline, colour):
    """A flat shape as a fan about its middle, so that it can follow a curved surface."""
    points = [(x, y, 0) for x, y in [*outline, np.mean(outline, 0)]]
    return Mesh.from_faces(points, [(len(outline), k, (k + 1) % len(outline)) for k in range(len(outline))], colour)


def eye(field, iris=INK, y=0.0):
    """The left eye, with its lid drawn down towards the nose."""

    def lidded(outline):
        return [(x, min(height, y + 0.028 + 0.36 * (x - 0.07))) for x, height in outline]

    layers = [
        patch(lidded(oval(0.088, y, 0.052, 0.056, 12)), WHITE),
        patch(lidded(oval(0.077, y - 0.004, 0.03, 0.038)), iris),
        plate(oval(0.088, y + 0.008, 0.01, sides=5), WHITE),
    ]
    return join(decal(field, shape, layer + 1) for layer, shape in enumerate(layers))


def brow(field, colour, thickness=0.019, y=0.0):
    line = np.array([(0.024, 0.022), (0.036, 0.027), (0.09, 0.052), (0.145, 0.066), (0.158, 0.064)]) + (0, y)
    points = [decal(field, plate(oval(*point, 0.001, sides=3), colour), 2).points[0] for point in line]
    return tube(points, np.multiply((0, 0.9, 1.1, 0.8, 0), thickness), colour, 4, 0.7)


def grin(field, width=0.07, depth=0.05, tilt=0.012, y=-0.105, lips=INK):
    """A mouth full of teeth, one corner `tilt` higher."""

    def shape(half, top, bottom):
        lower = curve([(-half, top - tilt), (-half * 0.7, bottom), (half * 0.8, bottom), (half, top + tilt)], 7)
        return [*map(tuple, lower), (0, top - 0.004)]

    mouth = decal(field, patch(shape(width, y, y - depth * 1.3), lips))
    return mouth + decal(field, patch(shape(width - 0.013, y - 0.007, y - depth * 1.3 + 0.012), WHITE), 2)


def belt(field, bottom, top, colour, proud=0.018, sides=14):
    """A band that hugs a field's trunk between two heights."""
    angles = np.arange(sides) * 2 * np.pi / sides
    outwards = np.column_stack([np.sin(angles), np.zeros(sides), np.cos(angles)])
    rings = []
    for height, gap in ((bottom, -0.012), (bottom + 0.008, proud), (top - 0.008, proud), (top, -0.012)):
        ring = np.tile((0.0, height, 0.0), (sides, 1))
        for _ in range(30):
            ring -= outwards * field(ring)[:, None] * 0.7
        rings.append(ring + outwards * gap)
    return loft(rings, colour)


def ribbon(controls, width, colour, up=(0, 0.3, 1), count=5):
    """A loose end of cloth along a curve, widening to a pointed tip."""
    radii = [*np.linspace(0.55, 1, count - 1) * width, 0]
    return tube(curve(controls, count), radii, colour, 4, 0.3, up)
