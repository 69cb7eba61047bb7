/*
 * Shows a grid of letter pictures, lets the child touch one, and then moves on to the writing
 * scene, or to the main menu if the close button is pressed. The pictures' places, file pattern,
 * sounds and close button positions come from a layout handed to the constructor; the default is
 * the uppercase one. Control runs from init through playOpening to afterOpening, then waits for a
 * touch or the close button, and ends with playClosing and afterClosing. The frozen flag blocks
 * input while the panel moves in or out, and nextScene carries the destination from the moment of
 * input to the scene change.
 */
#include "ScenePlay02DialogPilihHuruf.h"

#include <cstdio>
#include <string>

#include "CustomVar.h"
#include "GlobalVar.h"
#include "SceneMenu.h"
#include "SceneMoves.h"
#include "ScenePlay02MenulisHurufBesar.h"
#include "kapur/actions.h"
#include "kapur/audio.h"
#include "kapur/director.h"
#include "kapur/menu.h"
#include "kapur/scene.h"
#include "kapur/sprite.h"

namespace {

const kapur::Vec2 kCentre{512, 384};
const kapur::Vec2 kInsectPositions[4] = {{84, 504}, {511, 712}, {416, 86}, {936, 267}};
constexpr float kEntranceRise = 712;  // the panel and insects come in from above ...
constexpr float kExitRise = 1000;     // ... and leave further up
// Design points a letter picture is wide at rest and once chosen. The pictures are drawn for
// the largest screen, at no fixed pixel size, so their scale follows from their width.
constexpr float kLetterWidth = 90;
constexpr float kChosenWidth = 150;
// Above the other letters at 0 and the menu at 1, so the chosen picture passes in front of both on
// its way to the centre.
constexpr int kChosenZOrder = 3;

}  // namespace

const LetterChooserLayout& ScenePlay02DialogPilihHuruf::uppercaseLayout() {
    // Built on the first call and shared afterwards. The close button's away point is its rest
    // point moved by 712 on both axes: 939 + 712 = 1651 and 710 + 712 = 1422, so it enters
    // diagonally.
    static const LetterChooserLayout layout{
        "ScenePlay02DialogPilihHuruf",
        "gfx/HurufBesar%d.png",
        "sfx/title_menulis_huruf_besar",
        {532, 433, 335, 236},
        {205, 307, 409, 511, 613, 715, 817},
        {308, 410, 512, 614, 716},
        {939, 710},
        {1651, 1422},
        true,
    };
    return layout;
}

// Numbers start at 1. The first 21 letters fill three rows of seven, and the rest use the separate
// columns of the last row. In the uppercase layout, number 10 has index 9, so row 1, column 2:
// (409, 433). Number 24 has index 23, so last-row entry 2: (512, 236).
kapur::Vec2 ScenePlay02DialogPilihHuruf::letterPosition(const LetterChooserLayout& layout, int number) {
    const int index = number - 1;
    const int row = index / 7;
    if (row < 3) return {layout.columnX[index % 7], layout.rowY[row]};
    return {layout.lastRowX[index - 21], layout.rowY[3]};
}

ScenePlay02DialogPilihHuruf* ScenePlay02DialogPilihHuruf::create() {
    return kapur::createLayer<ScenePlay02DialogPilihHuruf>();
}

kapur::Scene* ScenePlay02DialogPilihHuruf::scene() { return kapur::createSceneWith<ScenePlay02DialogPilihHuruf>(); }

ScenePlay02DialogPilihHuruf::ScenePlay02DialogPilihHuruf() : ScenePlay02DialogPilihHuruf(uppercaseLayout()) {}

ScenePlay02DialogPilihHuruf::ScenePlay02DialogPilihHuruf(const LetterChooserLayout& chooserLayout)
    : layout(chooserLayout) {}

ScenePlay02DialogPilihHuruf::~ScenePlay02DialogPilihHuruf() = default;

