"""The ten fruit figures of the fruit chooser and the word scene, and the colour objects that are
fruits too (red apple and strawberry, green mango, purple grapes, orange orange).

A body is shown at 0.25 (orange and watermelon 0.3) in the chooser, standing on two legs drawn
underneath it, and at 0.8 alone in the middle of the word scene. Each body's lowest point lies
`bottom` px below its image centre, where the chooser's leg points put the top of the visible
leg: (body y - leg y - 10 points) / body scale. Every fruit is drawn around the origin at its
image centre (y down) with a given outline width, so the same drawing also serves as a 270 px
colour object at scale 1. Outlines are thick (LINE) because the chooser shrinks bodies to a
quarter.
"""
import math

import cairo

from artkit import faces, fitting, image, palette, shapes

LINE = 12
OBJECT = 270

LEAF = palette.GREEN
STEM = palette.BROWN


def _fill(ctx, colour, line, light=0.3, dark=0.08, y0=-200, y1=200):
    shapes.fill_outline(ctx, shapes.vertical_gradient(y0, y1, palette.lighter(colour, light),
                                                       palette.darker(colour, dark)), width=line)


def _leaf(ctx, x, y, length, angle, line, colour=LEAF):
    """A pointed leaf growing from (x, y) at `angle` (radians, y down), with its middle vein."""
    ctx.save()
    ctx.translate(x, y)
    ctx.rotate(angle)
    ctx.move_to(0, 0)
    ctx.curve_to(length * 0.3, -length * 0.38, length * 0.75, -length * 0.32, length, 0)
    ctx.curve_to(length * 0.75, length * 0.32, length * 0.3, length * 0.38, 0, 0)
    ctx.close_path()
    shapes.fill_outline(ctx, shapes.vertical_gradient(-length * 0.3, length * 0.3, palette.lighter(colour, 0.25),
                                                       palette.darker(colour, 0.1)), width=line * 0.8)
    ctx.move_to(length * 0.12, 0)
    ctx.line_to(length * 0.8, 0)
    ctx.set_source_rgba(*palette.darker(colour, 0.35), 0.8)
    ctx.set_line_width(line * 0.45)
    ctx.stroke()
    ctx.restore()


def _stem(ctx, points, line, width):
    """A stalk along a Bezier (start, control 1, control 2, end), outlined."""
    (x0, y0), c1, c2, end = points
    for w_, colour in ((width + line * 2, palette.OUTLINE), (width, STEM)):
        ctx.move_to(x0, y0)
        ctx.curve_to(*c1, *c2, *end)
        ctx.set_source_rgb(*colour)
        ctx.set_line_width(w_)
        ctx.stroke()


def _gloss(ctx, x, y, rx, ry, angle=-0.5, alpha=0.55):
    shapes.ellipse(ctx, x, y, rx, ry, angle)
    ctx.set_source_rgba(1, 1, 1, alpha)
    ctx.fill()


def grapes(ctx, line, colour=palette.PURPLE):
    # The bunch leans left: the chooser puts its legs 44 px left of the body's centre.
    _stem(ctx, ((10, -200), (12, -225), (22, -245), (34, -262)), line, 18)
    _leaf(ctx, 20, -212, 150, -0.35, line)
    r = 52
    rows = ((-160, (-150, -50, 50, 150)), (-72, (-165, -65, 35, 130)), (16, (-140, -42, 56)),
            (98, (-118, -20)), (172, (-112, -12)))
    for y, xs in rows:
        for x in xs:
            shapes.circle(ctx, x, y, r)
            shapes.fill_outline(ctx, shapes.vertical_gradient(y - r, y + r, palette.lighter(colour, 0.35),
                                                               palette.darker(colour, 0.12)), width=line)
            _gloss(ctx, x - r * 0.35, y - r * 0.4, r * 0.22, r * 0.13)
    faces.face(ctx, -45, -40, 120, mouth="open", eyes="white", line=line * 0.8)


