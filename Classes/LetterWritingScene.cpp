/*
 * Runs a letter writing scene: it builds the panel, insects, buttons and tracing canvas, plays the
 * entrance, and hands touches to the canvas. The current letter lives in CustomVar::abjad, which
 * the step buttons change and the canvas reaches through a pointer. The frozen flag is shared with
 * the canvas in the same way, so one switch covers both. Leaving runs from a button through
 * playClosing and the scene's own playLeaving to afterClosing, which replaces the scene according
 * to nextScene.
 */
#include "LetterWritingScene.h"

#include <string>

#include "CustomVar.h"
#include "GlobalVar.h"
#include "SceneButtons.h"
#include "SceneMenu.h"
#include "SceneMoves.h"
#include "WritingSetups.h"
#include "kapur/actions.h"
#include "kapur/audio.h"
#include "kapur/director.h"
#include "kapur/menu.h"
#include "kapur/scene.h"
#include "kapur/sprite.h"

namespace {

constexpr int kPanelTag = 512;

// Insects: resting positions; they come in from 712 points above.
const kapur::Vec2 kInsectPositions[4] = {{84, 504}, {511, 712}, {416, 86}, {936, 267}};
// Enough to clear the 768-point screen even for the lowest insect: its centre rests at y 86 and
// starts at 798.
constexpr float kEntranceRise = 712;

constexpr float kMoveSeconds = 0.9f;
constexpr float kMoveDelay = 0.1f;
// Equals kMoveDelay + kMoveSeconds (0.1 + 0.9), so the freeze lifts when the delayed buttons
// arrive; change the three together.
constexpr float kOpeningSeconds = 1.0f;

// Builds the canvas set-up from the scene's letters. It dereferences setup.writing, which is null
// by default, so a derived scene must fill it in before constructing the base.
TracingCanvasSetup lettersOn(const LetterWritingSetup& setup) {
    TracingCanvasSetup canvas = canvasSetupFor(*setup.writing);
    canvas.nextCharacter = LetterWritingScene::nextLetter;
    // A pointer, not a copy: the canvas and the Next and Previous buttons work on the same number.
    canvas.characterNumber = &CustomVar::abjad;
    canvas.logCheckpointOnTouchBegin = setup.logCheckpointOnTouchBegin;
    return canvas;
}

}  // namespace

// The canvas receives this scene's own frozen member, so later changes to the flag need no call to
// the canvas.
LetterWritingScene::LetterWritingScene(const LetterWritingSetup& setup) : setup_(setup), tracing(lettersOn(setup), frozen) {}

kapur::Vec2 LetterWritingScene::panelRest() const { return setup_.writing->panelPosition; }

LetterWritingScene::~LetterWritingScene() = default;

// No range check: index must be 0 to 3.
kapur::Vec2 LetterWritingScene::insectPosition(int index) { return kInsectPositions[index]; }

kapur::FiniteTimeAction* LetterWritingScene::move(kapur::Vec2 to) { return kapur::MoveTo::create(kMoveSeconds, to); }

kapur::FiniteTimeAction* LetterWritingScene::afterDelay(kapur::FiniteTimeAction* action) {
    return kapur::Sequence::create({kapur::DelayTime::create(kMoveDelay), action});
}

bool LetterWritingScene::init() {
    if (!kapur::Layer::init()) return false;
    GlobalVar::jniLogEvent(setup_.eventName);
    // Counts one visit per build, however many letters are then traced; nothing is counted if the
    // base init fails.
    GlobalVar::setUsedModule(setup_.usedModule);
    frozen = false;
    nextScene = 0;

    background = spriteAt("gfx/Background.png", centre());
    panel = spriteAt("gfx/PanelDrop.png", panelRest());
    panel->setScale(setup_.writing->panelScale);
    panel->setRotation(setup_.writing->panelRotation);
    panel->setTag(kPanelTag);
    for (int i = 0; i < 4; ++i) {
        // File names count from 1 while the array counts from 0: insects[0] shows Serangga1.png.
        insects[i] = spriteAt("gfx/Serangga" + std::to_string(i + 1) + ".png", kInsectPositions[i]);
    }

    // These children share z-order 0, so the order of adding stacks them: black layer, background,
    // panel, insects.
    addChild(kapur::ColourLayer::create({0, 0, 0, 255}), 0);
    addChild(background, 0);
    addChild(panel, 0);
    for (kapur::Sprite* sprite : insects) addChild(sprite, 0);

    tracing.setWritingPanel(panel);
    tracing.addLetterNodes(this);
    tracing.addFeedbackCharacters(this);

    buttonHome = kapur::MenuItemImage::create("gfx/ButtonHome1.png", "gfx/ButtonHome2.png",
                                              [this](kapur::Ref* sender) { ButtonHomeCallback(sender); });
    buttonHome->setPosition(setup_.home.at);
    // Reaches the derived scene's override because init runs on the finished object.
    buttonChooser = createChooserButton();
    buttonChooser->setPosition(setup_.chooser.at);
    buttonChooser->setScale(0.5f);
    buttonNext = kapur::MenuItemImage::create("gfx/ButtonNext1.png", "gfx/ButtonNext2.png",
                                              [this](kapur::Ref* sender) { ButtonNextCallback(sender); });
    buttonNext->setPosition(setup_.next.at);
    buttonPrevious = kapur::MenuItemImage::create("gfx/ButtonPrevious1.png", "gfx/ButtonPrevious2.png",
                                                  [this](kapur::Ref* sender) { ButtonPreviousCallback(sender); });
    buttonPrevious->setPosition(setup_.previous.at);

    menu = addButtonMenu(this, {buttonHome, buttonChooser, buttonNext, buttonPrevious});

    // Input is registered only when the layer enters the stage: before or after the ink is alike.
    setTouchEnabled(true);
    setKeypadEnabled(true);
    tracing.addInk(this);
    playOpening();
    return true;
}

