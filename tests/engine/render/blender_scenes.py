"""Exports scenes as a designer would from Blender, to try the model importer on what ordinary tools make.

    blender -b --factory-startup -P tests/engine/render/blender_scenes.py -- OUTPUT_FOLDER

Each scene is made from nothing and written with Blender's own glTF exporter; none of them is shipped.
"""
import math
import os
import sys

import bpy

OUTPUT = os.path.abspath(sys.argv[sys.argv.index("--") + 1])


def clear():
    bpy.ops.wm.read_factory_settings(use_empty=True)


def export(name, **options):
    settings = dict(export_format="GLB", export_apply=True, export_nla_strips=True)
    settings.update(options)
    suffix = ".glb" if settings["export_format"] == "GLB" else ".gltf"
    bpy.ops.export_scene.gltf(filepath=os.path.join(OUTPUT, name + suffix), **settings)


def material(name, colour, texture=None):
    made = bpy.data.materials.new(name)
    made.use_nodes = True
    shader = made.node_tree.nodes["Principled BSDF"]
    shader.inputs["Base Color"].default_value = colour
    if texture:
        image = bpy.data.images.new(name, 16, 16)
        image.pixels = [c for i in range(256) for c in ((1, 1, 1, 1) if (i // 16 + i) % 2 else colour)]
        image.filepath_raw = os.path.join(OUTPUT, name + ".png")
        image.file_format = "PNG"
        image.save()
        node = made.node_tree.nodes.new("ShaderNodeTexImage")
        node.image = image
        made.node_tree.links.new(node.outputs["Color"], shader.inputs["Base Color"])
    return made


def cube(name="Cube", location=(0, 0, 0), size=1.0):
    bpy.ops.mesh.primitive_cube_add(size=size, location=location)
    bpy.context.object.name = name
    return bpy.context.object


def rigged_arm(actions):
    """A three-bone arm round a cylinder, weighted automatically, with a named action for each (name, degrees)."""
    bpy.ops.mesh.primitive_cylinder_add(vertices=12, radius=0.15, depth=1.5, location=(0, 0, 0.75))
    body = bpy.context.object
    body.name = "Arm"
    bpy.ops.object.mode_set(mode="EDIT")
    bpy.ops.mesh.select_all(action="SELECT")
    bpy.ops.mesh.subdivide(number_cuts=4)
    bpy.ops.object.mode_set(mode="OBJECT")
    bpy.ops.object.armature_add(location=(0, 0, 0))
    rig = bpy.context.object
    rig.name = "Rig"
    bpy.ops.object.mode_set(mode="EDIT")
    bones = rig.data.edit_bones
    bones[0].name = "Shoulder"
    bones[0].tail = (0, 0, 0.5)
    parent = bones[0]
    for index, name in enumerate(("Elbow", "Wrist")):
        bone = bones.new(name)
        bone.head = parent.tail
        bone.tail = (0, 0, 0.5 * (index + 2))
        bone.parent = parent
        bone.use_connect = True
        parent = bone
    bpy.ops.object.mode_set(mode="OBJECT")
    body.select_set(True)
    rig.select_set(True)
    bpy.context.view_layer.objects.active = rig
    bpy.ops.object.parent_set(type="ARMATURE_AUTO")
    rig.animation_data_create()
    for name, degrees in actions:
        action = bpy.data.actions.new(name)
        for frame, angle in ((1, 0), (12, degrees), (24, 0)):
            for bone in rig.pose.bones:
                bone.rotation_mode = "XYZ"
                bone.rotation_euler = (math.radians(angle), 0, 0)
                rig.animation_data.action = action
                bone.keyframe_insert("rotation_euler", frame=frame)
        track = rig.animation_data.nla_tracks.new()
        track.name = name
        track.strips.new(name, 1, action)
    rig.animation_data.action = None
    return rig, body


def shape_keyed(name="Blob"):
    bpy.ops.mesh.primitive_uv_sphere_add(segments=16, ring_count=8)
    blob = bpy.context.object
    blob.name = name
    blob.shape_key_add(name="Basis")
    squash = blob.shape_key_add(name="Squash")
    for point in squash.data:
        point.co.z *= 0.4
    squash.value = 0.0
    squash.keyframe_insert("value", frame=1)
    squash.value = 1.0
    squash.keyframe_insert("value", frame=20)
    return blob


def loose(name="Fence"):
    """Faces with loose edges and loose points beside them, as a modeller leaves guides."""
    import bmesh

    mesh = bpy.data.meshes.new(name)
    made = bmesh.new()
    corners = [made.verts.new(p) for p in ((0, 0, 0), (1, 0, 0), (1, 1, 0), (0, 1, 0))]
    made.faces.new(corners)
    post = [made.verts.new(p) for p in ((2, 0, 0), (2, 0, 1), (2, 1, 1))]
    made.edges.new(post[:2])
    made.edges.new(post[1:])
    made.verts.new((3, 0, 0))
    made.to_mesh(mesh)
    fence = bpy.data.objects.new(name, mesh)
    bpy.context.scene.collection.objects.link(fence)
    return fence


def scenes():
    clear()
    cube().data.materials.append(material("Red", (0.8, 0.1, 0.1, 1)))
    export("Cube")
    export("CubeSeparate", export_format="GLTF_SEPARATE")
    export("CubeEmbedded", export_format="GLTF_EMBEDDED")

    clear()
    cube().data.materials.append(material("Checker", (0.1, 0.3, 0.8, 1), texture=True))
    export("Textured")
    export("TexturedSeparate", export_format="GLTF_SEPARATE")

    clear()
    loose()
    export("LooseEdges", use_mesh_edges=True, use_mesh_vertices=True)
    clear()
    bpy.ops.mesh.primitive_grid_add(x_subdivisions=4, y_subdivisions=4)
    bpy.ops.object.mode_set(mode="EDIT")
    bpy.ops.mesh.select_all(action="SELECT")
    bpy.ops.mesh.delete(type="ONLY_FACE")
    bpy.ops.object.mode_set(mode="OBJECT")
    export("OnlyEdges", use_mesh_edges=True, use_mesh_vertices=True)

    clear()
    rigged_arm([("Jab", 60)])
    export("Skinned")
    clear()
    rigged_arm([("Jab", 60), ("Cross", -45), ("Hook", 90)])
    export("Moves")
    export("MovesSeparate", export_format="GLTF_SEPARATE")

    clear()
    shape_keyed()
    export("ShapeKeys")
    clear()
    _, arm = rigged_arm([("Jab", 60), ("Cross", -45)])
    shape_keyed().location = (1, 0, 0)
    loose().location = (-2, 0, 0)
    export("Everything", use_mesh_edges=True, use_mesh_vertices=True)

    clear()
    base = cube("Crate", size=0.5)
    base.data.materials.append(material("Wood", (0.5, 0.3, 0.1, 1)))
    base.data.materials.append(material("Metal", (0.6, 0.6, 0.7, 1)))
    base.data.polygons[0].material_index = 1
    for x in range(10):
        for y in range(10):
            copy = base.copy()
            copy.location = (x, y, 0)
            copy.parent = base if (x + y) % 3 else None
            bpy.context.scene.collection.objects.link(copy)
    export("Crates")

    clear()
    bpy.ops.mesh.primitive_monkey_add()
    head = bpy.context.object
    head.modifiers.new("Smooth", "SUBSURF").levels = 3
    bpy.ops.object.shade_smooth()
    colours = head.data.color_attributes.new("Col", "BYTE_COLOR", "CORNER")
    for index, each in enumerate(colours.data):
        each.color = (index % 7 / 7, 0.5, 1 - index % 5 / 5, 1)
    export("SmoothHead")


scenes()
