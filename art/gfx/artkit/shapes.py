"""Paths and fills shared by every generator: rounded panels, circles, stars, outlines."""
import math

import cairo

from . import palette

# Outline widths in pixels: big images (buttons, panels, characters) and small details.
OUTLINE_WIDTH = 6
THIN_OUTLINE_WIDTH = 4
# Corner radius of panels and rounded-square buttons.
CORNER_RADIUS = 28


def polar_path(ctx, cx, cy, steps, radius_at, start=0.0):
    """A closed path round (cx, cy) through `steps` points, at angle a the distance radius_at(a)."""
    for i in range(steps + 1):
        a = start + 2 * math.pi * i / steps
        rr = radius_at(a)
        x, y = cx + rr * math.cos(a), cy + rr * math.sin(a)
        if i == 0:
            ctx.move_to(x, y)
        else:
            ctx.line_to(x, y)
    ctx.close_path()


def rounded_rect(ctx, x, y, w, h, r=CORNER_RADIUS):
    r = max(0.0, min(r, w / 2.0, h / 2.0))
    ctx.new_sub_path()
    ctx.arc(x + w - r, y + r, r, -math.pi / 2, 0)
    ctx.arc(x + w - r, y + h - r, r, 0, math.pi / 2)
    ctx.arc(x + r, y + h - r, r, math.pi / 2, math.pi)
    ctx.arc(x + r, y + r, r, math.pi, 3 * math.pi / 2)
    ctx.close_path()


def circle(ctx, cx, cy, r):
    ctx.new_sub_path()
    ctx.arc(cx, cy, r, 0, 2 * math.pi)
    ctx.close_path()


def ellipse(ctx, cx, cy, rx, ry, angle=0.0):
    ctx.save()
    ctx.translate(cx, cy)
    ctx.rotate(angle)
    ctx.scale(rx, ry)
    ctx.new_sub_path()
    ctx.arc(0, 0, 1, 0, 2 * math.pi)
    ctx.close_path()
    ctx.restore()


def star(ctx, cx, cy, r_outer, r_inner=None, points=5, rotation=0.0, roundness=0.0):
    """A star with its first tip straight up; roundness (0..1) softens the tips for a friendlier
    look."""
    if r_inner is None:
        r_inner = r_outer * 0.5
    corners = []
    for i in range(points * 2):
        r = r_outer if i % 2 == 0 else r_inner
        a = rotation - math.pi / 2 + i * math.pi / points
        corners.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    if roundness <= 0:
        ctx.move_to(*corners[0])
        for p in corners[1:]:
            ctx.line_to(*p)
        ctx.close_path()
        return
    n = len(corners)
    # Cut every corner back by `roundness` of the way to the middle of its edges and bridge the
    # cut with a curve that has the corner as its control point.
    def towards(p, q, t):
        return (p[0] + (q[0] - p[0]) * t, p[1] + (q[1] - p[1]) * t)

    t = roundness * 0.5
    for i in range(n):
        c, prev, nxt = corners[i], corners[i - 1], corners[(i + 1) % n]
        a, b = towards(c, prev, t), towards(c, nxt, t)
        if i == 0:
            ctx.move_to(*a)
        else:
            ctx.line_to(*a)
        ctx.curve_to(c[0], c[1], c[0], c[1], b[0], b[1])
    ctx.close_path()


def heart(ctx, cx, cy, size):
    s = size / 2.0
    ctx.move_to(cx, cy + s * 0.9)
    ctx.curve_to(cx - s * 1.3, cy + s * 0.1, cx - s * 0.9, cy - s * 1.1, cx, cy - s * 0.45)
    ctx.curve_to(cx + s * 0.9, cy - s * 1.1, cx + s * 1.3, cy + s * 0.1, cx, cy + s * 0.9)
    ctx.close_path()


def fill_outline(ctx, fill, outline=palette.OUTLINE, width=OUTLINE_WIDTH):
    """Fills the current path, then strokes it; the path is consumed."""
    if fill is not None:
        set_fill(ctx, fill)
        ctx.fill_preserve()
    if outline is not None and width > 0:
        ctx.set_source_rgb(*outline)
        ctx.set_line_width(width)
        ctx.stroke()
    else:
        ctx.new_path()


def set_fill(ctx, fill):
    """fill is an (r, g, b) colour, an (r, g, b, a) colour or a cairo pattern."""
    if isinstance(fill, cairo.Pattern):
        ctx.set_source(fill)
    elif len(fill) == 4:
        ctx.set_source_rgba(*fill)
    else:
        ctx.set_source_rgb(*fill)


def vertical_gradient(y0, y1, top, bottom):
    g = cairo.LinearGradient(0, y0, 0, y1)
    g.add_color_stop_rgb(0, *top)
    g.add_color_stop_rgb(1, *bottom)
    return g


def gloss(ctx, cx, cy, rx, ry, alpha=0.45):
    """A soft white highlight, as on a glossy sticker."""
    ellipse(ctx, cx, cy, rx, ry)
    ctx.set_source_rgba(1, 1, 1, alpha)
    ctx.fill()


def group(ctx, draw):
    """Draws `draw(ctx)` into an offscreen group and returns it as a pattern."""
    ctx.push_group()
    draw(ctx)
    return ctx.pop_group()


def paint_shadow(ctx, pattern, dx, dy, alpha=0.3, colour=palette.OUTLINE):
    """Paints the silhouette of `pattern` shifted by (dx, dy) as a flat shadow."""
    ctx.save()
    ctx.translate(dx, dy)
    ctx.set_source_rgba(colour[0], colour[1], colour[2], alpha)
    ctx.mask(pattern)
    ctx.restore()
