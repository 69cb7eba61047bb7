"""The colour objects: three things of each colour that grow in after a colour's name is written
(the fruit ones are in fruits.py).

They stand side by side at scale 1 at x = 212, 512 and 812 of the word scene, so each is a
270 px square (three fit with a gap, and they stay clear of the word band above). Each drawing is
made around the origin at about that size and then fitted into its square with its ink centred.
"""
import math

from artkit import faces, fitting, image, palette, scenery, shapes

OBJECT = 270
LINE = shapes.OUTLINE_WIDTH
THIN = shapes.THIN_OUTLINE_WIDTH

BLACK = palette.hex_colour("#2E2A36")
BLACK_LIGHT = palette.hex_colour("#5A5566")


def _grad(colour, y0, y1, light=0.3, dark=0.08):
    return shapes.vertical_gradient(y0, y1, palette.lighter(colour, light), palette.darker(colour, dark))


def _gloss(ctx, x, y, rx, ry, angle=-0.5, alpha=0.5):
    shapes.ellipse(ctx, x, y, rx, ry, angle)
    ctx.set_source_rgba(1, 1, 1, alpha)
    ctx.fill()


def _line(ctx, width, colour, outline=True):
    """Strokes the current path as a thick band with the outline around it."""
    path = ctx.copy_path()
    if outline:
        ctx.set_source_rgb(*palette.OUTLINE)
        ctx.set_line_width(width + 2 * LINE)
        ctx.stroke()
        ctx.append_path(path)
    ctx.set_source_rgb(*colour)
    ctx.set_line_width(width)
    ctx.stroke()


def sky(ctx):
    # A window onto the sky: blue from light to deep, with clouds, the sun and two birds.
    shapes.rounded_rect(ctx, -125, -110, 250, 220, 40)
    shapes.fill_outline(ctx, shapes.vertical_gradient(-110, 110, palette.BLUE, palette.lighter(palette.BLUE, 0.6)),
                        width=LINE)
    ctx.save()
    shapes.rounded_rect(ctx, -125 + LINE / 2, -110 + LINE / 2, 250 - LINE, 220 - LINE, 36)
    ctx.clip()
    scenery.sun(ctx, 70, -50, 30)
    scenery.cloud(ctx, -45, 10, 48)
    scenery.cloud(ctx, 60, 65, 34, alpha=0.95)
    ctx.restore()
    for x, y, s in ((-70, -60, 16), (-30, -78, 11)):
        ctx.move_to(x - s, y)
        ctx.curve_to(x - s * 0.5, y - s * 0.6, x - s * 0.1, y - s * 0.4, x, y)
        ctx.curve_to(x + s * 0.1, y - s * 0.4, x + s * 0.5, y - s * 0.6, x + s, y)
        ctx.set_source_rgb(*palette.OUTLINE)
        ctx.set_line_width(THIN)
        ctx.stroke()
    _gloss(ctx, -80, -88, 28, 8, 0, 0.5)


def dolphin(ctx):
    blue = palette.BLUE
    # Water splash under the leap.
    for x, y, r in ((-80, 105, 26), (-40, 112, 30), (5, 108, 24), (60, 110, 28), (100, 104, 20)):
        shapes.circle(ctx, x, y, r)
        shapes.fill_outline(ctx, palette.lighter(palette.TEAL, 0.5), width=THIN)
    ctx.move_to(-110, 40)
    ctx.curve_to(-100, -60, -10, -110, 70, -80)
    ctx.curve_to(110, -65, 130, -30, 125, 10)  # over the head to the beak
    ctx.curve_to(135, 20, 140, 30, 128, 34)
    ctx.curve_to(100, 30, 70, 20, 40, 10)
    ctx.curve_to(0, 20, -50, 50, -70, 75)  # belly to the tail
    ctx.close_path()
    shapes.fill_outline(ctx, _grad(blue, -110, 80), width=LINE)
    # Tail flukes.
    ctx.move_to(-95, 55)
    ctx.curve_to(-130, 60, -150, 80, -150, 105)
    ctx.curve_to(-125, 90, -110, 90, -95, 100)
    ctx.curve_to(-90, 85, -85, 70, -95, 55)
    ctx.close_path()
    shapes.fill_outline(ctx, blue, width=LINE)
    # Dorsal and side fins.
    ctx.move_to(-20, -85)
    ctx.curve_to(-30, -120, -10, -135, 15, -140)
    ctx.curve_to(5, -120, 10, -100, 25, -92)
    ctx.close_path()
    shapes.fill_outline(ctx, blue, width=LINE)
    ctx.move_to(20, 15)
    ctx.curve_to(10, 45, 25, 60, 40, 62)
    ctx.curve_to(40, 45, 45, 30, 50, 15)
    ctx.close_path()
    shapes.fill_outline(ctx, palette.darker(blue, 0.1), width=LINE)
    ctx.move_to(-60, 30)
    ctx.curve_to(-20, 0, 40, -5, 110, 20)
    ctx.set_source_rgba(1, 1, 1, 0.55)
    ctx.set_line_width(12)
    ctx.stroke()
    faces.dot_eye(ctx, 75, -35, 11)
    faces.cheeks(ctx, 95, -10, 0, 10)
    ctx.move_to(90, 18)
    ctx.curve_to(105, 24, 118, 26, 128, 24)
    ctx.set_source_rgb(*palette.OUTLINE)
    ctx.set_line_width(THIN)
    ctx.stroke()
    _gloss(ctx, 20, -75, 30, 10, -0.2)


