"""How each item is pictured. Directions are in the engine's space; a model faces +z, and a weapon points along it."""

DIAGONAL = dict(view=(-1, -0.15, -0.1), up=(0, 1, 1))
FRONT = (-0.35, -0.08, -1)

WEAPONS = {
    "Gauntlet": dict(view=(-0.3, -1, -0.5), up=(1, 0, 0.4)),
    "Boxing_Gloves": dict(view=(0.05, -1, -0.22), up=(1, 0, 0.4)),
    "Bat": dict(DIAGONAL, girth=1.1),
    "Frying_Pan": dict(DIAGONAL, view=(1, -0.4, -0.2), up=(0, -1, 1)),
    "Staff": dict(DIAGONAL, girth=1.3),
    "Katana": dict(DIAGONAL, girth=1.15),
    "Guitar": dict(view=(1, -0.3, 0.1), up=(0, 1, -1)),
    "Hammer": dict(view=(-0.35, -1, -0.15), up=(-1, 0, 1)),
}

SKINS = {
    "Rookie": dict(view=(-0.8, -0.08, -1), clip="Punch_ST_001", time=0.167),
    "Boxer": dict(view=FRONT, clip="Idle"),
    "Ninja": dict(view=(-0.6, -0.08, -1), clip="Idle", time=0.4),
    "Viking": dict(view=FRONT, clip="Punch_TD_002", time=0.2),
    "Robot": dict(view=FRONT, clip="Punch_ST_002", time=0.217),
    "Luchador": dict(view=FRONT, clip="Celebrate_Flex", time=0.8),
    "Pirate": dict(view=FRONT, held="Bottle", clip="MenuIdle", time=1),
    "Knight": dict(view=FRONT, clip="Celebrate_Flex", time=1.8),
}

CARDS = {
    "Punch_ST_001": dict(skin="Rookie"),
    "Punch_ST_002": dict(skin="Boxer"),
    "Punch_ST_003": dict(skin="Pirate", view=(-1, -0.3, -0.2)),
    "Punch_ST_004": dict(skin="Robot", view=(1, -0.1, -0.5), mirrored=True),
    "Punch_ST_005": dict(skin="Luchador"),
    "Punch_ST_006": dict(skin="Rookie", later=0.09, burst=(0, 0.4, -0.15)),
    "Kick_ST_001": dict(skin="Viking"),
    "Kick_ST_002": dict(skin="Ninja"),
    "Kick_ST_003": dict(skin="Luchador"),
    "Kick_ST_004": dict(skin="Rookie", view=(-0.8, -0.1, 0.7), later=0.1, burst=(-0.2, 0.85, 0.2)),
    "Prop_ST_001": dict(skin="Pirate"),
    "Prop_ST_002": dict(skin="Viking", view=(1, -0.45, -0.3), mirrored=True),
    "Punch_TD_001": dict(skin="Boxer"),
    "Punch_TD_002": dict(skin="Knight"),
    "Kick_TD_001": dict(skin="Ninja"),
    "Prop_TD_001": dict(skin="Luchador"),
}

# `turn` is the camera's pitch and yaw.
STAGES = {
    "Dojo": dict(eye=(-1.5, 2.8, -6), turn=(3, 7)),
    "Rooftop": dict(eye=(-1.5, 2.8, -6), turn=(3, 7)),
    "Docks": dict(eye=(-1.5, 2.8, -6), turn=(3, 7)),
    "Market": dict(eye=(-1.5, 2.8, -3), turn=(3, 7)),
    "Temple": dict(eye=(-1.5, 2.8, -3), turn=(3, 7)),
}
