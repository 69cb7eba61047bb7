#include "ScenePlay02MenulisHurufBesar.h"

#include "CharacterTables.h"
#include "CustomVar.h"
#include "GlobalVar.h"
#include "SceneMenu.h"
#include "ScenePlay02DialogPilihHuruf.h"
#include "kapur/actions.h"
#include "kapur/audio.h"
#include "kapur/director.h"
#include "kapur/menu.h"
#include "kapur/scene.h"
#include "kapur/sprite.h"

namespace {

constexpr int kPanelTag = 512;

const kapur::Vec2 kCentre{512, 384};
// Insects: resting positions; they come in from 712 points above.
const kapur::Vec2 kInsectPositions[4] = {{84, 504}, {511, 712}, {416, 86}, {936, 267}};
constexpr float kEntranceRise = 712;

TracingCanvasSetup uppercaseSetup() {
    TracingCanvasSetup setup;
    setup.record = hurufBesarRecord;
    setup.blankImage = "gfx/HurufBesarBlank%d.png";
    setup.guideImageUpToNine = "gfx/HurufBesarPola0%d%d.png";
    setup.guideImageFromTen = "gfx/HurufBesarPola%d%d.png";
    setup.nameSound = "sfx/huruf%d";
    setup.nextCharacter = ScenePlay02MenulisHurufBesar::nextLetter;
    setup.characterNumber = &CustomVar::abjad;
    return setup;
}

kapur::FiniteTimeAction* moveInAfterDelay(kapur::Vec2 to, bool easeBack) {
    kapur::FiniteTimeAction* move = kapur::MoveTo::create(0.9f, to);
    if (easeBack) move = kapur::EaseBackOut::create(move);
    return kapur::Sequence::create({kapur::DelayTime::create(0.1f), move});
}

}  // namespace

ScenePlay02MenulisHurufBesar* ScenePlay02MenulisHurufBesar::create() {
    return kapur::createLayer<ScenePlay02MenulisHurufBesar>();
}

kapur::Scene* ScenePlay02MenulisHurufBesar::scene() {
    kapur::Scene* scene = kapur::Scene::create();
    if (ScenePlay02MenulisHurufBesar* layer = create()) scene->addChild(layer);
    return scene;
}

ScenePlay02MenulisHurufBesar::ScenePlay02MenulisHurufBesar() : tracing(uppercaseSetup(), frozen) {}

ScenePlay02MenulisHurufBesar::~ScenePlay02MenulisHurufBesar() = default;

bool ScenePlay02MenulisHurufBesar::init() {
    if (!kapur::Layer::init()) return false;
    GlobalVar::jniLogEvent("ScenePlay02MenulisHurufBesar");
    GlobalVar::setUsedModule(CustomVar::VAR_MENULIS_HURUF_BESAR);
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
    buttonHome->setPosition(85, 702);
    buttonHurufBesar = kapur::MenuItemImage::create("gfx/ButtonHurufBesar1.png", "gfx/ButtonHurufBesar2.png",
                                                    [this](kapur::Ref* sender) { ButtonHurufBesarCallback(sender); });
    buttonHurufBesar->setPosition(937, 702);
    buttonHurufBesar->setScale(0.5f);
    buttonNext = kapur::MenuItemImage::create("gfx/ButtonNext1.png", "gfx/ButtonNext2.png",
                                              [this](kapur::Ref* sender) { ButtonNextCallback(sender); });
    buttonNext->setPosition(949, 384);
    // Not a mirror of Next on purpose: 2 points lower and 4 points nearer its edge.
    buttonPrevious = kapur::MenuItemImage::create("gfx/ButtonPrevious1.png", "gfx/ButtonPrevious2.png",
                                                  [this](kapur::Ref* sender) { ButtonPreviousCallback(sender); });
    buttonPrevious->setPosition(71, 382);

    menu = kapur::Menu::create();
    for (kapur::MenuItemImage* button : {buttonHome, buttonHurufBesar, buttonNext, buttonPrevious}) {
        menu->addChild(button);
    }
    menu->setPosition(0, 0);
    addChild(menu, 1);

    setTouchEnabled(true);
    setKeypadEnabled(true);
    tracing.addInk(this);
    playOpening();
    return true;
}

