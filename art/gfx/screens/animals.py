"""The ten farm animals of the animal chooser and the word scene.

Every animal faces left: the walkers (dog, cat, duck) first walk left and are mirrored to walk
back. Sizes follow the chooser's scales (0.2 to 0.4) so that at rest no two boxes overlap and
each is a 80-180 point target, and at 0.8 in the word scene each fits between the word band and
the bottom of the screen (at most 540 px tall). Drawings are centred on the image centre (y
down) and stand on a ground line near the bottom edge; outlines are LINE thick because the
chooser shrinks them to a fifth.
"""
import math

import cairo

from artkit import faces, fitting, image, palette, shapes

LINE = 12

WHITE_FUR = palette.hex_colour("#FAF7F2")
SHADE = palette.hex_colour("#E4DDEE")
HOOF = palette.hex_colour("#5A4A4A")
BEAK = palette.ORANGE
COMB = palette.RED
PINK_SKIN = palette.hex_colour("#FFB3C1")


def _silhouette(ctx, build, fill, line=LINE):
    """Fills the union of the sub-paths that build(ctx) makes, with one outline around all of
    them: the outline is stroked first at twice the width and the fill covers its inner half, so
    no seam shows where the parts meet. Each part is filled on its own, so parts drawn in
    opposite directions do not cut holes in each other."""
    build(ctx)
    path = ctx.copy_path()
    ctx.set_source_rgb(*palette.OUTLINE)
    ctx.set_line_width(line * 2)
    ctx.stroke()
    shapes.set_fill(ctx, fill)
    for part in _sub_paths(path):
        ctx.new_path()
        for kind, points in part:
            if kind == cairo.PATH_MOVE_TO:
                ctx.move_to(*points)
            elif kind == cairo.PATH_LINE_TO:
                ctx.line_to(*points)
            elif kind == cairo.PATH_CURVE_TO:
                ctx.curve_to(*points)
            else:
                ctx.close_path()
        ctx.fill()


def _sub_paths(path):
    parts = []
    for kind, points in path:
        if kind == cairo.PATH_MOVE_TO or not parts:
            parts.append([])
        parts[-1].append((kind, points))
    return parts


def _grad(colour, y0, y1, light=0.25, dark=0.08):
    return shapes.vertical_gradient(y0, y1, palette.lighter(colour, light), palette.darker(colour, dark))


def _leg(ctx, x, top, bottom, width, colour, hoof=None, line=LINE):
    """A stubby leg from `top` down to `bottom`, with a hoof or paw at its end."""
    shapes.rounded_rect(ctx, x - width / 2, top, width, bottom - top, width / 2)
    shapes.fill_outline(ctx, colour, width=line)
    if hoof is not None:
        ctx.save()
        shapes.rounded_rect(ctx, x - width / 2, top, width, bottom - top, width / 2)
        ctx.clip()
        ctx.rectangle(x - width, bottom - width * 0.45, width * 2, width)
        ctx.set_source_rgb(*hoof)
        ctx.fill()
        ctx.restore()
        ctx.move_to(x - width / 2, bottom - width * 0.45)
        ctx.line_to(x + width / 2, bottom - width * 0.45)
        ctx.set_source_rgb(*palette.OUTLINE)
        ctx.set_line_width(line * 0.6)
        ctx.stroke()


def _slim_leg(ctx, x, top, bottom, width, colour, hoof, line=LINE):
    """A horse's leg: full at the body, slim below the knee, flaring a little into the hoof."""
    w = width
    hoof_top = bottom - w * 0.5
    knee = top + (bottom - top) * 0.45

    def path(c):
        c.move_to(x - w / 2, top)
        c.curve_to(x - w / 2, knee - 10, x - w * 0.3, knee, x - w * 0.3, knee + 10)
        c.line_to(x - w * 0.3, hoof_top)
        c.curve_to(x - w * 0.34, hoof_top + 8, x - w * 0.42, bottom - 8, x - w * 0.42, bottom - 4)
        c.curve_to(x - w * 0.42, bottom + 2, x + w * 0.42, bottom + 2, x + w * 0.42, bottom - 4)
        c.curve_to(x + w * 0.42, bottom - 8, x + w * 0.34, hoof_top + 8, x + w * 0.3, hoof_top)
        c.line_to(x + w * 0.3, knee + 10)
        c.curve_to(x + w * 0.3, knee, x + w / 2, knee - 10, x + w / 2, top)
        c.close_path()
    path(ctx)
    shapes.fill_outline(ctx, colour, width=line)
    ctx.save()
    path(ctx)
    ctx.clip()
    ctx.rectangle(x - w, hoof_top, w * 2, w)
    ctx.set_source_rgb(*hoof)
    ctx.fill()
    ctx.restore()
    path(ctx)
    ctx.set_source_rgb(*palette.OUTLINE)
    ctx.set_line_width(line)
    ctx.stroke()
    ctx.move_to(x - w * 0.3, hoof_top)
    ctx.line_to(x + w * 0.3, hoof_top)
    ctx.set_line_width(line * 0.6)
    ctx.stroke()


