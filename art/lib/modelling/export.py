"""Writes meshes as the game's models."""

import sys
from pathlib import Path

import numpy as np
from glb import INDICES, UBYTE, USHORT, VERTICES, Glb

from .mesh import COLOUR, NORMAL, POSITION, WEIGHTS, unit

MODELS = Path(__file__).resolve().parents[3] / "content" / "models"


def wanted(name):
    """Whether a model was named after `--` on Blender's command line; with no names, all are."""
    names = sys.argv[sys.argv.index("--") + 1 :] if "--" in sys.argv else []
    return not names or name in names


def _tiles(mesh, size):
    """The mesh's triangles in squares of the ground (x, z) by where their middles fall, row by row: squares of `size`
    within four of them of the middle, and eight times as wide beyond."""
    middles = mesh.corners[..., POSITION].mean(1)[:, [2, 0]]
    far = np.abs(middles).max(1, keepdims=True) >= 4 * size
    cells = np.floor(middles / np.where(far, 8 * size, size)).astype(int)
    keys, owners = np.unique(np.hstack([far, cells]), axis=0, return_inverse=True)
    return [type(mesh)(mesh.corners[owners.ravel() == k]) for k in range(len(keys))]


def _linear(colours):
    colours = colours.clip(0, 1)
    return np.where(colours < 0.04045, colours / 12.92, ((colours + 0.055) / 1.055) ** 2.4)


class Model(Glb):
    def add_mesh(self, name, mesh, material, tile=None, **node):
        """Adds a node that shows the mesh. Only `Toon` is lit, so only it keeps normals. With a `tile` size, the
        triangles are parted by where they stand on the ground, one primitive to a square, row by row, so that a
        renderer can leave out the squares that a view misses."""
        parts = _tiles(mesh, tile) if tile else [mesh]
        primitives = [self._primitive(part, material) for part in parts]
        index = self.add("nodes", {"name": name, "mesh": self.add("meshes", {"primitives": primitives}), **node})
        self.json["scenes"][0]["nodes"].append(index)

    def _primitive(self, mesh, material):
        rows = mesh.corners.reshape(len(mesh) * 3, -1).copy()
        rows[:, NORMAL] = rows[:, NORMAL].round(2) if material == "Toon" else 0
        rows[:, COLOUR] = (rows[:, COLOUR] * 255).round() / 255
        rows, first, indices = np.unique(rows.round(4) + 0.0, axis=0, return_index=True, return_inverse=True)
        # In order of first use, which suits the vertex cache.
        order = np.argsort(first)
        rows, indices = rows[order], np.argsort(order)[indices.ravel()]

        colours = np.column_stack([_linear(rows[:, COLOUR]), np.ones(len(rows))])
        attributes = {
            "POSITION": self.accessor(rows[:, POSITION].tolist(), "VEC3", target=VERTICES, bounds=True),
            "COLOR_0": self._fractions((colours * 65535).round(), USHORT),
        }
        if material == "Toon":
            attributes["NORMAL"] = self.accessor(unit(rows[:, NORMAL]).tolist(), "VEC3", target=VERTICES)
        if rows[:, WEIGHTS].size:
            joints = np.argsort(-rows[:, WEIGHTS], axis=1, kind="stable")[:, :4]
            weights = np.take_along_axis(rows[:, WEIGHTS], joints, 1)
            weights = (weights / weights.sum(1, keepdims=True) * 255).round()
            weights[:, 0] += 255 - weights.sum(1)
            attributes["JOINTS_0"] = self.accessor((joints * (weights > 0)).tolist(), "VEC4", UBYTE, VERTICES)
            attributes["WEIGHTS_0"] = self._fractions(weights, UBYTE)

        shading = {"name": material, "pbrMetallicRoughness": {"metallicFactor": 0}}
        materials = self.json.get("materials", [])
        return {
            "attributes": attributes,
            "indices": self.accessor(indices.tolist(), "SCALAR", USHORT, INDICES),
            "material": materials.index(shading) if shading in materials else self.add("materials", shading),
        }

    def _fractions(self, rows, component):
        return self.accessor(rows.astype(int).tolist(), "VEC4", component, VERTICES, normalized=True)

    def publish(self, name):
        self.save(MODELS / f"{name}.glb")
        counts = [
            sum(self.json["accessors"][primitive["indices"]]["count"] // 3 for primitive in mesh["primitives"])
            for mesh in self.json["meshes"]
        ]
        lighter = [node["mesh"] for node in self.json["nodes"] if node.get("name", "").endswith("_Light")]
        shown = sum(count for mesh, count in enumerate(counts) if mesh not in lighter)
        print(f"{name}: {shown} triangles" + "".join(f", {counts[mesh]} when small" for mesh in lighter))

    def add_lighter(self, name, mesh, material, below, **node):
        """Gives the node of that name a lighter version of its mesh, which is drawn in its place where the node covers
        less than `below` of the view's height, as the MSFT_lod convention says. The lighter node is no root of the
        scene, so that nothing shows it beside the other."""
        main = next(each for each in self.json["nodes"] if each.get("name") == name)
        meshes = self.add("meshes", {"primitives": [self._primitive(mesh, material)]})
        lighter = self.add("nodes", {"name": f"{name}_Light", "mesh": meshes, **node})
        main.setdefault("extensions", {})["MSFT_lod"] = {"ids": [lighter]}
        main.setdefault("extras", {})["MSFT_screencoverage"] = [below]
        used = self.json.setdefault("extensionsUsed", [])
        if "MSFT_lod" not in used:
            used.append("MSFT_lod")
