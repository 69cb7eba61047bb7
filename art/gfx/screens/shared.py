"""Images that every activity screen shares: background, writing panel, insects, Home / Next /
Previous buttons and numbered start markers."""
from artkit import button_pair, characters, image, palette, scenery, shapes, text
from artkit.buttons import round_face
from artkit.layout import SCREEN_H, SCREEN_W


@image("gfx/Background.png", SCREEN_W, SCREEN_H)
def background(ctx, w, h):
    # Calm: the writing panel covers the middle, so the picture lives at the edges. The two high
    # clouds float above the letter panel, between Home, the ladybird and the chooser button, and
    # hide whole behind word writing's band; the low ones stand beside both panels.
    scenery.sky(ctx, w, h, palette.MEADOW_SKY_TOP, palette.MEADOW_SKY_BOTTOM)
    scenery.dotted_pattern(ctx, 0, 0, w, h * 0.6, 46, 3.5, (1, 1, 1, 0.35))
    scenery.cloud(ctx, 350, 52, 32, edge=palette.MEADOW_CLOUD_EDGE)
    scenery.cloud(ctx, 700, 50, 30, edge=palette.MEADOW_CLOUD_EDGE)
    scenery.cloud(ctx, 960, 330, 35, alpha=0.9, edge=palette.MEADOW_CLOUD_EDGE)
    scenery.cloud(ctx, 70, 300, 30, alpha=0.9, edge=palette.MEADOW_CLOUD_EDGE)
    scenery.hill(ctx, w, h, 600, 26, ((900, 0.5), (430, 2.0)), palette.MEADOW_HILL_FAR, outline_width=4)
    scenery.hill(ctx, w, h, 665, 22, ((700, 2.4), (300, 0.7)), palette.MEADOW_GRASS)
    scenery.grass_tufts(ctx, w, lambda x: scenery.wave_y(x, 665, 22, ((700, 2.4), (300, 0.7))),
                        palette.MEADOW_GRASS_DARK, start=20)
    for x, y, c in ((60, 700, palette.PINK), (140, 725, palette.YELLOW), (880, 705, palette.RED),
                    (960, 728, palette.PURPLE), (250, 740, palette.WHITE), (790, 742, palette.ORANGE)):
        scenery.flower(ctx, x, y, 12, c, stem_colour=palette.MEADOW_GRASS_DARK)


@image("gfx/PanelDrop.png", 784, 608)
def panel_drop(ctx, w, h):
    # At (512, 384) its white surface spans x 138..886, y 108..670: room for the lowercase
    # ascenders (ink to y 645) and descenders (ink to y 120), and for the lowercase chooser's outer
    # columns at x 171 and 855. The frame is thin so the surface can be that wide and the Next and
    # Previous buttons (x 70 / 950, faces reaching x 125 / 895) cover only its outer edge.
    # Rotated -90 degrees at scale 0.75 at (722, 384) it spans x 496..948, clear of the telephone.
    # Its whole box counts as the writing area.
    shadow = 10
    x, y, pw, ph = 4, 4, w - 8, h - 8 - shadow
    shapes.rounded_rect(ctx, x, y + shadow, pw, ph, 40)
    ctx.set_source_rgba(*palette.OUTLINE, 0.3)
    ctx.fill()
    shapes.rounded_rect(ctx, x, y, pw, ph, 40)
    shapes.fill_outline(ctx, shapes.vertical_gradient(y, y + ph, palette.lighter(palette.ORANGE, 0.35),
                                                       palette.ORANGE))
    border = 12
    ix, iy, iw, ih = x + border, y + border, pw - 2 * border, ph - 2 * border
    shapes.rounded_rect(ctx, ix, iy, iw, ih, 28)
    # White, so the cream body of a blank letter stands out on it.
    shapes.fill_outline(ctx, palette.WHITE, width=shapes.THIN_OUTLINE_WIDTH)
    ctx.save()
    shapes.rounded_rect(ctx, ix, iy, iw, ih, 28)
    ctx.clip()
    scenery.dotted_pattern(ctx, ix, iy, iw, ih, 34, 2.5, (*palette.ORANGE, 0.14))
    ctx.restore()
    # Stitches along the middle of the orange band, between the two outlines.
    stitch = (border + shapes.OUTLINE_WIDTH / 2 - shapes.THIN_OUTLINE_WIDTH / 2) / 2
    shapes.rounded_rect(ctx, x + stitch, y + stitch, pw - 2 * stitch, ph - 2 * stitch, 40 - stitch)
    ctx.set_dash([8, 8])
    ctx.set_source_rgba(1, 1, 1, 0.8)
    ctx.set_line_width(2)
    ctx.stroke()
    ctx.set_dash([])


