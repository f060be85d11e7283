"""Triangles with colours. Every operation gives a new mesh, so a shape can be placed many times."""

import numpy as np

POSITION, NORMAL, COLOUR, WEIGHTS = slice(0, 3), slice(3, 6), slice(6, 9), slice(9, None)


def rgb(colour):
    """An sRGB colour in 0..1, from "#RRGGBB" or three numbers."""
    if isinstance(colour, str):
        return np.array([int(colour[start : start + 2], 16) / 255 for start in (1, 3, 5)])
    return np.asarray(colour, float)


def mix(first, second, amount):
    return rgb(first) * (1 - amount) + rgb(second) * amount


def unit(vectors):
    vectors = np.asarray(vectors, float)
    return vectors / np.maximum(np.linalg.norm(vectors, axis=-1, keepdims=True), 1e-12)


def dot(rows, matrix):
    """`rows @ matrix`, summed term by term in one order. A linear algebra library's sums depend on its make, the
    processor and the thread count, and the last bit of a point can decide which way a cut or a collapse goes."""
    rows, matrix = np.asarray(rows, float), np.asarray(matrix, float)
    columns = matrix if matrix.ndim == 2 else matrix[:, None]
    total = rows[..., 0, None] * columns[0]
    for term in range(1, len(columns)):
        total = total + rows[..., term, None] * columns[term]
    return total if matrix.ndim == 2 else total[..., 0]


def inverse(matrix):
    """Of a 3x3 matrix, from its columns' cross products, for the same reason as `dot`."""
    x, y, z = np.asarray(matrix, float).T
    return np.array([np.cross(y, z), np.cross(z, x), np.cross(x, y)]) / determinant(matrix)


def determinant(matrix):
    x, y, z = np.asarray(matrix, float).T
    return float(dot(x, np.cross(y, z)))


def ramp(start, end, value):
    """Eases from 0 at start to 1 at end."""
    t = np.clip((value - start) / (end - start), 0, 1)
    return t * t * (3 - 2 * t)


def rotation(x=0, y=0, z=0):
    """About x, then z, then y."""
    (cx, cy, cz), (sx, sy, sz) = np.cos(np.radians([x, y, z])), np.sin(np.radians([x, y, z]))
    about_x = np.array([[1, 0, 0], [0, cx, -sx], [0, sx, cx]])
    about_y = np.array([[cy, 0, sy], [0, 1, 0], [-sy, 0, cy]])
    about_z = np.array([[cz, -sz, 0], [sz, cz, 0], [0, 0, 1]])
    return dot(dot(about_y, about_z), about_x)


