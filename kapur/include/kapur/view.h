// The GL view: the frame (the window or surface, in pixels) and the design space stretched
// onto it, plus the scissor rectangle the clipping node uses.
#pragma once
#include "kapur/types.h"

namespace kapur {

class Renderer;

enum class ResolutionPolicy { ExactFit };  // x and y stretched independently, nothing cropped

class View {
public:
    // The process's GL view.
    static View& get();

    void setFrameSize(float pixelWidth, float pixelHeight);
    Size frameSize() const { return frame_; }
    void setDesignResolutionSize(float width, float height, ResolutionPolicy policy);
    Size designSize() const { return design_; }
    // A frame pixel (origin top-left, y down) to a design point (origin bottom-left, y up).
    Vec2 pixelsToDesign(Vec2 pixelYDown) const;

    // Forwarded to the renderer set with setRenderer (design points).
    void setScissorInPoints(Rect rect);
    void disableScissor();
    bool isScissorEnabled() const { return scissorOn_; }
    Rect scissorRect() const { return scissor_; }

    void setRenderer(Renderer* renderer) { renderer_ = renderer; }  // not owned
    void reset();

private:
    Size frame_{1024, 768};
    Size design_{1024, 768};
    Rect scissor_;
    bool scissorOn_ = false;
    Renderer* renderer_ = nullptr;
};

}  // namespace kapur
