"""Characters built from simple shapes: the mascot Zumira, the praise star and the four insects.

Each function draws around a centre point and takes a size, so the same character serves a
splash screen, a farewell sheet or a small decoration.
"""
import math

from . import palette, shapes

OUTLINE_W = shapes.OUTLINE_WIDTH
THIN_W = shapes.THIN_OUTLINE_WIDTH


def _eye(ctx, x, y, rx, ry, look=(0.0, 0.0)):
    shapes.ellipse(ctx, x, y, rx, ry)
    shapes.fill_outline(ctx, palette.WHITE, width=THIN_W)
    px, py = x + look[0] * rx * 0.35, y + look[1] * ry * 0.3 + ry * 0.15
    shapes.ellipse(ctx, px, py, rx * 0.62, ry * 0.66)
    ctx.set_source_rgb(*palette.OUTLINE)
    ctx.fill()
    shapes.circle(ctx, px - rx * 0.22, py - ry * 0.28, rx * 0.24)
    ctx.set_source_rgb(1, 1, 1)
    ctx.fill()


def _happy_closed_eye(ctx, x, y, r, width):
    ctx.arc(x, y + r * 0.4, r, math.pi * 1.15, math.pi * 1.85)
    ctx.set_source_rgb(*palette.OUTLINE)
    ctx.set_line_width(width)
    ctx.stroke()


def _cheeks(ctx, cx, cy, dx, rx, ry):
    for s in (-1, 1):
        shapes.ellipse(ctx, cx + s * dx, cy, rx, ry)
        ctx.set_source_rgba(*palette.CHEEK, 0.75)
        ctx.fill()


def _open_smile(ctx, cx, cy, w, h):
    """A wide open laughing mouth with a tongue."""
    ctx.move_to(cx - w / 2, cy)
    ctx.curve_to(cx - w / 2, cy + h * 1.3, cx + w / 2, cy + h * 1.3, cx + w / 2, cy)
    ctx.close_path()
    ctx.save()
    shapes.set_fill(ctx, palette.hex_colour("#B8324F"))
    ctx.fill_preserve()
    ctx.clip_preserve()
    shapes.ellipse(ctx, cx, cy + h * 0.95, w * 0.28, h * 0.4)
    ctx.set_source_rgb(*palette.hex_colour("#FF7E96"))
    ctx.fill()
    ctx.restore()
    ctx.set_source_rgb(*palette.OUTLINE)
    ctx.set_line_width(THIN_W)
    ctx.stroke()


def _small_smile(ctx, cx, cy, w, width=THIN_W):
    ctx.move_to(cx - w / 2, cy)
    ctx.curve_to(cx - w / 4, cy + w * 0.3, cx + w / 4, cy + w * 0.3, cx + w / 2, cy)
    ctx.set_source_rgb(*palette.OUTLINE)
    ctx.set_line_width(width)
    ctx.stroke()


def _limb(ctx, x0, y0, angle, length, thickness, colour):
    """An arm from (x0, y0) pointing at `angle` (radians, 0 = right, clockwise since y is down),
    with a round hand at its end. Returns the hand's centre."""
    x1, y1 = x0 + math.cos(angle) * length, y0 + math.sin(angle) * length
    ctx.move_to(x0, y0)
    ctx.line_to(x1, y1)
    ctx.set_line_cap(1)  # round
    ctx.set_source_rgb(*palette.OUTLINE)
    ctx.set_line_width(thickness + OUTLINE_W)
    ctx.stroke()
    ctx.move_to(x0, y0)
    ctx.line_to(x1, y1)
    ctx.set_source_rgb(*colour)
    ctx.set_line_width(thickness)
    ctx.stroke()
    shapes.circle(ctx, x1, y1, thickness * 0.75)
    shapes.fill_outline(ctx, colour, width=THIN_W)
    return x1, y1


