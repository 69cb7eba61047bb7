"""The telephone of the digit activity, drawn as one character: a plump blue handphone with a
face on its screen, a bow tie, round ears, arms and legs; its keypad keys for both scenes; the
notes that fly around it and the confetti that falls when it sings.

The code puts the parts together at fixed points, so the sizes here follow from them. Measured
from the body's centre B (the keypad play's (503, 424), digit writing's (225, 414)):
- the keys sit in rows at B + 9 (Call / Stop, Up / Down), - 52, - 111, - 163 and - 210, in
  columns 88 apart: a key is 78 x 42 so neighbours never touch (the tightest pair, 7 above
  Star in digit writing, stands 44 apart);
- the face frame is centred at B + 93 and the bow tie at B - 4, between Call and Stop;
- the legs hang from B - 239 at x -+88, the hands from their shoulder corners at (-+131, -22),
  the ears turn about (-+95, +204): the body (290 x 462, bottom at B - 247, top at B + 215)
  covers all of these ends, and the antenna fills the image up to B + 250.
"""
import math

from artkit import image, palette, shapes, text
from artkit.buttons import draw_button

PHONE = palette.BLUE
PHONE_DARK = palette.darker(palette.BLUE, 0.25)
PLATE = palette.lighter(palette.BLUE, 0.72)
SCREEN = palette.hex_colour("#E9FFF6")
SCREEN_EDGE = palette.hex_colour("#BDEFE0")
GLOVE = palette.WHITE
SHOE = palette.RED

BODY_W, BODY_H = 300, 500  # image; its centre is B
BODY_TOP, BODY_BOTTOM = 35, 497  # image rows of the body's top and bottom edge (B + 215, B - 247)

KEY_W, KEY_H = 86, 46   # as large as the rows (47 points apart at the closest) and columns allow
KEY_SHADOW = 5
KEY_DROP = 3


def _b(dx, dy):
    """Image point of the body for a design offset (dx, dy) from B (y up)."""
    return BODY_W / 2 + dx, BODY_H / 2 - dy


# --- body, tie ------------------------------------------------------------------------------------


@image("gfx/HPBadan.png", BODY_W, BODY_H)
def body(ctx, w, h):
    cx = w / 2
    # Antenna with a ball, above the body's top.
    ctx.move_to(cx, BODY_TOP + 10)
    ctx.line_to(cx, 18)
    ctx.set_source_rgb(*palette.OUTLINE)
    ctx.set_line_width(12)
    ctx.stroke()
    ctx.move_to(cx, BODY_TOP + 10)
    ctx.line_to(cx, 18)
    ctx.set_source_rgb(*PHONE_DARK)
    ctx.set_line_width(5)
    ctx.stroke()
    shapes.circle(ctx, cx, 14, 10)
    shapes.fill_outline(ctx, palette.YELLOW, width=shapes.THIN_OUTLINE_WIDTH)

    x0, x1 = 5, w - 5
    shapes.rounded_rect(ctx, x0, BODY_TOP, x1 - x0, BODY_BOTTOM - BODY_TOP, 44)
    shapes.fill_outline(ctx, shapes.vertical_gradient(BODY_TOP, BODY_BOTTOM, palette.lighter(PHONE, 0.25),
                                                       palette.darker(PHONE, 0.05)))
    shapes.gloss(ctx, x0 + 60, BODY_TOP + 18, 36, 7, alpha=0.5)

    # The keypad plate behind the keys (they span -128..128 and B - 236..B + 30).
    px, py = _b(-136, 40)
    shapes.rounded_rect(ctx, px, py, 272, BODY_BOTTOM - 7 - py, 34)
    shapes.fill_outline(ctx, shapes.vertical_gradient(py, BODY_BOTTOM, PLATE, palette.lighter(PHONE, 0.5)),
                        width=shapes.THIN_OUTLINE_WIDTH)

    # The screen's frame, over the plate's top edge: the face frames (180 x 135 at B + 90 to
    # B + 96) lie inside it, the bow tie hangs just under it.
    sx, sy = _b(-100, 174)
    shapes.rounded_rect(ctx, sx, sy, 200, 154, 26)
    shapes.fill_outline(ctx, palette.darker(PHONE, 0.45), width=shapes.THIN_OUTLINE_WIDTH)
    # Speaker slot above the screen.
    lx, ly = _b(-26, 196)
    shapes.rounded_rect(ctx, lx, ly - 4, 52, 9, 4.5)
    ctx.set_source_rgb(*palette.darker(PHONE, 0.45))
    ctx.fill()


