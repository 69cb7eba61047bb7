"""The game's colours. Every image takes its colours from here so the screens match.

Colours are (r, g, b) tuples of floats 0..1, ready for ctx.set_source_rgb(*colour).
"""


def hex_colour(text):
    text = text.lstrip("#")
    return tuple(int(text[i:i + 2], 16) / 255.0 for i in (0, 2, 4))


def mix(a, b, t):
    """a blended towards b by t (0 = a, 1 = b)."""
    return tuple(x + (y - x) * t for x, y in zip(a, b))


def darker(c, amount=0.2):
    return mix(c, (0.0, 0.0, 0.0), amount)


def lighter(c, amount=0.3):
    return mix(c, (1.0, 1.0, 1.0), amount)


# The outline around every shape and letter of text.
OUTLINE = hex_colour("#3B2A55")

RED = hex_colour("#F2545B")
ORANGE = hex_colour("#FF9F1C")
YELLOW = hex_colour("#FFD23F")
GREEN = hex_colour("#5FC95A")
TEAL = hex_colour("#2EC4B6")
BLUE = hex_colour("#3A86FF")
PURPLE = hex_colour("#9B5DE5")
PINK = hex_colour("#F15BB5")
BROWN = hex_colour("#A0673C")
CREAM = hex_colour("#FFF8E7")
WHITE = hex_colour("#FFFFFF")
GREY = hex_colour("#B8B3C7")

SKY_TOP = hex_colour("#6CCBFF")
SKY_BOTTOM = hex_colour("#D9F4FF")
GRASS = hex_colour("#7BD14B")
GRASS_DARK = hex_colour("#4FA83A")
HILL_FAR = hex_colour("#A8E07A")
# The outdoor pictures behind the activities (gfx/Background.png, BackgroundBuah.png and
# BackgroundHewan.png) show plain on the letter, digit and chooser screens and under a black layer
# of alpha 100 (every colour times 0.61) on word writing, settings and progress. Darkening keeps a
# colour's hue and saturation but not its lightness: a pale, low-chroma sky turns grey and a
# yellow-green field olive. So these are saturated colours whose hue holds at 61 %: a deep blue
# sky that turns turquoise towards the horizon, and a leaf green with little red in it.
MEADOW_SKY_TOP = hex_colour("#1FA5FF")      # x 0.61: #13649B, still a clear blue
MEADOW_SKY_BOTTOM = hex_colour("#5ED6F5")   # turquoise at the horizon rather than a pale blue
MEADOW_HILL_FAR = hex_colour("#6DD86C")
MEADOW_GRASS = hex_colour("#4FCC42")        # a leaf green: little red, so no olive when darkened
MEADOW_GRASS_FAR = hex_colour("#6DDA5C")    # the field's far edge, lighter
MEADOW_GRASS_DARK = hex_colour("#2F9C35")   # tufts, stems, tree crowns
# A rim in a light sky blue keeps the clouds' shape crisp on the darkened sky.
MEADOW_CLOUD_EDGE = hex_colour("#5FB8EE")
SKIN = hex_colour("#FFD7B0")
CHEEK = hex_colour("#FF8FA3")

# The mascot Zumira's body colour.
ZUMIRA = hex_colour("#8E6CEF")

# Fill colours for numbered things (start markers, activity buttons), in order.
SEQUENCE = (RED, BLUE, GREEN, ORANGE, PURPLE, TEAL, PINK, YELLOW)
