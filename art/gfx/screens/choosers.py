"""The item choosers' own images: the fruit garden and the farm, the swatch shelf, the eight
colour swatches, and the legs and shadow that every fruit figure stands on.

Layout that fixes the sizes (design points, y up):
- gfx/PanelWarna.png backs a row of four swatches at natural scale (upper row centred at
  (890, 541) with swatches from x = 253 to 807, lower row at (132, 228) with swatches from 177 to
  732), so it is a long shelf whose ends both show; at scale 0.4 at (566, 697) it is also the band
  behind a word of up to ten 90-point letters between x = 235 and 903, and its bottom edge
  (y = 648) stays above the 90-point letters at y = 688.
- a swatch stands every ~180 points on its shelf and shows again at scale 0.5 at (167, 697)
  beside Home, so it is 170 px wide;
- the fruit legs stand at scale 1 about 44 points apart, 15 points above their shadow's centre;
  the bodies cover their upper part, so only a stubby leg and a shoe show.
"""
import math

import cairo

from artkit import faces, image, palette, scenery, shapes, text
from artkit.layout import DIM, OFF_EDGE, SCREEN_H, SCREEN_W

SHELF_W, SHELF_H = 1720, 256

# The colours of the eight swatches, in item order, with their Indonesian names. Black is drawn
# a little lifted so its outline and gloss still show.
SWATCHES = (
    ("gfx/WarnaBiru.png", "Biru", palette.BLUE),
    ("gfx/WarnaHijau.png", "Hijau", palette.GREEN),
    ("gfx/WarnaHitam.png", "Hitam", palette.hex_colour("#2E2A36")),
    ("gfx/WarnaJingga.png", "Jingga", palette.ORANGE),
    ("gfx/WarnaKuning.png", "Kuning", palette.YELLOW),
    ("gfx/WarnaMerah.png", "Merah", palette.RED),
    ("gfx/WarnaPink.png", "Merah Muda", palette.PINK),   # as its voice says
    ("gfx/WarnaUngu.png", "Ungu", palette.PURPLE),
)
SWATCH_W, SWATCH_H = 170, 210

LEG_W, LEG_H = 48, 76
SHADOW_W, SHADOW_H = 140, 40


def _tree(ctx, cx, base_y, size, fruit):
    """A round fruit tree on the horizon, `size` the radius of its crown."""
    ctx.move_to(cx - size * 0.12, base_y)
    ctx.line_to(cx - size * 0.08, base_y - size * 1.1)
    ctx.line_to(cx + size * 0.08, base_y - size * 1.1)
    ctx.line_to(cx + size * 0.12, base_y)
    ctx.close_path()
    shapes.fill_outline(ctx, palette.BROWN, width=4)
    cy = base_y - size * 1.35
    ctx.push_group()
    for dx, dy, r in ((-0.55, 0.15, 0.6), (0.0, -0.3, 0.7), (0.55, 0.1, 0.62), (0.0, 0.3, 0.6)):
        shapes.circle(ctx, cx + dx * size, cy + dy * size, r * size)
    ctx.set_source_rgb(*palette.MEADOW_GRASS_DARK)
    ctx.fill()
    crown = ctx.pop_group()
    for dx, dy in ((-3, 0), (3, 0), (0, -3), (0, 3), (-2, -2), (2, 2), (2, -2), (-2, 2)):
        ctx.save()
        ctx.translate(dx, dy)
        ctx.set_source_rgb(*palette.OUTLINE)
        ctx.mask(crown)
        ctx.restore()
    ctx.set_source(crown)
    ctx.paint()
    shapes.gloss(ctx, cx - size * 0.3, cy - size * 0.55, size * 0.3, size * 0.12, alpha=0.3)
    for dx, dy in ((-0.6, 0.1), (-0.1, -0.45), (0.45, -0.1), (0.1, 0.35), (0.6, 0.35), (-0.35, 0.45)):
        shapes.circle(ctx, cx + dx * size, cy + dy * size, size * 0.13)
        shapes.fill_outline(ctx, fruit, width=3)


