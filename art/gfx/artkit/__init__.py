"""The art kit: everything a generator under screens/ needs to declare and draw images.

    from artkit import image, button_pair, palette, shapes, text

See docs/ART_STYLE.md for the look and how to add an image.
"""
from . import palette, shapes, text, buttons, scenery, characters, layout  # noqa: F401
from .registry import image  # noqa: F401
from .buttons import button_pair  # noqa: F401
