"""Landscape pieces for backgrounds and frames: sky, sun, clouds, hills, grass and flowers.

Hill and grass shapes are sums of sines with fixed phases, so every run gives the same pixels.
"""
import math

import cairo

from . import palette, shapes


def sky(ctx, w, h, top=palette.SKY_TOP, bottom=palette.SKY_BOTTOM):
    ctx.rectangle(0, 0, w, h)
    ctx.set_source(shapes.vertical_gradient(0, h, top, bottom))
    ctx.fill()


def sun(ctx, cx, cy, r):
    ctx.save()
    ctx.set_source_rgba(1, 0.93, 0.6, 0.5)
    for i in range(12):
        a = i * math.pi / 6
        ctx.move_to(cx + math.cos(a) * r * 1.2, cy + math.sin(a) * r * 1.2)
        ctx.line_to(cx + math.cos(a) * r * 1.6, cy + math.sin(a) * r * 1.6)
    ctx.set_line_width(r * 0.18)
    ctx.stroke()
    ctx.restore()
    shapes.circle(ctx, cx, cy, r)
    shapes.fill_outline(ctx, shapes.vertical_gradient(cy - r, cy + r, palette.lighter(palette.YELLOW, 0.4),
                                                       palette.ORANGE), width=5)
    # A sleepy smile: the sun is part of the friendly world, not a warning light.
    ctx.set_source_rgb(*palette.OUTLINE)
    ctx.set_line_width(max(3, r * 0.07))
    for sx in (-1, 1):
        ctx.arc(cx + sx * r * 0.32, cy - r * 0.05, r * 0.13, math.pi * 1.1, math.pi * 1.9)
        ctx.new_sub_path()
    ctx.stroke()
    ctx.arc(cx, cy + r * 0.12, r * 0.38, math.pi * 0.2, math.pi * 0.8)
    ctx.stroke()
    for sx in (-1, 1):
        shapes.ellipse(ctx, cx + sx * r * 0.55, cy + r * 0.25, r * 0.14, r * 0.09)
        ctx.set_source_rgba(*palette.CHEEK, 0.8)
        ctx.fill()


def cloud(ctx, cx, cy, size, alpha=1.0, edge=None, edge_width=3):
    """A puffy cloud about 2 x size wide, bottom flat at cy + size * 0.35. `edge`, a colour,
    rims its silhouette with a line `edge_width` wide: a sky that a dark layer may cover needs
    it, there a rimless white cloud fades into a grey smudge."""
    puffs = ((-0.6, 0.1, 0.42), (-0.15, -0.2, 0.55), (0.4, -0.05, 0.48), (0.85, 0.15, 0.33))
    ctx.push_group()
    for dx, dy, r in puffs:
        shapes.circle(ctx, cx + dx * size, cy + dy * size, r * size)
    shapes.rounded_rect(ctx, cx - 0.95 * size, cy, 2.1 * size, 0.35 * size, 0.17 * size)
    ctx.set_source_rgb(1, 1, 1)
    ctx.fill()
    pattern = ctx.pop_group()
    if edge is not None:
        # The silhouette and its belly shade grown by edge_width, under the cloud.
        ctx.push_group()
        ctx.set_source_rgb(*edge)
        for i in range(16):
            a = 2 * math.pi * i / 16
            for drop in (0, size * 0.08):
                ctx.save()
                ctx.translate(math.cos(a) * edge_width, math.sin(a) * edge_width + drop)
                ctx.mask(pattern)
                ctx.restore()
        ctx.pop_group_to_source()
        ctx.paint_with_alpha(alpha)
    ctx.save()
    ctx.set_source_rgba(0.55, 0.75, 0.95, 0.5 * alpha)
    ctx.translate(0, size * 0.08)
    ctx.mask(pattern)
    ctx.restore()
    ctx.set_source_rgba(1, 1, 1, alpha)
    ctx.mask(pattern)


def wave_y(x, base_y, amplitude, waves):
    """Height of a hill line at x: base_y plus a fixed sum of sines."""
    y = base_y
    for i, (length, phase) in enumerate(waves):
        y -= amplitude / (i + 1) * math.sin(2 * math.pi * x / length + phase)
    return y


def hill(ctx, w, h, base_y, amplitude, waves, fill, outline=palette.OUTLINE, outline_width=5):
    """A band of rolling hills from the line y = wave_y(x) down to the bottom edge."""
    ctx.move_to(-10, h + 10)
    x = -10
    while x <= w + 10:
        ctx.line_to(x, wave_y(x, base_y, amplitude, waves))
        x += 4
    ctx.line_to(w + 10, h + 10)
    ctx.close_path()
    shapes.fill_outline(ctx, fill, outline, outline_width)


