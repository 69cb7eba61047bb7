// One line per scene class: its header above, its entry in the table below. A scene that is
// not written yet simply has no line, and `goto` reports it as unknown.
#include "scene_table.h"

#include "SceneLoading.h"
#include "SceneSplash.h"

namespace runner {

const std::vector<SceneEntry>& sceneTable() {
    static const std::vector<SceneEntry> table = {
        {"SceneSplash", &SceneSplash::scene},
        {"SceneLoading", &SceneLoading::scene},
    };
    return table;
}

const SceneEntry* findScene(const std::string& className) {
    for (const SceneEntry& entry : sceneTable()) {
        if (className == entry.className) return &entry;
    }
    return nullptr;
}

}  // namespace runner
