"""Plays a move: turns its keys into a posed body at any time."""

import math
from functools import cache

import numpy as np

import rig
from animator.body import SIDES, STRIKING_PART, Body
from animator.curve import Curve
from animator.language import MOVES, Spot
from animator.space import X, Y, Z, about, clamp, euler, length, mix, sin, smooth, turn_towards, unit, vec

TRUNK_DEFAULTS = {"at": 0, "spin": 0, "flip": 0, "screw": 0, "look": 1, "both": 0}
TRUNK_DEFAULTS |= {"hips": (0, 0.84, 0), "pelvis": (0, 0, 0), "chest": (0, 0, 0), "head": (0, 0, 0)}
HEAD_LAG = 0.05  # seconds by which the head trails the trunk
SWELL, SWELL_TIME = 0.35, 0.11  # a fist or foot grows by this share as it lands, so that the blow reads from afar
FOOT_TURN = 62  # degrees that a planted foot may point away from the pelvis before it pivots
UPRIGHT_GRIP = np.column_stack([-Z, -X, Y])  # the right hand with its weapon up and its knuckles forward
FACE_TO_FACE = vec(-1, 1, -1)


@cache
def perform(name):
    return Performance(MOVES[name])


def arced(value, side):
    """A limb's end between two keys. It swings round the front of its joint, which a straight line would cut."""
    place, reach = value[:3], value[-1]
    return unit(place + vec(0.6 * SIDES[side], 0, 0.6) * max(reach - length(place), 0)) * reach