class Mesh:
    """`corners[triangle, corner]` holds a position, a normal, a colour and, once bound to bones, their weights."""

    def __init__(self, corners):
        self.corners = np.asarray(corners, float)

    @classmethod
    def from_faces(cls, points, faces, colours, crease=50):
        """Convex faces, anticlockwise, in one colour or a list of one each. Edges flatter than `crease` are smooth."""
        points = np.asarray(points, float)
        colours = colours if isinstance(colours, list) else [colours] * len(faces)
        fans = [(face[0], face[k], face[k + 1], n) for n, face in enumerate(faces) for k in range(1, len(face) - 1)]
        triangles, owners = np.array(fans)[:, :3], np.array(fans)[:, 3]
        positions = points[triangles]
        areas = np.cross(positions[:, 1] - positions[:, 0], positions[:, 2] - positions[:, 0])
        solid = np.linalg.norm(areas, axis=1) > 1e-10
        positions, owners, facing = positions[solid], owners[solid], unit(areas[solid])
        angles = np.arccos(
            np.clip(
                (unit(np.roll(positions, 1, 1) - positions) * unit(np.roll(positions, 2, 1) - positions)).sum(2), -1, 1
            )
        )
        places = np.unique(positions.reshape(-1, 3).round(5) + 0.0, axis=0, return_inverse=True)[1].ravel()
        normals = np.repeat(facing, 3, 0)
        for place in range(places.max() + 1):
            shared = np.flatnonzero(places == place)
            around = facing[shared // 3]
            normals[shared] = dot(dot(around, around.T) > np.cos(np.radians(crease)), around * angles.ravel()[shared, None])
        paint = np.array([rgb(colour) for colour in colours])[owners]
        return cls(np.dstack([positions, unit(normals).reshape(-1, 3, 3), np.repeat(paint[:, None], 3, 1)]))

    @property
    def points(self):
        return self.corners[..., POSITION].reshape(-1, 3)

    def __len__(self):
        return len(self.corners)

    def __add__(self, other):
        return join([self, other])

    def transformed(self, matrix):
        """By a 3x3 or 4x4 matrix; a mirrored mesh still faces outwards."""
        matrix, corners = np.asarray(matrix, float), self.corners.copy()
        linear = matrix[:3, :3]
        corners[..., POSITION] = dot(corners[..., POSITION], linear.T) + (matrix[:3, 3] if len(matrix) == 4 else 0)
        corners[..., NORMAL] = unit(dot(corners[..., NORMAL], inverse(linear)))
        return Mesh(corners[:, ::-1] if determinant(linear) < 0 else corners)

    def at(self, x=0, y=0, z=0):
        corners = self.corners.copy()
        corners[..., POSITION] += (x, y, z)
        return Mesh(corners)

    def turn(self, x=0, y=0, z=0):
        return self.transformed(rotation(x, y, z))

    def scale(self, *factors):
        return self.transformed(np.eye(3) * factors)

    def pair(self):
        """With its mirror image across x = 0."""
        return self + self.scale(-1, 1, 1)

    def around(self, count, start=0):
        """Repeated about the y axis."""
        return join(self.turn(y=start + 360 * step / count) for step in range(count))

    def inside_out(self):
        corners = self.corners[:, ::-1].copy()
        corners[..., NORMAL] *= -1
        return Mesh(corners)

    def two_sided(self):
        return self + self.inside_out()

    def coloured(self, colour):
        corners = self.corners.copy()
        corners[..., COLOUR] = rgb(colour)
        return Mesh(corners)

    def without(self, field):
        """Drops the triangles that lie wholly inside a field: those that something else hides."""
        return Mesh(self.corners[(field(self.points).reshape(-1, 3) >= 0).any(1)])

    def paint(self, colour, *fields):
        """Colours what lies inside all the fields, cutting triangles so that the border is crisp."""
        mesh = self
        for field in fields:
            mesh = mesh.cut(field, [other for other in fields if other is not field])
        corners = mesh.corners.copy()
        depths = np.array([field(mesh.points).reshape(-1, 3).mean(1) for field in fields])
        corners[(depths < 0).all(0), :, COLOUR] = rgb(colour)
        return Mesh(corners)

    def cut(self, field, near=(), reach=0.05, snap=0.003):
        """Splits the edges that cross a field's surface within `reach` of the inside of all the fields `near`."""
        depth = field(self.points).reshape(-1, 3)
        depth[np.abs(depth) < snap] = 0
        triangle, edge = np.nonzero(depth * np.roll(depth, -1, 1) < 0)
        start, end = self.corners[triangle, edge], self.corners[triangle, (edge + 1) % 3]
        leaving = (depth[triangle, edge] < 0)[:, None]
        inner, outer = np.where(leaving, start, end), np.where(leaving, end, start)
        for _ in range(12):
            middle = (inner + outer) / 2
            inside = (field(middle[:, POSITION]) < 0)[:, None]
            inner, outer = np.where(inside, middle, inner), np.where(inside, outer, middle)
        wanted = np.all([other(inner[:, POSITION]) < reach for other in near] + [np.ones(len(inner), bool)], 0)
        splits = dict(zip(zip(triangle[wanted], edge[wanted]), inner[wanted]))

        result = []
        for index, corners in enumerate(self.corners):
            edges = [k for k in range(3) if (index, k) in splits]
            first = 2 if edges == [0, 2] else min(edges, default=0)
            a, b, c = (corners[(first + k) % 3] for k in range(3))
            ab, bc = splits.get((index, first)), splits.get((index, (first + 1) % 3))
            result += ([(a, b, c)], [(a, ab, c), (ab, b, c)], [(ab, b, bc), (a, ab, bc), (a, bc, c)])[len(edges)]
        return Mesh(result)


def join(meshes):
    return Mesh(np.concatenate([mesh.corners for mesh in meshes if len(mesh)]))