def robot(ctx):
    blue = palette.BLUE
    steel = palette.lighter(palette.GREY, 0.4)
    for s in (-1, 1):
        ctx.move_to(s * 70, 20)
        ctx.curve_to(s * 110, 30, s * 120, 60, s * 115, 90)
        _line(ctx, 18, steel)
        shapes.circle(ctx, s * 115, 95, 18)
        shapes.fill_outline(ctx, blue, width=LINE)
    for s in (-1, 1):
        shapes.rounded_rect(ctx, s * 32 - 16, 100, 32, 40, 8)
        shapes.fill_outline(ctx, steel, width=LINE)
        shapes.rounded_rect(ctx, s * 32 - 24, 128, 48, 22, 10)
        shapes.fill_outline(ctx, palette.darker(blue, 0.2), width=LINE)
    shapes.rounded_rect(ctx, -72, -5, 144, 112, 24)
    shapes.fill_outline(ctx, _grad(blue, -5, 110), width=LINE)
    shapes.rounded_rect(ctx, -42, 20, 84, 56, 12)
    shapes.fill_outline(ctx, palette.lighter(blue, 0.6), width=THIN)
    for x, c in ((-20, palette.RED), (0, palette.YELLOW), (20, palette.GREEN)):
        shapes.circle(ctx, x, 40, 8)
        shapes.fill_outline(ctx, c, width=3)
    shapes.heart(ctx, 0, 62, 20)
    ctx.set_source_rgb(*palette.PINK)
    ctx.fill()
    # Antenna and head.
    ctx.move_to(0, -110)
    ctx.line_to(0, -140)
    _line(ctx, 8, steel)
    shapes.circle(ctx, 0, -145, 14)
    shapes.fill_outline(ctx, palette.RED, width=LINE)
    for s in (-1, 1):
        shapes.rounded_rect(ctx, s * 88 - 12, -78, 24, 40, 10)
        shapes.fill_outline(ctx, steel, width=LINE)
    shapes.rounded_rect(ctx, -82, -115, 164, 112, 30)
    shapes.fill_outline(ctx, _grad(blue, -115, 0), width=LINE)
    shapes.rounded_rect(ctx, -62, -96, 124, 74, 22)
    shapes.fill_outline(ctx, palette.lighter(blue, 0.75), width=THIN)
    faces.face(ctx, 0, -66, 56, mouth="open", line=THIN)
    _gloss(ctx, -50, -104, 18, 6, 0)


def leaf(ctx):
    green = palette.GREEN
    ctx.move_to(-110, 110)
    ctx.curve_to(-100, 80, -85, 60, -70, 50)
    _line(ctx, 12, palette.GRASS_DARK)
    ctx.move_to(-70, 50)
    ctx.curve_to(-150, -40, -40, -140, 110, -120)
    ctx.curve_to(130, 20, 30, 110, -70, 50)
    ctx.close_path()
    shapes.fill_outline(ctx, _grad(green, -130, 90), width=LINE)
    # The middle vein from the stalk to the tip, and side veins leaning towards the tip.
    ctx.move_to(-70, 50)
    ctx.curve_to(-10, -10, 50, -60, 100, -110)
    ux, uy = 0.73, -0.68
    for t in (0.25, 0.45, 0.65):
        x, y = -70 + 170 * t, 50 - 160 * t
        for side in (-1, 1):
            ctx.move_to(x, y)
            ctx.line_to(x + ux * 30 + side * uy * 48, y + uy * 30 - side * ux * 48)
    ctx.set_source_rgb(*palette.darker(green, 0.3))
    ctx.set_line_width(5)
    ctx.stroke()
    _gloss(ctx, -50, -50, 30, 12, -0.8, 0.4)
    # A dewdrop.
    ctx.move_to(50, -10)
    ctx.curve_to(35, 12, 38, 30, 52, 30)
    ctx.curve_to(66, 30, 68, 12, 50, -10)
    ctx.close_path()
    shapes.fill_outline(ctx, (0.85, 0.95, 1.0, 0.9), width=THIN)