def zumira(ctx, cx, cy, r, wave_deg=None, mood="happy", look=(0.0, 0.0)):
    """Zumira, the game's mascot: a round violet friend with a flower on her head.

    (cx, cy) is the middle of her body, r its radius; she needs about 1.3 r above, 1.15 r below
    and 1.0 r to each side (more on her right when she waves). wave_deg is the angle of her raised
    left arm (on the viewer's right) from straight up, positive outwards; None lets both arms
    rest. mood: "happy" (laughing), "gentle" (soft smile, brows raised, for "try again")."""
    body = palette.ZUMIRA
    dark = palette.darker(body, 0.25)
    arm_t = r * 0.22

    # Feet behind the body.
    for s in (-1, 1):
        shapes.ellipse(ctx, cx + s * r * 0.42, cy + r * 0.95, r * 0.3, r * 0.17)
        shapes.fill_outline(ctx, dark, width=THIN_W)

    # The resting arm on the viewer's left.
    _limb(ctx, cx - r * 0.82, cy + r * 0.1, math.radians(125), r * 0.38, arm_t, body)
    if wave_deg is None:
        _limb(ctx, cx + r * 0.82, cy + r * 0.1, math.radians(55), r * 0.38, arm_t, body)
    else:
        # The waving arm grows from behind the body, so the body's outline makes the shoulder.
        a = math.radians(-90 + wave_deg)
        hx, hy = _limb(ctx, cx + r * 0.62, cy - r * 0.05, a, r * 0.95, arm_t, body)
        # Fingers spread on the waving hand.
        for k in (-1, 0, 1):
            fa = a + k * 0.45
            shapes.circle(ctx, hx + math.cos(fa) * arm_t * 0.8, hy + math.sin(fa) * arm_t * 0.8, arm_t * 0.3)
            shapes.fill_outline(ctx, body, width=THIN_W * 0.7)
        shapes.circle(ctx, hx, hy, arm_t * 0.7)
        ctx.set_source_rgb(*body)
        ctx.fill()

    # The flower on her head, on a little stem.
    ctx.move_to(cx + r * 0.05, cy - r * 0.95)
    ctx.curve_to(cx + r * 0.05, cy - r * 1.1, cx + r * 0.15, cy - r * 1.15, cx + r * 0.2, cy - r * 1.2)
    ctx.set_source_rgb(*palette.GRASS_DARK)
    ctx.set_line_width(r * 0.07)
    ctx.stroke()
    shapes.ellipse(ctx, cx - r * 0.1, cy - r * 1.08, r * 0.13, r * 0.06, math.radians(-30))
    shapes.fill_outline(ctx, palette.GREEN, width=THIN_W * 0.75)

    shapes.circle(ctx, cx, cy, r)
    shapes.fill_outline(ctx, shapes.vertical_gradient(cy - r, cy + r, palette.lighter(body, 0.25),
                                                       palette.darker(body, 0.1)))
    shapes.ellipse(ctx, cx, cy + r * 0.45, r * 0.55, r * 0.42)
    ctx.set_source_rgba(1, 1, 1, 0.3)
    ctx.fill()
    shapes.gloss(ctx, cx - r * 0.45, cy - r * 0.55, r * 0.22, r * 0.12, alpha=0.45)

    # Flower petals drawn over the top of the head.
    fx, fy, fr = cx + r * 0.25, cy - r * 1.2, r * 0.16
    for i in range(5):
        a = i * 2 * math.pi / 5 - math.pi / 2
        shapes.circle(ctx, fx + math.cos(a) * fr, fy + math.sin(a) * fr, fr * 0.8)
        shapes.fill_outline(ctx, palette.PINK, width=THIN_W * 0.75)
    shapes.circle(ctx, fx, fy, fr * 0.6)
    shapes.fill_outline(ctx, palette.YELLOW, width=THIN_W * 0.75)

    ey = cy - r * 0.18
    if mood == "gentle":
        for s in (-1, 1):
            _eye(ctx, cx + s * r * 0.32, ey, r * 0.19, r * 0.24, look)
            # Raised, rounded brows: encouraging, never cross.
            ctx.new_sub_path()
            ctx.arc(cx + s * r * 0.32, ey - r * 0.2, r * 0.2, math.pi * 1.3, math.pi * 1.7)
            ctx.set_source_rgb(*palette.OUTLINE)
            ctx.set_line_width(THIN_W)
            ctx.stroke()
        _cheeks(ctx, cx, cy + r * 0.18, r * 0.55, r * 0.14, r * 0.08)
        _small_smile(ctx, cx, cy + r * 0.25, r * 0.32)
    else:
        for s in (-1, 1):
            _eye(ctx, cx + s * r * 0.32, ey, r * 0.19, r * 0.24, look)
        _cheeks(ctx, cx, cy + r * 0.16, r * 0.58, r * 0.14, r * 0.08)
        _open_smile(ctx, cx, cy + r * 0.2, r * 0.5, r * 0.26)


