"""The list of images the generators declare, and how one of them is drawn and saved.

A generator module declares each image it draws with a decorator:

    @image("gfx/ButtonHome1.png", 110, 110)
    def home(ctx, w, h):
        ...

The draw function gets a fresh transparent cairo context of w x h pixels (y grows downwards,
one pixel = one design point at scale 1) and draws on it; the pipeline saves the result.
"""
import os
import re

import cairo

from . import png

_ALLOWED_PATH = re.compile(r"^(gfx|collections)/[A-Za-z0-9_./-]+\.png$")


class ImageSpec:
    """One output image: its asset path, size in pixels, draw function and owning generator."""

    def __init__(self, path, width, height, draw, generator):
        self.path = path
        self.width = width
        self.height = height
        self.draw = draw
        self.generator = generator


_images = {}
_current_generator = None


def begin_generator(name):
    """Called by the builder before it imports a generator module: images declared from now on
    belong to `name`."""
    global _current_generator
    _current_generator = name


def image(path, width, height):
    """Declares the image `path` (e.g. "gfx/Title.png") of width x height pixels, drawn by the
    decorated function draw(ctx, width, height)."""
    if not _ALLOWED_PATH.match(path) or ".." in path:
        raise ValueError("image path must be gfx/... or collections/... .png: %r" % path)
    if int(width) != width or int(height) != height or width <= 0 or height <= 0:
        raise ValueError("%s: size must be positive whole pixels, got %r x %r" % (path, width, height))

    def register(draw):
        if path in _images:
            raise ValueError("%s is declared twice (%s and %s)"
                             % (path, _images[path].generator, _current_generator))
        _images[path] = ImageSpec(path, int(width), int(height), draw, _current_generator)
        return draw

    return register


def images():
    """Every declared image, keyed by asset path."""
    return _images


def clear():
    """Forgets every declaration (for tests)."""
    global _current_generator
    _images.clear()
    _current_generator = None


def new_context(width, height):
    """A transparent ARGB surface and its context, set up the same way for every image so the
    pixels do not depend on the machine's font settings."""
    surface = cairo.ImageSurface(cairo.FORMAT_ARGB32, width, height)
    ctx = cairo.Context(surface)
    options = cairo.FontOptions()
    options.set_antialias(cairo.ANTIALIAS_GRAY)
    options.set_hint_style(cairo.HINT_STYLE_NONE)
    options.set_hint_metrics(cairo.HINT_METRICS_OFF)
    ctx.set_font_options(options)
    ctx.set_line_join(cairo.LINE_JOIN_ROUND)
    ctx.set_line_cap(cairo.LINE_CAP_ROUND)
    return surface, ctx


def render(spec):
    """Draws one image and returns its surface."""
    surface, ctx = new_context(spec.width, spec.height)
    spec.draw(ctx, spec.width, spec.height)
    surface.flush()
    return surface


def render_to(spec, out_dir):
    """Draws one image and writes it under out_dir, replacing any older file in one step."""
    surface = render(spec)
    target = os.path.join(out_dir, spec.path)
    os.makedirs(os.path.dirname(target), exist_ok=True)
    temp = target + ".tmp"
    with open(temp, "wb") as f:
        f.write(png.encode_surface(surface))
    os.replace(temp, target)
    return target
