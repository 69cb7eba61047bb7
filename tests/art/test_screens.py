"""Every screen at rest, as the game itself lays it out: the headless runner goes to each screen,
waits for its opening to end and dumps its nodes; the check puts each image's visible pixels
where the node shows them.

- buttons are at least MIN_BUTTON design points across both ways (a screen may name buttons that
  the game's fixed layout makes smaller, with the least it allows);
- every element lies inside the screen with EDGE_MARGIN to spare, unless it is background or
  meant to bleed (named per screen), or a button parked off the screen until it slides in;
- no two buttons a child can tap cover one another;
- every label the game writes stands inside the panel under it, LABEL_MARGIN clear of its
  edge (its panel: the topmost image drawn before it that holds the label's middle and is at
  least as big as the label's box; a background is no panel);
- the letter track stands out from the white writing panel: its outline at least 3 : 1.

    /usr/bin/python3 test_screens.py --menulis build/menulis --assets build/assets
"""
import argparse
import math
import os
import subprocess
import sys
import tempfile
import unittest

import cairo
import numpy as np

MENULIS = None
ASSETS = None

SCREEN_W, SCREEN_H = 1024, 768
MIN_BUTTON = 60
EDGE_MARGIN = 3
MIN_TRACK_CONTRAST = 3.0
LABEL_MARGIN = 3
# Sprite sheets are shown a frame at a time, and the dump does not say which: their whole image
# is no measure of what shows.
SHEETS = {"gfx/AnimasiSetHP.png"}
# The keypad's keys stand 47 points apart at the closest, row to row: their faces are 41 high
# when pressed or unlit (the face sits on its shadow).
KEYS = {"gfx/Button%s%s.png" % (k, state) for k in list("0123456789") + ["Bintang", "Pagar", "Up", "Down"]
        for state in ("", "A", "B")} | {"gfx/ButtonCall.png", "gfx/ButtonStop.png"}
KEY_LEAST = 40

# name, runner lines that reach the screen and let it settle, and what the screen may do:
#   bleed   images that run off the screen on purpose
#   parked  buttons that wait off the screen until something brings them in
#   smaller buttons the fixed layout keeps under MIN_BUTTON, with the least each may be
SCREENS = [
    dict(name="menu", lines=["wait 7"], parked={"gfx/ButtonAngka1.png", "gfx/ButtonHurufBesar1.png",
         "gfx/ButtonHurufKecil1.png", "gfx/ButtonNamaBuah1.png", "gfx/ButtonNamaHewan1.png",
         "gfx/ButtonWarna1.png"},
         # at its fixed scale of 0.85 by the bottom edge, the widest pill on the screen
         smaller={"gfx/ButtonForParents1.png": 48}),
    dict(name="menu ring open", lines=["wait 7", "tap 512 386", "wait 1.5"],
         smaller={"gfx/ButtonForParents1.png": 48}),
    dict(name="exit", lines=["goto SceneExit", "wait 2"]),
    dict(name="parents' gate", lines=["goto ScenePersetujuan", "wait 2"]),
    dict(name="settings", lines=["goto SceneSetting", "wait 2"], bleed={"gfx/List.png"}),
    dict(name="report", lines=["goto ScenePilihLaporan", "wait 2"], bleed={"gfx/List.png"}),
    dict(name="progress", lines=["goto SceneKemajuan", "wait 2"], bleed={"gfx/List.png"}),
    dict(name="other apps", lines=["goto SceneCollection", "wait 2"],
         bleed={"collections/HeaderClip.png", "collections/FooterClip.png"}),
    dict(name="uppercase chooser", lines=["goto ScenePlay02DialogPilihHuruf", "wait 2"]),
    dict(name="lowercase chooser", lines=["goto ScenePlay03DialogPilihHuruf", "wait 2"]),
    dict(name="uppercase writing", lines=["set abjad 1", "goto ScenePlay02MenulisHurufBesar", "wait 2.5"]),
    dict(name="lowercase writing", lines=["set abjad 7", "goto ScenePlay03MenulisHurufKecil", "wait 2.5"]),
    dict(name="digit writing", lines=["goto ScenePlay01MenulisAngka", "wait 4.5"],
         smaller=dict.fromkeys(KEYS, KEY_LEAST)),
    dict(name="keypad", lines=["goto ScenePlay01MenulisAngkaHasil", "wait 3"],
         smaller=dict.fromkeys(KEYS, KEY_LEAST)),
    dict(name="colour chooser", lines=["goto ScenePlay04PilihWarna", "wait 2.5"],
         bleed={"gfx/PanelWarna.png"}),  # the crayon bands come in from beyond the edges
    dict(name="fruit chooser", lines=["goto ScenePlay05PilihBuah", "wait 2.5"]),
    dict(name="animal chooser", lines=["goto ScenePlay06PilihHewan", "wait 2.5"]),
    dict(name="word writing", lines=["set kategoriSelected 5", "set itemSelected 10",
                                     "goto ScenePlayMenulis", "wait 3.5"]),
]

