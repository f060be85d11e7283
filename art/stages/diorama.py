"""A stage under construction. The fight camera looks from -z, so what is tall belongs at +z and at the sides."""

import math
import random
from itertools import pairwise

import numpy as np
from lighting import Baker, area, shadows, split
from modelling.export import Model
from modelling.mesh import NORMAL, POSITION, Mesh, join, rgb, unit

LAYER = 0.002  # metres between the ground and what is painted on it
WORLD = 120  # metres to the ground's edge, far inside the fog
WALL_HEIGHT, WALL_THICKNESS = 3.0, 1.0
TILE = 4  # metres to a side of the squares of scenery that a view can leave out
WALL_INSET = 0.5  # metres inside the fence, so that a fighter who lies by a wall does not reach through it


def rectangle(x0, x1, z0, z1):
    return [(x0, z0), (x1, z0), (x1, z1), (x0, z1)]


def polar(radius, degrees, x=0.0, z=0.0):
    return x + radius * math.sin(math.radians(degrees)), z + radius * math.cos(math.radians(degrees))


def _flat(patches):
    """A mesh from (outline, colour, height) patches, the highest first, so that what they hide is not shaded."""
    return Mesh(
        [
            [(x, height, z, 0, 1, 0, *colour) for x, z in (outline[0], outline[k + 1], outline[k])]
            for outline, colour, height in sorted(patches, key=lambda patch: -patch[2])
            for k in range(1, len(outline) - 1)
        ]
    )


def _engine(x, y, z):
    return [round(float(value), 2) + 0.0 for value in (-x, y, z)]


