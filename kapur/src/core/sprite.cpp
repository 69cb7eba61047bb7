/*
 * Draws rectangles of textures as tinted quads, and defines the frames and animations that supply
 * such rectangles. A sprite gets its texture from the cache, from the caller or from a frame, and
 * its content size follows the texture rectangle. draw passes the full 0..1 range to buildQuad,
 * while other callers can pass a smaller range to show only a part.
 */
#include "kapur/sprite.h"

#include "kapur/animation.h"
#include "kapur/renderer.h"

namespace kapur {

namespace {
// Adding 127 rounds to nearest: 200 by 200 is 40000 / 255 = 156.9 and gives 157, not 156.
uint8_t scale255(unsigned value, unsigned by) { return uint8_t((value * by + 127) / 255); }
}  // namespace

Sprite* Sprite::create() {
    Sprite* sprite = new Sprite;
    sprite->autorelease();
    return sprite;
}

Sprite* Sprite::create(const std::string& file) {
    Sprite* sprite = create();
    sprite->initWithFile(file);
    return sprite;
}

Sprite* Sprite::createWithTexture(Texture* texture, Rect pixelRect) {
    Sprite* sprite = create();
    sprite->setTexture(texture);
    // Must follow setTexture, which resets the rectangle to the whole texture.
    sprite->setTextureRect(pixelRect);
    return sprite;
}

Sprite* Sprite::createWithSpriteFrame(SpriteFrame* frame) {
    Sprite* sprite = create();
    sprite->setDisplayFrame(frame);
    return sprite;
}

Sprite::Sprite() { setAnchorPoint({0.5f, 0.5f}); }

Sprite::~Sprite() = default;

bool Sprite::initWithFile(const std::string& file) {
    setTexture(TextureCache::get().addImage(file));
    file_ = file;
    // The cache returns a texture even for a file that did not load, so the width tells success
    // from failure.
    return texture_ && texture_->pixelWidth() > 0;
}

void Sprite::setTexture(Texture* texture) {
    texture_.reset(texture);
    file_ = texture ? texture->source() : std::string();
    setTextureRect(texture ? Rect{0, 0, texture->size().width, texture->size().height} : Rect{});
}

void Sprite::setTextureRect(Rect pixelRect) {
    rect_ = pixelRect;
    setContentSize({pixelRect.width, pixelRect.height});
}

void Sprite::setDisplayFrame(SpriteFrame* frame) {
    if (!frame) return;
    // The same texture is left in place, so stepping through frames of one sheet only moves the
    // rectangle.
    if (frame->texture() != texture_.get()) setTexture(frame->texture());
    setTextureRect(frame->rect());
}

bool Sprite::isFrameDisplayed(SpriteFrame* frame) const {
    // The sprite does not remember the frame object, so two frames with equal texture and
    // rectangle both count as displayed.
    const Rect r = frame ? frame->rect() : Rect{};
    return frame && frame->texture() == texture_.get() && r.x == rect_.x && r.y == rect_.y && r.width == rect_.width &&
           r.height == rect_.height;
}

std::string Sprite::describeName() const { return file_.empty() ? "-" : file_; }

void Sprite::buildQuad(const Affine& toScene, Vec2 from, Vec2 to, uint8_t opacity, Vertex out[4]) const {
    const Size size = getContentSize();
    // The fallback of 1 avoids dividing by zero when there is no usable texture.
    float texW = texture_ && texture_->pixelWidth() > 0 ? float(texture_->pixelWidth()) : 1;
    float texH = texture_ && texture_->pixelHeight() > 0 ? float(texture_->pixelHeight()) : 1;
    float uLeft = rect_.x / texW, uRight = (rect_.x + rect_.width) / texW;
    float vTop = rect_.y / texH, vBottom = (rect_.y + rect_.height) / texH;  // v = 0 is the top row
    // Flipping swaps texture coordinates and leaves the corners alone, so the sprite's place and
    // size do not change.
    if (flipX_) std::swap(uLeft, uRight);
    if (flipY_) std::swap(vTop, vBottom);
    uint8_t a = scale255(opacity, tint_.a);
    // Colours are multiplied by the final alpha, so the vertices carry premultiplied colour.
    uint8_t r = scale255(tint_.r, a), g = scale255(tint_.g, a), b = scale255(tint_.b, a);
    const Vec2 corners[4] = {{from.x, from.y}, {to.x, from.y}, {to.x, to.y}, {from.x, to.y}};
    for (int i = 0; i < 4; ++i) {
        Vec2 p = toScene.apply({corners[i].x * size.width, corners[i].y * size.height});
        // Each fraction drives both position and texture coordinate, so a partial range crops
        // instead of squeezing. Corner y = 0 takes vBottom: for rows 16 to 48 of a texture 64
        // high, y = 0 gives v = 0.75 and y = 1 gives 0.25.
        out[i] = {p.x, p.y, uLeft + (uRight - uLeft) * corners[i].x, vBottom + (vTop - vBottom) * corners[i].y,
                  r, g, b, a};
    }
}

void Sprite::draw(RenderContext& ctx, const Affine& toScene) {
    if (!texture_ || texture_->pixelWidth() <= 0 || rect_.width <= 0 || rect_.height <= 0) return;
    Vertex quad[4];
    buildQuad(toScene, {0, 0}, {1, 1}, getOpacity(), quad);
    ctx.renderer.drawQuad(texture_.get(), quad);
}

SpriteFrame* SpriteFrame::create(Texture* texture, Rect pixelRect) {
    SpriteFrame* frame = new SpriteFrame(texture, pixelRect);
    frame->autorelease();
    return frame;
}

SpriteFrame::SpriteFrame(Texture* texture, Rect pixelRect) : texture_(texture), rect_(pixelRect) {}

SpriteFrame::~SpriteFrame() = default;

Animation* Animation::create(const std::vector<SpriteFrame*>& frames, float delayPerFrame) {
    Animation* animation = new Animation(frames, delayPerFrame);
    animation->autorelease();
    return animation;
}

Animation::Animation(const std::vector<SpriteFrame*>& frames, float delayPerFrame)
    : delay_(delayPerFrame < 0 ? 0 : delayPerFrame) {
    // Null frames are skipped, so the animation may hold fewer than it was given. Each kept frame
    // is retained here and released in the destructor.
    for (SpriteFrame* frame : frames)
        if (frame) {
            frame->retain();
            frames_.push_back(frame);
        }
}

Animation::~Animation() {
    for (SpriteFrame* frame : frames_) frame->release();
}

}  // namespace kapur
