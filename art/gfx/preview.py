#!/usr/bin/python3
"""Puts built images together as the screens show them at rest, to check the art in place:
nothing cut off by the screen edge, nothing important hidden under another image.

    /usr/bin/python3 art/gfx/preview.py --assets build/assets --out /tmp/preview [--screen menu]
        [--menulis build/menulis]

Each screen is a list of (image, x, y, scale, rotation) in design points (y up) and degrees
(clockwise, as the engine turns nodes), drawn in order. A missing image is drawn as a red box.
A generator module under screens/ may add screens of its own with a module-level dict
PREVIEW = {"screen name": [nodes]}; tests/art/test_layout.py checks them all.
A node may end with a sixth element, OFF_EDGE, when its image runs off the screen on purpose
(a band that starts beyond the edge); the layout test then lets it cross the edge.
Places the game decides at run time are not copied here: the menu's ring buttons stand where the
headless runner's node dump of the open ring puts them (--menulis, by default the menulis program
beside the assets folder); without the program the menu screen is left out.
"""
import argparse
import math
import os
import subprocess
import sys
import tempfile

import cairo

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from artkit.layout import DIM, OFF_EDGE  # noqa: E402,F401 - part of this module's table format

W, H = 1024, 768

# The six activity buttons of the menu's ring; the menu places them.
RING_BUTTONS = ("gfx/ButtonAngka1.png", "gfx/ButtonHurufBesar1.png", "gfx/ButtonHurufKecil1.png",
                "gfx/ButtonNamaHewan1.png", "gfx/ButtonWarna1.png", "gfx/ButtonNamaBuah1.png")
# A runner script that opens the ring (tests/scripts/review/menu.txt takes the same steps) and
# dumps the menu's nodes.
RING_SCRIPT = "goto SceneMenu\nwait 2\ntap 512 386\nwait 1\ndump\n"
INSECTS = [("gfx/Serangga1.png", 84, 504), ("gfx/Serangga2.png", 511, 712),
           ("gfx/Serangga3.png", 416, 86), ("gfx/Serangga4.png", 936, 267)]

# A node named DIM darkens everything drawn before it, as a scene's black layer at alpha 100.

