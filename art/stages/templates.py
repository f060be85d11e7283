"""Writes each stage's template and theme into content/, from layouts.json. Bake the navigation afterwards."""

import json
from pathlib import Path

HERE = Path(__file__).resolve().parent
CONTENT = HERE.parent.parent / "content"
WALL_HEIGHT = 6  # Above anything that a knock-down throws.
AMBIENCE = {"m_Volume": 0.7, "m_TransitionIn": 1.5}  # Fades in over about a second once the transition covers the view.


def box(name, center, size):
    return {"Name": name, "BoxCollider": {"Center": center, "Size": size}}


def spawn(name, place, **fields):
    pose = {"Position": place["Position"], "Rotation": [0, place["Yaw"], 0]}
    return {"Name": name, "Transform": pose, "SpawnPoint": fields}


def channel(duration, **ranges):
    power = {f"m_{axis.upper()}": {"Min": low, "Max": high} for axis, (low, high) in ranges.items()}
    return {"m_Power": power, "Duration": duration, "Vibration": 8, "Elasticity": 0.6}


def kickback(prop):
    """A boat only rocks; everything else hops, tips and stretches."""
    if prop == "Prop_Tug":
        return {"m_Target": prop, "m_Rotation": channel(1.0, x=(-1.5, 1.5), z=(-1.5, 1.5))}
    return {"m_Target": prop,
            "m_Position": channel(0.35, y=(0.12, 0.28)) | {"Elasticity": 0},
            "m_Rotation": channel(0.6, x=(-10, 10), z=(-10, 10)),
            "m_Scale": channel(0.45, y=(0.08, 0.16))}


def template(name, layout):
    width, depth = layout["Size"]
    colliders = [box("Floor", [0, -0.5, 0], [width + 2, 1, depth + 2])]
    for wall in layout["Walls"]:
        (x, _, z), (across, _, along) = wall["Center"], wall["Size"]
        colliders.append(box("Wall", [x, WALL_HEIGHT // 2, z], [across, WALL_HEIGHT, along]))
    colliders += [box("Obstacle", each["Center"], each["Size"]) for each in layout["Obstacles"]]
    points = [spawn("Player", layout["Player"], m_IsSpawnPlayer=True)]
    points += [spawn(f"Opponent {number}", each) for number, each in enumerate(layout["Opponents"], 1)]
    ground = f"stages/{name}.nav.json"
    return {
        "Name": f"Stage_{name}",
        "Stage": {"m_Type": layout["Type"]},
        "NavMeshSurface": {"Data": ground},
        "NavMeshBuilder": {"m_NavMeshData": ground},
        "Children": [
            {"Name": "Model", "Template": f"models/stages/{name}.glb",
             "PunchImpulseResponder": {"m_Kickbacks": [kickback(prop) for prop in layout["Props"]]}},
            {"Name": "Colliders", "Layer": "Environment", "Children": colliders},
            {"Name": "Spawn Points", "Children": points},
            {"Name": "Ambience", "AmbientSound": {"m_Clip": f"sounds/ambience/{name}.ogg", "m_Audio": AMBIENCE}},
        ],
    }


def theme(look):
    def sky(colour):
        return list(bytes.fromhex(colour[1:]))

    return {"$type": "Theme", "LightColor": look["LightColor"], "LightRotation": look["LightRotation"],
            "TopColor": sky(look["TopColor"]), "HorizonColor": sky(look["HorizonColor"]),
            "ButtomColor": sky(look["BottomColor"]), "UseFog": True, "FogColor": look["FogColor"],
            "FogStart": look["FogStart"], "FogEnd": look["FogEnd"]}


def pretty(value, indent=""):
    """JSON with everything that fits on one line kept there."""
    flat = json.dumps(value)
    if len(indent) + len(flat) <= 125 and indent:
        return flat
    inner = indent + "  "
    if isinstance(value, dict):
        rows, ends = [f"{json.dumps(key)}: {pretty(each, inner)}" for key, each in value.items()], "{}"
    else:
        rows, ends = [pretty(each, inner) for each in value], "[]"
    return f"{ends[0]}\n{inner}" + f",\n{inner}".join(rows) + f"\n{indent}{ends[1]}"


def write(path, value):
    (CONTENT / path).parent.mkdir(exist_ok=True)
    (CONTENT / path).write_text(pretty(value) + "\n")


for stage, layout in json.loads((HERE / "layouts.json").read_text()).items():
    write(f"themes/{stage}.json", theme(layout["Theme"]))
    if "Type" in layout:
        write(f"stages/{stage}.json", template(stage, layout))
