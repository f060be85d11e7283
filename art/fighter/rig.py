"""The one skeleton that every skin and clip shares. Plain Python, so Blender's interpreter can import it too.

Space is glTF's: metres, y up, the fighter faces +z and its left is +x. Quaternions are (x, y, z, w).

The rest pose is an A-pose with straight limbs. Every bone's rest axes are the world's, except that each arm (upper arm,
lower arm, hand) is turned down by ARM_DROP: in its own space the left arm runs along +x and the right along -x, with
the back of the hand up (+y), the thumb forward (+z), and the elbow pointing back (-z).

Hands are fists. A weapon or prop is modelled in the space of RightHand and attached with no offset: its handle passes
through GRIP along +z, so the business end leaves the thumb side of the fist, and its edge or striking face looks
along -x, as the knuckles do. A second hand holds the handle at SECOND_GRIP_Z.
"""

import math

ARM_DROP = 40.0  # degrees below the horizontal
UPPER_ARM, LOWER_ARM = 0.29, 0.27
UPPER_LEG, LOWER_LEG = 0.34, 0.34

# The volumes that the moves are posed around; a skin should fill them and not swell far beyond.
HEAD_CENTRE, HEAD_RADIUS = (0.0, 0.19, 0.02), 0.225  # in Head's space
CHEST_HALF_WIDTH, CHEST_HALF_DEPTH = 0.27, 0.19
FIST_REACH, FIST_RADIUS = 0.10, 0.11  # the fist's centre lies FIST_REACH beyond the wrist
# A worn weapon covers the fist, and strikes in its place: (how far beyond the wrist it is centred, its radius).
WORN = {"Boxing_Gloves": (0.115, 0.145), "Gauntlet": (0.12, 0.12)}
ANKLE_HEIGHT = 0.12  # the sole is flat on y = 0
HEEL, BALL, TOE_TIP, FOOT_HALF_WIDTH = -0.10, 0.15, 0.26, 0.09  # z from the ankle

GRIP = (-FIST_REACH, 0.0, 0.0)
SECOND_GRIP_Z = -0.19

# How far each held thing runs along +z from GRIP: (butt, tip). The moves aim with these lengths.
HELD = {
    "Bat": (-0.30, 0.85),
    "Frying_Pan": (-0.12, 0.78),  # the dish is centred at 0.54, radius 0.24, its bottom facing -x
    "Staff": (-0.75, 0.95),
    "Katana": (-0.30, 0.95),
    "Guitar": (-0.30, 0.95),  # held by the neck; the body is centred at 0.68, its flat back facing -x
    "Hammer": (-0.32, 0.90),  # the head is centred at 0.72, radius 0.18, and runs 0.28 each way along x
    "Bottle": (-0.10, 0.45),  # held by the neck
    "Fish": (-0.15, 0.75),  # held by the tail
    "Chair": (-0.10, 0.85),  # a folded chair, held by a leg; it spreads 0.22 each way along y and is flat in x
}

IDENTITY = (0.0, 0.0, 0.0, 1.0)


def _side(name, sign):
    half = math.radians(-sign * ARM_DROP) / 2
    return [
        (f"{name}UpperLeg", "Hips", (sign * 0.13, -0.04, 0.0), IDENTITY),
        (f"{name}LowerLeg", f"{name}UpperLeg", (0.0, -UPPER_LEG, 0.0), IDENTITY),
        (f"{name}Foot", f"{name}LowerLeg", (0.0, -LOWER_LEG, 0.0), IDENTITY),
        (f"{name}Toes", f"{name}Foot", (0.0, -0.08, BALL), IDENTITY),
        (f"{name}Shoulder", "Chest", (sign * 0.08, 0.15, 0.0), IDENTITY),
        (f"{name}UpperArm", f"{name}Shoulder", (sign * 0.20, 0.0, 0.0), (0.0, 0.0, math.sin(half), math.cos(half))),
        (f"{name}LowerArm", f"{name}UpperArm", (sign * UPPER_ARM, 0.0, 0.0), IDENTITY),
        (f"{name}Hand", f"{name}LowerArm", (sign * LOWER_ARM, 0.0, 0.0), IDENTITY),
    ]


# (name, parent, translation, rotation), each in its parent's space; parents come first.
BONES = [
    ("Root", None, (0.0, 0.0, 0.0), IDENTITY),
    ("Hips", "Root", (0.0, 0.84, 0.0), IDENTITY),
    ("Spine", "Hips", (0.0, 0.10, 0.0), IDENTITY),
    ("Chest", "Spine", (0.0, 0.15, 0.0), IDENTITY),
    ("Neck", "Chest", (0.0, 0.22, 0.0), IDENTITY),
    ("Head", "Neck", (0.0, 0.07, 0.0), IDENTITY),
    *_side("Left", 1),
    *_side("Right", -1),
]
NAMES = [bone[0] for bone in BONES]
INDEX = {name: index for index, name in enumerate(NAMES)}
PARENT = {bone[0]: bone[1] for bone in BONES}


def rest_matrices():
    """Each bone's rest pose in model space, as 4x4 rows, by name. Rest rotations are all about z."""
    matrices, angles = {}, {None: 0.0}
    for name, parent, (x, y, z), rotation in BONES:
        origin = [row[3] for row in matrices[parent][:3]] if parent else (0.0, 0.0, 0.0)
        c, s = math.cos(angles[parent]), math.sin(angles[parent])
        position = (origin[0] + c * x - s * y, origin[1] + s * x + c * y, origin[2] + z)
        angles[name] = angles[parent] + 2 * math.atan2(rotation[2], rotation[3])
        c, s = math.cos(angles[name]), math.sin(angles[name])
        matrices[name] = [[c, -s, 0, position[0]], [s, c, 0, position[1]], [0, 0, 1, position[2]], [0, 0, 0, 1]]
    return matrices


def rest_positions():
    """Each joint's rest position in model space, by name."""
    return {name: tuple(row[3] for row in matrix[:3]) for name, matrix in rest_matrices().items()}


def inverse_bind_matrices():
    """For a glTF skin whose joints are in the order of BONES: 16 floats to a bone, column by column."""
    result = []
    for matrix in rest_matrices().values():
        back = [-sum(matrix[row][column] * matrix[row][3] for row in range(3)) for column in range(3)]
        result.append([value for row in matrix[:3] for value in (*row[:3], 0.0)] + back + [1.0])
    return result


def gltf_nodes():
    """The skeleton as glTF nodes. They must be a file's first nodes, so that a node's index is INDEX[name]."""
    nodes = []
    for name, _, translation, rotation in BONES:
        node = {"name": name, "translation": list(translation), "rotation": list(rotation)}
        children = [INDEX[child] for child in NAMES if PARENT[child] == name]
        nodes.append({**node, "children": children} if children else node)
    return nodes
