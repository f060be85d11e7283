"""Bakes the sun, the sky and lamps into vertex colours. The sun's shadows are cut into the ground, with sharp edges."""

from dataclasses import dataclass, field

import numpy as np
from mathutils.bvhtree import BVHTree
from mathutils.geometry import convex_hull_2d
from modelling.mesh import COLOUR, NORMAL, POSITION, Mesh, dot, rgb, unit

OCCLUSION_REACH, OCCLUSION_RAYS = 1.2, 48
SMALLEST_SHADOW = 0.1  # square metres


@dataclass
class Light:
    to_sun: tuple
    sun: tuple  # what the sun adds to a face that looks at it
    shade: tuple  # what the open sky gives
    lamps: list = field(default_factory=list)  # (position, colour, reach)


def _hemisphere(count):
    steps = np.arange(count) + 0.5
    radii, angles = np.sqrt(steps / count), steps * np.pi * (3 - np.sqrt(5))
    return np.column_stack([radii * np.cos(angles), radii * np.sin(angles), np.sqrt(1 - radii**2)])


class Baker:
    def __init__(self, light, occluders):
        self.light, self.to_sun, self.rays = light, unit(light.to_sun), _hemisphere(OCCLUSION_RAYS)
        self.tree = BVHTree.FromPolygons(
            occluders.points.tolist(), np.arange(len(occluders) * 3).reshape(-1, 3).tolist()
        )

    def _openness(self, point, normal):
        side = unit(np.cross(normal, (0.31, 0.2, 0.93)))
        rays = dot(self.rays, np.array([side, np.cross(normal, side), normal])).tolist()
        hits = (self.tree.ray_cast(point, ray, OCCLUSION_REACH)[3] for ray in rays)
        return 1 - sum(1 - (hit / OCCLUSION_REACH) ** 2 for hit in hits if hit is not None) / len(rays)

    def shade(self, mesh, sunlit=None, occluded=True):
        """`sunlit` gives the sun's share outright, in place of casting rays at it."""
        corners = mesh.corners.reshape(len(mesh) * 3, -1).copy()
        points, normals = corners[:, POSITION], corners[:, NORMAL]
        # Sampled a little inside each triangle, since corners are often buried in a neighbour.
        inwards = np.repeat(mesh.corners[..., POSITION].mean(1), 3, 0) - points
        samples = (points + inwards * (0.25 if sunlit is None else 0) + normals * 0.02).tolist()
        openness = [self._openness(*sample) if occluded else 1 for sample in zip(samples, normals)]
        sun = [self.tree.ray_cast(point, self.to_sun)[0] is None if sunlit is None else sunlit for point in samples]
        shared = np.unique(corners[:, :6].round(3) + 0.0, axis=0, return_inverse=True)[1].ravel()
        openness, sun = (
            (np.bincount(shared, values) / np.bincount(shared))[shared, None] for values in (openness, sun)
        )

        bounce = 0.3 * (1 - np.abs(normals[:, 1:2]))
        direct = sun * dot(normals, self.to_sun).clip(0)[:, None] ** 0.7
        light = rgb(self.light.shade) * (0.68 + 0.32 * openness) + rgb(self.light.sun) * (direct + bounce * openness)
        for position, colour, reach in self.light.lamps:
            offsets = position - points
            facing = (0.5 + 0.5 * (unit(offsets) * normals).sum(1)) * (
                1 - np.linalg.norm(offsets, axis=1) / reach
            ).clip(0) ** 1.5
            light += rgb(colour) * facing[:, None]
        corners[:, COLOUR] *= light
        return Mesh(corners.reshape(mesh.corners.shape))


def area(outline):
    return sum(a[0] * b[1] - a[1] * b[0] for a, b in zip(outline, outline[1:] + outline[:1])) / 2


def _pieces(mesh):
    """The points of each connected piece."""
    points, triangles = np.unique(mesh.points.round(4) + 0.0, axis=0, return_inverse=True)
    triangles, labels = triangles.reshape(-1, 3), np.arange(len(points))
    while (labels[triangles].ptp(1) > 0).any():
        np.minimum.at(labels, triangles.ravel(), np.repeat(labels[triangles].min(1), 3))
    return [points[labels == label] for label in np.unique(labels)]


def shadows(mesh, to_sun):
    """The convex outlines that a mesh's pieces throw on y = 0, largest first."""
    outlines = []
    for points in _pieces(mesh):
        flat = (points - np.outer(points[:, 1].clip(0), to_sun) / to_sun[1])[:, ::2].tolist()
        outline = [tuple(flat[index]) for index in convex_hull_2d(flat)]
        outline = outline if area(outline) > 0 else outline[::-1]
        while len(outline) > 4:
            loss, corner = min((area([outline[k - 2], outline[k - 1], outline[k]]), k - 1) for k in range(len(outline)))
            if loss > 0.012 * area(outline):
                break
            del outline[corner]
        if points[:, 1].max() > 0.15 and area(outline) > SMALLEST_SHADOW:
            outlines.append(outline)
    return sorted(outlines, key=area, reverse=True)


def _left_of(outline, start, end):
    sides = [(end[0] - start[0]) * (z - start[1]) - (end[1] - start[1]) * (x - start[0]) for x, z in outline]
    kept = []
    for k, (point, side) in enumerate(zip(outline, sides)):
        if side * sides[k - 1] < 0:
            t = side / (side - sides[k - 1])
            kept.append(tuple(a + (b - a) * t for a, b in zip(point, outline[k - 1])))
        if side >= 0:
            kept.append(point)
    return kept


def split(outline, shadow):
    """A convex outline's parts outside a shadow, and its part inside, if any."""
    outside, inside = [], outline
    for start, end in zip(shadow, shadow[1:] + shadow[:1]):
        outside.append(_left_of(inside, end, start))
        inside = _left_of(inside, start, end)
        if area(inside) < 1e-6:
            return [outline], []
    return [part for part in outside if area(part) > 1e-7], [inside]