SCREENS = {
    "splash": [("gfx/SplashZumira.png", 512, 384, 1, 0), ("gfx/SplashTamarek.png", 512, 384, 1, 0)],
    "splash_product": [("gfx/SplashZumira.png", 512, 384, 1, 0)],
    "loading": [("gfx/BackgroundMenu.png", 512, 384, 1, 0), ("gfx/Foreground.png", 512, 384, 1, 0),
                ("gfx/LogoTamarek.png", 983, 737, 1, 0), ("gfx/PanelLoading.png", 513, 197, 1, 0),
                ("gfx/BarLoading.png", 513, 197, 1, 0), ("gfx/TextLoading.png", 512, 215, 1, 0),
                ("gfx/Title.png", 262, 612, 1, -15)],
    "exit": [("gfx/BackgroundMenu.png", 512, 384, 1, 0), ("gfx/PanelDrop.png", 512, 384, 1, 0),
             ("gfx/Title.png", 512, 550, 1, 0), ("gfx/TextExit.png", 512, 366, 1, 0),
             ("gfx/ButtonClose1.png", 930, 693, 1, 0), ("gfx/ButtonNantiSaja1.png", 130, 720, 1, 0),
             ("gfx/ButtonReview1.png", 512, 194, 1, 0)],
    "letters": [("gfx/Background.png", 512, 384, 1, 0), ("gfx/PanelDrop.png", 512, 384, 1, 0)]
               + [(p, x, y, 1, 0) for p, x, y in INSECTS]
               + [("gfx/HurufBesarBlank2.png", 512, 384, 1, 0),
                  ("gfx/Point1.png", 420, 560, 1, 0), ("gfx/Point2.png", 470, 560, 1, 0),
                  ("gfx/ButtonHome1.png", 85, 702, 1, 0), ("gfx/ButtonHurufBesar1.png", 937, 702, 0.5, 0),
                  ("gfx/ButtonNext1.png", 949, 384, 1, 0), ("gfx/ButtonPrevious1.png", 71, 382, 1, 0)],
    "right": [("gfx/Background.png", 512, 384, 1, 0), ("gfx/PanelDrop.png", 512, 384, 1, 0),
              ("gfx/HurufBesarBlank1.png", 512, 384, 1, 0), ("gfx/CharaBenar.png", 512, 384, 1, 0)],
    "wrong": [("gfx/Background.png", 512, 384, 1, 0), ("gfx/PanelDrop.png", 512, 384, 1, 0),
              ("gfx/HurufBesarBlank1.png", 512, 384, 1, 0), ("gfx/CharaSalah.png", 512, 384, 1, 0)],
    "digits": [("gfx/Background.png", 512, 384, 1, 0), ("gfx/PanelDrop.png", 722, 384, 0.75, -90),
               ("gfx/Serangga1.png", 677, 68, 1, 0), ("gfx/Serangga2.png", 721, 706, 1, 0),
               ("gfx/Serangga3.png", 982, 433, 1, 0), ("gfx/Serangga4.png", 476, 350, 1, 0),
               ("gfx/ButtonHome1.png", 96, 694, 1, 0), ("gfx/CharaBenar.png", 722, 384, 1, 0)],
    "chooser": [("gfx/Background.png", 512, 384, 1, 0), ("gfx/PanelDrop.png", 512, 384, 1, 0)]
               + [("gfx/HurufBesar%d.png" % (i + 1), [205, 307, 409, 511, 613, 715, 817][i % 7] if i < 21
                   else [308, 410, 512, 614, 716][i - 21], [532, 433, 335, 236][min(i // 7, 3)], 0.3, 0)
                  for i in range(26)]
               + [(p, x, y, 1, 0) for p, x, y in INSECTS] + [("gfx/ButtonClose1.png", 939, 710, 1, 0)],
    "bye": [("gfx/BackgroundMenu.png", 512, 384, 1, 0), ("gfx/ZumiraBye.png#1", 512, 384, 1, 0)],
}


def dump_nodes(trace):
    """The nodes of the last `dump` in a runner trace, as (depth, kind, name, fields) with the
    numeric fields (x, y, sx, sy, rot, op, vis, z, tag) as floats."""
    nodes = []
    for line in trace.splitlines():
        words = line.split()
        if len(words) < 5 or words[1] != "node":
            continue
        if words[2] == "0":
            nodes = []  # a later dump replaces an earlier one
        fields = dict(word.split("=", 1) for word in words[5:])
        nodes.append((int(words[2]), words[3], words[4], {k: float(v) for k, v in fields.items()}))
    return nodes


def runner_dump(menulis, script):
    """Runs `script` in the headless runner (a fresh data folder) and returns its last dump."""
    with tempfile.TemporaryDirectory() as data:
        result = subprocess.run([menulis, "--headless", "--data-dir", data], input=script,
                                capture_output=True, text=True, timeout=120)
    if result.returncode != 0:
        raise RuntimeError("%s --headless failed: %s" % (menulis, result.stderr.strip()))
    return dump_nodes(result.stdout)


def menu_screen(menulis):
    """The menu with the ring open: its ring buttons where the runner's dump has them, the rest
    at rest (Play at its largest pulse, the title where its sway starts)."""
    ring = {name: fields for depth, kind, name, fields in runner_dump(menulis, RING_SCRIPT)
            if kind == "MenuItem" and name in RING_BUTTONS and fields["vis"] == 1}
    missing = [name for name in RING_BUTTONS if name not in ring]
    if missing:
        raise RuntimeError("the runner's menu has no ring button %s" % ", ".join(missing))
    return ([("gfx/BackgroundMenu.png", 512, 384, 1, 0), ("gfx/Foreground.png", 512, 384, 1, 0),
             ("gfx/LogoTamarek.png", 983, 737, 1, 0),
             ("collections/education/com.tamarek.belajarhitung.png", 950, 90, 0.85, 0),
             ("collections/ButtonMore.png", 950, 90, 1, 0)]
            + [(name, ring[name]["x"], ring[name]["y"], ring[name]["sx"], ring[name]["rot"])
               for name in RING_BUTTONS]
            + [("gfx/ButtonPlay1.png", 512, 386, 0.85, 0), ("gfx/ButtonForParents1.png", 830, 740, 0.85, 0),
               ("gfx/ButtonMusik1.png", 45, 725, 1, 0), ("gfx/Title.png", 214, 644, 0.75, -15)])


def all_screens(menulis=None):
    """The screens above plus every PREVIEW table of the generator modules, and the menu when
    the menulis program is given."""
    import build_gfx
    screens = dict(SCREENS)
    if menulis:
        screens["menu"] = menu_screen(menulis)
    for name, module in build_gfx.load_modules().items():
        for screen, nodes in getattr(module, "PREVIEW", {}).items():
            if screen in screens:
                raise ValueError("preview screen %r of %s is already taken" % (screen, name))
            screens[screen] = nodes
    return screens


def draw_node(ctx, assets, name, x, y, scale, rotation, *flags):
    if name == DIM:
        ctx.rectangle(0, 0, W, H)
        ctx.set_source_rgba(0, 0, 0, 100 / 255)
        ctx.fill()
        return
    frame = None
    if "#" in name:
        name, frame = name.split("#")
    path = os.path.join(assets, name)
    ctx.save()
    ctx.translate(x, H - y)
    ctx.rotate(math.radians(rotation))
    ctx.scale(scale, scale)
    if not os.path.exists(path):
        ctx.rectangle(-40, -40, 80, 80)
        ctx.set_source_rgb(1, 0, 0)
        ctx.set_line_width(4)
        ctx.stroke()
        ctx.restore()
        return
    img = cairo.ImageSurface.create_from_png(path)
    w, h = img.get_width(), img.get_height()
    if frame is not None:
        # Frames of the farewell sheet: 330 x 350 in a 2 x 2 grid.
        i = int(frame) - 1
        fx, fy = (i % 2) * 330, (i // 2) * 350
        ctx.rectangle(-165, -175, 330, 350)
        ctx.clip()
        ctx.set_source_surface(img, -165 - fx, -175 - fy)
    else:
        ctx.set_source_surface(img, -w / 2, -h / 2)
    ctx.paint()
    ctx.restore()


def render(assets, nodes, out):
    # A margin around the screen shows anything that sticks out of it.
    margin = 60
    surface = cairo.ImageSurface(cairo.FORMAT_RGB24, W + 2 * margin, H + 2 * margin)
    ctx = cairo.Context(surface)
    ctx.set_source_rgb(0.35, 0.35, 0.4)
    ctx.paint()
    ctx.translate(margin, margin)
    ctx.rectangle(0, 0, W, H)
    ctx.set_source_rgb(0, 0, 0)
    ctx.fill()
    for node in nodes:
        draw_node(ctx, assets, *node)
    ctx.rectangle(0, 0, W, H)
    ctx.set_source_rgb(1, 0.2, 0.6)
    ctx.set_line_width(2)
    ctx.stroke()
    surface.write_to_png(out)


def main(argv=None):
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--assets", required=True)
    parser.add_argument("--out", required=True, help="folder for <screen>.png")
    parser.add_argument("--screen", action="append", help="only this screen (repeatable)")
    parser.add_argument("--menulis", help="the menulis program, for the places the game decides "
                        "(default: menulis beside the assets folder)")
    args = parser.parse_args(argv)
    menulis = args.menulis or os.path.join(os.path.dirname(os.path.abspath(args.assets)), "menulis")
    if not os.access(menulis, os.X_OK):
        print("no menulis program at %s: the menu screen is left out" % menulis, file=sys.stderr)
        menulis = None
    screens = all_screens(menulis)
    unknown = set(args.screen or []) - set(screens)
    if unknown:
        parser.error("no such screen: %s (have %s)" % (", ".join(sorted(unknown)), ", ".join(sorted(screens))))
    os.makedirs(args.out, exist_ok=True)
    for screen in args.screen or sorted(screens):
        path = os.path.join(args.out, screen + ".png")
        render(args.assets, screens[screen], path)
        print(path)
    return 0


if __name__ == "__main__":
    sys.exit(main())
