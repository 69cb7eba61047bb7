// The usage report, opened from the settings: how often each of the six activities has been
// entered, read once from the progress store when the scene is built and shown as "N X" in the
// six cells of the report panel. Close goes back to the settings, Home to the menu. It only
// displays; Back does nothing here.
#pragma once
#include "kapur/layer.h"

namespace kapur {
class Label;
class Menu;
class MenuItemImage;
class Ref;
class Scene;
class Sprite;
}  // namespace kapur

class ScenePilihLaporan : public kapur::Layer {
public:
    // The six cells, upper row first: lowercase, uppercase, digits; colour, fruit, animal.
    static constexpr int kCells = 6;
    static const int kCellModule[kCells];

    static ScenePilihLaporan* create();
    static kapur::Scene* scene();

    ~ScenePilihLaporan() override;
    bool init() override;
    void keyBackClicked() override {}

    virtual void ButtonHomeCallback(kapur::Ref* sender);
    virtual void ButtonCloseCallback(kapur::Ref* sender);

    void playOpening();
    void afterOpening();
    void playClosing();
    void afterClosing();

    bool isFrozen() const { return frozen; }
    int nextSceneSelector() const { return nextScene; }
    kapur::Label* countLabel(int cell) const { return count[cell]; }
    kapur::MenuItemImage* homeButton() const { return buttonHome; }
    kapur::MenuItemImage* closeButton() const { return buttonClose; }

private:
    kapur::Menu* menu = nullptr;
    kapur::Sprite* background = nullptr;
    kapur::Sprite* dropPanel = nullptr;
    kapur::Sprite* title = nullptr;
    kapur::Sprite* insect[4] = {};
    kapur::Sprite* reportPanel = nullptr;
    kapur::Label* count[kCells] = {};
    kapur::MenuItemImage* buttonHome = nullptr;
    kapur::MenuItemImage* buttonClose = nullptr;
    bool frozen = false;
    int nextScene = 0;  // 0 settings, 2 main menu
};
