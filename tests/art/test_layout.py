"""Checks the built images where the screens put them at rest: nothing sticks out of the
1024 x 768 screen, the menu's round buttons do not cover one another
and the verdict characters hide the ink behind them.

    /usr/bin/python3 test_layout.py --assets build/assets --gfx art/gfx [--menulis build/menulis]

The screens are the ones of art/gfx/preview.py and the PREVIEW tables of the generators (image,
x, y, scale, rotation[, OFF_EDGE]); images this build tree has not made are skipped, and so are
nodes marked OFF_EDGE, which run off the screen on purpose. The menu screen takes its ring
from the menulis program's node dump; without --menulis its checks are skipped.
"""
import argparse
import itertools
import math
import os
import sys
import unittest

import cairo
import numpy as np

ASSETS = None
MENULIS = None
preview = None
SCREENS = None


def screens():
    """preview.all_screens(), made once: the menu asks the runner for its ring."""
    global SCREENS
    if SCREENS is None:
        SCREENS = preview.all_screens(MENULIS)
    return SCREENS


def opaque_box(rel):
    """(left, top, right, bottom) of the visible pixels, in image pixels, or None when the image
    is missing. A frame of the farewell sheet is named "path#n"."""
    frame = None
    if "#" in rel:
        rel, frame = rel.split("#")
    path = os.path.join(ASSETS, rel)
    if not os.path.exists(path):
        return None, None
    surface = cairo.ImageSurface.create_from_png(path)
    w, h, stride = surface.get_width(), surface.get_height(), surface.get_stride()
    alpha = np.frombuffer(surface.get_data(), np.uint8).reshape(h, stride)[:, 3:w * 4:4]
    if frame is not None:
        i = int(frame) - 1
        fx, fy = (i % 2) * 330, (i // 2) * 350
        alpha = alpha[fy:fy + 350, fx:fx + 330]
        w, h = 330, 350
    # Faint glows (alpha under 10 %) may run out of the screen.
    ys, xs = np.nonzero(alpha > 25)
    if len(xs) == 0:
        return (0, 0, 0, 0), (w, h)
    return (xs.min(), ys.min(), xs.max() + 1, ys.max() + 1), (w, h)


def on_screen_corners(box, size, x, y, scale, rotation):
    """The corners of an image-pixel box in screen pixels (y down) for a node at design (x, y)
    turned `rotation` degrees clockwise."""
    w, h = size
    a = math.radians(rotation)
    corners = []
    for px, py in ((box[0], box[1]), (box[2], box[1]), (box[0], box[3]), (box[2], box[3])):
        dx, dy = (px - w / 2) * scale, (py - h / 2) * scale
        corners.append((x + dx * math.cos(a) - dy * math.sin(a), (768 - y) + dx * math.sin(a) + dy * math.cos(a)))
    return corners


class RestingLayout(unittest.TestCase):
    def test_nothing_sticks_out_of_the_screen(self):
        for screen, nodes in sorted(screens().items()):
            for rel, x, y, scale, rotation, *flags in nodes:
                box, size = opaque_box(rel)
                if box is None or preview.OFF_EDGE in flags:
                    continue
                with self.subTest(screen=screen, image=rel):
                    for cx, cy in on_screen_corners(box, size, x, y, scale, rotation):
                        self.assertTrue(-0.5 <= cx <= 1024.5 and -0.5 <= cy <= 768.5,
                                        "corner (%.0f, %.0f) is off the screen" % (cx, cy))

    def test_the_menu_buttons_leave_each_other_room(self):
        # Play at its largest pulse and the six ring buttons, as circles.
        if "menu" not in screens():
            self.skipTest("no menulis program for the menu's ring (--menulis)")
        round_nodes = [n for n in screens()["menu"]
                       if n[0].startswith("gfx/Button") and "ForParents" not in n[0] and "Musik" not in n[0]]
        self.assertEqual(len(round_nodes), 7)
        circles = []
        for rel, x, y, scale, *_ in round_nodes:
            box, _size = opaque_box(rel)
            circles.append((rel, x, y, max(box[2] - box[0], box[3] - box[1]) * scale / 2))
        for (n1, x1, y1, r1), (n2, x2, y2, r2) in itertools.combinations(circles, 2):
            with self.subTest(first=n1, second=n2):
                self.assertGreater(math.hypot(x1 - x2, y1 - y2), r1 + r2)


class VerdictCharacters(unittest.TestCase):
    # They fade in over the child's black ink, where a see-through glow turns into a dark halo:
    # apart from anti-aliased rims every visible pixel is opaque.
    PART_CLEAR_SHARE = 0.05

    def test_they_show_no_see_through_glow(self):
        for rel in ("gfx/CharaBenar.png", "gfx/CharaSalah.png"):
            path = os.path.join(ASSETS, rel)
            if not os.path.exists(path):
                continue
            with self.subTest(image=rel):
                surface = cairo.ImageSurface.create_from_png(path)
                w, h, stride = surface.get_width(), surface.get_height(), surface.get_stride()
                alpha = np.frombuffer(surface.get_data(), np.uint8).reshape(h, stride)[:, 3:w * 4:4]
                visible = alpha > 25
                part_clear = visible & (alpha < 230)
                self.assertLessEqual(part_clear.sum(), self.PART_CLEAR_SHARE * visible.sum(),
                                     "%.0f %% of its visible pixels are part-clear"
                                     % (100.0 * part_clear.sum() / visible.sum()))


def srgb_to_lch(rgb):
    """CIE L*, chroma and hue angle (degrees) of an sRGB colour given as 0..255 values."""
    c = np.asarray(rgb, float) / 255
    c = np.where(c <= 0.04045, c / 12.92, ((c + 0.055) / 1.055) ** 2.4)
    xyz = c @ np.array([[0.4124, 0.3576, 0.1805], [0.2126, 0.7152, 0.0722], [0.0193, 0.1192, 0.9505]]).T
    f = xyz / np.array([0.9505, 1.0, 1.089])
    f = np.where(f > 0.008856, np.cbrt(f), 7.787 * f + 16 / 116)
    a, b = 500 * (f[0] - f[1]), 200 * (f[1] - f[2])
    return 116 * f[1] - 16, math.hypot(a, b), math.degrees(math.atan2(b, a)) % 360


class BackdropsUnderTheDarkLayer(unittest.TestCase):
    # The activity backdrops show plain on the letter, digit and chooser screens and under a
    # black layer of alpha 100 on word writing, settings and progress. There the sky must stay
    # blue and the field green: a pale sky goes grey (chroma about 13 where this asks 25) and a
    # yellow-green field olive (hue below 134, chroma under 48). Each region is a part of the
    # picture that the darkened screens show, measured by its median colour, so that dots, tufts
    # and flowers do not count.
    DIM = 1 - 100 / 255
    REGIONS = [  # image, what, (left, top, right, bottom) in image pixels, least chroma, hue range
        ("gfx/Background.png", "sky", (150, 130, 870, 520), 25, (220, 270)),
        ("gfx/Background.png", "field", (0, 712, 1024, 768), 48, (134, 150)),
        ("gfx/BackgroundBuah.png", "field", (0, 200, 1024, 768), 48, (134, 150)),
        ("gfx/BackgroundHewan.png", "field", (0, 200, 1024, 768), 48, (134, 150)),
    ]

    def test_sky_and_field_keep_their_colour(self):
        for rel, what, (x0, y0, x1, y1), least_chroma, (hue_from, hue_to) in self.REGIONS:
            path = os.path.join(ASSETS, rel)
            if not os.path.exists(path):
                continue
            with self.subTest(image=rel, region=what):
                surface = cairo.ImageSurface.create_from_png(path)
                w, h, stride = surface.get_width(), surface.get_height(), surface.get_stride()
                pixels = np.frombuffer(surface.get_data(), np.uint8).reshape(h, stride)[:, :w * 4]
                bgr = pixels.reshape(h, w, 4)[y0:y1, x0:x1, :3].reshape(-1, 3)
                darkened = np.median(bgr, axis=0)[::-1] * self.DIM
                _, chroma, hue = srgb_to_lch(darkened)
                self.assertGreaterEqual(chroma, least_chroma, "the darkened %s is greyish: rgb %s, chroma %.0f"
                                        % (what, darkened.astype(int), chroma))
                self.assertTrue(hue_from <= hue <= hue_to, "the darkened %s turns another colour: rgb %s, hue %.0f"
                                % (what, darkened.astype(int), hue))


if __name__ == "__main__":
    parser = argparse.ArgumentParser()
    parser.add_argument("--assets", required=True)
    parser.add_argument("--gfx", required=True, help="the art/gfx folder (for preview.py's screens)")
    parser.add_argument("--menulis", help="the menulis program, for the places the game decides")
    args, rest = parser.parse_known_args()
    ASSETS = os.path.abspath(args.assets)
    MENULIS = args.menulis
    sys.path.insert(0, os.path.abspath(args.gfx))
    import preview as _preview
    preview = _preview
    unittest.main(argv=[sys.argv[0]] + rest, verbosity=2)