@image("gfx/HPDasi.png", 76, 44)
def bow_tie(ctx, w, h):
    cx, cy = w / 2, h / 2
    for s in (-1, 1):
        ctx.move_to(cx + s * 8, cy)
        ctx.curve_to(cx + s * 20, cy - 22, cx + s * 36, cy - 20, cx + s * 35, cy)
        ctx.curve_to(cx + s * 36, cy + 20, cx + s * 20, cy + 22, cx + s * 8, cy)
        ctx.close_path()
        shapes.fill_outline(ctx, shapes.vertical_gradient(0, h, palette.lighter(palette.RED, 0.2),
                                                           palette.darker(palette.RED, 0.1)),
                            width=shapes.THIN_OUTLINE_WIDTH)
        for dot in (0.45, 0.75):
            shapes.circle(ctx, cx + s * 34 * dot, cy + (4 if dot > 0.5 else -5), 3)
            ctx.set_source_rgba(1, 1, 1, 0.8)
            ctx.fill()
    shapes.rounded_rect(ctx, cx - 9, cy - 10, 18, 20, 6)
    shapes.fill_outline(ctx, palette.darker(palette.RED, 0.15), width=shapes.THIN_OUTLINE_WIDTH)


# --- ears, hands, legs ----------------------------------------------------------------------------

EAR_W, EAR_H = 80, 84  # turns about (0.5, 0.2): image point (40, 67), just under the body's top


def _ear(lean):
    def draw(ctx, w, h):
        # Leaning in keeps the right ear's tip clear of the Home button in digit writing.
        cx, cy = w / 2 + lean * 10, 42
        shapes.ellipse(ctx, cx, cy, 26, 34, angle=lean * 0.35)
        shapes.fill_outline(ctx, shapes.vertical_gradient(5, 75, palette.lighter(PHONE, 0.2), PHONE))
        shapes.ellipse(ctx, cx + lean * 1.5, cy + 2, 14, 20, angle=lean * 0.35)
        shapes.fill_outline(ctx, palette.CHEEK, width=shapes.THIN_OUTLINE_WIDTH)
    return draw


# The right ear stands at the screen's left and leans a little towards the middle.
image("gfx/HPTelingaKanan.png", EAR_W, EAR_H)(_ear(1))
image("gfx/HPTelingaKiri.png", EAR_W, EAR_H)(_ear(-1))

HAND_W, HAND_H = 84, 118  # hung from the shoulder corner: top right (right hand), top left (left)


def _hand(side):
    """side -1: the right hand, at the screen's left, shoulder at the image's top right."""
    def draw(ctx, w, h):
        def x(v):
            return v if side > 0 else w - v
        # The arm: a bendy tube from under the body's edge out and down to the mitten.
        ctx.move_to(x(12), 14)
        ctx.curve_to(x(22), 40, x(52), 50, x(52), 82)
        ctx.set_source_rgb(*palette.OUTLINE)
        ctx.set_line_width(24)
        ctx.stroke()
        ctx.move_to(x(12), 14)
        ctx.curve_to(x(22), 40, x(52), 50, x(52), 82)
        ctx.set_source_rgb(*PHONE_DARK)
        ctx.set_line_width(13)
        ctx.stroke()
        # The mitten with its thumb towards the body.
        mx, my = x(54), 90
        shapes.ellipse(ctx, x(40), 86, 9, 12, angle=-side * 0.6)
        shapes.fill_outline(ctx, GLOVE, width=shapes.THIN_OUTLINE_WIDTH)
        shapes.circle(ctx, mx, my, 22)
        shapes.fill_outline(ctx, shapes.vertical_gradient(my - 22, my + 22, GLOVE, palette.hex_colour("#E4E0F0")))
        for k in (-1, 1):
            ctx.move_to(mx + k * 7, my + 8)
            ctx.line_to(mx + k * 7, my + 18)
            ctx.set_source_rgba(*palette.OUTLINE, 0.5)
            ctx.set_line_width(3)
            ctx.stroke()
    # side is +1 for the left hand (shoulder at the image's top left), -1 for the right hand.
    return draw


image("gfx/HPTanganKanan.png", HAND_W, HAND_H)(_hand(-1))
image("gfx/HPTanganKiri.png", HAND_W, HAND_H)(_hand(1))

