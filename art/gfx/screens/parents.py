"""The parents' area: the gate (its panel, clues, answers and buttons), the settings page and
the usage report.

Gate layout (design points): the panel at (512, 484) is 880 x 300 (y 334..634), its body from
x = 150 to 952 so that the butterfly at (84, 504) stays in sight and from y = 378 up, so that
the Choose buttons (y = 310, tops at y = 368) stand below it on the big panel; the clues rest
at y = 592 on its upper part, the answer slots at (300|512|724, 482) in the middle, Undo at
(856, 502) on its right, the two lines of instructions under the slots. The ladybird of the
gate (Serangga2 at (511, 712)) stands on the title ribbon, whose words run below its feet.

The clues are words only: the ordinal of a letter in the alphabet ("huruf ketiga"), never the
letter itself, a number, dots or anything else a child could count or match against the
buttons. See docs/ART_STYLE.md, "The parents' gate".
"""
import math

from artkit import button_pair, characters, image, palette, scenery, shapes, text
from artkit.buttons import draw_button, pill_face, round_face
from artkit.layout import DIM, OFF_EDGE

GATE_INK = palette.darker(palette.PURPLE, 0.4)
CHOOSE_COLOUR = palette.TEAL
LETTERS = "ABCDE"
# The clue for value v names the v-th letter of the alphabet, in words.
ORDINALS = ("pertama", "kedua", "ketiga", "keempat", "kelima")

PANEL_W, PANEL_H = 880, 300
PANEL_LEFT, PANEL_TOP = 512 - PANEL_W // 2, 484 + PANEL_H // 2   # design x of the left edge, y of the top
BODY_LEFT = 150                    # design x where the panel's body begins
BODY_BOTTOM = 378                  # design y where it ends
SLOT_XS = (300, 512, 724)
SLOT_Y = 482
SLOT = 100
CLUE_W, CLUE_H = 210, 66
TILE = 88


def _panel_xy(x, y):
    """Image coordinates in the gate panel of the design point (x, y)."""
    return x - PANEL_LEFT, PANEL_TOP - y


# --- the gate -------------------------------------------------------------------------------

@image("gfx/PanelPersetujuan.png", PANEL_W, PANEL_H)
def panel_persetujuan(ctx, w, h):
    # The body starts at design x = 150, right of the butterfly (Serangga1, x 29..139), which is
    # drawn before the panel; the image stays centred on (512, 484) and keeps Undo on its body.
    # Its body ends at design y = BODY_BOTTOM, clear above the row of letter buttons (y = 310,
    # 58 either way), which stand on the big panel below it rather than across its edge. A
    # pale card with a thin edge, not a second framed panel inside the first.
    left = BODY_LEFT - PANEL_LEFT
    x, y, pw = left, 4, w - 4 - left
    ph = PANEL_TOP - BODY_BOTTOM - y
    shapes.rounded_rect(ctx, x, y + 6, pw, ph, 30)
    ctx.set_source_rgba(*palette.OUTLINE, 0.12)
    ctx.fill()
    shapes.rounded_rect(ctx, x, y, pw, ph, 30)
    shapes.fill_outline(ctx, shapes.vertical_gradient(y, y + ph, palette.WHITE, palette.lighter(palette.PURPLE, 0.85)),
                        outline=palette.lighter(palette.PURPLE, 0.1), width=shapes.THIN_OUTLINE_WIDTH)
    # An empty place under each clue, where the entered letter appears.
    for sx in SLOT_XS:
        cx, cy = _panel_xy(sx, SLOT_Y)
        shapes.rounded_rect(ctx, cx - SLOT / 2, cy - SLOT / 2, SLOT, SLOT, 22)
        ctx.set_source_rgba(*palette.PURPLE, 0.12)
        ctx.fill_preserve()
        ctx.set_dash([12, 8])
        ctx.set_source_rgb(*palette.lighter(palette.PURPLE, 0.2))
        ctx.set_line_width(4)
        ctx.stroke()
        ctx.set_dash([])
    # Small arrows from each clue down to its place.
    for clue_x, sx in zip((280, 512, 744), SLOT_XS):
        ax, _ = _panel_xy((clue_x + sx) / 2, 0)
        top = PANEL_TOP - 592 + CLUE_H / 2 + 2
        ctx.move_to(ax - 9, top)
        ctx.line_to(ax + 9, top)
        ctx.line_to(ax, top + 12)
        ctx.close_path()
        ctx.set_source_rgb(*palette.lighter(palette.PURPLE, 0.1))
        ctx.fill()
    # The instructions, for a grown-up who reads Indonesian.
    for line, design_y in (("Setiap petunjuk menyebut urutan huruf dalam abjad.", 418),
                           ("Tekan hurufnya dari kiri ke kanan, lalu tekan Buka.", 396)):
        _, ly = _panel_xy(0, design_y)
        lx, _ = _panel_xy(512, 0)
        text.label(ctx, line, lx, ly, 21, fill=GATE_INK, outline=None, max_width=2 * (lx - left) - 40)


