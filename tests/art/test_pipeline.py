"""Tests of the image pipeline: PNG writing, the registry, buttons, and the incremental,
deterministic build.

    /usr/bin/python3 test_pipeline.py --gfx art/gfx
"""
import argparse
import contextlib
import io
import os
import shutil
import sys
import tempfile
import textwrap
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import pngfile  # noqa: E402

build_gfx = registry = png = buttons = text = None


def load(gfx_dir):
    global build_gfx, registry, png, buttons, text
    sys.path.insert(0, gfx_dir)
    import build_gfx as b
    from artkit import buttons as bt, png as p, registry as r, text as t
    build_gfx, registry, png, buttons, text = b, r, p, bt, t


def pixels(path):
    return pngfile.rgba_rows(pngfile.read(path))


class PngWriting(unittest.TestCase):
    def encode(self, paint, w=4, h=2):
        surface, ctx = registry.new_context(w, h)
        paint(ctx)
        surface.flush()
        with tempfile.TemporaryDirectory() as tmp:
            path = os.path.join(tmp, "x.png")
            with open(path, "wb") as f:
                f.write(png.encode_surface(surface))
            return pngfile.read(path), pixels(path)

    def test_straight_colours_come_back(self):
        def paint(ctx):
            ctx.rectangle(0, 0, 1, 2)
            ctx.set_source_rgba(1, 0, 0, 1)
            ctx.fill()
            ctx.rectangle(1, 0, 1, 2)
            ctx.set_source_rgba(0, 0, 1, 0.5)  # stored premultiplied by cairo
            ctx.fill()
            ctx.rectangle(2, 0, 1, 2)
            ctx.set_source_rgba(0.2, 0.8, 0.4, 0.25)
            ctx.fill()
        info, rows = self.encode(paint)
        self.assertEqual((info["width"], info["height"], info["colour_type"]), (4, 2, 6))
        cases = [  # (column, expected rgba)
            (0, (255, 0, 0, 255)),
            (1, (0, 0, 255, 128)),
            (2, (51, 204, 102, 64)),
            (3, (0, 0, 0, 0)),
        ]
        for row in rows:
            for col, expected in cases:
                with self.subTest(column=col):
                    got = tuple(row[col * 4:col * 4 + 4])
                    # Premultiplied storage keeps a colour only to 255 / alpha steps.
                    slack = 255 // max(expected[3], 1) + 1
                    for g, e in zip(got[:3], expected[:3]):
                        self.assertLessEqual(abs(g - e), slack, "%r != %r" % (got, expected))
                    self.assertEqual(got[3], expected[3])

    def test_opaque_images_keep_their_alpha_channel(self):
        def paint(ctx):
            ctx.set_source_rgb(0.3, 0.6, 0.9)
            ctx.paint()
        info, rows = self.encode(paint, 3, 3)
        self.assertEqual(info["colour_type"], 6)
        self.assertTrue(all(row[3::4] == bytearray([255] * 3) for row in rows))

    def test_same_pixels_give_the_same_bytes(self):
        def draw():
            surface, ctx = registry.new_context(64, 32)
            ctx.set_source_rgba(0.9, 0.2, 0.4, 0.7)
            ctx.arc(32, 16, 12, 0, 6.3)
            ctx.fill()
            surface.flush()
            return png.encode_surface(surface)
        self.assertEqual(draw(), draw())


class Registry(unittest.TestCase):
    def setUp(self):
        registry.clear()

    def tearDown(self):
        registry.clear()

    def test_bad_declarations_are_refused(self):
        cases = [
            ("sfx/touch.png", 10, 10),     # not an image folder
            ("gfx/Title.jpg", 10, 10),     # not a PNG
            ("gfx/../x.png", 10, 10),      # leaves the asset folder
            ("gfx/Zero.png", 0, 10),
            ("gfx/Half.png", 10.5, 10),
        ]
        for path, w, h in cases:
            with self.subTest(path=path, size=(w, h)):
                with self.assertRaises(ValueError):
                    registry.image(path, w, h)(lambda ctx, w, h: None)

    def test_an_image_declared_twice_is_refused(self):
        registry.image("gfx/A.png", 4, 4)(lambda ctx, w, h: None)
        with self.assertRaises(ValueError):
            registry.image("gfx/A.png", 8, 8)(lambda ctx, w, h: None)

    def test_a_button_pair_is_two_images_of_one_size_the_pressed_one_lower_and_darker(self):
        def face(ctx, w, fh):
            ctx.rectangle(0, 0, w, fh)
            ctx.set_source_rgb(0.2, 0.8, 0.2)
            ctx.fill()
        buttons.button_pair("gfx/ButtonTest", 20, 30)(face)
        normal, pressed = registry.images()["gfx/ButtonTest1.png"], registry.images()["gfx/ButtonTest2.png"]
        self.assertEqual((normal.width, normal.height), (pressed.width, pressed.height))
        a, b = png.surface_rgba(registry.render(normal)), png.surface_rgba(registry.render(pressed))
        # The top rows are face in the normal image and empty in the pressed one (moved down).
        self.assertEqual(a[0, 10, 3], 255)
        self.assertEqual(b[buttons.PRESS_DROP - 1, 10, 3], 0)
        # Where both show the face, the pressed one is darker.
        self.assertLess(int(b[15, 10, 1]), int(a[15, 10, 1]))
        # The normal face casts its shadow in the bottom rows.
        self.assertGreater(a[-1, 10, 3], 0)


