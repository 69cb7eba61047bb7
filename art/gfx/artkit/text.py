"""Words on the art, in the game's type: Andika (Debian package fonts-sil-andika), bold, with
the same outline as the shapes."""
import math
import os

import cairo

from . import palette
from .shapes import set_fill

FAMILY = "Andika"
FONT_FILE = "/usr/share/fonts/truetype/andika/Andika-Bold.ttf"


# Advance of PROBE in Andika Bold at 100 px: another face gives another width.
PROBE = "Hamburgefonstiv"
PROBE_ADVANCE = 837.4


def require_font():
    """Fails with a clear message when the game font is missing or fontconfig does not find it;
    cairo would silently fall back to another face and every word would change."""
    if not os.path.exists(FONT_FILE):
        raise RuntimeError("font %s is missing: install the Debian package fonts-sil-andika" % FONT_FILE)
    surface = cairo.ImageSurface(cairo.FORMAT_ARGB32, 1, 1)
    ctx = cairo.Context(surface)
    options = cairo.FontOptions()
    options.set_hint_metrics(cairo.HINT_METRICS_OFF)
    ctx.set_font_options(options)
    set_font(ctx, 100)
    advance = ctx.text_extents(PROBE).x_advance
    if abs(advance - PROBE_ADVANCE) > PROBE_ADVANCE * 0.005:
        raise RuntimeError("cairo does not draw with %s (probe width %.1f, expected %.1f): is the font known "
                           "to fontconfig? (fc-cache -f)" % (FONT_FILE, advance, PROBE_ADVANCE))


def set_font(ctx, size, bold=True):
    ctx.select_font_face(FAMILY, cairo.FONT_SLANT_NORMAL,
                         cairo.FONT_WEIGHT_BOLD if bold else cairo.FONT_WEIGHT_NORMAL)
    ctx.set_font_size(size)


def cap_height(ctx):
    """Height of a capital letter in the current font, for centring text on its capitals so
    that words with and without descenders sit at the same height."""
    return -ctx.text_extents("H").y_bearing


def fit_size(ctx, text, size, max_width):
    """The largest font size <= size at which `text` is at most max_width wide."""
    set_font(ctx, size)
    width = ctx.text_extents(text).width
    if max_width is not None and width > max_width:
        size = size * max_width / width
    return size


def label(ctx, text, cx, cy, size, fill=palette.WHITE, outline=palette.OUTLINE, outline_width=None,
          max_width=None, shadow=0, angle=0.0):
    """Draws `text` centred on (cx, cy), capitals centred vertically. The outline lies outside
    the letters (outline_width px wide, default size/9); shadow > 0 adds a flat shadow that many
    pixels below. Returns the font size used (smaller than `size` when max_width forced it)."""
    size = fit_size(ctx, text, size, max_width)
    set_font(ctx, size)
    ext = ctx.text_extents(text)
    if outline_width is None:
        outline_width = max(2.0, size / 9.0)
    ctx.save()
    ctx.translate(cx, cy)
    ctx.rotate(angle)
    x = -ext.width / 2 - ext.x_bearing
    y = cap_height(ctx) / 2
    if shadow:
        ctx.move_to(x, y + shadow)
        ctx.text_path(text)
        ctx.set_source_rgba(palette.OUTLINE[0], palette.OUTLINE[1], palette.OUTLINE[2], 0.35)
        ctx.set_line_width(outline_width * 2)
        ctx.stroke_preserve()
        ctx.fill()
    ctx.move_to(x, y)
    ctx.text_path(text)
    if outline is not None:
        ctx.set_source_rgb(*outline)
        ctx.set_line_width(outline_width * 2)
        ctx.stroke_preserve()
    set_fill(ctx, fill)
    ctx.fill()
    ctx.restore()
    return size


def playful_word(ctx, text, cx, cy, size, colours, max_width=None, tilt_deg=7.0, bounce=0.08,
                 outline_width=None, shadow=6, spacing=0.06):
    """A word whose letters take turns in `colours`, lean left and right and bob up and down,
    like letters cut from coloured paper. Centred on (cx, cy); spacing (a fraction of the size)
    keeps leaning neighbours apart."""
    set_font(ctx, size)
    natural = sum(ctx.text_extents(ch).x_advance + size * spacing for ch in text)
    if max_width is not None and natural > max_width:
        size *= max_width / natural
    set_font(ctx, size)
    advances = [ctx.text_extents(ch).x_advance + size * spacing for ch in text]
    total = sum(advances)
    x = cx - total / 2
    colour_index = 0
    for i, ch in enumerate(text):
        w = advances[i]
        if ch != " ":
            lean = math.radians(tilt_deg if colour_index % 2 == 0 else -tilt_deg)
            lift = size * bounce * (1 if colour_index % 2 == 0 else -1)
            label(ctx, ch, x + w / 2, cy - lift, size, fill=colours[colour_index % len(colours)],
                  outline_width=outline_width, shadow=shadow, angle=lean)
            colour_index += 1
        x += w
    return size