def _clue(words):
    def draw(ctx, w, h):
        shapes.rounded_rect(ctx, 3, 3, w - 6, h - 6, 20)
        shapes.fill_outline(ctx, palette.WHITE, width=shapes.THIN_OUTLINE_WIDTH)
        # One size for all five, the one at which the longest fits: a clue's size tells nothing.
        size = min(text.fit_size(ctx, "huruf " + o, 31, w - 28) for o in ORDINALS)
        text.label(ctx, words, w / 2, h / 2 + 1, size, fill=GATE_INK, outline=None)
    return draw


for _value, _ordinal in enumerate(ORDINALS, start=1):
    image("gfx/Quest%d.png" % _value, CLUE_W, CLUE_H)(_clue("huruf " + _ordinal))


def _letter_tile(ctx, w, h, letter, colour):
    shapes.rounded_rect(ctx, 4, 4, w - 8, h - 8, 22)
    shapes.fill_outline(ctx, shapes.vertical_gradient(4, h - 4, palette.lighter(colour, 0.25),
                                                       palette.darker(colour, 0.08)))
    shapes.gloss(ctx, w * 0.38, h * 0.2, w * 0.22, h * 0.07, alpha=0.5)
    text.label(ctx, letter, w / 2, h / 2, h * 0.55, shadow=3)


# What was entered, in the place under a clue: the letter of the button pressed.
for _value, _letter in enumerate(LETTERS, start=1):
    image("gfx/Text%d.png" % _value, TILE, TILE)(
        lambda ctx, w, h, letter=_letter: _letter_tile(ctx, w, h, letter, palette.ORANGE))


# All five Choose buttons share one colour: nothing but the letter tells them apart.
for _letter in LETTERS:
    button_pair("gfx/ButtonChoose" + _letter, 110, 116)(
        lambda ctx, w, fh, letter=_letter: _letter_tile(ctx, w, fh, letter, CHOOSE_COLOUR))


def _undo_arrow(ctx, cx, cy, r):
    # A turn-back arrow: over the top from right to left, head pointing down on the left.
    a = r * 0.36
    oy = cy + r * 0.08
    ctx.new_path()
    ctx.move_to(cx + a, oy + r * 0.28)
    ctx.line_to(cx + a, oy)
    ctx.arc_negative(cx, oy, a, 0, math.pi)
    for width, colour in ((r * 0.26, palette.OUTLINE), (r * 0.26 - 2 * shapes.THIN_OUTLINE_WIDTH, palette.WHITE)):
        ctx.set_line_width(width)
        ctx.set_source_rgb(*colour)
        ctx.stroke_preserve()
    ctx.new_path()
    hx, hy = cx - a, oy - r * 0.02
    ctx.move_to(hx - r * 0.3, hy)
    ctx.line_to(hx + r * 0.3, hy)
    ctx.line_to(hx, hy + r * 0.36)
    ctx.close_path()
    shapes.fill_outline(ctx, palette.WHITE, width=shapes.THIN_OUTLINE_WIDTH)


@button_pair("gfx/ButtonUndo", 96, 104)
def undo(ctx, w, fh):
    round_face(ctx, w, fh, palette.ORANGE, _undo_arrow)


def _padlock(open_):
    def draw(ctx, cx, cy, r):
        body_w, body_h = r * 1.1, r * 0.85
        ctx.new_path()
        shift = -r * 0.35 if open_ else 0
        ctx.arc(cx + shift, cy - r * 0.05, r * 0.38, math.pi, 2 * math.pi)
        if open_:
            ctx.rel_line_to(0, r * 0.05)
        else:
            ctx.rel_line_to(0, r * 0.25)
        ctx.move_to(cx + shift - r * 0.38, cy - r * 0.05)
        ctx.rel_line_to(0, r * 0.25)
        ctx.set_line_width(r * 0.22)
        ctx.set_source_rgb(*palette.OUTLINE)
        ctx.stroke_preserve()
        ctx.set_line_width(r * 0.22 - 6)
        ctx.set_source_rgb(*palette.CREAM)
        ctx.stroke()
        shapes.rounded_rect(ctx, cx - body_w / 2, cy + r * 0.1, body_w, body_h * 0.8, r * 0.18)
        shapes.fill_outline(ctx, palette.YELLOW, width=shapes.THIN_OUTLINE_WIDTH)
        shapes.circle(ctx, cx, cy + r * 0.42, r * 0.1)
        ctx.set_source_rgb(*palette.OUTLINE)
        ctx.fill()
    return draw


