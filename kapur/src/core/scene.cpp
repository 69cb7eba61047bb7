/*
 * Creates scenes sized to the view's design resolution and autoreleased, or gives null when init
 * fails.
 */
#include "kapur/scene.h"

#include "kapur/director.h"

namespace kapur {

Scene* Scene::create() {
    Scene* scene = new Scene;
    if (!scene->init()) {
        delete scene;
        return nullptr;
    }
    scene->autorelease();
    return scene;
}

bool Scene::init() {
    setContentSize(Director::get().view().designSize());
    return true;
}

}  // namespace kapur