bool ScenePlay02DialogPilihHuruf::init() {
    if (!kapur::Layer::init()) return false;
    GlobalVar::jniLogEvent(layout.eventName);
    frozen = false;
    nextScene = 0;

    background = kapur::Sprite::create("gfx/Background.png");
    background->setPosition(kCentre);
    panel = kapur::Sprite::create("gfx/PanelDrop.png");
    panel->setPosition(kCentre);
    for (int n = 1; n <= kLetterCount; ++n) {
        char file[64];
        // The layout's image text is the format itself and must hold exactly one %d; number 7
        // gives gfx/HurufBesar7.png.
        std::snprintf(file, sizeof file, layout.letterImage, n);
        letters[n - 1] = kapur::Sprite::create(file);
        letters[n - 1]->setPosition(letterPosition(layout, n));
        letters[n - 1]->setScale(scaleForWidth(letters[n - 1], kLetterWidth));
    }
    for (int i = 0; i < 4; ++i) {
        insects[i] = kapur::Sprite::create("gfx/Serangga" + std::to_string(i + 1) + ".png");
        insects[i]->setPosition(kInsectPositions[i]);
    }

    addChild(kapur::ColourLayer::create({0, 0, 0, 255}), 0);
    addChild(background, 0);
    addChild(panel, 0);
    for (kapur::Sprite* letterSprite : letters) addChild(letterSprite, 0);
    for (kapur::Sprite* insect : insects) addChild(insect, 0);

    buttonClose = kapur::MenuItemImage::create("gfx/ButtonClose1.png", "gfx/ButtonClose2.png",
                                               [this](kapur::Ref* sender) { ButtonCloseCallback(sender); });
    buttonClose->setPosition(layout.closePosition);
    menu = kapur::Menu::create();
    menu->addChild(buttonClose);
    menu->setPosition(0, 0);
    addChild(menu, 1);

    setTouchEnabled(true);
    setKeypadEnabled(true);
    playOpening();
    return true;
}

// Everything is placed at its start point and animated to rest, with input blocked meanwhile. The
// rest positions set in init are therefore the targets here, not what is first seen.
void ScenePlay02DialogPilihHuruf::playOpening() {
    GlobalVar::playMainTheme();
    GlobalVar::playEffect(layout.titleSound);
    frozen = true;

    panel->setPosition(kCentre.x, kCentre.y + kEntranceRise);
    panel->runAction(kapur::EaseBackOut::create(kapur::MoveTo::create(0.9f, kCentre)));
    for (int i = 0; i < 4; ++i) {
        insects[i]->setPosition(kInsectPositions[i].x, kInsectPositions[i].y + kEntranceRise);
        insects[i]->runAction(kapur::EaseBackOut::create(kapur::MoveTo::create(0.9f, kInsectPositions[i])));
    }
    for (kapur::Sprite* letterSprite : letters) {
        const float rest = scaleForWidth(letterSprite, kLetterWidth);
        letterSprite->setScale(0);
        letterSprite->runAction(
            kapur::Sequence::create({kapur::DelayTime::create(0.1f), kapur::ScaleTo::create(0.9f, rest)}));
    }
    buttonClose->setPosition(layout.closeAway);
    buttonClose->runAction(kapur::Sequence::create(
        {kapur::DelayTime::create(0.2f), kapur::MoveTo::create(0.9f, layout.closePosition)}));

    // The letters finish growing at 0.1 + 0.9 = 1.0 s, which is when input opens.
    runAction(kapur::Sequence::create({kapur::DelayTime::create(1.0f),
                                       kapur::CallFunc::create([this] { afterOpening(); })}));
}

void ScenePlay02DialogPilihHuruf::afterOpening() { frozen = false; }

