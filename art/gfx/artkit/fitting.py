"""Image sizes measured from the drawing itself, so that a figure whose ears, stalks or tail grow
never ends up cut off by the edge of its image.

A drawing here is draw(ctx) that paints around the origin (y down). Its ink is measured once on a
recording surface, with the same line caps and joins as the real image.
"""
import math

import cairo

MARGIN = 4


def ink_box(draw):
    """(x0, y0, x1, y1) of everything draw(ctx) paints, in its own coordinates."""
    surface = cairo.RecordingSurface(cairo.CONTENT_COLOR_ALPHA, None)
    ctx = cairo.Context(surface)
    ctx.set_line_join(cairo.LINE_JOIN_ROUND)
    ctx.set_line_cap(cairo.LINE_CAP_ROUND)
    draw(ctx)
    x, y, w, h = surface.ink_extents()
    return x, y, x + w, y + h


def _even(v):
    n = int(math.ceil(v))
    return n + n % 2


def around_origin(draw, margin=MARGIN):
    """(width, height) of the smallest image whose centre is the drawing's origin and which holds
    all of it: for figures whose origin is fixed by the layout (a fruit above its legs)."""
    x0, y0, x1, y1 = ink_box(draw)
    return _even(2 * max(-x0, x1) + 2 * margin), _even(2 * max(-y0, y1) + 2 * margin)


def tight(draw, margin=MARGIN):
    """(width, height, dx, dy): the smallest image that holds the drawing, and the shift that puts
    the drawing's ink in its middle (translate by it before drawing)."""
    x0, y0, x1, y1 = ink_box(draw)
    w, h = _even(x1 - x0 + 2 * margin), _even(y1 - y0 + 2 * margin)
    return w, h, w / 2 - (x0 + x1) / 2, h / 2 - (y0 + y1) / 2


def fitted_into(draw, width, height, margin=MARGIN):
    """(scale, dx, dy) that shrink or grow the drawing to fill a width x height image with its ink
    centred: translate by (dx, dy), then scale."""
    x0, y0, x1, y1 = ink_box(draw)
    k = min((width - 2 * margin) / (x1 - x0), (height - 2 * margin) / (y1 - y0))
    return k, width / 2 - k * (x0 + x1) / 2, height / 2 - k * (y0 + y1) / 2
