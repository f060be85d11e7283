"""Panels, buttons, bars, frames and lettering, at their size in the 1080x1920 layout."""
from drawing import *

OUTLINE = 6
BUTTONS = ("Primary", "Secondary", "Confirm", "Video", "Danger", "Disabled")


def piece(name, *arguments, **options):
    write(f"ui/kit/{name}", *arguments, **options)


def slab(width, height, radius, fill, lip, sunk=0):
    """An inked block seen from above and in front. `sunk` pushes its face down into the lip."""
    x, y, inner = OUTLINE + 1, OUTLINE + 1 + sunk, radius - OUTLINE
    w, h = width - 2 * x, height - y - x - 3
    return (flat(box(1, 1 + sunk, width - 2, height - 2 - sunk, radius), "Ink")
            + flat(box(x, y, w, h, inner), darker(fill, 0.42))
            + flat(box(x, y, w, h - lip + sunk, inner), lighter(fill, 0.25 if fill == "PanelDark" else 0.6))
            + flat(box(x, y + 5, w, h - lip + sunk - 5, inner), fill))


def button(fill, sunk=0):
    top = 12 + sunk
    sheen = gradient(box(7, top, 98, 96, 26), [(0, lighter(fill, 0.34), 1), (0.5, lighter(fill, 0.16), 1), (0.5, fill, 1)])
    return slab(112, 132, 32, fill, 14, sunk) + sheen + flat(disc(25, top + 12, 9, 5).turned(-35, 25, top + 12), "White", 0.85)


def round_button(fill):
    return (flat(disc(112, 112, 111), "Ink") + flat(disc(112, 112, 103), darker(fill, 0.42))
            + masked(flat(disc(112, 98, 104), lighter(fill, 0.6))
                     + gradient(disc(112, 102, 101, 99), [(0, lighter(fill, 0.25), 1), (1, fill, 1)]), disc(112, 112, 103))
            + flat(line("M38 76Q48 48 74 34", 10), "White", 0.7))


def well(width, height, radius, fill):
    return flat(box(1, 1, width - 2, height - 2, radius), darker(fill, 0.3)) + flat(box(1, 8, width - 2, height - 9, radius), fill)


def panels():
    for name, fill in (("PanelDark", "PanelDark"), ("PanelLight", "PanelLight"), ("PanelTint", "White")):
        piece(name, 112, 120, slab(112, 120, 44, fill, 9), (48, 58, 48, 52))
    piece("PanelInset", 72, 76, well(72, 76, 26, "PanelInset"), (30, 30, 30, 36))
    piece("PanelInsetLight", 72, 76, well(72, 76, 26, "PanelLightInset"), (30, 30, 30, 36))
    piece("Rounded", 64, 64, flat(box(1, 1, 62, 62, 24), "White"), (28,) * 4)
    piece("RoundedOutline", 96, 96, masked(flat(box(0, 0, 96, 96), "White"), box(1, 1, 94, 94, 38), box(11, 11, 74, 74, 28)), (42,) * 4)
    piece("Pill", 80, 68, flat(box(1, 1, 78, 66, 33), "White"), (36, 33, 36, 33))
    piece("PillDark", 80, 68, flat(box(1, 1, 78, 66, 33), "Ink") + flat(box(6, 6, 68, 56, 28), "PanelInset"), (36, 33, 36, 33))
    piece("Badge", 64, 64, inked((disc(32, 31, 25), "Danger"), drop=2))
    piece("Bubble", 112, 120, slab(112, 120, 44, "Paper", 6), (48, 56, 48, 52))
    piece("BubbleTail", 72, 56, flat(path("M4 10H68L39 51Q36 55 33 51Z"), "Ink") + flat(path("M6 0H66L36 42Z"), "Paper"))
    for name, fill in (("TabOn", "Primary"), ("TabOff", "PanelDark"), ("TabTint", "White")):
        shade = gradient(box(7, 42, 74, 30), [(0, fill, 1), (1, darker(fill, 0.16), 1)])
        piece(name, 88, 72, slab(88, 140, 32, fill, 0) + shade, (36, 8, 36, 42))
    for name, fill in (("Ribbon", "Danger"), ("RibbonTint", "White")):
        tail = path("M10 46H90V138H10L36 92Z", 2)
        piece(name, 260, 156, inked((tail + tail.moved("translate(260 0) scale(-1 1)"), darker(fill, 0.35)),
                                    (box(62, 8, 136, 108, 14), fill), outline=7, depth=10), (104, 0, 104, 0))


def controls():
    for name, fill in [(name, name) for name in BUTTONS] + [("Tint", "White")]:
        piece(f"Button{name}", 112, 132, button(fill), (40, 52, 40, 42))
        piece(f"Button{name}Pressed", 112, 132, button(fill, 10), (40, 42, 40, 52))
    for name, fill in (("Attack", "Danger"), ("Roll", "Secondary"), ("Super", "Primary"), ("Tint", "White")):
        piece(f"Round{name}", 224, 224, round_button(fill))
    arrows = union(path("M144 26 158 44H130Z", 3).turned(a, 144, 144) for a in range(0, 360, 90))
    piece("JoystickBase", 288, 288, flat(disc(144, 144, 142), "Ink", 0.38) + flat(hoop(144, 144, 135, 7) + arrows, "White", 0.7))
    piece("JoystickKnob", 136, 136, round_button("PanelLight") + flat(hoop(112, 102, 54, 12), "PanelLightInset"), view="0 0 224 224")
    piece("BarBack", 56, 44, flat(box(1, 1, 54, 42, 18), "Ink") + flat(box(6, 6, 44, 32, 13), "PanelInset"), (21, 20, 21, 20))
    fill = flat(box(0, 0, 40, 22), "White") + flat(box(0, 22, 40, 10), "#C4C4D0") + flat(box(0, 11, 40, 11), "#EBEBF0")
    piece("BarFill", 40, 32, masked(fill, box(0, 0, 40, 32, 13)), (14, 0, 14, 0))
    piece("BarFillFlat", 16, 32, fill)
    for name, track, x in (("ToggleOn", "Confirm", 122), ("ToggleOff", "PanelInset", 46)):
        piece(name, 168, 92, flat(box(1, 6, 166, 80, 40), "Ink") + group(well(156, 70, 34, track), "translate(6 11)")
              + inked((disc(x, 44, 37), "White" if track == "Confirm" else "Muted"), outline=6, drop=2, depth=8))