# In the word scene the top row covers the sky: Home, the item picture, the word band (its opaque
# pill spans image x 272..858 at full height, y 23..114) and Close. Whatever stands in the sky or
# on the far hill's crest stays inside that pill, or behind Close, so it is whole in the chooser
# and hidden whole in the word scene; nothing peeks out half covered.
def _meadow(ctx, w, h, horizon, waves, near, far, behind_hill=None):
    """Sky above a field that fills the screen from `horizon` (image y) down; `behind_hill`
    draws the sky's details, which the far hill cuts off at its crest."""
    scenery.sky(ctx, w, horizon + 60, palette.MEADOW_SKY_TOP, palette.MEADOW_SKY_BOTTOM)
    if behind_hill:
        behind_hill(ctx)
    scenery.hill(ctx, w, h, horizon - 6, 18, waves, palette.MEADOW_HILL_FAR, outline_width=4)
    ctx.move_to(-10, h + 10)
    x = -10
    while x <= w + 10:
        ctx.line_to(x, scenery.wave_y(x, horizon + 22, 10, ((560, 1.1), (250, 2.5))))
        x += 4
    ctx.line_to(w + 10, h + 10)
    ctx.close_path()
    shapes.fill_outline(ctx, shapes.vertical_gradient(horizon, h, far, near), width=5)


def _field_texture(ctx, w, h, top, spots, colour):
    """Tufts and mown stripes on the field, only at `spots` (image x, y) where no item stands."""
    ctx.save()
    ctx.rectangle(0, top, w, h - top)
    ctx.clip()
    for i in range(5):
        y = top + 60 + i * 120
        ctx.move_to(-20, y)
        ctx.curve_to(w * 0.3, y - 30, w * 0.7, y + 30, w + 20, y - 10)
    ctx.set_source_rgba(1, 1, 1, 0.09)
    ctx.set_line_width(38)
    ctx.stroke()
    ctx.restore()
    for x, y in spots:
        scenery.grass_tufts(ctx, x + 30, lambda _x, y=y: y - 10, colour, spacing=200, start=x)


def orchard_sky(ctx):
    """The fruit garden's sky: the sun low in the dip between the far hills, fruit trees on both
    crests (watermelon and melon stand in front of them), a cloud behind Close."""
    scenery.cloud(ctx, 760, 48, 24, alpha=0.95, edge=palette.MEADOW_CLOUD_EDGE)
    scenery.cloud(ctx, 962, 60, 18, alpha=0.9, edge=palette.MEADOW_CLOUD_EDGE)
    scenery.sun(ctx, 470, 68, 26)
    _tree(ctx, 340, 122, 28, palette.ORANGE)
    _tree(ctx, 728, 122, 30, palette.RED)
    _tree(ctx, 808, 120, 27, palette.YELLOW)


def fruit_garden(ctx, w, h, sky=orchard_sky):
    # A fruit garden. Fruits stand on the field from design y = 150 up to the watermelon's
    # shadow at y = 598, so the field reaches up to y = 640 and the sky is a band at the top.
    horizon = 128
    _meadow(ctx, w, h, horizon, ((820, 0.6), (380, 2.1)), palette.MEADOW_GRASS, palette.MEADOW_GRASS_FAR,
            behind_hill=sky)
    _field_texture(ctx, w, h, horizon + 30,
                   ((40, 300), (270, 330), (560, 400), (800, 330), (30, 640), (300, 720), (690, 700), (960, 620),
                    (520, 560), (760, 600)), palette.MEADOW_GRASS_DARK)
    # Flowers in the free places between the rows of fruit.
    for x, y, c in ((28, 580, palette.PINK), (330, 600, palette.YELLOW), (560, 620, palette.WHITE),
                    (760, 560, palette.PURPLE), (980, 560, palette.PINK), (40, 740, palette.YELLOW),
                    (330, 735, palette.RED), (520, 740, palette.PINK), (700, 745, palette.YELLOW),
                    (990, 735, palette.WHITE), (200, 250, palette.WHITE), (560, 300, palette.PINK)):
        scenery.flower(ctx, x, y, 10, c, stem_colour=palette.MEADOW_GRASS_DARK)


image("gfx/BackgroundBuah.png", SCREEN_W, SCREEN_H)(fruit_garden)