@button_pair("gfx/ButtonBuka", 230, 92)
def buka(ctx, w, fh):
    pill_face(ctx, w, fh, palette.GREEN, "Buka", size=42, icon=_padlock(True), icon_space=62)


# Open before the answer is right: grey, padlock shut, and no shadow of a raised button.
@image("gfx/ButtonBuka0.png", 230, 92)
def buka_disabled(ctx, w, h):
    def face(c, fw, fh):
        pill_face(c, fw, fh, palette.GREY, "Buka", size=42, icon=_padlock(False), icon_space=62)
    draw_button(ctx, w, h, face, pressed=True)


def _ribbon(ctx, w, h, colour, words, gap=0, size=38):
    """A title ribbon with folded ends; `gap` px in the middle stay free of words."""
    fold = 26
    ctx.move_to(0, 12)
    ctx.line_to(fold + 10, 12)
    ctx.line_to(fold + 10, h - 2)
    ctx.line_to(0, h - 2)
    ctx.line_to(14, (h + 10) / 2)
    ctx.close_path()
    shapes.fill_outline(ctx, palette.darker(colour, 0.25), width=shapes.THIN_OUTLINE_WIDTH)
    ctx.move_to(w, 12)
    ctx.line_to(w - fold - 10, 12)
    ctx.line_to(w - fold - 10, h - 2)
    ctx.line_to(w, h - 2)
    ctx.line_to(w - 14, (h + 10) / 2)
    ctx.close_path()
    shapes.fill_outline(ctx, palette.darker(colour, 0.25), width=shapes.THIN_OUTLINE_WIDTH)
    shapes.rounded_rect(ctx, fold, 3, w - 2 * fold, h - 16, 14)
    shapes.fill_outline(ctx, shapes.vertical_gradient(3, h - 13, palette.lighter(colour, 0.2), colour),
                        width=shapes.THIN_OUTLINE_WIDTH + 1)
    shapes.gloss(ctx, w * 0.3, 11, w * 0.16, 3, alpha=0.5)
    cy = (h - 10) / 2
    if gap and len(words) == 2:
        left_end, right_start = (w - gap) / 2, (w + gap) / 2
        text.label(ctx, words[0], (fold + 14 + left_end) / 2, cy, size,
                   max_width=left_end - fold - 24, shadow=3)
        text.label(ctx, words[1], (right_start + w - fold - 14) / 2, cy, size,
                   max_width=w - fold - 24 - right_start, shadow=3)
    else:
        text.label(ctx, " ".join(words), w / 2, cy, size, max_width=w - 2 * fold - 40, shadow=3)


# The ladybird of the gate stands on the title: it reaches down to y = 669 of the screen, the
# image's row 32, so the ribbon fills the rows below (its top just under the feet) and keeps its
# words in one piece.
TITLE_TOP = 26


@image("gfx/TitleKhususOrangTua.png", 620, 66)
def title_khusus(ctx, w, h):
    ctx.save()
    ctx.translate(0, TITLE_TOP)
    _ribbon(ctx, w, h - TITLE_TOP, palette.PURPLE, ("Khusus Orang Tua",), size=25)
    ctx.restore()


# --- the settings page ---------------------------------------------------------------------

@image("gfx/List.png", 1040, 118)
def strip(ctx, w, h):
    # The bottom strip as drawn (scallops up); the top strip is this rotated 180 degrees.
    body_top = 22
    colour = palette.TEAL
    ctx.move_to(0, h + 4)
    ctx.line_to(0, body_top)
    bump = 40
    for i in range(int(w / bump) + 1):
        x0 = i * bump
        ctx.curve_to(x0 + bump * 0.2, body_top - 20, x0 + bump * 0.8, body_top - 20, x0 + bump, body_top)
    ctx.line_to(w, h + 4)
    ctx.close_path()
    shapes.fill_outline(ctx, shapes.vertical_gradient(0, h, palette.lighter(colour, 0.25), palette.darker(colour, 0.1)))
    # Stitches along the outer edge, clear of the captions of the top row.
    ctx.move_to(0, h - 12)
    ctx.line_to(w, h - 12)
    ctx.set_dash([12, 10])
    ctx.set_source_rgba(1, 1, 1, 0.7)
    ctx.set_line_width(3)
    ctx.stroke()
    ctx.set_dash([])
    scenery.dotted_pattern(ctx, 0, body_top + 12, w, h - body_top - 30, 30, 3, (1, 1, 1, 0.18))


