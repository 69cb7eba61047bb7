#include "ScenePlay03MenulisHurufKecil.h"

#include <string>

#include "CharacterTables.h"
#include "CustomVar.h"
#include "GlobalVar.h"
#include "SceneMenu.h"
#include "ScenePlay03DialogPilihHuruf.h"
#include "kapur/actions.h"
#include "kapur/audio.h"
#include "kapur/director.h"
#include "kapur/menu.h"
#include "kapur/scene.h"
#include "kapur/sprite.h"

namespace {

constexpr int kPanelTag = 512;

const kapur::Vec2 kCentre{512, 384};
// Insects: resting positions; they come in from 712 points above and leave 1000 points above.
const kapur::Vec2 kInsectPositions[4] = {{84, 504}, {511, 712}, {416, 86}, {936, 267}};
constexpr float kEntranceRise = 712;
constexpr float kExitRise = 1000;

// Buttons: where they rest, and where they come from at the opening and go back to at the
// closing. Home and the chooser button travel on a diagonal, Next and Previous sideways.
const kapur::Vec2 kHomeAt{86, 701};
const kapur::Vec2 kHomeAway{-626, 1413};
const kapur::Vec2 kChooserAt{937, 701};
const kapur::Vec2 kChooserAway{1649, 1413};
const kapur::Vec2 kNextAt{950, 384};
const kapur::Vec2 kNextAway{1662, 384};
const kapur::Vec2 kPreviousAt{70, 384};
const kapur::Vec2 kPreviousAway{-642, 384};

constexpr float kMoveSeconds = 0.9f;
constexpr float kMoveDelay = 0.1f;  // seconds before the buttons come in and the panel leaves
constexpr float kOpeningSeconds = 1.0f;
constexpr float kClosingSeconds = 1.0f;

TracingCanvasSetup lowercaseSetup() {
    TracingCanvasSetup setup;
    setup.record = hurufKecilRecord;
    setup.blankImage = "gfx/HurufKecilBlank%d.png";
    setup.guideImageUpToNine = "gfx/HurufKecilPola0%d%d.png";
    setup.guideImageFromTen = "gfx/HurufKecilPola%d%d.png";
    setup.nameSound = "sfx/huruf%d";  // the same name clips as the capitals
    setup.nextCharacter = ScenePlay03MenulisHurufKecil::nextLetter;
    setup.characterNumber = &CustomVar::abjad;
    setup.logCheckpointOnTouchBegin = true;
    return setup;
}

kapur::FiniteTimeAction* move(kapur::Vec2 to) { return kapur::MoveTo::create(kMoveSeconds, to); }

kapur::FiniteTimeAction* afterDelay(kapur::FiniteTimeAction* action) {
    return kapur::Sequence::create({kapur::DelayTime::create(kMoveDelay), action});
}

}  // namespace

ScenePlay03MenulisHurufKecil* ScenePlay03MenulisHurufKecil::create() {
    return kapur::createLayer<ScenePlay03MenulisHurufKecil>();
}

kapur::Scene* ScenePlay03MenulisHurufKecil::scene() {
    kapur::Scene* scene = kapur::Scene::create();
    if (ScenePlay03MenulisHurufKecil* layer = create()) scene->addChild(layer);
    return scene;
}

ScenePlay03MenulisHurufKecil::ScenePlay03MenulisHurufKecil() : tracing(lowercaseSetup(), frozen) {}

ScenePlay03MenulisHurufKecil::~ScenePlay03MenulisHurufKecil() = default;

bool ScenePlay03MenulisHurufKecil::init() {
    if (!kapur::Layer::init()) return false;
    GlobalVar::jniLogEvent("ScenePlay03MenulisHurufKecil");
    GlobalVar::setUsedModule(CustomVar::VAR_MENULIS_HURUF_KECIL);
    frozen = false;
    nextScene = 0;

    background = kapur::Sprite::create("gfx/Background.png");
    background->setPosition(kCentre);
    panel = kapur::Sprite::create("gfx/PanelDrop.png");
    panel->setPosition(kCentre);
    panel->setTag(kPanelTag);
    for (int i = 0; i < 4; ++i) {
        insects[i] = kapur::Sprite::create("gfx/Serangga" + std::to_string(i + 1) + ".png");
        insects[i]->setPosition(kInsectPositions[i]);
    }

    addChild(kapur::ColourLayer::create({0, 0, 0, 255}), 0);
    addChild(background, 0);
    addChild(panel, 0);
    for (kapur::Sprite* insect : insects) addChild(insect, 0);

    tracing.setWritingPanel(panel);
    tracing.addLetterNodes(this);
    tracing.addFeedbackCharacters(this);

    buttonHome = kapur::MenuItemImage::create("gfx/ButtonHome1.png", "gfx/ButtonHome2.png",
                                              [this](kapur::Ref* sender) { ButtonHomeCallback(sender); });
    buttonHome->setPosition(kHomeAt);
    buttonHurufKecil = kapur::MenuItemImage::create("gfx/ButtonHurufKecil1.png", "gfx/ButtonHurufKecil2.png",
                                                    [this](kapur::Ref* sender) { ButtonHurufKecilCallback(sender); });
    buttonHurufKecil->setPosition(kChooserAt);
    buttonHurufKecil->setScale(0.5f);
    buttonNext = kapur::MenuItemImage::create("gfx/ButtonNext1.png", "gfx/ButtonNext2.png",
                                              [this](kapur::Ref* sender) { ButtonNextCallback(sender); });
    buttonNext->setPosition(kNextAt);
    buttonPrevious = kapur::MenuItemImage::create("gfx/ButtonPrevious1.png", "gfx/ButtonPrevious2.png",
                                                  [this](kapur::Ref* sender) { ButtonPreviousCallback(sender); });
    buttonPrevious->setPosition(kPreviousAt);

    menu = kapur::Menu::create();
    for (kapur::MenuItemImage* button : {buttonHome, buttonHurufKecil, buttonNext, buttonPrevious}) {
        menu->addChild(button);
    }
    menu->setPosition(0, 0);
    addChild(menu, 1);

    tracing.addInk(this);
    setTouchEnabled(true);
    setKeypadEnabled(true);
    playOpening();
    return true;
}

