/*
 * Runs one visit of digit tracing, from the slide-in to the change of scene. init builds
 * everything at its rest place and records most moving nodes in entrances; playOpening and
 * playClosing walk that list, so it must be complete before the opening starts. The tracing canvas
 * handles the touches, shares the frozen flag and is given a pointer to CustomVar::abjad, the
 * current digit. It reports a right digit to showBenar, which advances abjad and then either asks
 * for the next digit or starts the closing. afterClosing uses nextScene to pick the scene that
 * follows.
 */
#include "ScenePlay01MenulisAngka.h"

#include <iterator>
#include <string>
#include <vector>

#include "CustomVar.h"
#include "GlobalVar.h"
#include "SceneButtons.h"
#include "SceneMenu.h"
#include "SceneMoves.h"
#include "ScenePlay01MenulisAngkaHasil.h"
#include "WritingSetups.h"
#include "kapur/actions.h"
#include "kapur/audio.h"
#include "kapur/director.h"
#include "kapur/menu.h"
#include "kapur/scene.h"
#include "kapur/sprite.h"
#include "kapur/texture.h"

namespace {

using kapur::Vec2;

constexpr int kPanelTag = 512;
// Everything slides 712 points in from its side of the screen (the # key starts 600 away).
constexpr float kSlide = 712;

const Vec2 kInsectPositions[4] = {{677, 68}, {721, 706}, {982, 433}, {476, 350}};

struct KeyImages {
    const char* first;
    const char* second;
    Vec2 position;
};
// Digit lights 0-9: the first image is the unlit key, the second the lit one.
const KeyImages kLights[10] = {
    {"gfx/Button0A.png", "gfx/Button0B.png", {224, 201}}, {"gfx/Button1A.png", "gfx/Button1B.png", {136, 361}},
    {"gfx/Button2A.png", "gfx/Button2B.png", {224, 358}}, {"gfx/Button3A.png", "gfx/Button3B.png", {311, 361}},
    {"gfx/Button4A.png", "gfx/Button4B.png", {136, 302}}, {"gfx/Button5A.png", "gfx/Button5B.png", {224, 304}},
    {"gfx/Button6A.png", "gfx/Button6B.png", {311, 303}}, {"gfx/Button7A.png", "gfx/Button7B.png", {136, 250}},
    {"gfx/Button8A.png", "gfx/Button8B.png", {223, 249}}, {"gfx/Button9A.png", "gfx/Button9B.png", {311, 253}},
};
const KeyImages kUp{"gfx/ButtonUpA.png", "gfx/ButtonUpB.png", {138, 425}};
const KeyImages kDown{"gfx/ButtonDownA.png", "gfx/ButtonDownB.png", {307, 425}};
const KeyImages kBintang{"gfx/ButtonBintangA.png", "gfx/ButtonBintangB.png", {138, 206}};
const KeyImages kPagar{"gfx/ButtonPagarA.png", "gfx/ButtonPagarB.png", {309, 206}};

const Vec2 kHomePosition{96, 694};

// The canvas gets the address of the digit counter, not its value, so it can see the increment
// made in showBenar without being told.
TracingCanvasSetup digitSetup() {
    TracingCanvasSetup setup = canvasSetupFor(digitWriting());
    setup.characterNumber = &CustomVar::abjad;
    return setup;
}

// A keypad toggle: two image buttons, each one file for both its normal and pressed look.
kapur::MenuItemToggle* keyToggle(const KeyImages& images, kapur::MenuHandler handler) {
    // The order of the two items fixes the meaning of the toggle's index: 0 shows the first image,
    // 1 the second. showBenar relies on this when it lights a digit. The items have no handler of
    // their own; the toggle carries it.
    kapur::MenuItemToggle* toggle = kapur::MenuItemToggle::create(
        std::move(handler), {kapur::MenuItemImage::create(images.first, images.first, nullptr),
                             kapur::MenuItemImage::create(images.second, images.second, nullptr)});
    toggle->setPosition(images.position);
    return toggle;
}

// Four turns of 0.25 s fill the same 1 s as the dip in showBenar and add up to zero: rockBy(10)
// turns by 10, -10, 10 and -10 degrees, so repeated digits leave no tilt behind.
kapur::FiniteTimeAction* rockBy(float first) {
    return kapur::Sequence::create({kapur::RotateBy::create(0.25f, first), kapur::RotateBy::create(0.25f, -first),
                                    kapur::RotateBy::create(0.25f, first), kapur::RotateBy::create(0.25f, -first)});
}

}  // namespace

ScenePlay01MenulisAngka* ScenePlay01MenulisAngka::create() { return kapur::createLayer<ScenePlay01MenulisAngka>(); }

kapur::Scene* ScenePlay01MenulisAngka::scene() { return kapur::createSceneWith<ScenePlay01MenulisAngka>(); }

