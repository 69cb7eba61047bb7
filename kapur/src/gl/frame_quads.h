// The quads of one frame, kept until the frame's main pass, so that the pass fills only what
// shows: quads that add nothing are never kept, and what an opaque quad over the whole design
// area hides (the clear, the colour layers under a background) is never drawn. Keeping the
// frame also lets the ink canvases take their new dots before the pass begins, so that the
// frame never switches render targets in its middle.
#pragma once
#include <GLES2/gl2.h>

#include <cstddef>
#include <vector>

#include "kapur/renderer.h"
#include "kapur/types.h"

namespace kapur {

// A scissor rectangle in framebuffer pixels, origin bottom-left as GL counts.
struct PixelBox {
    int x = 0, y = 0, width = 0, height = 0;
};

struct FrameQuad {
    GLuint texture = 0;
    Vertex v[4];
    int scissor = -1;     // index into FrameQuads::scissors(), -1: no scissor
    bool opaque = false;  // every pixel it covers comes out fully opaque: blending is a no-op
    bool solid = false;   // a colour quad: it samples white only
    // Linear filtering reads single texels here (a colour quad, or texels that land exactly
    // on pixels), so nearest filtering gives the very same colours.
    bool unfiltered = false;
    int textureWidth = 0, textureHeight = 0;  // texels of `texture`; 0 when not known
};

// True when the quad adds nothing with premultiplied blending: every corner's colour is
// (0, 0, 0, 0), so the source term is zero and the destination is kept as it is.
bool showsNothing(const Vertex v[4]);
// True for a quad whose corners form an axis-aligned rectangle containing the whole design
// area (0, 0)-(width, height).
bool coversDesignArea(const Vertex v[4], Size design);
// True when every texel of the quad lands exactly on a pixel: along each axis, each corner's
// texel position (u x textureWidth, v x textureHeight) is its pixel position (design points
// scaled by toPixelX, toPixelY), or that mirrored, moved by one and the same whole number of
// texels. Then every pixel centre samples a texel centre, and linear and nearest filtering
// read the same single texel. NaN and infinite corners give false.
bool texelsOnPixels(const Vertex v[4], int textureWidth, int textureHeight, float toPixelX, float toPixelY);
// Pixels of a framebuffer of pixelWidth x pixelHeight the quad covers (its area inside the
// framebuffer and the scissor box, if any). Design points scale by toPixelX, toPixelY.
double coveredPixels(const Vertex v[4], float toPixelX, float toPixelY, int pixelWidth, int pixelHeight,
                     const PixelBox* scissor);

class FrameQuads {
public:
    // A new frame: no quads, no scissor.
    void clear();
    // The kept quads were drawn; the scissor stays for the quads still to come.
    void dropQuads() { quads_.clear(); }
    bool empty() const { return quads_.empty(); }
    // Keeps the quad for the pass; one that shows nothing is dropped.
    void add(GLuint texture, const Vertex v[4], bool opaque, bool solid = false, bool unfiltered = false,
             int textureWidth = 0, int textureHeight = 0);
    // The scissor for the quads added from now on (null: none).
    void setScissor(const PixelBox* box);
    // True when a kept quad samples `texture`: its contents must not change before the pass.
    bool uses(GLuint texture) const;
    // The first quad the pass draws: the last opaque quad without a scissor that covers the
    // whole design area hides every quad before it. 0 when there is none.
    size_t firstShown(Size design) const;
    // True when the quads from firstShown on cover every pixel (the clear can be skipped).
    bool coversEverything(Size design) const;
    // Translucent black colour layers over the whole design area right after the screen's
    // opaque cover darken it: the cover takes their shade in its corners' colour and they are
    // dropped (a full-screen blend less; the same pixels but for rounding, at most one step).
    void foldShadesIntoCover(Size design);

    const std::vector<FrameQuad>& quads() const { return quads_; }
    const std::vector<PixelBox>& scissors() const { return scissors_; }

private:
    std::vector<FrameQuad> quads_;
    std::vector<PixelBox> scissors_;
    int scissor_ = -1;
};

}  // namespace kapur
