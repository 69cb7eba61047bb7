// The colour chooser (module 4): eight colour swatches on two shelves slide in from both sides;
// touching one opens word writing for that colour's English name.
#pragma once
#include "ItemChooser.h"

namespace kapur {
class Scene;
class Sprite;
}  // namespace kapur

class ScenePlay04PilihWarna : public ItemChooser {
public:
    static constexpr int kItemCount = 8;

    static ScenePlay04PilihWarna* create();
    static kapur::Scene* scene();

    ScenePlay04PilihWarna();
    ~ScenePlay04PilihWarna() override;

    kapur::Node* item(int number) const override;
    int itemCount() const override { return kItemCount; }
    // Resting centre of swatch `number` (1-8), design points.
    static kapur::Vec2 swatchPosition(int number);

protected:
    void addItems() override;
    void runEntrance() override;

private:
    kapur::Sprite* upperPanel = nullptr;
    kapur::Sprite* lowerPanel = nullptr;
    kapur::Sprite* swatches[kItemCount] = {};
};