ScenePlay01MenulisAngka::ScenePlay01MenulisAngka() : tracing(digitSetup(), frozen) {}

ScenePlay01MenulisAngka::~ScenePlay01MenulisAngka() = default;

// Gives up before any node is built if the base layer fails. After that the order matters: nodes
// get their rest places first, then the entrances list copies those places, and only then may
// playOpening move anything.
bool ScenePlay01MenulisAngka::init() {
    if (!kapur::Layer::init()) return false;
    GlobalVar::jniLogEvent("ScenePlay01MenulisAngka");
    GlobalVar::setUsedModule(CustomVar::VAR_MENULIS_ANGKA);
    frozen = false;
    nextScene = 0;
    CustomVar::abjad = 0;

    background = spriteAt("gfx/Background.png", {512, 384});
    // The canvas setup comes from digitWriting() as well; placing the panel by other numbers would
    // part it from the writing.
    const WritingSetup& writing = digitWriting();
    panel = spriteAt("gfx/PanelDrop.png", writing.panelPosition);
    panel->setRotation(writing.panelRotation);
    panel->setScale(writing.panelScale);
    panel->setTag(kPanelTag);

    struct PartImage {
        kapur::Sprite** sprite;
        const char* image;
        Vec2 position;
    };
    const PartImage parts[] = {
        {&rightEar, "gfx/HPTelingaKanan.png", {129, 643}}, {&leftEar, "gfx/HPTelingaKiri.png", {320, 643}},
        {&leftLeg, "gfx/HpKakiKiri.png", {311, 126}},      {&rightLeg, "gfx/HpKakiKanan.png", {136, 126}},
        {&rightHand, "gfx/HPTanganKanan.png", {52, 333}},  {&leftHand, "gfx/HPTanganKiri.png", {397, 333}},
        {&body, "gfx/HPBadan.png", {225, 414}},            {&tie, "gfx/HPDasi.png", {224, 411}},
    };
    for (const PartImage& part : parts) {
        *part.sprite = spriteAt(part.image, part.position);
    }
    // The face sheet's first frame: open eyes; it does not change in this scene.
    face = kapur::Sprite::createWithTexture(kapur::TextureCache::get().addImage("gfx/AnimasiSetHP.png"),
                                            {0, 0, 180, 135});
    face->setPosition(223, 504);
    for (int i = 0; i < 4; ++i) {
        insects[i] = spriteAt("gfx/Serangga" + std::to_string(i + 1) + ".png", kInsectPositions[i]);
    }

    // The body covers the inner ends of the limbs and ears; the tie lies on the body, the face
    // on the tie.
    addChild(kapur::ColourLayer::create({0, 0, 0, 255}), 0);
    const std::vector<kapur::Node*> telephone{rightEar, leftEar, leftLeg, rightLeg, rightHand,
                                              leftHand, body, tie, face};
    // Everything here shares z order 0, so the order of adding decides what covers what: the
    // background goes in right after the black layer and before all that must stay visible.
    addChild(background, 0);
    addChild(panel, 0);
    for (kapur::Node* node : telephone) addChild(node, 0);
    for (kapur::Sprite* insect : insects) addChild(insect, 0);

    tracing.setWritingPanel(panel);
    // The callback may hold this because the canvas that keeps it is a member of the same object
    // and cannot outlive it.
    tracing.setRightFeedback([this] { showBenar(); });
    tracing.addLetterNodes(this);
    tracing.addFeedbackCharacters(this, writing.letterPosition);

    using Handler = void (ScenePlay01MenulisAngka::*)(kapur::Ref*);
    const Handler lightHandlers[10] = {
        &ScenePlay01MenulisAngka::Button0Callback, &ScenePlay01MenulisAngka::Button1Callback,
        &ScenePlay01MenulisAngka::Button2Callback, &ScenePlay01MenulisAngka::Button3Callback,
        &ScenePlay01MenulisAngka::Button4Callback, &ScenePlay01MenulisAngka::Button5Callback,
        &ScenePlay01MenulisAngka::Button6Callback, &ScenePlay01MenulisAngka::Button7Callback,
        &ScenePlay01MenulisAngka::Button8Callback, &ScenePlay01MenulisAngka::Button9Callback,
    };
    for (int d = 0; d < 10; ++d) {
        const Handler handler = lightHandlers[d];
        lights[d] = keyToggle(kLights[d], [this, handler](kapur::Ref* s) { (this->*handler)(s); });
        // A disabled light ignores presses, so its picture changes only when showBenar selects the
        // lit one.
        lights[d]->setEnabled(false);
    }
    buttonBintang = keyToggle(kBintang, [this](kapur::Ref* s) { ButtonBintangCallback(s); });
    buttonDown = keyToggle(kDown, [this](kapur::Ref* s) { ButtonDownCallback(s); });
    buttonPagar = keyToggle(kPagar, [this](kapur::Ref* s) { ButtonPagarCallback(s); });
    buttonUp = keyToggle(kUp, [this](kapur::Ref* s) { ButtonUpCallback(s); });
    buttonHome = kapur::MenuItemImage::create("gfx/ButtonHome1.png", "gfx/ButtonHome2.png",
                                              [this](kapur::Ref* s) { ButtonHomeCallback(s); });
    buttonHome->setPosition(kHomePosition);

    std::vector<kapur::MenuItem*> buttons(std::begin(lights), std::end(lights));
    buttons.insert(buttons.end(), {buttonBintang, buttonDown, buttonHome, buttonPagar, buttonUp});
    menu = addButtonMenu(this, buttons);

    // Where each node rests, and where it comes from and goes to: the panel and the insects
    // from the right, the telephone and its keys from the left. Every node is at rest by now.
    const auto slideIn = [this](kapur::Node* node, float from, float to) {
        // The rest place is read from the node itself, so this must run after setPosition and
        // before playOpening. from and to shift only x: the light for 5 rests at (224, 304), and
        // with -712 for both it starts and ends at (-488, 304).
        const Vec2 rest = node->getPosition();
        entrances.push_back({node, rest, {rest.x + from, rest.y}, {rest.x + to, rest.y}});
    };
    slideIn(panel, kSlide, kSlide);
    for (kapur::Sprite* insect : insects) slideIn(insect, kSlide, kSlide);
    for (kapur::Node* part : telephone) slideIn(part, -kSlide, -kSlide);
    for (kapur::Node* light : lights) slideIn(light, -kSlide, -kSlide);
    // The Home button is not in the list because it travels on a diagonal; playOpening and
    // playClosing move it separately.
    for (kapur::Node* key : std::vector<kapur::Node*>{buttonBintang, buttonUp, buttonDown}) {
        slideIn(key, -kSlide, -kSlide);
    }
    // The # key starts nearer than the others but leaves as far.
    slideIn(buttonPagar, -600, -kSlide);

    setTouchEnabled(true);
    setKeypadEnabled(true);
    tracing.addInk(this);
    playOpening();
    return true;
}

