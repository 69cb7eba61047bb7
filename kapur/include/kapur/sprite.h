// A textured quad. Anchor (0.5, 0.5). Content size = the texture rectangle's size, one pixel
// per design point. A missing image gives a 0 x 0 sprite that draws nothing.
#pragma once
#include <string>

#include "kapur/node.h"
#include "kapur/renderer.h"
#include "kapur/texture.h"

namespace kapur {

class SpriteFrame;

class Sprite : public Node {
public:
    static Sprite* create();                          // empty: draws nothing
    static Sprite* create(const std::string& file);   // asset path, through the TextureCache
    // pixelRect: origin at the image's top-left corner, in pixels.
    static Sprite* createWithTexture(Texture* texture, Rect pixelRect);
    static Sprite* createWithSpriteFrame(SpriteFrame* frame);
    Sprite();
    ~Sprite() override;

    // Shows another image; keeps position, scale, rotation and visibility.
    bool initWithFile(const std::string& file);
    // Shows the whole texture (retained); null shows nothing.
    void setTexture(Texture* texture);
    Texture* getTexture() const { return texture_.get(); }
    // Pixels, origin top-left. Also sets the content size.
    void setTextureRect(Rect pixelRect);
    Rect getTextureRect() const { return rect_; }
    void setDisplayFrame(SpriteFrame* frame);
    bool isFrameDisplayed(SpriteFrame* frame) const;

    void setFlipX(bool flip) { flipX_ = flip; }
    bool isFlipX() const { return flipX_; }
    void setFlipY(bool flip) { flipY_ = flip; }
    bool isFlipY() const { return flipY_; }
    // Tint multiplied into the image; white is none.
    void setColour(Colour4B tint) { tint_ = tint; }
    Colour4B getColor() const { return tint_; }

    // The quad this sprite would draw (node space corners, uv, premultiplied colour) for a
    // part of the content rectangle given in fractions (0..1); used by the progress bar too.
    void buildQuad(const Affine& toScene, Vec2 fromFraction, Vec2 toFraction, uint8_t opacity,
                   Vertex out[4]) const;

    void draw(RenderContext& ctx, const Affine& toScene) override;
    std::string describeKind() const override { return "Sprite"; }
    std::string describeName() const override;

private:
    RefPtr<Texture> texture_;
    Rect rect_;
    bool flipX_ = false, flipY_ = false;
    Colour4B tint_;
    std::string file_;
};

}  // namespace kapur
