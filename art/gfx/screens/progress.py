"""The parents' progress: its place on the settings screen (the right half: the teaching aids'
switches, the way to the progress page and the clear button with its confirmation) and the
progress page itself.

Settings, right half (design points): the panel at (765, 470), 430 x 340 (x 550..980,
y 300..640), beside the sticker picture (x 46..466) and under the top row (y 650 up); its three
switch rows at y = 532, 464, 396 with the switch at x = 888; under it, as the sticker button
under the sticker picture, "Lihat Kemajuan" at (765, 246) and "Hapus Kemajuan" at (765, 160).
(A panel as tall as the picture with the buttons on it, 430 x 500, and one of 430 x 300 both
made the atlas keep a third page on the menu after two rounds of every screen, the texture
check of tests/quality; 430 x 340 does not. Check it again after changing these sizes.) The confirmation panel at (512, 400) covers the middle of the
screen; its hold button (ring of 150 px) at (640, 340), "Batal" at (380, 340).

Progress page: the panel at (512, 352), 1000 x 640 (y 32..672); the title ribbon at (512, 712)
between the top corners; the Back button at (964, 709). Rows of characters with their star
strips under them: digits at y = 632, uppercase at 574 and 519, lowercase at 453 and 398 (the
letters 8 higher, over their descenders), the words of colours, fruits and animals at 332, 280
and 228; cells 62 apart from x = 190
(characters) or 84 apart from x = 200 (words). The last seven days stand as bars on the
baseline y = 88, 72 points at most, 66 apart from x = 240; the legend of the stars on the right.
"""
from artkit import button_pair, image, palette, shapes, text
from artkit.buttons import pill_face, round_face
from artkit.layout import DIM

INK = palette.darker(palette.PURPLE, 0.4)

# --- settings, right half ----------------------------------------------------------------------

AIDS_X, AIDS_Y, AIDS_W, AIDS_H = 765, 470, 430, 340
AID_ROWS = ((532, "Contoh goresan"), (464, "Petunjuk salah"), (396, "Catat kemajuan"))
SWITCH_X = 888


def _aids_xy(x, y):
    return x - (AIDS_X - AIDS_W / 2), (AIDS_Y + AIDS_H / 2) - y


def _panel(ctx, w, h, colour, radius=34):
    shapes.rounded_rect(ctx, 4, 12, w - 8, h - 16, radius)
    ctx.set_source_rgba(*palette.OUTLINE, 0.3)
    ctx.fill()
    shapes.rounded_rect(ctx, 4, 4, w - 8, h - 16, radius)
    shapes.fill_outline(ctx, shapes.vertical_gradient(4, h, palette.lighter(colour, 0.45),
                                                       palette.lighter(colour, 0.15)))
    border = 12
    shapes.rounded_rect(ctx, 4 + border, 4 + border, w - 8 - 2 * border, h - 16 - 2 * border, radius - 8)
    shapes.fill_outline(ctx, palette.CREAM, width=shapes.THIN_OUTLINE_WIDTH)


@image("gfx/PanelBantuan.png", AIDS_W, AIDS_H)
def panel_bantuan(ctx, w, h):
    _panel(ctx, w, h, palette.TEAL)
    text.label(ctx, "Bantuan Belajar", w / 2, 48, 34, fill=palette.darker(palette.TEAL, 0.35), outline=None,
               max_width=w - 60)
    for y, words in AID_ROWS:
        x, iy = _aids_xy(585, y)
        cx, cy = _aids_xy(SWITCH_X, y)
        shapes.rounded_rect(ctx, 30, iy - 28, w - 60, 56, 20)
        ctx.set_source_rgba(*palette.TEAL, 0.12)
        ctx.fill()
        size = text.fit_size(ctx, words, 28, cx - x - 70)
        text.set_font(ctx, size)
        ext = ctx.text_extents(words)
        text.label(ctx, words, x + ext.width / 2 + ext.x_bearing, iy, size, fill=INK, outline=None)


