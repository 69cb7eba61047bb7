#!/usr/bin/python3
"""Prints the centre lines of characters of a .strokes file as JSON, flattened by the game's own
reader (art/letters/strokes.py): {"NUMBER": {"name": NAME, "strokes": [[[x, y], ...], ...]}}.

    stroke_points.py FILE.strokes NUMBER...
"""
import json
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "art", "letters"))
import strokes  # noqa: E402


def main():
    if len(sys.argv) < 3:
        print(__doc__, file=sys.stderr)
        return 2
    stroke_set = strokes.load(sys.argv[1])
    out = {}
    for number in sys.argv[2:]:
        char = stroke_set.characters[int(number)]
        out[number] = {"name": char.name,
                       "strokes": [[[round(x, 2), round(y, 2)] for x, y in s.points] for s in char.strokes]}
    json.dump(out, sys.stdout)
    return 0


if __name__ == "__main__":
    sys.exit(main())