def apple(ctx, line, colour=palette.RED):
    _stem(ctx, ((0, -175), (0, -205), (10, -235), (22, -255)), line, 20)
    ctx.move_to(0, -165)
    ctx.curve_to(70, -215, 225, -190, 222, -20)
    ctx.curve_to(220, 130, 130, 252, 55, 245)
    ctx.curve_to(25, 242, -25, 242, -55, 245)
    ctx.curve_to(-130, 252, -220, 130, -222, -20)
    ctx.curve_to(-225, -190, -70, -215, 0, -165)
    ctx.close_path()
    _fill(ctx, colour, line, y0=-200, y1=250)
    _leaf(ctx, 14, -200, 150, -0.55, line)
    _gloss(ctx, -130, -95, 48, 26, -0.9)
    faces.face(ctx, 0, 10, 150, mouth="open", line=line * 0.8)


def cherries(ctx, line):
    r = 105
    for cx, cy in ((-100, 75), (100, 70)):
        _stem(ctx, ((cx + 5, cy - r + 10), (cx + 10, cy - 200), (20, -200), (25, -236)), line, 12)
    _leaf(ctx, 25, -236, 140, -0.2, line)
    for cx, cy in ((-100, 75), (100, 70)):
        shapes.circle(ctx, cx, cy, r)
        _fill(ctx, palette.darker(palette.RED, 0.05), line, y0=cy - r, y1=cy + r)
        _gloss(ctx, cx - r * 0.4, cy - r * 0.35, r * 0.25, r * 0.13)
        faces.face(ctx, cx + 5, cy + 5, 80, mouth="smile", line=line * 0.7)


def orange_fruit(ctx, line):
    r = 205
    cy = 5
    _stem(ctx, ((0, cy - r + 8), (0, cy - r - 6), (4, cy - r - 12), (8, cy - r - 18)), line, 18)
    shapes.circle(ctx, 0, cy, r)
    _fill(ctx, palette.ORANGE, line, y0=cy - r, y1=cy + r)
    # The peel's little pores.
    for i in range(26):
        a = i * 2.4
        d = r * (0.3 + 0.6 * ((i * 37) % 11) / 11)
        shapes.circle(ctx, math.cos(a) * d, cy + math.sin(a) * d, 4)
        ctx.set_source_rgba(*palette.darker(palette.ORANGE, 0.25), 0.35)
        ctx.fill()
    _leaf(ctx, 6, cy - r - 14, 140, -0.45, line)
    _gloss(ctx, -110, cy - 110, 50, 24, -0.8)
    faces.face(ctx, 0, cy + 10, 150, mouth="open", line=line * 0.8)


def _mango_outline(ctx):
    ctx.move_to(-10, -210)
    ctx.curve_to(120, -235, 205, -120, 195, 30)
    ctx.curve_to(188, 160, 100, 240, 0, 236)
    ctx.curve_to(-120, 232, -195, 140, -190, 10)
    ctx.curve_to(-186, -120, -110, -195, -10, -210)
    ctx.close_path()


def mango(ctx, line, colour=None, blush=True):
    """A plump mango with its stalk at the top; `colour` replaces the ripe yellow and orange."""
    top = palette.lighter(palette.GREEN, 0.1) if colour is None else palette.lighter(colour, 0.25)
    low = palette.ORANGE if colour is None else palette.darker(colour, 0.05)
    _mango_outline(ctx)
    g = cairo.LinearGradient(0, -230, 60, 236)
    g.add_color_stop_rgb(0, *top)
    g.add_color_stop_rgb(0.45, *(palette.YELLOW if colour is None else palette.mix(top, low, 0.5)))
    g.add_color_stop_rgb(1, *low)
    shapes.fill_outline(ctx, g, width=line)
    if blush:
        # A soft sunny cheek where the fruit faced the sun.
        ctx.save()
        _mango_outline(ctx)
        ctx.clip()
        tint = palette.RED if colour is None else palette.YELLOW
        g = cairo.RadialGradient(120, 110, 0, 120, 110, 170)
        g.add_color_stop_rgba(0, *tint, 0.35)
        g.add_color_stop_rgba(1, *tint, 0)
        ctx.set_source(g)
        ctx.paint()
        ctx.restore()
        _mango_outline(ctx)
        shapes.fill_outline(ctx, None, width=line)
    _stem(ctx, ((-10, -205), (-12, -225), (-6, -240), (0, -250)), line, 18)
    _leaf(ctx, -4, -240, 150, -0.25, line)
    _gloss(ctx, -105, -100, 45, 24, -1.0)
    faces.face(ctx, 0, 10, 140, mouth="open", line=line * 0.8)