def star_buddy(ctx, cx, cy, r):
    """The praise star: a plump smiling yellow star, about 2 r across."""
    shapes.star(ctx, cx, cy, r, r * 0.58, roundness=0.55)
    shapes.fill_outline(ctx, shapes.vertical_gradient(cy - r, cy + r, palette.lighter(palette.YELLOW, 0.35),
                                                       palette.ORANGE), width=OUTLINE_W + 1)
    shapes.star(ctx, cx, cy - r * 0.03, r * 0.78, r * 0.45, roundness=0.55)
    ctx.set_source_rgba(1, 1, 1, 0.25)
    ctx.fill()
    shapes.gloss(ctx, cx - r * 0.22, cy - r * 0.42, r * 0.14, r * 0.08, alpha=0.6)
    for s in (-1, 1):
        _happy_closed_eye(ctx, cx + s * r * 0.2, cy - r * 0.02, r * 0.1, OUTLINE_W)
    _cheeks(ctx, cx, cy + r * 0.14, r * 0.33, r * 0.08, r * 0.05)
    _open_smile(ctx, cx, cy + r * 0.12, r * 0.3, r * 0.16)


def sparkle(ctx, cx, cy, r, colour=palette.WHITE):
    """A four-pointed twinkle."""
    for i in range(8):
        a = -math.pi / 2 + i * math.pi / 4
        rr = r if i % 2 == 0 else r * 0.28
        x, y = cx + math.cos(a) * rr, cy + math.sin(a) * rr
        if i == 0:
            ctx.move_to(x, y)
        else:
            ctx.line_to(x, y)
    ctx.close_path()
    shapes.fill_outline(ctx, colour, width=THIN_W * 0.75)


def _antenna(ctx, x0, y0, x1, y1, bend):
    ctx.move_to(x0, y0)
    ctx.curve_to(x0 + bend, (y0 + y1) / 2, x1, y1 + 4, x1, y1)
    ctx.set_source_rgb(*palette.OUTLINE)
    ctx.set_line_width(3)
    ctx.stroke()
    shapes.circle(ctx, x1, y1, 4)
    ctx.fill()


def _tiny_face(ctx, cx, cy, r):
    for s in (-1, 1):
        shapes.circle(ctx, cx + s * r * 0.38, cy - r * 0.1, r * 0.17)
        ctx.set_source_rgb(*palette.OUTLINE)
        ctx.fill()
        shapes.circle(ctx, cx + s * r * 0.38 - r * 0.05, cy - r * 0.16, r * 0.06)
        ctx.set_source_rgb(1, 1, 1)
        ctx.fill()
    _small_smile(ctx, cx, cy + r * 0.25, r * 0.5, width=2.5)


