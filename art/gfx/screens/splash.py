"""The maker's splash and logo, and the game's own splash."""
import math

from artkit import characters, image, palette, scenery, shapes, text
from artkit.layout import SCREEN_H, SCREEN_W

TAMAREK_ORANGE = palette.hex_colour("#FF8A3D")
MONKEY = palette.hex_colour("#A5653A")
MONKEY_FACE = palette.hex_colour("#FFE2BE")


def tamarek_badge(ctx, cx, cy, r, line=shapes.OUTLINE_WIDTH):
    """The maker's emblem: a little tamarin monkey's face on an orange disc."""
    shapes.circle(ctx, cx, cy, r)
    shapes.fill_outline(ctx, shapes.vertical_gradient(cy - r, cy + r, palette.lighter(TAMAREK_ORANGE, 0.3),
                                                       TAMAREK_ORANGE), width=line)
    head = r * 0.56
    hy = cy + r * 0.06
    for s in (-1, 1):
        shapes.circle(ctx, cx + s * head * 1.02, hy - head * 0.1, head * 0.36)
        shapes.fill_outline(ctx, MONKEY, width=line * 0.7)
        shapes.circle(ctx, cx + s * head * 1.02, hy - head * 0.1, head * 0.2)
        ctx.set_source_rgb(*MONKEY_FACE)
        ctx.fill()
    shapes.circle(ctx, cx, hy, head)
    shapes.fill_outline(ctx, MONKEY, width=line * 0.8)
    # A curl of hair on top of the head.
    ctx.move_to(cx - head * 0.1, hy - head * 0.95)
    ctx.curve_to(cx - head * 0.05, hy - head * 1.35, cx + head * 0.4, hy - head * 1.3, cx + head * 0.3, hy - head * 1.05)
    ctx.curve_to(cx + head * 0.22, hy - head * 0.92, cx + head * 0.05, hy - head * 1.02, cx + head * 0.12, hy - head * 1.12)
    ctx.set_line_width(line * 2.6)
    ctx.set_source_rgb(*palette.OUTLINE)
    ctx.stroke_preserve()
    ctx.set_line_width(line * 1.2)
    ctx.set_source_rgb(*MONKEY)
    ctx.stroke()
    shapes.ellipse(ctx, cx, hy + head * 0.15, head * 0.75, head * 0.66)
    shapes.fill_outline(ctx, MONKEY_FACE, None)
    for s in (-1, 1):
        shapes.circle(ctx, cx + s * head * 0.3, hy - head * 0.02, head * 0.12)
        ctx.set_source_rgb(*palette.OUTLINE)
        ctx.fill()
        shapes.circle(ctx, cx + s * head * 0.3 - head * 0.04, hy - head * 0.06, head * 0.04)
        ctx.set_source_rgb(1, 1, 1)
        ctx.fill()
    ctx.arc(cx, hy + head * 0.3, head * 0.25, math.pi * 0.15, math.pi * 0.85)
    ctx.set_source_rgb(*palette.OUTLINE)
    ctx.set_line_width(max(2, line * 0.6))
    ctx.stroke()


@image("gfx/SplashTamarek.png", SCREEN_W, SCREEN_H)
def splash_tamarek(ctx, w, h):
    ctx.rectangle(0, 0, w, h)
    ctx.set_source(shapes.vertical_gradient(0, h, palette.hex_colour("#FFFDF6"), palette.hex_colour("#FFEBD2")))
    ctx.fill()
    scenery.dotted_pattern(ctx, 0, 0, w, h, 48, 4, (*TAMAREK_ORANGE, 0.12))
    tamarek_badge(ctx, w / 2, 300, 150, line=8)
    text.label(ctx, "tamarek", w / 2, 540, 110, fill=TAMAREK_ORANGE, outline_width=8, shadow=6)
    text.label(ctx, "aplikasi ceria untuk anak", w / 2, 640, 34, fill=palette.OUTLINE, outline=None)


@image("gfx/LogoTamarek.png", 76, 56)
def logo_tamarek(ctx, w, h):
    # Stands in the top-right corner at (983, 737): it must stay within 41 points of the right
    # edge and 31 of the top. The word as large as that leaves room for (it was 13 points).
    tamarek_badge(ctx, w / 2, 15, 12, line=2.5)
    text.label(ctx, "tamarek", w / 2, 41, 21, fill=palette.WHITE, outline_width=3, max_width=w - 6)


@image("gfx/SplashZumira.png", SCREEN_W, SCREEN_H)
def splash_zumira(ctx, w, h):
    scenery.sky(ctx, w, h)
    ctx.set_source(scenery.radial_glow(w / 2, 330, 420, palette.WHITE, 0.7))
    ctx.paint()
    scenery.cloud(ctx, 150, 140, 60)
    scenery.cloud(ctx, 870, 120, 50)
    scenery.hill(ctx, w, h, 640, 28, ((800, 1.0), (350, 0.3)), palette.GRASS)
    characters.zumira(ctx, w / 2, 420, 150, wave_deg=30)
    text.playful_word(ctx, "Ayo Menulis!", w / 2, 140, 96,
                      (palette.RED, palette.ORANGE, palette.YELLOW, palette.GREEN, palette.BLUE, palette.PURPLE),
                      max_width=760)
    text.label(ctx, "bersama Zumira", w / 2, 705, 44, fill=palette.WHITE, shadow=4)
