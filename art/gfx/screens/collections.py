"""The more-apps corner of the menu: the frame and the ten app icons that cycle inside it.

The icon is shown at scale 0.85 at (950, 90) under the frame, so a 150 px icon covers 127 px and
the 140 px frame's window (124 px) hides its edge; the frame keeps 4 px from the right edge.
"""
import math

from artkit import characters, image, palette, shapes, text

ICON = 150
RADIUS = 34

# The maker's other apps, in the menu's cycling order: package id, colour, picture.
APPS = (
    "com.tamarek.belajarhitung",
    "com.tamarek.mewarnai",
    "com.tamarek.tebakhewan",
    "com.tamarek.lagu_anak",
    "com.tamarek.puzzle_buah",
    "com.tamarek.mengenal_bentuk",
    "com.tamarek.belajar_membaca",
    "com.tamarek.kuis_warna",
    "com.tamarek.cerita_anak",
    "com.tamarek.piano_anak",
)


@image("collections/ButtonMore.png", 140, 140)
def button_more(ctx, w, h):
    outer, border = 3, 11
    shapes.rounded_rect(ctx, outer, outer, w - 2 * outer, h - 2 * outer, RADIUS)
    shapes.rounded_rect(ctx, outer + border, outer + border, w - 2 * (outer + border), h - 2 * (outer + border),
                        RADIUS - border)
    ctx.set_fill_rule(1)  # even-odd: a frame with a window
    shapes.fill_outline(ctx, shapes.vertical_gradient(0, h, palette.YELLOW, palette.ORANGE), width=4)
    ctx.set_fill_rule(0)
    shapes.gloss(ctx, w * 0.35, outer + border / 2, w * 0.2, 3, alpha=0.7)
    # A little star badge on the corner calls the eye to the frame.
    characters.sparkle(ctx, w - 20, 20, 15, palette.WHITE)


def _backdrop(ctx, colour):
    shapes.rounded_rect(ctx, 2, 2, ICON - 4, ICON - 4, RADIUS)
    shapes.fill_outline(ctx, shapes.vertical_gradient(0, ICON, palette.lighter(colour, 0.3), colour),
                        width=shapes.THIN_OUTLINE_WIDTH)
    shapes.gloss(ctx, ICON * 0.35, 20, ICON * 0.25, 7, alpha=0.35)


def _counting(ctx):
    text.playful_word(ctx, "123", 75, 78, 70, (palette.YELLOW, palette.WHITE, palette.PINK), max_width=110,
                      outline_width=5)


def _colouring(ctx):
    for i, c in enumerate((palette.RED, palette.YELLOW, palette.BLUE)):
        ctx.save()
        ctx.translate(48 + i * 27, 80)
        ctx.rotate(math.radians(-20 + i * 20))
        shapes.rounded_rect(ctx, -10, -40, 20, 66, 4)
        shapes.fill_outline(ctx, c, width=4)
        ctx.move_to(-10, -40)
        ctx.line_to(0, -60)
        ctx.line_to(10, -40)
        ctx.close_path()
        shapes.fill_outline(ctx, palette.CREAM, width=4)
        ctx.restore()


def _guess_animal(ctx):
    shapes.circle(ctx, 70, 82, 36)
    shapes.fill_outline(ctx, palette.BROWN, width=4)
    for s in (-1, 1):
        shapes.circle(ctx, 70 + s * 32, 55, 14)
        shapes.fill_outline(ctx, palette.BROWN, width=4)
        shapes.circle(ctx, 70 + s * 13, 76, 5)
        ctx.set_source_rgb(*palette.OUTLINE)
        ctx.fill()
    shapes.ellipse(ctx, 70, 96, 15, 11)
    shapes.fill_outline(ctx, palette.hex_colour("#F4D3A5"), width=3)
    text.label(ctx, "?", 120, 45, 44, fill=palette.YELLOW, outline_width=4)


def _songs(ctx):
    for x, y, s in ((50, 95, 1.0), (100, 70, 0.8)):
        ctx.move_to(x + 14 * s, y)
        ctx.line_to(x + 14 * s, y - 55 * s)
        ctx.line_to(x + 30 * s, y - 42 * s)
        ctx.set_line_width(12 * s)
        ctx.set_source_rgb(*palette.OUTLINE)
        ctx.stroke_preserve()
        ctx.set_line_width(5 * s)
        ctx.set_source_rgb(1, 1, 1)
        ctx.stroke()
        shapes.ellipse(ctx, x, y, 17 * s, 13 * s, math.radians(-20))
        shapes.fill_outline(ctx, palette.WHITE, width=4)


def _puzzle_fruit(ctx):
    ctx.move_to(32, 45)
    ctx.line_to(60, 45)
    ctx.arc(75, 42, 13, math.pi, 0)
    ctx.line_to(118, 45)
    ctx.line_to(118, 72)
    ctx.arc(121, 87, 13, -math.pi / 2, math.pi / 2)
    ctx.line_to(118, 118)
    ctx.line_to(32, 118)
    ctx.close_path()
    shapes.fill_outline(ctx, palette.CREAM, width=4)
    shapes.circle(ctx, 75, 85, 24)
    shapes.fill_outline(ctx, palette.RED, width=4)
    shapes.ellipse(ctx, 84, 58, 10, 5, math.radians(-30))
    shapes.fill_outline(ctx, palette.GREEN, width=3)