@image("gfx/SettingSticker.png", 420, 380)
def setting_sticker(ctx, w, h):
    # A sheet of Zumira stickers with peeled-off white edges.
    shapes.rounded_rect(ctx, 6, 14, w - 12, h - 20, 30)
    ctx.set_source_rgba(*palette.OUTLINE, 0.3)
    ctx.fill()
    shapes.rounded_rect(ctx, 6, 6, w - 12, h - 20, 30)
    shapes.fill_outline(ctx, shapes.vertical_gradient(6, h, palette.lighter(palette.PINK, 0.55),
                                                       palette.lighter(palette.PINK, 0.3)))
    scenery.dotted_pattern(ctx, 20, 70, w - 40, h - 100, 28, 3, (1, 1, 1, 0.45))
    text.label(ctx, "Stiker Zumira", w / 2, 42, 40, fill=palette.WHITE, max_width=w - 60, shadow=3)
    places = ((110, 150, -8, 0, "happy"), (305, 145, 7, 35, "gentle"),
              (112, 280, 6, None, "gentle"), (300, 282, -6, -30, "happy"))
    for cx, cy, tilt, wave, mood in places:
        ctx.save()
        ctx.translate(cx, cy)
        ctx.rotate(math.radians(tilt))

        def body(c, wave=wave, mood=mood):
            characters.zumira(c, 0, 0, 42, wave_deg=wave, mood=mood)
        art = shapes.group(ctx, body)
        # The die-cut white border: the silhouette grown by a few pixels.
        for dx, dy in ((-7, 0), (7, 0), (0, -7), (0, 7), (-5, -5), (5, -5), (-5, 5), (5, 5)):
            ctx.save()
            ctx.translate(dx, dy)
            ctx.set_source_rgb(1, 1, 1)
            ctx.mask(art)
            ctx.restore()
        ctx.set_source(art)
        ctx.paint()
        ctx.restore()
    characters.sparkle(ctx, 205, 215, 16, palette.YELLOW)
    characters.sparkle(ctx, 380, 340, 12, palette.WHITE)


def _star_icon(ctx, cx, cy, r):
    shapes.star(ctx, cx, cy + 2, r * 0.55, r * 0.27, roundness=0.35)
    shapes.fill_outline(ctx, palette.YELLOW, width=shapes.THIN_OUTLINE_WIDTH)


def _apps_icon(ctx, cx, cy, r):
    s = r * 0.3
    for (dx, dy), c in zip(((-1, -1), (1, -1), (-1, 1), (1, 1)),
                           (palette.YELLOW, palette.PINK, palette.WHITE, palette.ORANGE)):
        shapes.rounded_rect(ctx, cx + dx * s * 1.1 - s / 2 - dx * 0, cy + dy * s * 1.1 - s / 2, s, s, 6)
        shapes.fill_outline(ctx, c, width=shapes.THIN_OUTLINE_WIDTH)


def _mail_icon(ctx, cx, cy, r):
    ew, eh = r * 1.1, r * 0.75
    shapes.rounded_rect(ctx, cx - ew / 2, cy - eh / 2, ew, eh, 6)
    shapes.fill_outline(ctx, palette.WHITE, width=shapes.THIN_OUTLINE_WIDTH)
    ctx.move_to(cx - ew / 2 + 4, cy - eh / 2 + 4)
    ctx.line_to(cx, cy + eh * 0.1)
    ctx.line_to(cx + ew / 2 - 4, cy - eh / 2 + 4)
    ctx.set_source_rgb(*palette.OUTLINE)
    ctx.set_line_width(shapes.THIN_OUTLINE_WIDTH)
    ctx.stroke()


def _social_icon(ctx, cx, cy, r):
    # A speech bubble with a heart: the maker's page where parents talk with us.
    bw, bh = r * 1.15, r * 0.85
    shapes.rounded_rect(ctx, cx - bw / 2, cy - bh / 2 - 4, bw, bh, 14)
    ctx.move_to(cx - bw * 0.2, cy + bh / 2 - 6)
    ctx.line_to(cx - bw * 0.32, cy + bh / 2 + 12)
    ctx.line_to(cx + bw * 0.02, cy + bh / 2 - 6)
    shapes.fill_outline(ctx, palette.WHITE, width=shapes.THIN_OUTLINE_WIDTH)
    shapes.heart(ctx, cx, cy - 4, r * 0.45)
    shapes.fill_outline(ctx, palette.RED, width=3)


