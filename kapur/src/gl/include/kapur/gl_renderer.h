// The OpenGL ES 2 backend of the renderer seam (Android, the desktop window, headless runs).
// Draws into whatever framebuffer is bound when beginFrame is called, with premultiplied alpha
// blending. Textures are packed into square atlas pages as they are first drawn (each image
// with a one-pixel border copied from its edge, so it samples as if clamped), and colour quads
// sample a white block of the page, so a screen's sprites of different images go out as one
// draw call per page run; images too large for a page keep a texture of their own. When three
// pages are full, images not drawn in this frame or the last make room; if that is not enough,
// once a frame every image not drawn yet in this frame gives up its place (at the switch to a
// new scene: the old scene's), and only then is a page added; a page left with nothing on it is
// whole again. An image that lost its place uploads again when next drawn (file textures decode
// again from their source); prepared textures come back at the end of that frame. Every dot
// list is kept in a framebuffer-sized canvas texture to which only new dots are added, so ink
// costs the same per frame however much of it there is.
//
// A frame's quads are kept until endFrame and drawn in one pass: new dots go into their
// canvases first (the frame never switches render targets in its middle), quads that add
// nothing are dropped, what an opaque quad over the whole screen hides (the clear too) is not
// drawn, and opaque quads are drawn with blending off. A target that keeps the frames drawn
// into it (see setTargetAge) gets only the box that changed (kapur/src/gl/frame_damage.h).
//
// Textures upload on first use (or when prepared) and again when dirty; file textures then
// drop their pixels (a file texture this renderer never uploaded is decoded again from its
// source). Dot canvases that go unused for half a second are freed and redrawn from the list
// if needed.
//
// Needs a current ES 2 context for every call except construction; device objects are made
// on the first frame (or the first prepareTextures). Destroy the renderer while its context
// is still current.
#pragma once
#include <memory>

#include <vector>

#include "kapur/renderer.h"
#include "kapur/texture.h"

namespace kapur {

// What one frame gave the renderer, in its order, so that the very same frame can be drawn
// again elsewhere (the benchmarks draw it through another renderer to compare).
struct RecordedFrame {
    struct Item {
        enum Kind { Image, Colour, Ink };
        Kind kind = Colour;
        Texture* texture = nullptr;  // Image
        Vertex v[4] = {};            // Image and Colour, as given
        DotList* dots = nullptr;     // Ink: the list, its first dotCount dots, as drawDots got them
        size_t dotCount = 0;
        Affine toScene;
        uint8_t opacity = 255;
        bool scissored = false;  // the scissor in design points when the item was given
        Rect scissor;
    };
    std::vector<Item> items;
};

class GlRenderer : public Renderer, public TextureReleaseListener {
public:
    // Installs itself as the texture release listener (and removes itself when destroyed).
    GlRenderer();
    ~GlRenderer() override;
    GlRenderer(const GlRenderer&) = delete;
    GlRenderer& operator=(const GlRenderer&) = delete;

    void beginFrame(int pixelWidth, int pixelHeight, Size designSize) override;
    void drawQuad(Texture* texture, const Vertex v[4]) override;
    void drawColourQuad(const Vertex v[4]) override;
    void drawDots(DotList& list, const Affine& toScene, uint8_t opacity) override;
    void setScissor(const Rect* designRect) override;
    void endFrame() override;
    // Uploads at once. While they live, the textures are left off the device no longer than to
    // the end of a frame: one whose atlas was repacked, or the first after a lost context.
    void prepareTextures(const std::vector<Texture*>& textures) override;
    // Atlas pages are repacked with what the new scene showed in its first frame (in the order
    // it drew them) and what is prepared, when that takes fewer pages than now hold images.
    void sceneReplaced() override;

    // Reads the framebuffer the last frame went to; call it before the window's swap.
    bool readPixels(Image& out) override;
    void invalidateDeviceObjects() override;
    void reloadShaders() override;
    void restoreDefaultState() override;
    // drawCalls includes the draws that add new dots to a canvas; textureBytes counts the dot
    // canvases as well as uploaded textures, deviceBytes whole atlas pages instead of images.
    RenderStats stats() const override;

    void textureReleased(Texture& texture) override;

    // From the next frame on, every frame's items are written into `frame` (emptied at each
    // beginFrame) until this is called with null. The pointers in it are the caller's to keep
    // alive.
    void recordFrames(RecordedFrame* frame);

    // How many frames ago this renderer drew the pixels the target holds when the next frame
    // begins: 1 for a target that keeps its pixels and only this renderer draws into (the
    // headless render target), n for a window whose swap chain says its back buffer is n frames
    // old, 0 when that is not known (the default: every frame is drawn whole). Then a frame
    // redraws only the boxes where it differs from what the target holds. Stays until changed.
    void setTargetAge(int frames);
    // The target was shown without a frame of this renderer (a swap with nothing drawn): what
    // it holds is not known, and the next frame is drawn whole.
    void forgetTarget();
    // Frames begun since the renderer was made.
    long long framesDrawn() const;

private:
    struct Device;
    std::unique_ptr<Device> device_;
};

}  // namespace kapur
