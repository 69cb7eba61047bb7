// A scene's buttons: the menu that holds them, and how a button answers a press, the same in
// every scene: not at all while the scene is frozen; otherwise with the touch sound, then its own
// action. The handlers keep their names and call these.
#pragma once
#include <vector>

#include "GlobalVar.h"

namespace kapur {
class Layer;
class Menu;
class MenuItem;
}  // namespace kapur

// The build's one menu: `buttons` in this order (the first wins where buttons overlap), the
// menu at (0, 0) and added to `layer` at `zOrder`. The layer owns it.
kapur::Menu* addButtonMenu(kapur::Layer* layer, const std::vector<kapur::MenuItem*>& buttons, int zOrder = 1);

// Plays the touch sound and returns true, unless `frozen`: then it does nothing and returns
// false. For a button that stays in its scene: `if (clickUnlessFrozen(frozen)) act();`.
inline bool clickUnlessFrozen(bool frozen) {
    if (frozen) return false;
    GlobalVar::playEffect("sfx/touch");
    return true;
}

// A button that leaves its scene: unless `frozen`, the touch sound, `selector` into the scene's
// next-scene selector and the scene's closing (`scene.playClosing()`).
template <class S>
void leaveUnlessFrozen(S& scene, bool frozen, int& nextScene, int selector) {
    if (!clickUnlessFrozen(frozen)) return;
    nextScene = selector;
    scene.playClosing();
}