_alpha_cache = {}


def alpha_of(rel):
    """The image's alpha as a 2-D array (rows from the top), or None when it is not built."""
    if rel not in _alpha_cache:
        path = os.path.join(ASSETS, rel)
        if not os.path.exists(path):
            _alpha_cache[rel] = None
        else:
            s = cairo.ImageSurface.create_from_png(path)
            w, h, stride = s.get_width(), s.get_height(), s.get_stride()
            _alpha_cache[rel] = np.frombuffer(s.get_data(), np.uint8).reshape(h, stride)[:, 3:w * 4:4].copy()
    return _alpha_cache[rel]


class Node:
    def __init__(self, line):
        words = line.split()
        self.depth, self.kind, self.name = int(words[2]), words[3], words[4]
        fields = dict(w.split("=", 1) for w in words[5:] if "=" in w)
        self.x, self.y = float(fields["x"]), float(fields["y"])
        self.sx, self.sy = float(fields["sx"]), float(fields["sy"])
        self.rot = float(fields["rot"])
        # A label's text box (the dump gives it for labels only).
        self.w, self.h = float(fields.get("w", 0)), float(fields.get("h", 0))
        # Hidden, see-through or scaled to nothing (a button that grows in when it can be used).
        self.shown = fields["vis"] == "1" and int(fields["op"]) > 0 and min(abs(self.sx), abs(self.sy)) > 0.01
        self.parent = None

    def on_screen_directly(self):
        """Whether the node's position is a screen position: all its parents sit at the origin,
        unscaled (the scene, its layer, a menu)."""
        p = self.parent
        while p is not None:
            if (p.x, p.y, p.sx, p.sy, p.rot) != (0, 0, 1, 1, 0) or not p.shown:
                return False
            p = p.parent
        return True

    def visible_box(self):
        """(left, bottom, right, top) of the image's visible pixels on the screen, or None."""
        alpha = alpha_of(self.name)
        if alpha is None:
            return None
        rows, cols = np.nonzero(alpha > 16)
        if len(rows) == 0:
            return None
        h, w = alpha.shape
        corners = [(c - w / 2, h / 2 - r) for c in (cols.min(), cols.max() + 1)
                   for r in (rows.min(), rows.max() + 1)]
        a = math.radians(-self.rot)  # the game turns clockwise
        xs, ys = [], []
        for cx, cy in corners:
            cx, cy = cx * self.sx, cy * self.sy
            xs.append(self.x + cx * math.cos(a) - cy * math.sin(a))
            ys.append(self.y + cx * math.sin(a) + cy * math.cos(a))
        return min(xs), min(ys), max(xs), max(ys)

    def screen_mask(self, picked=None):
        """The visible pixels of the image on a screen-sized grid (rows from the bottom);
        `picked`, a boolean image of the same size, chooses other pixels than the visible ones."""
        alpha = alpha_of(self.name) if picked is None else picked
        mask = np.zeros((SCREEN_H, SCREEN_W), bool)
        h, w = alpha.shape
        ys, xs = np.mgrid[0:SCREEN_H, 0:SCREEN_W]
        dx, dy = xs + 0.5 - self.x, ys + 0.5 - self.y
        a = math.radians(self.rot)  # undo the game's clockwise turn
        lx = dx * math.cos(a) - dy * math.sin(a)
        ly = dx * math.sin(a) + dy * math.cos(a)
        cols = np.floor(lx / self.sx + w / 2).astype(int)
        rows = np.floor(h / 2 - ly / self.sy).astype(int)
        inside = (cols >= 0) & (cols < w) & (rows >= 0) & (rows < h)
        mask[inside] = (alpha[rows[inside], cols[inside]] > 16) if picked is None else \
            picked[rows[inside], cols[inside]]
        return mask


