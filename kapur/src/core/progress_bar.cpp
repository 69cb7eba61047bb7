/*
 * Draws the part of a sprite that matches a percentage. draw turns percentage, midpoint and rate
 * into a range of fractions, and the sprite builds a quad cropped to it.
 */
#include "kapur/progress_bar.h"

#include <algorithm>

#include "kapur/renderer.h"

namespace kapur {

ProgressBar* ProgressBar::create(Sprite* image) {
    ProgressBar* bar = new ProgressBar;
    bar->sprite_.reset(image);
    if (image) bar->setContentSize(image->getContentSize());
    bar->setAnchorPoint({0.5f, 0.5f});
    bar->autorelease();
    return bar;
}

ProgressBar::~ProgressBar() = default;

void ProgressBar::setPercentage(float percentage) { percentage_ = std::clamp(percentage, 0.0f, 100.0f); }

void ProgressBar::revealedFractions(Vec2& from, Vec2& to) const {
    // Half the revealed extent on each side of the midpoint, pushed back inside 0..1.
    const float alpha = percentage_ / 100.0f;
    // An axis with rate 0 stays fully shown. At 25% with rate (1, 0) and midpoint (0, 0.5), half
    // is (0.125, 0.5); x runs from -0.125 to 0.125 and is then shifted to 0..0.25.
    const Vec2 half{(1 - rate_.x + alpha * rate_.x) / 2, (1 - rate_.y + alpha * rate_.y) / 2};
    from = midpoint_ - half;
    to = midpoint_ + half;
    // The far edge moves first, while from.x still holds the overshoot.
    if (from.x < 0) to.x -= from.x, from.x = 0;
    if (to.x > 1) from.x -= to.x - 1, to.x = 1;
    if (from.y < 0) to.y -= from.y, from.y = 0;
    if (to.y > 1) from.y -= to.y - 1, to.y = 1;
}

void ProgressBar::draw(RenderContext& ctx, const Affine& toScene) {
    if (!sprite_ || !sprite_->getTexture() || sprite_->getTexture()->pixelWidth() <= 0) return;
    Vec2 from, to;
    revealedFractions(from, to);
    // At 0% an axis with rate 1 has no extent, so nothing is drawn.
    if (to.x <= from.x || to.y <= from.y) return;
    Vertex quad[4];
    sprite_->buildQuad(toScene, from, to, uint8_t(getOpacity() * sprite_->getOpacity() / 255), quad);
    ctx.renderer.drawQuad(sprite_->getTexture(), quad);
}

std::string ProgressBar::describeName() const { return sprite_ ? sprite_->describeName() : "-"; }

}  // namespace kapur