def frog(ctx):
    green = palette.GREEN
    # Back legs folded at the sides, front feet in front.
    for s in (-1, 1):
        shapes.ellipse(ctx, s * 85, 60, 50, 42, s * 0.3)
        shapes.fill_outline(ctx, palette.darker(green, 0.1), width=LINE)
        shapes.ellipse(ctx, s * 110, 98, 38, 14)
        shapes.fill_outline(ctx, palette.darker(green, 0.05), width=LINE)
    shapes.ellipse(ctx, 0, 30, 105, 82)
    shapes.fill_outline(ctx, _grad(green, -50, 110), width=LINE)
    shapes.ellipse(ctx, 0, 55, 62, 45)
    ctx.set_source_rgb(*palette.lighter(palette.YELLOW, 0.5))
    ctx.fill()
    for s in (-1, 1):
        shapes.ellipse(ctx, s * 35, 105, 26, 12)
        shapes.fill_outline(ctx, palette.darker(green, 0.05), width=LINE)
    for s in (-1, 1):
        shapes.circle(ctx, s * 52, -52, 38)
        shapes.fill_outline(ctx, green, width=LINE)
        shapes.circle(ctx, s * 52, -52, 26)
        shapes.fill_outline(ctx, palette.WHITE, width=THIN)
        faces.dot_eye(ctx, s * 52 + 3, -48, 15)
    ctx.move_to(-55, 12)
    ctx.curve_to(-25, 45, 25, 45, 55, 12)
    ctx.set_source_rgb(*palette.OUTLINE)
    ctx.set_line_width(LINE)
    ctx.stroke()
    faces.cheeks(ctx, 0, 15, 70, 16)
    _gloss(ctx, -45, -10, 22, 9)


def stone(ctx):
    ctx.move_to(-120, 70)
    ctx.curve_to(-135, 10, -100, -70, -30, -85)
    ctx.curve_to(40, -100, 115, -60, 125, 10)
    ctx.curve_to(132, 60, 100, 90, 40, 92)
    ctx.line_to(-70, 92)
    ctx.curve_to(-100, 92, -115, 85, -120, 70)
    ctx.close_path()
    shapes.fill_outline(ctx, shapes.vertical_gradient(-95, 92, BLACK_LIGHT, BLACK), width=LINE)
    for x, y, r in ((-60, 40, 8), (70, 50, 6), (30, -40, 5)):
        shapes.circle(ctx, x, y, r)
        ctx.set_source_rgba(1, 1, 1, 0.18)
        ctx.fill()
    _gloss(ctx, -55, -45, 36, 14, -0.4, 0.35)
    faces.face(ctx, 5, 5, 70, mouth="smile", eyes="white", blush=True, line=LINE)
    # A pebble beside it.
    shapes.ellipse(ctx, 120, 82, 34, 22)
    shapes.fill_outline(ctx, shapes.vertical_gradient(60, 104, BLACK_LIGHT, BLACK), width=LINE)


def bat(ctx):
    wing = BLACK

    def wing_path(s):
        ctx.move_to(s * 40, -20)
        ctx.curve_to(s * 80, -70, s * 130, -70, s * 150, -40)
        ctx.curve_to(s * 130, -20, s * 135, 0, s * 140, 10)
        ctx.curve_to(s * 115, 0, s * 100, 15, s * 100, 35)
        ctx.curve_to(s * 80, 20, s * 60, 30, s * 55, 50)
        ctx.curve_to(s * 45, 30, s * 40, 20, s * 30, 25)
        ctx.close_path()
    for s in (-1, 1):
        wing_path(s)
        shapes.fill_outline(ctx, shapes.vertical_gradient(-70, 50, BLACK_LIGHT, wing), width=LINE)
        ctx.move_to(s * 45, -15)
        ctx.line_to(s * 140, -38)
        ctx.move_to(s * 45, -5)
        ctx.line_to(s * 100, 30)
        ctx.set_source_rgba(1, 1, 1, 0.2)
        ctx.set_line_width(4)
        ctx.stroke()
    for s in (-1, 1):
        ctx.move_to(s * 20, -50)
        ctx.line_to(s * 40, -100)
        ctx.line_to(s * 52, -40)
        ctx.close_path()
        shapes.fill_outline(ctx, BLACK, width=LINE)
        ctx.move_to(s * 27, -55)
        ctx.line_to(s * 39, -85)
        ctx.line_to(s * 45, -50)
        ctx.close_path()
        ctx.set_source_rgb(*palette.CHEEK)
        ctx.fill()
    shapes.ellipse(ctx, 0, 10, 50, 62)
    shapes.fill_outline(ctx, shapes.vertical_gradient(-50, 70, BLACK_LIGHT, BLACK), width=LINE)
    shapes.ellipse(ctx, 0, 40, 28, 26)
    ctx.set_source_rgba(1, 1, 1, 0.15)
    ctx.fill()
    faces.face(ctx, 0, -12, 44, mouth="smile", eyes="white", line=THIN)
    for s in (-1, 1):
        ctx.move_to(s * 14, 68)
        ctx.line_to(s * 18, 84)
        _line(ctx, 6, BLACK_LIGHT)
    _gloss(ctx, -20, -30, 12, 6, -0.4, 0.35)