def _bird_leg(ctx, x, top, bottom, line=LINE):
    ctx.move_to(x, top)
    ctx.line_to(x, bottom - 8)
    for dx in (-26, 0, 18):
        ctx.move_to(x, bottom - 8)
        ctx.line_to(x + dx, bottom)
    for width, colour in ((line + 14, palette.OUTLINE), (14, BEAK)):
        ctx.set_source_rgb(*colour)
        ctx.set_line_width(width)
        ctx.stroke_preserve()
    ctx.new_path()


def _gloss(ctx, x, y, rx, ry, angle=-0.4, alpha=0.45):
    shapes.ellipse(ctx, x, y, rx, ry, angle)
    ctx.set_source_rgba(1, 1, 1, alpha)
    ctx.fill()


def _tail_line(ctx, points, width, colour, line=LINE):
    (x0, y0), c1, c2, end = points
    for w_, c in ((width + line * 2, palette.OUTLINE), (width, colour)):
        ctx.move_to(x0, y0)
        ctx.curve_to(*c1, *c2, *end)
        ctx.set_source_rgb(*c)
        ctx.set_line_width(w_)
        ctx.stroke()


def dog(ctx):
    fur = palette.hex_colour("#E0A463")
    dark = palette.darker(fur, 0.3)
    ground = 218
    _tail_line(ctx, ((185, 30), (240, 10), (250, -50), (232, -100)), 26, fur)
    for x, shade in ((-40, 0.12), (150, 0.12)):
        _leg(ctx, x, 90, ground - 6, 46, palette.darker(fur, shade), palette.lighter(fur, 0.5))
    shapes.ellipse(ctx, 50, 60, 170, 100)
    shapes.fill_outline(ctx, _grad(fur, -40, 160), width=LINE)
    shapes.ellipse(ctx, 110, 40, 60, 45, 0.3)
    ctx.set_source_rgba(*dark, 0.55)
    ctx.fill()
    for x in (-80, 100):
        _leg(ctx, x, 110, ground, 48, fur, palette.lighter(fur, 0.5))
    # Collar, then the head over it.
    shapes.rounded_rect(ctx, -170, 30, 120, 34, 17)
    shapes.fill_outline(ctx, palette.RED, width=LINE * 0.8)
    shapes.circle(ctx, -110, 78, 17)
    shapes.fill_outline(ctx, palette.YELLOW, width=LINE * 0.6)
    hx, hy, hr = -125, -70, 118
    shapes.circle(ctx, hx, hy, hr)
    shapes.fill_outline(ctx, _grad(fur, hy - hr, hy + hr), width=LINE)
    # Floppy ears hang over the sides of the head.
    for s in (-1, 1):
        ctx.save()
        ctx.translate(hx + s * hr * 1.0, hy - hr * 0.55)
        ctx.rotate(s * 0.12)
        ctx.move_to(-hr * 0.2, 0)
        ctx.curve_to(-hr * 0.45, hr * 0.4, -hr * 0.3, hr * 0.95, 0, hr * 0.95)
        ctx.curve_to(hr * 0.3, hr * 0.95, hr * 0.4, hr * 0.4, hr * 0.2, 0)
        ctx.close_path()
        ctx.restore()
        shapes.fill_outline(ctx, dark, width=LINE)
    shapes.ellipse(ctx, hx, hy + hr * 0.45, hr * 0.55, hr * 0.4)
    shapes.fill_outline(ctx, palette.lighter(fur, 0.55), width=LINE * 0.7)
    faces.face(ctx, hx, hy - hr * 0.22, hr * 0.62, mouth=None, line=LINE * 0.7)
    faces.open_smile(ctx, hx, hy + hr * 0.36, hr * 0.36, LINE * 0.6)
    shapes.ellipse(ctx, hx, hy + hr * 0.22, hr * 0.2, hr * 0.14)
    shapes.fill_outline(ctx, palette.OUTLINE, width=1)
    _gloss(ctx, hx - hr * 0.06, hy + hr * 0.18, hr * 0.06, hr * 0.035, 0)
    _gloss(ctx, hx - hr * 0.5, hy - hr * 0.6, hr * 0.22, hr * 0.1)


