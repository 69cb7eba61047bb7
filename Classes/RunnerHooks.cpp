// One line per scene class: its header above, its entry in the table below. A scene that is
// not in the table cannot be reached by `goto`, the monkey test or the screen budgets.
#include "RunnerHooks.h"

#include <iterator>

#include "CustomVar.h"
#include "ProgressRecord.h"
#include "LetterWritingScene.h"
#include "SceneBye.h"
#include "SceneCollection.h"
#include "SceneExit.h"
#include "SceneKemajuan.h"
#include "SceneLoading.h"
#include "SceneMenu.h"
#include "ScenePersetujuan.h"
#include "ScenePilihLaporan.h"
#include "ScenePlay01MenulisAngka.h"
#include "ScenePlay01MenulisAngkaHasil.h"
#include "ScenePlay02DialogPilihHuruf.h"
#include "ScenePlay02MenulisHurufBesar.h"
#include "ScenePlay03DialogPilihHuruf.h"
#include "ScenePlay03MenulisHurufKecil.h"
#include "ScenePlay04PilihWarna.h"
#include "ScenePlay05PilihBuah.h"
#include "ScenePlay06PilihHewan.h"
#include "ScenePlayMenulis.h"
#include "SceneSetting.h"
#include "SceneSplash.h"
#include "TeachingSwitches.h"
#include "TracingCanvas.h"
#include "kapur/node.h"

// The table is built on the first call and kept, so the pointers findGameScene() returns stay
// valid for later use. An entry holds the factory's address, and no scene is created until a
// caller runs it.
const std::vector<SceneEntry>& gameScenes() {
    static const std::vector<SceneEntry> table = {
        {"SceneSplash", &SceneSplash::scene},
        {"SceneLoading", &SceneLoading::scene},
        {"SceneMenu", &SceneMenu::scene},
        {"SceneExit", &SceneExit::scene},
        {"SceneBye", &SceneBye::scene},
        {"ScenePersetujuan", &ScenePersetujuan::scene},
        {"SceneSetting", &SceneSetting::scene},
        {"ScenePilihLaporan", &ScenePilihLaporan::scene},
        {"SceneKemajuan", &SceneKemajuan::scene},
        {"SceneCollection", &SceneCollection::scene},
        {"ScenePlay01MenulisAngka", &ScenePlay01MenulisAngka::scene},
        {"ScenePlay01MenulisAngkaHasil", &ScenePlay01MenulisAngkaHasil::scene},
        {"ScenePlay02DialogPilihHuruf", &ScenePlay02DialogPilihHuruf::scene},
        {"ScenePlay02MenulisHurufBesar", &ScenePlay02MenulisHurufBesar::scene},
        {"ScenePlay03DialogPilihHuruf", &ScenePlay03DialogPilihHuruf::scene},
        {"ScenePlay03MenulisHurufKecil", &ScenePlay03MenulisHurufKecil::scene},
        {"ScenePlay04PilihWarna", &ScenePlay04PilihWarna::scene},
        {"ScenePlay05PilihBuah", &ScenePlay05PilihBuah::scene},
        {"ScenePlay06PilihHewan", &ScenePlay06PilihHewan::scene},
        {"ScenePlayMenulis", &ScenePlayMenulis::scene},
    };
    return table;
}

// Compares the text exactly, so upper and lower case must match the table.
const SceneEntry* findGameScene(const std::string& className) {
    for (const SceneEntry& entry : gameScenes()) {
        if (className == entry.className) return &entry;
    }
    return nullptr;
}

namespace {

// Pairs a script's name with the address of the static field it sets, so setSelection() needs no
// branch for each name.
struct Selection {
    const char* name;
    int32_t* value;
};
// Paired with kSelectionNames by position: a change of order there needs the same change here,
// since the assertion below compares only the lengths.
const Selection kSelections[] = {
    {kSelectionNames[0], &CustomVar::kategoriSelected},
    {kSelectionNames[1], &CustomVar::abjad},
    {kSelectionNames[2], &CustomVar::itemSelected},
};
static_assert(std::size(kSelections) == std::size(kSelectionNames), "every selection name has its field");

// The canvas of a writing scene's layer; null for every other node.
const TracingCanvas* canvasOf(const kapur::Node& node) {
    // The casts also match classes derived from these three. A writing scene of another kind needs
    // its own line here, or characterBeingTraced() will not find its canvas.
    if (auto* letters = dynamic_cast<const LetterWritingScene*>(&node)) return &letters->canvas();
    if (auto* digits = dynamic_cast<const ScenePlay01MenulisAngka*>(&node)) return &digits->canvas();
    if (auto* words = dynamic_cast<const ScenePlayMenulis*>(&node)) return &words->canvas();
    return nullptr;
}

// Searches depth first, a node before its children, and stops at the first canvas. The writing
// layer is found at whatever depth it sits below the running scene.
const TracingCanvas* canvasInTree(const kapur::Node& root) {
    if (const TracingCanvas* canvas = canvasOf(root)) return canvas;
    for (const kapur::Node* child : root.getChildren()) {
        if (const TracingCanvas* canvas = canvasInTree(*child)) return canvas;
    }
    return nullptr;
}

}  // namespace

// The value is stored as given, so keeping it in the range the scenes expect is the caller's duty.
// The field is static, and the value stays until something else sets it.
bool setSelection(const std::string& name, int32_t value) {
    for (const Selection& selection : kSelections) {
        if (name == selection.name) {
            *selection.value = value;
            return true;
        }
    }
    return false;
}

bool holdTeachingSwitch(const std::string& name, bool on) {
    // Must keep the order of kTeachingSwitchNames, because the index found for the name picks the
    // switch: "hint" is index 1 and so holds TeachingSwitch::Hint.
    const TeachingSwitch switches[] = {TeachingSwitch::Demonstration, TeachingSwitch::Hint, TeachingSwitch::Progress};
    static_assert(std::size(switches) == std::size(kTeachingSwitchNames), "every switch name has its switch");
    for (size_t i = 0; i < std::size(switches); ++i) {
        if (name == kTeachingSwitchNames[i]) {
            TeachingSwitches::setOverride(switches[i], on);
            return true;
        }
    }
    return false;
}

// The day is captured by value, so the clock stands still: countWritten() and lastSevenDays() see
// this day however long the run lasts, until the clock is set again or released.
void setProgressDay(int daysSinceEpoch) {
    ProgressRecord::setClock([daysSinceEpoch] { return daysSinceEpoch; });
}

// The null argument makes an empty std::function, which sends today() back to the system's date.
// The replaced clock is shared by the whole process, so without this call it would outlast the run
// that set it.
void releaseTeachingSwitches() {
    TeachingSwitches::clearOverrides();
    ProgressRecord::setClock(nullptr);
}

// A null root, or a tree without a canvas, gives false before `out` is touched. Otherwise the
// canvas itself decides whether a character is set up.
bool characterBeingTraced(const kapur::Node* root, TracingCharacter& out) {
    const TracingCanvas* canvas = root ? canvasInTree(*root) : nullptr;
    return canvas && canvas->currentCharacter(out);
}
