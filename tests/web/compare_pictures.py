#!/usr/bin/python3
"""Compares two pictures of the same size pixel by pixel and prints the figures as JSON:
{"width", "height", "max": largest channel difference (0-255), "mean": mean channel difference,
"over": fraction of pixels with a channel differing by more than THRESHOLD}.

    compare_pictures.py A.png B.png THRESHOLD [DIFF.png]

DIFF.png, when given, shows the pixels over THRESHOLD in red on a faded copy of A.
"""
import json
import sys

import cairo
import numpy


def pixels(path):
    surface = cairo.ImageSurface.create_from_png(path)
    surface = surface.map_to_image(None) if hasattr(surface, "map_to_image") else surface
    height, width, stride = surface.get_height(), surface.get_width(), surface.get_stride()
    data = numpy.frombuffer(surface.get_data(), dtype=numpy.uint8).reshape(height, stride)
    # ARGB32 in native byte order: B, G, R, A on this machine; the alpha is left out (the game
    # draws opaque frames, a browser's shot may carry any alpha).
    return data[:, : width * 4].reshape(height, width, 4)[:, :, :3].astype(numpy.int16)


def main():
    if len(sys.argv) not in (4, 5):
        print(__doc__, file=sys.stderr)
        return 2
    a, b = pixels(sys.argv[1]), pixels(sys.argv[2])
    if a.shape != b.shape:
        print(json.dumps({"error": f"sizes differ: {a.shape[1]}x{a.shape[0]} and {b.shape[1]}x{b.shape[0]}"}))
        return 1
    threshold = int(sys.argv[3])
    difference = numpy.abs(a - b)
    worst = difference.max(axis=2)
    over = worst > threshold
    result = {"width": int(a.shape[1]), "height": int(a.shape[0]), "max": int(difference.max()),
              "mean": round(float(difference.mean()), 3), "over": round(float(over.mean()), 5)}
    if len(sys.argv) == 5:
        faded = (a // 3 + 170).clip(0, 255).astype(numpy.uint8)
        faded[over] = (0, 0, 255)  # red, in B, G, R order
        out = numpy.dstack([faded, numpy.full(worst.shape, 255, numpy.uint8)])
        surface = cairo.ImageSurface.create_for_data(bytearray(out.tobytes()), cairo.FORMAT_ARGB32,
                                                     out.shape[1], out.shape[0], out.shape[1] * 4)
        surface.write_to_png(sys.argv[4])
    print(json.dumps(result))
    return 0


if __name__ == "__main__":
    sys.exit(main())
