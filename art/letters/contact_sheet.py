#!/usr/bin/python3
"""Contact sheets of every character set-up, as the writing scenes show them.

Runs the headless runner through every writing scene: each uppercase and lowercase letter and
each digit set up (blank, guides, numbered start markers), and every word's letters one after
the other (each solved to reach the next). Then puts the shots together, one sheet per scene,
so that a drawing fault, a marker on another stroke's path or a letter out of its band shows at
a glance.

Usage: contact_sheet.py --menulis build/menulis --out DIR
Writes DIR/uppercase.png, lowercase.png, digits.png, words.png (the shots stay in DIR/shots).
"""

import argparse
import os
import subprocess
import sys
import tempfile

import cairo

WORDS = {  # module number: the words of its chooser, in item order
    4: "blue green black orange yellow red pink purple".split(),
    5: "grape apple cherry orange mango papaya banana watermelon strawberry melon".split(),
    6: "dog chicken duck sheep turkey rabbit buffalo cat horse cow".split(),
}
SET_UP = 1.0          # seconds after the scene's opening until a character is shown

LETTER_CROP = (120, 76, 784, 616)    # the writing panel, image pixels (x, y, w, h from the top)
DIGIT_CROP = (300, 40, 724, 688)     # the digit beside the telephone
WORD_CROP = (0, 0, 1024, 768)


def script_lines():
    lines = []
    for n in range(1, 27):
        lines += [f"set abjad {n}", "goto ScenePlay02MenulisHurufBesar", f"wait {1 + SET_UP + 0.6}",
                  f"shot upper{n:02d}"]
    for n in range(1, 27):
        lines += [f"set abjad {n}", "goto ScenePlay03MenulisHurufKecil", f"wait {1 + SET_UP + 0.6}",
                  f"shot lower{n:02d}"]
    lines += ["goto ScenePlay01MenulisAngka", "wait 4.2", "shot digit0"]
    for d in range(1, 10):
        lines += ["solve", "wait 3.2", f"shot digit{d}"]
    for module, words in WORDS.items():
        for item, word in enumerate(words, 1):
            lines += [f"set kategoriSelected {module}", f"set itemSelected {item}",
                      "goto ScenePlayMenulis", "wait 6", f"shot word_{module}_{item:02d}_0"]
            for k in range(1, len(word)):
                lines += ["solve", "wait 3.0", f"shot word_{module}_{item:02d}_{k}"]
    return lines


def sheet(paths, crop, columns, scale, labels, out):
    x, y, w, h = crop
    cw, ch = int(w * scale), int(h * scale)
    rows = (len(paths) + columns - 1) // columns
    label_h = 22
    surface = cairo.ImageSurface(cairo.FORMAT_RGB24, columns * (cw + 8) + 8, rows * (ch + label_h + 8) + 8)
    ctx = cairo.Context(surface)
    ctx.set_source_rgb(0.2, 0.2, 0.25)
    ctx.paint()
    for i, (path, label) in enumerate(zip(paths, labels)):
        cx = 8 + (i % columns) * (cw + 8)
        cy = 8 + (i // columns) * (ch + label_h + 8)
        if os.path.exists(path):
            shot = cairo.ImageSurface.create_from_png(path)
            ctx.save()
            ctx.rectangle(cx, cy, cw, ch)
            ctx.clip()
            ctx.translate(cx, cy)
            ctx.scale(scale, scale)
            ctx.set_source_surface(shot, -x, -y)
            ctx.get_source().set_filter(cairo.FILTER_GOOD)
            ctx.paint()
            ctx.restore()
        ctx.set_source_rgb(1, 1, 1)
        ctx.select_font_face("sans", cairo.FONT_SLANT_NORMAL, cairo.FONT_WEIGHT_BOLD)
        ctx.set_font_size(16)
        ctx.move_to(cx + 4, cy + ch + 17)
        ctx.show_text(label)
    surface.write_to_png(out)


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--menulis", required=True)
    parser.add_argument("--out", required=True)
    args = parser.parse_args()
    shots = os.path.join(args.out, "shots")
    os.makedirs(shots, exist_ok=True)
    with tempfile.TemporaryDirectory() as data:
        run = subprocess.run([args.menulis, "--headless", "--script", "-", "--shots", shots,
                              "--data-dir", data, "--trace", os.devnull],
                             input="\n".join(script_lines()) + "\n", text=True)
    if run.returncode != 0:
        sys.exit(f"the runner failed ({run.returncode})")
    shot = lambda name: os.path.join(shots, name + ".png")
    letters = "abcdefghijklmnopqrstuvwxyz"
    sheet([shot(f"upper{n:02d}") for n in range(1, 27)], LETTER_CROP, 7, 0.3,
          [letters[n - 1].upper() for n in range(1, 27)], os.path.join(args.out, "uppercase.png"))
    sheet([shot(f"lower{n:02d}") for n in range(1, 27)], LETTER_CROP, 7, 0.3,
          list(letters), os.path.join(args.out, "lowercase.png"))
    sheet([shot(f"digit{d}") for d in range(10)], DIGIT_CROP, 5, 0.35,
          [str(d) for d in range(10)], os.path.join(args.out, "digits.png"))
    paths, labels = [], []
    for module, words in WORDS.items():
        for item, word in enumerate(words, 1):
            for k, letter in enumerate(word):
                paths.append(shot(f"word_{module}_{item:02d}_{k}"))
                labels.append(f"{word}: {letter}")
    sheet(paths, WORD_CROP, 10, 0.25, labels, os.path.join(args.out, "words.png"))
    print(f"contact sheets in {args.out}")


if __name__ == "__main__":
    main()