def _back_arrow(ctx, cx, cy, r):
    s = r * 0.5
    ctx.move_to(cx + s * 0.9, cy - s * 0.3)
    ctx.line_to(cx - s * 0.1, cy - s * 0.3)
    ctx.line_to(cx - s * 0.1, cy - s * 0.8)
    ctx.line_to(cx - s * 1.0, cy)
    ctx.line_to(cx - s * 0.1, cy + s * 0.8)
    ctx.line_to(cx - s * 0.1, cy + s * 0.3)
    ctx.line_to(cx + s * 0.9, cy + s * 0.3)
    ctx.close_path()
    shapes.fill_outline(ctx, palette.WHITE, width=shapes.THIN_OUTLINE_WIDTH)


def _captioned_face(ctx, w, fh, colour, icon, caption):
    """A round button over a one-word caption, for the grown-ups who read the top row."""
    # The caption keeps a few points above the strip's scalloped edge, below the button.
    ctx.save()
    round_face(ctx, w, fh - 29, colour, icon)
    ctx.restore()
    text.label(ctx, caption, w / 2, fh - 16, 16, max_width=w - 4, outline_width=3)


# The top row sits on the top strip (y 650..768): buttons 104 px high at y = 716, 110 apart. The
# face starts TOP_GAP below the image's top, so that it keeps clear of the screen's edge.
TOP_GAP = 5


def _lowered_face(ctx, w, fh, colour, icon, caption):
    ctx.save()
    ctx.translate(0, TOP_GAP)
    _captioned_face(ctx, w, fh - TOP_GAP, colour, icon, caption)
    ctx.restore()


for _name, _colour, _icon, _caption in (("Rate", palette.GREEN, _star_icon, "Beri Nilai"),
                                        ("More", palette.PURPLE, _apps_icon, "Aplikasi"),
                                        ("Mail", palette.ORANGE, _mail_icon, "Surel"),
                                        ("Facebook", palette.BLUE, _social_icon, "Halaman")):
    button_pair("gfx/Button" + _name, 104, 104)(
        lambda ctx, w, fh, colour=_colour, icon=_icon, caption=_caption:
        _lowered_face(ctx, w, fh, colour, icon, caption))


@button_pair("gfx/ButtonBack", 100, 108)
def back(ctx, w, fh):
    # Orange like Previous, the other way back: red means Close everywhere else.
    round_face(ctx, w, fh, palette.ORANGE, _back_arrow)


def _chart_icon(ctx, cx, cy, r):
    for i, (hgt, c) in enumerate(((0.5, palette.YELLOW), (0.9, palette.WHITE), (0.7, palette.PINK))):
        bw = r * 0.32
        x = cx - r * 0.6 + i * r * 0.42
        shapes.rounded_rect(ctx, x, cy + r * 0.5 - r * hgt, bw, r * hgt, 4)
        shapes.fill_outline(ctx, c, width=3)


@button_pair("gfx/ButtonLaporan", 220, 92)
def laporan(ctx, w, fh):
    pill_face(ctx, w, fh, palette.PURPLE, "Laporan", size=36, icon=_chart_icon, icon_space=58)


@button_pair("gfx/ButtonSticker", 260, 92)
def sticker(ctx, w, fh):
    pill_face(ctx, w, fh, palette.PINK, "Lihat Stiker", size=34, icon=_star_icon, icon_space=58)


# --- the usage report ----------------------------------------------------------------------

@image("gfx/TitleLaporanPenggunaan.png", 600, 66)
def title_laporan(ctx, w, h):
    _ribbon(ctx, w, h, palette.PURPLE, ("Laporan Penggunaan",))


REPORT_W, REPORT_H = 680, 470            # at (512, 384): x 172..852, y 149..619
REPORT_LEFT, REPORT_TOP = 512 - REPORT_W // 2, 384 + REPORT_H // 2
CELL_W, CELL_H = 180, 208
# Count labels (200 x 49, centred) rest at these design points; each cell is built around one.
CELLS = (
    (320, 417, "Huruf Kecil", palette.PINK, "abc"),
    (512, 417, "Huruf Besar", palette.RED, "ABC"),
    (701, 417, "Angka", palette.BLUE, "123"),
    (322, 204, "Warna", palette.PURPLE, "colour"),
    (512, 204, "Buah", palette.ORANGE, "fruit"),
    (701, 204, "Hewan", palette.TEAL, "animal"),
)
COUNT_BELOW_TOP = CELL_H - 31            # from the cell's top to the count's centre
PLATE_W, PLATE_H = 164, 50


def _report_xy(x, y):
    return x - REPORT_LEFT, REPORT_TOP - y


