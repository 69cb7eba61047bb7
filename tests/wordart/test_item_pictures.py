"""Checks the pictures of the colour, fruit and animal choosers and of the word scene where those
scenes put them: each exists whole, a chooser's items leave each other room at rest (the touch test
uses their boxes), a fruit stands on its legs over its shadow, and the word scene's pictures fit
beside the word band and the buttons, while the top row hides the backgrounds' sky details whole.

    /usr/bin/python3 test_item_pictures.py --assets build/assets --gfx art/gfx
"""
import argparse
import itertools
import os
import sys
import unittest

import cairo
import numpy as np

ASSETS = None
layout = None  # art/gfx/screens/choosers.py: where the scenes put the pictures

COLOURS = ("Biru", "Hijau", "Hitam", "Jingga", "Kuning", "Merah", "Pink", "Ungu")
COLOUR_OBJECTS = ("BiruLangit", "BiruLumbaLumba", "BiruRobot", "HijauDaun", "HijauKatak", "HijauMangga",
                  "HitamBatu", "HitamKelelawar", "HitamSepatu", "JinggaGitar", "JinggaJeruk", "JinggaRubah",
                  "KuningBebek", "KuningBelimbing", "KuningMatahari", "MerahApel", "MerahMawar",
                  "MerahStrawberry", "PinkEsKrim", "PinkPermen", "PinkSakura", "UnguAnggur", "UnguPayung",
                  "UnguTerong")
FRUITS = ("Anggur", "Apel", "Ceri", "Jeruk", "Mangga", "Pepaya", "Pisang", "Semangka", "Strawberry", "Melon")
ANIMALS = ("Anjing", "Ayam", "Bebek", "Domba", "Kalkun", "Kelinci", "Kerbau", "Kucing", "Kuda", "Sapi")

SWATCHES = ["gfx/Warna%s.png" % c for c in COLOURS]
OBJECTS = ["gfx/%s.png" % o for o in COLOUR_OBJECTS]
BODIES = ["gfx/Buah%s.png" % f for f in FRUITS]
HEWAN = ["gfx/Hewan%s.png" % a for a in ANIMALS]
FIGURE_PARTS = ["gfx/KakiBuahKanan.png", "gfx/KakiBuahKiri.png", "gfx/BayanganBuah.png"]
BACKGROUNDS = ["gfx/BackgroundBuah.png", "gfx/BackgroundHewan.png"]
NAMED = BACKGROUNDS + ["gfx/PanelWarna.png"] + SWATCHES + OBJECTS + BODIES + FIGURE_PARTS + HEWAN

# Where two resting items' boxes may meet: at most this share of the smaller box.
TOUCHING = 0.04


def alpha(rel):
    surface = cairo.ImageSurface.create_from_png(os.path.join(ASSETS, rel))
    w, h, stride = surface.get_width(), surface.get_height(), surface.get_stride()
    return np.frombuffer(surface.get_data(), np.uint8).reshape(h, stride)[:, 3:w * 4:4]


def size(rel):
    a = alpha(rel)
    return a.shape[1], a.shape[0]


def ink(rel):
    """(left, top, right, bottom) of the clearly visible pixels, image pixels, y down."""
    ys, xs = np.nonzero(alpha(rel) > 25)
    return xs.min(), ys.min(), xs.max() + 1, ys.max() + 1


def node_box(rel, x, y, scale):
    """The node's bounding box on the screen (design points, y up) as the touch test sees it:
    the whole image, scaled about its centre."""
    w, h = size(rel)
    return x - w * scale / 2, y - h * scale / 2, x + w * scale / 2, y + h * scale / 2


def ink_box(rel, x, y, scale):
    """The visible part of a node on the screen, design points, y up."""
    w, h = size(rel)
    left, top, right, bottom = ink(rel)
    return (x + (left - w / 2) * scale, y - (bottom - h / 2) * scale,
            x + (right - w / 2) * scale, y - (top - h / 2) * scale)


def overlap(a, b):
    return max(0.0, min(a[2], b[2]) - max(a[0], b[0])) * max(0.0, min(a[3], b[3]) - max(a[1], b[1]))


def area(a):
    return (a[2] - a[0]) * (a[3] - a[1])


