"""The teaching aids of the writing scenes: the pencil that shows how a character is written.

The pencil is drawn over the letter on the writing panel, its point on the stroke being shown:
the point is the image's anchor (StrokeDemonstration.cpp, kPencilPoint), at PENCIL_POINT from the
lower left. It leans to the right like a pencil in a right hand, so it never hides the part of the
stroke still to come on a down stroke, and it is the title's yellow pencil, larger.
"""
import math

from artkit import image, palette, shapes

PENCIL_W, PENCIL_H = 120, 140
# The point in image coordinates (y down); the anchor is (14 / 120, 14 / 140) = (0.117, 0.1).
TIP_X, TIP_Y = 14, 126
LEAN_DEGREES = 35
HALF = 15            # half the body's width
CONE = 30            # sharpened wood, point to body
BODY = 72
FERRULE = 12
ERASER = 16


def _pencil(ctx):
    """The pencil in its own frame: the point at the origin, the pencil up along -y."""
    # Body with two darker grooves.
    top = -CONE - BODY
    shapes.rounded_rect(ctx, -HALF, top, 2 * HALF, BODY, 4)
    shapes.fill_outline(ctx, shapes.vertical_gradient(top, -CONE, palette.YELLOW,
                                                      palette.darker(palette.YELLOW, 0.12)),
                        width=shapes.THIN_OUTLINE_WIDTH)
    for x in (-HALF / 3, HALF / 3):
        ctx.move_to(x, top + 6)
        ctx.line_to(x, -CONE - 4)
        ctx.set_source_rgb(*palette.darker(palette.YELLOW, 0.22))
        ctx.set_line_width(3)
        ctx.stroke()
    # Ferrule and eraser.
    shapes.rounded_rect(ctx, -HALF - 1, top - FERRULE, 2 * HALF + 2, FERRULE + 2, 3)
    shapes.fill_outline(ctx, palette.GREY, width=shapes.THIN_OUTLINE_WIDTH)
    shapes.rounded_rect(ctx, -HALF, top - FERRULE - ERASER, 2 * HALF, ERASER + 4, 7)
    shapes.fill_outline(ctx, palette.PINK, width=shapes.THIN_OUTLINE_WIDTH)
    # Sharpened wood, then the graphite point.
    ctx.move_to(-HALF, -CONE)
    ctx.line_to(0, 0)
    ctx.line_to(HALF, -CONE)
    ctx.close_path()
    shapes.fill_outline(ctx, palette.CREAM, width=shapes.THIN_OUTLINE_WIDTH)
    ctx.move_to(-HALF * 0.36, -CONE * 0.36)
    ctx.line_to(0, 0)
    ctx.line_to(HALF * 0.36, -CONE * 0.36)
    ctx.close_path()
    shapes.fill_outline(ctx, palette.OUTLINE, width=2)
    shapes.gloss(ctx, -HALF * 0.45, top + BODY * 0.35, 3, BODY * 0.28, alpha=0.5)


@image("gfx/Pencil.png", PENCIL_W, PENCIL_H)
def pencil(ctx, w, h):
    # A flat shadow to the lower right, as if the pencil hovered a little above the paper.
    ctx.save()
    ctx.translate(TIP_X + 7, TIP_Y + 3)
    ctx.rotate(math.radians(LEAN_DEGREES))
    ctx.push_group()
    _pencil(ctx)
    shadow = ctx.pop_group()
    ctx.restore()
    ctx.set_source_rgba(*palette.OUTLINE, 0.3)
    ctx.mask(shadow)

    ctx.save()
    ctx.translate(TIP_X, TIP_Y)
    ctx.rotate(math.radians(LEAN_DEGREES))
    _pencil(ctx)
    ctx.restore()
