"""The loading screen's bar. Panel, bar and text stand at (513, 197), (513, 197) and (512, 215):
the text lies over the bar, so its letters are drawn 18 px below the middle of its image to sit
centred on the bar."""
from artkit import image, palette, shapes, text

BAR_W, BAR_H = 440, 44
TRACK_PAD = 5


@image("gfx/PanelLoading.png", 500, 100)
def panel_loading(ctx, w, h):
    shapes.rounded_rect(ctx, 4, 4, w - 8, h - 8, (h - 8) / 2)
    shapes.fill_outline(ctx, shapes.vertical_gradient(4, h - 4, palette.WHITE, palette.CREAM))
    # The empty track the bar fills, centred like the bar.
    tw, th = BAR_W + 2 * TRACK_PAD, BAR_H + 2 * TRACK_PAD
    shapes.rounded_rect(ctx, (w - tw) / 2, (h - th) / 2, tw, th, th / 2)
    shapes.fill_outline(ctx, palette.hex_colour("#D9D2EA"), width=shapes.THIN_OUTLINE_WIDTH)


@image("gfx/BarLoading.png", BAR_W, BAR_H)
def bar_loading(ctx, w, h):
    shapes.rounded_rect(ctx, 0, 0, w, h, h / 2)
    ctx.save()
    ctx.clip_preserve()
    ctx.set_source(shapes.vertical_gradient(0, h, palette.lighter(palette.GREEN, 0.3), palette.GRASS_DARK))
    ctx.fill()
    # Candy stripes.
    ctx.set_source_rgba(1, 1, 1, 0.25)
    x = -h
    while x < w + h:
        ctx.move_to(x, h)
        ctx.line_to(x + h * 0.6, 0)
        ctx.line_to(x + h * 0.6 + 16, 0)
        ctx.line_to(x + 16, h)
        ctx.close_path()
        x += 40
    ctx.fill()
    shapes.rounded_rect(ctx, 10, 5, w - 20, h * 0.28, h * 0.14)
    ctx.set_source_rgba(1, 1, 1, 0.45)
    ctx.fill()
    ctx.restore()


@image("gfx/TextLoading.png", 300, 100)
def text_loading(ctx, w, h):
    text.label(ctx, "Memuat...", w / 2, h / 2 + (215 - 197), 34, fill=palette.WHITE, outline_width=4.5)