def coverage(nodes, least_alpha=25):
    """Boolean 1024 x 768 masks (rows from the top) of where each (image, x, y, scale) node is
    visible (opaque from `least_alpha` on)."""
    masks = []
    for rel, x, y, scale in nodes:
        surface = cairo.ImageSurface(cairo.FORMAT_A8, 1024, 768)
        ctx = cairo.Context(surface)
        img = cairo.ImageSurface.create_from_png(os.path.join(ASSETS, rel))
        ctx.translate(x, 768 - y)
        ctx.scale(scale, scale)
        ctx.set_source_surface(img, -img.get_width() / 2, -img.get_height() / 2)
        ctx.paint()
        surface.flush()
        a = np.frombuffer(surface.get_data(), np.uint8).reshape(768, surface.get_stride())[:, :1024]
        masks.append(a >= least_alpha)
    return masks


class EveryPicture(unittest.TestCase):
    def test_each_exists_as_rgba_and_whole(self):
        # A figure whose ear or stalk touches its image's edge has been cut off by that edge.
        for rel in NAMED:
            with self.subTest(image=rel):
                self.assertTrue(os.path.isfile(os.path.join(ASSETS, rel)), "missing")
                surface = cairo.ImageSurface.create_from_png(os.path.join(ASSETS, rel))
                self.assertEqual(surface.get_format(), cairo.FORMAT_ARGB32, "no alpha channel")
                if rel in BACKGROUNDS:
                    self.assertEqual(size(rel), (1024, 768))
                    continue
                a = alpha(rel)
                edge = max(a[0].max(), a[-1].max(), a[:, 0].max(), a[:, -1].max())
                self.assertEqual(edge, 0, "the drawing runs into the image's edge")

    def test_sizes_fit_their_places(self):
        # (images, widest, tallest) in image pixels: a swatch stands every ~180 points on its
        # shelf; three colour objects stand 300 points apart; bodies and animals show at 0.8
        # in the middle of the word scene and at a quarter in the choosers.
        limits = ((SWATCHES, 180, 230), (OBJECTS, 290, 290), (BODIES, 600, 640), (HEWAN, 700, 600),
                  (FIGURE_PARTS, 160, 90))
        for images, widest, tallest in limits:
            for rel in images:
                with self.subTest(image=rel):
                    w, h = size(rel)
                    self.assertLessEqual(w, widest)
                    self.assertLessEqual(h, tallest)
                    # Still a clear target for a small finger in the chooser.
                    self.assertGreater(min(w, h), 0.3 * max(widest, tallest) if images is not FIGURE_PARTS else 0)


class ChooserAtRest(unittest.TestCase):
    def assert_room_between(self, named_boxes):
        for (a_name, a), (b_name, b) in itertools.combinations(named_boxes, 2):
            with self.subTest(a=a_name, b=b_name):
                shared = overlap(a, b)
                self.assertLessEqual(shared, TOUCHING * min(area(a), area(b)),
                                     "boxes share %.0f square points" % shared)

    def test_swatches_leave_each_other_room(self):
        self.assert_room_between([(rel, node_box(rel, x, y, 1)) for rel, x, y in layout.SWATCH_PLACES])

    def test_fruit_bodies_leave_each_other_room(self):
        self.assert_room_between([(rel, node_box(rel, x, y, s)) for rel, x, y, s, _, _ in layout.FRUIT_PLACES])

    def test_animals_leave_each_other_room(self):
        self.assert_room_between([(rel, node_box(rel, x, y, s)) for rel, x, y, s in layout.ANIMAL_PLACES])

    def test_animals_stand_at_sizes_that_agree(self):
        # As the chooser shows them (its scales are fixed): the small five alike (within a
        # fifth), the turkey and the sheep bigger, the three big ones bigger still and alike.
        # Size is the square root of the visible ink's area, in points.
        def shown(name):
            rel = "gfx/Hewan%s.png" % name
            scale = next(s for r, _, _, s in layout.ANIMAL_PLACES if r == rel)
            return float(np.count_nonzero(alpha(rel) > 128)) ** 0.5 * scale
        classes = (("Anjing", "Ayam", "Bebek", "Kelinci", "Kucing"), ("Kalkun", "Domba"), ("Kerbau", "Kuda", "Sapi"))
        sizes = [{name: shown(name) for name in names} for names in classes]
        for alike in (sizes[0], sizes[2]):
            with self.subTest(animals=sorted(alike)):
                self.assertLessEqual(max(alike.values()), 1.2 * min(alike.values()), alike)
        for smaller, bigger in zip(sizes, sizes[1:]):
            with self.subTest(smaller=sorted(smaller), bigger=sorted(bigger)):
                self.assertLess(max(smaller.values()), min(bigger.values()), (smaller, bigger))

    def test_home_button_is_not_covered(self):
        home = node_box("gfx/ButtonHome1.png", 66, 707, 1)
        items = ([(rel, node_box(rel, x, y, 1)) for rel, x, y in layout.SWATCH_PLACES]
                 + [(rel, node_box(rel, x, y, s)) for rel, x, y, s, _, _ in layout.FRUIT_PLACES]
                 + [(rel, node_box(rel, x, y, s)) for rel, x, y, s in layout.ANIMAL_PLACES])
        for rel, box in items:
            with self.subTest(image=rel):
                self.assertLessEqual(overlap(box, home), TOUCHING * area(home))

    def test_shelves_hold_their_swatches(self):
        upper = ink_box("gfx/PanelWarna.png", 890, 541, 1)
        lower = ink_box("gfx/PanelWarna.png", 132, 228, 1)
        for rel, x, y in layout.SWATCH_PLACES:
            shelf = upper if y > 384 else lower
            with self.subTest(image=rel):
                swatch = ink_box(rel, x, y, 1)
                self.assertTrue(shelf[0] <= swatch[0] and swatch[2] <= shelf[2], "off the shelf's ends")
                self.assertLess(abs((swatch[1] + swatch[3]) / 2 - (shelf[1] + shelf[3]) / 2), 30,
                                "not in the middle of its shelf")