def dump_screen(lines):
    with tempfile.TemporaryDirectory() as data:
        run = subprocess.run([MENULIS, "--headless", "--script", "-", "--data-dir", data],
                             input="\n".join(lines + ["dump"]) + "\n", text=True,
                             capture_output=True, timeout=120)
    if run.returncode != 0:
        raise AssertionError(f"the runner failed: {run.stderr.strip()}")
    nodes, stack = [], []
    for line in run.stdout.splitlines():
        if " node " not in line:
            continue
        node = Node(line)
        del stack[node.depth:]
        node.parent = stack[-1] if stack else None
        stack.append(node)
        nodes.append(node)
        # A button shows one of its looks (normal, pressed, disabled): measure the one shown.
        if node.kind == "Sprite" and node.shown and node.parent is not None and \
                node.parent.kind == "MenuItem" and not getattr(node.parent, "look", None):
            node.parent.look = node.name
    for node in nodes:
        if node.kind == "MenuItem" and getattr(node, "look", None):
            node.name = node.look
    return nodes


def screen_elements(nodes):
    """The images shown straight on the screen, and which of them are buttons."""
    out = []
    for n in nodes:
        if n.kind not in ("Sprite", "MenuItem") or not n.shown or n.name == "-" or n.name in SHEETS:
            continue
        if n.on_screen_directly():
            out.append((n, n.kind == "MenuItem"))
    return out


def problems_of(screen, nodes):
    bleed = screen.get("bleed", set())
    parked = screen.get("parked", set())
    smaller = screen.get("smaller", {})
    found = []
    buttons = []
    for node, is_button in screen_elements(nodes):
        box = node.visible_box()
        if box is None:
            continue  # nothing shows (a button that appears only when it can be used)
        left, bottom, right, top = box
        h, w = alpha_of(node.name).shape
        background = w >= SCREEN_W and h >= SCREEN_H
        outside = right <= 0 or left >= SCREEN_W or top <= 0 or bottom >= SCREEN_H
        if is_button and node.name in parked:
            if not outside:
                found.append(f"{node.name} should wait off the screen, shows at ({node.x:.0f}, {node.y:.0f})")
            continue
        if node.name not in bleed and not background and not (
                left >= EDGE_MARGIN and bottom >= EDGE_MARGIN and right <= SCREEN_W - EDGE_MARGIN
                and top <= SCREEN_H - EDGE_MARGIN):
            found.append(f"{node.name} at ({node.x:.0f}, {node.y:.0f}) reaches {left:.0f}..{right:.0f} x "
                         f"{bottom:.0f}..{top:.0f}, not {EDGE_MARGIN} inside the screen")
        if is_button:
            least = smaller.get(node.name, MIN_BUTTON)
            if min(right - left, top - bottom) < least:
                found.append(f"button {node.name} is {right - left:.0f} x {top - bottom:.0f}, "
                             f"less than {least} across")
            buttons.append(node)
    masks = {}
    for i, a in enumerate(buttons):
        for b in buttons[i + 1:]:
            ba, bb = a.visible_box(), b.visible_box()
            if ba[2] <= bb[0] or bb[2] <= ba[0] or ba[3] <= bb[1] or bb[3] <= ba[1]:
                continue
            for n in (a, b):
                if id(n) not in masks:
                    masks[id(n)] = n.screen_mask()
            shared = int(np.count_nonzero(masks[id(a)] & masks[id(b)]))
            if shared:
                found.append(f"buttons {a.name} and {b.name} cover one another ({shared} points)")
    return found