def _paint_drops(ctx, cx, cy):
    for (dx, dy), c in zip(((-26, 10), (0, -14), (26, 10)), (palette.RED, palette.YELLOW, palette.BLUE)):
        x, y = cx + dx, cy + dy
        ctx.move_to(x, y - 26)
        ctx.curve_to(x + 7, y - 12, x + 18, y - 2, x + 18, y + 8)
        ctx.arc(x, y + 8, 18, 0, math.pi)
        ctx.curve_to(x - 18, y - 2, x - 7, y - 12, x, y - 26)
        ctx.close_path()
        shapes.fill_outline(ctx, c, width=shapes.THIN_OUTLINE_WIDTH)


def _apple(ctx, cx, cy):
    ctx.move_to(cx, cy - 20)
    ctx.curve_to(cx + 40, cy - 44, cx + 52, cy + 12, cx + 22, cy + 36)
    ctx.curve_to(cx + 10, cy + 44, cx - 10, cy + 44, cx - 22, cy + 36)
    ctx.curve_to(cx - 52, cy + 12, cx - 40, cy - 44, cx, cy - 20)
    ctx.close_path()
    shapes.fill_outline(ctx, palette.RED, width=shapes.THIN_OUTLINE_WIDTH)
    shapes.gloss(ctx, cx - 16, cy - 12, 8, 5, alpha=0.6)
    ctx.move_to(cx, cy - 20)
    ctx.curve_to(cx, cy - 30, cx + 4, cy - 36, cx + 8, cy - 40)
    ctx.set_source_rgb(*palette.OUTLINE)
    ctx.set_line_width(5)
    ctx.stroke()
    shapes.ellipse(ctx, cx + 18, cy - 32, 12, 6, math.radians(-25))
    shapes.fill_outline(ctx, palette.GREEN, width=3)


def _chick(ctx, cx, cy):
    shapes.circle(ctx, cx, cy + 4, 36)
    shapes.fill_outline(ctx, palette.YELLOW, width=shapes.THIN_OUTLINE_WIDTH)
    for s in (-1, 1):
        shapes.circle(ctx, cx + s * 13, cy - 4, 5)
        ctx.set_source_rgb(*palette.OUTLINE)
        ctx.fill()
        shapes.circle(ctx, cx + s * 22, cy + 10, 6)
        ctx.set_source_rgba(*palette.CHEEK, 0.7)
        ctx.fill()
    ctx.move_to(cx - 8, cy + 6)
    ctx.line_to(cx + 8, cy + 6)
    ctx.line_to(cx, cy + 16)
    ctx.close_path()
    shapes.fill_outline(ctx, palette.ORANGE, width=3)
    ctx.move_to(cx - 4, cy - 30)
    ctx.curve_to(cx - 10, cy - 44, cx + 4, cy - 46, cx + 2, cy - 32)
    ctx.set_source_rgb(*palette.OUTLINE)
    ctx.set_line_width(4)
    ctx.stroke()


@image("gfx/PanelLaporan.png", REPORT_W, REPORT_H)
def panel_laporan(ctx, w, h):
    shapes.rounded_rect(ctx, 4, 12, w - 8, h - 16, 34)
    ctx.set_source_rgba(*palette.OUTLINE, 0.3)
    ctx.fill()
    shapes.rounded_rect(ctx, 4, 4, w - 8, h - 16, 34)
    shapes.fill_outline(ctx, shapes.vertical_gradient(4, h, palette.lighter(palette.PURPLE, 0.45),
                                                       palette.lighter(palette.PURPLE, 0.15)))
    for x, y, name, colour, picture in CELLS:
        cx, count_y = _report_xy(x, y)
        top = count_y - COUNT_BELOW_TOP
        shapes.rounded_rect(ctx, cx - CELL_W / 2, top, CELL_W, CELL_H, 24)
        shapes.fill_outline(ctx, palette.CREAM, width=shapes.THIN_OUTLINE_WIDTH)
        # A band of the activity's colour behind its picture and name.
        ctx.save()
        shapes.rounded_rect(ctx, cx - CELL_W / 2, top, CELL_W, CELL_H, 24)
        ctx.clip()
        ctx.rectangle(cx - CELL_W / 2, top, CELL_W, 104)
        ctx.set_source_rgb(*palette.lighter(colour, 0.55))
        ctx.fill()
        ctx.restore()
        shapes.rounded_rect(ctx, cx - CELL_W / 2, top, CELL_W, CELL_H, 24)
        ctx.set_source_rgb(*palette.OUTLINE)
        ctx.set_line_width(shapes.THIN_OUTLINE_WIDTH)
        ctx.stroke()
        pic_y = top + 54
        if picture in ("abc", "ABC", "123"):
            text.playful_word(ctx, picture, cx, pic_y, 54, (colour, palette.YELLOW, palette.WHITE),
                              max_width=130, outline_width=4, shadow=3)
        elif picture == "colour":
            _paint_drops(ctx, cx, pic_y)
        elif picture == "fruit":
            _apple(ctx, cx, pic_y + 2)
        else:
            _chick(ctx, cx, pic_y + 4)
        text.label(ctx, name, cx, top + 124, 26, fill=palette.darker(colour, 0.3), outline=None,
                   max_width=CELL_W - 20)
        # The plate the count label is written on.
        shapes.rounded_rect(ctx, cx - PLATE_W / 2, count_y - PLATE_H / 2, PLATE_W, PLATE_H, PLATE_H / 2)
        shapes.fill_outline(ctx, palette.WHITE, width=3)