def shoe(ctx):
    ctx.move_to(-125, 40)
    ctx.curve_to(-128, 0, -120, -60, -100, -75)
    ctx.curve_to(-70, -85, -40, -80, -20, -70)
    ctx.curve_to(0, -30, 40, -20, 80, -15)
    ctx.curve_to(120, -10, 135, 20, 130, 45)
    ctx.close_path()
    shapes.fill_outline(ctx, shapes.vertical_gradient(-85, 45, BLACK_LIGHT, BLACK), width=LINE)
    shapes.rounded_rect(ctx, -135, 40, 272, 30, 14)
    shapes.fill_outline(ctx, palette.WHITE, width=LINE)
    ctx.move_to(-130, 55)
    ctx.line_to(130, 55)
    ctx.set_source_rgba(*palette.GREY, 0.8)
    ctx.set_line_width(3)
    ctx.stroke()
    # A toe cap, eyelets along the instep with crossed laces, and a bow at the top.
    ctx.move_to(60, -16)
    ctx.curve_to(110, -10, 132, 15, 130, 40)
    ctx.line_to(50, 40)
    ctx.curve_to(45, 15, 50, -5, 60, -16)
    ctx.close_path()
    shapes.fill_outline(ctx, BLACK_LIGHT, width=THIN)
    for i in range(4):
        x, y = -45 + i * 26, -66 + i * 13
        for dx, dy in ((-11, -9), (11, -9)):
            ctx.move_to(x - dx, y - dy)
            ctx.line_to(x + dx, y + dy)
    ctx.set_source_rgb(*palette.WHITE)
    ctx.set_line_width(6)
    ctx.stroke()
    for s in (-1, 1):
        shapes.ellipse(ctx, -58 + s * 20, -84, 20, 10, s * 0.5)
        shapes.fill_outline(ctx, palette.WHITE, width=THIN)
    shapes.circle(ctx, -58, -82, 7)
    shapes.fill_outline(ctx, palette.WHITE, width=THIN)
    _gloss(ctx, 70, 0, 26, 9, 0.2, 0.35)
    _gloss(ctx, -105, -40, 8, 24, 0.1, 0.3)


def guitar(ctx):
    ctx.save()
    ctx.rotate(math.radians(-35))
    wood = palette.ORANGE
    # Neck and head.
    shapes.rounded_rect(ctx, -14, -200, 28, 150, 6)
    shapes.fill_outline(ctx, palette.BROWN, width=LINE)
    shapes.rounded_rect(ctx, -22, -240, 44, 50, 12)
    shapes.fill_outline(ctx, palette.darker(palette.BROWN, 0.15), width=LINE)
    for y in (-228, -212, -198):
        for s in (-1, 1):
            shapes.circle(ctx, s * 28, y, 6)
            shapes.fill_outline(ctx, palette.YELLOW, width=3)

    # The two rounded halves of the body share one outline.
    halves = ((0, -20, 62), (0, 70, 82))
    for x, y, r in halves:
        shapes.circle(ctx, x, y, r)
    ctx.set_source_rgb(*palette.OUTLINE)
    ctx.set_line_width(2 * LINE)
    ctx.stroke()
    top = shapes.vertical_gradient(-90, 150, palette.lighter(wood, 0.3), palette.darker(wood, 0.1))
    for x, y, r in halves:
        shapes.circle(ctx, x, y, r)
        shapes.set_fill(ctx, top)
        ctx.fill()
    shapes.circle(ctx, 0, 20, 28)
    shapes.fill_outline(ctx, palette.darker(palette.BROWN, 0.35), width=THIN)
    shapes.rounded_rect(ctx, -34, 95, 68, 16, 6)
    shapes.fill_outline(ctx, palette.BROWN, width=THIN)
    for x in (-9, -3, 3, 9):
        ctx.move_to(x, -235)
        ctx.line_to(x, 100)
    ctx.set_source_rgba(1, 1, 1, 0.85)
    ctx.set_line_width(2)
    ctx.stroke()
    _gloss(ctx, -35, 40, 14, 30, 0.3, 0.4)
    ctx.restore()