def _papaya_outline(ctx, inset=0.0):
    ctx.move_to(0, -236 + inset)
    ctx.curve_to(110 - inset, -236 + inset, 165 - inset, -120, 172 - inset, 10)
    ctx.curve_to(180 - inset, 150, 110 - inset, 236 - inset, 0, 236 - inset)
    ctx.curve_to(-110 + inset, 236 - inset, -180 + inset, 150, -172 + inset, 10)
    ctx.curve_to(-165 + inset, -120, -110 + inset, -236 + inset, 0, -236 + inset)
    ctx.close_path()


def papaya(ctx, line):
    # Cut in half lengthwise, the way a child knows it: green-yellow skin round orange flesh and
    # a hollow full of black seeds.
    _papaya_outline(ctx)
    g = cairo.LinearGradient(0, -240, 0, 236)
    g.add_color_stop_rgb(0, *palette.lighter(palette.GREEN, 0.1))
    g.add_color_stop_rgb(0.5, *palette.YELLOW)
    g.add_color_stop_rgb(1, *palette.mix(palette.YELLOW, palette.ORANGE, 0.4))
    shapes.fill_outline(ctx, g, width=line)
    _papaya_outline(ctx, 26)
    shapes.fill_outline(ctx, shapes.vertical_gradient(-210, 210, palette.lighter(palette.ORANGE, 0.25),
                                                       palette.mix(palette.ORANGE, palette.RED, 0.25)),
                        width=line * 0.6)
    shapes.ellipse(ctx, 0, 95, 72, 100)
    shapes.fill_outline(ctx, palette.lighter(palette.ORANGE, 0.5), width=line * 0.6)
    for i in range(16):
        a = i * 2.4
        d = 0.25 + 0.65 * ((i * 7) % 16) / 16
        shapes.circle(ctx, math.cos(a) * 52 * d, 95 + math.sin(a) * 78 * d, 13)
        ctx.set_source_rgb(*palette.OUTLINE)
        ctx.fill()
        shapes.circle(ctx, math.cos(a) * 52 * d - 4, 91 + math.sin(a) * 78 * d, 4)
        ctx.set_source_rgba(1, 1, 1, 0.7)
        ctx.fill()
    _stem(ctx, ((0, -232), (0, -244), (2, -254), (4, -262)), line, 22)
    _gloss(ctx, -95, -60, 20, 50, -0.3, 0.35)
    faces.face(ctx, 0, -95, 120, mouth="open", line=line * 0.8)


def _banana_path(ctx, x, y, length, fat, bend):
    """One banana lying on its back, centred on (x, y): tips up at both ends."""
    l = length / 2
    ctx.move_to(x - l, y - bend)
    ctx.curve_to(x - l * 0.6, y + fat * 1.1, x + l * 0.6, y + fat * 1.1, x + l, y - bend)
    ctx.curve_to(x + l * 0.55, y + fat * 0.1 - bend * 0.2, x - l * 0.55, y + fat * 0.1 - bend * 0.2, x - l, y - bend)
    ctx.close_path()


def bananas(ctx, line):
    # Three bananas in a bunch, their stalks joined at the top right; the front one smiles.
    yellow = palette.YELLOW
    _stem(ctx, ((150, -110), (175, -150), (190, -175), (200, -195)), line, 34)
    for (x, y, length, fat, bend, angle) in ((20, -40, 410, 110, 120, -0.35), (0, 10, 440, 120, 110, -0.18),
                                             (-10, 60, 440, 125, 100, 0.0)):
        ctx.save()
        ctx.rotate(angle)
        _banana_path(ctx, x, y, length, fat, bend)
        shapes.fill_outline(ctx, shapes.vertical_gradient(y - bend, y + fat, palette.lighter(yellow, 0.35),
                                                           palette.darker(yellow, 0.05)), width=line)
        for tip in (-1, 1):
            shapes.circle(ctx, x + tip * (length / 2 - 6), y - bend + 2, 12)
            ctx.set_source_rgb(*palette.darker(palette.BROWN, 0.2))
            ctx.fill()
        ctx.restore()
    _gloss(ctx, -105, 95, 26, 10, 0.5)
    faces.face(ctx, -10, 58, 110, mouth="open", line=line * 0.7)