def _barn(ctx, x, base_y, bw, bh):
    """A red barn with a white cross on its door, `bw` wide and `bh` tall to the roof top."""
    wall_top = base_y - bh * 0.62
    ctx.move_to(x, base_y)
    ctx.line_to(x, wall_top)
    ctx.line_to(x + bw * 0.2, base_y - bh * 0.88)
    ctx.line_to(x + bw * 0.5, base_y - bh)
    ctx.line_to(x + bw * 0.8, base_y - bh * 0.88)
    ctx.line_to(x + bw, wall_top)
    ctx.line_to(x + bw, base_y)
    ctx.close_path()
    shapes.fill_outline(ctx, shapes.vertical_gradient(base_y - bh, base_y, palette.lighter(palette.RED, 0.1),
                                                       palette.darker(palette.RED, 0.1)), width=5)
    ctx.move_to(x - 8, wall_top + 6)
    ctx.line_to(x + bw * 0.2, base_y - bh * 0.88)
    ctx.line_to(x + bw * 0.5, base_y - bh)
    ctx.line_to(x + bw * 0.8, base_y - bh * 0.88)
    ctx.line_to(x + bw + 8, wall_top + 6)
    ctx.set_source_rgb(*palette.OUTLINE)
    ctx.set_line_width(12)
    ctx.stroke_preserve()
    ctx.set_source_rgb(*palette.WHITE)
    ctx.set_line_width(6)
    ctx.stroke()
    dw, dh = bw * 0.42, bh * 0.42
    dx = x + (bw - dw) / 2
    shapes.rounded_rect(ctx, dx, base_y - dh, dw, dh, 4)
    shapes.fill_outline(ctx, palette.darker(palette.RED, 0.25), width=4)
    ctx.rectangle(dx + 3, base_y - dh + 3, dw - 6, dh - 6)
    ctx.move_to(dx + 3, base_y - dh + 3)
    ctx.line_to(dx + dw - 3, base_y - 3)
    ctx.move_to(dx + dw - 3, base_y - dh + 3)
    ctx.line_to(dx + 3, base_y - 3)
    ctx.set_source_rgb(*palette.WHITE)
    ctx.set_line_width(4)
    ctx.stroke()
    shapes.circle(ctx, x + bw / 2, base_y - bh * 0.72, bh * 0.08)
    shapes.fill_outline(ctx, palette.CREAM, width=4)


def _silo(ctx, x, base_y, sw, sh):
    shapes.rounded_rect(ctx, x, base_y - sh, sw, sh + 6, sw / 2)
    shapes.fill_outline(ctx, palette.lighter(palette.GREY, 0.2), width=5)
    for i in range(1, 4):
        ctx.move_to(x + 3, base_y - sh + sw / 2 + i * (sh - sw / 2) / 4)
        ctx.line_to(x + sw - 3, base_y - sh + sw / 2 + i * (sh - sw / 2) / 4)
    ctx.set_source_rgba(*palette.OUTLINE, 0.4)
    ctx.set_line_width(3)
    ctx.stroke()


def _fence(ctx, x0, x1, base_y, post_h):
    ctx.set_line_width(1)
    for rail in (0.35, 0.7):
        shapes.rounded_rect(ctx, x0, base_y - post_h * rail - 5, x1 - x0, 10, 5)
        shapes.fill_outline(ctx, palette.lighter(palette.BROWN, 0.45), width=3)
    x = x0 + 6
    while x < x1:
        ctx.move_to(x - 7, base_y)
        ctx.line_to(x - 7, base_y - post_h + 6)
        ctx.line_to(x, base_y - post_h)
        ctx.line_to(x + 7, base_y - post_h + 6)
        ctx.line_to(x + 7, base_y)
        ctx.close_path()
        shapes.fill_outline(ctx, palette.lighter(palette.BROWN, 0.35), width=3)
        x += 46