LEG_W, LEG_H = 60, 98  # hung from the top centre; the body covers the top few pixels


def _leg(toe):
    def draw(ctx, w, h):
        cx = w / 2
        ctx.move_to(cx, 0)
        ctx.line_to(cx, 70)
        ctx.set_source_rgb(*palette.OUTLINE)
        ctx.set_line_width(22)
        ctx.stroke()
        ctx.move_to(cx, 0)
        ctx.line_to(cx, 70)
        ctx.set_source_rgb(*PHONE_DARK)
        ctx.set_line_width(11)
        ctx.stroke()
        # The shoe points away from the middle.
        shapes.rounded_rect(ctx, cx - 20 + toe * 6, 68, 40, 25, 12)
        shapes.fill_outline(ctx, shapes.vertical_gradient(68, 93, palette.lighter(SHOE, 0.2), SHOE))
        shapes.gloss(ctx, cx - 6 + toe * 6, 74, 9, 3, alpha=0.6)
    return draw


image("gfx/HpKakiKanan.png", LEG_W, LEG_H)(_leg(-1))
image("gfx/HpKakiKiri.png", LEG_W, LEG_H)(_leg(1))


# --- the face sheet ------------------------------------------------------------------------------

FRAME_W, FRAME_H = 180, 135


def _eye(ctx, kind, x, y):
    line = 5
    if kind == "open":
        shapes.ellipse(ctx, x, y, 11, 14)
        ctx.set_source_rgb(*palette.OUTLINE)
        ctx.fill()
        shapes.circle(ctx, x - 3, y - 5, 4)
        ctx.set_source_rgb(1, 1, 1)
        ctx.fill()
        shapes.circle(ctx, x + 3.5, y + 5, 1.8)
        ctx.fill()
    elif kind == "blink":
        ctx.move_to(x - 11, y + 2)
        ctx.curve_to(x - 5, y + 7, x + 5, y + 7, x + 11, y + 2)
        ctx.set_source_rgb(*palette.OUTLINE)
        ctx.set_line_width(line)
        ctx.stroke()
    elif kind == "happy":
        ctx.move_to(x - 11, y + 4)
        ctx.curve_to(x - 6, y - 9, x + 6, y - 9, x + 11, y + 4)
        ctx.set_source_rgb(*palette.OUTLINE)
        ctx.set_line_width(line)
        ctx.stroke()
    elif kind == "star":
        shapes.star(ctx, x, y, 15, 7, roundness=0.4)
        shapes.fill_outline(ctx, palette.YELLOW, width=3)
    elif kind == "heart":
        shapes.heart(ctx, x, y + 1, 26)
        shapes.fill_outline(ctx, palette.PINK, width=3)
        shapes.circle(ctx, x - 5, y - 4, 2.5)
        ctx.set_source_rgb(1, 1, 1)
        ctx.fill()


def _mouth(ctx, kind, x, y):
    line = 5
    ctx.set_source_rgb(*palette.OUTLINE)
    if kind == "smile":
        ctx.move_to(x - 18, y - 3)
        ctx.curve_to(x - 9, y + 10, x + 9, y + 10, x + 18, y - 3)
        ctx.set_line_width(line)
        ctx.stroke()
        return

    # An open mouth: dark inside, a pink tongue at the bottom, outlined.
    def outline_path():
        if kind == "laugh":
            ctx.move_to(x - 20, y - 6)
            ctx.curve_to(x - 20, y + 22, x + 20, y + 22, x + 20, y - 6)
            ctx.close_path()
        elif kind == "o":
            shapes.ellipse(ctx, x, y + 2, 8, 10)
        else:  # "O", the big singing mouth
            shapes.ellipse(ctx, x, y + 3, 13, 16)

    tongue_y, tongue_r = {"laugh": (y + 14, 10), "o": (y + 10, 6), "O": (y + 16, 9)}[kind]
    outline_path()
    ctx.save()
    ctx.clip_preserve()
    ctx.set_source_rgb(*palette.hex_colour("#8E2440"))
    ctx.fill()
    shapes.ellipse(ctx, x, tongue_y, tongue_r, tongue_r * 0.7)
    ctx.set_source_rgb(*palette.hex_colour("#FF7E96"))
    ctx.fill()
    ctx.restore()
    outline_path()
    ctx.set_source_rgb(*palette.OUTLINE)
    ctx.set_line_width(4)
    ctx.stroke()


