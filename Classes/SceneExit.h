// The exit question, opened by Back in the main menu: a panel that asks the parent for a review
// before leaving. Review opens the store's rating page and stays; Later leaves through the
// farewell (SceneBye); Close goes back to the menu. The music plays on either way.
#pragma once
#include "kapur/layer.h"

namespace kapur {
class Menu;
class MenuItemImage;
class Ref;
class Scene;
class Sprite;
}  // namespace kapur

class SceneExit : public kapur::Layer {
public:
    static SceneExit* create();
    static kapur::Scene* scene();

    ~SceneExit() override;
    bool init() override;
    // Back does nothing here.
    void keyBackClicked() override {}

    virtual void ButtonCloseCallback(kapur::Ref* sender);
    virtual void ButtonNantiSajaCallback(kapur::Ref* sender);
    virtual void ButtonReviewCallback(kapur::Ref* sender);

    void playOpening();
    void afterOpening();
    void playClosing();
    void afterClosing();

    bool isFrozen() const { return frozen; }
    int nextSceneSelector() const { return nextScene; }
    kapur::Sprite* panelSprite() const { return panel; }
    kapur::MenuItemImage* closeButton() const { return buttonClose; }
    kapur::MenuItemImage* laterButton() const { return buttonNantiSaja; }
    kapur::MenuItemImage* reviewButton() const { return buttonReview; }

private:
    kapur::Menu* menu = nullptr;
    kapur::Sprite* background = nullptr;
    kapur::Sprite* panel = nullptr;
    kapur::Sprite* title = nullptr;
    kapur::Sprite* questionText = nullptr;
    kapur::MenuItemImage* buttonClose = nullptr;
    kapur::MenuItemImage* buttonNantiSaja = nullptr;
    kapur::MenuItemImage* buttonReview = nullptr;
    bool frozen = false;
    int nextScene = 0;  // 1 main menu, 2 farewell
};