PREVIEW = {
    "gate": [("gfx/Background.png", 512, 384, 1, 0), ("gfx/PanelDrop.png", 512, 384, 1, 0),
             ("gfx/TitleKhususOrangTua.png", 512, 668, 1, 0),
             ("gfx/Serangga1.png", 84, 504, 1, 0), ("gfx/Serangga2.png", 511, 712, 1, 0),
             ("gfx/Serangga3.png", 416, 86, 1, 0), ("gfx/Serangga4.png", 936, 267, 1, 0),
             ("gfx/PanelPersetujuan.png", 512, 484, 1, 0),
             ("gfx/Text3.png", 300, 482, 1, 0), ("gfx/Quest3.png", 280, 592, 1, 0),
             ("gfx/Text1.png", 512, 482, 1, 0), ("gfx/Quest1.png", 512, 592, 1, 0),
             ("gfx/Quest4.png", 744, 592, 1, 0),
             ("gfx/ButtonClose1.png", 939, 694, 1, 0), ("gfx/ButtonUndo1.png", 856, 502, 1, 0),
             ("gfx/HiasanPersetujuan.png", 512, 180, 1, 0), ("gfx/ButtonBuka0.png", 512, 176, 1, 0),
             ("gfx/ButtonChooseA1.png", 190, 310, 1, 0), ("gfx/ButtonChooseB1.png", 350, 310, 1, 0),
             ("gfx/ButtonChooseC1.png", 512, 310, 1, 0), ("gfx/ButtonChooseD1.png", 674, 310, 1, 0),
             ("gfx/ButtonChooseE1.png", 836, 310, 1, 0)],
    "settings": [("gfx/Background.png", 512, 384, 1, 0), (DIM, 0, 0, 1, 0),
                 ("gfx/List.png", 511, 709, 1, 180, OFF_EDGE), ("gfx/List.png", 511, 60, 1, 0, OFF_EDGE),
                 ("gfx/SettingSticker.png", 256, 424, 1, 0),
                 ("gfx/ButtonBack1.png", 964, 709, 1, 0), ("gfx/ButtonFacebook1.png", 400, 716, 1, 0),
                 ("gfx/ButtonLaporan1.png", 680, 716, 1, 0), ("gfx/ButtonMail1.png", 290, 716, 1, 0),
                 ("gfx/ButtonMore1.png", 180, 716, 1, 0), ("gfx/ButtonRate1.png", 70, 716, 1, 0),
                 ("gfx/ButtonSticker1.png", 256, 180, 1, 0)],
    "report": [("gfx/Background.png", 512, 384, 1, 0), ("gfx/PanelDrop.png", 512, 384, 1, 0),
               ("gfx/PanelLaporan.png", 512, 384, 1, 0), ("gfx/TitleLaporanPenggunaan.png", 512, 633, 1, 0),
               ("gfx/Serangga1.png", 84, 504, 1, 0), ("gfx/Serangga2.png", 511, 712, 1, 0),
               ("gfx/Serangga3.png", 416, 86, 1, 0), ("gfx/Serangga4.png", 936, 267, 1, 0),
               ("gfx/ButtonHome1.png", 74, 693, 1, 0), ("gfx/ButtonClose1.png", 939, 694, 1, 0)],
}


# --- the gate's lower third -------------------------------------------------------------------
# Under the Choose buttons (tops of their faces at y = 368, bottoms at 252) the big panel's white
# surface runs down to y = 109 with only Open in its middle (x 397..627, y 130..222). This strip
# fills it on either side of Open: Zumira waving the grown-up on to Open on the left, the
# progress book (what waits behind the gate) on the right, a meadow along the
# bottom edge. Nothing in it is a letter, a number or a thing to count, so it tells a child
# nothing about the answer. The scene puts it on the big panel (a child of it, so it comes and
# goes with it), centred at design (512, 180).
GATE_LOWER_W, GATE_LOWER_H = 740, 136
GATE_LOWER_AT = (512, 180)


