#include "WordCelebration.h"

#include <cstdint>
#include <string>

#include "SceneMoves.h"
#include "kapur/actions.h"
#include "kapur/node.h"
#include "kapur/sprite.h"

namespace {

constexpr int kPictures = 8;  // six ribbons, a dot, a star

// A small fixed sequence of numbers in [0, 1): the same shower on every machine, whatever the
// standard library's distributions do.
class Scatter {
public:
    float next() {
        state_ = state_ * 1664525u + 1013904223u;
        return float(state_ >> 8) / float(1u << 24);
    }
    float between(float low, float high) { return low + (high - low) * next(); }

private:
    uint32_t state_ = 20261226u;
};

}  // namespace

void WordCelebration::burst(kapur::Node* parent, int zOrder, float bandLeft, float bandRight, float bandY) {
    if (!pieces_.empty()) return;  // a word is finished once
    Scatter scatter;
    for (int i = 0; i < kPieces; ++i) {
        // Every picture comes round in turn, so each colour is there; the stars are rarer.
        const int picture = i % 7 == 6 ? kPictures : 1 + i % (kPictures - 1);
        // Spread evenly along the band with a little jitter, so the shower covers the screen.
        const float x = bandLeft + (bandRight - bandLeft) * (float(i) + scatter.next()) / float(kPieces);
        kapur::Sprite* piece = spriteAt("gfx/Konfeti" + std::to_string(picture) + ".png", {x, bandY});
        piece->setRotation(scatter.between(0, 360));
        piece->setScale(0);
        parent->addChild(piece, zOrder);
        pieces_.push_back(piece);

        const float delay = scatter.between(0, 0.25f);
        const float flight = scatter.between(1.7f, kSeconds - 0.3f - delay);
        const kapur::Vec2 drop{scatter.between(-140, 140), -scatter.between(360, 640)};
        const float size = scatter.between(0.9f, 1.3f);
        const float spin = (i % 2 ? 1 : -1) * scatter.between(240, 600);
        piece->runAction(kapur::Sequence::create({
            kapur::DelayTime::create(delay),
            kapur::Spawn::create({
                kapur::ScaleTo::create(0.15f, size),
                kapur::JumpBy::create(flight, drop, scatter.between(50, 120), 1),
                kapur::RotateBy::create(flight, spin),
                kapur::Sequence::create({kapur::DelayTime::create(flight - 0.4f), kapur::FadeOut::create(0.4f)}),
            }),
            kapur::Hide::create(),
        }));
    }
}

void WordCelebration::hide() {
    for (kapur::Sprite* piece : pieces_) {
        piece->stopAllActions();
        piece->setVisible(false);
    }
}
