#!/usr/bin/python3
"""Draws every traceable character's images from the .strokes centre lines.

For each set (uppercase, lowercase, digits) and character:
  - the blank image, which is also the tracing mask: the centre lines stroked with round caps and
    joins at BODY_WIDTH design points (DIGIT_BODY_WIDTH for digits), a pale body with a soft
    outline, fully opaque inside and fully transparent outside. A finger sample counts as on the
    letter when it lies within half the body width of a centre line - 40 design points for letters
    at scale 1 (30 in word writing, at scale 0.75), 45 for digits; further out it is off.
  - one stroke guide per guided stroke: the stroke's path dotted, with an arrow at its end,
    drawn around the guide position (the image's centre).
  - for letters, the chooser picture: a bold, colourful letter on a square image, drawn at the
    pixel size the set's screens need (CHOOSER_PIXELS) from one layout of CHOOSER_LAYOUT units.

Mapping of an image of W x H pixels (W, H even) whose centre is shown at the set's origin O:
pixel column c, row r (from the top) covers design x in [O.x - W/2 + c, O.x - W/2 + c + 1) and
design y in (O.y + H/2 - r - 1, O.y + H/2 - r]; one pixel is one design point at scale 1.

Outputs whose inputs did not change are skipped (hash index in gfx/.letters-index.json).
Usage: build_letters.py --out ASSET_DIR [--only uppercase,lowercase,digits]
"""

import argparse
import hashlib
import json
import math
import os
import shutil
import sys

import cairo
import numpy

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import strokes as strokes_module  # noqa: E402

HERE = os.path.dirname(os.path.abspath(__file__))

BODY_WIDTH = 80.0           # design points; ink dots have radius 36
DIGIT_BODY_WIDTH = 90.0     # digits are fewer and rounder; their fixed checkpoints need it
OUTLINE_WIDTH = 6.0         # the outline inside the body's edge
MARGIN = 36                 # transparent pixels beyond the body's edge on every side
# A pale lilac track with a violet edge: the edge stands out from the white panel at more than
# 4 : 1 (3 : 1 is the least a child must see), the child's black ink and the orange guides stand
# out from the track.
BODY_FILL = (0xEC / 255, 0xE4 / 255, 0xFA / 255)
BODY_OUTLINE = (0x7E / 255, 0x6B / 255, 0xA6 / 255)
# Where a stroke begins or ends this close to another stroke's centre line, the body is filled
# between the two, so the letter reads as one shape (the flat top of A, the corner where a bowl
# of B leaves its stem) instead of two round caps with a notch between them.
JOIN_REACH = 80.0
# A stroke that ends this close to its own start is a closed loop (o, 0, the bowl of 9): its
# body is drawn as one closed path, with no cap and notch where the child starts.
CLOSE_REACH = 75.0

GUIDE_DOT_SPACING = 20.0
GUIDE_DOT_RADIUS = 6.0
GUIDE_ARROW = 30.0          # arrow head length
GUIDE_COLOUR = (0.93, 0.35, 0.13)
GUIDE_EDGE = (1.0, 1.0, 1.0)
GUIDE_MARGIN = 30
# A guide stops short of the other strokes' start markers (56 px discs at the letter's scale):
# its arrowhead never hides under or touches another stroke's number.
MARKER_RADIUS = 28.0
MARKER_CLEARANCE = MARKER_RADIUS + 10.0
# Two strokes that end at one point (the bottoms of w) stop their arrows this far from it, so the
# two arrowheads stand apart.
SHARED_END_CLEARANCE = 34.0

# The chooser pictures are laid out on a square of CHOOSER_LAYOUT units (the lengths below are
# in these units) and drawn at CHOOSER_PIXELS of their set, so every size looks the same.
CHOOSER_LAYOUT = 600
CHOOSER_WIDTH = 112.0       # widest letter stroke
CHOOSER_WEIGHT = 92.0       # letter stroke width in source points, so small sets stay open
CHOOSER_OUTLINE = 19.0      # bold, so a letter still reads at word writing's faint opacity
# Word writing shows the lowercase pictures 90 points wide in slots as close as 58 points: the
# widest letter (w) is kept to this many units so neighbours barely touch.
CHOOSER_MAX_LETTER_WIDTH = 520
# Word writing's band holds the lowercase pictures 90 points wide in slots 56-58 points apart at
# the closest, some of them 10-12 points lower than the rest, inside an opening 84 points high
# (gfx/PanelWarna.png at 0.4): ascenders and descenders are 0.45 of the tracing models' (whose
# x-height band is 240..500), m and w are narrowed, and the letters sit LIFT units above the
# picture's centre, so that an ascender on the row and a descender or a round letter in a lower
# slot all stay inside the band's frame. The letter choosers show the same pictures.
LOWERCASE_PICTURE = {"zones": (240, 500, 0.45), "narrow": {"m": 0.72, "w": 0.66},
                     "scale": 0.867, "lift": 37}