def cat(ctx):
    fur = palette.hex_colour("#FFB547")
    stripe = palette.darker(palette.ORANGE, 0.25)
    ground = 228
    _tail_line(ctx, ((170, 80), (260, 40), (200, -120), (238, -190)), 34, fur)
    for x in (-20, 150):
        _leg(ctx, x, 100, ground - 6, 44, palette.darker(fur, 0.12), palette.lighter(fur, 0.55))
    shapes.ellipse(ctx, 60, 90, 150, 92)
    shapes.fill_outline(ctx, _grad(fur, 0, 180), width=LINE)
    ctx.save()
    shapes.ellipse(ctx, 60, 90, 150 - LINE / 2, 92 - LINE / 2)
    ctx.clip()
    for x in (60, 110, 160):
        ctx.move_to(x, -10)
        ctx.curve_to(x - 15, 30, x + 10, 50, x - 5, 80)
    ctx.set_source_rgb(*stripe)
    ctx.set_line_width(18)
    ctx.stroke()
    ctx.restore()
    for x in (-60, 100):
        _leg(ctx, x, 120, ground, 46, fur, palette.lighter(fur, 0.55))
    hx, hy, hr = -100, -40, 118
    for s in (-1, 1):
        ctx.move_to(hx + s * hr * 0.95, hy - hr * 0.15)
        ctx.line_to(hx + s * hr * 0.85, hy - hr * 1.3)
        ctx.line_to(hx + s * hr * 0.15, hy - hr * 0.8)
        ctx.close_path()
        shapes.fill_outline(ctx, fur, width=LINE)
        ctx.move_to(hx + s * hr * 0.78, hy - hr * 0.4)
        ctx.line_to(hx + s * hr * 0.78, hy - hr * 1.0)
        ctx.line_to(hx + s * hr * 0.38, hy - hr * 0.75)
        ctx.close_path()
        ctx.set_source_rgb(*PINK_SKIN)
        ctx.fill()
    shapes.ellipse(ctx, hx, hy, hr * 1.08, hr * 0.95)
    shapes.fill_outline(ctx, _grad(fur, hy - hr, hy + hr), width=LINE)
    for dx in (-0.25, 0, 0.25):
        ctx.move_to(hx + dx * hr, hy - hr * 0.92)
        ctx.line_to(hx + dx * hr * 0.8, hy - hr * 0.62)
    ctx.set_source_rgb(*stripe)
    ctx.set_line_width(12)
    ctx.stroke()
    shapes.ellipse(ctx, hx, hy + hr * 0.5, hr * 0.45, hr * 0.3)
    ctx.set_source_rgb(*palette.lighter(fur, 0.6))
    ctx.fill()
    faces.face(ctx, hx, hy - hr * 0.05, hr * 0.8, mouth="smile", line=LINE * 0.7)
    shapes.heart(ctx, hx, hy + hr * 0.28, hr * 0.22)
    ctx.set_source_rgb(*palette.PINK)
    ctx.fill()
    ctx.set_source_rgb(*palette.OUTLINE)
    ctx.set_line_width(5)
    for s in (-1, 1):
        for dy, tilt in ((0.3, -0.08), (0.45, 0.1)):
            ctx.move_to(hx + s * hr * 0.5, hy + hr * dy)
            ctx.line_to(hx + s * hr * 1.25, hy + hr * (dy + tilt))
    ctx.stroke()
    _gloss(ctx, hx - hr * 0.5, hy - hr * 0.55, hr * 0.2, hr * 0.09)