def watermelon(ctx, line):
    rx, ry, cy = 228, 190, 7
    _stem(ctx, ((60, cy - ry + 10), (60, cy - ry - 20), (90, cy - ry - 30), (110, cy - ry - 20)), line, 14)
    shapes.ellipse(ctx, 0, cy, rx, ry)
    _fill(ctx, palette.GREEN, line, 0.2, 0.12, y0=cy - ry, y1=cy + ry)
    ctx.save()
    shapes.ellipse(ctx, 0, cy, rx - line / 2, ry - line / 2)
    ctx.clip()
    for x0 in (-190, -100, -10, 80, 170):
        ctx.move_to(x0 * 0.55, cy - ry)
        for k in range(1, 9):
            t = k / 8
            wob = 14 * math.sin(k * 1.7)
            ctx.line_to(x0 * (0.55 + 0.45 * math.sin(t * math.pi)) + wob, cy - ry + 2 * ry * t)
    ctx.set_source_rgb(*palette.darker(palette.GRASS_DARK, 0.25))
    ctx.set_line_width(26)
    ctx.stroke()
    ctx.restore()
    shapes.ellipse(ctx, 0, cy, rx, ry)
    shapes.fill_outline(ctx, None, width=line)
    _gloss(ctx, -150, cy - 105, 60, 24, -0.4)
    # The face sits on a light patch so it shows on the stripes.
    shapes.ellipse(ctx, 20, cy + 40, 130, 95)
    ctx.set_source_rgba(*palette.lighter(palette.GREEN, 0.55), 0.9)
    ctx.fill()
    faces.face(ctx, 20, cy + 20, 150, mouth="open", line=line * 0.8)


def strawberry(ctx, line):
    ctx.move_to(0, -150)
    ctx.curve_to(90, -195, 210, -165, 205, -60)
    ctx.curve_to(200, 40, 90, 150, 10, 160)
    ctx.curve_to(-90, 150, -200, 40, -205, -60)
    ctx.curve_to(-210, -165, -90, -195, 0, -150)
    ctx.close_path()
    _fill(ctx, palette.RED, line, 0.25, 0.1, y0=-190, y1=160)
    for i in range(18):
        row, col = divmod(i, 5)
        x = (col - 2) * 70 + (35 if row % 2 else 0)
        y = -90 + row * 60
        if abs(x) > 190 - row * 30 or (abs(x) < 130 and -80 < y < 60):
            continue  # outside the berry, or on its face
        shapes.ellipse(ctx, x, y, 8, 12, 0.2)
        shapes.fill_outline(ctx, palette.lighter(palette.YELLOW, 0.2), width=3)
    # Crown of leaves.
    for a in (-2.6, -2.0, -1.57, -1.1, -0.5):
        _leaf(ctx, 0, -160, 110, a + 0.0, line * 0.9)
    _stem(ctx, ((0, -175), (0, -195), (8, -215), (16, -230)), line, 16)
    _gloss(ctx, -120, -80, 42, 22, -0.9)
    faces.face(ctx, 0, -30, 140, mouth="open", line=line * 0.8)


