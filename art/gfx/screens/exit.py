"""The exit question: its text and the Close, Later and Review buttons.

Close rests at (930, 693) and (939, 710), Later at (130, 720): both keep inside the top corners.
Review stands at (512, 194) on the lower part of the panel.
"""
from artkit import button_pair, image, palette, shapes, text
from artkit.buttons import pill_face, round_face


@image("gfx/TextExit.png", 540, 130)
def text_exit(ctx, w, h):
    ink = palette.darker(palette.PURPLE, 0.35)
    text.label(ctx, "Apakah kamu", w / 2, 36, 50, fill=ink, outline=palette.WHITE, outline_width=3, max_width=520)
    text.label(ctx, "ingin keluar?", w / 2, 96, 50, fill=ink, outline=palette.WHITE, outline_width=3, max_width=520)


def _cross(ctx, cx, cy, r):
    s = r * 0.38
    for dx in (-1, 1):
        ctx.move_to(cx - s, cy - dx * s)
        ctx.line_to(cx + s, cy + dx * s)
    ctx.set_line_width(r * 0.36)
    ctx.set_source_rgb(*palette.OUTLINE)
    ctx.stroke_preserve()
    ctx.set_line_width(r * 0.36 - shapes.OUTLINE_WIDTH * 2)
    ctx.set_source_rgb(1, 1, 1)
    ctx.stroke()


@button_pair("gfx/ButtonClose", 100, 100)
def close(ctx, w, fh):
    round_face(ctx, w, fh, palette.RED, _cross)


# The button the game's code calls Later answers the panel's question, "Apakah kamu ingin
# keluar?", and ends the game: it says so.
@button_pair("gfx/ButtonNantiSaja", 230, 80)
def nanti_saja(ctx, w, fh):
    pill_face(ctx, w, fh, palette.ORANGE, "Ya, Keluar", size=34)


def _star_icon(ctx, cx, cy, r):
    shapes.star(ctx, cx, cy + 2, r, r * 0.5, roundness=0.4)
    shapes.fill_outline(ctx, palette.YELLOW, width=shapes.THIN_OUTLINE_WIDTH)


@button_pair("gfx/ButtonReview", 300, 100)
def review(ctx, w, fh):
    pill_face(ctx, w, fh, palette.GREEN, "Beri Nilai", size=40, icon=_star_icon, icon_space=70)