def _cow_like(ctx, body, spots, muzzle, horn, horn_shape, tuft, ground, extra=None):
    """Cow and buffalo: a big body on four legs, a long head on the left with a muzzle."""
    _tail_line(ctx, ((215, -10), (260, 20), (250, 90), (262, 130)), 16, body)
    shapes.ellipse(ctx, 262, 140, 20, 28)
    shapes.fill_outline(ctx, tuft, width=LINE * 0.8)
    for x in (-50, 170):
        _leg(ctx, x, 90, ground - 8, 50, palette.darker(body, 0.12), HOOF)
    shapes.rounded_rect(ctx, -170, -70, 400, 210, 100)
    shapes.fill_outline(ctx, _grad(body, -70, 140), width=LINE)
    if spots:
        ctx.save()
        shapes.rounded_rect(ctx, -170 + LINE / 2, -70 + LINE / 2, 400 - LINE, 210 - LINE, 95)
        ctx.clip()
        for x, y, rx, ry, a in ((60, -40, 70, 50, 0.3), (170, 60, 55, 60, -0.2), (-40, 90, 50, 35, 0.1)):
            shapes.ellipse(ctx, x, y, rx, ry, a)
            ctx.set_source_rgb(*spots)
            ctx.fill()
        ctx.restore()
    for x in (-100, 120):
        _leg(ctx, x, 110, ground, 52, body, HOOF)
    if extra:
        extra(ctx)
    hx, hy = -170, -40
    horn_shape(ctx, hx, hy, horn)
    for s in (-1, 1):
        shapes.ellipse(ctx, hx + s * 118, hy - 40, 46, 22, s * 0.35)
        shapes.fill_outline(ctx, body, width=LINE)
        shapes.ellipse(ctx, hx + s * 118, hy - 40, 28, 10, s * 0.35)
        ctx.set_source_rgb(*PINK_SKIN)
        ctx.fill()
    shapes.ellipse(ctx, hx, hy, 92, 108)
    shapes.fill_outline(ctx, _grad(body, hy - 110, hy + 110), width=LINE)
    shapes.ellipse(ctx, hx, hy + 70, 88, 60)
    shapes.fill_outline(ctx, muzzle, width=LINE)
    for s in (-1, 1):
        shapes.ellipse(ctx, hx + s * 32, hy + 68, 11, 16)
        ctx.set_source_rgb(*palette.darker(muzzle, 0.45))
        ctx.fill()
    faces.face(ctx, hx, hy - 30, 96, mouth="smile", blush=False, line=LINE * 0.7)
    ctx.move_to(hx - 26, hy + 96)
    ctx.curve_to(hx - 10, hy + 108, hx + 10, hy + 108, hx + 26, hy + 96)
    ctx.set_source_rgb(*palette.OUTLINE)
    ctx.set_line_width(LINE * 0.6)
    ctx.stroke()
    faces.cheeks(ctx, hx, hy + 8, 70, 16)
    _gloss(ctx, hx - 45, hy - 70, 22, 10)


def _short_horns(ctx, hx, hy, colour):
    for s in (-1, 1):
        ctx.move_to(hx + s * 40, hy - 90)
        ctx.curve_to(hx + s * 55, hy - 130, hx + s * 80, hy - 140, hx + s * 95, hy - 138)
        ctx.curve_to(hx + s * 88, hy - 115, hx + s * 75, hy - 95, hx + s * 70, hy - 80)
        ctx.close_path()
        shapes.fill_outline(ctx, colour, width=LINE * 0.8)


def _buffalo_horns(ctx, hx, hy, colour):
    # Wide crescents that sweep out and up, the water buffalo's mark.
    for s in (-1, 1):
        ctx.move_to(hx + s * 30, hy - 80)
        ctx.curve_to(hx + s * 100, hy - 135, hx + s * 165, hy - 125, hx + s * 180, hy - 60)
        ctx.curve_to(hx + s * 145, hy - 90, hx + s * 100, hy - 85, hx + s * 60, hy - 50)
        ctx.close_path()
        shapes.fill_outline(ctx, shapes.vertical_gradient(hy - 140, hy - 40, palette.lighter(colour, 0.3), colour),
                            width=LINE * 0.8)