def _switch(on):
    def draw(ctx, w, h):
        r = (h - 8) / 2
        shapes.rounded_rect(ctx, 4, 4, w - 8, h - 8, r)
        shapes.fill_outline(ctx, palette.GREEN if on else palette.GREY, width=shapes.THIN_OUTLINE_WIDTH)
        knob_x = w - 4 - r if on else 4 + r
        shapes.circle(ctx, knob_x, h / 2, r - 5)
        shapes.fill_outline(ctx, palette.WHITE, width=shapes.THIN_OUTLINE_WIDTH)
        shapes.gloss(ctx, knob_x - r * 0.25, h / 2 - r * 0.35, r * 0.3, r * 0.15, alpha=0.6)
        # A tick when on, a bar when off, on the free side: not only the colour tells.
        mark_x = 4 + r if on else w - 4 - r
        ctx.set_source_rgb(*palette.WHITE)
        ctx.set_line_width(5)
        if on:
            ctx.move_to(mark_x - 9, h / 2)
            ctx.line_to(mark_x - 2, h / 2 + 7)
            ctx.line_to(mark_x + 10, h / 2 - 8)
        else:
            ctx.move_to(mark_x - 8, h / 2)
            ctx.line_to(mark_x + 8, h / 2)
        ctx.stroke()
    return draw


# 62 points high on screen: a button a child or a parent taps is at least 60 across; the rows are
# 68 apart.
image("gfx/SaklarNyala.png", 104, 66)(_switch(True))
image("gfx/SaklarMati.png", 104, 66)(_switch(False))


def _stars_icon(ctx, cx, cy, r):
    for dx, dy, s in ((-0.45, 0.15, 0.42), (0.05, -0.2, 0.5), (0.5, 0.15, 0.42)):
        shapes.star(ctx, cx + dx * r, cy + dy * r, s * r, roundness=0.3)
        shapes.fill_outline(ctx, palette.YELLOW, width=3)


def _bin_icon(ctx, cx, cy, r):
    shapes.rounded_rect(ctx, cx - r * 0.42, cy - r * 0.35, r * 0.84, r * 0.95, 5)
    shapes.fill_outline(ctx, palette.WHITE, width=3)
    shapes.rounded_rect(ctx, cx - r * 0.6, cy - r * 0.55, r * 1.2, r * 0.22, 4)
    shapes.fill_outline(ctx, palette.WHITE, width=3)


@button_pair("gfx/ButtonKemajuan", 300, 84)
def kemajuan(ctx, w, fh):
    pill_face(ctx, w, fh, palette.GREEN, "Lihat Kemajuan", size=30, icon=_stars_icon, icon_space=60)


@button_pair("gfx/ButtonHapusKemajuan", 300, 72)
def hapus_kemajuan(ctx, w, fh):
    pill_face(ctx, w, fh, palette.RED, "Hapus Kemajuan", size=26, icon=_bin_icon, icon_space=52)


@image("gfx/PanelHapus.png", 640, 340)
def panel_hapus(ctx, w, h):
    _panel(ctx, w, h, palette.RED)
    text.label(ctx, "Hapus semua kemajuan?", w / 2, 62, 38, fill=palette.darker(palette.RED, 0.4), outline=None,
               max_width=w - 80)
    text.label(ctx, "Tekan dan tahan tombol merah sampai penuh.", w / 2, 108, 22, fill=INK, outline=None,
               max_width=w - 80)


@image("gfx/TombolTahan.png", 150, 150)
def tombol_tahan(ctx, w, h):
    # A round red button inside the ring that fills while it is held.
    shapes.circle(ctx, w / 2, h / 2 + 4, 52)
    ctx.set_source_rgba(*palette.OUTLINE, 0.3)
    ctx.fill()
    shapes.circle(ctx, w / 2, h / 2, 52)
    shapes.fill_outline(ctx, shapes.vertical_gradient(h / 2 - 52, h / 2 + 52, palette.lighter(palette.RED, 0.2),
                                                       palette.darker(palette.RED, 0.1)))
    _bin_icon(ctx, w / 2, h / 2 + 4, 30)
    shapes.gloss(ctx, w / 2 - 18, h / 2 - 30, 16, 7, alpha=0.5)