def _pond(ctx, cx, cy, rx, ry):
    shapes.ellipse(ctx, cx, cy, rx, ry)
    shapes.fill_outline(ctx, shapes.vertical_gradient(cy - ry, cy + ry, palette.lighter(palette.BLUE, 0.45),
                                                       palette.lighter(palette.BLUE, 0.15)), width=5)
    shapes.ellipse(ctx, cx - rx * 0.25, cy - ry * 0.35, rx * 0.35, ry * 0.12)
    ctx.set_source_rgba(1, 1, 1, 0.5)
    ctx.fill()
    # Lily pads lie flat on the water, so they are seen squashed, with a thin slit and a few
    # veins: a wide wedge on a round pad read as an open mouth.
    for dx, dy, r, turn in ((0.45, 0.1, 0.17, -0.6), (-0.5, 0.25, 0.14, 0.5)):
        px, py = cx + dx * rx, cy + dy * ry
        ctx.save()
        ctx.translate(px, py)
        ctx.scale(1, 0.5)
        ctx.rotate(turn)
        ctx.move_to(0, 0)
        ctx.arc(0, 0, r * rx, 0.12, 2 * math.pi - 0.12)
        ctx.close_path()
        ctx.restore()
        shapes.fill_outline(ctx, shapes.vertical_gradient(py - r * rx / 2, py + r * rx / 2,
                                                           palette.lighter(palette.GREEN, 0.15),
                                                           palette.GRASS_DARK), width=3)
        ctx.save()
        ctx.translate(px, py)
        ctx.scale(1, 0.5)
        ctx.rotate(turn)
        for a in (1.2, 2.4, 3.6, 4.8):
            ctx.move_to(0, 0)
            ctx.line_to(math.cos(a) * r * rx * 0.7, math.sin(a) * r * rx * 0.7)
        ctx.restore()
        ctx.set_source_rgba(*palette.darker(palette.GREEN, 0.3), 0.6)
        ctx.set_line_width(2)
        ctx.stroke()
    scenery.flower(ctx, cx + rx * 0.45, cy + ry * 0.05, 9, palette.PINK, stem=False)


def farm_sky(ctx):
    """The farm's sky: the barn and silo on the far hill's crest above the cow, the sun between
    the sheep and the horse."""
    scenery.cloud(ctx, 505, 50, 24, alpha=0.95, edge=palette.MEADOW_CLOUD_EDGE)
    scenery.cloud(ctx, 805, 48, 22, edge=palette.MEADOW_CLOUD_EDGE)
    scenery.sun(ctx, 716, 68, 26)
    _silo(ctx, 300, 112, 24, 74)
    _barn(ctx, 328, 114, 78, 78)


def farm_yard(ctx, w, h, sky=farm_sky):
    # A farm yard. The animals stand from design y = 140 (the dog's feet) to 660 (the horse's
    # ears); the fence runs behind the animals, below the word band of the word scene, and the
    # pond lies bottom right where nobody walks.
    horizon = 132
    _meadow(ctx, w, h, horizon, ((1000, 5.6), (460, 2.4)), palette.MEADOW_GRASS, palette.MEADOW_GRASS_FAR,
            behind_hill=sky)
    _fence(ctx, 240, 1030, horizon + 40, 46)
    _field_texture(ctx, w, h, horizon + 40,
                   ((20, 330), (320, 300), (760, 260), (20, 740), (380, 720), (520, 500), (800, 560), (330, 450)),
                   palette.MEADOW_GRASS_DARK)
    _pond(ctx, 860, 690, 130, 52)
    for x, y, c in ((40, 660, palette.YELLOW), (120, 720, palette.WHITE), (320, 740, palette.PINK),
                    (560, 740, palette.YELLOW), (640, 600, palette.WHITE), (400, 470, palette.PURPLE),
                    (700, 250, palette.PINK), (30, 360, palette.WHITE), (990, 400, palette.YELLOW)):
        scenery.flower(ctx, x, y, 10, c, stem_colour=palette.MEADOW_GRASS_DARK)


image("gfx/BackgroundHewan.png", SCREEN_W, SCREEN_H)(farm_yard)