def _bell(ctx):
    shapes.rounded_rect(ctx, -230, 40, 120, 26, 13)
    shapes.fill_outline(ctx, palette.BLUE, width=LINE * 0.7)
    ctx.move_to(-190, 60)
    ctx.curve_to(-200, 80, -205, 110, -210, 120)
    ctx.line_to(-150, 120)
    ctx.curve_to(-155, 110, -160, 80, -170, 60)
    ctx.close_path()
    shapes.fill_outline(ctx, palette.YELLOW, width=LINE * 0.7)


def cow(ctx):
    _cow_like(ctx, WHITE_FUR, palette.OUTLINE, PINK_SKIN, palette.CREAM, _short_horns, palette.OUTLINE, 208,
              extra=_bell)


def buffalo(ctx):
    hide = palette.hex_colour("#6E6878")
    _cow_like(ctx, hide, None, palette.hex_colour("#A9A2B5"), palette.hex_colour("#D8CBB0"), _buffalo_horns,
              palette.darker(hide, 0.3), 208)


def horse(ctx):
    coat = palette.hex_colour("#C07A45")
    mane = palette.hex_colour("#5A3A2A")
    ground = 218
    _tail_line(ctx, ((160, -20), (230, -10), (225, 80), (205, 140)), 46, mane)
    for x in (-40, 150):
        _slim_leg(ctx, x, 40, ground - 8, 44, palette.darker(coat, 0.12), HOOF)
    shapes.ellipse(ctx, 60, 20, 150, 85)
    shapes.fill_outline(ctx, _grad(coat, -60, 100), width=LINE)
    for x in (-80, 110):
        _slim_leg(ctx, x, 60, ground, 46, coat, HOOF)

    # The neck rises from the chest; the mane runs down its back edge.
    def neck(c):
        c.move_to(-120, 50)
        c.curve_to(-150, -20, -150, -90, -130, -140)
        c.line_to(-50, -130)
        c.curve_to(-45, -70, -20, -10, 20, 30)
        c.close_path()
    _silhouette(ctx, neck, _grad(coat, -150, 40))
    for i in range(5):
        t = i / 4
        shapes.ellipse(ctx, -62 + t * 70, -150 + t * 150, 30, 24, 0.7)
        shapes.fill_outline(ctx, mane, width=LINE * 0.7)
    # A long head turned to the child: ears, forelock, eyes high, a light muzzle low.
    hx, hy = -135, -140
    for s in (-1, 1):
        ctx.move_to(hx + s * 30, hy - 70)
        ctx.line_to(hx + s * 52, hy - 140)
        ctx.line_to(hx + s * 72, hy - 62)
        ctx.close_path()
        shapes.fill_outline(ctx, coat, width=LINE)

    def head(c):
        shapes.ellipse(c, hx, hy - 10, 78, 82)
        shapes.ellipse(c, hx, hy + 70, 62, 55)
    _silhouette(ctx, head, _grad(coat, hy - 100, hy + 120))
    shapes.ellipse(ctx, hx, hy + 82, 58, 42)
    shapes.fill_outline(ctx, palette.lighter(coat, 0.45), width=LINE * 0.6)
    for s in (-1, 1):
        shapes.ellipse(ctx, hx + s * 24, hy + 76, 8, 12)
        ctx.set_source_rgb(*palette.OUTLINE)
        ctx.fill()
    ctx.move_to(hx - 22, hy + 104)
    ctx.curve_to(hx - 10, hy + 114, hx + 10, hy + 114, hx + 22, hy + 104)
    ctx.set_source_rgb(*palette.OUTLINE)
    ctx.set_line_width(LINE * 0.55)
    ctx.stroke()
    for dx, dy, r in ((-24, -82, 26), (6, -92, 30), (32, -78, 24)):
        shapes.circle(ctx, hx + dx, hy + dy, r)
        shapes.fill_outline(ctx, mane, width=LINE * 0.7)
    faces.face(ctx, hx, hy - 20, 76, mouth=None, blush=False, line=LINE * 0.6)
    faces.cheeks(ctx, hx, hy + 28, 58, 14)
    _gloss(ctx, hx - 40, hy - 45, 16, 8)


