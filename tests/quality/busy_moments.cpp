#include "busy_moments.h"

#include <cmath>
#include <functional>

#include "CustomVar.h"
#include "ScenePlay01MenulisAngkaHasil.h"
#include "SceneMenu.h"
#include "kapur/director.h"
#include "kapur/dot_node.h"
#include "kapur/scene.h"

namespace {

kapur::Layer* runningLayer() {
    kapur::Scene* scene = kapur::Director::get().getRunningScene();
    if (!scene || scene->getChildren().empty()) return nullptr;
    return dynamic_cast<kapur::Layer*>(scene->getChildren()[0]);
}

void forEachDotNode(kapur::Node& node, const std::function<void(kapur::DotNode&)>& visit) {
    if (auto* dots = dynamic_cast<kapur::DotNode*>(&node)) visit(*dots);
    for (kapur::Node* child : node.getChildren()) forEachDotNode(*child, visit);
}

// Long enough for every entrance of the game (the slowest, the menu's, takes about 3 s).
constexpr double kEntranceSeconds = 4;

void enterAndSettle(GameStage& stage, const std::string& sceneClass) {
    // As the menu and the choosers leave them: the character B (or 2), the first fruit's word.
    CustomVar::abjad = 2;
    CustomVar::kategoriSelected = CustomVar::VAR_MENULIS_BUAH;
    CustomVar::itemSelected = 1;
    stage.enter(sceneClass);
    stage.runSeconds(kEntranceSeconds);
}

void menuPrepare(GameStage& stage) {
    enterAndSettle(stage, "SceneMenu");
    // The corner icon shows the next of the ten other apps every second: each icon uploads
    // once, when first shown. After one round the menu is built for good.
    stage.runSeconds(10);
    if (auto* menu = dynamic_cast<SceneMenu*>(runningLayer())) menu->ButtonPlayCallback(nullptr);
    stage.runSeconds(0.2);
}

// Play again once the lock is off: the ring is always opening or closing.
void menuKeepBusy(GameStage&, long long frame) {
    if (frame % 45 != 44) return;
    if (auto* menu = dynamic_cast<SceneMenu*>(runningLayer())) menu->ButtonPlayCallback(nullptr);
}

void keypadPrepare(GameStage& stage) {
    enterAndSettle(stage, "ScenePlay01MenulisAngkaHasil");
    if (auto* keypad = dynamic_cast<ScenePlay01MenulisAngkaHasil*>(runningLayer())) keypad->ButtonCallCallBack(nullptr);
    stage.runSeconds(2);  // notes out, confetti falling
}

// Stop and Call again before the six-second tune ends, so the dance never comes to rest.
void keypadKeepBusy(GameStage&, long long frame) {
    if (frame % 240 != 239) return;
    if (auto* keypad = dynamic_cast<ScenePlay01MenulisAngkaHasil*>(runningLayer())) {
        keypad->ButtonStopCallBack(nullptr);
        keypad->ButtonCallCallBack(nullptr);
    }
}

// A finger dragging the grid up and down, one move a frame.
void gridPrepare(GameStage& stage) {
    enterAndSettle(stage, "SceneCollection");
    stage.down({512, 300});
    stage.runFrames(1);
}

void gridKeepBusy(GameStage& stage, long long frame) {
    const float phase = float(frame % 120) / 120.0f;
    stage.move({512, 300 + 200 * std::sin(phase * 2 * 3.14159265f)});
}

}  // namespace

bool addInk(int count) {
    kapur::Scene* scene = kapur::Director::get().getRunningScene();
    kapur::DotNode* ink = nullptr;
    if (scene) forEachDotNode(*scene, [&](kapur::DotNode& node) { if (!ink) ink = &node; });
    if (!ink) return false;
    // A tight spiral over the middle of the screen, the way a child scribbles over a letter.
    for (int i = 0; i < count; ++i) {
        const float turn = float(i) * 0.02f;
        const float radius = 20 + float(i % 5000) * 0.04f;
        ink->addDot({512 + radius * std::cos(turn), 384 + radius * std::sin(turn)}, 12, {0, 0, 0, 255});
    }
    return true;
}

size_t inkDots() {
    kapur::Scene* scene = kapur::Director::get().getRunningScene();
    size_t count = 0;
    if (scene) forEachDotNode(*scene, [&](kapur::DotNode& node) { count += node.dotCount(); });
    return count;
}

std::vector<BusyMoment> busyMoments() {
    const std::vector<BusyMoment> all = {
        {"menu_ring", "SceneMenu", menuPrepare, menuKeepBusy},
        {"digits", "ScenePlay01MenulisAngka", [](GameStage& s) { enterAndSettle(s, "ScenePlay01MenulisAngka"); }, nullptr},
        {"keypad_dance", "ScenePlay01MenulisAngkaHasil", keypadPrepare, keypadKeepBusy},
        {"uppercase_chooser", "ScenePlay02DialogPilihHuruf", [](GameStage& s) { enterAndSettle(s, "ScenePlay02DialogPilihHuruf"); }, nullptr},
        {"uppercase", "ScenePlay02MenulisHurufBesar", [](GameStage& s) { enterAndSettle(s, "ScenePlay02MenulisHurufBesar"); }, nullptr},
        {"lowercase_chooser", "ScenePlay03DialogPilihHuruf", [](GameStage& s) { enterAndSettle(s, "ScenePlay03DialogPilihHuruf"); }, nullptr},
        {"lowercase", "ScenePlay03MenulisHurufKecil", [](GameStage& s) { enterAndSettle(s, "ScenePlay03MenulisHurufKecil"); }, nullptr},
        {"colour_chooser", "ScenePlay04PilihWarna", [](GameStage& s) { enterAndSettle(s, "ScenePlay04PilihWarna"); }, nullptr},
        {"fruit_chooser", "ScenePlay05PilihBuah", [](GameStage& s) { enterAndSettle(s, "ScenePlay05PilihBuah"); }, nullptr},
        {"animal_chooser", "ScenePlay06PilihHewan", [](GameStage& s) { enterAndSettle(s, "ScenePlay06PilihHewan"); }, nullptr},
        {"words", "ScenePlayMenulis", [](GameStage& s) { enterAndSettle(s, "ScenePlayMenulis"); }, nullptr},
        {"app_grid_drag", "SceneCollection", gridPrepare, gridKeepBusy},
        {"exit", "SceneExit", [](GameStage& s) { enterAndSettle(s, "SceneExit"); }, nullptr},
        {"setting", "SceneSetting", [](GameStage& s) { enterAndSettle(s, "SceneSetting"); }, nullptr},
        {"consent", "ScenePersetujuan", [](GameStage& s) { enterAndSettle(s, "ScenePersetujuan"); }, nullptr},
    };
    std::vector<BusyMoment> present;
    for (const BusyMoment& moment : all) {
        if (GameStage::knowsScene(moment.sceneClass)) present.push_back(moment);
    }
    return present;
}