def frames():
    def window(width, height):
        return gradient(box(17, 19, width - 34, height, 18), [(0, "#A6A6C4", 1), (1, "#EEEDF5", 1)])

    piece("Tile", 128, 144, slab(128, 144, 34, "White", 9) + window(128, 96), (40, 50, 40, 42))
    piece("Card", 128, 208, slab(128, 208, 30, "White", 9) + window(128, 110), (40, 100, 40, 42))
    piece("TileEmpty", 96, 96, flat(box(3, 3, 90, 90, 30), "Ink", 0.35)
          + masked(flat(box(0, 0, 96, 96), "White", 0.18), box(3, 3, 90, 90, 30), box(9, 9, 78, 78, 24)), (38,) * 4)


def backdrops():
    rays = union(path(f"M192 192L{polar(192, 192, 300, a - 7)}L{polar(192, 192, 300, a + 7)}Z") for a in range(0, 360, 30))
    piece("Sunburst", 384, 384, masked(fade(disc(192, 192, 191), lambda t: (1 - t * t) ** 1.5), rays))
    piece("Glow", 128, 128, fade(disc(64, 64, 63), lambda t: (1 - t * t) ** 3))
    piece("Vignette", 128, 128, fade(box(0, 0, 128, 128), lambda t: max(0, (t - 0.4) / 0.6) ** 1.6, geometry='r="0.7"'))
    piece("Gradient", 8, 128, fade(box(0, 0, 8, 128), lambda t: t * t * (3 - 2 * t), "linear", 'x2="0" y2="1"'))
    piece("Square", 8, 8, flat(box(0, 0, 8, 8), "White"))
    piece("Circle", 192, 192, flat(disc(96, 96, 95), "White"))
    piece("Ring", 224, 224, flat(hoop(112, 112, 101, 20), "White"))
    piece("Iris", 512, 512, masked(flat(box(0, 0, 512, 512), "BackdropDeep") + flat(disc(256, 256, 250), "Backdrop")
                                   + flat(disc(256, 256, 236), "Primary") + flat(disc(256, 256, 224), "Ink"),
                                   box(0, 0, 512, 512), disc(256, 256, 218)))
    piece("Slab", 208, 320, flat(path("M89 1H207L119 319H1Z"), "White"), (96, 0, 96, 0))


def lettering(glyphs, top, bottom, transform, outline):
    """Overlapping extruded letters, the last at the back."""
    glyphs = [glyph.moved(transform) for glyph in glyphs]
    solid = [union(glyph.moved(f"translate(0 {d})") for d in range(0, 17, 4)) for glyph in glyphs]
    body = union(solid).paint("#FFFFFF", outline + 7) + union(solid).paint(INK, outline)
    for glyph, side in reversed(list(zip(glyphs, solid))):
        face = gradient(box(0, 0, 900, 400), [(0.2, top, 1), (0.66, bottom, 1)])
        body += (side.paint(INK, 7) + flat(side, darker(bottom, 0.5)) + flat(glyph, lighter(top, 0.8))
                 + masked(masked(face, glyph.moved("translate(1 6)")), glyph))
    return body


def titles():
    word = [letters(c, x, y, size, 4).turned(a, x, 180) for c, x, y, size, a in
            (("R", 124, 268, 270, -2), ("A", 306, 256, 236, 0), ("V", 452, 254, 236, 0), ("I", 574, 254, 236, 0), ("X", 704, 264, 270, 2))]
    burst = star(0, 0, (232, 160, 205, 160), 8, 2).turned(-7, 0, 0).moved("translate(430 250) scale(1.48 .98)")
    core = star(0, 0, (190, 130, 168, 130), 8, 2).turned(-7, 0, 0).moved("translate(430 250) scale(1.48 .98)")
    piece("Logo", 860, 500, inked((burst, "Danger"), flat(core, darker("Danger", 0.35)), outline=10, depth=9)
          + group(lettering(word, "#FFEE58", "#FF9A1F", "translate(30 22) rotate(-3) skewX(-7)", 15), "translate(0 66)"))
    piece("Versus", 400, 320, lettering([letters("V", 140, 215, 250, 4), letters("S", 272, 256, 250, 4)],
                                        "#FFEE58", "#FF8A1F", "translate(22 0) skewX(-9)", 14))
    knock_out = [letters(c, x, 228, 250, 4) for c, x in (("K", 130), (".", 246), ("O", 370), (".", 496))]
    piece("KnockOut", 580, 300, lettering(knock_out, "#FF9A5C", "#FF2E4D", "translate(26 14) rotate(-3) skewX(-9)", 14))


def build():
    for section in (panels, controls, frames, backdrops, titles):
        section()