# The choosers show a picture 90 design points wide, and the chosen letter grows to 150 on its
# flight to the middle: 300 pixels on the largest screen the game is made for, 2048 x 1536, two
# pixels a point. The choosers take their scale from the picture's width, so any size of at
# least that keeps them sharp and as they are on screen.
SHARP_CHOOSER_PIXELS = 2 * 150
CHOOSER_PIXELS = {"uppercase": SHARP_CHOOSER_PIXELS, "lowercase": SHARP_CHOOSER_PIXELS}
CHOOSER_DARK = (0x3B / 255, 0x2A / 255, 0x55 / 255)   # the art style's outline colour
# The art style's bright colours: red, orange, a deep sunflower yellow (the style's own yellow
# is too faint for a letter on white), green, teal, blue, purple, pink.
PALETTE = [tuple(int(h[i:i + 2], 16) / 255 for i in (0, 2, 4)) for h in
           ("F2545B", "FF9F1C", "F5B700", "5FC95A", "2EC4B6", "3A86FF", "9B5DE5", "F15BB5")]

SETS = {
    "uppercase": {"file": "uppercase.strokes", "blank": "HurufBesarBlank{n}.png",
                  "guide": lambda n, g: f"HurufBesarPola{n:02d}{g}.png",
                  "chooser": "HurufBesar{n}.png"},
    "lowercase": {"file": "lowercase.strokes", "blank": "HurufKecilBlank{n}.png",
                  "guide": lambda n, g: f"HurufKecilPola{n:02d}{g}.png",
                  "chooser": "HurufKecil{n}.png",
                  "picture": LOWERCASE_PICTURE},
    "digits": {"file": "digits.strokes", "blank": "AngkaBlank{n}.png", "body": DIGIT_BODY_WIDTH,
               "guide": lambda n, g: f"AngkaArah{n}{g}.png", "chooser": None},
}


def even_ceil(v):
    n = int(math.ceil(v))
    return n + (n % 2)


def trace_path(ctx, stroke):
    pts = stroke.points
    ctx.move_to(*pts[0])
    if len(pts) == 1:
        ctx.line_to(pts[0][0] + 0.01, pts[0][1])  # a dot: round caps make it a disc
    for p in pts[1:]:
        ctx.line_to(*p)


def _direction(a, b):
    d = math.dist(a, b)
    return ((b[0] - a[0]) / d, (b[1] - a[1]) / d) if d > 0 else (0.0, 0.0)


def is_closed(stroke):
    return (not stroke.is_dot() and stroke.length() > 4 * CLOSE_REACH
            and math.dist(stroke.points[0], stroke.points[-1]) < CLOSE_REACH)


def trace_body_path(ctx, stroke):
    """The stroke's centre line as the body shows it: a closed loop is closed by a curve that
    leaves its end and reaches its start in their own directions of travel."""
    trace_path(ctx, stroke)
    if not is_closed(stroke):
        return
    pts = stroke.points
    start, end = pts[0], pts[-1]
    gap = math.dist(start, end)
    if gap > 0.5:
        _, t0 = stroke.point_at(min(10.0, stroke.length()))
        t1 = _direction(stroke.point_at(stroke.length() - 10.0)[0], end)
        k = gap / 3
        ctx.curve_to(end[0] + t1[0] * k, end[1] + t1[1] * k,
                     start[0] - t0[0] * k, start[1] - t0[1] * k, *start)
    ctx.close_path()


def nearest_on(points, p):
    best, where = float("inf"), None
    for a, b in zip(points, points[1:] or points):
        dx, dy = b[0] - a[0], b[1] - a[1]
        l2 = dx * dx + dy * dy
        t = 0.0 if l2 == 0 else max(0.0, min(1.0, ((p[0] - a[0]) * dx + (p[1] - a[1]) * dy) / l2))
        q = (a[0] + dx * t, a[1] + dy * t)
        d = math.dist(p, q)
        if d < best:
            best, where = d, q
    return best, where


