// How a scene's button answers a press, the same in every scene: not at all while the scene is
// frozen; otherwise with the touch sound, then its own action. The handlers keep their names and
// call these.
#pragma once
#include "GlobalVar.h"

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