def fox(ctx):
    fur = palette.ORANGE
    # Bushy tail curling round the right side, white tip.
    ctx.move_to(50, 110)
    ctx.curve_to(150, 110, 170, 20, 130, -30)
    ctx.curve_to(120, 20, 100, 60, 40, 70)
    ctx.close_path()
    shapes.fill_outline(ctx, _grad(fur, -30, 110), width=LINE)
    ctx.save()
    ctx.move_to(50, 110)
    ctx.curve_to(150, 110, 170, 20, 130, -30)
    ctx.curve_to(120, 20, 100, 60, 40, 70)
    ctx.close_path()
    ctx.clip()
    shapes.circle(ctx, 135, -30, 40)
    ctx.set_source_rgb(*palette.WHITE)
    ctx.fill()
    ctx.restore()
    shapes.ellipse(ctx, 0, 60, 70, 58)
    shapes.fill_outline(ctx, _grad(fur, 0, 120), width=LINE)
    shapes.ellipse(ctx, 0, 70, 38, 42)
    ctx.set_source_rgb(*palette.CREAM)
    ctx.fill()
    for s in (-1, 1):
        shapes.ellipse(ctx, s * 28, 112, 20, 12)
        shapes.fill_outline(ctx, palette.darker(palette.BROWN, 0.3), width=LINE)
    # Head: pointed ears, white cheeks coming to a point at the nose.
    for s in (-1, 1):
        ctx.move_to(s * 30, -80)
        ctx.line_to(s * 75, -140)
        ctx.line_to(s * 85, -55)
        ctx.close_path()
        shapes.fill_outline(ctx, fur, width=LINE)
        ctx.move_to(s * 45, -85)
        ctx.line_to(s * 70, -120)
        ctx.line_to(s * 74, -72)
        ctx.close_path()
        ctx.set_source_rgb(*palette.darker(palette.BROWN, 0.3))
        ctx.fill()
    ctx.move_to(-95, -45)
    ctx.curve_to(-90, -110, 90, -110, 95, -45)
    ctx.curve_to(90, -10, 30, 20, 0, 25)
    ctx.curve_to(-30, 20, -90, -10, -95, -45)
    ctx.close_path()
    shapes.fill_outline(ctx, _grad(fur, -100, 25), width=LINE)
    ctx.save()
    ctx.move_to(-95, -45)
    ctx.curve_to(-90, -110, 90, -110, 95, -45)
    ctx.curve_to(90, -10, 30, 20, 0, 25)
    ctx.curve_to(-30, 20, -90, -10, -95, -45)
    ctx.close_path()
    ctx.clip()
    ctx.move_to(-100, -35)
    ctx.curve_to(-60, -40, -20, -20, 0, -10)
    ctx.curve_to(20, -20, 60, -40, 100, -35)
    ctx.line_to(100, 40)
    ctx.line_to(-100, 40)
    ctx.close_path()
    ctx.set_source_rgb(*palette.CREAM)
    ctx.fill()
    ctx.restore()
    ctx.move_to(-95, -45)
    ctx.curve_to(-90, -110, 90, -110, 95, -45)
    ctx.curve_to(90, -10, 30, 20, 0, 25)
    ctx.curve_to(-30, 20, -90, -10, -95, -45)
    ctx.close_path()
    shapes.fill_outline(ctx, None, width=LINE)
    shapes.ellipse(ctx, 0, 12, 13, 9)
    ctx.set_source_rgb(*palette.OUTLINE)
    ctx.fill()
    faces.face(ctx, 0, -50, 70, mouth=None, line=THIN)
    ctx.move_to(-12, 24)
    ctx.curve_to(-6, 30, 6, 30, 12, 24)
    ctx.set_source_rgb(*palette.OUTLINE)
    ctx.set_line_width(THIN)
    ctx.stroke()


def _duck_tail(ctx):
    ctx.move_to(90, 30)
    ctx.curve_to(130, 20, 140, -10, 138, -30)
    ctx.curve_to(150, 0, 150, 50, 120, 80)
    ctx.close_path()


def duckling(ctx):
    yellow = palette.YELLOW
    parts = (lambda c: shapes.ellipse(c, 10, 50, 120, 78), _duck_tail, lambda c: shapes.circle(c, -40, -55, 68))
    # One outline round the whole duck: every part's outline first, then every part's fill.
    for part in parts:
        part(ctx)
    ctx.set_source_rgb(*palette.OUTLINE)
    ctx.set_line_width(2 * LINE)
    ctx.stroke()
    fill = _grad(yellow, -125, 130, 0.35, 0.05)
    for part in parts:
        part(ctx)
        shapes.set_fill(ctx, fill)
        ctx.fill()
    shapes.ellipse(ctx, 35, 45, 62, 36, -0.2)
    shapes.fill_outline(ctx, palette.lighter(yellow, 0.45), width=THIN)
    ctx.move_to(-100, -55)
    ctx.curve_to(-140, -62, -160, -40, -148, -25)
    ctx.curve_to(-135, -12, -110, -20, -95, -28)
    ctx.close_path()
    shapes.fill_outline(ctx, palette.ORANGE, width=LINE)
    faces.face(ctx, -38, -70, 52, mouth=None, line=THIN)
    for dx in (-8, 6):
        ctx.move_to(-40 + dx, -122)
        ctx.curve_to(-40 + dx, -140, -30 + dx, -145, -22 + dx, -142)
    ctx.set_source_rgb(*palette.OUTLINE)
    ctx.set_line_width(THIN)
    ctx.stroke()
    _gloss(ctx, -70, -90, 18, 8)
    # Water ripples under the floating duck.
    ctx.move_to(-130, 130)
    for i in range(6):
        ctx.curve_to(-110 + i * 45, 118, -95 + i * 45, 142, -85 + i * 45, 130)
    ctx.set_source_rgb(*palette.lighter(palette.BLUE, 0.3))
    ctx.set_line_width(8)
    ctx.stroke()


