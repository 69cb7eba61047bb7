/*
 * Runs a chooser from its build to the scene that replaces it. The build ends in a timed opening
 * that lifts the freeze and later asks the question; a touch on an item or the Home button then
 * records where to go and starts the closing. The frozen flag guards both ways out, and nextScene
 * carries the decision to afterClosing, which makes the switch.
 */
#include "ItemChooser.h"

#include "CustomVar.h"
#include "GlobalVar.h"
#include "SceneButtons.h"
#include "SceneMenu.h"
#include "SceneMoves.h"
#include "ScenePlayMenulis.h"
#include "kapur/actions.h"
#include "kapur/audio.h"
#include "kapur/director.h"
#include "kapur/menu.h"
#include "kapur/scene.h"
#include "kapur/sprite.h"

namespace {

constexpr int kToMenu = 0;
constexpr int kToWordWriting = 1;

}  // namespace

// The struct is copied, but its texts are bare pointers, so the strings behind them must outlive
// the chooser.
ItemChooser::ItemChooser(const ItemChooserSetup& setup) : setup_(setup) {}

ItemChooser::~ItemChooser() = default;

bool ItemChooser::init() {
    if (!kapur::Layer::init()) return false;
    GlobalVar::jniLogEvent(setup_.eventName);
    frozen = false;
    nextScene = kToMenu;

    background = spriteAt(setup_.background, {512, 384});
    addChild(kapur::ColourLayer::create({0, 0, 0, 255}), 0);
    addChild(background, 0);
    // A virtual call that works because init runs after construction; from the constructor it
    // would not reach the derived chooser.
    addItems();

    buttonHome = kapur::MenuItemImage::create("gfx/ButtonHome1.png", "gfx/ButtonHome2.png",
                                              [this](kapur::Ref* sender) { ButtonHomeCallback(sender); });
    buttonHome->setPosition(setup_.homeRest);
    menu = addButtonMenu(this, {buttonHome});

    setTouchEnabled(true);
    setKeypadEnabled(true);
    playOpening();
    return true;
}

void ItemChooser::playOpening() {
    GlobalVar::playMainTheme();
    GlobalVar::playEffect(setup_.titleVoice);
    frozen = true;
    runEntrance();
    buttonHome->setPosition(setup_.homeStart);
    // With the default move time, 0.1 + 0.9 s brings Home to rest just as the freeze lifts.
    buttonHome->runAction(kapur::Sequence::create(
        {kapur::DelayTime::create(0.1f), kapur::MoveTo::create(setup_.homeMoveSeconds, setup_.homeRest)}));
    runAction(kapur::Sequence::create({
        kapur::DelayTime::create(kOpeningSeconds),
        kapur::CallFunc::create([this] { afterOpening(); }),
        kapur::DelayTime::create(setup_.questionDelay),
        kapur::CallFunc::create([this] { vQuest(); }),
    }));
}

void ItemChooser::afterOpening() {
    frozen = false;
    startIdleAnimations();
}

void ItemChooser::vQuest() { GlobalVar::playEffect(setup_.questionVoice); }

int ItemChooser::itemAt(kapur::Vec2 location) const {
    for (int number = 1; number <= itemCount(); ++number) {
        // The result is not checked for null, so a chooser must supply a node for each number up
        // to itemCount().
        if (item(number)->boundingBox().contains(location)) return number;
    }
    return 0;
}

void ItemChooser::touchesBegan(const std::vector<kapur::Touch*>& touches) {
    if (touches.empty() || frozen) return;
    const int chosen = itemAt(touches.front()->location());
    if (chosen == 0) return;
    GlobalVar::playEffect("sfx/touch");
    CustomVar::itemSelected = chosen;
    // Set before playClosing, which goes straight on to afterClosing, where the selector is read.
    nextScene = kToWordWriting;
    playClosing();
}

void ItemChooser::ButtonHomeCallback(kapur::Ref*) { leaveUnlessFrozen(*this, frozen, nextScene, kToMenu); }

void ItemChooser::playClosing() {
    frozen = true;
    afterClosing();
}

void ItemChooser::afterClosing() {
    // Also cancels the opening sequence, so a question still waiting is not spoken after an early
    // choice.
    stopAllActions();
    kapur::soundEngine().stopAllEffects();
    kapur::soundEngine().stopBackgroundMusic();
    switch (nextScene) {
        case kToMenu:
            kapur::Director::get().replaceScene(SceneMenu::scene());
            break;
        case kToWordWriting:
            // The module is set before the writing scene is built on the next line.
            CustomVar::kategoriSelected = setup_.module;
            kapur::Director::get().replaceScene(ScenePlayMenulis::scene());
            break;
        default:
            break;  // not a value of this scene: stay, frozen
    }
}