class GameFont(unittest.TestCase):
    def test_andika_is_found_and_a_fallback_face_is_refused(self):
        text.require_font()
        saved = text.FAMILY
        try:
            text.FAMILY = "No Such Family For Menulis"
            with self.assertRaises(RuntimeError):
                text.require_font()
        finally:
            text.FAMILY = saved


GENERATOR = """
from artkit import image

@image("gfx/{name}A.png", 8, 6)
def a(ctx, w, h):
    ctx.set_source_rgb({r}, 0.5, 0.5)
    ctx.paint()

@image("gfx/{name}B.png", 5, 5)
def b(ctx, w, h):
    ctx.set_source_rgba(0.1, 0.2, 0.3, 0.5)
    ctx.paint()
"""


class IncrementalBuild(unittest.TestCase):
    def setUp(self):
        self.tmp = tempfile.mkdtemp()
        self.screens = os.path.join(self.tmp, "screens")
        self.out = os.path.join(self.tmp, "assets")
        self.state = os.path.join(self.tmp, "state")
        os.makedirs(self.screens)
        self.write("one", GENERATOR.format(name="One", r=0.1))
        self.write("two", GENERATOR.format(name="Two", r=0.2))

    def tearDown(self):
        shutil.rmtree(self.tmp)
        registry.clear()

    def write(self, name, source):
        with open(os.path.join(self.screens, name + ".py"), "w") as f:
            f.write(textwrap.dedent(source))

    def build(self, jobs=2):
        return build_gfx.build(self.out, self.state, jobs, screens_dir=self.screens, log=lambda *a: None)

    def test_only_changed_or_incomplete_generators_are_drawn_again(self):
        self.assertEqual(self.build(), ["one", "two"])
        self.assertEqual(self.build(), [])
        self.write("two", GENERATOR.format(name="Two", r=0.9))
        self.assertEqual(self.build(), ["two"])
        os.remove(os.path.join(self.out, "gfx/OneB.png"))
        self.assertEqual(self.build(), ["one"])
        self.assertTrue(os.path.exists(os.path.join(self.out, "gfx/OneB.png")))

    def test_an_image_no_longer_declared_is_removed(self):
        self.build()
        self.write("two", GENERATOR.format(name="Two", r=0.2).split('@image("gfx/TwoB.png"')[0])
        self.assertEqual(self.build(), ["two"])
        self.assertFalse(os.path.exists(os.path.join(self.out, "gfx/TwoB.png")))
        self.assertTrue(os.path.exists(os.path.join(self.out, "gfx/TwoA.png")))

    def test_a_failing_drawing_fails_the_build_and_is_retried_next_time(self):
        self.write("two", GENERATOR.format(name="Two", r=0.2) + textwrap.dedent("""
            @image("gfx/Broken.png", 4, 4)
            def broken(ctx, w, h):
                raise RuntimeError("no paint left")
        """))
        messages = []
        with self.assertRaises(SystemExit):
            build_gfx.build(self.out, self.state, 2, screens_dir=self.screens, log=messages.append)
        self.assertTrue(any("gfx/Broken.png" in m and "no paint left" in m for m in messages), messages)
        # The healthy generator's images were still written and are not drawn again.
        self.assertTrue(os.path.exists(os.path.join(self.out, "gfx/OneA.png")))
        self.write("two", GENERATOR.format(name="Two", r=0.2))
        self.assertEqual(self.build(), ["two"])

    def test_a_broken_index_means_drawing_everything(self):
        self.build()
        with open(os.path.join(self.state, "index.json"), "w") as f:
            f.write("{ not json")
        self.assertEqual(self.build(), ["one", "two"])


class TheGameImages(unittest.TestCase):
    """The real generators, built twice, on one worker and on several."""

    def test_the_build_is_deterministic_and_lists_what_it_makes(self):
        with tempfile.TemporaryDirectory() as tmp:
            first, second = os.path.join(tmp, "a"), os.path.join(tmp, "b")
            build_gfx.build(first, os.path.join(tmp, "sa"), 1, log=lambda *a: None)
            build_gfx.build(second, os.path.join(tmp, "sb"), 4, log=lambda *a: None)
            made = sorted(os.path.relpath(os.path.join(d, n), first).replace(os.sep, "/")
                          for d, _, files in os.walk(first) for n in files)
            listing = io.StringIO()
            with contextlib.redirect_stdout(listing):
                build_gfx.main(["--list"])
            self.assertEqual(listing.getvalue().split(), made)
            for rel in made:
                with self.subTest(image=rel):
                    with open(os.path.join(first, rel), "rb") as f1, open(os.path.join(second, rel), "rb") as f2:
                        self.assertEqual(f1.read(), f2.read())


if __name__ == "__main__":
    parser = argparse.ArgumentParser()
    parser.add_argument("--gfx", required=True, help="the art/gfx folder")
    args, rest = parser.parse_known_args()
    load(os.path.abspath(args.gfx))
    unittest.main(argv=[sys.argv[0]] + rest, verbosity=2)
