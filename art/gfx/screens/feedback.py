"""The writing scenes' verdict characters: the praise star for a right answer and Zumira saying
"try again" for a wrong one.

Both fade in over the child's ink at the middle of the writing panel, so each stands on an opaque
badge: a see-through glow over black ink turns into a muddy dark halo. Outside the badge and the
ribbon nothing is drawn but the outlined sparkles, so only the anti-aliased rims are part-clear.
"""
import math

import cairo

from artkit import characters, image, palette, shapes, text

SIZE = 420
# The badge's middle and radius to the bottom of its bumps; the bumps add BUMP.
BADGE_X, BADGE_Y, BADGE_R, BUMP = SIZE / 2, 192, 174, 9


def _scalloped_disc(ctx, cx, cy, r, bumps, depth):
    """A disc whose rim is `bumps` round waves `depth` high."""
    shapes.polar_path(ctx, cx, cy, 240, lambda a: r + depth * (0.5 + 0.5 * math.cos(bumps * a)),
                      start=-math.pi / 2)


def _badge(ctx, middle, rim, bumps, stripes):
    """The opaque backing: a soft radial fill from `middle` to `rim`, `stripes` pale rays on it,
    an outline and a ring of stitches inside the rim."""
    _scalloped_disc(ctx, BADGE_X, BADGE_Y, BADGE_R, bumps, BUMP)
    fill = cairo.RadialGradient(BADGE_X, BADGE_Y, 0, BADGE_X, BADGE_Y, BADGE_R + BUMP)
    fill.add_color_stop_rgb(0, *middle)
    fill.add_color_stop_rgb(0.55, *middle)
    fill.add_color_stop_rgb(1, *rim)
    shapes.fill_outline(ctx, fill, width=shapes.OUTLINE_WIDTH)
    ctx.save()
    _scalloped_disc(ctx, BADGE_X, BADGE_Y, BADGE_R, bumps, BUMP)
    ctx.clip()
    for i in range(stripes):
        a0 = 2 * math.pi * i / stripes
        a1 = a0 + math.pi / stripes
        ctx.move_to(BADGE_X, BADGE_Y)
        ctx.arc(BADGE_X, BADGE_Y, BADGE_R + BUMP, a0, a1)
        ctx.close_path()
    ctx.set_source_rgba(1, 1, 1, 0.35)
    ctx.fill()
    ctx.restore()
    _scalloped_disc(ctx, BADGE_X, BADGE_Y, BADGE_R - 14, bumps, BUMP * 0.8)
    ctx.set_dash([10, 9])
    ctx.set_source_rgba(1, 1, 1, 0.9)
    ctx.set_line_width(3)
    ctx.stroke()
    ctx.set_dash([])


def _ribbon(ctx, cx, cy, w, h, colour, words, size):
    """A banner with folded tails, words on it."""
    tail = h * 0.55
    for s in (-1, 1):
        x0 = cx + s * (w / 2 - 10)
        ctx.move_to(x0, cy - h * 0.25)
        ctx.line_to(x0 + s * tail * 1.3, cy - h * 0.25)
        ctx.line_to(x0 + s * tail * 0.9, cy + h * 0.2)
        ctx.line_to(x0 + s * tail * 1.3, cy + h * 0.6)
        ctx.line_to(x0, cy + h * 0.6)
        ctx.close_path()
        shapes.fill_outline(ctx, palette.darker(colour, 0.2))
    shapes.rounded_rect(ctx, cx - w / 2, cy - h / 2, w, h, h * 0.3)
    shapes.fill_outline(ctx, shapes.vertical_gradient(cy - h / 2, cy + h / 2, palette.lighter(colour, 0.2), colour))
    text.label(ctx, words, cx, cy, size, max_width=w - 30, shadow=3)


@image("gfx/CharaBenar.png", SIZE, SIZE)
def chara_benar(ctx, w, h):
    # A sunny rosette: the star's points stay 20 px inside its rim.
    _badge(ctx, palette.hex_colour("#FFFBE6"), palette.hex_colour("#FFE27A"), bumps=18, stripes=12)
    characters.star_buddy(ctx, w / 2, 186, 142)
    for x, y, r in ((52, 92, 24), (372, 76, 20), (388, 262, 15), (34, 250, 17)):
        characters.sparkle(ctx, x, y, r, palette.WHITE)
    _ribbon(ctx, w / 2, 352, 250, 70, palette.RED, "Hebat!", 50)


@image("gfx/CharaSalah.png", SIZE, SIZE)
def chara_salah(ctx, w, h):
    # Calm sky blue with soft cloud bumps: kind, not alarming.
    _badge(ctx, palette.hex_colour("#F4F9FF"), palette.hex_colour("#C9E3FF"), bumps=11, stripes=0)
    characters.zumira(ctx, w / 2 - 10, 190, 108, wave_deg=25, mood="gentle")
    _ribbon(ctx, w / 2, 352, 260, 70, palette.BLUE, "Coba lagi", 46)
