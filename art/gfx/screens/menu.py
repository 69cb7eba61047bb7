"""The main menu: its background and foreground frame, the title, the Play button, the ring of
six activity buttons, the parents' button and the music switch.

Sizes follow the menu's layout: the ring buttons are shown at scale 0.75 around Play, whose
pulse grows it to 0.85, so a ring button is at most 200 px and Play 280 px; the parents' button
(scale 0.85 at y = 740) and the music switch (at (45, 725)) sit by the top edge.
"""
import math

from artkit import button_pair, characters, image, palette, scenery, shapes, text
from artkit.buttons import draw_button, round_face, pill_face
from artkit.layout import SCREEN_H, SCREEN_W, on_screen

RING_BUTTON = 200
CAPTION_SIZE = 32   # 24 points at the ring's 0.75: readable on a phone


@image("gfx/BackgroundMenu.png", SCREEN_W, SCREEN_H)
def background_menu(ctx, w, h):
    scenery.sky(ctx, w, h)
    ctx.set_source(scenery.radial_glow(w / 2, h / 2, 430, palette.WHITE, 0.55))
    ctx.paint()
    # Sun top right, clear of the title (top left) and the parents' button.
    scenery.sun(ctx, *on_screen(940, 540), 54)
    scenery.cloud(ctx, *on_screen(120, 420), 48)
    scenery.cloud(ctx, *on_screen(690, 700), 42, alpha=0.95)
    scenery.cloud(ctx, *on_screen(930, 400), 36, alpha=0.9)
    scenery.cloud(ctx, *on_screen(440, 610), 30, alpha=0.85)
    waves_far = ((1000, 0.2), (380, 1.3))
    scenery.hill(ctx, w, h, 560, 34, waves_far, palette.HILL_FAR, outline_width=4)
    # Little trees on the far hill, towards the sides where the ring of buttons leaves room.
    for x, size in ((70, 26), (118, 20), (900, 24), (950, 30)):
        scenery.tree(ctx, x, scenery.wave_y(x, 560, 34, waves_far) + 6, size)
    waves_near = ((760, 1.9), (330, 0.4))
    scenery.hill(ctx, w, h, 630, 26, waves_near, palette.lighter(palette.GRASS, 0.15))


@image("gfx/Foreground.png", SCREEN_W, SCREEN_H)
def foreground(ctx, w, h):
    # Stays below design y = 100 in the middle so the lowercase button (bottom at y = 110)
    # and the loading panel stay uncovered; the bottom left corner may rise higher. The menu's
    # more-apps frame covers x 880..1020, y 20..160 at the bottom right, so nothing tall stands
    # there: a bush behind it would show only as a dark edge beside the frame.
    waves = ((620, 0.9), (270, 2.2))
    scenery.hill(ctx, w, h, 712, 14, waves, palette.GRASS)
    scenery.grass_tufts(ctx, w, lambda x: scenery.wave_y(x, 712, 14, waves), palette.GRASS_DARK, start=12)
    scenery.bush(ctx, 40, 720, 70, palette.GRASS_DARK)
    scenery.bush(ctx, 800, 752, 44, palette.GRASS_DARK)  # its flat foot runs off the bottom edge
    for x, y, r, c in ((250, 728, 13, palette.PINK), (195, 748, 11, palette.YELLOW), (320, 740, 12, palette.WHITE),
                       (640, 742, 12, palette.RED), (715, 730, 13, palette.PURPLE), (862, 748, 11, palette.ORANGE)):
        scenery.flower(ctx, x, y, r, c)
    # Zumira waves from the bottom left corner, in front of the bush and clear of the ring of
    # buttons (its lowest left button reaches x = 215 at y = 360) and of the loading panel.
    characters.zumira(ctx, *on_screen(100, 112), 52, wave_deg=35)