# Insects: decoration at the corners of the activity screens, at the same places on most of them
# and at others in digit and word writing. Each is drawn off its image's centre (the point the
# game places) so that it sits on a panel's frame or beside it on every screen and never on the
# writing surface: the butterfly left and down (word writing's panel begins at x = 232, digit
# writing's at y = 104 above it), the ladybird high in its image (it stands on word writing's
# panel, whose surface ends at y = 527, and below the screen's top at y = 712), the bee low (the
# big panel's surface begins at y = 109 above it), the dragonfly a little smaller (between digit
# writing's surface at x = 511 and word writing's at x = 793). Serangga3 also stands at x = 982
# in the digit scene, so it stays under 84 px wide.
@image("gfx/Serangga1.png", 110, 100)
def butterfly(ctx, w, h):
    characters.butterfly(ctx, w / 2 - 9, h / 2 + 9, 88)


@image("gfx/Serangga2.png", 100, 90)
def ladybird(ctx, w, h):
    characters.ladybird(ctx, w / 2, 33, 64)


@image("gfx/Serangga3.png", 84, 80)
def bee(ctx, w, h):
    characters.bee(ctx, w / 2 - 4, h / 2 + 13, 64)


@image("gfx/Serangga4.png", 110, 100)
def dragonfly(ctx, w, h):
    characters.dragonfly(ctx, w / 2, h / 2, 71)


def _house(ctx, cx, cy, r):
    s = r * 0.55
    ctx.move_to(cx - s, cy - s * 0.05)
    ctx.line_to(cx, cy - s * 0.95)
    ctx.line_to(cx + s, cy - s * 0.05)
    ctx.close_path()
    shapes.fill_outline(ctx, palette.RED, width=shapes.THIN_OUTLINE_WIDTH)
    shapes.rounded_rect(ctx, cx - s * 0.7, cy - s * 0.15, s * 1.4, s * 1.05, 6)
    shapes.fill_outline(ctx, palette.WHITE, width=shapes.THIN_OUTLINE_WIDTH)
    shapes.rounded_rect(ctx, cx - s * 0.2, cy + s * 0.3, s * 0.4, s * 0.6, 4)
    shapes.fill_outline(ctx, palette.ORANGE, width=3)


@button_pair("gfx/ButtonHome", 110, 110)
def home(ctx, w, fh):
    round_face(ctx, w, fh, palette.BLUE, _house)


def _arrow(direction):
    def draw(ctx, cx, cy, r):
        s = r * 0.55 * direction
        ctx.move_to(cx - s * 0.8, cy - r * 0.2)
        ctx.line_to(cx + s * 0.05, cy - r * 0.2)
        ctx.line_to(cx + s * 0.05, cy - r * 0.48)
        ctx.line_to(cx + s * 0.9, cy)
        ctx.line_to(cx + s * 0.05, cy + r * 0.48)
        ctx.line_to(cx + s * 0.05, cy + r * 0.2)
        ctx.line_to(cx - s * 0.8, cy + r * 0.2)
        ctx.close_path()
        shapes.fill_outline(ctx, palette.WHITE, width=shapes.OUTLINE_WIDTH)
    return draw


@button_pair("gfx/ButtonNext", 120, 120)
def next_button(ctx, w, fh):
    round_face(ctx, w, fh, palette.ORANGE, _arrow(1))


@button_pair("gfx/ButtonPrevious", 120, 120)
def previous_button(ctx, w, fh):
    round_face(ctx, w, fh, palette.ORANGE, _arrow(-1))


def _point(number, colour):
    def draw(ctx, w, h):
        cx, cy, r = w / 2, h / 2, w / 2 - 3
        shapes.circle(ctx, cx, cy, r)
        shapes.fill_outline(ctx, palette.WHITE, width=shapes.THIN_OUTLINE_WIDTH)
        shapes.circle(ctx, cx, cy, r - 6)
        shapes.fill_outline(ctx, colour, None)
        text.label(ctx, str(number), cx, cy, 32, outline_width=3)
    return draw


for _n, _c in enumerate((palette.RED, palette.BLUE, palette.GREEN, palette.PURPLE), start=1):
    image("gfx/Point%d.png" % _n, 56, 56)(_point(_n, _c))
