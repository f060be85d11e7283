"""Fields, to sculpt and to paint with: functions from points to signed distances, negative inside."""

import bpy
import numpy as np

from . import detail
from .mesh import Mesh, dot, rgb, unit


def blob(centre, radii):
    radii = np.broadcast_to(radii, 3)

    def field(points):
        scaled = (points - centre) / radii + 1e-9
        length = np.linalg.norm(scaled, axis=1)
        return length * (length - 1) / np.linalg.norm(scaled / radii, axis=1)

    return field


def limb(start, end, start_radius, end_radius):
    start, axis = np.asarray(start, float), np.subtract(end, start)

    def field(points):
        t = np.clip(dot(points - start, axis) / dot(axis, axis), 0, 1)
        return (
            np.linalg.norm(points - start - t[:, None] * axis, axis=1) - start_radius - t * (end_radius - start_radius)
        )

    return field


def beyond(point, direction):
    """All that lies past a point in a direction."""
    return lambda points: dot(point - points, unit(direction))


def above(height):
    return beyond((0, height, 0), (0, 1, 0))


def below(height):
    return beyond((0, height, 0), (0, -1, 0))


def outside(field):
    return lambda points: -field(points)


def both_sides(field):
    """What the field is at +x, on both sides."""
    return lambda points: field(np.column_stack([np.abs(points[:, 0]), points[:, 1:]]))


def blend(softness, *fields):
    """Their union, with fillets about `softness` wide."""

    def field(points):
        result = fields[0](points)
        for other in fields[1:]:
            distance = other(points)
            overlap = np.maximum(softness - np.abs(result - distance), 0) / softness
            result = np.minimum(result, distance) - overlap * overlap * softness / 4
        return result

    return field


def normals(field, points, spread=0.012):
    return unit(np.column_stack([field(points + step) - field(points - step) for step in np.eye(3) * spread]))


def _settle(field, points):
    for _ in range(3):
        points = points - normals(field, points, 0.003) * field(points)[:, None]
    return points


def _surface_net(field, low, high, cell):
    """One vertex in each grid cell that the surface crosses, and a quad across each grid edge that it crosses."""
    axes = [np.arange(np.floor(start / cell), np.ceil(end / cell) + 1) * cell for start, end in zip(low, high)]
    grid = np.stack(np.meshgrid(*axes, indexing="ij"), -1)
    inside = field(grid.reshape(-1, 3)).reshape(grid.shape[:3]) < 0
    quads = []
    for axis in range(3):
        edges = np.argwhere(np.diff(inside, axis=axis))
        u, v = np.eye(3, dtype=int)[[(axis + 1) % 3, (axis + 2) % 3]]
        cells = np.stack([edges - u - v, edges - v, edges, edges - u], 1)
        quads.append(np.where(inside[tuple(edges.T)][:, None, None], cells, cells[:, ::-1]))
    cells, faces = np.unique(np.concatenate(quads).reshape(-1, 3), axis=0, return_inverse=True)
    return _settle(field, grid[tuple(cells.T)] + cell / 2), faces.reshape(-1, 4)


def _decimate(points, quads, triangles):
    mesh = bpy.data.meshes.new("Sculpt")
    mesh.from_pydata(points.tolist(), [], quads.tolist())
    model = bpy.data.objects.new("Sculpt", mesh)
    bpy.context.collection.objects.link(model)
    modifier = model.modifiers.new("Decimate", "DECIMATE")
    modifier.ratio, modifier.use_symmetry, modifier.use_collapse_triangulate = triangles / (2 * len(quads)), True, True
    result = model.evaluated_get(bpy.context.evaluated_depsgraph_get()).data
    points, faces = np.array([v.co[:] for v in result.vertices]), np.array([p.vertices[:] for p in result.polygons])
    bpy.data.objects.remove(model)
    return points, faces


def sculpt(field, low, high, triangles, colour, cell=0.014):
    """The surface of a field that is symmetric in x and lies between the corners `low` and `high`."""
    points, faces = _decimate(*_surface_net(field, low, high, cell), detail.triangles(triangles))
    # Decimation leaves slivers along the limbs, which would crease when they bend.
    centres = np.zeros_like(points)
    np.add.at(centres, faces.ravel(), np.repeat(points[faces].mean(1), 3, 0))
    points = _settle(field, (points + centres / np.bincount(faces.ravel()).clip(1)[:, None]) / 2)
    return Mesh(np.hstack([points, normals(field, points), np.tile(rgb(colour), (len(points), 1))])[faces])


def decal(field, flat, layer=1):
    """Projects a mesh that is drawn in the xy plane onto the front of a field's surface."""
    points = flat.points * (1, 1, 0) + (0, 0, 0.6)
    for _ in range(40):
        points[:, 2] = np.maximum(points[:, 2] - field(points) * 0.8, 0)
    facing = normals(field, points)
    corners = flat.corners.copy()
    corners[..., :6] = np.hstack([points + facing * 0.003 * layer, facing]).reshape(-1, 3, 6)
    return Mesh(corners)
