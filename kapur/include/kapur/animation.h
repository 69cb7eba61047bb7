// Sprite frames (a rectangle of a texture) and frame animations.
#pragma once
#include <vector>

#include "kapur/ref.h"
#include "kapur/texture.h"
#include "kapur/types.h"

namespace kapur {

class SpriteFrame : public Ref {
public:
    // pixelRect: origin at the image's top-left corner, in pixels. Retains the texture.
    static SpriteFrame* create(Texture* texture, Rect pixelRect);
    SpriteFrame(Texture* texture, Rect pixelRect);
    ~SpriteFrame() override;
    Texture* texture() const { return texture_.get(); }
    Rect rect() const { return rect_; }

private:
    RefPtr<Texture> texture_;
    Rect rect_;
};

// Frames shown one after another, each for delayPerFrame seconds. Retains the frames.
class Animation : public Ref {
public:
    static Animation* create(const std::vector<SpriteFrame*>& frames, float delayPerFrame);
    Animation(const std::vector<SpriteFrame*>& frames, float delayPerFrame);
    ~Animation() override;
    const std::vector<SpriteFrame*>& frames() const { return frames_; }
    float delayPerFrame() const { return delay_; }
    float duration() const { return delay_ * float(frames_.size()); }

private:
    std::vector<SpriteFrame*> frames_;
    float delay_;
};

}  // namespace kapur
