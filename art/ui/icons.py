"""The icons, each drawn on a 100-unit square."""
from drawing import *

STEEL, WOOD, SKIN, BRONZE = "#C4D2EE", "#E8A050", "#FFC79A", "#E58A4B"
STAR = star(50, 53, (39, 20), 5, 4)
ARROW = path("M50 13 84 49H63V84H37V49H16Z", 4)
CROSS = line("M24 24 76 76M76 24 24 76", 21)
SPEAKER = path("M13 39H28L48 20V80L28 61H13Z", 4)


def detail(data, width=3.5, fill="Ink", opacity=1):
    return flat(line(data, width), fill, opacity)


def gleam(data):
    return detail(data, 5, "White", 0.8)


def white(shape):
    return [(shape, "White")]


def coin(x, y, r):
    return [(disc(x, y, r), "Coin"), flat(disc(x, y, r * 0.7), "#F29B12"),
            flat(star(x, y + r * 0.1, (r * 0.48, r * 0.24), 5, r * 0.06), "#D4740A"),
            flat(star(x, y + r * 0.02, (r * 0.48, r * 0.24), 5, r * 0.06), "#FFF0A0")]


def coin_stack(x, y, count):
    parts = []
    for top in range(y, y - 12 * count, -12):
        parts += [(box(x - 20, top - 6, 40, 12, 3) + disc(x, top + 4, 20, 8) + disc(x, top - 5, 20, 8), "#FFB41E"),
                  flat(disc(x, top - 5, 20, 8), "#FFE270"), flat(disc(x, top - 5, 12, 4), "#F7B21B")]
    return parts


def medal(metal, place):
    return [(path("M20 9H40L58 42H38Z", 2), "Secondary"), (path("M80 9H60L42 42H62Z", 2), "Danger"),
            (disc(50, 61, 30), metal), flat(disc(50, 60, 21), darker(metal, 0.3)), flat(letters(place, 50, 73, 38, 0.5), "White")]


def fist(fill):
    fingers = [(box(16 + 17 * i, top, 17, 52 - top, 8), fill) for i, top in enumerate((17, 11, 13, 19))]
    return [(box(30, 70, 42, 21, 5), fill), (path("M18 40H82V58Q82 76 64 77H38Q18 74 18 56Z", 2), fill),
            *fingers[::-1], (line("M20 52Q22 58 30 57H48", 17), fill)]


def card(fill, angle, x=0):
    return box(27 + x, 15, 46, 66, 8).turned(angle, 50, 92), fill