class Diorama:
    def __init__(self, kind, size, light, sky, fog):
        """`size` is the ring's, along x and z; `sky` its top and horizon colours; `fog` where it starts and ends."""
        self.kind, self.size, self.light, self.sky, self.fog = kind, size, light, sky, fog
        self.random = random.Random(1)
        self.patches, self.lines, self.solids, self.casters, self.distant, self.glowing = [], [], [], [], [], []
        self.props, self.obstacles, self.spawns = {}, [], []

    def vary(self, colour, amount=0.035):
        """A colour, or one of a list, a little lighter or darker."""
        colour = self.random.choice(colour) if isinstance(colour, list) else colour
        return rgb(colour) * (1 + self.random.uniform(-amount, amount))

    def ground(self, outline, colour, layer=0, shadowed=True):
        """A convex patch of floor, from (x, z) points. Lines and specks save triangles by taking no shadows."""
        outline = outline if area(outline) > 0 else outline[::-1]
        (self.patches if shadowed else self.lines).append((outline, rgb(colour), layer * LAYER))

    def line(self, start, end, width, colour, layer=1, shadowed=False):
        start, end = np.array(start, float), np.array(end, float)
        side = unit((end - start)[::-1] * (1, -1)) * width / 2
        stops = np.linspace(start, end, math.ceil(np.linalg.norm(end - start) / 3.5) + 1)
        for a, b in pairwise(stops):
            self.ground([tuple(point) for point in (a - side, b - side, b + side, a + side)], colour, layer, shadowed)

    def tiles(self, bounds, counts, colours, seam=None, stagger=0.0, hole=None, variation=0.035):
        """Fills (x0, x1, z0, z1) with (across, along) tiles; each row is shifted along x by `stagger` of a tile."""
        (x0, x1, z0, z1), (across, along) = bounds, counts

        def joint(*bounds):
            for part in without_hole(rectangle(*bounds)):
                self.ground(part, seam, 1, False)

        def without_hole(outline):
            return split(outline, hole)[0] if hole else [outline]

        rows = np.linspace(z0, z1, along + 1)
        for row, (near, far) in enumerate(pairwise(rows)):
            stops = np.unique(
                (x0 + (np.arange(across + 2) - row * stagger % 1) * (x1 - x0) / across).clip(x0, x1).round(4)
            )
            for left, right in pairwise(stops):
                colour = self.vary(colours, variation)
                for part in without_hole(rectangle(left, right, near, far)):
                    self.ground(part, colour)
                if seam and stagger and left > x0:
                    joint(left - 0.015, left + 0.015, near, far)
            if seam and row:
                for left, right in pairwise(np.linspace(x0, x1, 4)):
                    joint(left, right, near - 0.02, near + 0.02)
        if seam and not stagger:
            for x in np.linspace(x0, x1, across + 1)[1:-1]:
                self.line((x, z0), (x, z1), 0.03, seam)

    def ring(self, inner, outer, colours, count=24, layer=2, centre=(0, 0), variation=0.0, start=0.0):
        """Painted in segments, which take a list of colours in turn."""
        colours = colours if isinstance(colours, list) else [colours]
        for k in range(count):
            a, b = start + 360 * k / count, start + 360 * (k + 1) / count
            corners = [(outer, a), (outer, b), (inner, b), (inner, a)][: 4 if inner else 3]
            self.ground(
                [polar(*corner, *centre) for corner in corners], self.vary(colours[k % len(colours)], variation), layer
            )

    def specks(self, count, bounds, size, colours, layer=4):
        """Petals, leaves or pebbles."""
        for _ in range(count):
            x, z, turn = self.random.uniform(*bounds[:2]), self.random.uniform(*bounds[2:]), self.random.uniform(0, 360)
            radius = size * self.random.uniform(0.7, 1.3)
            outline = [polar(radius * (0.55 if k % 2 else 1), turn + 90 * k, x, z) for k in range(4)]
            self.ground(outline, self.vary(colours), layer, False)

    def surround(self, bounds, colour, height=0.0):
        """Plain land or water from (x0, x1, z0, z1) out to the edge of the world."""

        def stops(low, high):
            outwards = np.array([4, 10, 22, 45, WORLD])
            return [*(low - outwards[::-1]), *np.linspace(low, high, 4), *(high + outwards)]

        xs, zs = stops(*bounds[:2]), stops(*bounds[2:])
        cells = [(i, j) for i in range(13) for j in range(13) if not (5 <= i < 8 and 5 <= j < 8)]
        self.far(_flat([(rectangle(*xs[i : i + 2], *zs[j : j + 2]), rgb(colour), height) for i, j in cells]))

    def add(self, *meshes, shadow=True):
        self.solids += meshes
        self.casters += meshes if shadow else ()

    def far(self, *meshes):
        """Scenery that neither throws nor takes shadows."""
        self.distant += meshes

    def glow(self, *meshes):
        self.glowing += meshes

    def lamp(self, position, colour, reach):
        self.light.lamps.append((np.array(position), colour, reach))

    def prop(self, name, mesh, x, z, y=0.0):
        """Something that kicks back on heavy blows; the mesh stands on its origin."""
        self.props[f"Prop_{name}"] = (mesh.at(x, y, z), (x, y, z))

    def obstacle(self, mesh, x, z):
        """Something inside the ring that fighters go round."""
        self.add(mesh.at(x, 0, z))
        low, high = mesh.points.min(0), mesh.points.max(0)
        self.obstacles.append(
            {"Center": _engine(*((low + high) / 2 + (x, 0, z))), "Size": (high - low).round(2).tolist()}
        )

    def bake(self):
        props = [mesh for mesh, _ in self.props.values()]
        baker = Baker(self.light, join([*self.solids, *props, _flat(self.patches).at(y=-0.01)]))
        lit, dark = self.patches, []
        for shadow in shadows(join(self.casters + props), baker.to_sun):
            parts = [(split(outline, shadow), rest) for outline, *rest in lit]
            lit = [(part, *rest) for (outside, _), rest in parts for part in outside]
            dark += [(part, *rest) for (_, inside), rest in parts for part in inside]

        def seen(mesh):
            underside = (mesh.corners[..., NORMAL][..., 1] < -0.9).all(1) & (
                mesh.corners[..., POSITION][..., 1] < 0.9
            ).all(1)
            return Mesh(mesh.corners[~underside])

        floors = [
            baker.shade(_flat(patches), sun) for patches, sun in ((self.lines, 0.8), (lit, 1), (dark, 0)) if patches
        ]
        scenery = [baker.shade(seen(join(self.solids))), *floors, baker.shade(seen(join(self.distant)), 1, False)]
        model = Model(roots=())
        # A menu's diorama is seen whole, from one place.
        model.add_mesh("Scenery", join(scenery), "Baked", tile=TILE if self.kind else None)
        if self.glowing:
            model.add_mesh("Lights", join(self.glowing), "Glow")
        for name, (mesh, base) in self.props.items():
            model.add_mesh(name, baker.shade(mesh).at(*np.negative(base)), "Baked", translation=list(base))
        return model

    def layout(self):
        """In the engine's space. The first spawn point is the player's, who faces the second; the others face it."""
        x, y, z = unit(self.light.to_sun)
        top, horizon = self.sky
        sunlight = rgb(self.light.sun) + rgb(self.light.shade)
        theme = {"TopColor": top, "HorizonColor": horizon, "BottomColor": horizon, "FogColor": horizon}
        theme.update(FogStart=self.fog[0], FogEnd=self.fog[1])
        theme["LightColor"] = "#%02X%02X%02X" % tuple(int(255 * value) for value in sunlight / sunlight.max())
        theme["LightRotation"] = [round(math.degrees(math.asin(y))), round(math.degrees(math.atan2(x, -z))), 0]
        if not self.spawns:
            return {"Theme": theme}

        (width, depth), thick = (side - 2 * WALL_INSET for side in self.size), WALL_THICKNESS
        walls = []
        for sign in (-1, 1):
            walls.append(
                {
                    "Center": _engine(sign * (width + thick) / 2, WALL_HEIGHT / 2, 0),
                    "Size": [thick, WALL_HEIGHT, depth + 2 * thick],
                }
            )
            walls.append(
                {
                    "Center": _engine(0, WALL_HEIGHT / 2, sign * (depth + thick) / 2),
                    "Size": [width + 2 * thick, WALL_HEIGHT, thick],
                }
            )
        (px, pz), *opponents = self.spawns
        fx, fz = opponents[0]
        return {
            "Type": self.kind,
            "Size": list(self.size),
            "Walls": walls,
            "Obstacles": self.obstacles,
            "Player": {"Position": _engine(px, 0, pz), "Yaw": round(math.degrees(math.atan2(px - fx, fz - pz)))},
            "Opponents": [
                {"Position": _engine(x, 0, z), "Yaw": round(math.degrees(math.atan2(x - px, pz - z)))}
                for x, z in opponents
            ],
            "Props": list(self.props),
            "Theme": theme,
        }