def star_fruit(ctx):
    # A slice of star fruit: a rounded five-pointed star with a lighter inside and seeds.
    yellow = palette.YELLOW
    shapes.star(ctx, 0, 5, 130, 72, roundness=0.45)
    shapes.fill_outline(ctx, _grad(palette.mix(yellow, palette.GREEN, 0.15), -125, 135, 0.2, 0.05), width=LINE)
    shapes.star(ctx, 0, 5, 108, 58, roundness=0.45)
    ctx.set_source_rgb(*palette.lighter(yellow, 0.5))
    ctx.fill()
    for i in range(5):
        a = -math.pi / 2 + i * 2 * math.pi / 5
        ctx.move_to(0, 5)
        ctx.line_to(math.cos(a) * 90, 5 + math.sin(a) * 90)
    ctx.set_source_rgba(*palette.ORANGE, 0.45)
    ctx.set_line_width(4)
    ctx.stroke()
    for i in range(5):
        a = -math.pi / 2 + (i + 0.5) * 2 * math.pi / 5
        shapes.ellipse(ctx, math.cos(a) * 30, 5 + math.sin(a) * 30, 6, 10, a + math.pi / 2)
        shapes.fill_outline(ctx, palette.BROWN, width=2.5)
    shapes.star(ctx, 0, 5, 22, 12, roundness=0.4)
    ctx.set_source_rgb(*palette.lighter(yellow, 0.2))
    ctx.fill()
    _gloss(ctx, -35, -55, 18, 8, -0.9)


def sun(ctx):
    for i in range(12):
        a = i * math.pi / 6
        ctx.save()
        ctx.rotate(a)
        ctx.move_to(-16, -92)
        ctx.line_to(0, -135)
        ctx.line_to(16, -92)
        ctx.close_path()
        shapes.fill_outline(ctx, palette.ORANGE if i % 2 else palette.YELLOW, width=THIN)
        ctx.restore()
    shapes.circle(ctx, 0, 0, 92)
    shapes.fill_outline(ctx, shapes.vertical_gradient(-92, 92, palette.lighter(palette.YELLOW, 0.4),
                                                       palette.mix(palette.YELLOW, palette.ORANGE, 0.45)),
                        width=LINE)
    faces.face(ctx, 0, -12, 70, mouth="open", eyes="closed", line=LINE)
    _gloss(ctx, -45, -55, 22, 10)


def rose(ctx):
    red = palette.RED
    ctx.move_to(0, 30)
    ctx.curve_to(-10, 70, 10, 100, 0, 140)
    _line(ctx, 12, palette.GRASS_DARK)
    for s, y in ((-1, 85), (1, 105)):
        ctx.save()
        ctx.translate(0, y)
        ctx.rotate(-0.3 if s > 0 else math.pi + 0.3)
        ctx.move_to(0, 0)
        ctx.curve_to(20, -28, 60, -28, 75, 0)
        ctx.curve_to(60, 25, 20, 25, 0, 0)
        ctx.close_path()
        ctx.restore()
        shapes.fill_outline(ctx, palette.GREEN, width=LINE)
    # Outer petals, then the rolled middle.
    for a in (-2.6, -1.6, -0.55, 0.5, 1.5, 2.5):
        ctx.save()
        ctx.translate(0, -40)
        ctx.rotate(a)
        shapes.ellipse(ctx, 0, -45, 52, 48)
        ctx.restore()
        shapes.fill_outline(ctx, _grad(red, -130, 40, 0.15, 0.1), width=LINE)
    shapes.circle(ctx, 0, -40, 60)
    shapes.fill_outline(ctx, _grad(red, -100, 20, 0.25, 0.05), width=LINE)
    ctx.new_sub_path()
    for i in range(40):
        t = i / 39
        r = 8 + 42 * t
        a = t * 4.2 * math.pi
        x, y = math.cos(a) * r, -40 + math.sin(a) * r * 0.8
        if i == 0:
            ctx.move_to(x, y)
        else:
            ctx.line_to(x, y)
    ctx.set_source_rgb(*palette.darker(red, 0.35))
    ctx.set_line_width(6)
    ctx.stroke()
    _gloss(ctx, -30, -75, 16, 8, -0.6)


