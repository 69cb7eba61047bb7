// The strip of the maker's other apps: their icons in a band cut out of the screen by a
// ClipNode, dragged up and down with a finger. A tap on an icon asks the host to open that
// app's store page and the strip stays; the pulsing Close button or Back returns to the menu
// through a 0.5 s fade. Interactive at once: no opening, no closing, no frozen flag.
#pragma once
#include <vector>

#include "kapur/layer.h"
#include "kapur/types.h"

class ClipNode;

namespace kapur {
class Menu;
class MenuItemImage;
class Ref;
class Scene;
class Sprite;
class Touch;
}  // namespace kapur

class SceneCollection : public kapur::Layer {
public:
    static constexpr int kMaxIcons = 40;
    // The band the icons show in, before the clipping node's own arithmetic (see ClipNode.h).
    static const kapur::Rect kClippingRegion;
    // Where icon i rests at the start: rows of five, the first at y = 500, 200 points apart.
    static kapur::Vec2 iconHome(int index);

    static SceneCollection* create();
    static kapur::Scene* scene();

    ~SceneCollection() override;
    bool init() override;
    void touchesBegan(const std::vector<kapur::Touch*>& touches) override;
    void touchesMoved(const std::vector<kapur::Touch*>& touches) override;
    void touchesEnded(const std::vector<kapur::Touch*>& touches) override;
    // As the Close button.
    void keyBackClicked() override;

    // The Close button.
    virtual void buttonSkipCallback(kapur::Ref* sender);

    // Finish mode 0: fade to the menu; 1: open the selected app's store page and stay.
    void finish();
    // Whether `point` lies strictly inside the icon's unscaled box, in whole points.
    bool isTouches(kapur::Sprite* icon, kapur::Vec2 point) const;

    int finishMode() const { return finishWith; }
    int selectedIndex() const { return selected; }
    kapur::Sprite* iconSprite(int index) const { return icons[index]; }
    ClipNode* clipNode() const { return clip; }
    kapur::MenuItemImage* closeButton() const { return buttonClose; }
    kapur::Sprite* headerSprite() const { return header; }
    kapur::Sprite* footerSprite() const { return footer; }

private:
    // After every release: the first row never rests below y = 500, nor the last above 250.
    void settleIcons();

    kapur::Sprite* background = nullptr;
    kapur::Layer* stripLayer = nullptr;
    ClipNode* clip = nullptr;
    kapur::Menu* menu = nullptr;
    kapur::MenuItemImage* buttonClose = nullptr;
    kapur::Vec2 lastTouch;
    kapur::Vec2 touchStart;
    kapur::Sprite* header = nullptr;
    kapur::Sprite* footer = nullptr;
    kapur::Sprite* title = nullptr;
    int finishWith = 0;  // 0 leave to the menu, 1 open the selected app's store page
    int selected = 0;    // the icon the latest touch began on
    kapur::Sprite* icons[kMaxIcons] = {};
};
