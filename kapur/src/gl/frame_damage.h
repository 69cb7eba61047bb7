// What changed on the screen since the frames before, so that a frame drawn into a target that
// still holds one of them redraws only that. A child spends most of a screen's time looking at
// it or drawing one stroke: the background, the panel and the row of letters stay where they
// were, and refilling them every frame is what costs a phone's GPU its fill rate and battery.
//
// A frame is the list of quads its pass draws, in order. Against the list of the frame before,
// a quad that moved, changed colour or texture, came or went damages the pixels it covered and
// covers; a quad that stayed the same damages what of it samples texels that changed (new dots
// in an ink canvas, an image uploaded where it samples). Redrawing every quad, in order, inside
// the damaged boxes only gives there the pixels a whole redraw gives, and elsewhere the target
// already holds them.
#pragma once
#include <GLES2/gl2.h>

#include <cstddef>
#include <unordered_map>
#include <vector>

#include "frame_quads.h"
#include "kapur/renderer.h"
#include "kapur/types.h"

namespace kapur {

// One quad as the pass draws it: what decides its pixels, and where they can be.
struct DrawnQuad {
    GLuint texture = 0;
    int textureWidth = 0, textureHeight = 0;  // texels, for mapping changed texels to pixels
    Vertex v[4] = {};
    bool scissored = false;
    PixelBox scissor;  // framebuffer pixels, when scissored
    bool opaque = false;
};

// The framebuffer's pixels a drawn quad can touch: its corners' box, rounded out, cut to its
// scissor and the framebuffer. Empty (width or height 0) when it touches none.
PixelBox touchedPixels(const DrawnQuad& quad, float toPixelX, float toPixelY, int pixelWidth, int pixelHeight);

// The smallest box holding both; an empty box adds nothing.
PixelBox unite(const PixelBox& a, const PixelBox& b);
PixelBox intersect(const PixelBox& a, const PixelBox& b);
inline bool isEmpty(const PixelBox& box) { return box.width <= 0 || box.height <= 0; }
bool sameBox(const PixelBox& a, const PixelBox& b);
// True when every pixel of `inner` is in `outer`.
bool holds(const PixelBox& outer, const PixelBox& inner);

// Boxes of damaged pixels, at most kMostBoxes of them, none overlapping another. A box is
// merged with another when the box holding both wastes few pixels, and else cut round the
// boxes it overlaps, so that far-apart changes (confetti, a corner icon and a ring in the
// middle) are redrawn apart.
struct DamageBoxes {
    static constexpr int kMostBoxes = 32;
    // Pixels a merge may add before two boxes are kept apart.
    static constexpr long long kMergeSlack = 32 * 32;

    PixelBox boxes[kMostBoxes];
    int count = 0;

    void add(const PixelBox& box);
    void add(const DamageBoxes& other);
    void clear() { count = 0; }
    bool empty() const { return count == 0; }
    // Pixels of all boxes.
    long long area() const;

private:
    bool overlapsAnyBut(const PixelBox& box, int except) const;
};

// The part of a quad inside `box` (framebuffer pixels) as a quad of its own, when that gives
// the very pixels the quad scissored to the box gives: a rectangle along the axes that lands
// texel on pixel with its texture running along the same axes, or of one colour throughout.
// False (and `out` untouched) for any other quad, or one that misses the box.
bool cutToBox(const Vertex v[4], const PixelBox& box, float toPixelX, float toPixelY, Vertex out[4]);

// What a frame must draw.
struct Redraw {
    enum Kind {
        Nothing,  // the target already shows this frame
        Boxes,    // only `boxes` (framebuffer pixels, origin bottom-left)
        Whole,    // every pixel
    };
    Kind kind = Whole;
    DamageBoxes boxes;  // for Boxes
    // Pixels the frame redraws.
    long long pixels(int pixelWidth, int pixelHeight) const {
        return kind == Nothing ? 0 : kind == Boxes ? boxes.area() : (long long)pixelWidth * pixelHeight;
    }
};

class FrameDamage {
public:
    // How many frames back the damage is kept: a target older than this is drawn whole.
    static constexpr int kFramesKept = 4;

    // Nothing is known of what the target holds: the next frame is drawn whole.
    void forget();

    // Texels of `texture` changed since the last frame was drawn (null: all of it, as when a
    // texture is made, deleted, or cleared). Texel rows count as GL's do (row 0 is the first
    // row given to glTexImage2D, or a canvas's bottom row).
    void textureChanged(GLuint texture, const PixelBox* texels);

    // The frame about to be drawn: its quads in drawing order, whether the clear shows under
    // them, and the framebuffer it goes to. `targetAge` is how many frames ago the pixels now in
    // the target were drawn (0: unknown). Call once per drawn frame, then keep() it.
    Redraw compare(const std::vector<DrawnQuad>& frame, bool cleared, int pixelWidth, int pixelHeight,
                   Size design, GLint framebuffer, int targetAge);

    // The frame compared last was drawn as `redraw` said: it is the one the next frame is
    // compared with. Swaps `frame` with the kept one (no copy; `frame` holds the older list).
    void keep(std::vector<DrawnQuad>& frame);

private:
    void damageChangedTexels(const DrawnQuad& quad, DamageBoxes& damage) const;

    struct Change {
        bool whole = false;
        PixelBox texels;
    };
    std::unordered_map<GLuint, Change> changes_;  // since the kept frame was drawn
    std::vector<DrawnQuad> kept_;                 // the last frame drawn
    bool known_ = false;                          // kept_ is what the target was last given
    bool keptCleared_ = false;
    bool pendingCleared_ = false;
    int pixelWidth_ = 0, pixelHeight_ = 0;
    Size design_;
    GLint framebuffer_ = 0;
    float toPixelX_ = 1, toPixelY_ = 1;
    // What changed from each of the last frames to the next, newest first.
    DamageBoxes history_[kFramesKept];
    int historyCount_ = 0;
    DamageBoxes pending_;  // this frame's change, once compared
};

}  // namespace kapur