ICONS = {
    "Coin": coin(50, 49, 41) + [gleam("M19 40Q23 25 36 19")],
    "CoinPile": coin_stack(44, 58, 4) + coin_stack(28, 78, 2) + coin(68, 66, 24),
    "Video": [(box(11, 38, 78, 49, 8), "White"), (box(10, 20, 78, 16, 4).turned(-9, 12, 38), "White"),
              group(detail("M29 21 23 35M50 21 44 35M71 21 65 35", 8), "rotate(-9 12 38)"), flat(path("M42 51 62 62 42 73Z", 3), "Ink")],
    "Lock": [(line("M32 48V33a18 18 0 0 1 36 0V48", 12), STEEL), (box(16, 43, 68, 47, 11), "Coin"),
             flat(disc(50, 61, 8) + line("M50 62V75", 7), "Ink")],
    "Check": [(line("M19 53 40 74 81 26", 21), "Confirm")],
    "Close": white(CROSS),
    "Back": white(ARROW.turned(-90)),
    "ArrowUp": [(ARROW, "Confirm")],
    "ArrowDown": [(ARROW.turned(180), "Danger")],
    "ArrowRight": white(ARROW.turned(90)),
    "Plus": white(line("M50 20V80M20 50H80", 23)),
    "Gear": white(hoop(50, 49, 23, 18) + union(box(41, 8, 18, 20, 4).turned(a, 50, 49) for a in range(0, 360, 45))),
    "Sound": white(SPEAKER + line("M64 38Q72 50 64 62M76 24Q96 50 76 76", 8)),
    "SoundOff": white(SPEAKER) + [(line("M66 39 88 61M88 39 66 61", 9), "Danger")],
    "Music": white(disc(26, 76, 16, 13) + disc(69, 68, 16, 13) + line("M37 74V24M80 66V16", 10) + path("M35 21 82 11V28L35 38Z", 3)),
    "Vibration": white(box(31, 11, 38, 76, 9) + line("M17 30 10 40 18 50 10 60 17 70M83 30 90 40 82 50 90 60 83 70", 6))
    + [flat(box(38, 20, 24, 48, 3), "Secondary"), flat(disc(50, 76, 3.5), "Ink")],
    "Restart": white(line("M79 62A31 31 0 1 1 68 27", 16) + path("M86 13V43H56Z", 3)),
    "Shield": [(path("M50 10Q66 20 84 20Q88 70 50 89Q12 70 16 20Q34 20 50 10Z", 2), "White"),
               flat(path("M50 20Q62 27 76 28Q76 64 50 78Q24 64 24 28Q38 27 50 20Z"), "Secondary"), detail("M38 48 47 57 63 38", 8, "White")],
    "Star": [(STAR, "Coin"), gleam("M42 38 49 23")],
    "StarEmpty": [(STAR, "#5A4F9C")],
    "Trophy": [(line("M28 22H12Q10 48 34 51M72 22H88Q90 48 66 51", 7), "Super"), (box(43, 56, 14, 22), "Super"),
               (path("M26 11H74V34Q74 62 50 63Q26 62 26 34Z", 2), "Coin"), (box(28, 76, 44, 15, 5), "Video"),
               flat(star(50, 35, (13, 6.5), 5, 1), "White")],
    "Crown": [(path("M19 74 13 32 34 48 50 22 66 48 87 32 81 74Z", 2) + disc(14, 29, 7) + disc(50, 19, 8) + disc(86, 29, 7), "Coin"),
              (box(16, 72, 68, 14, 5), "Super"), flat(star(50, 56, (9, 7), 2, 2), "Danger")],
    "MedalGold": medal("Coin", "1"),
    "MedalSilver": medal(STEEL, "2"),
    "MedalBronze": medal(BRONZE, "3"),
    "Skull": white(disc(50, 43, 38, 34) + box(29, 60, 42, 30, 8))
    + [flat(disc(34, 47, 10.5) + disc(66, 47, 10.5) + path("M50 59 54 66H46Z", 2), "Ink"), detail("M43 79V90M57 79V90", 4)],
    "Heart": [(path("M50 86C-14 46 20-6 50 29C80-6 114 46 50 86Z", 3), "Danger"), gleam("M22 38Q23 28 32 27")],
    "Energy": [(path("M41 11H70L57 39H78L36 89 44 56H23Z", 3), "Energy")],
    "Damage": [(star(50, 50, (42, 22, 34, 22), 5, 1.5), "Danger"), flat(star(50, 50, (24, 12, 19, 12), 5, 1), "Coin")],
    "Stopwatch": [(line("M50 12V24M41 12H59M74 29 80 23", 9), STEEL), (disc(50, 57, 34), "Secondary"), flat(disc(50, 56, 24), "White"),
                  flat(path("M50 56V32A24 24 0 0 1 71 44Z"), "Coin"), detail("M50 39V56L63 49", 5)],
    "Fist": fist("White"),
    "Roll": white(line("M10 36H24M8 53H18M12 70H26", 7)) + white(disc(61, 52, 31))
    + [detail("M60 53Q54 49 59 44Q67 39 73 47Q79 60 65 67Q49 71 43 56Q39 38 56 30Q68 26 80 32", 5)],
    "Super": [(path("M52 8Q76 26 72 44Q80 40 81 31C102 66 78 91 50 91C18 91 4 62 26 30Q28 40 35 42Q48 28 52 8Z", 1), "#FF6A2B"),
              flat(path("M51 40Q72 60 69 70Q66 84 50 84Q33 84 31 70Q30 62 37 56Q40 62 43 62Q50 54 51 40Z"), "#FFE45C")],
    "Weapon": [(line("M50 74V95", 10).turned(45), WOOD), (path("M50-2 61 12V66H39V12Z", 2).turned(45), STEEL),
               group(detail("M50 14V62", 3, "White"), "rotate(45 50 50)"), (line("M31 68H69", 11).turned(45), "Coin"), (disc(18, 82, 8), "Coin")],
    "Skin": [(path("M35 15Q50 30 65 15L90 31 80 49 71 45V86H29V45L20 49 10 31Z", 3), "Secondary"), flat(star(50, 54, (13, 6.5), 5, 1), "White")],
    "Cards": [card("KnockDown", -17), card("White", 13),
              group(flat(box(33, 21, 34, 52, 4), "Strike") + flat(star(50, 47, (16, 7), 7), "White"), "rotate(13 50 92)")],
    "Deck": [(path(f"M50 {y} 88 {y + 19} 50 {y + 38} 12 {y + 19}Z", 4), fill) for y, fill in ((48, "KnockDown"), (31, "Strike"), (14, "White"))],
    "Fight": [(box(30, 68, 44, 23, 6), "White"), (path("M28 34Q28 9 57 9Q88 9 87 40Q86 66 73 72H32Q26 60 28 34Z"), "Danger"),
              (line("M22 42Q22 58 37 60", 20), "Danger"), gleam("M42 26Q46 19 56 19"), detail("M45 80H60", 4)],
    "Home": [(path("M23 44 50 22 77 44V86H23Z", 3), "White"), (line("M14 48 50 16 86 48", 14), "Danger"), flat(box(40, 59, 20, 31, 5), "Ink")],
    "Info": white(disc(50, 20, 12) + line("M40 47H51V81M37 82H65", 16)),
    "Pencil": [(path("M38 14H62V74L50 97 38 74Z", 1).turned(45), SKIN), (box(37, 18, 26, 54).turned(45), "Coin"),
               (box(37, 2, 26, 17, 6).turned(45), "KnockDown"), flat(path("M44 87H56L50 98Z").turned(45), "Ink")],
    "Avatar": [(path("M16 88Q16 62 50 62Q84 62 84 88Z", 2), "Secondary"), (disc(50, 38, 27, 28), SKIN),
               (box(22, 22, 56, 11, 4) + line("M78 27 88 20M78 29 88 36", 6), "Danger"), flat(disc(40, 44, 3.5, 5) + disc(60, 44, 3.5, 5), "Ink"),
               detail("M44 55Q50 59 57 54", 3)],
    "NoConnection": white(line("M13 33Q48 2 83 33M27 51Q48 32 69 51", 12) + disc(46, 71, 10)) + [(line("M66 64 86 84M86 64 66 84", 11), "Danger")],
    "Exclamation": white(path("M40 13H60L56 56H44Z", 4) + disc(50, 80, 11)),
    "Hand": white(line("M40 16V56M55 43V58M68 47V60M80 53V64M17 55 36 74", 16) + path("M34 54H86V66Q86 80 76 83H40Z", 2))
    + [detail("M48 42V54M62 45V56M75 50V58", 3), (box(37, 81, 44, 11, 4), "Secondary")],
    "Play": white(path("M29 17 82 50 29 83Z", 7)),
    "Swap": [(line("M19 30H62", 15) + path("M63 13 86 30 63 47Z", 3), "White"), (line("M81 69H38", 15) + path("M37 52 14 69 37 86Z", 3), "Coin")],
}
LARGE = {"CoinPile", "Trophy", "Fist", "Hand", "Star", "StarEmpty", "Super"}


def build():
    for name, parts in ICONS.items():
        size = 192 if name in LARGE else 128
        write(f"ui/icons/{name}", size, size, inked(*parts), view="-1 0 102 102")
