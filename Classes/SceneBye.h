// The farewell: the mascot pops up and waves to a goodbye voice, and 2 s after the scene is
// built the game ends itself (sound engine shut down, director ended). Touch and Back do
// nothing; there is no menu.
#pragma once
#include "kapur/layer.h"
#include "kapur/types.h"

namespace kapur {
class Scene;
class Sprite;
class Texture;
}  // namespace kapur

class SceneBye : public kapur::Layer {
public:
    // The sheet "gfx/ZumiraBye.png" holds 2 x 2 frames of this size in pixels.
    static constexpr float kFrameWidth = 330;
    static constexpr float kFrameHeight = 350;
    // Pixel rectangle of frame 1-4 in the sheet, from its top-left corner, row by row.
    static kapur::Rect frameRect(int frame);

    static SceneBye* create();
    static kapur::Scene* scene();

    ~SceneBye() override;
    bool init() override;
    void keyBackClicked() override {}

    // Stops the music, says goodbye, pops and waves the mascot, ends the game after 2 s.
    void playOpening();
    void exitApp();

    kapur::Sprite* mascotSprite() const { return mascot; }

private:
    kapur::Sprite* background = nullptr;
    kapur::Sprite* mascot = nullptr;
    kapur::Texture* sheet = nullptr;  // held by the texture cache
};
