"""The more-apps strip: its background, the awning over the clipped band, the grass under it,
the title and the pulsing Close button. (The app icons are drawn with the menu's more-apps
corner, in collections.py.)

The icons show only in the band y 145..625 that the clipping node cuts out. The header at
(512, 686) covers the screen from y = 625 up, its scallops hang a few points into the band;
the footer at (512, 77) covers y 0..145 and its grass reaches a little above. The title sits on
the header at (512, 686), the Close button at (962, 706) pulses to 1.2 and stays on screen.
"""
import math

from artkit import characters, image, palette, registry, scenery, shapes, text
from artkit.buttons import draw_button, round_face
from artkit.layout import SCREEN_H, SCREEN_W, on_screen

BAND_TOP, BAND_BOTTOM = 625, 145      # design y of the clipped band's edges

HEADER_W, HEADER_H = SCREEN_W, 164    # at (512, 686): y 604..768
FOOTER_W, FOOTER_H = SCREEN_W, 154    # at (512, 77): y 0..154


@image("collections/Background.png", SCREEN_W, SCREEN_H)
def background(ctx, w, h):
    scenery.sky(ctx, w, h, palette.lighter(palette.PURPLE, 0.55), palette.lighter(palette.BLUE, 0.6))
    ctx.set_source(scenery.radial_glow(w / 2, h / 2, 420, palette.WHITE, 0.5))
    ctx.paint()
    scenery.dotted_pattern(ctx, 0, 0, w, h, 44, 3.5, (1, 1, 1, 0.4))
    for x, y, r in ((60, 560, 14), (980, 420, 12), (40, 250, 10), (990, 200, 14), (512, 402, 9)):
        characters.sparkle(ctx, *on_screen(x, y), r, (1, 1, 1))


@image("collections/HeaderClip.png", HEADER_W, HEADER_H)
def header(ctx, w, h):
    # Opaque from the image's top down to the band's edge (image y 143), then scallops.
    edge = 768 - BAND_TOP          # 143
    stripe = 64
    ctx.save()
    ctx.move_to(0, 0)
    ctx.line_to(w, 0)
    ctx.line_to(w, edge)
    for i in range(16, 0, -1):
        x0, x1 = i * stripe, (i - 1) * stripe
        ctx.curve_to(x0 - stripe * 0.1, edge + 17, x1 + stripe * 0.1, edge + 17, x1, edge)
    ctx.close_path()
    path = ctx.copy_path()
    ctx.clip()
    for i in range(17):
        ctx.rectangle(i * stripe, 0, stripe, h)
        ctx.set_source_rgb(*(palette.PURPLE if i % 2 == 0 else palette.lighter(palette.PURPLE, 0.55)))
        ctx.fill()
    ctx.set_source(shapes.vertical_gradient(0, edge + 17, (1, 1, 1), palette.OUTLINE))
    ctx.paint_with_alpha(0.12)
    ctx.restore()
    ctx.append_path(path)
    ctx.set_source_rgb(*palette.OUTLINE)
    ctx.set_line_width(shapes.OUTLINE_WIDTH)
    ctx.stroke()
    # A rail along the top of the scallops.
    ctx.move_to(0, edge - 10)
    ctx.line_to(w, edge - 10)
    ctx.set_source_rgba(1, 1, 1, 0.6)
    ctx.set_line_width(3)
    ctx.set_dash([10, 8])
    ctx.stroke()
    ctx.set_dash([])


@image("collections/FooterClip.png", FOOTER_W, FOOTER_H)
def footer(ctx, w, h):
    top = FOOTER_H - BAND_BOTTOM    # image y of the band's lower edge: 9
    waves = ((520, 0.6), (230, 2.1))
    scenery.hill(ctx, w, h, top + 4, 4, waves, palette.GRASS)
    scenery.grass_tufts(ctx, w, lambda x: scenery.wave_y(x, top + 4, 4, waves), palette.GRASS_DARK,
                        height=9, start=14)
    scenery.hill(ctx, w, h, top + 70, 8, ((700, 1.3), (310, 0.2)), palette.GRASS_DARK, outline_width=4)
    for x, y, c in ((70, 60, palette.PINK), (210, 95, palette.YELLOW), (400, 52, palette.WHITE),
                    (640, 90, palette.RED), (820, 58, palette.ORANGE), (960, 100, palette.PURPLE)):
        scenery.flower(ctx, x, y, 12, c)


@image("collections/Title.png", 560, 96)
def title(ctx, w, h):
    text.playful_word(ctx, "Aplikasi Lainnya", w / 2, h / 2, 56,
                      (palette.YELLOW, palette.WHITE, palette.PINK, palette.ORANGE), max_width=w - 30,
                      outline_width=5, shadow=5, tilt_deg=5)


def _cross(ctx, cx, cy, r):
    s = r * 0.38
    for d in (-1, 1):
        ctx.move_to(cx - s, cy - d * s)
        ctx.line_to(cx + s, cy + d * s)
    ctx.set_line_width(r * 0.36)
    ctx.set_source_rgb(*palette.OUTLINE)
    ctx.stroke_preserve()
    ctx.set_line_width(r * 0.36 - shapes.OUTLINE_WIDTH * 2)
    ctx.set_source_rgb(1, 1, 1)
    ctx.stroke()


# One image for normal and pressed: the pulse already says "press me". 90 px, so at its
# largest (scale 1.2 at (962, 706)) it spans y 652..760 and x 908..1016.
@image("collections/ButtonClose.png", 90, 90)
def close(ctx, w, h):
    draw_button(ctx, w, h, lambda c, fw, fh: round_face(c, fw, fh, palette.RED, _cross))


# The icons as the strip lays them out at the start: rows of five from y = 500 down. They are
# declared by collections.py, which the builder loads before this module (alphabetical order).
_ICONS = sorted(p for p in registry.images() if p.startswith("collections/education/"))
_ICON_PLACES = [(112 + 200 * (i % 5), 500 - 200 * (i // 5)) for i in range(len(_ICONS))]

PREVIEW = {
    "more_apps": [("collections/Background.png", 512, 384, 1, 0)]
    + [(icon, x, y, 1, 0) for icon, (x, y) in zip(_ICONS, _ICON_PLACES)]
    + [("collections/HeaderClip.png", 512, 686, 1, 0), ("collections/FooterClip.png", 512, 77, 1, 0),
       ("collections/Title.png", 512, 686, 1, 0), ("collections/ButtonClose.png", 962, 706, 1.2, 0)],
}