def butterfly(ctx, cx, cy, s):
    """About 1.0 s wide and 0.9 s tall."""
    wing_top, wing_low = palette.PINK, palette.PURPLE
    for side in (-1, 1):
        shapes.ellipse(ctx, cx + side * s * 0.25, cy - s * 0.14, s * 0.24, s * 0.2, side * math.radians(-25))
        shapes.fill_outline(ctx, wing_top, width=THIN_W)
        shapes.ellipse(ctx, cx + side * s * 0.2, cy + s * 0.17, s * 0.17, s * 0.14, side * math.radians(25))
        shapes.fill_outline(ctx, wing_low, width=THIN_W)
        shapes.circle(ctx, cx + side * s * 0.28, cy - s * 0.15, s * 0.075)
        shapes.fill_outline(ctx, palette.YELLOW, width=2.5)
        shapes.circle(ctx, cx + side * s * 0.21, cy + s * 0.18, s * 0.05)
        shapes.fill_outline(ctx, palette.WHITE, width=2.5)
    _antenna(ctx, cx - s * 0.03, cy - s * 0.26, cx - s * 0.16, cy - s * 0.42, -6)
    _antenna(ctx, cx + s * 0.03, cy - s * 0.26, cx + s * 0.16, cy - s * 0.42, 6)
    shapes.ellipse(ctx, cx, cy + s * 0.05, s * 0.06, s * 0.26)
    shapes.fill_outline(ctx, palette.darker(palette.PURPLE, 0.3), width=THIN_W)
    shapes.circle(ctx, cx, cy - s * 0.22, s * 0.1)
    shapes.fill_outline(ctx, palette.darker(palette.PURPLE, 0.3), width=THIN_W)


def ladybird(ctx, cx, cy, s):
    """Seen from above with her face forward; about 0.95 s wide and 0.85 s tall."""
    ctx.set_source_rgb(*palette.OUTLINE)
    ctx.set_line_width(3.5)
    for side in (-1, 1):
        for k in (-1, 0, 1):
            ctx.move_to(cx + side * s * 0.3, cy + s * 0.1 + k * s * 0.14)
            ctx.line_to(cx + side * s * 0.46, cy + s * 0.06 + k * s * 0.18)
    ctx.stroke()
    shapes.circle(ctx, cx, cy - s * 0.24, s * 0.2)
    shapes.fill_outline(ctx, palette.OUTLINE, width=THIN_W)
    _antenna(ctx, cx - s * 0.08, cy - s * 0.38, cx - s * 0.17, cy - s * 0.47, -3)
    _antenna(ctx, cx + s * 0.08, cy - s * 0.38, cx + s * 0.17, cy - s * 0.47, 3)
    for side in (-1, 1):
        shapes.circle(ctx, cx + side * s * 0.08, cy - s * 0.33, s * 0.045)
        ctx.set_source_rgb(1, 1, 1)
        ctx.fill()
    # A small white smile between the eyes and the wing cases.
    ctx.new_sub_path()
    ctx.arc(cx, cy - s * 0.305, s * 0.055, math.radians(25), math.radians(155))
    ctx.set_source_rgb(1, 1, 1)
    ctx.set_line_width(max(2.0, s * 0.025))
    ctx.set_line_cap(1)  # round
    ctx.stroke()
    shapes.ellipse(ctx, cx, cy + s * 0.1, s * 0.36, s * 0.32)
    shapes.fill_outline(ctx, shapes.vertical_gradient(cy - s * 0.2, cy + s * 0.4, palette.lighter(palette.RED, 0.2),
                                                       palette.RED), width=THIN_W)
    ctx.move_to(cx, cy - s * 0.21)
    ctx.line_to(cx, cy + s * 0.42)
    ctx.set_source_rgb(*palette.OUTLINE)
    ctx.set_line_width(THIN_W)
    ctx.stroke()
    for dx, dy, rr in ((-0.18, -0.02, 0.07), (0.18, -0.02, 0.07), (-0.2, 0.2, 0.06), (0.2, 0.2, 0.06),
                       (-0.07, 0.32, 0.05), (0.07, 0.32, 0.05)):
        shapes.circle(ctx, cx + dx * s, cy + dy * s, rr * s)
        ctx.set_source_rgb(*palette.OUTLINE)
        ctx.fill()
    shapes.gloss(ctx, cx - s * 0.15, cy - s * 0.08, s * 0.08, s * 0.04, alpha=0.6)