void ScenePlay02MenulisHurufBesar::playOpening() {
    GlobalVar::playGameTheme();
    frozen = true;

    panel->setPosition(kCentre.x, kCentre.y + kEntranceRise);
    panel->runAction(kapur::EaseBackOut::create(kapur::MoveTo::create(0.9f, kCentre)));
    for (int i = 0; i < 4; ++i) {
        insects[i]->setPosition(kInsectPositions[i].x, kInsectPositions[i].y + kEntranceRise);
        insects[i]->runAction(kapur::EaseBackOut::create(kapur::MoveTo::create(0.9f, kInsectPositions[i])));
    }
    buttonHome->setPosition(-627, 1414);
    buttonHome->runAction(moveInAfterDelay({85, 702}, false));
    buttonHurufBesar->setPosition(1649, 1414);
    buttonHurufBesar->runAction(moveInAfterDelay({937, 702}, false));
    buttonNext->setPosition(1661, 384);
    buttonNext->runAction(moveInAfterDelay({949, 384}, true));
    buttonPrevious->setPosition(-641, 382);
    buttonPrevious->runAction(moveInAfterDelay({71, 382}, true));

    runAction(kapur::Sequence::create({kapur::DelayTime::create(1.0f),
                                       kapur::CallFunc::create([this] { afterOpening(); })}));
}

void ScenePlay02MenulisHurufBesar::afterOpening() {
    frozen = false;
    tracing.generateHuruf();
}

void ScenePlay02MenulisHurufBesar::touchesBegan(const std::vector<kapur::Touch*>& touches) {
    if (!touches.empty()) tracing.touchBegan(touches.front()->location());
}

void ScenePlay02MenulisHurufBesar::touchesMoved(const std::vector<kapur::Touch*>& touches) {
    if (!touches.empty()) tracing.touchMoved(touches.front()->location());
}

void ScenePlay02MenulisHurufBesar::touchesEnded(const std::vector<kapur::Touch*>& touches) {
    if (!touches.empty()) tracing.touchEnded();
}

void ScenePlay02MenulisHurufBesar::touchesCancelled(const std::vector<kapur::Touch*>& touches) {
    if (!touches.empty()) tracing.touchCancelled();
}

void ScenePlay02MenulisHurufBesar::ButtonHomeCallback(kapur::Ref*) {
    if (frozen) return;
    GlobalVar::playEffect("sfx/touch");
    nextScene = 0;
    playClosing();
}

void ScenePlay02MenulisHurufBesar::ButtonHurufBesarCallback(kapur::Ref*) {
    if (frozen) return;
    GlobalVar::playEffect("sfx/touch");
    nextScene = 1;
    playClosing();
}

void ScenePlay02MenulisHurufBesar::ButtonNextCallback(kapur::Ref*) {
    if (frozen) return;
    GlobalVar::playEffect("sfx/touch");
    CustomVar::abjad = nextLetter(CustomVar::abjad);
    tracing.generateHuruf();
}

void ScenePlay02MenulisHurufBesar::ButtonPreviousCallback(kapur::Ref*) {
    if (frozen) return;
    GlobalVar::playEffect("sfx/touch");
    CustomVar::abjad = previousLetter(CustomVar::abjad);
    tracing.generateHuruf();
}

void ScenePlay02MenulisHurufBesar::playClosing() {
    frozen = true;
    tracing.hideCharacter();
    afterClosing();
}

void ScenePlay02MenulisHurufBesar::afterClosing() {
    stopAllActions();
    kapur::soundEngine().stopAllEffects();
    kapur::soundEngine().stopBackgroundMusic();
    switch (nextScene) {
        case 1:
            kapur::Director::get().replaceScene(ScenePlay02DialogPilihHuruf::scene());
            break;
        case 0:
            kapur::Director::get().replaceScene(SceneMenu::scene());
            break;
        default:
            // An unlisted selector: the scene stays, frozen.
            break;
    }
}