@image("gfx/PanelWarna.png", SHELF_W, SHELF_H)
def panel_warna(ctx, w, h):
    # A long pill whose two round ends both show: the upper shelf sticks out of the right edge,
    # the lower one out of the left, and the word band shows it whole at 0.4.
    inset = 5
    shadow = 12
    pw, ph = w - 2 * inset, h - 2 * inset - shadow
    shapes.rounded_rect(ctx, inset, inset + shadow, pw, ph, ph / 2)
    ctx.set_source_rgba(*palette.OUTLINE, 0.3)
    ctx.fill()
    shapes.rounded_rect(ctx, inset, inset, pw, ph, ph / 2)
    shapes.fill_outline(ctx, shapes.vertical_gradient(inset, inset + ph, palette.lighter(palette.PURPLE, 0.35),
                                                       palette.PURPLE), width=8)
    border = 12    # a thin frame: word writing's letters need all the opening's height
    ix, iy, iw, ih = inset + border, inset + border, pw - 2 * border, ph - 2 * border
    shapes.rounded_rect(ctx, ix, iy, iw, ih, ih / 2)
    shapes.fill_outline(ctx, palette.CREAM, width=shapes.OUTLINE_WIDTH)
    ctx.save()
    shapes.rounded_rect(ctx, ix, iy, iw, ih, ih / 2)
    ctx.clip()
    scenery.dotted_pattern(ctx, ix, iy, iw, ih, 40, 3, (*palette.PURPLE, 0.12))
    ctx.restore()
    shapes.rounded_rect(ctx, inset + border / 2, inset + border / 2, pw - border, ph - border, (ph - border) / 2)
    ctx.set_dash([18, 14])
    ctx.set_source_rgba(1, 1, 1, 0.8)
    ctx.set_line_width(5)
    ctx.stroke()
    ctx.set_dash([])
    shapes.gloss(ctx, w * 0.3, inset + 11, w * 0.18, 5, alpha=0.55)
    shapes.gloss(ctx, w * 0.75, inset + 11, w * 0.12, 5, alpha=0.55)


def _blob_path(ctx, cx, cy, r, bumps=9, depth=0.1, turn=0.3):
    """A paint splat: a circle with round bumps."""
    shapes.polar_path(ctx, cx, cy, 96,
                      lambda a: r * (1 + depth * math.cos(bumps * a + turn) + depth * 0.4 * math.cos(3 * a + 1.0)))


def _swatch(name, colour):
    def draw(ctx, w, h):
        cx, cy, r = w / 2, 76, 60
        body = shapes.vertical_gradient(cy - r, cy + r, palette.lighter(colour, 0.3), palette.darker(colour, 0.05))
        # Drips run down from the splat; the little drops beside it are flung paint.
        ctx.push_group()
        _blob_path(ctx, cx, cy, r)
        for dx, length, rr in ((-26, 18, 10), (14, 26, 12), (38, 10, 8)):
            shapes.rounded_rect(ctx, cx + dx - rr, cy + 20, 2 * rr, r + length - 20, rr)
        shapes.set_fill(ctx, body)
        ctx.fill()
        splat = ctx.pop_group()
        # The outline: the splat's silhouette painted dark at 16 points round a 5 px circle.
        for k in range(16):
            ctx.save()
            ctx.translate(5 * math.cos(k * math.pi / 8), 5 * math.sin(k * math.pi / 8))
            ctx.set_source_rgb(*palette.OUTLINE)
            ctx.mask(splat)
            ctx.restore()
        ctx.set_source(splat)
        ctx.paint()
        for x, y, rr in ((cx - 72, cy - 44, 9), (cx + 70, cy - 36, 7), (cx + 74, cy + 24, 6)):
            shapes.circle(ctx, x, y, rr)
            shapes.fill_outline(ctx, body, width=3)
        shapes.gloss(ctx, cx - r * 0.35, cy - r * 0.45, r * 0.3, r * 0.16, alpha=0.55)
        shapes.circle(ctx, cx + r * 0.2, cy - r * 0.58, r * 0.07)
        ctx.set_source_rgba(1, 1, 1, 0.7)
        ctx.fill()
        dark = sum(colour) < 0.8
        faces.face(ctx, cx, cy - 4, 44, mouth="open", eyes="white" if dark else "open")
        text.label(ctx, name, cx, h - 30, 36, max_width=w - 12, shadow=3)
    return draw


for _path, _name, _colour in SWATCHES:
    image(_path, SWATCH_W, SWATCH_H)(_swatch(_name, _colour))


SHOE = palette.hex_colour("#E8504F")
LEG = palette.hex_colour("#6B4A3A")