def bee(ctx, cx, cy, s):
    """About 0.95 s wide and 0.85 s tall, facing the viewer's right."""
    for dx, ang in ((-0.12, -0.5), (0.08, -0.2)):
        shapes.ellipse(ctx, cx + dx * s, cy - s * 0.27, s * 0.14, s * 0.2, ang)
        shapes.fill_outline(ctx, (0.85, 0.95, 1.0, 0.85), width=THIN_W * 0.8)
    ctx.save()
    shapes.ellipse(ctx, cx - s * 0.02, cy + s * 0.08, s * 0.36, s * 0.26)
    ctx.clip_preserve()
    shapes.set_fill(ctx, palette.YELLOW)
    ctx.fill()
    ctx.set_source_rgb(*palette.OUTLINE)
    for x in (-0.22, -0.02):
        ctx.rectangle(cx + (x - 0.055) * s, cy - s * 0.3, s * 0.1, s * 0.7)
    ctx.fill()
    ctx.restore()
    shapes.ellipse(ctx, cx - s * 0.02, cy + s * 0.08, s * 0.36, s * 0.26)
    shapes.fill_outline(ctx, None, width=THIN_W)
    # Head at the front.
    shapes.circle(ctx, cx + s * 0.28, cy + s * 0.02, s * 0.17)
    shapes.fill_outline(ctx, palette.lighter(palette.YELLOW, 0.2), width=THIN_W)
    _antenna(ctx, cx + s * 0.3, cy - s * 0.14, cx + s * 0.4, cy - s * 0.3, 6)
    shapes.circle(ctx, cx + s * 0.33, cy - s * 0.02, s * 0.045)
    ctx.set_source_rgb(*palette.OUTLINE)
    ctx.fill()
    _small_smile(ctx, cx + s * 0.32, cy + s * 0.07, s * 0.12, width=2.5)
    shapes.ellipse(ctx, cx + s * 0.22, cy + s * 0.07, s * 0.04, s * 0.025)
    ctx.set_source_rgba(*palette.CHEEK, 0.9)
    ctx.fill()


def dragonfly(ctx, cx, cy, s):
    """About 0.95 s wide and 1.0 s tall (wings spread); its long tail points to the viewer's
    left."""
    # Wings in a clear pale teal with the same dark outline as every other character, so they
    # read on sky and on the white panel alike.
    wing = (*palette.lighter(palette.TEAL, 0.72), 0.95)
    # Two pairs of wings fanned out from the thorax, seen from above.
    tx, ty = cx + s * 0.16, cy
    for ang, length in ((-2.0, 0.25), (-1.2, 0.23), (2.0, 0.25), (1.2, 0.23)):
        d = 0.05 + length
        shapes.ellipse(ctx, tx + math.cos(ang) * d * s, ty + math.sin(ang) * d * s, length * s, s * 0.1, ang)
        shapes.fill_outline(ctx, wing, width=THIN_W)
        shapes.ellipse(ctx, tx + math.cos(ang) * (d + length * 0.45) * s, ty + math.sin(ang) * (d + length * 0.45) * s,
                       s * 0.035, s * 0.035, ang)
        ctx.set_source_rgba(*palette.PINK, 0.7)
        ctx.fill()
    # Tail: a row of beads getting smaller.
    for i in range(8):
        shapes.circle(ctx, cx + s * 0.04 - i * s * 0.07, cy, s * (0.055 - i * 0.0035))
        shapes.fill_outline(ctx, palette.TEAL if i % 2 == 0 else palette.lighter(palette.TEAL, 0.35), width=THIN_W)
    shapes.ellipse(ctx, tx, ty, s * 0.1, s * 0.075)
    shapes.fill_outline(ctx, palette.TEAL, width=THIN_W)
    shapes.circle(ctx, cx + s * 0.3, cy, s * 0.095)
    shapes.fill_outline(ctx, palette.lighter(palette.TEAL, 0.2), width=THIN_W)
    for dy in (-0.045, 0.045):
        shapes.circle(ctx, cx + s * 0.34, cy + dy * s, s * 0.04)
        ctx.set_source_rgb(*palette.OUTLINE)
        ctx.fill()
        shapes.circle(ctx, cx + s * 0.33, cy + dy * s - s * 0.012, s * 0.014)
        ctx.set_source_rgb(1, 1, 1)
        ctx.fill()
