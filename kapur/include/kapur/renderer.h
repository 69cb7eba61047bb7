// The seam between the node tree and a graphics backend.
// Nodes emit quads in design points (already transformed to the scene's space); the backend
// maps the 1024 x 768 design area onto the whole framebuffer (exact fit), batches quads that
// share a texture, and draws. Backends: the GL ES 2 renderer and the counting null renderer.
#pragma once
#include <cstdint>
#include <vector>

#include "kapur/image.h"
#include "kapur/types.h"

namespace kapur {

class Texture;

// One corner of a quad. Colour is premultiplied (r, g, b already multiplied by a).
struct Vertex {
    float x, y;  // design points
    float u, v;  // texture coordinates, 0..1, v = 0 at the image's top row
    uint8_t r, g, b, a;
};

// A dot-drawing node's dots, owned by the node. The node only appends or clears; the
// renderer keeps what it uploaded and looks at `revision` and the size to draw only new dots.
struct Dot {
    float x, y;       // centre, in the node's space (design points)
    float radius;     // design points
    Colour4B colour;   // straight alpha
};
struct DotList {
    std::vector<Dot> dots;
    unsigned revision = 0;  // bumped by clear(): what was uploaded before is gone
    unsigned backendId = 0; // renderer-owned slot (0 = none yet)
};

struct RenderStats {
    int drawCalls = 0;       // this frame
    int textureUploads = 0;  // this frame (those of prepareTextures between frames count in the total only)
    long long totalTextureUploads = 0;
    long long textureBytes = 0;  // pixels of the textures (and dot canvases) now resident
    long long deviceBytes = 0;   // what the device holds for them: whole atlas pages included
    // This frame: pixels covered by the quads drawn into the framebuffer, each time one was
    // drawn (divided by the framebuffer's pixels: the overdraw).
    double filledPixels = 0;
    // This frame: pixels of the box the frame was drawn into (all of them when it was drawn
    // whole, fewer when the target kept the frame before and only what changed was redrawn).
    double redrawnPixels = 0;
};

class Renderer {
public:
    virtual ~Renderer() = default;

    // Framebuffer size in pixels; the design size is stretched onto it.
    virtual void beginFrame(int pixelWidth, int pixelHeight, Size designSize) = 0;
    // Textured quad: v[0] bottom-left, v[1] bottom-right, v[2] top-right, v[3] top-left.
    // A null or empty texture draws nothing.
    virtual void drawQuad(Texture* texture, const Vertex v[4]) = 0;
    // Untextured quad in the vertices' colour (colour layers, fades).
    virtual void drawColourQuad(const Vertex v[4]) = 0;
    // Every dot of the list as a filled disc with smooth edges, transformed by `toScene`
    // (node space to design points): one draw call however many dots.
    virtual void drawDots(DotList& list, const Affine& toScene, uint8_t opacity) = 0;
    // Scissor rectangle in design points (converted to pixels by the backend); null = off.
    virtual void setScissor(const Rect* designRect) = 0;
    virtual void endFrame() = 0;

    // Images a scene will show later (a cycling icon, a picture that appears on a touch): the
    // backend puts them on the device now, so that their first draw costs nothing. They stay
    // there while they live: a repacked atlas or a lost context brings them back within that
    // frame. Null and empty textures are skipped. Call between frames (as a scene is built)
    // or during one; the caller keeps the textures alive as long as it may show them.
    virtual void prepareTextures(const std::vector<Texture*>& textures) { (void)textures; }

    // The frame that just ended was the first of a new scene (called after its endFrame): what
    // the device keeps for the replaced scene may make room, and the backend may place the new
    // scene's images afresh, so that the memory a screen holds does not depend on the screens
    // seen before it.
    virtual void sceneReplaced() {}

    // Reads the last finished frame (top row first, straight alpha). False if unsupported.
    virtual bool readPixels(Image& out) { (void)out; return false; }
    // After a lost context: forget every device object; textures and dot lists re-upload on use.
    virtual void invalidateDeviceObjects() {}
    // Reloads the default shader programs (part of the lost-context restore).
    virtual void reloadShaders() {}
    // Restores the default GL settings (blend mode, viewport).
    virtual void restoreDefaultState() {}
    virtual RenderStats stats() const { return {}; }
};

}  // namespace kapur
