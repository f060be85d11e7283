"""A posed skeleton, and the inverse kinematics that places its limbs."""

import math

import numpy as np

import rig
from animator.space import X, Y, Z, about, across, between, clamp, cross, euler, length, matrix
from animator.space import nearest_on_segment, unit, vec

SIDES = {"Left": 1, "Right": -1}
OFFSET = {name: vec(*translation) for name, _, translation, _ in rig.BONES}
REST = {name: matrix(rotation) for name, _, _, rotation in rig.BONES}
SOLE = [vec(x, -rig.ANKLE_HEIGHT, z) for x in (-0.06, 0.06) for z in (rig.HEEL, rig.BALL)]
TOE_TIP = vec(0, -0.04, rig.TOE_TIP - rig.BALL)
JOINT_RADIUS = 0.08
TIPTOE = 58  # degrees
ARM_STRETCH, LEG_STRETCH = 1.16, 1.14  # a limb that is asked to reach further grows, up to this

# The volumes that can be hit and that rest on the floor: (bone, centre in its space, radius).
PARTS = {
    "head": ("Head", vec(*rig.HEAD_CENTRE), rig.HEAD_RADIUS),
    "chest": ("Chest", vec(0, 0.05, 0), 0.21),
    "belly": ("Hips", vec(0, 0.06, 0), 0.19),
    "shins": ("LeftLowerLeg", vec(0, -0.08, 0), 0.10),
}
TRUNK = ("head", "chest", "belly")
CROWN = vec(*rig.HEAD_CENTRE) + Y * 0.10  # leaves room for hair and hats

# How far along each held thing lies the part that strikes, and how thick it is there.
STRIKING_PART = {
    "Bat": (0.66, 0.07),
    "Frying_Pan": (0.54, 0.05),
    "Staff": (0.78, 0.04),
    "Katana": (0.66, 0.02),
    "Guitar": (0.68, 0.07),
    "Hammer": (0.72, 0.26),
    "Bottle": (0.32, 0.06),
    "Fish": (0.52, 0.07),
    "Chair": (0.60, 0.05),
}


def bend_limb(start, target, pole, upper, lower, stretch):
    """The middle joint, end joint and final pole of a two-bone limb whose middle joint points towards `pole`."""
    direction = unit(target - start)
    distance = clamp(length(target - start), 0.17, (upper + lower) * stretch * 0.985)
    # Growing a little before the limb is straight keeps the middle joint from snapping.
    share = distance / (upper + lower)
    growth = max(share / 0.985, 1.0) if share > 1.025 else 1 + max(share - 0.945, 0) ** 2 / 0.16 / 0.985
    upper, lower = upper * growth, lower * growth
    along = (upper**2 - lower**2 + distance**2) / (2 * distance)
    out = math.sqrt(max(upper**2 - along**2, 0))
    centre, pole = start + direction * along, unit(across(pole, direction))
    # A middle joint that would be under the floor swings round, the short way, until it rests on it.
    up = across(Y, direction)
    least = clamp((JOINT_RADIUS - centre[1]) / max(out * length(up), 1e-6), -1, 1)
    if pole @ unit(up) < least:
        pole = unit(up) * least + unit(across(pole, unit(up))) * math.sqrt(1 - least**2)
    return centre + pole * out, start + direction * distance, pole


