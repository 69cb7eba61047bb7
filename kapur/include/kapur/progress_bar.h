// Shows part of a sprite's image: a bar that grows from the midpoint in the change direction.
// Anchor (0.5, 0.5); content size = the image's.
#pragma once
#include "kapur/node.h"
#include "kapur/sprite.h"

namespace kapur {

class ProgressBar : public Node {
public:
    enum class Type { Bar };

    // Retains the sprite (it is not a child).
    static ProgressBar* create(Sprite* image);
    ~ProgressBar() override;

    void setType(Type type) { type_ = type; }
    Type getType() const { return type_; }
    // Fractions of the image; midpoint (0, 0) with rate (1, 0) reveals from the left edge.
    void setMidpoint(Vec2 midpoint) { midpoint_ = midpoint; }
    void setBarChangeRate(Vec2 rate) { rate_ = rate; }
    // 0..100, clamped.
    void setPercentage(float percentage);
    float getPercentage() const { return percentage_; }
    Sprite* sprite() const { return sprite_.get(); }
    // The revealed part in fractions of the image: lower-left and upper-right corners.
    void revealedFractions(Vec2& from, Vec2& to) const;

    void draw(RenderContext& ctx, const Affine& toScene) override;
    std::string describeKind() const override { return "ProgressBar"; }
    std::string describeName() const override;

private:
    RefPtr<Sprite> sprite_;
    Type type_ = Type::Bar;
    Vec2 midpoint_{0.5f, 0.5f};
    Vec2 rate_{1, 1};
    float percentage_ = 0;
};

}  // namespace kapur