class FruitFigures(unittest.TestCase):
    """A body is drawn over its two legs: each leg's top must hide under the body and its shoe
    show below it, standing on the shadow."""

    def lowest_body_point(self, rel, x, y, scale, leg_x):
        """Design y of the body's lowest visible pixel in the column above the leg."""
        a = alpha(rel)
        w, h = a.shape[1], a.shape[0]
        column = int(round((leg_x - x) / scale + w / 2))
        rows = np.nonzero(a[:, max(0, column - 2):column + 3].max(axis=1) > 25)[0]
        self.assertTrue(len(rows), "no body above the leg at x = %d" % leg_x)
        return y - (rows.max() + 1 - h / 2) * scale

    def test_legs_come_out_under_the_body_onto_the_shadow(self):
        shadows = [ink_box("gfx/BayanganBuah.png", sx, sy, 1) for sx, sy in layout.FRUIT_SHADOWS]
        for body, x, y, scale, right, left in layout.FRUIT_PLACES:
            for leg_rel, (lx, ly) in (("gfx/KakiBuahKanan.png", right), ("gfx/KakiBuahKiri.png", left)):
                with self.subTest(body=body, leg=leg_rel):
                    leg = ink_box(leg_rel, lx, ly, 1)
                    covered_to = self.lowest_body_point(body, x, y, scale, lx)
                    self.assertGreater(leg[3], covered_to + 4, "the leg's top shows above the body")
                    self.assertLess(leg[1], covered_to - 10, "the leg hardly shows under the body")
                    under = [s for s in shadows if s[0] <= lx <= s[2] and s[1] - 2 <= leg[1] <= s[3] + 2]
                    self.assertTrue(under, "the shoe at (%d, %.0f) is not on a shadow" % (lx, leg[1]))

    def test_shoes_and_shadows_are_outside_every_body_box(self):
        # The touch test tries the bodies' boxes; a touch on a shoe or a shadow must miss them all.
        bodies = [(rel, node_box(rel, x, y, s)) for rel, x, y, s, _, _ in layout.FRUIT_PLACES]
        points = [("shadow at (%d, %d)" % p, p) for p in layout.FRUIT_SHADOWS]
        for _, _, _, _, right, left in layout.FRUIT_PLACES:
            for leg_rel, (lx, ly) in (("gfx/KakiBuahKanan.png", right), ("gfx/KakiBuahKiri.png", left)):
                shoe = (lx, ink_box(leg_rel, lx, ly, 1)[1] + 6)
                points.append(("shoe at (%d, %d)" % shoe, shoe))
        for what, (px, py) in points:
            for rel, box in bodies:
                with self.subTest(point=what, body=rel):
                    self.assertFalse(box[0] <= px <= box[2] and box[1] <= py <= box[3])


