"""Checks the baked clips for the faults that the eye catches in play. Exits with 1 if there are any."""

import argparse
import math
import sys

import bake
import rig
from animator.body import PARTS, SIDES, TRUNK
from animator.clip import read_clip
from animator.language import FPS, MOVES
from animator.performance import FACE_TO_FACE
from animator.space import Z, clamp, length, nearest_on_segment

SINK = 0.025  # metres under the floor
SLIDE = 0.02  # metres that a planted foot may drift before it is lifted
SEAM = 1.0  # degrees between a loop's last pose and its first
JUMP = 50  # degrees by which a joint's turn in one frame may exceed its turns in the frames on both sides
WHIRL = 100  # degrees in one frame, however smoothly
GRAZE = 0.06  # metres by which things that should stay apart may overlap
MISS, BURIED = 0.04, -0.12  # metres between what strikes (a glove, if it wears one) and what is struck


def angle(a, b):
    return math.degrees(math.acos(clamp(((a * b).sum() - 1) / 2, -1, 1)))


def turn_between(first, second, bone):
    return angle(first.local(bone)[1], second.local(bone)[1])


def floor_penetration(move, bodies):
    for frame, body in enumerate(bodies):
        heights = {name: body.part(name)[0][1] - PARTS[name][2] for name in TRUNK}
        for side in SIDES:
            heights[f"{side}Foot"] = body.lowest_of_foot(side)
            heights[f"{side}Hand"] = body.fist(side)[1] - rig.FIST_RADIUS
            heights |= {side + joint: body.at[side + joint][1] - 0.07 for joint in ("LowerLeg", "LowerArm")}
        if move.held:
            heights[move.held] = min(body.along_held(end)[1] for end in rig.HELD[move.held])
        for name, height in heights.items():
            if height < -SINK:
                yield name, frame, f"is {-height:.2f} m under the floor"


def sliding_feet(move, bodies):
    for toes in ("LeftToes", "RightToes"):
        planted = None
        for frame, body in enumerate(bodies):
            place = body.at[toes] + Z * move.speed * frame / FPS
            if place[1] > 0.048 or body.turn[toes][1, 1] < 0.97:
                planted = None
            elif planted is None:
                planted = place
            elif length(place - planted) > SLIDE:
                yield toes, frame, f"slides {length(place - planted):.2f} m"


def loop_seam(move, bodies):
    for bone in rig.NAMES if move.loop else ():
        if turn_between(bodies[0], bodies[-1], bone) > SEAM or length(bodies[0].at[bone] - bodies[-1].at[bone]) > 0.005:
            yield bone, len(bodies) - 1, "does not end the loop as it began"


def jumping_joints(move, bodies):
    for bone in rig.NAMES:
        turns = [turn_between(a, b, bone) for a, b in zip(bodies, bodies[1:])]
        padded = [turns[-1], *turns, turns[0]] if move.loop else [0, *turns, 0]
        for frame, (before, turn, after) in enumerate(zip(padded, turns, padded[2:]), 1):
            if turn > WHIRL or turn - max(before, after) > JUMP:
                yield bone, frame, f"jumps by {turn:.0f} degrees"


def missed_blows(move, bodies):
    for key in move.marked("contact"):
        frame = round(key.time * FPS)
        opponent = read_clip(bake.clip_path(move.opponent))[0][frame if move.kind == "TakeDown" else 0]
        point, radius = bodies[frame].striker(key.limb, move.held, move.worn)
        points = [point, bodies[frame].along_held(rig.HELD[move.held][1])] if key.limb == "Weapon" else [point]
        gaps = [opponent.gap_to(point * FACE_TO_FACE + Z * move.distance) for point in points]
        gap = gaps[0] - radius if gaps[0] - radius < MISS else gaps[-1]
        if not BURIED < gap < MISS:
            yield f"{key.limb} (blow at {key.time:.2f})", frame, f"is {gap:.2f} m from the opponent's skin"


def weapon_in_own_body(move, bodies):
    for frame, body in enumerate(bodies if move.held else ()):
        butt, tip = map(body.along_held, rig.HELD[move.held])
        for name in TRUNK:
            centre, radius = body.part(name)
            depth = radius - length(nearest_on_segment(centre, butt, tip) - centre)
            if depth > GRAZE:
                yield name, frame, f"has the {move.held} {depth:.2f} m inside it"


def partners_overlap(move, bodies):
    if "reaction" not in move.facts:
        return
    start = round(move.marked("contact")[0].time * FPS) if move.kind == "Strike" else 0
    victims = read_clip(bake.clip_path(move.facts["reaction"]))[0]
    for frame, (body, victim) in enumerate(zip(bodies[start:], victims), start):
        feet = {f"{side}Foot": victim.striker(f"{side}Foot", None) for side in SIDES}
        for name, (centre, radius) in ({name: victim.part(name) for name in TRUNK} | feet).items():
            depth = radius - body.gap_to(centre * FACE_TO_FACE + Z * move.distance)
            if depth > GRAZE:
                yield f"the victim's {name}", frame, f"is {depth:.2f} m inside the attacker"


def unfinished_fall(move, bodies):
    if move.kind == "Victim":
        dead = read_clip(bake.clip_path("Dead"))[0][0]
        for bone in rig.NAMES:
            if turn_between(bodies[-1], dead, bone) > SEAM:
                yield bone, len(bodies) - 1, "does not end as Dead begins"


CHECKS = (
    floor_penetration,
    sliding_feet,
    loop_seam,
    jumping_joints,
    missed_blows,
    weapon_in_own_body,
    partners_overlap,
    unfinished_fall,
)


def faults(name):
    if not bake.clip_path(name).exists():
        return [f"{name}: has not been baked"]
    move, (bodies, loop) = MOVES[name], read_clip(bake.clip_path(name))
    if len(bodies) != round(move.length * FPS) + 1 or loop != move.loop:
        return [f"{name}: the clip is older than its source"]
    first = {}
    for check in CHECKS:
        for part, frame, text in check(move, bodies):
            first.setdefault((check, part), f"{name} at {frame / FPS:.2f} s: {part} {text}")
    return list(first.values())


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("prefixes", nargs="*", help="check only the clips whose names start so")
    prefixes = tuple(parser.parse_args().prefixes or [""])
    names = [name for name in MOVES if name.startswith(prefixes)]
    found = [fault for name in names for fault in faults(name)]
    known = set(map(bake.clip_path, MOVES))
    found += [f"{path.name}: has no source" for path in sorted(bake.CLIPS.glob("*.glb")) if path not in known]
    print(*found, f"{len(names)} clips, {len(found)} faults", sep="\n")
    return 1 if found else 0


if __name__ == "__main__":
    sys.exit(main())
