/*
 * Shows the settings page with its links, sticker and teaching panel, and leads on to the menu,
 * the report or the progress page. init builds the nodes and starts playOpening, which sets frozen
 * until afterOpening runs 1 s later. The link handlers ask the host and stay on the page; the
 * others choose a value of nextScene, and playClosing goes on to afterClosing, which replaces the
 * scene. The teaching panel shares the frozen flag and calls back into openProgress. Back skips
 * the flag, so a closing can start while the opening still runs.
 */
#include "SceneSetting.h"

#include <string>
#include <utility>

#include "GlobalVar.h"
#include "SceneButtons.h"
#include "SceneMenu.h"
#include "SceneMoves.h"
#include "SceneKemajuan.h"
#include "ScenePilihLaporan.h"
#include "SettingTeachingPanel.h"
#include "kapur/actions.h"
#include "kapur/audio.h"
#include "kapur/director.h"
#include "kapur/menu.h"
#include "kapur/scene.h"
#include "kapur/sprite.h"

// The maker's page of Zumira stickers in a messaging service's sticker shop.
const char* const SceneSetting::kStickerUrl = "https://stiker.tamarek.example/zumira";

namespace {

const kapur::Vec2 kTopStripRest{511, 709};
const kapur::Vec2 kBottomStripRest{511, 60};
const kapur::Vec2 kStickerRest{256, 424};
const kapur::Vec2 kBackRest{964, 709};
const kapur::Vec2 kFacebookRest{400, 716};
const kapur::Vec2 kLaporanRest{680, 716};
const kapur::Vec2 kMailRest{290, 716};
const kapur::Vec2 kMoreRest{180, 716};
const kapur::Vec2 kRateRest{70, 716};
const kapur::Vec2 kStickerButtonRest{256, 180};
// The top row comes in from beyond the left edge.
const kapur::Vec2 kRowStart{-200, 709};

// Values of nextScene; afterClosing needs a case for each.
const int kToMenu = 0;
const int kToLaporan = 1;
const int kToKemajuan = 2;

}  // namespace

SceneSetting* SceneSetting::create() { return kapur::createLayer<SceneSetting>(); }

kapur::Scene* SceneSetting::scene() { return kapur::createSceneWith<SceneSetting>(); }

SceneSetting::~SceneSetting() = default;

bool SceneSetting::init() {
    if (!kapur::Layer::init()) return false;
    GlobalVar::jniLogEvent("SceneSetting");
    frozen = false;
    nextScene = kToMenu;

    background = spriteAt("gfx/Background.png", {512, 384});
    stripTop = spriteAt("gfx/List.png", kTopStripRest);
    // One picture serves both strips; the upper one is turned upside down.
    stripTop->setRotation(180);
    stripBottom = spriteAt("gfx/List.png", kBottomStripRest);
    sticker = spriteAt("gfx/SettingSticker.png", kStickerRest);
    sticker->setScale(0);

    addChild(background);
    addChild(kapur::ColourLayer::create({0, 0, 0, 100}));  // the background shows through, darkened
    addChild(stripTop);
    addChild(stripBottom);
    addChild(sticker);

    // Builds both file names from one word: "Back" gives gfx/ButtonBack1.png and
    // gfx/ButtonBack2.png, so a new button needs its two pictures named this way.
    auto button = [](const char* name, kapur::Vec2 at, kapur::MenuHandler handler) {
        const std::string base = std::string("gfx/Button") + name;
        kapur::MenuItemImage* item = kapur::MenuItemImage::create(base + "1.png", base + "2.png", std::move(handler));
        item->setPosition(at);
        return item;
    };
    buttonBack = button("Back", kBackRest, [this](kapur::Ref* s) { ButtonBackCallback(s); });
    buttonFacebook = button("Facebook", kFacebookRest, [this](kapur::Ref* s) { ButtonFacebookCallback(s); });
    buttonLaporan = button("Laporan", kLaporanRest, [this](kapur::Ref* s) { ButtonLaporanCallback(s); });
    buttonMail = button("Mail", kMailRest, [this](kapur::Ref* s) { ButtonMailCallback(s); });
    buttonMore = button("More", kMoreRest, [this](kapur::Ref* s) { ButtonMoreCallback(s); });
    buttonSticker = button("Sticker", kStickerButtonRest, [this](kapur::Ref* s) { ButtonStickerCallback(s); });
    buttonRate = button("Rate", kRateRest, [this](kapur::Ref* s) { ButtonRateCallback(s); });

    menu = addButtonMenu(this, {buttonBack, buttonFacebook, buttonLaporan, buttonMail, buttonMore, buttonSticker,
                                buttonRate});
    // The panel takes frozen by reference, so it follows the changes made here, and the callback
    // lets it leave through this scene without knowing its type.
    teaching = SettingTeachingPanel::create(frozen, [this] { openProgress(); });
    addChild(teaching, 1);

    setTouchEnabled(true);
    setKeypadEnabled(true);
    playOpening();
    return true;
}