def sheep(ctx):
    face_colour = palette.hex_colour("#4A4058")
    ground = 208
    for x in (-40, 150):
        _leg(ctx, x, 80, ground - 8, 32, palette.darker(face_colour, 0.1))
    for x in (-90, 100):
        _leg(ctx, x, 100, ground, 34, face_colour)

    def wool(c):
        for i in range(14):
            a = i * 2 * math.pi / 14
            shapes.circle(c, 40 + math.cos(a) * 165, 20 + math.sin(a) * 95, 58)
        shapes.ellipse(c, 40, 20, 170, 105)
    _silhouette(ctx, wool, _grad(WHITE_FUR, -120, 160, 0.3, 0.02))
    for x, y in ((-30, -30), (70, -50), (140, 10), (30, 50), (-60, 60)):
        ctx.new_sub_path()
        ctx.arc(x, y, 26, math.pi * 0.9, math.pi * 1.9)
    ctx.set_source_rgba(*SHADE, 0.9)
    ctx.set_line_width(8)
    ctx.stroke()
    hx, hy = -160, -30
    for s in (-1, 1):
        shapes.ellipse(ctx, hx + s * 78, hy - 18, 42, 18, s * 0.4)
        shapes.fill_outline(ctx, face_colour, width=LINE * 0.8)
    shapes.ellipse(ctx, hx, hy + 10, 72, 85)
    shapes.fill_outline(ctx, _grad(face_colour, hy - 80, hy + 90, 0.2), width=LINE)

    def tuft(c):
        for dx, dy in ((-40, -70), (0, -88), (40, -70), (-20, -55), (22, -55)):
            shapes.circle(c, hx + dx, hy + dy, 32)
    _silhouette(ctx, tuft, WHITE_FUR, LINE * 0.8)
    faces.face(ctx, hx, hy + 10, 70, mouth="open", eyes="white", line=LINE * 0.6)
    _gloss(ctx, -20, -80, 50, 16)


def rabbit(ctx):
    fur = palette.hex_colour("#F4EEF8")
    inner = PINK_SKIN
    ground = 262
    # Sitting, seen from the side with the face turned to the child; tall ears up to the top.
    shapes.circle(ctx, 148, 150, 42)
    shapes.fill_outline(ctx, WHITE_FUR, width=LINE)
    shapes.ellipse(ctx, 40, 140, 130, 115)
    shapes.fill_outline(ctx, _grad(fur, 30, 250, 0.3, 0.06), width=LINE)
    shapes.ellipse(ctx, 95, ground - 30, 80, 32)
    shapes.fill_outline(ctx, fur, width=LINE)
    for x in (-70, -10):
        shapes.ellipse(ctx, x, ground - 26, 32, 28)
        shapes.fill_outline(ctx, fur, width=LINE)
    hx, hy, hr = -40, -40, 100
    for s, tilt in ((-1, -0.18), (1, 0.12)):
        ctx.save()
        ctx.translate(hx + s * 45, hy - hr * 0.8)
        ctx.rotate(tilt)
        shapes.ellipse(ctx, 0, -85, 38, 100)
        shapes.fill_outline(ctx, fur, width=LINE)
        shapes.ellipse(ctx, 0, -80, 20, 76)
        ctx.set_source_rgb(*inner)
        ctx.fill()
        ctx.restore()
    shapes.ellipse(ctx, hx, hy, hr * 1.05, hr * 0.95)
    shapes.fill_outline(ctx, _grad(fur, hy - hr, hy + hr, 0.3, 0.05), width=LINE)
    faces.face(ctx, hx, hy - 10, 80, mouth="smile", line=LINE * 0.6)
    shapes.heart(ctx, hx, hy + 18, 24)
    ctx.set_source_rgb(*palette.PINK)
    ctx.fill()
    for s in (-1, 1):
        shapes.rounded_rect(ctx, hx + s * 8 - 8 + (0 if s > 0 else 0), hy + 40, 16, 20, 4)
        shapes.fill_outline(ctx, palette.WHITE, width=3)
    _gloss(ctx, hx - 45, hy - 55, 22, 10)


