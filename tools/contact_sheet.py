#!/usr/bin/python3
"""Lays every built image out on contact-sheet pages, each with its name and size, on a
checkerboard so transparent parts show.

    /usr/bin/python3 tools/contact_sheet.py --assets build/assets --out sheet.png [--match gfx/Button*]

More images than fit on one page go to sheet-2.png, sheet-3.png, ...
"""
import argparse
import fnmatch
import math
import os
import sys

import cairo

CELL_W, CELL_H = 240, 230
LABEL_H = 34
COLUMNS = 8
ROWS_PER_PAGE = 6
MARGIN = 12


def find_images(assets, patterns):
    found = []
    for folder in ("gfx", "collections"):
        root = os.path.join(assets, folder)
        for dirpath, _, files in os.walk(root):
            for name in files:
                if name.endswith(".png"):
                    rel = os.path.relpath(os.path.join(dirpath, name), assets).replace(os.sep, "/")
                    if not patterns or any(fnmatch.fnmatch(rel, p) for p in patterns):
                        found.append(rel)
    return sorted(found)


def checkerboard(ctx, x, y, w, h, square=10):
    ctx.save()
    ctx.rectangle(x, y, w, h)
    ctx.clip()
    ctx.set_source_rgb(0.93, 0.93, 0.93)
    ctx.paint()
    ctx.set_source_rgb(0.78, 0.78, 0.78)
    for row in range(int(h // square) + 1):
        for col in range(int(w // square) + 1):
            if (row + col) % 2:
                ctx.rectangle(x + col * square, y + row * square, square, square)
    ctx.fill()
    ctx.restore()


def draw_cell(ctx, x, y, assets, rel):
    box_w, box_h = CELL_W - 2 * MARGIN, CELL_H - LABEL_H - MARGIN
    checkerboard(ctx, x + MARGIN, y + MARGIN, box_w, box_h)
    try:
        img = cairo.ImageSurface.create_from_png(os.path.join(assets, rel))
        w, h = img.get_width(), img.get_height()
    except (cairo.Error, OSError, MemoryError):
        img, w, h = None, 0, 0
    if img is not None and w > 0 and h > 0:
        # Never enlarge: small images show at their real size.
        scale = min(1.0, box_w / w, box_h / h)
        ctx.save()
        ctx.translate(x + MARGIN + (box_w - w * scale) / 2, y + MARGIN + (box_h - h * scale) / 2)
        ctx.scale(scale, scale)
        ctx.set_source_surface(img, 0, 0)
        ctx.get_source().set_filter(cairo.FILTER_GOOD)
        ctx.paint()
        ctx.restore()
        size = "%d x %d" % (w, h)
    else:
        ctx.set_source_rgb(0.8, 0, 0)
        ctx.rectangle(x + MARGIN, y + MARGIN, box_w, box_h)
        ctx.set_line_width(4)
        ctx.stroke()
        size = "cannot be read"
    ctx.set_source_rgb(0.1, 0.1, 0.15)
    ctx.select_font_face("Andika", cairo.FONT_SLANT_NORMAL, cairo.FONT_WEIGHT_BOLD)
    name = rel.split("/", 1)[1] if rel.startswith("gfx/") else rel
    for i, line in enumerate((name, size)):
        size_px = 13 if i == 0 else 11
        ctx.set_font_size(size_px)
        while ctx.text_extents(line).width > CELL_W - 8 and len(line) > 4:
            line = "…" + line[2:]
        ext = ctx.text_extents(line)
        ctx.move_to(x + (CELL_W - ext.width) / 2 - ext.x_bearing, y + CELL_H - LABEL_H + 10 + i * 15)
        ctx.show_text(line)


def page_names(out, pages):
    base, ext = os.path.splitext(out)
    return [out if i == 0 else "%s-%d%s" % (base, i + 1, ext or ".png") for i in range(pages)]


def make_sheets(assets, out, patterns=None):
    """Writes the pages; returns their paths."""
    names = find_images(assets, patterns)
    per_page = COLUMNS * ROWS_PER_PAGE
    pages = max(1, math.ceil(len(names) / per_page))
    written = []
    for page, path in enumerate(page_names(out, pages)):
        chunk = names[page * per_page:(page + 1) * per_page]
        rows = max(1, math.ceil(len(chunk) / COLUMNS))
        surface = cairo.ImageSurface(cairo.FORMAT_RGB24, COLUMNS * CELL_W, rows * CELL_H + 40)
        ctx = cairo.Context(surface)
        ctx.set_source_rgb(1, 1, 1)
        ctx.paint()
        ctx.set_source_rgb(0.1, 0.1, 0.15)
        ctx.select_font_face("Andika", cairo.FONT_SLANT_NORMAL, cairo.FONT_WEIGHT_BOLD)
        ctx.set_font_size(18)
        ctx.move_to(12, 26)
        ctx.show_text("%s — page %d of %d — %d images" % (assets, page + 1, pages, len(names)))
        for i, rel in enumerate(chunk):
            draw_cell(ctx, (i % COLUMNS) * CELL_W, 40 + (i // COLUMNS) * CELL_H, assets, rel)
        os.makedirs(os.path.dirname(os.path.abspath(path)), exist_ok=True)
        surface.write_to_png(path)
        written.append(path)
    return written


def main(argv=None):
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--assets", required=True, help="the built asset folder (holds gfx/ and collections/)")
    parser.add_argument("--out", required=True, help="first page; later pages get -2, -3, ... before .png")
    parser.add_argument("--match", action="append", help="only images whose path matches this glob (repeatable)")
    args = parser.parse_args(argv)
    for path in make_sheets(args.assets, args.out, args.match):
        print(path)
    return 0


if __name__ == "__main__":
    sys.exit(main())
