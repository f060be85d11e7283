"""Makes Wave.glb with Blender's own exporter: blender -b -P export.py

In one second the figure walks 2 m forward (Blender's -y) and raises its right arm from level to straight up.
"""

import math
import pathlib

import bpy

bpy.ops.wm.read_factory_settings(use_empty=True)
bpy.ops.object.armature_add(enter_editmode=True)
rig = bpy.context.object
bones = rig.data.edit_bones
bones.remove(bones[0])
parent = None
for name, head, tail in [
    ("Root", (0, 0, 0), (0, -0.3, 0)),
    ("Hips", (0, 0, 1), (0, 0, 1.2)),
    ("RightUpperArm", (-0.2, 0, 1.5), (-0.7, 0, 1.5)),
    ("RightHand", (-0.7, 0, 1.5), (-0.8, 0, 1.5)),
]:
    bone = bones.new(name)
    bone.head, bone.tail, bone.parent = head, tail, parent
    bone.align_roll((0, -1, 0) if name == "Hips" else (0, 0, 1))
    parent = bone
bpy.ops.object.mode_set(mode="POSE")

bpy.context.scene.render.fps = 10
root, arm = rig.pose.bones["Root"], rig.pose.bones["RightUpperArm"]
arm.rotation_mode = "XYZ"
for frame in (0, 10):
    root.location = (0, frame / 5, 0)
    arm.rotation_euler = (math.radians(9 * frame), 0, 0)
    root.keyframe_insert("location", frame=frame)
    arm.keyframe_insert("rotation_euler", frame=frame)
bpy.context.scene.frame_start = 0
bpy.context.scene.frame_set(0)
bpy.ops.export_scene.gltf(filepath=str(pathlib.Path(__file__).with_name("Wave.glb")))
