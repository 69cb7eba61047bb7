// Runs the parents' gate, the settings, the usage report and the more-apps strip headless on
// the built art (so every button and icon has its real size): the silent sound engine, an
// in-memory store, and one list of sounds, store writes, log lines and host calls.
#pragma once
#include <cmath>
#include <string>

#include "scene_fixture.h"

namespace parents_test {

using test_support::kFrame;

class SceneTest : public test_support::SceneFixture {
protected:
    std::string assetRoot() const override { return MENULIS_ASSET_DIR; }

    // Runs a fresh T as the first scene, kept alive for the test; `settle` seconds later.
    template <class T>
    T* open(double settle) {
        run(T::scene());
        T* layer = runningLayer<T>();
        if (!layer) return nullptr;
        keep(layer);
        seconds(settle);
        return layer;
    }
};

inline bool near(kapur::Vec2 a, kapur::Vec2 b, float tolerance = 0.5f) {
    return std::abs(a.x - b.x) <= tolerance && std::abs(a.y - b.y) <= tolerance;
}

}  // namespace parents_test