// --- life cycle ---------------------------------------------------------------------------------

void ScenePlay01MenulisAngka::playOpening() {
    GlobalVar::playGameTheme();
    GlobalVar::playEffect("sfx/title_menulis_angka");
    frozen = true;
    for (const Entrance& e : entrances) {
        // The node is put off to the side first; MoveTo then leads to the absolute rest place,
        // where the back ease settles after running a little past it.
        e.node->setPosition(e.start);
        e.node->runAction(kapur::EaseBackOut::create(kapur::MoveTo::create(0.9f, e.rest)));
    }
    // Home comes from the upper left, from (96 - 712, 694 + 712) = (-616, 1406). This slideIn
    // plays a move, unlike init's lambda of the same name, which just records one.
    slideIn(buttonHome, {kHomePosition.x - kSlide, kHomePosition.y + kSlide}, kHomePosition, 0.1f);
    // At 0.9 s the slides of the list have ended and the quest clip starts; 3 s later, at 3.9 s,
    // tracing opens. The wait is fixed and does not follow the length of the clip.
    runAction(kapur::Sequence::create({kapur::DelayTime::create(0.9f), kapur::CallFunc::create([this] { vQuest(); }),
                                       kapur::DelayTime::create(3.0f),
                                       kapur::CallFunc::create([this] { afterOpening(); })}));
}

void ScenePlay01MenulisAngka::vQuest() { GlobalVar::playEffect("sfx/quest_menulis_angka"); }

void ScenePlay01MenulisAngka::afterOpening() {
    frozen = false;
    tracing.generateHuruf();
}

// nextScene must be set before the 0.9 s wait runs out, because afterClosing chooses by it.
void ScenePlay01MenulisAngka::playClosing() {
    frozen = true;
    tracing.hideCharacter();
    for (const Entrance& e : entrances) easeOut(e.node, e.exit);
    slideOut(buttonHome, {kHomePosition.x - kSlide, kHomePosition.y + kSlide});
    runAction(callAfter(0.9f, [this] { afterClosing(); }));
}

// Pending actions of the layer and its sounds are ended before the switch, so neither the music
// nor a clip runs on into the next scene.
void ScenePlay01MenulisAngka::afterClosing() {
    stopAllActions();
    kapur::soundEngine().stopAllEffects();
    kapur::soundEngine().stopBackgroundMusic();
    switch (nextScene) {
        case 0:
            kapur::Director::get().replaceScene(SceneMenu::scene());
            break;
        case 1:
            kapur::Director::get().replaceScene(ScenePlay01MenulisAngkaHasil::scene());
            break;
        default:
            break;  // not a value of this scene: stay, frozen
    }
}