def _leg(toe_direction):
    # The foot's sole is 16 px below the image centre, so at scale 1 at the table's leg point it
    # stands on the middle of its shadow; the leg reaches up to the top so that a leaning or
    # turning body never shows its end.
    def draw(ctx, w, h):
        cx = w / 2 - toe_direction * 6
        sole = h / 2 + 16
        ctx.move_to(cx, 10)
        ctx.line_to(cx, sole - 10)
        ctx.set_line_cap(cairo.LINE_CAP_ROUND)
        ctx.set_source_rgb(*palette.OUTLINE)
        ctx.set_line_width(16)
        ctx.stroke_preserve()
        ctx.set_source_rgb(*LEG)
        ctx.set_line_width(9)
        ctx.stroke()
        fx = cx + toe_direction * 6
        ctx.move_to(fx - 15, sole)
        ctx.curve_to(fx - 17, sole - 18, fx + 15, sole - 18, fx + 17, sole - 3)
        ctx.curve_to(fx + 17, sole, fx + 12, sole, fx, sole)
        ctx.close_path()
        shapes.fill_outline(ctx, SHOE, width=shapes.THIN_OUTLINE_WIDTH)
        shapes.gloss(ctx, fx - 3, sole - 11, 5, 2.5, alpha=0.7)
    return draw


# The right leg stands on the screen's left, so its toe points left; the left leg's to the right.
image("gfx/KakiBuahKanan.png", LEG_W, LEG_H)(_leg(-1))
image("gfx/KakiBuahKiri.png", LEG_W, LEG_H)(_leg(1))


@image("gfx/BayanganBuah.png", SHADOW_W, SHADOW_H)
def bayangan_buah(ctx, w, h):
    # Soft edge, flat middle: the shadow lies on the grass under a standing fruit.
    ctx.save()
    ctx.translate(w / 2, h / 2)
    ctx.scale(w / 2 - 2, h / 2 - 2)
    g = cairo.RadialGradient(0, 0, 0, 0, 0, 1)
    g.add_color_stop_rgba(0, *palette.OUTLINE, 0.38)
    g.add_color_stop_rgba(0.65, *palette.OUTLINE, 0.32)
    g.add_color_stop_rgba(1, *palette.OUTLINE, 0)
    ctx.arc(0, 0, 1, 0, 2 * math.pi)
    ctx.set_source(g)
    ctx.fill()
    ctx.restore()


# Where the scenes put these images at rest (design points, y up), for art/gfx/preview.py and the
# layout tests: the three choosers and the word scene after a word is written.
SWATCH_PLACES = (("gfx/WarnaBiru.png", 253, 542), ("gfx/WarnaHijau.png", 440, 542),
                 ("gfx/WarnaHitam.png", 628, 542), ("gfx/WarnaJingga.png", 807, 542),
                 ("gfx/WarnaKuning.png", 732, 228), ("gfx/WarnaMerah.png", 553, 228),
                 ("gfx/WarnaPink.png", 364, 228), ("gfx/WarnaUngu.png", 177, 228))
# (body, body x, y, scale, right leg, left leg), in item order.
FRUIT_PLACES = (("gfx/BuahAnggur.png", 404, 458, 0.25, (371, 391), (415, 391)),
                ("gfx/BuahApel.png", 104, 247, 0.25, (82, 174), (127, 174)),
                ("gfx/BuahCeri.png", 912, 477, 0.25, (889, 422), (931, 422)),
                ("gfx/BuahJeruk.png", 122, 471, 0.3, (100, 398), (145, 398)),
                ("gfx/BuahMangga.png", 432, 235, 0.25, (410, 166), (455, 166)),
                ("gfx/BuahPepaya.png", 898, 269, 0.25, (876, 200), (920, 200)),
                ("gfx/BuahPisang.png", 715, 529, 0.25, (700, 475), (741, 475)),
                ("gfx/BuahSemangka.png", 240, 681, 0.3, (230, 612), (275, 612)),
                ("gfx/BuahStrawberry.png", 638, 253, 0.25, (617, 203), (658, 203)),
                ("gfx/BuahMelon.png", 594, 654, 0.25, (570, 586), (614, 584)))
FRUIT_SHADOWS = ((254, 598), (122, 381), (105, 157), (395, 376), (434, 150), (636, 186), (719, 457),
                 (912, 406), (897, 182), (593, 568))
