/*
 * Asks the player to confirm leaving, with three buttons over a panel that slides in. init builds
 * everything at its place and then calls playOpening, which sends each part back to a start point
 * and eases it in. The buttons share two fields: frozen, which gates input, and nextScene, which
 * afterClosing turns into the scene to open. Review touches no selector, so it cannot lead away
 * from this scene.
 */
#include "SceneExit.h"

#include "GlobalVar.h"
#include "SceneButtons.h"
#include "SceneBye.h"
#include "SceneMenu.h"
#include "SceneMoves.h"
#include "kapur/actions.h"
#include "kapur/audio.h"
#include "kapur/director.h"
#include "kapur/menu.h"
#include "kapur/scene.h"
#include "kapur/sprite.h"

namespace {

// Each rest point serves twice: init places the node there, and playOpening uses it as the end of
// the slide.
const kapur::Vec2 kPanelRest{512, 384};
const kapur::Vec2 kTitleRest{512, 550};
const kapur::Vec2 kQuestionRest{512, 366};
const kapur::Vec2 kCloseRest{930, 693};
const kapur::Vec2 kLaterRest{130, 720};
// Later is built beside Review; the opening brings it in from the left to its corner.
const kapur::Vec2 kLaterBuilt{350, 194};
const kapur::Vec2 kReviewRest{512, 194};

const int kToMenu = 1;
const int kToBye = 2;

}  // namespace

SceneExit* SceneExit::create() { return kapur::createLayer<SceneExit>(); }

kapur::Scene* SceneExit::scene() { return kapur::createSceneWith<SceneExit>(); }

SceneExit::~SceneExit() = default;

bool SceneExit::init() {
    if (!kapur::Layer::init()) return false;
    GlobalVar::jniLogEvent("SceneExit");
    frozen = false;
    // 0 is neither kToMenu nor kToBye, so afterClosing would replace nothing until a button has
    // chosen a selector.
    nextScene = 0;

    background = spriteAt("gfx/BackgroundMenu.png", {512, 384});
    panel = spriteAt("gfx/PanelDrop.png", kPanelRest);
    title = spriteAt("gfx/Title.png", kTitleRest);
    questionText = spriteAt("gfx/TextExit.png", kQuestionRest);

    addChild(kapur::ColourLayer::create({0, 0, 0, 255}));
    addChild(background);
    addChild(panel);
    addChild(title);
    addChild(questionText);

    buttonClose = kapur::MenuItemImage::create("gfx/ButtonClose1.png", "gfx/ButtonClose2.png",
                                               [this](kapur::Ref* s) { ButtonCloseCallback(s); });
    buttonClose->setPosition(kCloseRest);
    buttonNantiSaja = kapur::MenuItemImage::create("gfx/ButtonNantiSaja1.png", "gfx/ButtonNantiSaja2.png",
                                                   [this](kapur::Ref* s) { ButtonNantiSajaCallback(s); });
    buttonNantiSaja->setPosition(kLaterBuilt);
    buttonReview = kapur::MenuItemImage::create("gfx/ButtonReview1.png", "gfx/ButtonReview2.png",
                                                [this](kapur::Ref* s) { ButtonReviewCallback(s); });
    buttonReview->setPosition(kReviewRest);

    menu = addButtonMenu(this, {buttonClose, buttonNantiSaja, buttonReview});

    setTouchEnabled(true);
    setKeypadEnabled(true);
    // Must come after all sprites and buttons exist, because it sets every one of them except the
    // background in motion.
    playOpening();
    return true;
}

void SceneExit::playOpening() {
    frozen = true;
    // Panel, title and question start 712 points above their rest (1096 - 384, 1262 - 550, 1078 -
    // 366) with the same delay, so they keep their spacing as they drop.
    easeIn(panel, {512, 1096}, kPanelRest, 0);
    easeIn(title, {512, 1262}, kTitleRest, 0);
    easeIn(questionText, {512, 1078}, kQuestionRest, 0);
    easeIn(buttonClose, {1230, 993}, kCloseRest, 0);
    easeIn(buttonNantiSaja, {-200, 720}, kLaterRest, 0.1f);
    easeIn(buttonReview, {512, -206}, kReviewRest, 0.2f);
    // The buttons answer from the next frame on, while the panel still moves in.
    runAction(callAfter(0, [this] { afterOpening(); }));
}

void SceneExit::afterOpening() { frozen = false; }

void SceneExit::ButtonReviewCallback(kapur::Ref*) {
    if (clickUnlessFrozen(frozen)) GlobalVar::jniShowRate();
}

void SceneExit::ButtonNantiSajaCallback(kapur::Ref*) { leaveUnlessFrozen(*this, frozen, nextScene, kToBye); }

void SceneExit::ButtonCloseCallback(kapur::Ref*) { leaveUnlessFrozen(*this, frozen, nextScene, kToMenu); }

void SceneExit::playClosing() {
    // Nothing on the closing path clears this again, so input stays shut until the scene is
    // replaced.
    frozen = true;
    afterClosing();
}

void SceneExit::afterClosing() {
    stopAllActions();
    // Silence first, then the touch sound: in the other order the sound would be cut off at once.
    kapur::soundEngine().stopAllEffects();
    GlobalVar::playEffect("sfx/touch");
    switch (nextScene) {
        case kToMenu:
            kapur::Director::get().replaceScene(SceneMenu::scene());
            break;
        case kToBye:
            kapur::Director::get().replaceScene(SceneBye::scene());
            break;
        default:
            break;  // not a value of this scene: stay, frozen
    }
}
