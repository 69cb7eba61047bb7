"""Small friendly faces for the things a child picks and plays with: fruits, animals and some of
the colour objects. One call draws eyes, cheeks and a smile around a point, sized by `size`
(about the distance between the two eyes), so a 40 px cherry and a 300 px cow smile alike."""
import math

from . import palette, shapes


def dot_eye(ctx, x, y, r):
    """A shiny dark eye: an upright oval with two white glints."""
    shapes.ellipse(ctx, x, y, r * 0.82, r)
    ctx.set_source_rgb(*palette.OUTLINE)
    ctx.fill()
    shapes.circle(ctx, x - r * 0.28, y - r * 0.38, r * 0.32)
    ctx.set_source_rgb(1, 1, 1)
    ctx.fill()
    shapes.circle(ctx, x + r * 0.3, y + r * 0.35, r * 0.14)
    ctx.fill()


def closed_eye(ctx, x, y, r, width):
    """A happy closed eye, an upward arc."""
    ctx.new_sub_path()
    ctx.arc(x, y + r * 0.45, r, math.pi * 1.15, math.pi * 1.85)
    ctx.set_source_rgb(*palette.OUTLINE)
    ctx.set_line_width(width)
    ctx.stroke()


def cheeks(ctx, cx, cy, dx, r, alpha=0.7):
    for s in (-1, 1):
        shapes.ellipse(ctx, cx + s * dx, cy, r, r * 0.62)
        ctx.set_source_rgba(*palette.CHEEK, alpha)
        ctx.fill()


def smile(ctx, cx, cy, w, width):
    """A closed smile w wide whose corners are at height cy."""
    ctx.move_to(cx - w / 2, cy)
    ctx.curve_to(cx - w / 4, cy + w * 0.42, cx + w / 4, cy + w * 0.42, cx + w / 2, cy)
    ctx.set_source_rgb(*palette.OUTLINE)
    ctx.set_line_width(width)
    ctx.stroke()


def open_smile(ctx, cx, cy, w, width):
    """A laughing mouth w wide with a pink tongue; its top edge is at cy."""
    ctx.move_to(cx - w / 2, cy)
    ctx.curve_to(cx - w / 2, cy + w * 0.75, cx + w / 2, cy + w * 0.75, cx + w / 2, cy)
    ctx.close_path()
    ctx.save()
    ctx.set_source_rgb(*palette.hex_colour("#B8324F"))
    ctx.fill_preserve()
    ctx.clip_preserve()
    shapes.ellipse(ctx, cx, cy + w * 0.55, w * 0.28, w * 0.2)
    ctx.set_source_rgb(*palette.hex_colour("#FF7E96"))
    ctx.fill()
    ctx.restore()
    ctx.set_source_rgb(*palette.OUTLINE)
    ctx.set_line_width(width)
    ctx.stroke()


def face(ctx, cx, cy, size, mouth="smile", eyes="open", blush=True, line=None):
    """Eyes size apart centred on (cx, cy), the mouth below them, cheeks beside the mouth.
    mouth: "smile", "open" or None (the caller draws it); eyes: "open", "white" (white around the pupil, for dark bodies on
    which a dark eye would vanish) or "closed"."""
    if line is None:
        line = max(3.0, size * 0.07)
    er = size * 0.2
    for s in (-1, 1):
        if eyes == "closed":
            closed_eye(ctx, cx + s * size / 2, cy, er, line)
        elif eyes == "white":
            shapes.ellipse(ctx, cx + s * size / 2, cy, er * 1.45, er * 1.6)
            shapes.fill_outline(ctx, palette.WHITE, width=line * 0.8)
            dot_eye(ctx, cx + s * size / 2 + er * 0.1, cy + er * 0.15, er)
        else:
            dot_eye(ctx, cx + s * size / 2, cy, er)
    if blush:
        cheeks(ctx, cx, cy + size * 0.42, size * 0.72, size * 0.17)
    if mouth is None:
        return
    if mouth == "open":
        open_smile(ctx, cx, cy + size * 0.36, size * 0.42, line)
    else:
        smile(ctx, cx, cy + size * 0.36, size * 0.4, line)