@image("gfx/CincinTahan.png", 150, 150)
def cincin_tahan(ctx, w, h):
    # The ring that fills round the hold button (a radial progress bar over it).
    ctx.arc(w / 2, h / 2, 66, 0, 6.2832)
    ctx.set_source_rgb(*palette.OUTLINE)
    ctx.set_line_width(18)
    ctx.stroke()
    ctx.arc(w / 2, h / 2, 66, 0, 6.2832)
    ctx.set_source_rgb(*palette.YELLOW)
    ctx.set_line_width(10)
    ctx.stroke()


@button_pair("gfx/ButtonBatal", 200, 80)
def batal(ctx, w, fh):
    pill_face(ctx, w, fh, palette.BLUE, "Batal", size=34)


# --- the progress page ---------------------------------------------------------------------------

PAGE_X, PAGE_Y, PAGE_W, PAGE_H = 512, 352, 1000, 640
ROW_HEADINGS = ((632, "Angka"), (546, "Huruf Besar"), (433, "Huruf Kecil"), (332, "Warna"), (280, "Buah"),
                (228, "Hewan"))
DAYS_X0, DAYS_STEP, DAYS_BASE, DAYS_TOP = 240, 66, 88, 72
DAY_NAMES = ("-6", "-5", "-4", "-3", "-2", "-1", "Hari ini")


def _page_xy(x, y):
    return x - (PAGE_X - PAGE_W / 2), (PAGE_Y + PAGE_H / 2) - y


@image("gfx/PanelKemajuan.png", PAGE_W, PAGE_H)
def panel_kemajuan(ctx, w, h):
    _panel(ctx, w, h, palette.PURPLE)
    for y, words in ROW_HEADINGS:
        _, iy = _page_xy(0, y)
        text.label(ctx, words, 88, iy, 20, fill=INK, outline=None, max_width=120)
    # The rows' bands.
    # Each holds its rows' letters and star strips with 6 points to spare (the lowercase band
    # its descenders too); 4 points apart.
    for top, bottom in ((648, 594), (590, 481), (477, 360), (356, 192)):
        _, y0 = _page_xy(0, top)
        _, y1 = _page_xy(0, bottom)
        shapes.rounded_rect(ctx, 156, y0, w - 186, y1 - y0, 18)
        ctx.set_source_rgba(*palette.PURPLE, 0.08)
        ctx.fill()
    # The seven days: a baseline, the names under it.
    _, base = _page_xy(0, DAYS_BASE)
    text.label(ctx, "7 hari", 88, base - 46, 20, fill=INK, outline=None, max_width=120)
    text.label(ctx, "terakhir", 88, base - 22, 20, fill=INK, outline=None, max_width=120)
    x0, _ = _page_xy(DAYS_X0 - 40, 0)
    x1, _ = _page_xy(DAYS_X0 + 6 * DAYS_STEP + 40, 0)
    ctx.move_to(x0, base)
    ctx.line_to(x1, base)
    ctx.set_source_rgb(*INK)
    ctx.set_line_width(3)
    ctx.stroke()
    for i, name in enumerate(DAY_NAMES):
        cx, _ = _page_xy(DAYS_X0 + i * DAYS_STEP, 0)
        text.label(ctx, name, cx, base + 13, 15, fill=INK, outline=None, max_width=DAYS_STEP - 4)
    # The legend: what the stars and the mark mean.
    lx, _ = _page_xy(716, 0)
    for n, (y, words) in enumerate(((172, "pernah benar"), (145, "benar sekali coba"),
                                    (118, "3 kali benar sekali coba"))):
        _, iy = _page_xy(0, y)
        for k in range(n + 1):
            shapes.star(ctx, lx + k * 20, iy, 9, roundness=0.3)
            shapes.fill_outline(ctx, palette.YELLOW, width=2)
        text.set_font(ctx, 16)
        ext = ctx.text_extents(words)
        text.label(ctx, words, lx + 62 + ext.width / 2, iy, 16, fill=INK, outline=None)
    _, iy = _page_xy(0, 91)
    _often_wrong_mark(ctx, lx + 10, iy, 11)
    text.set_font(ctx, 16)
    ext = ctx.text_extents("sering salah")
    text.label(ctx, "sering salah", lx + 62 + ext.width / 2, iy, 16, fill=INK, outline=None)


