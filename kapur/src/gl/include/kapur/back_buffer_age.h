// How old the back buffer of the window being drawn into is, as its EGL swap chain says
// (EGL_EXT_buffer_age), so that a GlRenderer redraws only what changed since.
#pragma once

namespace kapur {

class GlRenderer;

// Frames since the current EGL draw surface's back buffer was last drawn: 1 when it holds the
// frame before, 2 for the one before that...; 0 when no EGL surface is current, the display
// does not say (no EGL_EXT_buffer_age), or its contents are undefined.
int currentBackBufferAge();

// Around each frame of a window's loop: tells the renderer the back buffer's age before the
// frame, and after it forgets what the buffers hold when the frame drew nothing (the game
// paused) but the window swaps anyway. The renderer is borrowed and must outlive this.
class SwapChainAge {
public:
    explicit SwapChainAge(GlRenderer& renderer) : renderer_(renderer) {}
    void beforeFrame();
    void afterFrame();

private:
    GlRenderer& renderer_;
    long long framesBefore_ = 0;
};

}  // namespace kapur