def melon(ctx, line):
    r, cy = 224, 12
    base = palette.hex_colour("#C9E26A")
    _stem(ctx, ((0, cy - r + 8), (0, cy - r - 10), (-8, cy - r - 22), (-16, cy - r - 30)), line, 22)
    shapes.circle(ctx, 0, cy, r)
    _fill(ctx, base, line, 0.25, 0.12, y0=cy - r, y1=cy + r)
    # The netted rind.
    ctx.save()
    shapes.circle(ctx, 0, cy, r - line / 2)
    ctx.clip()
    for k in range(-4, 5):
        ctx.move_to(k * 60 - 120, cy - r)
        ctx.curve_to(k * 60 - 40, cy - 60, k * 60 + 40, cy + 60, k * 60 + 120, cy + r)
        ctx.move_to(k * 60 + 120, cy - r)
        ctx.curve_to(k * 60 + 40, cy - 60, k * 60 - 40, cy + 60, k * 60 - 120, cy + r)
    ctx.set_source_rgba(1, 1, 0.85, 0.55)
    ctx.set_line_width(7)
    ctx.stroke()
    ctx.restore()
    _leaf(ctx, -12, cy - r - 20, 130, -2.6, line)
    _gloss(ctx, -115, cy - 120, 55, 26, -0.8)
    shapes.ellipse(ctx, 0, cy + 35, 120, 85)
    ctx.set_source_rgba(*palette.lighter(base, 0.5), 0.85)
    ctx.fill()
    faces.face(ctx, 0, cy + 15, 150, mouth="open", line=line * 0.8)


# (asset, drawing, half height in px). The chooser's touch test uses a body's whole image, so the
# image ends at the top of the legs, leaving the shoes and the shadow outside it: half height =
# (body y - leg y - 2 points) / body scale. A drawing taller than that above its centre is shrunk
# about its lowest point, which keeps it standing where its legs are.
BODIES = (
    ("gfx/BuahAnggur.png", grapes, 260),
    ("gfx/BuahApel.png", apple, 284),
    ("gfx/BuahCeri.png", cherries, 212),
    ("gfx/BuahJeruk.png", orange_fruit, 237),
    ("gfx/BuahMangga.png", mango, 268),
    ("gfx/BuahPepaya.png", papaya, 268),
    ("gfx/BuahPisang.png", bananas, 208),
    ("gfx/BuahSemangka.png", watermelon, 223),
    ("gfx/BuahStrawberry.png", strawberry, 192),
    ("gfx/BuahMelon.png", melon, 264),
)


def _standing(draw, half_height):
    """(width, paint) of a body image half_height * 2 px tall whose drawing keeps its lowest
    point and fits above it."""
    x0, y0, x1, y1 = fitting.ink_box(lambda c: draw(c, LINE))
    room = half_height - fitting.MARGIN
    k = min(1.0, (room + y1) / (y1 - y0))
    line = LINE / k

    def placed(ctx):
        ctx.translate(0, y1)
        ctx.scale(k, k)
        ctx.translate(0, -y1)
        draw(ctx, line)
    width, _ = fitting.around_origin(placed)

    def paint(ctx, w, h):
        ctx.translate(w / 2, h / 2)
        placed(ctx)
    return width, paint


for _path, _draw, _half in BODIES:
    _w, _paint = _standing(_draw, _half)
    image(_path, _w, 2 * _half)(_paint)


def _object(draw, **kwargs):
    """A fruit drawing fitted into the OBJECT square, its outline scaled back to the style's
    6 px."""
    k, _, _ = fitting.fitted_into(lambda c: draw(c, LINE, **kwargs), OBJECT, OBJECT)
    line = shapes.OUTLINE_WIDTH / k
    k, dx, dy = fitting.fitted_into(lambda c: draw(c, line, **kwargs), OBJECT, OBJECT)

    def paint(ctx, w, h):
        ctx.translate(dx, dy)
        ctx.scale(k, k)
        draw(ctx, line, **kwargs)
    return paint


image("gfx/MerahApel.png", OBJECT, OBJECT)(_object(apple))
image("gfx/MerahStrawberry.png", OBJECT, OBJECT)(_object(strawberry))
image("gfx/HijauMangga.png", OBJECT, OBJECT)(_object(mango, colour=palette.GREEN))
image("gfx/UnguAnggur.png", OBJECT, OBJECT)(_object(grapes))
image("gfx/JinggaJeruk.png", OBJECT, OBJECT)(_object(orange_fruit))
