"""The shapes that models are put together from. Each is centred on the origin unless it is given points."""

import itertools

import bmesh
import numpy as np
from mathutils import Vector
from mathutils.geometry import tessellate_polygon

from . import detail
from .mesh import Mesh, join, unit


def loft(rings, colours, crease=65, closed=True):
    """A surface through rings of equally many points, in one colour or a list of one for each band."""
    rings = np.asarray(rings, float)
    count, sides = rings.shape[:2]
    cells = list(itertools.product(range(count - 1), range(sides if closed else sides - 1)))
    faces = [
        (row * sides + k, row * sides + (k + 1) % sides, (row + 1) * sides + (k + 1) % sides, (row + 1) * sides + k)
        for row, k in cells
    ]
    colours = [colours[row] for row, _ in cells] if isinstance(colours, list) else colours
    return Mesh.from_faces(rings.reshape(-1, 3), faces, colours, crease)


def _swell(values, squareness):
    return np.sign(values) * np.abs(values.round(9)) ** (1 - squareness)


def lathe(profile, colours, sides=10, crease=55, squareness=0):
    """Turns (radius, height) points about y. The profile climbs the outside; a radius of 0 closes an end."""
    sides = detail.sides(sides, 4)
    angles = (np.arange(sides) + 0.5) * 2 * np.pi / sides
    across, along = _swell(np.sin(angles), squareness), _swell(np.cos(angles), squareness)
    return loft([np.column_stack([r * across, np.full(sides, y), r * along]) for r, y in profile], colours, crease)


def cylinder(radius, bottom, top, colour, sides=8):
    return lathe([(0, bottom), (radius, bottom), (radius, top), (0, top)], colour, sides, 65)


def band(radius, bottom, top, colour, sides=10, depth=0.02):
    """A hoop with rounded shoulders, to go round something `depth` thinner."""
    inset = min(depth, (top - bottom) / 3)
    profile = [(radius - depth, bottom), (radius, bottom + inset), (radius, top - inset), (radius - depth, top)]
    return lathe(profile, colour, sides, 70)


def ball(radii, colour, sides=8, rows=None, squareness=0):
    """An ellipsoid; `squareness` from 0 to 1 swells it towards a box."""
    angles = np.linspace(0, np.pi, detail.sides(rows or max(3, sides * 2 // 3)) + 1)
    profile = zip(_swell(np.sin(angles), squareness), _swell(-np.cos(angles), squareness))
    return lathe(list(profile), colour, sides, 100, squareness).scale(*np.broadcast_to(radii, 3))


def curve(points, count):
    """`count` points of the Bezier curve with these control points."""
    t = np.linspace(0, 1, count)[:, None, None]
    points = np.asarray(points, float)[None]
    while points.shape[1] > 1:
        points = points[:, :-1] * (1 - t) + points[:, 1:] * t
    return points[:, 0]


def tube(points, radii, colours, sides=6, flat=1.0, up=(0.02, 0.01, 1), crease=95):
    """Follows points, with one radius or one each; `flat` squeezes it along `up`. A radius of 0 closes an end."""
    points, sides = np.asarray(points, float), detail.sides(sides)
    angles = np.arange(sides)[:, None] * 2 * np.pi / sides
    rings, up = [], unit(up)
    for point, heading, radius in zip(points, unit(np.gradient(points, axis=0)), np.broadcast_to(radii, len(points))):
        side = unit(np.cross(heading, up))
        up = np.cross(side, heading)
        rings.append(point + radius * (np.cos(angles) * up * flat + np.sin(angles) * side))
    return loft(rings, colours, crease)


def spike(base, bend, tip, radius, colours, sides=5, flat=1.0, up=(0.02, 0.01, 1), count=4):
    """A curved, plump cone: a lock of hair, a horn, a leaf."""
    radii = radius * (1 - np.linspace(0, 1, count) ** 2)
    return tube(curve([base, bend, tip], count), radii, colours, sides, flat, up)


def hull(points, colour, crease=20):
    """The convex solid around some points."""
    solid = bmesh.new()
    bmesh.ops.convex_hull(solid, input=[solid.verts.new(point) for point in points])
    solid.verts.index_update()
    faces = []
    for face in solid.faces:
        indices = [vertex.index for vertex in face.verts]
        faces.append(tuple(np.roll(indices, -np.argmin(indices))))
    return Mesh.from_faces([tuple(vertex.co) for vertex in solid.verts], sorted(faces), colour, crease)


def box(size, colour, bevel=0.0):
    half = np.broadcast_to(size, 3) / 2
    signs = np.array(list(itertools.product((-1, 1), repeat=3)))
    if bevel:
        return hull([sign * (half - bevel + bevel * axis) for sign in signs for axis in np.eye(3)], colour)
    faces = [(0, 1, 3, 2), (4, 6, 7, 5), (0, 4, 5, 1), (2, 3, 7, 6), (0, 2, 6, 4), (1, 5, 7, 3)]
    return Mesh.from_faces(signs * half, faces, colour)


def plate(outline, colour):
    """A flat shape in the xy plane, facing +z."""
    points = np.array([(x, y, 0.0) for x, y in outline])
    faces = tessellate_polygon([[Vector(point) for point in points]])
    faces = [
        (a, b, c) if np.cross(points[b] - points[a], points[c] - points[a])[2] > 0 else (a, c, b) for a, b, c in faces
    ]
    return Mesh.from_faces(points, faces, colour)


def slab(outline, thickness, colour, edge=None):
    """An anticlockwise outline in the xy plane, given a thickness along z."""
    face = plate(outline, colour).at(z=thickness / 2)
    rim = loft([[(x, y, z) for x, y in outline] for z in (-thickness / 2, thickness / 2)], edge or colour, 45)
    return join([face, face.scale(1, 1, -1), rim])


def oval(x, y, width, height=None, sides=10):
    """An outline, from its centre and radii."""
    angles = np.arange(sides) * 2 * np.pi / sides
    return list(zip(x + width * np.sin(-angles), y + (height or width) * np.cos(angles)))


def star(x, y, outer, inner, rays=5):
    tips, notches = oval(x, y, outer, sides=rays * 2), oval(x, y, inner, sides=rays * 2)
    return [(notches if k % 2 else tips)[k] for k in range(rays * 2)]
