/*
 * Turns dots into quads and manages the texture and framebuffer that hold the drawn ink.
 * pixelsPerUnit supplies the scale that makeDotQuad needs to size a disc and its smoothing margin;
 * the resulting corners can also grow a DesignBox. DotCanvas tracks how much of a list its texture
 * holds, and mustRedraw decides whether the rest can simply be added.
 */
#include "dot_canvas.h"

#include <cmath>

namespace kapur {
namespace {

// Exact comparison on purpose: ink already in the texture was placed with the old numbers, so even
// a tiny change counts.
bool sameTransform(const Affine& m, const Affine& n) {
    return m.a == n.a && m.b == n.b && m.c == n.c && m.d == n.d && m.tx == n.tx && m.ty == n.ty;
}

// Adding 127 rounds to nearest: channel 200 at alpha 128 gives 25727 / 255 = 100.
uint8_t premultiply(uint8_t channel, uint8_t alpha) { return uint8_t((channel * alpha + 127) / 255); }

}  // namespace

float pixelsPerUnit(const Affine& toScene, float designToPixelX, float designToPixelY) {
    // (a, b) and (c, d) are where the node's unit axes land. With a = 2, d = 1, no skew and 1.5
    // pixels per point, the lengths are 3 and 1.5, so the result is 1.5.
    const float alongX = std::hypot(toScene.a * designToPixelX, toScene.b * designToPixelY);
    const float alongY = std::hypot(toScene.c * designToPixelX, toScene.d * designToPixelY);
    const float smaller = std::fmin(alongX, alongY);
    return std::isfinite(smaller) && smaller > 0 ? smaller : 0.0f;
}

bool makeDotQuad(const Dot& dot, const Affine& toScene, float unitPixels, DotVertex out[4]) {
    // Written as negated comparisons so that NaN is refused too.
    if (!(dot.radius > 0) || !(unitPixels > 0)) return false;
    const float radiusPixels = dot.radius * unitPixels;
    const float extentPixels = radiusPixels + 1.0f;
    // The margin is one pixel, so it is converted back to node units: radius 4 at 2 pixels per
    // unit is 8 pixels, widened to 9, or 4.5 units.
    const float extent = extentPixels / unitPixels;
    const Vec2 nodeCorners[4] = {{dot.x - extent, dot.y - extent},
                                 {dot.x + extent, dot.y - extent},
                                 {dot.x + extent, dot.y + extent},
                                 {dot.x - extent, dot.y + extent}};
    const float discCorners[4][2] = {{-1, -1}, {1, -1}, {1, 1}, {-1, 1}};
    const Colour4B c = dot.colour;
    for (int i = 0; i < 4; ++i) {
        const Vec2 p = toScene.apply(nodeCorners[i]);
        out[i] = {p.x,
                  p.y,
                  discCorners[i][0] * extentPixels,
                  discCorners[i][1] * extentPixels,
                  radiusPixels,
                  premultiply(c.r, c.a),
                  premultiply(c.g, c.a),
                  premultiply(c.b, c.a),
                  c.a};
    }
    return true;
}

bool DotCanvas::create(int pixelWidth, int pixelHeight) {
    // Frees the previous pair first; generating new names over the old ones would leak them. Needs
    // a current GL context, and leaves the new texture bound.
    destroy();
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    // The null pointer allocates storage with undefined contents, so the texture needs a clear
    // before the first dots.
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, pixelWidth, pixelHeight, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    glGenFramebuffers(1, &framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture, 0);
    const bool complete = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
    width = pixelWidth;
    height = pixelHeight;
    drawnCount = 0;
    ink.any = false;
    if (!complete) destroy();
    return complete;
}

void DotCanvas::destroy() {
    if (framebuffer) glDeleteFramebuffers(1, &framebuffer);
    if (texture) glDeleteTextures(1, &texture);
    framebuffer = texture = 0;
    width = height = 0;
    drawnCount = 0;
    ink.any = false;
}

void DesignBox::add(const DotVertex corners[4]) {
    for (int i = 0; i < 4; ++i) {
        const float x = corners[i].x, y = corners[i].y;
        // The first corner sets all four sides; growing from the zero defaults would stretch the
        // box to the origin.
        if (!any) {
            left = right = x;
            bottom = top = y;
            any = true;
        }
        left = std::fmin(left, x);
        right = std::fmax(right, x);
        bottom = std::fmin(bottom, y);
        top = std::fmax(top, y);
    }
}

bool DotCanvas::mustRedraw(const DotList& list, const Affine& transform) const {
    // More dots under the same revision is the append case: 10 drawn and 12 listed returns false,
    // leaving 2 to add.
    return list.revision != revision || list.dots.size() < drawnCount || !sameTransform(transform, toScene);
}

}  // namespace kapur