@image("gfx/Title.png", 440, 180)
def title(ctx, w, h):
    # Shown rotated -15 degrees at scale 0.75 at (214, 644) and at scale 1 at (262, 612): the
    # corners stay clear, the words fill the middle.
    colours = (palette.RED, palette.ORANGE, palette.YELLOW, palette.GREEN, palette.BLUE, palette.PURPLE,
               palette.PINK)
    # A pencil that has just written the title.
    ctx.save()
    ctx.translate(388, 62)
    ctx.rotate(math.radians(35))
    shapes.rounded_rect(ctx, -11, -36, 22, 56, 5)
    shapes.fill_outline(ctx, palette.YELLOW, width=4)
    ctx.move_to(-11, 20)
    ctx.line_to(0, 40)
    ctx.line_to(11, 20)
    ctx.close_path()
    shapes.fill_outline(ctx, palette.CREAM, width=4)
    shapes.rounded_rect(ctx, -11, -46, 22, 14, 5)
    shapes.fill_outline(ctx, palette.PINK, width=4)
    ctx.restore()
    text.label(ctx, "Ayo", 150, 44, 58, fill=palette.WHITE, shadow=4, angle=math.radians(-6))
    text.playful_word(ctx, "Menulis!", w / 2, 118, 96, colours, max_width=400, outline_width=7)


def _caption(ctx, cx, cy, r, words):
    """The activity's name on a band across the bottom of a round button."""
    y = cy + r * 0.56
    text.label(ctx, words, cx, y, CAPTION_SIZE, max_width=r * 1.6, outline_width=4)


def _letters(word, colours, size):
    def draw(ctx, cx, cy, r):
        text.playful_word(ctx, word, cx, cy - r * 0.12, size, colours, max_width=r * 1.45,
                          outline_width=5, shadow=4, tilt_deg=6)
    return draw


def _activity(colour, icon, words):
    def face(ctx, w, fh):
        def on_face(c, cx, cy, r):
            icon(c, cx, cy, r)
            _caption(c, cx, cy, r, words)
        round_face(ctx, w, fh, colour, on_face)
    return face


BRIGHT = (palette.YELLOW, palette.WHITE, palette.hex_colour("#FFB5DA"))


def _fruit(ctx, cx, cy, r):
    # A bunch of grapes behind an apple.
    gr = r * 0.11
    gx, gy = cx + r * 0.38, cy - r * 0.22
    ctx.move_to(gx, gy - gr * 1.2)
    ctx.line_to(gx + gr * 0.3, gy - gr * 2.2)
    ctx.set_source_rgb(*palette.BROWN)
    ctx.set_line_width(5)
    ctx.stroke()
    shapes.ellipse(ctx, gx + gr * 1.1, gy - gr * 2.0, gr * 0.9, gr * 0.45, math.radians(-20))
    shapes.fill_outline(ctx, palette.GREEN, width=3)
    for row, count in enumerate((3, 2, 1)):
        for k in range(count):
            x = gx + (k - (count - 1) / 2) * gr * 1.75
            y = gy + row * gr * 1.5
            shapes.circle(ctx, x, y, gr)
            shapes.fill_outline(ctx, palette.PURPLE, width=3)
            shapes.circle(ctx, x - gr * 0.35, y - gr * 0.35, gr * 0.28)
            ctx.set_source_rgba(1, 1, 1, 0.55)
            ctx.fill()
    ax, ay, ar = cx - r * 0.18, cy - r * 0.05, r * 0.33
    ctx.move_to(ax, ay - ar * 0.75)
    ctx.curve_to(ax + ar * 1.4, ay - ar * 1.3, ax + ar * 1.3, ay + ar * 1.2, ax, ay + ar * 0.95)
    ctx.curve_to(ax - ar * 1.3, ay + ar * 1.2, ax - ar * 1.4, ay - ar * 1.3, ax, ay - ar * 0.75)
    ctx.close_path()
    shapes.fill_outline(ctx, shapes.vertical_gradient(ay - ar, ay + ar, palette.lighter(palette.RED, 0.2),
                                                       palette.darker(palette.RED, 0.05)), width=4)
    shapes.gloss(ctx, ax - ar * 0.4, ay - ar * 0.3, ar * 0.18, ar * 0.28, alpha=0.5)
    ctx.move_to(ax, ay - ar * 0.7)
    ctx.line_to(ax + ar * 0.1, ay - ar * 1.15)
    ctx.set_source_rgb(*palette.BROWN)
    ctx.set_line_width(5)
    ctx.stroke()
    shapes.ellipse(ctx, ax + ar * 0.45, ay - ar * 1.1, ar * 0.32, ar * 0.16, math.radians(-25))
    shapes.fill_outline(ctx, palette.GREEN, width=3)