@image("gfx/TitleKemajuan.png", 480, 66)
def title_kemajuan(ctx, w, h):
    shapes.rounded_rect(ctx, 4, 4, w - 8, h - 8, (h - 8) / 2)
    shapes.fill_outline(ctx, palette.PURPLE)
    text.label(ctx, "Kemajuan Belajar", w / 2, h / 2, 34, max_width=w - 40, shadow=3)


def _star_strip(filled):
    # Narrower than the 62 points between two characters, so that the strips stay apart.
    def draw(ctx, w, h):
        for k in range(3):
            shapes.star(ctx, 8 + k * 16, h / 2, 7, roundness=0.3)
            shapes.fill_outline(ctx, palette.YELLOW if k < filled else palette.lighter(palette.GREY, 0.4), width=1.8)
    return draw


for _filled in range(4):
    image("gfx/Bintang%d.png" % _filled, 48, 16)(_star_strip(_filled))


def _often_wrong_mark(ctx, cx, cy, r):
    shapes.circle(ctx, cx, cy, r)
    shapes.fill_outline(ctx, palette.ORANGE, width=2.5)
    text.label(ctx, "!", cx, cy, r * 1.5, fill=palette.WHITE, outline=None)


@image("gfx/TandaSering.png", 26, 26)
def tanda_sering(ctx, w, h):
    _often_wrong_mark(ctx, w / 2, h / 2, 10.5)


@image("gfx/BatangHari.png", 40, 96)
def batang_hari(ctx, w, h):
    # Shown with its anchor at the bottom, scaled upwards by the day's share of the best day.
    shapes.rounded_rect(ctx, 3, 3, w - 6, h - 4, 10)
    shapes.fill_outline(ctx, shapes.vertical_gradient(3, h, palette.lighter(palette.GREEN, 0.2), palette.GREEN),
                        width=3)


PREVIEW = {
    "settings_aids": [("gfx/Background.png", 512, 384, 1, 0), (DIM, 0, 0, 1, 0),
                      ("gfx/SettingSticker.png", 256, 424, 1, 0), ("gfx/PanelBantuan.png", AIDS_X, AIDS_Y, 1, 0)]
                     + [("gfx/SaklarNyala.png", SWITCH_X, y, 1, 0) for y, _ in AID_ROWS]
                     + [("gfx/ButtonKemajuan1.png", 765, 246, 1, 0), ("gfx/ButtonHapusKemajuan1.png", 765, 160, 1, 0)],
    # The settings' dark layer and the question's own (110, near enough).
    "clear_confirmation": [("gfx/Background.png", 512, 384, 1, 0), (DIM, 0, 0, 1, 0), (DIM, 0, 0, 1, 0),
                           ("gfx/PanelHapus.png", 512, 400, 1, 0),
                           ("gfx/TombolTahan.png", 640, 340, 1, 0), ("gfx/ButtonBatal1.png", 380, 340, 1, 0)],
    "progress": [("gfx/Background.png", 512, 384, 1, 0), (DIM, 0, 0, 1, 0),
                 ("gfx/PanelKemajuan.png", PAGE_X, PAGE_Y, 1, 0), ("gfx/TitleKemajuan.png", 512, 712, 1, 0),
                 ("gfx/ButtonBack1.png", 964, 709, 1, 0)],
}
