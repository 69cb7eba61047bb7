/*
 * Records what a frame would draw without drawing it: quads, scissor changes, dots and the number
 * of draw calls. beginFrame clears the working record, the draw methods fill it, and endFrame
 * publishes it as the last frame.
 */
#include "kapur/null_renderer.h"

#include "kapur/texture.h"

namespace kapur {

void NullRenderer::beginFrame(int, int, Size) {
    current_.clear();
    scissors_.clear();
    drawCalls_ = 0;
    dots_ = 0;
    inBatch_ = false;
    batchTexture_ = nullptr;
}

void NullRenderer::drawQuad(Texture* texture, const Vertex v[4]) {
    if (!texture || texture->pixelWidth() <= 0) return;
    // A quad joins the batch only when it directly follows one with the same texture: A, A, B, A
    // counts as 3 calls.
    if (!inBatch_ || batchTexture_ != texture) ++drawCalls_;
    inBatch_ = true;
    batchTexture_ = texture;
    Quad quad{texture->source(), texture, {v[0], v[1], v[2], v[3]}};
    current_.push_back(quad);
}

void NullRenderer::drawColourQuad(const Vertex v[4]) {
    ++drawCalls_;
    inBatch_ = false;
    Quad quad{"", nullptr, {v[0], v[1], v[2], v[3]}};
    current_.push_back(quad);
}

void NullRenderer::drawDots(DotList& list, const Affine&, uint8_t) {
    ++drawCalls_;
    inBatch_ = false;
    dots_ += list.dots.size();
}

void NullRenderer::setScissor(const Rect* designRect) {
    inBatch_ = false;
    // A null rect, which turns clipping off, is recorded with a width and height of -1.
    scissors_.push_back(designRect ? *designRect : Rect{0, 0, -1, -1});
}

void NullRenderer::endFrame() {
    last_.swap(current_);
    lastScissors_.swap(scissors_);
    lastDrawCalls_ = drawCalls_;
    lastDots_ = dots_;
    stats_.drawCalls = drawCalls_;
    ++frames_;
}

void NullRenderer::invalidateDeviceObjects() {}

}  // namespace kapur