class WordScene(unittest.TestCase):
    BAND_BOTTOM = None

    @classmethod
    def setUpClass(cls):
        rel, x, y, scale = layout.WORD_BAND
        cls.band = ink_box(rel, x, y, scale)

    def test_band_holds_the_longest_word(self):
        # Ten letters at scale 0.15 of their 600 px pictures, slots 280 ... 858 at y 688 ... 700.
        slots = layout.WORD_SLOTS["watermelon"]
        self.assertLessEqual(self.band[0], slots[0] - 45)
        self.assertGreaterEqual(self.band[2], slots[-1] - 20)
        self.assertLessEqual(self.band[1], 688 - 40)
        self.assertLessEqual(self.band[3], 768)

    def test_single_object_fits_under_the_band(self):
        x, y, scale = layout.SINGLE_OBJECT
        for rel in BODIES + HEWAN:
            with self.subTest(image=rel):
                box = ink_box(rel, x, y, scale)
                self.assertGreaterEqual(box[0], 0)
                self.assertLessEqual(box[2], 1024)
                self.assertGreaterEqual(box[1], 0)
                self.assertLessEqual(box[3], self.band[1], "reaches into the word band")

    def test_three_colour_objects_stand_apart_under_the_band(self):
        for colour in COLOURS:
            names = [o for o in COLOUR_OBJECTS if o.startswith(colour)]
            self.assertEqual(len(names), 3, colour)
            boxes = [ink_box("gfx/%s.png" % n, x, y, 1) for n, (x, y) in zip(names, layout.COLOUR_OBJECTS_AT)]
            for name, box in zip(names, boxes):
                with self.subTest(object=name):
                    self.assertLessEqual(box[3], self.band[1])
                    self.assertGreaterEqual(box[0], 0)
                    self.assertLessEqual(box[2], 1024)
            for (a_name, a), (b_name, b) in itertools.combinations(zip(names, boxes), 2):
                with self.subTest(a=a_name, b=b_name):
                    self.assertEqual(overlap(a, b), 0)

    def test_item_picture_sits_between_home_and_the_word(self):
        # Drawn over the band and under Home: it may touch them, not hide them.
        x, y = layout.ITEM_PICTURE_AT
        pictures = [(rel, 0.5) for rel in SWATCHES] + [(rel, 0.25) for rel in BODIES] + [(rel, 0.18) for rel in HEWAN]
        home, band = coverage([("gfx/ButtonHome1.png", 66, 707, 1), layout.WORD_BAND])
        first_letter = 280 - 45
        for rel, scale in pictures:
            with self.subTest(image=rel):
                (picture,) = coverage([(rel, x, y, scale)])
                self.assertLessEqual((picture & home).sum(), 0.03 * home.sum(), "covers the Home button")
                self.assertLess(ink_box(rel, x, y, scale)[2], first_letter + 10, "covers the word's first letter")
                self.assertGreater(picture.sum(), 2500, "too small to see")


class WordSceneSky(unittest.TestCase):
    # The word scene shows the chooser's background under its top row (Home, the word band,
    # Close). A sun, tree or barn there is either hidden whole or whole in view: one that peeks
    # out under or beside the band reads as a broken picture.
    TOP_ROW = [("gfx/ButtonHome1.png", 66, 707, 1), ("gfx/ButtonClose1.png", 962, 707, 1)]

    def drawn(self, draw, **kwargs):
        surface = cairo.ImageSurface(cairo.FORMAT_ARGB32, 1024, 768)
        draw(cairo.Context(surface), 1024, 768, **kwargs)
        surface.flush()
        return np.frombuffer(surface.get_data(), np.uint8).reshape(768, surface.get_stride())[:, :4096]

    def test_sky_details_show_in_the_chooser_and_hide_under_the_top_row(self):
        covered = np.logical_or.reduce(coverage(self.TOP_ROW + [layout.WORD_BAND], least_alpha=250))
        for draw in (layout.fruit_garden, layout.farm_yard):
            with self.subTest(background=draw.__name__):
                details = np.abs(self.drawn(draw).astype(int) - self.drawn(draw, sky=None).astype(int))
                details = details.reshape(768, 1024, 4).max(axis=2) > 8
                self.assertGreater(details.sum(), 8000, "the sky is empty in the chooser")
                ys, xs = np.nonzero(details & ~covered)
                self.assertEqual(len(xs), 0, "%d pixels of the sky's details peek out of the top row, "
                                 "the first at (%s, %s)" % (len(xs), xs[:1], ys[:1]))


def main():
    global ASSETS, layout
    parser = argparse.ArgumentParser()
    parser.add_argument("--assets", required=True)
    parser.add_argument("--gfx", required=True, help="art/gfx, for the layout the scenes use")
    args, rest = parser.parse_known_args()
    ASSETS = os.path.abspath(args.assets)
    sys.path.insert(0, os.path.abspath(args.gfx))
    import importlib.util
    spec = importlib.util.spec_from_file_location("choosers", os.path.join(args.gfx, "screens", "choosers.py"))
    layout = importlib.util.module_from_spec(spec)
    spec.loader.exec_module(layout)
    unittest.main(argv=[sys.argv[0]] + rest, verbosity=1)


if __name__ == "__main__":
    main()