# Frame (row, column) of the sheet: the eyes (left, right as the child sees them) and the mouth.
# Row 0: open eyes, the blink, then the singing faces of the call tune; the star tune's faces
# have star eyes, the hash tune's hearts and winks.
FACES = {
    (0, 0): ("open", "open", "smile"),
    (0, 1): ("blink", "blink", "smile"),
    (0, 2): ("open", "open", "o"),
    (1, 0): ("happy", "happy", "laugh"),
    (1, 1): ("star", "star", "laugh"),
    (1, 2): ("star", "star", "o"),
    (2, 0): ("star", "star", "smile"),
    (2, 1): ("star", "star", "O"),
    (2, 2): ("happy", "open", "o"),
    (3, 0): ("heart", "heart", "laugh"),
    (3, 1): ("open", "happy", "laugh"),
    (3, 2): ("heart", "heart", "O"),
}


def _face_frame(ctx, left, right, mouth):
    # The screen fills the frame but for a margin, so the keys and the body show around it.
    shapes.rounded_rect(ctx, 8, 7, FRAME_W - 16, FRAME_H - 14, 20)
    shapes.fill_outline(ctx, shapes.vertical_gradient(7, FRAME_H - 7, SCREEN, SCREEN_EDGE),
                        width=shapes.THIN_OUTLINE_WIDTH)
    shapes.gloss(ctx, 48, 20, 22, 5, alpha=0.7)
    cx = FRAME_W / 2
    for s in (-1, 1):
        shapes.ellipse(ctx, cx + s * 48, 82, 13, 8)
        ctx.set_source_rgba(*palette.CHEEK, 0.75)
        ctx.fill()
    _eye(ctx, left, cx - 32, 56)
    _eye(ctx, right, cx + 32, 56)
    _mouth(ctx, mouth, cx, 84)


@image("gfx/AnimasiSetHP.png", 3 * FRAME_W, 4 * FRAME_H)
def face_sheet(ctx, w, h):
    for (row, column), (left, right, mouth) in FACES.items():
        ctx.save()
        ctx.translate(column * FRAME_W, row * FRAME_H)
        ctx.rectangle(0, 0, FRAME_W, FRAME_H)
        ctx.clip()
        _face_frame(ctx, left, right, mouth)
        ctx.restore()


# --- keys ----------------------------------------------------------------------------------------


def _key_face(colour, symbol):
    def face(ctx, w, face_h):
        inset = 3
        shapes.rounded_rect(ctx, inset, inset, w - 2 * inset, face_h - 2 * inset, 13)
        shapes.fill_outline(ctx, shapes.vertical_gradient(inset, face_h, palette.lighter(colour, 0.3), colour),
                            width=shapes.THIN_OUTLINE_WIDTH)
        shapes.gloss(ctx, w * 0.32, inset + 6, w * 0.16, 3, alpha=0.6)
        symbol(ctx, w / 2, face_h / 2 + 1)
    return face


def _key(face, pressed, lit=False):
    def draw(ctx, w, h):
        ctx.save()
        # Smaller shadow and drop than the big buttons: the keys stand only 44 points apart.
        pattern = shapes.group(ctx, lambda c: face(c, w, h - KEY_SHADOW))
        shapes.paint_shadow(ctx, pattern, 0, KEY_SHADOW, 0.35)
        if pressed:
            ctx.translate(0, KEY_DROP)
        ctx.set_source(pattern)
        ctx.paint()
        if pressed:
            ctx.set_source_rgba(0, 0, 0, 0.2)
            ctx.mask(pattern)
        ctx.restore()
    return draw


def _word(word, colour=palette.OUTLINE, size=35):   # as large as the 46 px keys hold
    def symbol(ctx, cx, cy):
        text.label(ctx, word, cx, cy, size, fill=colour, outline=palette.WHITE, outline_width=2.5)
    return symbol


def _star_symbol(colour):
    def symbol(ctx, cx, cy):
        shapes.star(ctx, cx, cy + 1, 14, 6.5, roundness=0.35)
        shapes.fill_outline(ctx, colour, width=3)
    return symbol


def _arrow_symbol(up):
    def symbol(ctx, cx, cy):
        s = -1 if up else 1
        ctx.move_to(cx - 13, cy - s * 6)
        ctx.line_to(cx, cy + s * 8)
        ctx.line_to(cx + 13, cy - s * 6)
        ctx.close_path()
        shapes.fill_outline(ctx, palette.BLUE, width=3)
    return symbol