def chicken(ctx):
    feather = WHITE_FUR
    ground = 198
    for x in (-30, 40):
        _bird_leg(ctx, x, 110, ground)
    # Tail feathers rise at the back.
    for a, length in ((-1.1, 120), (-0.75, 130), (-0.4, 110)):
        ctx.save()
        ctx.translate(110, 0)
        ctx.rotate(a)
        shapes.ellipse(ctx, length * 0.55, 0, length * 0.6, 30)
        ctx.restore()
        shapes.fill_outline(ctx, _grad(feather, -150, 0, 0.2, 0.03), width=LINE)

    def body(c):
        shapes.ellipse(c, 10, 40, 140, 100)
        shapes.circle(c, -70, -70, 80)
    _silhouette(ctx, body, _grad(feather, -150, 140, 0.3, 0.04))
    for dx in (-40, 0, 40):
        shapes.circle(ctx, -70 + dx, -150 - (12 if dx == 0 else 0), 28)
        shapes.fill_outline(ctx, COMB, width=LINE * 0.8)
    shapes.ellipse(ctx, 40, 50, 85, 55, -0.25)
    shapes.fill_outline(ctx, SHADE, width=LINE * 0.8)
    for y in (38, 62):
        ctx.move_to(10, y)
        ctx.curve_to(40, y + 10, 70, y + 6, 95, y - 8)
    ctx.set_source_rgba(*palette.OUTLINE, 0.4)
    ctx.set_line_width(5)
    ctx.stroke()
    # Beak to the left, wattle under it.
    ctx.move_to(-140, -72)
    ctx.line_to(-195, -55)
    ctx.line_to(-140, -40)
    ctx.close_path()
    shapes.fill_outline(ctx, BEAK, width=LINE * 0.8)
    shapes.ellipse(ctx, -138, -20, 16, 26)
    shapes.fill_outline(ctx, COMB, width=LINE * 0.7)
    faces.face(ctx, -80, -85, 64, mouth="smile", line=LINE * 0.6)
    _gloss(ctx, -100, -125, 20, 9)


def duck(ctx):
    feather = WHITE_FUR
    ground = 218
    for x in (-10, 60):
        _bird_leg(ctx, x, 120, ground)

    def body(c):
        shapes.ellipse(c, 40, 60, 160, 95)
        # The tail points up at the back.
        c.move_to(150, 10)
        c.curve_to(190, -10, 215, -50, 225, -85)
        c.curve_to(240, -40, 230, 40, 180, 90)
        c.close_path()
        # Neck up to the head.
        c.move_to(-120, 40)
        c.curve_to(-140, -10, -140, -60, -130, -90)
        c.line_to(-60, -80)
        c.curve_to(-65, -40, -50, 0, -20, 30)
        c.close_path()
        shapes.circle(c, -105, -110, 78)
    _silhouette(ctx, body, _grad(feather, -190, 150, 0.3, 0.04))
    shapes.ellipse(ctx, 70, 45, 95, 50, -0.15)
    shapes.fill_outline(ctx, SHADE, width=LINE * 0.8)
    for y in (35, 58):
        ctx.move_to(30, y)
        ctx.curve_to(60, y + 10, 100, y + 6, 140, y - 8)
    ctx.set_source_rgba(*palette.OUTLINE, 0.35)
    ctx.set_line_width(5)
    ctx.stroke()
    # A flat, rounded bill pointing left.
    ctx.move_to(-165, -100)
    ctx.curve_to(-215, -110, -252, -90, -240, -68)
    ctx.curve_to(-225, -50, -185, -58, -160, -66)
    ctx.close_path()
    shapes.fill_outline(ctx, BEAK, width=LINE * 0.8)
    ctx.move_to(-232, -78)
    ctx.line_to(-175, -82)
    ctx.set_source_rgb(*palette.OUTLINE)
    ctx.set_line_width(LINE * 0.4)
    ctx.stroke()
    faces.face(ctx, -100, -125, 64, mouth="smile", line=LINE * 0.6)
    _gloss(ctx, -125, -160, 22, 9)