class Body:
    """Where every bone is and how it is turned, in the space of the floor."""

    def __init__(self):
        self.at, self.turn, self.scale = {}, {}, {}

    def point(self, bone, local):
        return self.at[bone] + self.turn[bone] @ local

    def attach(self, bone, rotation=np.eye(3)):
        parent = rig.PARENT[bone]
        self.at[bone], self.turn[bone] = self.point(parent, OFFSET[bone]), self.turn[parent] @ rotation

    def part(self, name):
        bone, centre, radius = PARTS[name]
        return self.point(bone, centre), radius

    def fist(self, side):
        return self.point(f"{side}Hand", X * SIDES[side] * rig.FIST_REACH)

    def along_held(self, distance):
        return self.point("RightHand", vec(*rig.GRIP) + Z * distance)

    def striker(self, limb, held=None, worn=None):
        """The centre and radius of what hits: a held thing's striking part, a worn one, or a bare limb."""
        if limb == "Weapon":
            return self.along_held(STRIKING_PART[held][0]), STRIKING_PART[held][1]
        if limb.endswith("Hand") and worn:
            reach, radius = rig.WORN[worn]
            return self.point(limb, X * SIDES[limb[: -len("Hand")]] * reach), radius
        if limb.endswith("Hand"):
            return self.fist(limb[: -len("Hand")]), rig.FIST_RADIUS
        if limb == "Head":
            return self.part("head")
        if limb.endswith("Foot"):
            return self.point(limb, vec(0, -0.05, 0.08)), 0.13
        return self.at[limb], 0.10

    def gap_to(self, point):
        """How far a point is outside the body."""
        gaps = [length(point - centre) - radius for centre, radius in map(self.part, PARTS)]
        for side in SIDES:
            thigh = nearest_on_segment(point, self.at[f"{side}UpperLeg"], self.at[f"{side}LowerLeg"])
            gaps.append(length(point - thigh) - 0.11)
        return min(gaps)

    def lowest_of_foot(self, side):
        return min([self.point(f"{side}Foot", p)[1] for p in SOLE] + [self.point(f"{side}Toes", TOE_TIP)[1]])

    def shoulder(self, side):
        """The shoulder joint with the collar bone at rest."""
        return self.point("Chest", OFFSET[f"{side}Shoulder"] + OFFSET[f"{side}UpperArm"])

    def keep_clear(self, fist):
        """Moves a fist out of the trunk and the floor."""
        for centre, radius in map(self.part, TRUNK):
            fist = centre + unit(fist - centre) * max(length(fist - centre), radius + 0.09)
        return vec(fist[0], max(fist[1], rig.FIST_RADIUS), fist[2])

    def keep_shaft_clear(self, grip, butt, tip):
        """Moves a grip so that a shaft, whose ends are given from it, passes outside the trunk."""
        for centre, radius in map(self.part, TRUNK):
            away = nearest_on_segment(centre, grip + butt, grip + tip) - centre
            grip = grip + unit(away) * max(radius + 0.02 - length(away), 0)
        return grip

    def place_trunk(self, root, hips, pelvis, chest, head):
        self.at["Root"], self.turn["Root"] = root, np.eye(3)
        self.at["Hips"], self.turn["Hips"] = hips, pelvis
        for lower, upper, angles, share in (("Spine", "Chest", chest, 0.5), ("Neck", "Head", head, 0.4)):
            self.attach(lower, euler(*angles * share))
            self.attach(upper, euler(*angles * share).T @ euler(*angles))
        resting = [*map(self.part, TRUNK), (self.point("Head", CROWN), rig.HEAD_RADIUS)]
        sunk = max(radius - centre[1] for centre, radius in resting)
        for bone in ("Hips", "Spine", "Chest", "Neck", "Head"):
            self.at[bone] = self.at[bone] + Y * max(sunk, 0)
        for side in SIDES:
            self.attach(f"{side}UpperLeg")

    def _lay_limb(self, bones, middle, end, pole, axis):
        """Turns a limb's two bones so that each one's `axis` runs along it and both hinge on one line."""
        start = self.at[bones[0]]
        front = unit(across(pole, unit(end - start))) * (1 if axis[1] else -1)
        hinge = unit(cross(end - start, front))
        rest = np.column_stack([axis, cross(axis, Z), cross(axis, cross(axis, Z))])
        for bone, a, b in ((bones[0], start, middle), (bones[1], middle, end)):
            self.turn[bone] = np.column_stack([unit(b - a), hinge, cross(unit(b - a), hinge)]) @ rest.T
        self.at[bones[1]], self.at[bones[2]] = middle, end

    def place_arm(self, side, fist, elbow, twist, hand=None):
        """Puts a fist's centre at a point. The hand follows the forearm unless it is given a rotation of its own."""
        sign, chest = SIDES[side], self.turn["Chest"]
        bones = [side + part for part in ("UpperArm", "LowerArm", "Hand")]
        wanted = chest.T @ (fist - self.shoulder(side))
        shrug = about(Y, -sign * 42 * clamp(wanted[2] - 0.2, -0.4, 0.5)) @ about(Z, sign * 38 * clamp(wanted[1], -0.1))
        self.attach(f"{side}Shoulder", shrug)
        self.attach(bones[0])
        start = self.at[bones[0]]

        target = fist if hand is None else fist - hand @ X * sign * rig.FIST_REACH
        direction, ahead = unit(target - start), unit(vec(sign * 0.4, -0.25, 0.88))
        pole = chest @ between(ahead, chest.T @ direction) @ unit(across(vec(sign * 0.35, -1, 0), ahead))
        pole = about(direction, sign * elbow) @ pole
        if hand is not None:
            pole = pole - 0.7 * across(hand @ X * sign, direction)
        lower = rig.LOWER_ARM + (rig.FIST_REACH if hand is None else 0)
        middle, end, pole = bend_limb(start, target, pole, rig.UPPER_ARM, lower, ARM_STRETCH)
        if hand is None:
            end = end - unit(end - middle) * rig.FIST_REACH
            pole = cross(cross(direction, pole), unit(end - start))
        self._lay_limb(bones, middle, end, pole, X * sign)

        forearm = self.turn[bones[1]]
        self.turn[bones[2]] = forearm @ about(X, twist) if hand is None else hand
        # The forearm takes part of the hand's twist, so that the wrist does not wring.
        wrist = forearm.T @ self.turn[bones[2]]
        self.turn[bones[1]] = forearm @ about(X, 22 * (wrist[2, 1] - wrist[1, 2]))

    def place_leg(self, side, ankle, knee):
        sign, hips = SIDES[side], self.turn["Hips"]
        bones = [side + part for part in ("UpperLeg", "LowerLeg", "Foot")]
        start = self.at[bones[0]]
        direction, ahead = unit(ankle - start), unit(vec(sign * 0.15, -0.85, 0.5))
        pole = hips @ between(ahead, hips.T @ direction) @ unit(across(vec(sign * 0.12, 0.5, 0.85), ahead))
        pole = about(direction, -sign * knee) @ pole
        self._lay_limb(bones, *bend_limb(start, ankle, pole, rig.UPPER_LEG, rig.LOWER_LEG, LEG_STRETCH), -Y)

    def place_foot(self, side, rotation, toes):
        self.turn[f"{side}Foot"] = rotation
        self.attach(f"{side}Toes", about(X, toes))

    def stand(self, side, ball, yaw, heel):
        """A planted foot's ankle, rotation and heel lift. The heel rises when the leg would not reach."""

        def ankle(lift):
            return ball - euler(yaw, lift) @ OFFSET[f"{side}Toes"]

        span, shortest = (length(ankle(lift) - self.at[f"{side}UpperLeg"]) for lift in (heel, TIPTOE))
        excess, gain = span - (rig.UPPER_LEG + rig.LOWER_LEG) * 0.97, span - shortest
        heel += (TIPTOE - heel) * clamp(excess / max(gain, 0.09)) * clamp(gain / 0.09)
        return ankle(heel), euler(yaw, heel), heel

    def local(self, bone):
        """A bone's translation and rotation in its parent's space."""
        parent = rig.PARENT[bone]
        if parent is None:
            return self.at[bone], self.turn[bone]
        back = self.turn[parent].T
        return back @ (self.at[bone] - self.at[parent]), back @ self.turn[bone]
