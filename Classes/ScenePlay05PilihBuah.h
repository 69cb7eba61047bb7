// The fruit chooser (module 5): ten fruit figures, each a body on two small legs above a
// shadow, grow in and then bob, spin and hop; touching a fruit's body opens word writing for
// its English name. Legs and shadows are not touchable.
#pragma once
#include "ItemChooser.h"

namespace kapur {
class Scene;
class Sprite;
}  // namespace kapur

class ScenePlay05PilihBuah : public ItemChooser {
public:
    static constexpr int kItemCount = 10;

    static ScenePlay05PilihBuah* create();
    static kapur::Scene* scene();

    ScenePlay05PilihBuah();
    ~ScenePlay05PilihBuah() override;

    // The fruit body of item `number` (1-10).
    kapur::Node* item(int number) const override;
    int itemCount() const override { return kItemCount; }

    // Resting places (design points) of item `number`'s body and legs, and of shadow `index`
    // (1-10, in drawing order; not in item order).
    static kapur::Vec2 bodyPosition(int number);
    static kapur::Vec2 rightLegPosition(int number);
    static kapur::Vec2 leftLegPosition(int number);
    static kapur::Vec2 shadowPosition(int index);

    kapur::Sprite* rightLeg(int number) const;
    kapur::Sprite* leftLeg(int number) const;
    kapur::Sprite* shadow(int index) const;

protected:
    void addItems() override;
    void runEntrance() override;
    void startIdleAnimations() override;

private:
    kapur::Sprite* shadows[kItemCount] = {};
    // Per fruit in item order.
    kapur::Sprite* rightLegs[kItemCount] = {};
    kapur::Sprite* leftLegs[kItemCount] = {};
    kapur::Sprite* bodies[kItemCount] = {};
};