class Performance:
    def __init__(self, move):
        self.move = move
        self.curves, self.feet = {}, {}
        self.travel = self._trunk_curve("at")
        for name in TRUNK_DEFAULTS:
            self.curves[name] = self._trunk_curve(name)
        for side in SIDES:
            self._limb_curve(f"{side[0].lower()}h", side, self._resolve_hand)
            self.feet[side] = self._limb_curve(f"{side[0].lower()}f", side, self._resolve_foot)
        if move.held:
            self._limb_curve("held", "Right", self._resolve_swing)

    def _keys(self, channel):
        return [key for key in self.move.keys if channel in key.pose or not key.sparse]

    def _trunk_curve(self, channel):
        rows, value = [], TRUNK_DEFAULTS[channel]
        for key in self._keys(channel):
            value = key.pose.get(channel, value)
            placed = vec(*value) + Z * self.travel(key.time) if channel == "hips" else value
            rows.append((key.time, placed, key.ease))
        return Curve(rows, self.move.loop)

    def _limb_curve(self, channel, side, resolve):
        """Keys a limb in its parent's space. Gives, for each key, where the limb is planted, or None."""
        rows, plants, value, plant = [], [], np.zeros(5), None
        for key in self._keys(channel):
            if channel in key.pose:
                value, plant = resolve(side, key.pose[channel], key.time)
            if plant is not None:
                body = self.trunk(key.time)
                ankle = self._stand(body, side, plant, key.time)[0]
                value = vec(*body.turn["Hips"].T @ (ankle - body.at[f"{side}UpperLeg"]), 0, 10)
            rows.append((key.time, vec(*value, length(value[:3])), key.ease))
            plants.append(plant)
        self.curves[channel] = Curve(rows, self.move.loop)
        return plants

    def from_opponent(self, point):
        """Takes a point from the opponent's space to this fighter's, or back."""
        return point * FACE_TO_FACE + Z * self.move.distance

    def opponent(self, time):
        return perform(self.move.opponent).body(time if self.move.kind == "TakeDown" else 0)

    def _point(self, place, time, margin=0.0):
        if not isinstance(place, Spot):
            return vec(*place) + Z * self.travel(time)
        centre, radius = self.opponent(time).part(place.part)
        return self.from_opponent(centre) + unit(vec(*place.side)) * (radius + place.gap + margin)

    def _local(self, side, limb, time, origin, rotation, margin=0.0):
        if limb.kind == "local":
            return vec(*vec(*limb.place) * vec(SIDES[side], 1, 1), limb.swivel, limb.bend)
        return vec(*rotation.T @ (self._point(limb.place, time, margin) - origin), limb.swivel, limb.bend)

    def _resolve_hand(self, side, limb, time):
        body = self.trunk(time)
        margin = 0.0
        if self.move.worn:
            # The fist stops short by as much as the glove lies beyond it and is bigger than it.
            reach, radius = rig.WORN[self.move.worn]
            margin = reach - rig.FIST_REACH + radius - rig.FIST_RADIUS
        return self._local(side, limb, time, body.shoulder(side), body.turn["Chest"], margin), None

    def _resolve_foot(self, side, limb, time):
        if limb.kind == "floor":
            return None, vec(*self._point(limb.place, time), limb.swivel, limb.bend)
        body = self.trunk(time)
        return self._local(side, limb, time, body.at[f"{side}UpperLeg"], body.turn["Hips"]), None

    def _resolve_swing(self, _, swing, time):
        arm, reach, shift = swing.arm, swing.reach, swing.shift
        if swing.target is not None:
            pivot, frame = self._swing_frame(self.trunk(time), time)
            tilted = euler(swing.yaw, 0, swing.tilt)
            along, thickness = STRIKING_PART[self.move.held]
            target = self._point(swing.target, time, thickness - 0.08)
            grip = target - frame @ tilted @ about(X, swing.blade) @ Y * (swing.along or along)
            aside, up, forward = (frame @ tilted).T @ (grip - pivot)
            arm, reach, shift = math.degrees(math.atan2(forward, up)), math.hypot(up, forward), tilted @ X * aside
            arm += 360 * round((swing.blade - arm) / 360)
        return vec(swing.tilt, arm, swing.blade, reach, swing.yaw, *shift), None

    def _swing_frame(self, body, time):
        both = self.curves["both"](time)
        pivot = mix(body.shoulder("Right"), body.shoulder("Left"), 0.4 * both) + body.turn["Chest"] @ Z * 0.08 * both
        return pivot, euler(self.curves["spin"](time), self.curves["flip"](time))

    def _lean(self, time):
        return self.curves["pelvis"](time) + self.curves["chest"](time)

    def trunk(self, time):
        value = {name: self.curves[name](time) for name in TRUNK_DEFAULTS}
        shares = [((time - leap.start) / (leap.end - leap.start), leap.height) for leap in self.move.leaps]
        lift = sum(4 * height * u * (1 - u) for u, height in shares if 0 < u < 1)

        lean = self._lean(time)
        earlier = (time - HEAD_LAG) % self.move.length if self.move.loop else time - HEAD_LAG
        drag = 12 * np.tanh((self._lean(earlier) - lean) / 30)
        if not self.move.loop:
            drag *= smooth((self.move.length - time) / 0.1)
        head = value["head"] + drag - value["look"] * vec(54 * sin(lean[0]), 42 * sin(lean[1]), 30 * sin(lean[2]))

        pelvis = euler(value["spin"], value["flip"]) @ about(Y, value["screw"]) @ euler(*value["pelvis"])
        body = Body()
        body.place_trunk(Z * value["at"], value["hips"] + Y * lift, pelvis, value["chest"], head)
        return body

    def _stand(self, body, side, plant, time):
        """As Body.stand, with how far the knee turns out to stay over the foot."""
        pelvis = self.curves["pelvis"](time)[0]
        away = clamp(plant[3] - pelvis, -FOOT_TURN, FOOT_TURN)
        yaw = self.curves["spin"](time) + pelvis + away
        return *body.stand(side, plant[:3], yaw, plant[4]), away * SIDES[side] * 0.7

    def _leg(self, body, side, time):
        curve = self.curves[f"{side[0].lower()}f"]
        value, (index, u) = curve(time), curve.locate(time)
        before, after = self.feet[side][index : index + 2]
        ankle, knee = body.at[f"{side}UpperLeg"] + body.turn["Hips"] @ arced(value, side), value[3]
        planted, flat, heel = 0.0, np.eye(3), 0.0
        if before is not None or after is not None:
            if before is not None and after is not None:
                planted, plant = 1.0, mix(before, after, smooth(u))
                stride = length(after[:3] - before[:3])
                lift = min(0.035 + 0.2 * stride, 0.14) if stride > 0.004 else 0
            else:
                planted, plant = (1 - smooth(u), before) if after is None else (smooth(u), after)
                lift = 0.05
            standing, flat, heel, turned_out = self._stand(body, side, plant, time)
            ankle = mix(ankle, standing, planted) + Y * lift * 4 * u * (1 - u)
            knee = mix(knee, turned_out, planted)
        for _ in range(4):
            body.place_leg(side, ankle, knee)
            loose = body.turn[f"{side}LowerLeg"] @ about(X, value[4])
            body.place_foot(side, turn_towards(loose, flat, planted), -heel * planted)
            sunk = -body.lowest_of_foot(side)
            if sunk < 0.002:
                break
            ankle = body.at[f"{side}Foot"] + Y * sunk

    def _free_arm(self, body, side, time):
        value = self.curves[f"{side[0].lower()}h"](time)
        fist = body.keep_clear(body.shoulder(side) + body.turn["Chest"] @ arced(value, side))
        body.place_arm(side, fist, value[3], value[4])

    def _armed(self, body, time):
        tilt, arm, blade, reach, yaw, *shift = self.curves["held"](time)[:-1]
        pivot, frame = self._swing_frame(body, time)
        plane = frame @ euler(yaw, 0, tilt)
        hand = plane @ about(X, blade) @ UPRIGHT_GRIP
        grip = pivot + frame @ vec(*shift) + plane @ about(X, arm) @ Y * reach
        both, second = float(self.curves["both"](time)), hand @ Z * rig.SECOND_GRIP_Z
        for _ in range(3):
            grip = mix(grip, body.keep_clear(grip + second) - second, both)
            span = grip + second - hand @ X * -rig.FIST_REACH - body.shoulder("Left")
            grip = body.keep_clear(grip - unit(span) * max(length(span) - 0.62, 0) * both)
            grip = body.keep_shaft_clear(grip, *(hand @ Z * end for end in rig.HELD[self.move.held]))
        body.place_arm("Right", grip, 0, 0, hand)

        self._free_arm(body, "Left", time)
        if both > 0:
            value = self.curves["lh"](time)
            fist = mix(body.fist("Left"), body.fist("Right") + second, both)
            # A fist round a handle can face any way, so the second hand simply carries on from its forearm.
            body.place_arm("Left", fist, value[3] * (1 - both), value[4] * (1 - both))

    def body(self, time):
        body = self.trunk(time)
        for side in SIDES:
            self._leg(body, side, time)
            if not self.move.held:
                self._free_arm(body, side, time)
        if self.move.held:
            self._armed(body, time)
        for key in self.move.marked("contact"):
            if key.limb.endswith(("Hand", "Foot")):
                swell = 1 + SWELL * smooth(1 - abs(time - key.time - 0.02) / SWELL_TIME)
                body.scale[key.limb] = max(swell, body.scale.get(key.limb, 1))
        return body
