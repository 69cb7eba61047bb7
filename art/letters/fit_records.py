#!/usr/bin/python3
"""Writes the character tables of the game (Classes/Table*.cpp) from the .strokes centre lines.

The records that the game's design fixes (fixed_records.py) are copied as they are; every other
record is fitted to the art: its stroke and checkpoint counts come from COUNTS, its checkpoints are
spread along each stroke's centre line in tracing order (the first near the start, the last near
the end, a single one in the middle), each rectangle is centred on the centre line and shaped by
the line's direction there (wide on vertical runs, tall on horizontal runs, square on diagonals and
bends), the start marker sits on the stroke's first point and each guide at the centre of its
stroke's bounding box, all mapped through the scene's placement of the letter image.

Run it after changing a .strokes file and commit the tables it writes:
    /usr/bin/python3 art/letters/fit_records.py [--check]
--check only compares and exits 1 when a table would change.
"""

import argparse
import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import fixed_records  # noqa: E402
import strokes as strokes_module  # noqa: E402

HERE = os.path.dirname(os.path.abspath(__file__))
CLASSES = os.path.normpath(os.path.join(HERE, "..", "..", "Classes"))


def counts(text):
    """'1 3 3,3,1' lines -> {number: [checkpoints per stroke]}; guide counts come from the art."""
    table = {}
    for line in text.strip().splitlines():
        number, _, per_stroke = line.split()
        table[int(number)] = [int(c) for c in per_stroke.split(",")]
    return table


# number, letter, checkpoints per stroke (the stroke count is the list's length)
UPPERCASE_COUNTS = counts("""
1 A 3,3,1
2 B 3,2,3
3 C 4
4 D 3,3
5 E 3,2,2,2
6 F 3,2,2
7 G 4,2
8 H 3,3,1
9 I 3
10 J 4
11 K 3,2,2
12 L 3,2
13 M 3,2,2,3
14 N 3,3,3
15 O 5
16 P 3,3
17 Q 5,2
18 R 3,3,2
19 S 6
20 T 3,3
21 U 5
22 V 3,3
23 W 3,1,2,3
24 X 3,2
25 Y 2,2,2
26 Z 3,3,3
""")

LOWERCASE_COUNTS = counts("""
1 a 3,2
2 b 3,3
3 c 4
4 d 3,3
5 e 2,4
6 f 3,2
7 g 4,3
8 h 3,3
9 i 2,1
10 j 3,1
11 k 3,2,2
12 l 3
13 m 3,3,3
14 n 3,3
15 o 5
16 p 3,3
17 q 3,3
18 r 3,2
19 s 4
20 t 3,2
21 u 3,2
22 v 3,2
23 w 3,2,2,3
24 x 3,3
25 y 2,3
26 z 2,2,2
""")

WORD_COUNTS = counts("""
1 a 3,3
2 b 3,3
3 c 3
4 d 3,3
5 e 2,3
6 f 3,2
7 g 3,3
8 h 3,3
9 i 2,1
10 j 3,1
11 k 3,2,2
12 l 3
13 m 3,3,3
14 n 3,3
15 o 5
16 p 3,3
17 q 3,3
18 r 3,2
19 s 4
20 t 3,2
21 u 3,3
22 v 3,3
23 w 2,2,2,2
24 x 3,2
25 y 2,3
26 z 2,2,2
""")

DIGIT_COUNTS = counts("""
0 0 5
1 1 3
2 2 3,2
3 3 3,3
4 4 2,2,3
5 5 2,3,2
6 6 5
7 7 2,2
8 8 4,4
9 9 3,3
""")


class Table:
    def __init__(self, name, cpp, function, strokes_file, counts_, fixed, first, last,
                 position, scale, sizes, what):
        self.name = name
        self.cpp = cpp
        self.function = function
        self.strokes_file = strokes_file
        self.counts = counts_
        self.fixed = fixed
        self.first, self.last = first, last
        self.position = position    # where the scene shows the image centre
        self.scale = scale          # the scene's scale of the letter image
        self.sizes = sizes          # (long side, short side, square side) of a rectangle
        self.what = what


