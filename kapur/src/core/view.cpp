/*
 * Holds the frame size, design size and scissor state, and converts window pixels to design
 * points.
 */
#include "kapur/view.h"

#include "kapur/renderer.h"

namespace kapur {

View& View::get() {
    static View view;
    return view;
}

void View::setFrameSize(float pixelWidth, float pixelHeight) { frame_ = {pixelWidth, pixelHeight}; }

void View::setDesignResolutionSize(float width, float height, ResolutionPolicy) { design_ = {width, height}; }

Vec2 View::pixelsToDesign(Vec2 p) const {
    if (frame_.width <= 0 || frame_.height <= 0) return {};
    // Scales and flips y, as pixel rows count down from the top. With a 960x640 frame and a
    // 480x320 design, pixel (240, 160) becomes (120, 240).
    return {p.x * design_.width / frame_.width, design_.height - p.y * design_.height / frame_.height};
}

void View::setScissorInPoints(Rect rect) {
    scissor_ = rect;
    scissorOn_ = true;
    if (renderer_) renderer_->setScissor(&rect);
}

void View::disableScissor() {
    scissorOn_ = false;
    if (renderer_) renderer_->setScissor(nullptr);
}

void View::reset() {
    // The renderer is carried over; everything else returns to its defaults.
    Renderer* renderer = renderer_;
    *this = View();
    renderer_ = renderer;
}

}  // namespace kapur