class ScreensAtRest(unittest.TestCase):
    def test_every_screen_keeps_its_elements_on_it_and_its_buttons_apart(self):
        for screen in SCREENS:
            with self.subTest(screen=screen["name"]):
                nodes = dump_screen(screen["lines"])
                self.assertTrue(any(is_button for _, is_button in screen_elements(nodes)),
                                "no buttons: the screen did not come up")
                problems = problems_of(screen, nodes)
                self.assertFalse(problems, "\n" + "\n".join(problems))

    def test_the_check_sees_a_button_moved_off_the_screen_shrunk_or_on_another(self):
        screen = next(s for s in SCREENS if s["name"] == "exit")
        nodes = dump_screen(screen["lines"])
        self.assertEqual(problems_of(screen, nodes), [])
        buttons = [n for n, is_button in screen_elements(nodes) if is_button]
        close, review = (next(n for n in buttons if n.name == name)
                         for name in ("gfx/ButtonClose1.png", "gfx/ButtonReview1.png"))
        for what, change, expected in (
                ("off the screen", lambda: setattr(close, "x", 1010), "inside the screen"),
                ("shrunk", lambda: (setattr(review, "sx", 0.3), setattr(review, "sy", 0.3)), "across"),
                ("on another", lambda: (setattr(close, "x", review.x), setattr(close, "y", review.y)),
                 "cover one another")):
            saved = [(n, n.x, n.y, n.sx, n.sy) for n in (close, review)]
            change()
            with self.subTest(what):
                self.assertTrue(any(expected in p for p in problems_of(screen, nodes)), what)
            for n, x, y, sx, sy in saved:
                n.x, n.y, n.sx, n.sy = x, y, sx, sy


def label_problems(nodes):
    """What is wrong with where the screen's labels stand: one line per label that is not wholly
    inside its panel."""
    found = []
    masks = {}
    drawn = []  # images already drawn, in drawing order, that a label could stand on
    for n in nodes:
        if not n.shown or not n.on_screen_directly():
            continue
        if n.kind == "Sprite" and n.name != "-" and n.name not in SHEETS:
            alpha = alpha_of(n.name)
            if alpha is not None and not (alpha.shape[1] >= SCREEN_W and alpha.shape[0] >= SCREEN_H):
                drawn.append(n)
            continue
        if n.kind != "Label":
            continue
        half_w, half_h = n.w * abs(n.sx) / 2, n.h * abs(n.sy) / 2
        left, right = int(math.floor(n.x - half_w)), int(math.ceil(n.x + half_w))
        bottom, top = int(math.floor(n.y - half_h)), int(math.ceil(n.y + half_h))
        centre = (int(n.y), int(n.x))
        panel = None
        for candidate in reversed(drawn):
            box = candidate.visible_box()
            if box is None or (box[2] - box[0]) * (box[3] - box[1]) < 4 * half_w * half_h:
                continue
            if id(candidate) not in masks:
                masks[id(candidate)] = candidate.screen_mask()
            mask = masks[id(candidate)]
            if 0 <= centre[0] < SCREEN_H and 0 <= centre[1] < SCREEN_W and mask[centre]:
                panel = candidate
                break
        where = f"label {n.name!r} at ({n.x:.0f}, {n.y:.0f})"
        if panel is None:
            found.append(f"{where} stands on no panel")
            continue
        m = LABEL_MARGIN
        if left - m < 0 or bottom - m < 0 or right + m > SCREEN_W or top + m > SCREEN_H:
            found.append(f"{where} runs off the screen")
            continue
        region = masks[id(panel)][bottom - m:top + m, left - m:right + m]
        out = int(np.count_nonzero(~region))
        if out:
            found.append(f"{where}: {out} points of its box ({left}..{right} x {bottom}..{top}) are off "
                         f"{panel.name} or within {m} of its edge")
    return found