def joins(char):
    """Short bridges from each open stroke end to the nearest other stroke close by."""
    out = []
    for s in char.strokes:
        if s.is_dot() or is_closed(s):
            continue
        for end in (s.points[0], s.points[-1]):
            best = None
            for other in char.strokes:
                if other is s or other.is_dot():
                    continue
                d, q = nearest_on(other.points, end)
                if 1.0 < d <= JOIN_REACH and (best is None or d < best[0]):
                    best = (d, q)
            if best is not None:
                out.append((end, best[1]))
    return out


def design_surface(width, height, centre):
    """A surface whose user space is design points with the image centre at `centre`."""
    surface = cairo.ImageSurface(cairo.FORMAT_ARGB32, width, height)
    ctx = cairo.Context(surface)
    ctx.translate(width / 2 - centre[0], height / 2 + centre[1])
    ctx.scale(1, -1)
    return surface, ctx


def draw_blank(char, origin, body=BODY_WIDTH):
    x0, y0, x1, y1 = char.bounds()
    reach = body / 2 + MARGIN
    width = even_ceil(2 * max(origin[0] - x0, x1 - origin[0]) + 2 * reach)
    height = even_ceil(2 * max(origin[1] - y0, y1 - origin[1]) + 2 * reach)
    surface, ctx = design_surface(width, height, origin)
    ctx.set_line_cap(cairo.LINE_CAP_ROUND)
    ctx.set_line_join(cairo.LINE_JOIN_ROUND)
    ctx.set_line_width(body)
    for s in char.strokes:
        trace_body_path(ctx, s)
        ctx.stroke()
    for a, b in joins(char):
        ctx.move_to(*a)
        ctx.line_to(*b)
        ctx.stroke()
    surface.flush()
    paint_merged_body(surface)
    return surface


