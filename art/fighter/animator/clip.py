"""Clip files: baking a performance into one, and reading one back as posed bodies."""

import numpy as np
from glb import Glb

import rig
from animator.body import Body
from animator.language import FPS
from animator.space import Z, matrix, quaternion, unit

SHAPES = {"translation": "VEC3", "rotation": "VEC4", "scale": "VEC3"}


def _frame_times(length):
    return np.arange(round(length * FPS) + 1) / FPS


def _tracks(performance, times):
    bodies = [performance.body(time) for time in times]
    for bone in rig.NAMES:
        translations, rotations = zip(*(body.local(bone) for body in bodies))
        rotations = [quaternion(rotation) for rotation in rotations]
        for i in range(1, len(rotations)):
            rotations[i] *= 1 if rotations[i] @ rotations[i - 1] >= 0 else -1
        if bone == "Root":
            translations = translations - np.outer(times * performance.move.speed, Z)
        yield bone, "translation", np.array(translations)
        yield bone, "rotation", np.array(rotations)
        yield bone, "scale", np.array([[body.scale.get(bone, 1.0)] * 3 for body in bodies])


def write_clip(performance, path):
    move, glb = performance.move, Glb(rig.gltf_nodes())
    times = _frame_times(move.length)
    every_frame = glb.accessor(times, "SCALAR", bounds=True)
    ends = None
    animation = {"name": move.name, "samplers": [], "channels": []}
    for bone, channel, rows in _tracks(performance, times):
        rows = np.round(rows, 6) + 0.0
        moving = np.ptp(rows, axis=0).max() > 2e-5
        at_rest = np.allclose(rows[0], glb.json["nodes"][rig.INDEX[bone]].get(channel, 1.0), atol=2e-5)
        if not moving and at_rest and channel != "rotation":
            continue
        if not moving and ends is None:
            ends = glb.accessor(times[[0, -1]], "SCALAR", bounds=True)
        output = glb.accessor(rows if moving else rows[[0, 0]], SHAPES[channel])
        target = {"node": rig.INDEX[bone], "path": channel}
        animation["channels"].append({"sampler": len(animation["samplers"]), "target": target})
        animation["samplers"].append({"input": every_frame if moving else ends, "output": output})
    if move.loop:
        animation["extras"] = {"loop": True}
    glb.add("animations", animation)
    glb.save(path)


def read_clip(path):
    """A body for every frame of a baked clip, and whether it loops."""
    glb = Glb.load(path)
    animation, tracks, length = glb.json["animations"][0], {}, 0
    for channel in animation["channels"]:
        sampler = animation["samplers"][channel["sampler"]]
        times = np.ravel(glb.rows(sampler["input"]))
        tracks[rig.NAMES[channel["target"]["node"]], channel["target"]["path"]] = times, glb.rows(sampler["output"])
        length = max(length, times[-1])
    frames = _frame_times(length)

    def sample(bone, channel, rest):
        times, rows = tracks.get((bone, channel), ([0], [rest]))
        return np.column_stack([np.interp(frames, times, column) for column in np.transpose(rows)])

    bodies = [Body() for _ in frames]
    for bone, parent, translation, rotation in rig.BONES:
        rows = sample(bone, "translation", translation), sample(bone, "rotation", rotation)
        for body, offset, turn, scale in zip(bodies, *rows, sample(bone, "scale", (1, 1, 1))):
            inherited = body.scale.get(parent, 1)
            body.at[bone] = body.point(parent, offset * inherited) if parent else offset
            body.turn[bone] = body.turn.get(parent, np.eye(3)) @ matrix(unit(turn))
            body.scale[bone] = inherited * scale[0]
    return bodies, animation.get("extras", {}).get("loop", False)
