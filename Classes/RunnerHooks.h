// What the game offers the headless runner (runner/) and the tools that play it: the scene
// classes a script can reach by name, the player's selections a script can set, the character
// the running writing scene has set up, and (WritingSetups.h) each writing scene's table, files
// and places. The runner reaches the game through this header alone.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "CharacterRecord.h"
#include "WritingSetups.h"
#include "kapur/types.h"

namespace kapur {
class Node;
class Scene;
}  // namespace kapur

struct SceneEntry {
    const char* className;
    kapur::Scene* (*scene)();  // the class's X::scene() factory
};

// Every scene class, by the name its trace line `scene CLASS` gives.
const std::vector<SceneEntry>& gameScenes();
// Null when no scene class has that name.
const SceneEntry* findGameScene(const std::string& className);

// The selections (CustomVar) a script may set, by their names in CustomVar.
constexpr const char* kSelectionNames[] = {"kategoriSelected", "abjad", "itemSelected"};
inline bool isSelectionName(const std::string& name) {
    for (const char* selection : kSelectionNames) {
        if (name == selection) return true;
    }
    return false;
}
// False, changing nothing, for a name that is not in kSelectionNames.
bool setSelection(const std::string& name, int32_t value);

// The teaching aids' switches a script may hold on or off for its run (TeachingSwitches.h),
// without storing them.
constexpr const char* kTeachingSwitchNames[] = {"demo", "hint", "progress"};
inline bool isTeachingSwitchName(const std::string& name) {
    for (const char* teachingSwitch : kTeachingSwitchNames) {
        if (name == teachingSwitch) return true;
    }
    return false;
}
// False, changing nothing, for a name that is not in kTeachingSwitchNames.
bool holdTeachingSwitch(const std::string& name, bool on);
// The day the progress record counts as today (days since 1 January 1970), for a run in
// simulated time whose trace must not depend on the date.
void setProgressDay(int daysSinceEpoch);
// Back to the stored switches and the system's clock.
void releaseTeachingSwitches();

// The character a writing scene's tracing canvas has set up, as a tool that traces like a child
// needs it (the runner's solve and scribble).
struct TracingCharacter {
    const CharacterRecord& (*table)(int number) = nullptr;  // the scene's character table
    int number = 0;              // character number in that table
    kapur::Vec2 position;        // centre of the letter image, design points
    float scale = 1;             // of the letter image
    kapur::Rect panelBox;        // a stroke must begin inside it
    int strokeCount = 0;
    int nextStroke = 0;          // 0-based stroke the canvas waits for
    bool ready = false;          // not frozen and no touch open: a stroke may begin now
};

// True when a writing scene is in `root`'s tree (the running scene) and its canvas has a
// character set up (from its first character on, until it hides it for closing); fills `out`.
bool characterBeingTraced(const kapur::Node* root, TracingCharacter& out);