def ice_cream(ctx):
    pink = palette.PINK
    ctx.move_to(-70, 0)
    ctx.line_to(0, 140)
    ctx.line_to(70, 0)
    ctx.close_path()
    shapes.fill_outline(ctx, palette.hex_colour("#F2C27B"), width=LINE)
    ctx.save()
    ctx.move_to(-70, 0)
    ctx.line_to(0, 140)
    ctx.line_to(70, 0)
    ctx.close_path()
    ctx.clip()
    for k in range(-4, 5):
        ctx.move_to(k * 30 - 80, 0)
        ctx.line_to(k * 30 + 80, 160)
        ctx.move_to(k * 30 + 80, 0)
        ctx.line_to(k * 30 - 80, 160)
    ctx.set_source_rgba(*palette.BROWN, 0.5)
    ctx.set_line_width(4)
    ctx.stroke()
    ctx.restore()
    for x, y, r, c in ((-40, -20, 48, pink), (40, -20, 48, palette.lighter(pink, 0.35)), (0, -75, 55, pink)):
        shapes.circle(ctx, x, y, r)
        shapes.fill_outline(ctx, _grad(c, y - r, y + r, 0.3, 0.05), width=LINE)
    ctx.move_to(-78, -5)
    for i in range(6):
        ctx.curve_to(-70 + i * 26, 20, -60 + i * 26, 20, -52 + i * 26, -5)
    ctx.line_to(78, -5)
    ctx.line_to(78, -25)
    ctx.line_to(-78, -25)
    ctx.close_path()
    shapes.fill_outline(ctx, palette.lighter(pink, 0.2), width=THIN)
    for x, y, a in ((-20, -95, 0.5), (15, -60, -0.7), (30, -100, 1.2), (-35, -55, 0.1), (50, -30, 0.9)):
        shapes.ellipse(ctx, x, y, 8, 3, a)
        ctx.set_source_rgb(*(palette.YELLOW, palette.BLUE, palette.GREEN, palette.WHITE, palette.YELLOW)[int(x) % 5])
        ctx.fill()
    ctx.move_to(5, -128)
    ctx.curve_to(10, -150, 20, -158, 30, -162)
    ctx.set_source_rgb(*palette.BROWN)
    ctx.set_line_width(5)
    ctx.stroke()
    shapes.circle(ctx, 0, -128, 18)
    shapes.fill_outline(ctx, palette.RED, width=LINE)
    _gloss(ctx, -20, -100, 14, 7)


def sweet(ctx):
    pink = palette.PINK
    for s in (-1, 1):
        ctx.move_to(s * 60, -10)
        ctx.line_to(s * 135, -55)
        ctx.curve_to(s * 120, -15, s * 120, 15, s * 135, 55)
        ctx.line_to(s * 60, 10)
        ctx.close_path()
        shapes.fill_outline(ctx, _grad(palette.lighter(pink, 0.3), -55, 55), width=LINE)
        for d in (-25, 0, 25):
            ctx.move_to(s * 70, d * 0.3)
            ctx.line_to(s * 120, d * 1.5)
        ctx.set_source_rgba(*palette.darker(pink, 0.2), 0.6)
        ctx.set_line_width(3)
        ctx.stroke()
    shapes.circle(ctx, 0, 0, 72)
    shapes.fill_outline(ctx, _grad(pink, -72, 72), width=LINE)
    ctx.save()
    shapes.circle(ctx, 0, 0, 68)
    ctx.clip()
    for k in range(5):
        a = k * 2 * math.pi / 5
        ctx.move_to(0, 0)
        ctx.curve_to(math.cos(a) * 60, math.sin(a) * 60, math.cos(a + 0.9) * 70, math.sin(a + 0.9) * 70,
                     math.cos(a + 1.3) * 90, math.sin(a + 1.3) * 90)
    ctx.set_source_rgba(1, 1, 1, 0.8)
    ctx.set_line_width(13)
    ctx.stroke()
    ctx.restore()
    _gloss(ctx, -30, -40, 20, 9)


def sakura(ctx):
    pink = palette.lighter(palette.PINK, 0.45)
    ctx.move_to(-140, 90)
    ctx.curve_to(-60, 60, 20, 40, 140, -60)
    ctx.move_to(-20, 45)
    ctx.curve_to(0, 20, 10, 0, 0, -30)
    _line(ctx, 16, palette.BROWN)

    def blossom(cx, cy, r, turn):
        for i in range(5):
            a = turn + i * 2 * math.pi / 5
            ctx.save()
            ctx.translate(cx, cy)
            ctx.rotate(a)
            # A petal with the little notch at its tip that marks the cherry blossom.
            ctx.move_to(0, 0)
            ctx.curve_to(-r * 0.55, -r * 0.3, -r * 0.5, -r * 0.95, -r * 0.18, -r)
            ctx.line_to(0, -r * 0.82)
            ctx.line_to(r * 0.18, -r)
            ctx.curve_to(r * 0.5, -r * 0.95, r * 0.55, -r * 0.3, 0, 0)
            ctx.close_path()
            ctx.restore()
            shapes.fill_outline(ctx, shapes.vertical_gradient(cy - r, cy + r, palette.lighter(pink, 0.5), pink),
                                width=THIN)
        shapes.circle(ctx, cx, cy, r * 0.2)
        shapes.fill_outline(ctx, palette.PINK, width=3)
        for i in range(5):
            a = turn + (i + 0.5) * 2 * math.pi / 5
            shapes.circle(ctx, cx + math.sin(a) * r * 0.35, cy - math.cos(a) * r * 0.35, 4)
            ctx.set_source_rgb(*palette.YELLOW)
            ctx.fill()
    blossom(-20, 20, 80, 0.2)
    blossom(95, -50, 55, 0.7)
    blossom(-10, -70, 45, -0.3)
    shapes.ellipse(ctx, -120, 60, 26, 14, -0.4)
    shapes.fill_outline(ctx, palette.lighter(palette.PINK, 0.3), width=THIN)


