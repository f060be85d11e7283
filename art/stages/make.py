"""Writes the stages, and the table of their walls, spawn points and themes."""

import importlib
import json
import re
from pathlib import Path

from modelling.export import wanted

STAGES = ("Dojo", "Rooftop", "Docks", "Market", "Temple", "Menu")
LAYOUTS = Path(__file__).with_name("layouts.json")

layouts = json.loads(LAYOUTS.read_text()) if LAYOUTS.exists() else {}
for name in filter(wanted, STAGES):
    stage = importlib.import_module(name.lower()).build()
    stage.bake().publish(f"stages/{name}")
    layouts[name] = stage.layout()
text = json.dumps(layouts, indent=2)
LAYOUTS.write_text(re.sub(r"\[[-\d\s.,]+\]", lambda numbers: json.dumps(json.loads(numbers[0])), text) + "\n")