def _handset(hang_up):
    """A telephone receiver: lifted for Call, laid down (turned over) for Stop."""
    def symbol(ctx, cx, cy):
        ctx.save()
        # The receiver spans 15 pixels, from 10 above its centre line to 5 below.
        if hang_up:
            # Turned over, as a receiver put down.
            ctx.translate(cx, cy - 2)
            ctx.rotate(math.pi)
        else:
            ctx.translate(cx, cy + 3)
        # The grip: a bent bar; the two cups at its ends.
        def grip():
            ctx.move_to(-14, -2)
            ctx.curve_to(-8, -12, 8, -12, 14, -2)
        grip()
        ctx.set_source_rgb(*palette.OUTLINE)
        ctx.set_line_width(12)
        ctx.stroke()
        for s in (-1, 1):
            shapes.rounded_rect(ctx, s * 15 - 7, -5, 14, 10, 4)
            shapes.fill_outline(ctx, palette.WHITE, width=3)
        grip()
        ctx.set_source_rgb(1, 1, 1)
        ctx.set_line_width(6)
        ctx.stroke()
        ctx.restore()
    return symbol


KEY_WHITE = palette.hex_colour("#FBFAFF")
LIT = palette.YELLOW


def _keys(name, symbol, colour=KEY_WHITE, normal=True, lit=True):
    """Declares gfx/Button<name>.png (raised), gfx/Button<name>A.png (pushed in: the keypad play's
    pressed look and digit writing's unlit light) and gfx/Button<name>B.png (lit, yellow)."""
    face = _key_face(colour, symbol)
    if normal:
        image("gfx/Button%s.png" % name, KEY_W, KEY_H)(_key(face, pressed=False))
    image("gfx/Button%sA.png" % name, KEY_W, KEY_H)(_key(face, pressed=True))
    if lit:
        image("gfx/Button%sB.png" % name, KEY_W, KEY_H)(_key(_key_face(LIT, symbol), pressed=False))


for _d in range(10):
    _keys(str(_d), _word(str(_d)))
_keys("Bintang", _star_symbol(palette.ORANGE))
_keys("Pagar", _word("#", palette.PURPLE))
# Digit writing only: they flip between unlit and lit.
_keys("Up", _arrow_symbol(True), normal=False)
_keys("Down", _arrow_symbol(False), normal=False)
# The keypad play only: normal and pressed.
_keys("Call", _handset(False), colour=palette.GREEN, lit=False)
_keys("Stop", _handset(True), colour=palette.RED, lit=False)


# --- notes and confetti --------------------------------------------------------------------------


def _note(kind, colour):
    def draw(ctx, w, h):
        line = shapes.THIN_OUTLINE_WIDTH
        if kind == "single":
            heads = [(20, h - 16)]
        else:
            heads = [(16, h - 14), (w - 16, h - 20)]
        # Stems and flag or beam, outlined then filled.
        for width, source in ((11, palette.OUTLINE), (5, colour)):
            ctx.set_source_rgb(*source)
            ctx.set_line_width(width)
            for hx, hy in heads:
                ctx.move_to(hx + 8, hy - 2)
                ctx.line_to(hx + 8, 10 if kind == "single" else (12 if hx < w / 2 else 6) + 4)
                ctx.stroke()
            if kind == "single":
                ctx.move_to(heads[0][0] + 8, 10)
                ctx.curve_to(heads[0][0] + 22, 16, heads[0][0] + 26, 24, heads[0][0] + 20, 34)
                ctx.stroke()
            else:
                ctx.move_to(heads[0][0] + 8, 14)
                ctx.line_to(heads[1][0] + 8, 8)
                ctx.stroke()
        for hx, hy in heads:
            shapes.ellipse(ctx, hx, hy, 12, 9, angle=-0.4)
            shapes.fill_outline(ctx, colour, width=line)
            shapes.circle(ctx, hx - 4, hy - 3, 2.5)
            ctx.set_source_rgba(1, 1, 1, 0.8)
            ctx.fill()
    return draw


image("gfx/Nada1.png", 48, 64)(_note("single", palette.PINK))
image("gfx/Nada2.png", 64, 64)(_note("double", palette.PURPLE))
image("gfx/Nada3.png", 48, 64)(_note("single", palette.GREEN))
image("gfx/Nada4.png", 64, 64)(_note("double", palette.ORANGE))


