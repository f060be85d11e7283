"""The numbers that balance the cards and weapons, and how each sounds. A fighter has 100 to 170 health and stamina."""
from collections import namedtuple

# `feel` names a file of content/combat/feel/, and `sound` one of content/sounds/.
Card = namedtuple("Card", "damage energy feel sound")
CARDS = {
    "Punch_ST_001": Card(6, 10, "Light", "HitLight1"),
    "Punch_ST_002": Card(8, 12, "Light", "HitLight2"),
    "Punch_ST_006": Card(8, 13, "Medium", "HitLight3"),
    "Prop_ST_001": Card(10, 13, "Medium", "HitGlass"),
    "Punch_ST_003": Card(10, 12, "Light", "HitLight3"),
    "Kick_ST_001": Card(10, 11, "Medium", "HitHeavy1"),
    "Kick_ST_002": Card(12, 13, "Medium", "HitHeavy2"),
    "Punch_ST_004": Card(12, 12, "Medium", "HitLight1"),
    "Punch_ST_005": Card(14, 14, "Medium", "HitHeavy3"),
    "Prop_ST_002": Card(16, 14, "Medium", "HitSlap"),
    "Kick_ST_003": Card(16, 13, "Medium", "HitHeavy1"),
    "Kick_ST_004": Card(20, 14, "Medium", "HitHeavy2"),
    "Punch_TD_001": Card(14, 18, "Heavy", "HitHeavy1"),
    "Kick_TD_001": Card(18, 18, "Heavy", "HitHeavy2"),
    "Punch_TD_002": Card(22, 19, "Heavy", "HitHeavy3"),
    "Prop_TD_001": Card(28, 20, "Heavy", "HitMetal2"),
}

# `damage` is that of the super's three strikes, and `charge` the seconds that its meter takes to fill.
Weapon = namedtuple("Weapon", "damage charge trail sounds whoosh", defaults=["WhooshHeavy"])
WEAPONS = {
    "Gauntlet": Weapon((10, 10, 16), 14, "#FFB02E", ("HitHeavy1", "HitMetal1")),
    "Boxing_Gloves": Weapon((12, 12, 18), 12.5, "#FF5566", ("HitHeavy2", "HitHeavy3")),
    "Bat": Weapon((14, 16, 24), 14, "#FFE27A", ("HitWood1", "HitWood2")),
    "Frying_Pan": Weapon((16, 16, 26), 12.5, "#CFE4FF", ("HitMetal1", "HitMetal2")),
    "Staff": Weapon((16, 16, 26), 11, "#7DF07A", ("HitWood2", "HitWood1")),
    "Guitar": Weapon((20, 20, 32), 11, "#FF6BE0", ("HitWood1", "HitGuitar")),
    "Katana": Weapon((20, 20, 32), 10, "#6BE8FF", ("HitBlade1", "HitBlade2"), "WhooshBlade"),
    "Hammer": Weapon((26, 26, 44), 11, "#FF7A3C", ("HitHeavy3", "HitMetal2")),
}
