"""The confetti that bursts from the word band when a word is finished (`WordCelebration` in the
game): ribbons in the palette's bright colours, a few round dots and stars. The game throws them
over the screen at 0.9-1.3 and spins them, so each piece is small, bold and readable at any
angle: a thin dark outline, a light edge on top, no detail that would flicker while it turns.
"""
from artkit import image, palette, shapes

PIECE_OUTLINE = 2.5

RIBBON_COLOURS = (palette.RED, palette.YELLOW, palette.BLUE, palette.GREEN, palette.PURPLE, palette.PINK)


def _ribbon(colour):
    def draw(ctx, w, h):
        shapes.rounded_rect(ctx, 2, 2, w - 4, h - 4, 4)
        shapes.fill_outline(ctx, shapes.vertical_gradient(2, h - 2, palette.lighter(colour, 0.25), colour),
                            width=PIECE_OUTLINE)
    return draw


for _n, _colour in enumerate(RIBBON_COLOURS, start=1):
    image("gfx/Konfeti%d.png" % _n, 36, 18)(_ribbon(_colour))


@image("gfx/Konfeti7.png", 24, 24)
def dot(ctx, w, h):
    shapes.circle(ctx, w / 2, h / 2, w / 2 - 2)
    shapes.fill_outline(ctx, shapes.vertical_gradient(2, h - 2, palette.lighter(palette.TEAL, 0.3), palette.TEAL),
                        width=PIECE_OUTLINE)


@image("gfx/Konfeti8.png", 38, 38)
def star(ctx, w, h):
    shapes.star(ctx, w / 2, h / 2 + 1, w / 2 - 3, roundness=0.3)
    shapes.fill_outline(ctx, palette.YELLOW, width=PIECE_OUTLINE)
