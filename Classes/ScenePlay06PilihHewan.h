// The animal chooser (module 6): ten farm animals grow in, then walk, hop, spin and grow as
// each likes; touching an animal where it is now opens word writing for its English name.
#pragma once
#include "ItemChooser.h"

namespace kapur {
class Scene;
class Sprite;
}  // namespace kapur

class ScenePlay06PilihHewan : public ItemChooser {
public:
    static constexpr int kItemCount = 10;

    static ScenePlay06PilihHewan* create();
    static kapur::Scene* scene();

    ScenePlay06PilihHewan();
    ~ScenePlay06PilihHewan() override;

    kapur::Node* item(int number) const override;
    int itemCount() const override { return kItemCount; }
    // Resting centre (design points) and scale of animal `number` (1-10).
    static kapur::Vec2 animalPosition(int number);
    static float animalScale(int number);

protected:
    void addItems() override;
    void runEntrance() override;
    void startIdleAnimations() override;

private:
    kapur::Sprite* animals[kItemCount] = {};
};