// --- tracing ----------------------------------------------------------------------------------------

void ScenePlay01MenulisAngka::touchesBegan(const std::vector<kapur::Touch*>& touches) { tracing.touchesBegan(touches); }

void ScenePlay01MenulisAngka::touchesMoved(const std::vector<kapur::Touch*>& touches) { tracing.touchesMoved(touches); }

void ScenePlay01MenulisAngka::touchesEnded(const std::vector<kapur::Touch*>& touches) { tracing.touchesEnded(touches); }

void ScenePlay01MenulisAngka::touchesCancelled(const std::vector<kapur::Touch*>& touches) { tracing.touchesCancelled(touches); }

// The legs are left out, so the telephone seems to bend its knees while its feet stay in place.
std::vector<kapur::Node*> ScenePlay01MenulisAngka::dippingParts() const {
    std::vector<kapur::Node*> parts{body, tie, face};
    for (kapur::MenuItemToggle* light : lights) parts.push_back(light);
    for (kapur::MenuItemToggle* key : {buttonBintang, buttonDown, buttonPagar, buttonUp}) parts.push_back(key);
    for (kapur::Sprite* limb : {rightEar, leftEar, rightHand, leftHand}) parts.push_back(limb);
    return parts;
}

// Runs when the canvas reports a right digit. sHuruf is called while abjad still holds the digit
// just traced; the counter moves on further down.
void ScenePlay01MenulisAngka::showBenar() {
    frozen = true;
    tracing.sHuruf();

    // Two dips of 50 points in 1 s; ears and hands rock to and fro meanwhile.
    for (kapur::Node* part : dippingParts()) part->runAction(kapur::JumpBy::create(1.0f, {0, 0}, -50, 2));
    for (kapur::Sprite* right : {rightEar, rightHand}) right->runAction(rockBy(-10));
    for (kapur::Sprite* left : {leftEar, leftHand}) left->runAction(rockBy(10));

    const int digit = CustomVar::abjad;
    // Guards the array of ten lights. A value outside 0 to 9 lights nothing, but is still counted
    // up below.
    if (digit >= 0 && digit <= 9) {
        // Index 1 is the lit picture. Nothing in this scene sets it back, so after the 9 all ten
        // keys are lit.
        lights[digit]->setSelectedIndex(1);
        lights[digit]->runAction(kapur::Blink::create(1.0f, 2));
    }
    // After a traced 3 this becomes 4; after a 9 it becomes 10, which is no digit and which the
    // test below takes as the end.
    CustomVar::abjad = digit + 1;

    kapur::Sprite* star = tracing.rightCharacter();
    if (CustomVar::abjad == 10) {
        // Chosen now, used by afterClosing: the chain takes 0.5 + 0.5 + 0.25 + 0.5 = 1.75 s and
        // the closing another 0.9, so the keypad play opens 2.65 s after the verdict.
        nextScene = 1;
        star->runAction(kapur::Sequence::create({
            kapur::FadeIn::create(0.5f),
            kapur::CallFunc::create([this] { tracing.sStar(); }),
            kapur::DelayTime::create(0.5f),
            kapur::FadeOut::create(0.25f),
            kapur::CallFunc::create([this] { tracing.sApresiasi(); }),
            kapur::DelayTime::create(0.5f),
            kapur::CallFunc::create([this] { playClosing(); }),
        }));
    } else {
        // No praise between digits: the lit key says it.
        star->runAction(kapur::Sequence::create({
            kapur::FadeIn::create(0.5f),
            kapur::CallFunc::create([this] { tracing.sStar(); }),
            kapur::DelayTime::create(0.5f),
            kapur::FadeOut::create(0.25f),
            kapur::DelayTime::create(0.5f),
            kapur::CallFunc::create([this] { tracing.generateHuruf(); }),
        }));
    }
}

// --- keys --------------------------------------------------------------------------------------------

void ScenePlay01MenulisAngka::clickKey() { clickUnlessFrozen(frozen); }

void ScenePlay01MenulisAngka::ButtonBintangCallback(kapur::Ref*) { clickKey(); }
void ScenePlay01MenulisAngka::ButtonDownCallback(kapur::Ref*) { clickKey(); }
void ScenePlay01MenulisAngka::ButtonPagarCallback(kapur::Ref*) { clickKey(); }
void ScenePlay01MenulisAngka::ButtonUpCallback(kapur::Ref*) { clickKey(); }

void ScenePlay01MenulisAngka::ButtonHomeCallback(kapur::Ref*) { leaveUnlessFrozen(*this, frozen, nextScene, 0); }
