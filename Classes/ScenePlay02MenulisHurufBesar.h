// Uppercase letter writing (module 2): one capital letter at a time on the writing panel (see
// LetterWritingScene); after Z comes A. The chooser button goes back to the uppercase chooser,
// and the scene leaves at once, with no closing animation.
#pragma once
#include "LetterWritingScene.h"

namespace kapur {
class MenuItemImage;
class Ref;
class Scene;
}  // namespace kapur

class ScenePlay02MenulisHurufBesar : public LetterWritingScene {
public:
    static ScenePlay02MenulisHurufBesar* create();
    static kapur::Scene* scene();

    ScenePlay02MenulisHurufBesar();
    ~ScenePlay02MenulisHurufBesar() override;

    virtual void ButtonHurufBesarCallback(kapur::Ref* sender);

protected:
    kapur::MenuItemImage* createChooserButton() override;
};