void ScenePlay03MenulisHurufKecil::playOpening() {
    GlobalVar::playGameTheme();
    frozen = true;

    panel->setPosition(kCentre.x, kCentre.y + kEntranceRise);
    panel->runAction(kapur::EaseBackOut::create(move(kCentre)));
    for (int i = 0; i < 4; ++i) {
        insects[i]->setPosition(kInsectPositions[i].x, kInsectPositions[i].y + kEntranceRise);
        insects[i]->runAction(kapur::EaseBackOut::create(move(kInsectPositions[i])));
    }
    buttonHome->setPosition(kHomeAway);
    buttonHome->runAction(afterDelay(move(kHomeAt)));
    buttonHurufKecil->setPosition(kChooserAway);
    buttonHurufKecil->runAction(afterDelay(move(kChooserAt)));
    buttonNext->setPosition(kNextAway);
    buttonNext->runAction(afterDelay(kapur::EaseBackOut::create(move(kNextAt))));
    buttonPrevious->setPosition(kPreviousAway);
    buttonPrevious->runAction(afterDelay(kapur::EaseBackOut::create(move(kPreviousAt))));

    runAction(kapur::Sequence::create({kapur::DelayTime::create(kOpeningSeconds),
                                       kapur::CallFunc::create([this] { afterOpening(); })}));
}

void ScenePlay03MenulisHurufKecil::afterOpening() {
    frozen = false;
    tracing.generateHuruf();
}

void ScenePlay03MenulisHurufKecil::touchesBegan(const std::vector<kapur::Touch*>& touches) {
    if (!touches.empty()) tracing.touchBegan(touches.front()->location());
}

void ScenePlay03MenulisHurufKecil::touchesMoved(const std::vector<kapur::Touch*>& touches) {
    if (!touches.empty()) tracing.touchMoved(touches.front()->location());
}

void ScenePlay03MenulisHurufKecil::touchesEnded(const std::vector<kapur::Touch*>& touches) {
    if (!touches.empty()) tracing.touchEnded();
}

void ScenePlay03MenulisHurufKecil::touchesCancelled(const std::vector<kapur::Touch*>& touches) {
    if (!touches.empty()) tracing.touchCancelled();
}

void ScenePlay03MenulisHurufKecil::ButtonHomeCallback(kapur::Ref*) {
    if (frozen) return;
    GlobalVar::playEffect("sfx/touch");
    nextScene = 0;
    playClosing();
}

void ScenePlay03MenulisHurufKecil::ButtonHurufKecilCallback(kapur::Ref*) {
    if (frozen) return;
    GlobalVar::playEffect("sfx/touch");
    nextScene = 1;
    playClosing();
}

void ScenePlay03MenulisHurufKecil::ButtonNextCallback(kapur::Ref*) {
    if (frozen) return;
    GlobalVar::playEffect("sfx/touch");
    CustomVar::abjad = nextLetter(CustomVar::abjad);
    tracing.generateHuruf();
}

void ScenePlay03MenulisHurufKecil::ButtonPreviousCallback(kapur::Ref*) {
    if (frozen) return;
    GlobalVar::playEffect("sfx/touch");
    CustomVar::abjad = previousLetter(CustomVar::abjad);
    tracing.generateHuruf();
}

void ScenePlay03MenulisHurufKecil::playClosing() {
    frozen = true;
    tracing.hideCharacter();

    kapur::Node* const leaving[] = {buttonHurufKecil, buttonHome, buttonNext, buttonPrevious, panel,
                                    insects[0],       insects[1], insects[2], insects[3]};
    for (kapur::Node* node : leaving) node->stopAllActions();
    buttonHurufKecil->runAction(move(kChooserAway));
    buttonHome->runAction(move(kHomeAway));
    buttonNext->runAction(kapur::EaseBackIn::create(move(kNextAway)));
    buttonPrevious->runAction(kapur::EaseBackIn::create(move(kPreviousAway)));
    panel->runAction(afterDelay(kapur::EaseBackIn::create(move({kCentre.x, kCentre.y + kExitRise}))));
    for (int i = 0; i < 4; ++i) {
        const kapur::Vec2 away{kInsectPositions[i].x, kInsectPositions[i].y + kExitRise};
        insects[i]->runAction(afterDelay(kapur::EaseBackIn::create(move(away))));
    }

    stopAllActions();
    runAction(kapur::Sequence::create({kapur::DelayTime::create(kClosingSeconds),
                                       kapur::CallFunc::create([this] { afterClosing(); })}));
}

void ScenePlay03MenulisHurufKecil::afterClosing() {
    stopAllActions();
    kapur::soundEngine().stopAllEffects();
    kapur::soundEngine().stopBackgroundMusic();
    switch (nextScene) {
        case 1:
            kapur::Director::get().replaceScene(ScenePlay03DialogPilihHuruf::scene());
            break;
        case 0:
            kapur::Director::get().replaceScene(SceneMenu::scene());
            break;
        default:
            // An unlisted selector: the scene stays, frozen.
            break;
    }
}
