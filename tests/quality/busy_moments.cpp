#include "busy_moments.h"

#include <algorithm>
#include <cmath>
#include <functional>

#include "CustomVar.h"
#include "RunnerHooks.h"
#include "ScenePlay01MenulisAngkaHasil.h"
#include "SceneMenu.h"
#include "kapur/director.h"
#include "kapur/dot_node.h"
#include "kapur/scene.h"
#include "ink_load.h"

namespace {

kapur::Layer* runningLayer() {
    kapur::Scene* scene = kapur::Director::get().getRunningScene();
    if (!scene || scene->getChildren().empty()) return nullptr;
    return dynamic_cast<kapur::Layer*>(scene->getChildren()[0]);
}

// The ring opening; the corner icon keeps changing every second.
void menuSettle(GameStage& stage) {
    if (auto* menu = dynamic_cast<SceneMenu*>(runningLayer())) menu->ButtonPlayCallback(nullptr);
    stage.runSeconds(0.2);
}

// Play again once the lock is off: the ring is always opening or closing.
void menuKeepBusy(GameStage&, long long frame) {
    if (frame % 45 != 44) return;
    if (auto* menu = dynamic_cast<SceneMenu*>(runningLayer())) menu->ButtonPlayCallback(nullptr);
}

void keypadSettle(GameStage& stage) {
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
void gridSettle(GameStage& stage) {
    stage.down({512, 300});
    stage.runFrames(1);
}

void gridKeepBusy(GameStage& stage, long long frame) {
    const float phase = float(frame % 120) / 120.0f;
    stage.move({512, 300 + 200 * std::sin(phase * 2 * 3.14159265f)});
}

// Where the finger circles on a writing screen: round the character's centre, inside the
// panel, so that the stroke begins where the canvas takes it.
struct FingerPath {
    kapur::Vec2 centre;
    float radius = 0;
    kapur::Vec2 at(long long frame) const {
        const float turn = float(frame) * 0.06f;  // a turn in about 1.7 s, a child's pace
        return {centre.x + radius * std::cos(turn), centre.y + radius * std::sin(turn)};
    }
};

FingerPath g_finger;

// Waits (at most 8 s) until the canvas takes a stroke, then puts a finger down on the panel.
void fingerSettle(GameStage& stage) {
    TracingCharacter character;
    for (int frame = 0; frame < 8 * 60; ++frame) {
        if (characterBeingTraced(kapur::Director::get().getRunningScene(), character) && character.ready) break;
        stage.runFrames(1);
    }
    const kapur::Rect panel = character.panelBox;
    g_finger.centre = {panel.x + panel.width / 2, panel.y + panel.height / 2};
    g_finger.radius = 0.3f * std::min(panel.width, panel.height);
    stage.down(g_finger.at(0));
    stage.runFrames(1);
}

// One sample a frame along the circle, the finger never lifted: ink is added every frame.
void fingerKeepBusy(GameStage& stage, long long frame) { stage.move(g_finger.at(frame + 1)); }

}  // namespace

void BusyMoment::enter(GameStage& stage) const {
    CustomVar::abjad = 2;
    CustomVar::kategoriSelected = CustomVar::VAR_MENULIS_BUAH;
    CustomVar::itemSelected = 1;
    stage.enter(sceneClass);
}

std::vector<BusyMoment> oneMomentPerScreen() {
    std::vector<BusyMoment> screens;
    for (const BusyMoment& moment : busyMoments()) {
        const bool seen = std::any_of(screens.begin(), screens.end(),
                                      [&](const BusyMoment& screen) { return screen.sceneClass == moment.sceneClass; });
        if (!seen) screens.push_back(moment);
    }
    return screens;
}

bool addInk(int count) {
    kapur::Scene* scene = kapur::Director::get().getRunningScene();
    return scene && runner::addInkSpiral(*scene, count);
}

size_t inkDots() {
    kapur::Scene* scene = kapur::Director::get().getRunningScene();
    return scene ? runner::inkDotsUnder(*scene) : 0;
}

std::vector<BusyMoment> busyMoments() {
    const std::vector<BusyMoment> all = {
        // A minute of the menu: six rounds of the corner icon's ten apps.
        {"menu_ring", "SceneMenu", menuSettle, menuKeepBusy, 62},
        {"digits", "ScenePlay01MenulisAngka", nullptr, nullptr, 10, true},
        {"keypad_dance", "ScenePlay01MenulisAngkaHasil", keypadSettle, keypadKeepBusy},
        {"uppercase_chooser", "ScenePlay02DialogPilihHuruf"},
        {"uppercase", "ScenePlay02MenulisHurufBesar", nullptr, nullptr, 10, true},
        {"lowercase_chooser", "ScenePlay03DialogPilihHuruf"},
        {"lowercase", "ScenePlay03MenulisHurufKecil", nullptr, nullptr, 10, true},
        {"colour_chooser", "ScenePlay04PilihWarna"},
        {"fruit_chooser", "ScenePlay05PilihBuah"},
        {"animal_chooser", "ScenePlay06PilihHewan"},
        {"words", "ScenePlayMenulis", nullptr, nullptr, 10, true},
        // A finger drawing on every writing screen: new ink in every frame.
        {"digits_finger", "ScenePlay01MenulisAngka", fingerSettle, fingerKeepBusy, 10, true},
        {"uppercase_finger", "ScenePlay02MenulisHurufBesar", fingerSettle, fingerKeepBusy, 10, true},
        {"lowercase_finger", "ScenePlay03MenulisHurufKecil", fingerSettle, fingerKeepBusy, 10, true},
        {"words_finger", "ScenePlayMenulis", fingerSettle, fingerKeepBusy, 10, true},
        {"app_grid_drag", "SceneCollection", gridSettle, gridKeepBusy},
        {"exit", "SceneExit"},
        {"setting", "SceneSetting"},
        {"consent", "ScenePersetujuan"},
    };
    std::vector<BusyMoment> present;
    for (const BusyMoment& moment : all) {
        if (GameStage::knowsScene(moment.sceneClass)) present.push_back(moment);
    }
    return present;
}
