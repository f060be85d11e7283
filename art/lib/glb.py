"""A small, reproducible writer and reader of binary glTF. Plain Python, so Blender's interpreter can import it too."""

import json
import struct
from pathlib import Path

FLOAT, UBYTE, USHORT, UINT = 5126, 5121, 5123, 5125
VERTICES, INDICES = 34962, 34963
_FORMATS = {FLOAT: "f", UBYTE: "B", USHORT: "H", UINT: "I"}
_WIDTHS = {"SCALAR": 1, "VEC2": 2, "VEC3": 3, "VEC4": 4, "MAT4": 16}


class Glb:
    """`json` is the glTF document, to be filled in by the caller; `accessor` stores the numbers that it refers to."""

    def __init__(self, nodes=(), roots=(0,)):
        self.json = {"asset": {"version": "2.0"}, "scene": 0, "scenes": [{"nodes": list(roots)}], "nodes": list(nodes)}
        self.data = bytearray()

    @classmethod
    def load(cls, path):
        raw = Path(path).read_bytes()
        size = struct.unpack_from("<I", raw, 12)[0]
        glb = cls()
        glb.json, glb.data = json.loads(raw[20 : 20 + size]), bytearray(raw[28 + size :])
        return glb

    def add(self, kind, entry):
        """Appends to one of the document's lists and gives the entry's index."""
        self.json.setdefault(kind, []).append(entry)
        return len(self.json[kind]) - 1

    def accessor(self, rows, shape, component=FLOAT, target=None, bounds=False, normalized=False):
        """Stores rows (plain numbers for a SCALAR). Positions and key times need `bounds`."""
        width = _WIDTHS[shape]
        flat = list(rows) if width == 1 else [value for row in rows for value in row]
        layout = f"<{len(flat)}{_FORMATS[component]}"
        packed = struct.pack(layout, *flat)
        view = {"buffer": 0, "byteOffset": len(self.data), "byteLength": len(packed)}
        if target:
            view["target"] = target
        self.data += packed + bytes(-len(packed) % 4)
        entry = {"bufferView": self.add("bufferViews", view), "componentType": component, "type": shape}
        entry["count"] = len(flat) // width
        if normalized:
            entry["normalized"] = True
        if bounds:
            stored = struct.unpack(layout, packed)
            entry["min"] = [min(stored[axis::width]) for axis in range(width)]
            entry["max"] = [max(stored[axis::width]) for axis in range(width)]
        return self.add("accessors", entry)

    def rows(self, accessor):
        """The rows of a tightly packed accessor, as tuples."""
        entry = self.json["accessors"][accessor]
        offset = self.json["bufferViews"][entry["bufferView"]].get("byteOffset", 0) + entry.get("byteOffset", 0)
        row = struct.Struct(f"<{_WIDTHS[entry['type']]}{_FORMATS[entry['componentType']]}")
        return list(row.iter_unpack(self.data[offset : offset + row.size * entry["count"]]))

    def save(self, path):
        text = json.dumps({**self.json, "buffers": [{"byteLength": len(self.data)}]}, separators=(",", ":")).encode()
        text += b" " * (-len(text) % 4)
        body = struct.pack("<I4s", len(text), b"JSON") + text + struct.pack("<I4s", len(self.data), b"BIN") + self.data
        Path(path).parent.mkdir(parents=True, exist_ok=True)
        Path(path).write_bytes(struct.pack("<4sII", b"glTF", 2, 12 + len(body)) + body)