void ScenePlay02DialogPilihHuruf::touchesBegan(const std::vector<kapur::Touch*>& touches) {
    // The empty check must come before front(). Only the first touch of a group counts, and where
    // two pictures overlap the lower number wins.
    if (touches.empty() || frozen) return;
    const kapur::Vec2 location = touches.front()->location();
    for (int n = 1; n <= kLetterCount; ++n) {
        if (letters[n - 1]->boundingBox().contains(location)) {
            choose(n);
            return;
        }
    }
}

void ScenePlay02DialogPilihHuruf::choose(int number) {
    // A layout without this freeze leaves input open during the flight, so another letter or the
    // close button can still replace the choice.
    if (layout.freezeOnChoice) frozen = true;
    GlobalVar::playEffect("sfx/touch");
    CustomVar::abjad = number;
    nextScene = 1;

    kapur::Sprite* chosen = letters[number - 1];
    chosen->setZOrder(kChosenZOrder);
    // Runs on the letter itself, so stopping that letter's actions also cancels the closing step.
    // Closing starts 1.5 s after the touch, and the full turn leaves the picture upright.
    chosen->runAction(kapur::Sequence::create({
        kapur::Spawn::create({kapur::MoveTo::create(1.0f, kCentre), kapur::RotateBy::create(1.0f, 360),
                              kapur::ScaleTo::create(1.0f, scaleForWidth(chosen, kChosenWidth))}),
        kapur::DelayTime::create(0.5f),
        kapur::CallFunc::create([this] { playClosing(); }),
    }));
}

void ScenePlay02DialogPilihHuruf::ButtonCloseCallback(kapur::Ref*) {
    if (frozen) return;
    GlobalVar::playEffect("sfx/touch");
    // Overrides a letter choice whose flight is still under way.
    nextScene = 0;
    playClosing();
}

void ScenePlay02DialogPilihHuruf::playClosing() {
    frozen = true;

    // The button's entrance lasts until 1.1 s, but input opens at 1.0 s, so an entrance move may
    // still be running and would compete with the exit.
    buttonClose->stopAllActions();
    buttonClose->runAction(kapur::MoveTo::create(0.9f, layout.closeAway));
    panel->stopAllActions();
    panel->runAction(kapur::EaseBackIn::create(kapur::MoveTo::create(0.9f, {kCentre.x, kCentre.y + kExitRise})));
    // Also stops a flight still under way, with its own call of playClosing.
    for (kapur::Sprite* letterSprite : letters) {
        letterSprite->stopAllActions();
        // A relative move, because the chosen letter has left its grid place: from the centre it
        // rises from 384 to 1284, while the others rise from their own rows.
        letterSprite->runAction(kapur::EaseBackIn::create(kapur::MoveBy::create(0.9f, {0, 900})));
    }
    for (int i = 0; i < 4; ++i) {
        insects[i]->stopAllActions();
        insects[i]->runAction(kapur::EaseBackIn::create(
            kapur::MoveTo::create(0.9f, {kInsectPositions[i].x, kInsectPositions[i].y + kExitRise})));
    }

    // Waits as long as the exit moves last, so the scene changes once they have ended.
    runAction(kapur::Sequence::create({kapur::DelayTime::create(0.9f),
                                       kapur::CallFunc::create([this] { afterClosing(); })}));
}

void ScenePlay02DialogPilihHuruf::afterClosing() {
    stopAllActions();
    kapur::soundEngine().stopAllEffects();
    kapur::soundEngine().stopBackgroundMusic();
    switch (nextScene) {
        case 1:
            openWritingScene();
            break;
        case 0:
            kapur::Director::get().replaceScene(SceneMenu::scene());
            break;
        default:
            // An unlisted selector: the scene stays, frozen.
            break;
    }
}

void ScenePlay02DialogPilihHuruf::openWritingScene() {
    // No letter is passed along; the choice stays in CustomVar::abjad, set by choose.
    kapur::Director::get().replaceScene(ScenePlay02MenulisHurufBesar::scene());
}
