// Two ways to draw exported frames into an off-screen framebuffer on the same software
// rasteriser: the game's own GL renderer, and SDL2's SDL_Renderer (its GL ES 2 backend), each
// as a program of its kind would. Both finish every frame (glFinish), so that the time counted
// includes the rasteriser's. Open one at a time: each owns its GL context.
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "exported_frames.h"
#include "kapur/image.h"

class FrameReplay {
public:
    virtual ~FrameReplay() = default;
    // False with a reason in error() when the context or renderer could not be made.
    virtual bool open(const ExportedFrames& frames) = 0;
    // Draws frame `index` of the frames given to open and waits until it is finished.
    virtual void draw(size_t index) = 0;
    // The framebuffer after the last frame (top row first, premultiplied as drawn).
    virtual kapur::Image read() = 0;
    // Draw calls of the last frame, and its filled pixels where the renderer counts them.
    virtual int drawCalls() const = 0;
    virtual double filledPixels() const { return 0; }
    const std::string& error() const { return error_; }

protected:
    std::string error_;
};

// `targetAge` as GlRenderer::setTargetAge: 0 draws every frame whole, 1 draws each over the
// frame before (the off-screen framebuffer keeps it), redrawing only what changed.
std::unique_ptr<FrameReplay> makeGameRendererReplay(int targetAge = 0);
std::unique_ptr<FrameReplay> makeSdlRendererReplay();