class Labels(unittest.TestCase):
    # The screens whose words the game writes with the font on a panel image.
    WRITTEN = ("progress", "report")

    def test_every_label_stands_inside_its_panel(self):
        for screen in SCREENS:
            with self.subTest(screen=screen["name"]):
                nodes = dump_screen(screen["lines"])
                labels = [n for n in nodes if n.kind == "Label" and n.shown]
                if screen["name"] in self.WRITTEN:
                    self.assertTrue(labels, "no labels: the check would see nothing")
                problems = label_problems(nodes)
                self.assertFalse(problems, "\n" + "\n".join(problems))

    def test_the_check_sees_a_label_moved_out_of_its_panel(self):
        screen = next(s for s in SCREENS if s["name"] == "report")
        nodes = dump_screen(screen["lines"])
        self.assertEqual(label_problems(nodes), [])
        label = next(n for n in nodes if n.kind == "Label" and n.shown)
        panel_box = next(n for n in nodes if n.name == "gfx/PanelLaporan.png").visible_box()
        for what, x, y, expected in (
                ("over its panel's edge", panel_box[2] - 5, label.y, "off gfx/PanelLaporan.png"),
                ("beside every panel", 1000, 400, "stands on no panel")):
            saved = (label.x, label.y)
            label.x, label.y = x, y
            with self.subTest(what):
                self.assertTrue(any(expected in p for p in label_problems(nodes)), (what, label_problems(nodes)))
            label.x, label.y = saved


WORDS = {4: 8, 5: 10, 6: 10}  # module: how many items its chooser offers
BAND = "gfx/PanelWarna.png"
BAND_OPENING = (0xFF, 0xF8, 0xE7)  # the cream inside the band's frame