def umbrella(ctx):
    purple = palette.PURPLE
    ctx.move_to(0, -90)
    ctx.line_to(0, 95)
    ctx.curve_to(0, 130, 40, 130, 40, 100)
    _line(ctx, 10, palette.BROWN)
    ctx.move_to(-140, 0)
    ctx.curve_to(-140, -90, -70, -130, 0, -130)
    ctx.curve_to(70, -130, 140, -90, 140, 0)
    for i in range(4):
        x1 = 140 - (i + 1) * 70
        ctx.curve_to(140 - i * 70 - 15, -28, x1 + 15, -28, x1, 0)
    ctx.close_path()
    shapes.fill_outline(ctx, _grad(purple, -130, 0), width=LINE)
    for x in (-70, 0, 70):
        ctx.move_to(0, -128)
        ctx.curve_to(x * 0.4, -100, x * 0.9, -40, x, -2)
    ctx.set_source_rgb(*palette.OUTLINE)
    ctx.set_line_width(THIN)
    ctx.stroke()
    ctx.save()
    ctx.move_to(-140, 0)
    ctx.curve_to(-140, -90, -70, -130, 0, -130)
    ctx.curve_to(0, -100, -40, -40, -70, 0)
    ctx.close_path()
    ctx.set_source_rgba(1, 1, 1, 0.18)
    ctx.fill()
    ctx.restore()
    shapes.circle(ctx, 0, -136, 10)
    shapes.fill_outline(ctx, palette.YELLOW, width=THIN)
    for x, y in ((-120, 60), (-90, 100), (110, 50), (130, 95)):
        ctx.move_to(x, y - 14)
        ctx.curve_to(x - 10, y, x - 8, y + 10, x, y + 10)
        ctx.curve_to(x + 8, y + 10, x + 10, y, x, y - 14)
        ctx.close_path()
        shapes.fill_outline(ctx, palette.lighter(palette.BLUE, 0.5), width=3)
    _gloss(ctx, -70, -85, 26, 10, -0.6)


def aubergine(ctx):
    purple = palette.darker(palette.PURPLE, 0.1)
    ctx.move_to(-60, -70)
    ctx.curve_to(-20, -120, 60, -110, 90, -50)
    ctx.curve_to(130, 20, 140, 110, 70, 135)
    ctx.curve_to(0, 150, -40, 90, -60, 40)
    ctx.curve_to(-75, 0, -90, -40, -60, -70)
    ctx.close_path()
    shapes.fill_outline(ctx, _grad(purple, -110, 140, 0.3, 0.1), width=LINE)
    _gloss(ctx, -15, -20, 18, 50, -0.5, 0.4)
    ctx.move_to(-70, -60)
    for i in range(5):
        a = math.pi * (1.1 + i * 0.2)
        ctx.line_to(-25 + math.cos(a) * 65, -80 + math.sin(a) * -45)
        ctx.line_to(-25 + math.cos(a + 0.1) * 40, -80 + math.sin(a + 0.1) * -25)
    ctx.line_to(40, -95)
    ctx.curve_to(10, -125, -40, -120, -70, -60)
    ctx.close_path()
    shapes.fill_outline(ctx, palette.GREEN, width=LINE)
    ctx.move_to(-40, -110)
    ctx.curve_to(-50, -135, -70, -150, -95, -150)
    _line(ctx, 16, palette.GRASS_DARK)
    faces.face(ctx, 35, 30, 64, mouth="smile", eyes="white", line=THIN)


OBJECTS = (
    ("gfx/BiruLangit.png", sky),
    ("gfx/BiruLumbaLumba.png", dolphin),
    ("gfx/BiruRobot.png", robot),
    ("gfx/HijauDaun.png", leaf),
    ("gfx/HijauKatak.png", frog),
    ("gfx/HitamBatu.png", stone),
    ("gfx/HitamKelelawar.png", bat),
    ("gfx/HitamSepatu.png", shoe),
    ("gfx/JinggaGitar.png", guitar),
    ("gfx/JinggaRubah.png", fox),
    ("gfx/KuningBebek.png", duckling),
    ("gfx/KuningBelimbing.png", star_fruit),
    ("gfx/KuningMatahari.png", sun),
    ("gfx/MerahMawar.png", rose),
    ("gfx/PinkEsKrim.png", ice_cream),
    ("gfx/PinkPermen.png", sweet),
    ("gfx/PinkSakura.png", sakura),
    ("gfx/UnguPayung.png", umbrella),
    ("gfx/UnguTerong.png", aubergine),
)


def _fitted(draw):
    k, dx, dy = fitting.fitted_into(draw, OBJECT, OBJECT)

    def paint(ctx, w, h):
        ctx.translate(dx, dy)
        ctx.scale(k, k)
        draw(ctx)
    return paint


for _path, _draw in OBJECTS:
    image(_path, OBJECT, OBJECT)(_fitted(_draw))