def _cat(ctx, cx, cy, r):
    fur = palette.hex_colour("#FFB547")
    hy = cy - r * 0.1
    hr = r * 0.4
    for s in (-1, 1):
        ctx.move_to(cx + s * hr * 0.95, hy - hr * 0.2)
        ctx.line_to(cx + s * hr * 0.85, hy - hr * 1.25)
        ctx.line_to(cx + s * hr * 0.2, hy - hr * 0.85)
        ctx.close_path()
        shapes.fill_outline(ctx, fur, width=4)
    shapes.ellipse(ctx, cx, hy, hr * 1.05, hr * 0.9)
    shapes.fill_outline(ctx, fur, width=4)
    for s in (-1, 1):
        shapes.ellipse(ctx, cx + s * hr * 0.4, hy - hr * 0.1, hr * 0.13, hr * 0.18)
        ctx.set_source_rgb(*palette.OUTLINE)
        ctx.fill()
        ctx.move_to(cx + s * hr * 0.45, hy + hr * 0.3)
        ctx.line_to(cx + s * hr * 1.25, hy + hr * 0.2)
        ctx.move_to(cx + s * hr * 0.45, hy + hr * 0.42)
        ctx.line_to(cx + s * hr * 1.25, hy + hr * 0.52)
        ctx.set_line_width(2.5)
        ctx.stroke()
    shapes.heart(ctx, cx, hy + hr * 0.22, hr * 0.25)
    ctx.set_source_rgb(*palette.PINK)
    ctx.fill()


def _palette_icon(ctx, cx, cy, r):
    px, py, pr = cx, cy - r * 0.1, r * 0.45
    ctx.move_to(px + pr, py)
    ctx.curve_to(px + pr, py - pr * 1.1, px - pr * 1.2, py - pr * 1.0, px - pr, py + pr * 0.1)
    ctx.curve_to(px - pr * 0.9, py + pr * 0.9, px + pr * 0.1, py + pr * 0.6, px, py + pr * 0.3)
    ctx.curve_to(px + pr * 0.2, py + pr * 0.0, px + pr, py + pr * 0.6, px + pr, py)
    ctx.close_path()
    shapes.fill_outline(ctx, palette.CREAM, width=4)
    for (dx, dy), c in zip(((-0.55, -0.05), (-0.3, -0.5), (0.2, -0.55), (0.62, -0.15)),
                           (palette.RED, palette.YELLOW, palette.GREEN, palette.BLUE)):
        shapes.circle(ctx, px + dx * pr, py + dy * pr, pr * 0.17)
        shapes.fill_outline(ctx, c, width=2.5)


@button_pair("gfx/ButtonAngka", RING_BUTTON, RING_BUTTON)
def angka(ctx, w, fh):
    _activity(palette.BLUE, _letters("123", BRIGHT, 64), "Angka")(ctx, w, fh)


@button_pair("gfx/ButtonHurufBesar", RING_BUTTON, RING_BUTTON)
def huruf_besar(ctx, w, fh):
    _activity(palette.RED, _letters("ABC", BRIGHT, 64), "Huruf Besar")(ctx, w, fh)


@button_pair("gfx/ButtonHurufKecil", RING_BUTTON, RING_BUTTON)
def huruf_kecil(ctx, w, fh):
    _activity(palette.PINK, _letters("abc", (palette.YELLOW, palette.WHITE, palette.lighter(palette.TEAL, 0.3)), 70),
              "Huruf Kecil")(ctx, w, fh)


@button_pair("gfx/ButtonNamaBuah", RING_BUTTON, RING_BUTTON)
def nama_buah(ctx, w, fh):
    _activity(palette.ORANGE, _fruit, "Buah")(ctx, w, fh)


@button_pair("gfx/ButtonNamaHewan", RING_BUTTON, RING_BUTTON)
def nama_hewan(ctx, w, fh):
    _activity(palette.TEAL, _cat, "Hewan")(ctx, w, fh)