def grass_tufts(ctx, w, y_of_x, colour, spacing=38, height=16, start=0):
    """Little three-blade tufts along a line y_of_x(x)."""
    ctx.set_source_rgb(*colour)
    ctx.set_line_width(4)
    x = start
    i = 0
    while x < w:
        y = y_of_x(x) + 10 + (i % 3) * 4
        for dx, lean in ((-6, -0.5), (0, 0.0), (6, 0.5)):
            ctx.move_to(x + dx, y)
            ctx.curve_to(x + dx, y - height * 0.5, x + dx + lean * 6, y - height * 0.8, x + dx + lean * 9, y - height)
        ctx.stroke()
        x += spacing + (i * 17) % 23
        i += 1


def flower(ctx, cx, cy, r, petal, centre=palette.YELLOW, stem=True, stem_colour=palette.GRASS_DARK):
    if stem:
        ctx.move_to(cx, cy + r * 0.8)
        ctx.curve_to(cx - r * 0.3, cy + r * 1.8, cx + r * 0.2, cy + r * 2.4, cx, cy + r * 3.2)
        ctx.set_source_rgb(*stem_colour)
        ctx.set_line_width(max(3, r * 0.25))
        ctx.stroke()
    for i in range(5):
        a = i * 2 * math.pi / 5 - math.pi / 2
        shapes.circle(ctx, cx + math.cos(a) * r * 0.75, cy + math.sin(a) * r * 0.75, r * 0.55)
        shapes.fill_outline(ctx, petal, width=3)
    shapes.circle(ctx, cx, cy, r * 0.5)
    shapes.fill_outline(ctx, centre, width=3)


def bush(ctx, cx, base_y, size, colour=palette.GRASS):
    puffs = ((-0.7, -0.35, 0.45), (-0.2, -0.7, 0.55), (0.4, -0.55, 0.5), (0.85, -0.3, 0.4))
    ctx.push_group()
    for dx, dy, r in puffs:
        shapes.circle(ctx, cx + dx * size, base_y + dy * size, r * size)
    ctx.rectangle(cx - 1.15 * size, base_y - 0.35 * size, 2.4 * size, 0.35 * size + 20)
    ctx.set_source_rgb(*colour)
    ctx.fill()
    pattern = ctx.pop_group()
    # Outline the bush's silhouette: stroke a slightly grown copy behind it.
    ctx.save()
    ctx.set_source_rgb(*palette.OUTLINE)
    for dx, dy in ((-3, 0), (3, 0), (0, -3), (0, 3), (-2, -2), (2, -2), (-2, 2), (2, 2)):
        ctx.save()
        ctx.translate(dx, dy)
        ctx.mask(pattern)
        ctx.restore()
    ctx.restore()
    ctx.set_source(pattern)
    ctx.paint()
    for dx, dy in ((-0.35, -0.65), (0.3, -0.75)):
        shapes.gloss(ctx, cx + dx * size, base_y + dy * size, size * 0.2, size * 0.09, alpha=0.3)


def tree(ctx, cx, base_y, size, crown=palette.GRASS):
    """A lollipop tree: a brown trunk under a round crown, `size` about the crown's radius."""
    shapes.rounded_rect(ctx, cx - size * 0.16, base_y - size * 1.3, size * 0.32, size * 1.3, size * 0.1)
    shapes.fill_outline(ctx, palette.BROWN, width=4)
    shapes.circle(ctx, cx, base_y - size * 1.55, size)
    shapes.fill_outline(ctx, shapes.vertical_gradient(base_y - size * 2.5, base_y - size * 0.6,
                                                       palette.lighter(crown, 0.2), crown), width=4)
    shapes.gloss(ctx, cx - size * 0.35, base_y - size * 2.0, size * 0.25, size * 0.14, alpha=0.35)


def dotted_pattern(ctx, x, y, w, h, spacing, r, rgba):
    """Small dots in a staggered grid over a rectangle (for soft paper and cloth textures)."""
    ctx.set_source_rgba(*rgba)
    row = 0
    yy = y + spacing / 2
    while yy < y + h:
        xx = x + spacing / 2 + (spacing / 2 if row % 2 else 0)
        while xx < x + w:
            shapes.circle(ctx, xx, yy, r)
            xx += spacing
        ctx.fill()
        yy += spacing
        row += 1


def radial_glow(cx, cy, r, colour, alpha):
    g = cairo.RadialGradient(cx, cy, 0, cx, cy, r)
    g.add_color_stop_rgba(0, colour[0], colour[1], colour[2], alpha)
    g.add_color_stop_rgba(1, colour[0], colour[1], colour[2], 0)
    return g
