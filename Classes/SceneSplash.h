// The first screen: the maker's logo with its jingle for four seconds, then a half-second fade
// into the loading screen. Takes no input.
#pragma once
#include "kapur/layer.h"

namespace kapur {
class Scene;
}  // namespace kapur

class SceneSplash : public kapur::Layer {
public:
    static SceneSplash* create();
    static kapur::Scene* scene();

    ~SceneSplash() override;
    bool init() override;

    // The maker's jingle, "sfx/tamarek".
    void playTamarek();
    // Fades (0.5 s) into the loading screen.
    void finish();
};