@button_pair("gfx/ButtonWarna", RING_BUTTON, RING_BUTTON)
def warna(ctx, w, fh):
    _activity(palette.PURPLE, _palette_icon, "Warna")(ctx, w, fh)


def _play_triangle(ctx, cx, cy, r):
    s = r * 0.5
    ctx.move_to(cx - s * 0.6, cy - s)
    ctx.line_to(cx + s * 1.0, cy)
    ctx.line_to(cx - s * 0.6, cy + s)
    ctx.close_path()
    ctx.set_line_width(shapes.OUTLINE_WIDTH * 3)
    ctx.set_source_rgb(*palette.OUTLINE)
    ctx.stroke_preserve()
    ctx.set_line_width(shapes.OUTLINE_WIDTH * 1.5)
    ctx.set_source_rgb(1, 1, 1)
    ctx.stroke_preserve()
    ctx.fill()


@button_pair("gfx/ButtonPlay", 280, 280)
def play(ctx, w, fh):
    round_face(ctx, w, fh, palette.GREEN, _play_triangle)


def _lock(ctx, cx, cy, r):
    # The parents' area is behind a gate: a small padlock says so.
    ctx.arc(cx, cy - r * 0.15, r * 0.42, math.pi, 2 * math.pi)
    ctx.set_line_width(r * 0.34)
    ctx.set_source_rgb(*palette.OUTLINE)
    ctx.stroke()
    ctx.arc(cx, cy - r * 0.15, r * 0.42, math.pi, 2 * math.pi)
    ctx.set_line_width(r * 0.14)
    ctx.set_source_rgb(*palette.GREY)
    ctx.stroke()
    shapes.rounded_rect(ctx, cx - r * 0.62, cy - r * 0.2, r * 1.24, r * 0.95, r * 0.2)
    shapes.fill_outline(ctx, palette.YELLOW, width=3)
    shapes.circle(ctx, cx, cy + r * 0.22, r * 0.13)
    ctx.set_source_rgb(*palette.OUTLINE)
    ctx.fill()


@button_pair("gfx/ButtonForParents", 220, 60)
def for_parents(ctx, w, fh):
    pill_face(ctx, w, fh, palette.hex_colour("#5C6BC0"), "Orang Tua", size=28, icon=_lock, icon_space=34)


def _note(ctx, cx, cy, r):
    s = r * 0.5
    ctx.move_to(cx - s * 0.35, cy + s * 0.55)
    ctx.line_to(cx - s * 0.35, cy - s * 0.75)
    ctx.line_to(cx + s * 0.75, cy - s * 0.95)
    ctx.line_to(cx + s * 0.75, cy + s * 0.35)
    ctx.set_line_width(12)
    ctx.set_source_rgb(*palette.OUTLINE)
    ctx.stroke_preserve()
    ctx.set_line_width(5)
    ctx.set_source_rgb(1, 1, 1)
    ctx.stroke()
    for x, y in ((cx - s * 0.6, cy + s * 0.6), (cx + s * 0.5, cy + s * 0.4)):
        shapes.ellipse(ctx, x, y, s * 0.34, s * 0.26, math.radians(-20))
        shapes.fill_outline(ctx, palette.WHITE, width=3.5)


def _music(on):
    def draw(ctx, w, h):
        def face(c, fw, fh):
            def icon(cc, cx, cy, r):
                _note(cc, cx, cy, r)
                if not on:
                    cc.move_to(cx - r * 0.55, cy - r * 0.55)
                    cc.line_to(cx + r * 0.55, cy + r * 0.55)
                    cc.set_line_width(13)
                    cc.set_source_rgb(*palette.OUTLINE)
                    cc.stroke_preserve()
                    cc.set_line_width(7)
                    cc.set_source_rgb(*palette.RED)
                    cc.stroke()
            round_face(c, fw, fh, palette.YELLOW if on else palette.GREY, icon, ring=False)
        draw_button(ctx, w, h, face)
    return draw


# A toggle: each state is one image, used for both normal and pressed.
image("gfx/ButtonMusik1.png", 80, 80)(_music(on=True))
image("gfx/ButtonMusik2.png", 80, 80)(_music(on=False))
