"""Buttons: one face drawing gives the normal image (…1.png) and the pressed image (…2.png).

The normal face stands SHADOW_DEPTH pixels above its shadow; the pressed face sits PRESS_DROP
pixels lower (so only part of the shadow shows) and is darkened by PRESS_DARKEN. Both images
have the same size, so the button does not jump when pressed.
"""
from . import palette, shapes, text
from .registry import image

SHADOW_DEPTH = 8
PRESS_DROP = 4
PRESS_DARKEN = 0.18
SHADOW_ALPHA = 0.35


def button_pair(base, width, height):
    """Declares base + "1.png" and base + "2.png" (e.g. base "gfx/ButtonHome"), both width x
    height. The decorated function face(ctx, width, face_height) draws the face alone in the top
    face_height = height - SHADOW_DEPTH pixels; the shadow and the pressed look are added here."""
    def register(face):
        image(base + "1.png", width, height)(
            lambda ctx, w, h: draw_button(ctx, w, h, face, pressed=False))
        image(base + "2.png", width, height)(
            lambda ctx, w, h: draw_button(ctx, w, h, face, pressed=True))
        return face
    return register


def draw_button(ctx, w, h, face, pressed=False):
    """Draws a face with its shadow, raised (normal) or pushed in (pressed)."""
    face_h = h - SHADOW_DEPTH
    pattern = shapes.group(ctx, lambda c: face(c, w, face_h))
    shapes.paint_shadow(ctx, pattern, 0, SHADOW_DEPTH, SHADOW_ALPHA)
    ctx.save()
    if pressed:
        ctx.translate(0, PRESS_DROP)
    ctx.set_source(pattern)
    ctx.paint()
    if pressed:
        ctx.set_source_rgba(0, 0, 0, PRESS_DARKEN)
        ctx.mask(pattern)
    ctx.restore()


def face_fill(cy_top, cy_bottom, colour):
    """The body fill of a button: a little lighter at the top than at the bottom."""
    return shapes.vertical_gradient(cy_top, cy_bottom, palette.lighter(colour, 0.25),
                                    palette.darker(colour, 0.08))


def round_face(ctx, w, face_h, colour, icon=None, ring=True):
    """A round button body filling the face box; icon(ctx, cx, cy, r) draws what is on it.
    Returns (cx, cy, r)."""
    cx, cy = w / 2.0, face_h / 2.0
    r = min(w, face_h) / 2.0 - shapes.OUTLINE_WIDTH / 2.0 - 1
    shapes.circle(ctx, cx, cy, r)
    shapes.fill_outline(ctx, face_fill(cy - r, cy + r, colour))
    if ring:
        shapes.circle(ctx, cx, cy, r - max(8, r * 0.1))
        ctx.set_source_rgba(1, 1, 1, 0.4)
        ctx.set_line_width(max(3, r * 0.035))
        ctx.stroke()
    shapes.gloss(ctx, cx - r * 0.28, cy - r * 0.55, r * 0.38, r * 0.16, alpha=0.5)
    if icon is not None:
        icon(ctx, cx, cy, r)
    return cx, cy, r


def pill_face(ctx, w, face_h, colour, words, size=None, icon=None, icon_space=0):
    """A rounded bar with words on it; icon(ctx, cx, cy, r) draws a picture at the left end and
    icon_space pixels are kept free for it."""
    inset = shapes.OUTLINE_WIDTH / 2.0 + 1
    x, y = inset, inset
    bw, bh = w - 2 * inset, face_h - 2 * inset
    shapes.rounded_rect(ctx, x, y, bw, bh, bh / 2.0)
    shapes.fill_outline(ctx, face_fill(y, y + bh, colour))
    shapes.gloss(ctx, w / 2.0, y + bh * 0.22, bw * 0.38, bh * 0.1, alpha=0.45)
    if icon is not None:
        icon(ctx, x + bh / 2.0 + 4, y + bh / 2.0, bh / 2.0 - 6)
    if size is None:
        size = bh * 0.5
    left = x + icon_space
    text.label(ctx, words, (left + x + bw) / 2.0, y + bh / 2.0, size,
               max_width=(x + bw - left) - bh * 0.5, shadow=3)