def _confetti(colour):
    def draw(ctx, w, h):
        shapes.rounded_rect(ctx, 2, 2, w - 4, h - 4, 4)
        shapes.fill_outline(ctx, shapes.vertical_gradient(2, h - 2, palette.lighter(colour, 0.3), colour), width=2)
    return draw


for _name, _colour in (("Biru", palette.BLUE), ("Hijau", palette.GREEN), ("Kuning", palette.YELLOW),
                       ("Merah", palette.RED), ("Putih", palette.WHITE)):
    image("gfx/Partikel%s.png" % _name, 26, 16)(_confetti(_colour))


# The telephone at rest in both scenes, every part centred where its anchor puts it.
def _phone_at(bx, by, keys, tie_dy):
    """The face is a frame of the sheet, which the preview cannot cut: see the scenes' screenshots."""
    ear_dy = 204 + 0.3 * EAR_H
    nodes = [("gfx/HpKakiKanan.png", bx - 88, by - 239 - LEG_H / 2, 1, 0),
             ("gfx/HpKakiKiri.png", bx + 87, by - 238 - LEG_H / 2, 1, 0),
             ("gfx/HPTanganKanan.png", bx - 131 - HAND_W / 2, by - 22 - HAND_H / 2, 1, 0),
             ("gfx/HPTanganKiri.png", bx + 131 + HAND_W / 2, by - 22 - HAND_H / 2, 1, 0),
             ("gfx/HPTelingaKanan.png", bx - 95, by + ear_dy, 1, 0),
             ("gfx/HPTelingaKiri.png", bx + 97, by + ear_dy, 1, 0),
             ("gfx/HPBadan.png", bx, by, 1, 0),
             ("gfx/HPDasi.png", bx, by + tie_dy, 1, 0)]
    return nodes + [(k, x, y, 1, 0) for k, x, y in keys]


KEYPAD_PLAY_KEYS = [("gfx/ButtonCall.png", 419, 433), ("gfx/ButtonStop.png", 587, 433),
                    ("gfx/Button1.png", 415, 372), ("gfx/Button2.png", 503, 369), ("gfx/Button3.png", 592, 372),
                    ("gfx/Button4.png", 415, 313), ("gfx/Button5.png", 503, 312), ("gfx/Button6.png", 592, 313),
                    ("gfx/Button7.png", 415, 261), ("gfx/Button8.png", 503, 257.5), ("gfx/Button9.png", 592, 261),
                    ("gfx/ButtonBintang.png", 417, 214), ("gfx/Button0.png", 503, 208.5),
                    ("gfx/ButtonPagar.png", 589, 214)]
DIGIT_SCENE_KEYS = [("gfx/ButtonUpA.png", 138, 425), ("gfx/ButtonDownA.png", 307, 425),
                    ("gfx/Button1B.png", 136, 361), ("gfx/Button2B.png", 224, 358), ("gfx/Button3B.png", 311, 361),
                    ("gfx/Button4A.png", 136, 302), ("gfx/Button5A.png", 224, 304), ("gfx/Button6A.png", 311, 303),
                    ("gfx/Button7A.png", 136, 250), ("gfx/Button8A.png", 223, 249), ("gfx/Button9A.png", 311, 253),
                    ("gfx/ButtonBintangA.png", 138, 206), ("gfx/Button0B.png", 224, 201),
                    ("gfx/ButtonPagarA.png", 309, 206)]

PREVIEW = {
    "keypad_play": [("gfx/Background.png", 512, 384, 1, 0)]
                   + _phone_at(503, 424, KEYPAD_PLAY_KEYS, -4)
                   + [("gfx/Nada1.png", 300, 560, 1, 0), ("gfx/Nada2.png", 483, 714, 1, 0),
                      ("gfx/Nada3.png", 700, 470, 1, 0), ("gfx/Nada4.png", 685, 595, 1, 0),
                      ("gfx/ButtonHome1.png", 96, 694, 1, 0), ("gfx/ButtonClose1.png", 928, 694, 1, 0)],
    "digit_phone": [("gfx/Background.png", 512, 384, 1, 0), ("gfx/PanelDrop.png", 722, 384, 0.75, -90),
                    ("gfx/AngkaBlank4.png", 722, 384, 1, 0)]
                   + _phone_at(225, 414, DIGIT_SCENE_KEYS, -3)
                   + [("gfx/ButtonHome1.png", 96, 694, 1, 0)],
}