def _shapes(ctx):
    shapes.circle(ctx, 48, 52, 22)
    shapes.fill_outline(ctx, palette.YELLOW, width=4)
    ctx.move_to(105, 28)
    ctx.line_to(128, 70)
    ctx.line_to(82, 70)
    ctx.close_path()
    shapes.fill_outline(ctx, palette.RED, width=4)
    shapes.rounded_rect(ctx, 28, 84, 42, 42, 6)
    shapes.fill_outline(ctx, palette.BLUE, width=4)
    shapes.star(ctx, 104, 104, 25, 12, roundness=0.3)
    shapes.fill_outline(ctx, palette.GREEN, width=4)


def _reading(ctx):
    for s in (-1, 1):
        ctx.move_to(75, 52)
        ctx.curve_to(75 + s * 20, 40, 75 + s * 45, 42, 75 + s * 55, 48)
        ctx.line_to(75 + s * 55, 112)
        ctx.curve_to(75 + s * 45, 106, 75 + s * 20, 104, 75, 116)
        ctx.close_path()
        shapes.fill_outline(ctx, palette.WHITE, width=4)
    text.label(ctx, "A", 51, 80, 34, fill=palette.RED, outline_width=3)
    text.label(ctx, "b", 100, 80, 34, fill=palette.BLUE, outline_width=3)


def _colour_quiz(ctx):
    for (x, y), c in zip(((45, 95), (75, 60), (105, 95)), (palette.RED, palette.BLUE, palette.GREEN)):
        ctx.move_to(x, y - 30)
        ctx.curve_to(x + 8, y - 14, x + 22, y - 2, x + 22, y + 10)
        ctx.arc(x, y + 10, 22, 0, math.pi)
        ctx.curve_to(x - 22, y - 2, x - 8, y - 14, x, y - 30)
        ctx.close_path()
        shapes.fill_outline(ctx, c, width=4)
    text.label(ctx, "?", 75, 112, 34, fill=palette.WHITE, outline_width=4)


def _stories(ctx):
    ctx.arc(72, 70, 34, 0, 2 * math.pi)
    ctx.new_sub_path()
    ctx.arc(88, 60, 30, 0, 2 * math.pi)
    ctx.set_fill_rule(1)
    shapes.fill_outline(ctx, palette.YELLOW, width=0)
    ctx.set_fill_rule(0)
    ctx.push_group()
    shapes.circle(ctx, 72, 70, 34)
    ctx.set_source_rgb(*palette.YELLOW)
    ctx.fill()
    ctx.set_operator(0)  # clear: bite the crescent out
    shapes.circle(ctx, 90, 58, 30)
    ctx.fill()
    ctx.set_operator(2)
    moon = ctx.pop_group()
    ctx.set_source_rgb(*palette.OUTLINE)
    for dx, dy in ((-3, 0), (3, 0), (0, -3), (0, 3)):
        ctx.save()
        ctx.translate(dx, dy)
        ctx.mask(moon)
        ctx.restore()
    ctx.set_source(moon)
    ctx.paint()
    for x, y, r in ((112, 100, 12), (40, 118, 9), (118, 40, 8)):
        characters.sparkle(ctx, x, y, r, palette.WHITE)


def _piano(ctx):
    shapes.rounded_rect(ctx, 25, 45, 100, 70, 8)
    shapes.fill_outline(ctx, palette.WHITE, width=4)
    ctx.set_source_rgb(*palette.OUTLINE)
    ctx.set_line_width(3)
    for i in range(1, 5):
        ctx.move_to(25 + i * 20, 45)
        ctx.line_to(25 + i * 20, 115)
    ctx.stroke()
    for i in (1, 2, 4):
        shapes.rounded_rect(ctx, 25 + i * 20 - 6, 45, 12, 40, 3)
        ctx.fill()
    for x, c in ((40, palette.RED), (110, palette.YELLOW)):
        shapes.circle(ctx, x, 30, 8)
        shapes.fill_outline(ctx, c, width=3)


PICTURES = (
    (palette.BLUE, _counting),
    (palette.ORANGE, _colouring),
    (palette.GREEN, _guess_animal),
    (palette.PINK, _songs),
    (palette.RED, _puzzle_fruit),
    (palette.TEAL, _shapes),
    (palette.PURPLE, _reading),
    (palette.YELLOW, _colour_quiz),
    (palette.hex_colour("#2B3A7A"), _stories),
    (palette.hex_colour("#7BC47F"), _piano),
)


# Each app's name on its icon, so a parent can tell what it is; the menu's corner shows it too
# (its frame's window leaves the icon's lowest 3 px under the frame).
NAMES = ("Belajar Hitung", "Mewarnai", "Tebak Hewan", "Lagu Anak", "Puzzle Buah", "Mengenal Bentuk",
         "Belajar Membaca", "Kuis Warna", "Cerita Anak", "Piano Anak")
PICTURE_SCALE = 0.76      # the picture shrinks into the space above the name


def _icon(colour, picture, name):
    def draw(ctx, w, h):
        _backdrop(ctx, colour)
        ctx.save()
        ctx.translate(w / 2, 8)
        ctx.scale(PICTURE_SCALE, PICTURE_SCALE)
        ctx.translate(-w / 2, 0)
        picture(ctx)
        ctx.restore()
        text.label(ctx, name, w / 2, h - 26, 19, max_width=w - 16, outline_width=3)
    return draw


for _app, (_colour, _picture), _name in zip(APPS, PICTURES, NAMES):
    image("collections/education/%s.png" % _app, ICON, ICON)(_icon(_colour, _picture, _name))