def paint_merged_body(surface):
    """Colours the letter's silhouette (its alpha) as one shape: the outline is the band within
    OUTLINE_WIDTH of the silhouette's edge, so strokes that cross, meet or nearly touch share one
    edge and leave no sliver of outline inside the letter."""
    w, h, stride = surface.get_width(), surface.get_height(), surface.get_stride()
    data = numpy.ndarray((h, stride // 4, 4), numpy.uint8, surface.get_data())
    cover = data[:, :w, 3].astype(numpy.int32)
    r = int(OUTLINE_WIDTH)
    padded = numpy.pad(cover, r)
    inner = cover.copy()
    for dy in range(-r, r + 1):
        for dx in range(-r, r + 1):
            if dx * dx + dy * dy <= r * r:
                numpy.minimum(inner, padded[r + dy:r + dy + h, r + dx:r + dx + w], out=inner)
    edge = cover - inner
    for channel, (fill, line) in enumerate(zip(reversed(BODY_FILL), reversed(BODY_OUTLINE))):
        data[:, :w, channel] = ((inner * round(fill * 255) + edge * round(line * 255) + 127) // 255
                                ).astype(numpy.uint8)
    surface.mark_dirty()


def guide_length(stroke, markers, ends=()):
    """How much of the stroke its guide shows: all of it, or up to where its arrow's tip keeps
    MARKER_CLEARANCE from every other stroke's start marker and, where another stroke ends at
    the same place, SHARED_END_CLEARANCE from that end."""
    length = stroke.length()
    end = stroke.points[-1]
    shared = [e for e in ends if math.dist(e, end) < SHARED_END_CLEARANCE]
    if not markers and not shared:
        return length
    d = length
    while d > length * 0.5:
        tip, _ = stroke.point_at(d)
        if (all(math.dist(tip, m) >= MARKER_CLEARANCE for m in markers)
                and all(math.dist(tip, e) >= SHARED_END_CLEARANCE for e in shared)):
            return d
        d -= 2.0
    return length


def draw_guide(stroke, markers=(), ends=()):
    """`markers`, `ends`: the start and end points of the character's other strokes."""
    gx, gy = stroke.guide_position()
    xs = [p[0] for p in stroke.points]
    ys = [p[1] for p in stroke.points]
    reach = GUIDE_MARGIN + GUIDE_ARROW
    width = even_ceil(2 * max(gx - min(xs), max(xs) - gx) + 2 * reach)
    height = even_ceil(2 * max(gy - min(ys), max(ys) - gy) + 2 * reach)
    surface, ctx = design_surface(width, height, (gx, gy))
    length = guide_length(stroke, markers, ends)
    end, direction = stroke.point_at(length)
    _, direction = stroke.point_at(length - 0.5 * GUIDE_ARROW)
    count = int((length - GUIDE_ARROW * 0.9) / GUIDE_DOT_SPACING)
    dots = [stroke.point_at(k * GUIDE_DOT_SPACING)[0] for k in range(count + 1)]
    dots = [p for p in dots if all(math.dist(p, m) > MARKER_RADIUS for m in markers)]
    for radius, colour in ((GUIDE_DOT_RADIUS + 2.5, GUIDE_EDGE), (GUIDE_DOT_RADIUS, GUIDE_COLOUR)):
        ctx.set_source_rgb(*colour)
        for p in dots:
            ctx.arc(p[0], p[1], radius, 0, 2 * math.pi)
            ctx.fill()
    # Arrow head: its tip at the stroke's end, pointing along the last direction of travel.
    dx, dy = direction
    nx, ny = -dy, dx
    base = (end[0] - dx * GUIDE_ARROW, end[1] - dy * GUIDE_ARROW)
    half = GUIDE_ARROW * 0.6
    ctx.move_to(*end)
    ctx.line_to(base[0] + nx * half, base[1] + ny * half)
    ctx.line_to(base[0] - nx * half, base[1] - ny * half)
    ctx.close_path()
    ctx.set_line_join(cairo.LINE_JOIN_ROUND)
    ctx.set_source_rgb(*GUIDE_EDGE)
    ctx.set_line_width(5)
    ctx.stroke_preserve()
    ctx.set_source_rgb(*GUIDE_COLOUR)
    ctx.fill()
    return surface


def picture_lines(char, look):
    """The character's centre lines as its chooser picture draws them (`look`: the set's
    "picture" entry). The pictures are display letters, not tracing models: a lowercase picture
    keeps the x-height band and shortens ascenders and descenders, so the letter fills its
    picture, and the wide m and w are narrowed, so that in word writing's closest slots (58
    points apart) they keep clear of their neighbours."""
    base, top, reach = look.get("zones", (None, None, 1.0))
    narrow = look.get("narrow", {}).get(char.name, 1.0)
    x0, _, x1, _ = char.bounds()
    mid = (x0 + x1) / 2

    def place(p):
        x, y = p
        if base is not None:
            if y > top:
                y = top + (y - top) * reach
            elif y < base:
                y = base - (base - y) * reach
        return (mid + (x - mid) * narrow, y)

    return [[place(p) for p in st.points] for st in char.strokes]


def chooser_scale(stroke_set, look):
    """One scale per set so that every letter of the set fits the picture at the same size."""
    reach = (CHOOSER_WIDTH / 2 + CHOOSER_OUTLINE)
    ox, oy = stroke_set.origin
    extent = 1.0
    widest = 1.0
    for c in stroke_set.characters.values():
        pts = [p for line in picture_lines(c, look) for p in line]
        x0, x1 = min(p[0] for p in pts), max(p[0] for p in pts)
        y0, y1 = min(p[1] for p in pts), max(p[1] for p in pts)
        extent = max(extent, ox - x0, x1 - ox, oy - y0, y1 - oy)
        widest = max(widest, x1 - x0)
    if "scale" in look:
        return look["scale"]
    # The outline width does not scale, so solve widest * scale + 2 * reach <= the limit.
    return min(1.4, (CHOOSER_LAYOUT / 2 - reach - 6) / extent,
               (look.get("widest", CHOOSER_MAX_LETTER_WIDTH) - 2 * reach) / widest)


def draw_chooser(char, origin, scale, pixels, look):
    surface = cairo.ImageSurface(cairo.FORMAT_ARGB32, pixels, pixels)
    ctx = cairo.Context(surface)
    ctx.scale(pixels / CHOOSER_LAYOUT, pixels / CHOOSER_LAYOUT)
    ctx.translate(CHOOSER_LAYOUT / 2, CHOOSER_LAYOUT / 2 - look.get("lift", 0))
    ctx.scale(scale, -scale)
    ctx.translate(-origin[0], -origin[1])
    ctx.set_line_cap(cairo.LINE_CAP_ROUND)
    ctx.set_line_join(cairo.LINE_JOIN_ROUND)
    colour = PALETTE[(char.number - 1) % len(PALETTE)]
    light = tuple(min(1.0, c * 0.55 + 0.45) for c in colour)
    width = min(CHOOSER_WIDTH, CHOOSER_WEIGHT * scale)
    layers = ((width + 2 * CHOOSER_OUTLINE, CHOOSER_DARK, (0, 0)),
              (width, colour, (0, 0)),
              (width * 0.22, light, (-width * 0.16, width * 0.16)))
    lines = picture_lines(char, look)
    for width, rgb, (ox, oy) in layers:
        ctx.set_line_width(width / scale)
        ctx.set_source_rgb(*rgb)
        for line in lines:
            ctx.move_to(line[0][0] + ox / scale, line[0][1] + oy / scale)
            if len(line) == 1:
                ctx.line_to(line[0][0] + ox / scale + 0.01, line[0][1] + oy / scale)
            for x, y in line[1:]:
                ctx.line_to(x + ox / scale, y + oy / scale)
            ctx.stroke()
    return surface


class Index:
    """Remembers the input hash of every output so that unchanged outputs are not redrawn."""

    def __init__(self, path):
        self.path = path
        try:
            with open(path, encoding="utf-8") as f:
                self.entries = json.load(f)
        except (OSError, ValueError):
            self.entries = {}
        self.written = 0
        self.skipped = 0

    def needs(self, output, digest):
        if self.entries.get(os.path.basename(output)) == digest and os.path.exists(output):
            self.skipped += 1
            return False
        return True

    def done(self, output, digest):
        self.entries[os.path.basename(output)] = digest
        self.written += 1

    def save(self):
        tmp = self.path + ".tmp"
        with open(tmp, "w", encoding="utf-8") as f:
            json.dump(self.entries, f, indent=0, sort_keys=True)
        os.replace(tmp, self.path)


def write_png(surface, path):
    tmp = path + ".tmp"
    surface.write_to_png(tmp)
    os.replace(tmp, path)


def build_set(name, spec, gfx, index, code_digest):
    source = os.path.join(HERE, spec["file"])
    stroke_set = strokes_module.load(source)
    origin = stroke_set.origin
    look = spec.get("picture", {})
    scale = chooser_scale(stroke_set, look) if spec["chooser"] else None
    pixels = CHOOSER_PIXELS.get(name)
    for number, char in sorted(stroke_set.characters.items()):
        base = hashlib.sha256((code_digest + name + repr(origin) + "\n".join(char.source))
                              .encode()).hexdigest()
        body = spec.get("body", BODY_WIDTH)
        jobs = [(spec["blank"].format(n=number), lambda c=char: draw_blank(c, origin, body))]
        for s in char.strokes:
            if s.guide is not None:
                starts = [o.points[0] for o in char.strokes if o is not s]
                ends = [o.points[-1] for o in char.strokes if o is not s]
                jobs.append((spec["guide"](number, s.guide),
                             lambda st=s, m=starts, e=ends: draw_guide(st, m, e)))
        if spec["chooser"]:
            # The chooser scale depends on the whole set.
            jobs.append((spec["chooser"].format(n=number),
                         lambda c=char: draw_chooser(c, origin, scale, pixels, look), repr((scale, pixels))))
        for job in jobs:
            out = os.path.join(gfx, job[0])
            digest = hashlib.sha256((base + job[0] + (job[2] if len(job) > 2 else ""))
                                    .encode()).hexdigest()
            if index.needs(out, digest):
                write_png(job[1](), out)
                index.done(out, digest)


def copy_if_changed(src, dst):
    if os.path.exists(dst):
        with open(src, "rb") as a, open(dst, "rb") as b:
            if a.read() == b.read():
                return
    shutil.copyfile(src, dst)


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--out", required=True, help="asset folder (gets gfx/ and strokes/)")
    parser.add_argument("--only", default="", help="comma-separated set names")
    args = parser.parse_args()
    gfx = os.path.join(args.out, "gfx")
    stroke_dir = os.path.join(args.out, "strokes")
    os.makedirs(gfx, exist_ok=True)
    os.makedirs(stroke_dir, exist_ok=True)
    code = hashlib.sha256()
    for f in ("build_letters.py", "strokes.py"):
        with open(os.path.join(HERE, f), "rb") as fh:
            code.update(fh.read())
    index = Index(os.path.join(gfx, ".letters-index.json"))
    wanted = [s for s in args.only.split(",") if s] or list(SETS)
    for name in wanted:
        spec = SETS[name]
        if not os.path.exists(os.path.join(HERE, spec["file"])):
            continue
        build_set(name, spec, gfx, index, code.hexdigest())
        copy_if_changed(os.path.join(HERE, spec["file"]), os.path.join(stroke_dir, spec["file"]))
    if index.written:
        index.save()
    print(f"letters: {index.written} images drawn, {index.skipped} up to date")


if __name__ == "__main__":
    main()
