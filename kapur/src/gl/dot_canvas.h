// The ink of one dot list, kept in a framebuffer-sized texture: each frame only the dots added
// since the last frame are drawn into it, and the texture goes to the screen as one quad.
#pragma once
#include <GLES2/gl2.h>

#include <cstddef>
#include <cstdint>

#include "kapur/renderer.h"
#include "kapur/types.h"

namespace kapur {

// One corner of a disc's quad.
struct DotVertex {
    float x, y;                // design points
    float discX, discY, radius;  // pixels, relative to the disc's centre
    uint8_t r, g, b, a;        // premultiplied
};

// Pixels per node-space unit along the axis that shrinks most, for edge smoothing; 0 when the
// transform collapses the plane.
float pixelsPerUnit(const Affine& toScene, float designToPixelX, float designToPixelY);

// The quad that covers `dot` plus a pixel of smoothing, in design points. False for a dot
// that covers nothing (radius not positive, or pixelsPerUnit 0).
bool makeDotQuad(const Dot& dot, const Affine& toScene, float pixelsPerUnit, DotVertex out[4]);

// A box in design points round the dot corners added to it; empty until the first.
struct DesignBox {
    float left = 0, bottom = 0, right = 0, top = 0;
    bool any = false;
    void add(const DotVertex corners[4]);
};

struct DotCanvas {
    GLuint texture = 0;
    GLuint framebuffer = 0;
    int width = 0, height = 0;   // pixels
    unsigned revision = 0;       // of the dot list when the canvas was last cleared
    size_t drawnCount = 0;       // dots of the list already in the texture
    Affine toScene;
    long long lastUsedFrame = 0;
    DesignBox ink;  // round everything drawn since the last clear; only it is shown

    void clearInkBox() { ink.any = false; }

    // (Re)creates the texture at the framebuffer's size; false if the driver refuses.
    bool create(int pixelWidth, int pixelHeight);
    void destroy();
    // True when what is in the texture cannot be extended by appending: the list was cleared,
    // shrank, or is now drawn with another transform.
    bool mustRedraw(const DotList& list, const Affine& transform) const;
    long long bytes() const { return texture ? (long long)width * height * 4 : 0; }
};

}  // namespace kapur
