"""Sets a scratch copy of the content up for filming: who fights where, the camera, and what of the HUD shows."""

import contextlib
import math
import sqlite3

TUTORIALS = ("Video", "Stage", "Weapon", "Card")
# Where the two stand, in metres towards the scenery behind each stage.
DEPTHS = {"Dojo": 1.5, "Rooftop": 1.5, "Docks": 1.5, "Market": 3, "Temple": 3}


@contextlib.contextmanager
def editing(room, path):
    data = room.read(path)
    yield data
    room.write(path, data)


def wrap(room, path, **changes):
    """Changes a template by placing it in a new file of its name."""
    inner = path.replace(".json", "_Shipped.json")
    (room.content / path).rename(room.content / inner)
    room.write(path, {"Template": inner, **changes})


def save_progress(room, skin):
    skins = [item["Name"] for item in room.read("shops/SkinShop.json")["m_Skins"]]
    index = skins.index(skin)
    keys = {"cons": 1, "Skin_SelectedItem": index, f"IsUnlockedSkinShop_{skin}_{index}": 1}
    keys |= {f"Is{topic}TutorialActiveTutorial": 0 for topic in TUTORIALS}
    with contextlib.closing(sqlite3.connect(room.folder / "save.db")) as store, store:
        store.execute("CREATE TABLE prefs(key TEXT PRIMARY KEY, value)")
        store.executemany("INSERT INTO prefs VALUES (?, ?)", keys.items())


def cast(room, rival, weapon, cards, damage, charge, is_rival_active):
    """The first level's settings are the tutorial's, so those make the rival a dummy."""
    with editing(room, "resources/GameConfig.json") as config:
        config["Debug"] = {"m_DebugMode": True, "m_IsRecording": True, "m_DebugWeapon": True, "m_Weapon": weapon,
                           "m_DebugCards": bool(cards), "m_Cards": [f"combat/cards/{card}.json" for card in cards]}
        config["GamePlay"]["Ai"]["Skin"] = {"m_SkinPool": [{"MinLevel": 1, "MaxLevel": 1, "Skins": [rival]}]}
        config["GamePlay"]["Ai"]["EnergyCoolDown"] = 1000
        tutorial = config["GamePlay"]["Tutorial"]
        tutorial["DamageFromPlayer"] = damage
        tutorial["TutorialDifficulty"] |= (
            {"StrikeProbability": 1, "MinMaxAttackWarningDuration": [1.6, 1.6]} if is_rival_active
            else {"StrikeProbability": 0, "AttackDistance": 50, "MinMaxAttackWarningDuration": [500, 500]})
    with editing(room, "items/Skins.json") as skins:
        # Energy for two blows, so that it does not chase the player.
        dict(skins["m_SkinDataDictionary"])[rival]["Stats"] = {"Health": 100, "Stamina": 15}
    with editing(room, "items/Weapons.json") as weapons:
        dict(weapons["m_WeaponDataDictionary"])[weapon]["m_Recovery"] = 100 / charge


def place(room, stage, player_x, rival_x):
    """The two face each other across the picture."""
    with editing(room, "stages/Stages.json") as stages:
        stages["m_Stages"].sort(key=lambda each: each["Name"] != stage)
    spawns = [{"Transform": {"Position": [x, 0, DEPTHS[stage]], "Rotation": [0, 90 if is_player else -90, 0]},
               "SpawnPoint": {"m_IsSpawnPlayer": is_player}} for x, is_player in ((player_x, True), (rival_x, False))]
    wrap(room, f"stages/{stage}.json", Stage={"m_Type": "Versus"}, Overrides={"Spawn Points": None}, Children=spawns)


def aim(room, stage, pitch, distance, height):
    """The camera stands still, without the fight's shakes and zooms: a moving picture takes four times the bytes."""
    back, up = (distance * part(math.radians(pitch)) for part in (math.cos, math.sin))
    tripod = {"Name": "Tripod", "Transform": {"Position": [0, height + up, DEPTHS[stage] - back], "Rotation": [pitch, 0, 0]},
              "VirtualCamera": {"m_FieldOfView": 30}}
    states = [{"State": state, "View": "Tripod"} for state in ("MainMenu", "Gameplay", "Win")]
    wrap(room, "scenes/CameraRig.json", StateDrivenCamera={"m_States": states}, Children=[tripod])


def dress(room, hand, strip):
    """With a `hand`, which points at the control of that name, the controls and the bars show."""
    screens = {"CanvasScaler": {"ReferenceResolution": [1250, 1250]}}
    with editing(room, "scenes/Main.json") as scene:
        for child in scene["Children"]:
            if child.get("Name") == "Screens":
                child |= screens
    wrap(room, "ui/coins/TopCoins.json", CanvasGroup={"Alpha": 0})
    wrap(room, "scenes/HUD.json", Overrides={"LEVEL ID": {"RectTransform": {"Scale": 0}}})
    room.write("fighters/TargetMarker.json", {})
    room.write("ui/hud/KeyHint.json", {"RectTransform": {"Scale": 0}})

    away = {"RectTransform": {"Scale": 0}}
    changes = {name: away for name in ("Settings Button", "ResetButton", "ComboMeter", "DamageFlash")}
    if hand:
        pointer = {"RectTransform": {"Anchor": "Center", "Size": 170, "Pivot": [0.35, 0.9],
                                     "Scale": 6 if hand == "Joystick Handle" else 1},
                   "Image": {"Sprite": "ui/icons/Hand.png", "BlocksTouches": False}}
        changes[hand] = {"Children": [pointer]}
    else:
        changes["Joystick"] = away
        wrap(room, "ui/hud/InputButtons.json", CanvasGroup={"Alpha": 0})
        wrap(room, "fighters/Bars.json", **away)
        wrap(room, "fighters/Player.json", Overrides={"Own Marker": None})
    wrap(room, "screens/Screen_Gameplay.json", Overrides=changes, Children=[card_strip(strip)] if strip else [])


def card_strip(cards):
    faces = [{"RectTransform": {"Size": [230, 230]}, "Image": {"Sprite": "ui/kit/Tile.png", "Color": color, "BlocksTouches": False},
              "Children": [{"RectTransform": {"Margin": 20}, "Image": {"Sprite": f"ui/items/{card}.png", "BlocksTouches": False}},
                           {"RectTransform": {"Anchor": "TopLeft", "Position": [-14, 24], "Size": 90},
                            "Text": {"Text": str(step + 1), "Size": 84}}]}
             for step, card in enumerate(cards) for color in ["KnockDown" if "_TD_" in card else "Good"]]
    return {"RectTransform": {"Anchor": "Bottom", "Position": [0, 20], "Size": [1100, 230]},
            "RowLayout": {"Spacing": 36, "Align": "Center"}, "Children": faces}