void LetterWritingScene::playOpening() {
    GlobalVar::playGameTheme();
    // Set before the entrance starts; afterOpening clears it one second later.
    frozen = true;

    // The panel and insects are lifted from their rest places and dropped back at once, without
    // the buttons' 0.1 s delay, so they land at 0.9 s.
    panel->setPosition(panelRest().x, panelRest().y + kEntranceRise);
    panel->runAction(kapur::EaseBackOut::create(move(panelRest())));
    for (int i = 0; i < 4; ++i) {
        insects[i]->setPosition(kInsectPositions[i].x, kInsectPositions[i].y + kEntranceRise);
        insects[i]->runAction(kapur::EaseBackOut::create(move(kInsectPositions[i])));
    }
    slideIn(buttonHome, setup_.home.away, setup_.home.at, kMoveDelay);
    slideIn(buttonChooser, setup_.chooser.away, setup_.chooser.at, kMoveDelay);
    easeIn(buttonNext, setup_.next.away, setup_.next.at, kMoveDelay);
    easeIn(buttonPrevious, setup_.previous.away, setup_.previous.at, kMoveDelay);

    runAction(callAfter(kOpeningSeconds, [this] { afterOpening(); }));
}

void LetterWritingScene::afterOpening() {
    frozen = false;
    // Waits for the end of the opening, so the first letter comes up on a panel that has stopped
    // moving.
    tracing.generateHuruf();
}

// The touch handlers pass everything on without testing frozen, since the canvas holds that flag
// itself.
void LetterWritingScene::touchesBegan(const std::vector<kapur::Touch*>& touches) { tracing.touchesBegan(touches); }

void LetterWritingScene::touchesMoved(const std::vector<kapur::Touch*>& touches) { tracing.touchesMoved(touches); }

void LetterWritingScene::touchesEnded(const std::vector<kapur::Touch*>& touches) { tracing.touchesEnded(touches); }

void LetterWritingScene::touchesCancelled(const std::vector<kapur::Touch*>& touches) { tracing.touchesCancelled(touches); }

void LetterWritingScene::ButtonHomeCallback(kapur::Ref*) { leaveUnlessFrozen(*this, frozen, nextScene, 0); }

void LetterWritingScene::leaveForChooser() { leaveUnlessFrozen(*this, frozen, nextScene, 1); }

void LetterWritingScene::ButtonNextCallback(kapur::Ref*) {
    if (!clickUnlessFrozen(frozen)) return;
    // The number must change before generateHuruf, which takes no argument and works from the
    // shared value. Next wraps from 26 to 1.
    CustomVar::abjad = nextLetter(CustomVar::abjad);
    tracing.generateHuruf();
}

void LetterWritingScene::ButtonPreviousCallback(kapur::Ref*) {
    if (!clickUnlessFrozen(frozen)) return;
    // Previous wraps the other way, from 1 to 26.
    CustomVar::abjad = previousLetter(CustomVar::abjad);
    tracing.generateHuruf();
}

void LetterWritingScene::playClosing() {
    // Frozen first, so that no second button press can start another leaving while an exit
    // animation runs. nextScene must already be set, because the default playLeaving calls
    // afterClosing at once.
    frozen = true;
    tracing.hideCharacter();
    playLeaving();
}

void LetterWritingScene::afterClosing() {
    // Stops what still runs on this layer, such as a pending opening callback, before the scene is
    // replaced.
    stopAllActions();
    kapur::soundEngine().stopAllEffects();
    kapur::soundEngine().stopBackgroundMusic();
    switch (nextScene) {
        case 1:
            // A set-up without a chooser scene leaves this scene in place, still frozen.
            if (setup_.chooserScene) kapur::Director::get().replaceScene(setup_.chooserScene());
            break;
        case 0:
            kapur::Director::get().replaceScene(SceneMenu::scene());
            break;
        default:
            // An unlisted selector: the scene stays, frozen.
            break;
    }
}
