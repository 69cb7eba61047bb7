// The scene classes that `goto CLASS` in a runner script (and the monkey test) can reach.
#pragma once
#include <string>
#include <vector>

namespace kapur {
class Scene;
}  // namespace kapur

namespace runner {

struct SceneEntry {
    const char* className;
    kapur::Scene* (*scene)();  // the class's X::scene() factory
};

const std::vector<SceneEntry>& sceneTable();
// Null when no scene class of that name is in the table.
const SceneEntry* findScene(const std::string& className);

}  // namespace runner
