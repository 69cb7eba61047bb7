"""The design space: 1024 x 768 points, y up, (512, 384) the centre. Images are drawn with y
down, so a full-screen image places a thing that the game puts at design (x, y) at image
(x, 768 - y)."""

SCREEN_W = 1024
SCREEN_H = 768


def on_screen(x, y):
    """Image coordinates, in a full-screen image, of the design point (x, y)."""
    return x, SCREEN_H - y

# Marks a preview node (see preview.py) whose image runs off the screen on purpose.
OFF_EDGE = "off-edge"
# A preview node that darkens everything drawn before it, as the black layer of alpha 100 that
# word writing, settings and progress put over their background.
DIM = "(dim)"
