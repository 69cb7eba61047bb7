/*
 * Gathers a scene's buttons in one menu at the layer's origin, so their positions are the layer's
 * own coordinates.
 */
#include "SceneButtons.h"

#include "kapur/layer.h"
#include "kapur/menu.h"

kapur::Menu* addButtonMenu(kapur::Layer* layer, const std::vector<kapur::MenuItem*>& buttons, int zOrder) {
    kapur::Menu* menu = kapur::Menu::create();
    for (kapur::MenuItem* button : buttons) menu->addChild(button);
    menu->setPosition(0, 0);
    layer->addChild(menu, zOrder);
    return menu;
}
