"""Checks every image in a built asset folder: readable RGBA PNGs of the sizes the screens need.

    /usr/bin/python3 test_images.py --assets build/assets
"""
import argparse
import os
import re
import sys
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import pngfile  # noqa: E402

ASSETS = None

# Images that fill the 1024 x 768 screen, by file name.
FULL_SCREEN = re.compile(r"^(Background\w*|Splash\w*|Foreground\w*)\.png$")
# The size of an image is part of the game's layout: these are fixed by the code that cuts them.
EXACT_SIZES = {
    "gfx/ZumiraBye.png": (660, 700),
}


def all_images():
    found = []
    for dirpath, _, files in os.walk(ASSETS):
        for name in files:
            if name.endswith(".png"):
                found.append(os.path.relpath(os.path.join(dirpath, name), ASSETS).replace(os.sep, "/"))
    return sorted(found)


def header(rel):
    return pngfile.read(os.path.join(ASSETS, rel))


class EveryImage(unittest.TestCase):
    def test_there_are_images(self):
        self.assertTrue(os.path.isdir(os.path.join(ASSETS, "gfx")), "no gfx/ in %s" % ASSETS)
        self.assertTrue(all_images(), "no images in %s" % ASSETS)

    def test_each_is_a_whole_8_bit_rgba_png(self):
        for rel in all_images():
            with self.subTest(image=rel):
                png = header(rel)
                self.assertEqual((png["colour_type"], png["bit_depth"]), (6, 8),
                                 "colour type 6 (RGBA) at 8 bits expected")
                self.assertGreater(png["width"], 0)
                self.assertGreater(png["height"], 0)
                self.assertEqual(len(png["data"]), png["height"] * (1 + 4 * png["width"]),
                                 "pixel data does not match the size")

    def test_full_screen_images_cover_the_design_space(self):
        for rel in all_images():
            if FULL_SCREEN.match(os.path.basename(rel)):
                with self.subTest(image=rel):
                    png = header(rel)
                    self.assertEqual((png["width"], png["height"]), (1024, 768))

    def test_fixed_sizes(self):
        for rel, size in EXACT_SIZES.items():
            with self.subTest(image=rel):
                png = header(rel)
                self.assertEqual((png["width"], png["height"]), size)

    def test_every_button_has_a_pressed_image_of_the_same_size(self):
        images = set(all_images())
        for rel in sorted(images):
            match = re.match(r"^(.*/Button\w*?)1\.png$", rel)
            if not match:
                continue
            pressed = match.group(1) + "2.png"
            with self.subTest(button=rel):
                self.assertIn(pressed, images)
                a, b = header(rel), header(pressed)
                self.assertEqual((a["width"], a["height"]), (b["width"], b["height"]))


class TheLetterChoosers(unittest.TestCase):
    """The 26 pictures of each letter chooser: square, one size per set, and sharp on a 2048 x
    1536 screen at their largest, the chosen letter 150 design points wide."""
    SHARP = 2 * 150

    def test_each_set_has_one_square_size_that_stays_sharp(self):
        for stem in ("HurufBesar", "HurufKecil"):
            with self.subTest(set=stem):
                sizes = {(header(rel)["width"], header(rel)["height"])
                         for rel in ("gfx/%s%d.png" % (stem, n) for n in range(1, 27))}
                self.assertEqual(len(sizes), 1, "one size for the whole set: %s" % sorted(sizes))
                (width, height), = sizes
                self.assertEqual(width, height)
                self.assertGreaterEqual(width, self.SHARP)


class TheMenuScreen(unittest.TestCase):
    """The images the first screens name, including the ten more-apps icons."""
    NAMED = [
        "gfx/SplashTamarek.png", "gfx/SplashZumira.png", "gfx/BackgroundMenu.png", "gfx/Foreground.png",
        "gfx/LogoTamarek.png", "gfx/Title.png", "gfx/PanelLoading.png", "gfx/BarLoading.png",
        "gfx/TextLoading.png", "gfx/ButtonMusik1.png", "gfx/ButtonMusik2.png", "collections/ButtonMore.png",
        "gfx/PanelDrop.png", "gfx/TextExit.png", "gfx/ZumiraBye.png", "gfx/Background.png",
        "gfx/CharaBenar.png", "gfx/CharaSalah.png",
    ] + ["gfx/Button%s%d.png" % (b, n) for b in (
        "Play", "Angka", "HurufBesar", "HurufKecil", "NamaBuah", "NamaHewan", "Warna", "ForParents",
        "Close", "NantiSaja", "Review", "Home", "Next", "Previous") for n in (1, 2)] \
        + ["gfx/Serangga%d.png" % n for n in range(1, 5)] + ["gfx/Point%d.png" % n for n in range(1, 5)] \
        + ["collections/education/com.tamarek.%s.png" % app for app in (
            "belajarhitung", "mewarnai", "tebakhewan", "lagu_anak", "puzzle_buah", "mengenal_bentuk",
            "belajar_membaca", "kuis_warna", "cerita_anak", "piano_anak")]

    def test_named_images_exist(self):
        for rel in self.NAMED:
            with self.subTest(image=rel):
                self.assertTrue(os.path.isfile(os.path.join(ASSETS, rel)))


if __name__ == "__main__":
    parser = argparse.ArgumentParser()
    parser.add_argument("--assets", required=True)
    args, rest = parser.parse_known_args()
    ASSETS = os.path.abspath(args.assets)
    unittest.main(argv=[sys.argv[0]] + rest, verbosity=2)