def _gate_xy(x, y):
    """Design point to the strip's image coordinates (y down)."""
    return x - (GATE_LOWER_AT[0] - GATE_LOWER_W / 2), (GATE_LOWER_AT[1] + GATE_LOWER_H / 2) - y


def _progress_book(ctx, cx, cy, w, h):
    """An open book seen from the front: lines of writing on both pages, a ribbon marker."""
    # The ribbon hangs from the top of the fold, behind the pages.
    ctx.move_to(cx + 6, cy - h / 2)
    ctx.line_to(cx + 6, cy + h / 2 + 22)
    ctx.line_to(cx + 13, cy + h / 2 + 15)
    ctx.line_to(cx + 20, cy + h / 2 + 22)
    ctx.line_to(cx + 20, cy - h / 2)
    ctx.close_path()
    shapes.fill_outline(ctx, palette.RED, width=3)
    for side in (-1, 1):
        ctx.move_to(cx, cy - h / 2 + 6)
        ctx.curve_to(cx + side * w * 0.2, cy - h / 2 - 4, cx + side * w * 0.35, cy - h / 2 - 4, cx + side * w / 2,
                     cy - h / 2 + 2)
        ctx.line_to(cx + side * w / 2, cy + h / 2)
        ctx.curve_to(cx + side * w * 0.35, cy + h / 2 - 6, cx + side * w * 0.2, cy + h / 2 - 6, cx, cy + h / 2 + 4)
        ctx.close_path()
        shapes.fill_outline(ctx, palette.CREAM, width=shapes.THIN_OUTLINE_WIDTH)
    # The cover peeks out under the pages.
    ctx.move_to(cx - w / 2 - 6, cy + h / 2 + 2)
    ctx.line_to(cx - w / 2 - 6, cy + h / 2 + 10)
    ctx.curve_to(cx - w * 0.2, cy + h / 2 + 6, cx - 8, cy + h / 2 + 10, cx, cy + h / 2 + 14)
    ctx.curve_to(cx + 8, cy + h / 2 + 10, cx + w * 0.2, cy + h / 2 + 6, cx + w / 2 + 6, cy + h / 2 + 10)
    ctx.line_to(cx + w / 2 + 6, cy + h / 2 + 2)
    ctx.close_path()
    shapes.fill_outline(ctx, palette.PURPLE, width=shapes.THIN_OUTLINE_WIDTH)
    # Lines of writing, shorter at the end of each page's text.
    ctx.set_source_rgba(*palette.OUTLINE, 0.35)
    ctx.set_line_width(4)
    ctx.set_line_cap(1)  # round
    for side in (-1, 1):
        for k, length in enumerate((0.3, 0.3, 0.18)):
            y = cy - h * 0.2 + k * h * 0.22
            start = cx + side * w * 0.1 if side > 0 else cx - w * 0.4
            ctx.move_to(start, y)
            ctx.line_to(start + w * length, y)
    ctx.stroke()


@image("gfx/HiasanPersetujuan.png", GATE_LOWER_W, GATE_LOWER_H)
def gate_lower_third(ctx, w, h):
    # The meadow: a soft green bank along the bottom edge of the white surface (y = 109), its
    # ends kept inside the surface's rounded corners.
    _, ground = _gate_xy(0, 114)
    x0, _ = _gate_xy(168, 0)
    x1, _ = _gate_xy(856, 0)
    ctx.move_to(x0, h)
    ctx.curve_to(x0 + 30, ground - 14, x0 + 120, ground - 22, (x0 + x1) / 2, ground - 18)
    ctx.curve_to(x1 - 120, ground - 22, x1 - 30, ground - 14, x1, h)
    ctx.close_path()
    ctx.set_source_rgb(*palette.HILL_FAR)
    ctx.fill()
    scenery.grass_tufts(ctx, x1 - 20, lambda x: ground - 28, palette.GRASS_DARK, spacing=54, height=14,
                        start=x0 + 30)
    for x, petal in ((200, palette.PINK), (355, palette.YELLOW), (652, palette.PINK), (846, palette.BLUE)):
        fx, fy = _gate_xy(x, 134)
        scenery.flower(ctx, fx, fy, 9, petal, stem=False)
    # Zumira on the left, waving towards Open.
    zx, zy = _gate_xy(262, 178)
    characters.zumira(ctx, zx, zy, 42, wave_deg=55, mood="happy", look=(0.4, 0.1))
    # The progress book on the right.
    bx, by = _gate_xy(752, 178)
    _progress_book(ctx, bx, by, 150, 74)