TABLES = [
    Table("uppercase", "TableHurufBesar.cpp", "hurufBesarRecord", "uppercase.strokes",
          UPPERCASE_COUNTS, fixed_records.UPPERCASE, 1, 26, (512, 384), 1.0, (100, 60, 80),
          "uppercase letter writing: letters 1-26, image at (512, 384), scale 1"),
    Table("lowercase", "TableHurufKecil.cpp", "hurufKecilRecord", "lowercase.strokes",
          LOWERCASE_COUNTS, fixed_records.LOWERCASE, 1, 26, (512, 384), 1.0, (120, 80, 100),
          "lowercase letter writing: letters 1-26, image at (512, 384), scale 1"),
    Table("word", "TableMenulisKata.cpp", "menulisKataRecord", "lowercase.strokes",
          WORD_COUNTS, fixed_records.WORD_WRITING, 1, 26, (512, 315), 0.75, (90, 60, 70),
          "word writing: letters 1-26, the lowercase image at (512, 315), scale 0.75"),
    Table("digits", "TableAngka.cpp", "angkaRecord", "digits.strokes",
          DIGIT_COUNTS, fixed_records.DIGITS, 0, 9, (722, 384), 1.0, (100, 60, 90),
          "digit writing: digits 0-9, image at (722, 384), scale 1"),
]


def to_scene(table, origin, p):
    return (table.position[0] + (p[0] - origin[0]) * table.scale,
            table.position[1] + (p[1] - origin[1]) * table.scale)


def chord_deviation(stroke, distances):
    """How far the centre line strays from the straight path start -> checkpoint 1 -> ... -> n."""
    stops = [0.0] + list(distances)
    worst = 0.0
    for d0, d1 in zip(stops, stops[1:]):
        a, _ = stroke.point_at(d0)
        b, _ = stroke.point_at(d1)
        steps = max(2, int((d1 - d0) / 4))
        for k in range(steps + 1):
            p, _ = stroke.point_at(d0 + (d1 - d0) * k / steps)
            worst = max(worst, segment_distance(p, a, b))
    return worst


def segment_distance(p, a, b):
    dx, dy = b[0] - a[0], b[1] - a[1]
    length2 = dx * dx + dy * dy
    t = 0.0 if length2 == 0 else max(0.0, min(1.0, ((p[0] - a[0]) * dx + (p[1] - a[1]) * dy) / length2))
    return math.dist(p, (a[0] + dx * t, a[1] + dy * t))


# How far the straight path through the checkpoints may stray from the centre line, in source
# points: well inside the body's half width of 40.
CHORD_TOLERANCE = 30.0


def checkpoint_distances(stroke, n):
    """Checkpoints spread evenly over a stretch of the stroke, as long a stretch as allows.

    The first checkpoint sits near the start and the last near the end when a child cutting
    straight from one checkpoint to the next stays on the letter; on round bowls the stretch
    shrinks until that holds. A stroke that comes back near its start (a bowl, a hook) keeps its
    first checkpoint away from the start, or a straight line from start to end (down a stem drawn
    by another stroke) would pass them all."""
    length = stroke.length()
    if stroke.is_dot() or n == 1:
        return [length / 2]
    tail = min(12.0, 0.08 * length)
    head = min(8.0, 0.05 * length)
    bowl = math.dist(stroke.points[0], stroke.points[-1]) < 0.5 * length
    firsts = [f / 20 for f in range(2 if bowl else 0, 11)]
    lasts = [1 - f / 20 for f in range(0, 9)]
    candidates = []
    for first in firsts:
        for last in lasts:
            start = max(head, first * length)
            end = min(length - tail, last * length)
            if end <= start:
                continue
            distances = [start + k * (end - start) / (n - 1) for k in range(n)]
            candidates.append((chord_deviation(stroke, distances), end - start, distances))
    fair = [c for c in candidates if c[0] <= CHORD_TOLERANCE]
    if fair:
        return max(fair, key=lambda c: (round(c[1], 3), -c[0]))[2]
    return min(candidates, key=lambda c: c[0])[2]


def rect_shape(stroke, distance, sizes):
    long_side, short_side, square = sizes
    if stroke.is_dot():
        return square, square
    _, before = stroke.point_at(distance - 25)
    _, after = stroke.point_at(distance + 25)
    turn = math.degrees(math.acos(max(-1.0, min(1.0, before[0] * after[0] + before[1] * after[1]))))
    dx, dy = before[0] + after[0], before[1] + after[1]
    slope = math.degrees(math.atan2(abs(dy), abs(dx)))
    if turn > 40:
        return square, square
    if slope > 60:
        return long_side, short_side     # vertical run: wider than tall
    if slope < 30:
        return short_side, long_side     # horizontal run: taller than wide
    return square, square


