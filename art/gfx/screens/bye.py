"""The farewell sheet: Zumira waving, four frames of 330 x 350 in a 2 x 2 grid (frame 1 top
left, 2 top right, 3 bottom left, 4 bottom right). Played 1, 2, 3, 4, 1, 2, 3, 4."""
from artkit import characters, image

FRAME_W, FRAME_H = 330, 350
# Angle of the waving arm from straight up, per frame: from far out over the head and part of
# the way back, so the loop back to frame 1 reads as one wave.
WAVE = (50, 30, 8, 22)


@image("gfx/ZumiraBye.png", 2 * FRAME_W, 2 * FRAME_H)
def zumira_bye(ctx, w, h):
    for i, angle in enumerate(WAVE):
        fx, fy = (i % 2) * FRAME_W, (i // 2) * FRAME_H
        ctx.save()
        # Each frame is cut out on its own: nothing may spill into the next one.
        ctx.rectangle(fx, fy, FRAME_W, FRAME_H)
        ctx.clip()
        characters.zumira(ctx, fx + 145, fy + 192, 110, wave_deg=angle, look=(0.2, 0.0))
        ctx.restore()