void SceneSetting::playOpening() {
    frozen = true;
    sticker->runAction(kapur::EaseBackOut::create(kapur::ScaleTo::create(1.0f, 1.0f)));
    easeIn(buttonLaporan, kRowStart, kLaporanRest, 0);
    easeIn(buttonFacebook, kRowStart, kFacebookRest, 0.3f);
    easeIn(buttonMail, kRowStart, kMailRest, 0.5f);
    easeIn(buttonMore, kRowStart, kMoreRest, 0.7f);
    // Rate waits off-screen and is put in its place at once, just before input is taken.
    buttonRate->setPosition(kRowStart);
    // A move of 0 s works as a jump, here at 0.9 s, with afterOpening following at 1.0 s.
    buttonRate->runAction(afterDelay(0.9f, kapur::MoveTo::create(0, kRateRest)));
    easeIn(buttonSticker, {256, -200}, kStickerButtonRest, 0.1f);
    slideIn(buttonBack, {1476, 709}, kBackRest, 0);
    slideIn(stripBottom, {511, -140}, kBottomStripRest, 0);
    slideIn(stripTop, {511, 909}, kTopStripRest, 0);
    runAction(callAfter(1.0f, [this] { afterOpening(); }));
}

// Frees the teaching panel as well, since it looks at the same flag.
void SceneSetting::afterOpening() { frozen = false; }

// This and the next four handlers choose no new scene: on a frozen page the host is not asked,
// otherwise it is asked and the page stays.
void SceneSetting::ButtonRateCallback(kapur::Ref*) {
    if (clickUnlessFrozen(frozen)) GlobalVar::jniShowRate();
}

void SceneSetting::ButtonMoreCallback(kapur::Ref*) {
    if (clickUnlessFrozen(frozen)) GlobalVar::jniShowMore();
}

void SceneSetting::ButtonMailCallback(kapur::Ref*) {
    if (clickUnlessFrozen(frozen)) GlobalVar::jniShowMail();
}

void SceneSetting::ButtonFacebookCallback(kapur::Ref*) {
    if (clickUnlessFrozen(frozen)) GlobalVar::jniShowFB();
}

void SceneSetting::ButtonStickerCallback(kapur::Ref*) {
    if (clickUnlessFrozen(frozen)) GlobalVar::jniShowUrl(kStickerUrl);
}

void SceneSetting::ButtonLaporanCallback(kapur::Ref*) { leaveUnlessFrozen(*this, frozen, nextScene, kToLaporan); }

// Called back by the teaching panel, which has already tested the flag; the test here also covers
// a direct call.
void SceneSetting::openProgress() { leaveUnlessFrozen(*this, frozen, nextScene, kToKemajuan); }

// The way out must always work, so it does not look at the frozen flag.
void SceneSetting::ButtonBackCallback(kapur::Ref*) {
    GlobalVar::playEffect("sfx/touch");
    // Overwrites an earlier choice, so Back leads to the menu whatever was picked before.
    nextScene = kToMenu;
    playClosing();
}

void SceneSetting::keyBackClicked() { ButtonBackCallback(buttonBack); }

// Has no exit animation: the next scene is asked for within the same call.
void SceneSetting::playClosing() {
    frozen = true;
    afterClosing();
}

void SceneSetting::afterClosing() {
    // Back can arrive during the opening; this drops the pending afterOpening, which would lift
    // the freeze again.
    stopAllActions();
    kapur::soundEngine().stopAllEffects();
    switch (nextScene) {
        case kToMenu:
            // Played after stopAllEffects, which cuts off a click already sounding; each case
            // starts it anew so that it can be heard across the change of scene.
            GlobalVar::playEffect("sfx/touch");
            kapur::Director::get().replaceScene(SceneMenu::scene());
            break;
        case kToLaporan:
            GlobalVar::playEffect("sfx/touch");
            kapur::Director::get().replaceScene(ScenePilihLaporan::scene());
            break;
        case kToKemajuan:
            GlobalVar::playEffect("sfx/touch");
            kapur::Director::get().replaceScene(SceneKemajuan::scene());
            break;
        default:
            break;  // not a value of this scene: stay, frozen
    }
}