ANIMAL_PLACES = (("gfx/HewanAnjing.png", 237, 185, 0.2), ("gfx/HewanAyam.png", 923, 288, 0.3),
                 ("gfx/HewanBebek.png", 250, 372, 0.2), ("gfx/HewanDomba.png", 610, 566, 0.25),
                 ("gfx/HewanKalkun.png", 674, 367, 0.25), ("gfx/HewanKelinci.png", 448, 357, 0.2),
                 ("gfx/HewanKerbau.png", 133, 569, 0.3), ("gfx/HewanKucing.png", 557, 265, 0.2),
                 ("gfx/HewanKuda.png", 895, 570, 0.4), ("gfx/HewanSapi.png", 417, 565, 0.3))
# The word scene: the band and its letters, the item picture beside Home, the objects.
WORD_BAND = ("gfx/PanelWarna.png", 566, 697, 0.4)
ITEM_PICTURE_AT = (167, 697)
COLOUR_OBJECTS_AT = ((212, 384), (512, 384), (812, 384))
SINGLE_OBJECT = (512, 384, 0.8)
WORD_SLOTS = {"purple": (301, 402, 503, 604, 705, 806), "watermelon": (280, 338, 397, 462, 541, 618, 680, 742, 798, 858),
              "grape": (337, 440, 543, 646, 758), "buffalo": (338, 397, 462, 541, 618, 680, 742)}


def _word_scene(background, item, item_scale, word, objects):
    nodes = [(background, 512, 384, 1, 0), (DIM, 0, 0, 1, 0), WORD_BAND + (0,)]
    nodes += [("gfx/HurufKecil%d.png" % (ord(ch) - 96), x, 700, 0.15, 0) for ch, x in zip(word, WORD_SLOTS[word])]
    nodes += [(item, ITEM_PICTURE_AT[0], ITEM_PICTURE_AT[1], item_scale, 0), ("gfx/ButtonClose1.png", 962, 707, 1, 0),
              ("gfx/ButtonHome1.png", 66, 707, 1, 0)]
    return nodes + objects


PREVIEW = {
    "chooser_colours": [("gfx/Background.png", 512, 384, 1, 0), ("gfx/PanelWarna.png", 890, 541, 1, 0, OFF_EDGE),
                        ("gfx/PanelWarna.png", 132, 228, 1, 0, OFF_EDGE)]
                       + [(p, x, y, 1, 0) for p, x, y in SWATCH_PLACES] + [("gfx/ButtonHome1.png", 66, 707, 1, 0)],
    "chooser_fruits": [("gfx/BackgroundBuah.png", 512, 384, 1, 0)]
                      + [("gfx/BayanganBuah.png", x, y, 1, 0) for x, y in FRUIT_SHADOWS]
                      + [node for body, x, y, s, right, left in FRUIT_PLACES
                         for node in (("gfx/KakiBuahKanan.png", right[0], right[1], 1, 0),
                                      ("gfx/KakiBuahKiri.png", left[0], left[1], 1, 0), (body, x, y, s, 0))]
                      + [("gfx/ButtonHome1.png", 69, 697, 1, 0)],
    "chooser_animals": [("gfx/BackgroundHewan.png", 512, 384, 1, 0)]
                       + [(p, x, y, s, 0) for p, x, y, s in ANIMAL_PLACES] + [("gfx/ButtonHome1.png", 66, 707, 1, 0)],
    "word_purple": _word_scene("gfx/Background.png", "gfx/WarnaUngu.png", 0.5, "purple",
                               [(p, x, y, 1, 0) for p, (x, y) in zip(("gfx/UnguAnggur.png", "gfx/UnguPayung.png",
                                                                      "gfx/UnguTerong.png"), COLOUR_OBJECTS_AT)]),
    "word_watermelon": _word_scene("gfx/BackgroundBuah.png", "gfx/BuahSemangka.png", 0.25, "watermelon",
                                   [("gfx/BuahSemangka.png",) + SINGLE_OBJECT + (0,)]),
    "word_grape": _word_scene("gfx/BackgroundBuah.png", "gfx/BuahAnggur.png", 0.25, "grape",
                              [("gfx/BuahAnggur.png",) + SINGLE_OBJECT + (0,)]),
    "word_buffalo": _word_scene("gfx/BackgroundHewan.png", "gfx/HewanKerbau.png", 0.18, "buffalo",
                                [("gfx/HewanKerbau.png",) + SINGLE_OBJECT + (0,)]),
}
