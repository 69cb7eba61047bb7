/*
 * Shows a bar that fills over a fixed time and then swaps in the main menu. init lays out the
 * picture and starts playOpening, whose action sequence on the bar ends by calling afterClosing;
 * no user input takes part. The selector nextScene keeps its initial value throughout.
 */
#include "SceneLoading.h"

#include "GlobalVar.h"
#include "SceneButtons.h"
#include "SceneMenu.h"
#include "SceneMoves.h"
#include "kapur/actions.h"
#include "kapur/audio.h"
#include "kapur/director.h"
#include "kapur/menu.h"
#include "kapur/progress_bar.h"
#include "kapur/scene.h"
#include "kapur/sprite.h"

namespace {

const float kFillSeconds = 1.0f;

}  // namespace

SceneLoading* SceneLoading::create() { return kapur::createLayer<SceneLoading>(); }

kapur::Scene* SceneLoading::scene() { return kapur::createSceneWith<SceneLoading>(); }

SceneLoading::~SceneLoading() = default;

bool SceneLoading::init() {
    if (!kapur::Layer::init()) return false;
    GlobalVar::jniLogEvent("SceneLoading");
    GlobalVar::jniHideBannerAds();
    frozen = false;
    // 0 already means the main menu here, so afterClosing has its destination without any button
    // setting it.
    nextScene = 0;

    background = spriteAt("gfx/BackgroundMenu.png", {512, 384});
    foreground = spriteAt("gfx/Foreground.png", {512, 384});
    logo = spriteAt("gfx/LogoTamarek.png", {983, 737});
    loadingPanel = spriteAt("gfx/PanelLoading.png", {513, 197});
    // Reveals its image from the left edge to the right as the percentage grows.
    loadingBar = kapur::ProgressBar::create(kapur::Sprite::create("gfx/BarLoading.png"));
    loadingBar->setType(kapur::ProgressBar::Type::Bar);
    // Midpoint x = 0 pins the left edge, and the change rate {1, 0} lets only the width vary: at
    // 50 percent the left half shows at full height.
    loadingBar->setMidpoint({0, 0});
    loadingBar->setBarChangeRate({1, 0});
    loadingBar->setPercentage(0);
    loadingBar->setPosition(513, 197);
    loadingText = spriteAt("gfx/TextLoading.png", {512, 215});
    title = spriteAt("gfx/Title.png", {262, 612});
    title->setRotation(-15);

    addChild(kapur::ColourLayer::create({0, 0, 0, 255}));
    addChild(background);
    addChild(foreground);
    addChild(logo);
    addChild(loadingPanel);
    addChild(loadingBar);
    addChild(loadingText);
    addChild(title);

    menu = addButtonMenu(this, {});
    setTouchEnabled(true);
    setKeypadEnabled(true);
    playOpening();
    return true;
}

void SceneLoading::playOpening() {
    // No code in this class sets it back to false, so the screen stays frozen until the menu
    // replaces it.
    frozen = true;
    // The opening leads straight into afterClosing; afterOpening is never reached.
    loadingBar->runAction(kapur::Sequence::create({
        kapur::ProgressTo::create(kFillSeconds, 100),
        kapur::CallFunc::create([this] { afterClosing(); }),
    }));
}

void SceneLoading::afterClosing() {
    stopAllActions();
    kapur::soundEngine().stopAllEffects();
    switch (nextScene) {
    case 0:
        kapur::Director::get().replaceScene(SceneMenu::scene());
        break;
    default:
        break;
    }
}
