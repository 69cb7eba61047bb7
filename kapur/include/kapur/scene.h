// The root of a screen's node tree. Content size = the design size.
#pragma once
#include "kapur/node.h"

namespace kapur {

class Scene : public Node {
public:
    static Scene* create();
    bool init() override;
    std::string describeKind() const override { return "Scene"; }
};

// The body of a game scene's static scene(): a new scene whose only child is the layer that
// T::create() makes (usually createLayer<T>(), layer.h); an empty scene when that fails.
// Autoreleased, as Scene::create().
template <class T>
Scene* createSceneWith() {
    Scene* scene = Scene::create();
    if (auto* layer = T::create()) scene->addChild(layer);
    return scene;
}

}  // namespace kapur