def fit(table, stroke_set, number, char):
    per_stroke = table.counts[number]
    if len(per_stroke) != len(char.strokes):
        raise SystemExit(f"{table.name} {number}: {len(char.strokes)} strokes drawn, "
                         f"{len(per_stroke)} expected")
    origin = stroke_set.origin
    strokes = []
    for stroke, n in zip(char.strokes, per_stroke):
        rects = []
        for d in checkpoint_distances(stroke, n):
            centre, _ = stroke.point_at(d)
            cx, cy = to_scene(table, origin, centre)
            w, h = rect_shape(stroke, d, table.sizes)
            rects.append((round(cx - w / 2), round(cy - h / 2), w, h))
        start = to_scene(table, origin, stroke.points[0])
        strokes.append(((round(start[0]), round(start[1])), rects))
    guided = sorted((s.guide, s) for s in char.strokes if s.guide is not None)
    guides = []
    for expected, (g, s) in enumerate(guided, 1):
        if g != expected:
            raise SystemExit(f"{table.name} {number}: guide numbers must be 1..n")
        gx, gy = to_scene(table, origin, s.guide_position())
        guides.append((round(gx), round(gy)))
    return {"strokes": strokes, "guides": guides}


def records(table):
    stroke_set = strokes_module.load(os.path.join(HERE, table.strokes_file))
    out = {}
    for number in range(table.first, table.last + 1):
        char = stroke_set.characters.get(number)
        if char is None:
            raise SystemExit(f"{table.strokes_file}: char {number} missing")
        if number in table.fixed:
            record = table.fixed[number]
            if [len(r) for _, r in record["strokes"]] != table.counts[number]:
                raise SystemExit(f"{table.name} {number}: fixed record disagrees with the counts")
            out[number] = (char.name, record, True)
        else:
            out[number] = (char.name, fit(table, stroke_set, number, char), False)
    return out


def point(p):
    return f"{{{p[0]}, {p[1]}}}"


def cpp_record(record):
    strokes = record["strokes"]
    cps = ", ".join(str(len(r)) for _, r in strokes)
    rows = []
    for _, rects in strokes:
        rows.append("{" + ", ".join(f"{{{x}, {y}, {w}, {h}}}" for x, y, w, h in rects) + "}")
    markers = ", ".join(point(s) for s, _ in strokes)
    guides = ", ".join(point(g) for g in record["guides"])
    return (f"     {len(strokes)},\n"
            f"     {{{cps}}},\n"
            f"     {{{(',' + chr(10) + '      ').join(rows)}}},\n"
            f"     {{{markers}}},\n"
            f"     {len(record['guides'])},\n"
            f"     {{{guides}}}}}")


def cpp_table(table):
    recs = records(table)
    size = table.last + 1
    lines = [
        f"// The character table of {table.what}.",
        f"// Written by art/letters/fit_records.py from art/letters/{table.strokes_file}: records",
        "// marked fixed are the game's own; the others are fitted to the art. Rerun that script",
        "// after changing the strokes instead of editing the numbers by hand.",
        '#include "CharacterTables.h"',
        "",
        "namespace {",
        "",
    ]
    if table.first == 1:
        lines.append("// Indexed by the letter number; entry 0 is no letter.")
    else:
        lines.append("// Indexed by the digit.")
    lines.append(f"const CharacterRecord kRecords[{size}] = {{")
    if table.first == 1:
        lines.append("    {},")
    for number in range(table.first, table.last + 1):
        name, record, fixed = recs[number]
        lines.append(f"    // {number} {name}{' (fixed)' if fixed else ''}")
        lines.append("    {" + cpp_record(record).lstrip() + ",")
    lines += [
        "};",
        "",
        "const CharacterRecord kNoCharacter{};",
        "",
        "}  // namespace",
        "",
        f"const CharacterRecord& {table.function}(int number) {{",
        f"    if (number < {table.first} || number > {table.last}) return kNoCharacter;",
        "    return kRecords[number];",
        "}",
        "",
    ]
    return "\n".join(lines)


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--check", action="store_true")
    parser.add_argument("--only", default="")
    args = parser.parse_args()
    wanted = [t for t in args.only.split(",") if t]
    stale = False
    for table in TABLES:
        if wanted and table.name not in wanted:
            continue
        if not os.path.exists(os.path.join(HERE, table.strokes_file)):
            print(f"{table.name}: no {table.strokes_file} yet, skipped")
            continue
        text = cpp_table(table)
        path = os.path.join(CLASSES, table.cpp)
        old = open(path, encoding="utf-8").read() if os.path.exists(path) else None
        if old == text:
            continue
        stale = True
        if args.check:
            print(f"{path} is out of date")
        else:
            with open(path, "w", encoding="utf-8") as f:
                f.write(text)
            print(f"wrote {path}")
    if args.check and stale:
        sys.exit(1)


if __name__ == "__main__":
    main()