def turkey(ctx):
    body_colour = palette.hex_colour("#9A6A48")
    ground = 218
    # The fan of tail feathers behind the body, in bands of colour.
    for r, colour in ((200, palette.RED), (165, palette.ORANGE), (130, palette.YELLOW)):
        for i in range(7):
            a = math.pi * (1.05 + i * 0.15)
            fx, fy = 60 + math.cos(a) * r * 0.62, 20 + math.sin(a) * r * 0.62
            shapes.ellipse(ctx, fx, fy, r * 0.42, 40, a)
            shapes.fill_outline(ctx, colour, width=LINE * 0.8)
    for x in (10, 80):
        _bird_leg(ctx, x, 110, ground)
    shapes.ellipse(ctx, 40, 60, 130, 115)
    shapes.fill_outline(ctx, _grad(body_colour, -60, 180), width=LINE)
    for y in (20, 60, 100):
        ctx.move_to(-20, y)
        ctx.curve_to(20, y + 20, 80, y + 20, 120, y)
    ctx.set_source_rgba(*palette.darker(body_colour, 0.3), 0.6)
    ctx.set_line_width(8)
    ctx.stroke()
    head = palette.hex_colour("#CDB8E8")

    def neck(c):
        c.move_to(-80, 40)
        c.curve_to(-110, -20, -120, -60, -110, -110)
        c.line_to(-40, -100)
        c.curve_to(-50, -60, -30, -10, 0, 20)
        c.close_path()
        shapes.circle(c, -90, -120, 62)
    _silhouette(ctx, neck, _grad(head, -180, 40))
    ctx.move_to(-150, -120)
    ctx.line_to(-192, -104)
    ctx.line_to(-150, -92)
    ctx.close_path()
    shapes.fill_outline(ctx, palette.YELLOW, width=LINE * 0.7)
    ctx.move_to(-140, -90)
    ctx.curve_to(-160, -60, -150, -30, -130, -30)
    ctx.curve_to(-115, -40, -120, -70, -125, -90)
    ctx.close_path()
    shapes.fill_outline(ctx, COMB, width=LINE * 0.7)
    faces.face(ctx, -95, -130, 56, mouth="smile", blush=True, line=LINE * 0.55)
    _gloss(ctx, 85, 10, 40, 16)


# (asset, drawing, size). Each image fits its drawing tightly, so its box is what the child sees.
# The size evens out the animals as the chooser shows them at its fixed scales (0.2 to 0.4), in
# three steps of the square root of the ink's area: the small ones 69-82 points (cat, duck,
# rabbit, chicken and the puppy), the turkey and the sheep 86-95, cow, buffalo and horse 113-126.
# Without it the chicken at 0.3 stood bigger than the dog and the horse at 0.4 dwarfed the cow.
# Two places bound it: the rabbit's ears already fill the 600 px that the word scene has room
# for at 0.8, and the chicken, shown at 0.18 like the others as the word scene's item picture,
# stays big enough to see there. And the atlas: with the dog at 1.15 the menu kept a third
# atlas page after two rounds of every screen (tests/quality's texture check); at 1.12 it does
# not. Check it again after changing a size. The outline grows or shrinks with the drawing.
ANIMALS = (
    ("gfx/HewanAnjing.png", dog, 1.12),
    ("gfx/HewanAyam.png", chicken, 0.89),
    ("gfx/HewanBebek.png", duck, 1.1),
    ("gfx/HewanDomba.png", sheep, 1),
    ("gfx/HewanKalkun.png", turkey, 1),
    ("gfx/HewanKelinci.png", rabbit, 1),
    ("gfx/HewanKerbau.png", buffalo, 1),
    ("gfx/HewanKucing.png", cat, 1),
    ("gfx/HewanKuda.png", horse, 0.89),
    ("gfx/HewanSapi.png", cow, 1),
)


def _sized(draw, size):
    def scaled(ctx):
        ctx.scale(size, size)
        draw(ctx)
    return scaled


def _animal(draw, dx, dy):
    def paint(ctx, w, h):
        ctx.translate(dx, dy)
        draw(ctx)
    return paint


for _path, _draw, _size in ANIMALS:
    _sized_draw = _sized(_draw, _size)
    _w, _h, _dx, _dy = fitting.tight(_sized_draw)
    image(_path, _w, _h)(_animal(_sized_draw, _dx, _dy))