def band_opening():
    """The pixels of the band image that belong to its opening (cream, with its faint dots)."""
    s = cairo.ImageSurface.create_from_png(os.path.join(ASSETS, BAND))
    w, h, stride = s.get_width(), s.get_height(), s.get_stride()
    px = np.frombuffer(s.get_data(), np.uint8).reshape(h, stride // 4, 4)[:, :w].astype(int)
    rgb = px[:, :, 2::-1]
    return (np.abs(rgb - BAND_OPENING).max(axis=2) < 40) & (px[:, :, 3] == 255)


class WordBand(unittest.TestCase):
    def test_every_words_letters_stay_inside_the_band(self):
        opening = band_opening()
        for module, items in WORDS.items():
            for item in range(1, items + 1):
                nodes = dump_screen([f"set kategoriSelected {module}", f"set itemSelected {item}",
                                     "goto ScenePlayMenulis", "wait 5"])
                band = next(n for n in nodes if n.name == BAND)
                inside = band.screen_mask(opening)
                letters = [n for n in nodes if n.name.startswith("gfx/HurufKecil") and n.shown
                           and "Blank" not in n.name and "Pola" not in n.name]
                with self.subTest(module=module, item=item):
                    self.assertTrue(letters, "no letters in the band")
                    for n in letters:
                        ink = n.screen_mask()
                        out = int(np.count_nonzero(ink & ~inside))
                        self.assertEqual(out, 0, f"{n.name} at ({n.x:.0f}, {n.y:.0f}): {out} points "
                                                 "outside the band's opening")
                    for a, b in zip(letters, letters[1:]):
                        shared = int(np.count_nonzero(a.screen_mask() & b.screen_mask()))
                        self.assertEqual(shared, 0, f"{a.name} and {b.name} touch ({shared} points)")


PANEL = "gfx/PanelDrop.png"


def writing_surface():
    """The white pixels of the writing panel: the surface a child writes on."""
    s = cairo.ImageSurface.create_from_png(os.path.join(ASSETS, PANEL))
    w, h, stride = s.get_width(), s.get_height(), s.get_stride()
    px = np.frombuffer(s.get_data(), np.uint8).reshape(h, stride // 4, 4)[:, :w]
    return (px[:, :, :3].min(axis=2) >= 250) & (px[:, :, 3] == 255)


class Insects(unittest.TestCase):
    def test_insects_stay_off_every_writing_surface(self):
        surface = writing_surface()
        for screen in SCREENS:
            if "writing" not in screen["name"]:
                continue
            with self.subTest(screen=screen["name"]):
                nodes = dump_screen(screen["lines"])
                panel = next(n for n in nodes if n.name == PANEL)
                white = panel.screen_mask(surface)
                insects = [n for n in nodes if n.name.startswith("gfx/Serangga") and n.shown]
                self.assertEqual(len(insects), 4)
                for n in insects:
                    on = int(np.count_nonzero(n.screen_mask() & white))
                    self.assertEqual(on, 0, f"{n.name} at ({n.x:.0f}, {n.y:.0f}) covers {on} points "
                                            "of the writing surface")


def luminance(rgb):
    def channel(c):
        c /= 255
        return c / 12.92 if c <= 0.04045 else ((c + 0.055) / 1.055) ** 2.4
    r, g, b = (channel(float(v)) for v in rgb)
    return 0.2126 * r + 0.7152 * g + 0.0722 * b


def contrast(a, b):
    la, lb = sorted((luminance(a), luminance(b)), reverse=True)
    return (la + 0.05) / (lb + 0.05)


class LetterTrack(unittest.TestCase):
    def test_the_track_outline_stands_out_from_the_white_panel(self):
        patterns = [("gfx/HurufBesarBlank%d.png", range(1, 27)), ("gfx/HurufKecilBlank%d.png", range(1, 27)),
                    ("gfx/AngkaBlank%d.png", range(10))]
        for pattern, numbers in patterns:
            for n in numbers:
                rel = pattern % n
                path = os.path.join(ASSETS, rel)
                if not os.path.exists(path):
                    continue
                with self.subTest(rel):
                    s = cairo.ImageSurface.create_from_png(path)
                    w, h, stride = s.get_width(), s.get_height(), s.get_stride()
                    px = np.frombuffer(s.get_data(), np.uint8).reshape(h, stride // 4, 4)[:, :w]
                    opaque = px[px[:, :, 3] == 255][:, :3][:, ::-1]  # BGRA to RGB
                    self.assertGreater(len(opaque), 0)
                    colours, counts = np.unique(opaque, axis=0, return_counts=True)
                    # The edge: the darkest colour that covers a real band of pixels, not a
                    # stray antialiased one.
                    edge = [c for c, k in zip(colours, counts) if k >= 0.05 * len(opaque)]
                    darkest = min(edge, key=luminance)
                    self.assertGreaterEqual(contrast(darkest, (255, 255, 255)), MIN_TRACK_CONTRAST,
                                            f"outline {darkest} against the white panel")


def main():
    global MENULIS, ASSETS
    parser = argparse.ArgumentParser()
    parser.add_argument("--menulis", required=True)
    parser.add_argument("--assets", required=True)
    args, rest = parser.parse_known_args()
    MENULIS, ASSETS = args.menulis, args.assets
    unittest.main(argv=[sys.argv[0]] + rest, verbosity=2)


if __name__ == "__main__":
    main()
