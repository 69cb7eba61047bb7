/*
 * Sets up the shared letter writing scene for small letters and gives it an animated exit.
 * lowercaseScene fills the setup that the constructor passes to LetterWritingScene. The chooser
 * button calls leaveForChooser, and playLeaving then sends the sprites away and schedules
 * afterClosing on the layer.
 */
#include "ScenePlay03MenulisHurufKecil.h"

#include "CustomVar.h"
#include "SceneMoves.h"
#include "ScenePlay03DialogPilihHuruf.h"
#include "WritingSetups.h"
#include "kapur/actions.h"
#include "kapur/menu.h"
#include "kapur/scene.h"
#include "kapur/sprite.h"

namespace {

// The panel and insects leave this far above where they rest.
constexpr float kExitRise = 1000;
// Counted from the start of playLeaving and not tied to the moves, so a longer exit move needs a
// larger value here.
constexpr float kClosingSeconds = 1.0f;

// The buttons go back at the closing to where they came from at the opening.
LetterWritingSetup lowercaseScene() {
    LetterWritingSetup setup;
    setup.writing = &lowercaseWriting();
    setup.logCheckpointOnTouchBegin = true;
    setup.eventName = "ScenePlay03MenulisHurufKecil";
    setup.usedModule = CustomVar::VAR_MENULIS_HURUF_KECIL;
    setup.home = {{86, 701}, {-626, 1413}};
    setup.chooser = {{937, 701}, {1649, 1413}};
    // Next and Previous leave sideways, 712 points at the same height; Home and the chooser button
    // leave diagonally upwards.
    setup.next = {{950, 384}, {1662, 384}};
    setup.previous = {{70, 384}, {-642, 384}};
    setup.chooserScene = ScenePlay03DialogPilihHuruf::scene;
    return setup;
}

}  // namespace

ScenePlay03MenulisHurufKecil* ScenePlay03MenulisHurufKecil::create() {
    return kapur::createLayer<ScenePlay03MenulisHurufKecil>();
}

kapur::Scene* ScenePlay03MenulisHurufKecil::scene() { return kapur::createSceneWith<ScenePlay03MenulisHurufKecil>(); }

ScenePlay03MenulisHurufKecil::ScenePlay03MenulisHurufKecil()
    : LetterWritingScene(lowercaseScene()) {}

ScenePlay03MenulisHurufKecil::~ScenePlay03MenulisHurufKecil() = default;

kapur::MenuItemImage* ScenePlay03MenulisHurufKecil::createChooserButton() {
    return kapur::MenuItemImage::create("gfx/ButtonHurufKecil1.png", "gfx/ButtonHurufKecil2.png",
                                        [this](kapur::Ref* sender) { ButtonHurufKecilCallback(sender); });
}

void ScenePlay03MenulisHurufKecil::ButtonHurufKecilCallback(kapur::Ref*) { leaveForChooser(); }

void ScenePlay03MenulisHurufKecil::playLeaving() {
    kapur::Node* const leaving[] = {chooserButton(), homeButton(), nextButton(), previousButton(), writingPanel(),
                                    insect(0),       insect(1),    insect(2),    insect(3)};
    // Stops whatever still runs on these nodes first, or an unfinished entrance or idle action
    // would pull against the exit move.
    for (kapur::Node* node : leaving) node->stopAllActions();
    chooserButton()->runAction(move(setup().chooser.away));
    homeButton()->runAction(move(setup().home.away));
    nextButton()->runAction(kapur::EaseBackIn::create(move(setup().next.away)));
    previousButton()->runAction(kapur::EaseBackIn::create(move(setup().previous.away)));
    writingPanel()->runAction(afterDelay(kapur::EaseBackIn::create(move({panelRest().x, panelRest().y + kExitRise}))));
    for (int i = 0; i < 4; ++i) {
        // Reckoned from the resting place, not the current one, so an insect caught in
        // mid-movement still ends at the same spot.
        const kapur::Vec2 away{insectPosition(i).x, insectPosition(i).y + kExitRise};
        insect(i)->runAction(afterDelay(kapur::EaseBackIn::create(move(away))));
    }

    // Must come before runAction, or it would cancel the new timer too. If playLeaving runs again,
    // the old timer is dropped and afterClosing comes once.
    stopAllActions();
    runAction(callAfter(kClosingSeconds, [this] { afterClosing(); }));
}
