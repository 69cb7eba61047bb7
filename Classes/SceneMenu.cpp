/*
 * Runs the main menu: a Play button that opens and closes a ring of six activity buttons, plus the
 * parents' button, a music switch, a tappable title and an icon that changes every second. init
 * builds it all and playOpening moves it in, with frozen blocking input until afterOpening. Most
 * exits store a selector in nextScene and call playClosing, and afterClosing then opens the
 * matching scene; the Back key goes to the exit question directly. A separate flag, titleReady,
 * keeps the title's greeting from overlapping itself, and Play is locked briefly after each press.
 */
#include "SceneMenu.h"

#include <cstdio>
#include <string>

#include "CustomVar.h"
#include "GlobalVar.h"
#include "MoreAppsVar.h"
#include "SceneCollection.h"
#include "SceneExit.h"
#include "ScenePersetujuan.h"
#include "ScenePlay01MenulisAngka.h"
#include "ScenePlay02DialogPilihHuruf.h"
#include "ScenePlay03DialogPilihHuruf.h"
#include "ScenePlay04PilihWarna.h"
#include "ScenePlay05PilihBuah.h"
#include "ScenePlay06PilihHewan.h"
#include "kapur/actions.h"
#include "kapur/audio.h"
#include "kapur/director.h"
#include "kapur/menu.h"
#include "kapur/scene.h"
#include "kapur/sprite.h"
#include "kapur/texture.h"

namespace {

// Must stay below the 1.0 s that playOpening waits before afterOpening, so that the entrances have
// ended when the idle movements begin.
const float kEntranceSeconds = 0.9f;
const float kRingMoveSeconds = 0.4f;
const float kRingCloseDelay = 0.1f;
// Equals the whole closing move, kRingCloseDelay + kRingMoveSeconds = 0.1 + 0.4 s, so Play answers
// again just as the ring is gone.
const float kPlayLockSeconds = 0.5f;
const float kRingScale = 0.75f;
const float kPlayScale = 0.75f;
const float kPlayPulseScale = 0.85f;
const float kTitleScale = 0.75f;
const float kParentsScale = 0.85f;
const float kMoreAppsIconScale = 0.85f;

const kapur::Vec2 kTitleRest{214, 644};
const kapur::Vec2 kTitleStart{214, 1356};
const kapur::Vec2 kLogoRest{983, 737};
const kapur::Vec2 kLogoStart{1695, 1449};
const kapur::Vec2 kPlayRest{512, 386};
const kapur::Vec2 kParentsRest{830, 740};
const kapur::Vec2 kParentsStart{1666, 740};
// Where build puts the parents' button and the music switch; the opening moves them from
// their start points (off-screen) to their resting places.
const kapur::Vec2 kParentsBuilt{956, 363};
const kapur::Vec2 kMusikRest{45, 725};
const kapur::Vec2 kMusikStart{-200, 725};
const kapur::Vec2 kMusikBuilt{56, 143};
const kapur::Vec2 kMoreApps{950, 90};

// The title's greeting.
const float kTitleSwellScale = 1.0f;
const float kTitleSwellSeconds = 0.5f;
const float kTitleSettleSeconds = 1.0f;
// The menu sits at z 1, between these two values: at 2 the title covers the buttons, at 0 it lies
// behind them.
const int kTitleZ = 2;
const int kTitleBehindButtonsZ = 0;

// In RingButton order.
const SceneMenu::RingPlace kRingPlaces[SceneMenu::kRingButtonCount] = {
    {{352, 518}, {-360, 1230}, 0.0f},   // digits
    {{293, 336}, {-419, 336}, 0.1f},    // uppercase
    {{444, 185}, {-268, -527}, 0.2f},   // lowercase
    {{715, 464}, {1427, 1176}, 0.5f},   // fruit
    {{689, 223}, {1401, -489}, 0.3f},   // animal
    {{562, 593}, {1274, 1305}, 0.4f},   // colour
};
// Shares its index with kRingPlaces and with ringHandlers in init. A change of order has to be
// made in all three, or a button gets another one's place or action.
const char* const kRingImages[SceneMenu::kRingButtonCount] = {
    "gfx/ButtonAngka", "gfx/ButtonHurufBesar", "gfx/ButtonHurufKecil",
    "gfx/ButtonNamaBuah", "gfx/ButtonNamaHewan", "gfx/ButtonWarna",
};

// Next-scene selector values.
const int kToParents = 0;
// 0 is a real destination in this scene (the parents' side), not an empty choice, so nextScene has
// to be set before every playClosing.
const int kToHurufKecil = 1;
const int kToHurufBesar = 2;
const int kToAngka = 3;
const int kToWarna = 4;
const int kToNamaBuah = 5;
const int kToNamaHewan = 6;
const int kToMoreApps = 8;

kapur::Sprite* spriteAt(const std::string& file, kapur::Vec2 at) {
    kapur::Sprite* sprite = kapur::Sprite::create(file);
    sprite->setPosition(at);
    return sprite;
}

// An image button from its name: name + "1.png" normal, name + "2.png" pressed.
kapur::MenuItemImage* imageButton(const std::string& name, kapur::MenuHandler handler) {
    return kapur::MenuItemImage::create(name + "1.png", name + "2.png", std::move(handler));
}

std::string moreAppsIconFile(int index) {
    return std::string("collections/education/") + MoreAppsVar::androidPackages[index] + ".png";
}

// The back easing runs a little past the target and then settles on it, so the node ends exactly
// at `to`.
kapur::FiniteTimeAction* entrance(kapur::Vec2 to) {
    return kapur::EaseBackOut::create(kapur::MoveTo::create(kEntranceSeconds, to));
}

// Four taps of a pulse between `low` and `high`, ending on `low`: 0.5 s.
kapur::FiniteTimeAction* pressPulse(float low, float high) {
    const float step = 0.1f;
    return kapur::Sequence::create({kapur::ScaleTo::create(step, low), kapur::ScaleTo::create(step, high),
                                    kapur::ScaleTo::create(step, low), kapur::ScaleTo::create(step, high),
                                    kapur::ScaleTo::create(step, low)});
}

}  // namespace

// The index is not checked: the argument must be one of the ring's buttons, below
// kRingButtonCount.
const SceneMenu::RingPlace& SceneMenu::ringPlace(RingButton button) { return kRingPlaces[button]; }

SceneMenu* SceneMenu::create() { return kapur::createLayer<SceneMenu>(); }

kapur::Scene* SceneMenu::scene() { return kapur::createSceneWith<SceneMenu>(); }

SceneMenu::~SceneMenu() {
    // Gives back the reference that init took on each icon texture; the two loops must stay
    // paired.
    for (kapur::Texture* icon : moreAppsIcons) icon->release();
}

bool SceneMenu::init() {
    if (!kapur::Layer::init()) return false;
    GlobalVar::jniLogEvent("SceneMenu");
    GlobalVar::jniHideBannerAds();
    // Has to be true before playOpening runs, since playAnimTitle returns at once otherwise and
    // the menu would open without its greeting.
    titleReady = true;
    frozen = false;
    ringOpen = false;
    nextScene = 0;
    moreAppsIndex = 0;

    // The icon changes every second: all ten go to the device now, not one a second later.
    std::vector<std::string> iconFiles;
    for (int i = 0; i < MoreAppsVar::totalMoreApps; ++i) iconFiles.push_back(moreAppsIconFile(i));
    moreAppsIcons = kapur::TextureCache::get().prepareImages(iconFiles);
    // The scene holds its own reference to every icon until the destructor, so a texture stays
    // alive while another icon is showing.
    for (kapur::Texture* icon : moreAppsIcons) icon->retain();

    moreAppsFrame = spriteAt("collections/ButtonMore.png", kMoreApps);
    moreAppsIcon = spriteAt(moreAppsIconFile(moreAppsIndex), kMoreApps);
    moreAppsIcon->setScale(kMoreAppsIconScale);
    schedule("gantiIcon", [this](float dt) { gantiIcon(dt); }, 1.0f);
    addChild(moreAppsIcon, 1);
    addChild(moreAppsFrame, 1);  // over the icon: its window shows the icon

    background = spriteAt("gfx/BackgroundMenu.png", {512, 384});
    foreground = spriteAt("gfx/Foreground.png", {512, 384});
    logo = spriteAt("gfx/LogoTamarek.png", kLogoRest);
    title = spriteAt("gfx/Title.png", kTitleRest);
    title->setRotation(-15);
    title->setScale(kTitleScale);

    addChild(kapur::ColourLayer::create({0, 0, 0, 255}));
    addChild(background, 0);
    addChild(foreground, 0);
    addChild(logo, 0);
    addChild(title, kTitleZ);

    const kapur::MenuHandler ringHandlers[kRingButtonCount] = {
        [this](kapur::Ref* s) { ButtonAngkaCallback(s); },
        [this](kapur::Ref* s) { ButtonHurufBesarCallback(s); },
        [this](kapur::Ref* s) { ButtonHurufKecilCallback(s); },
        [this](kapur::Ref* s) { ButtonNamaBuahCallback(s); },
        [this](kapur::Ref* s) { ButtonNamaHewanCallback(s); },
        [this](kapur::Ref* s) { ButtonWarnaCallback(s); },
    };
    for (int i = 0; i < kRingButtonCount; ++i) {
        ring[i] = imageButton(kRingImages[i], ringHandlers[i]);
        // Built at the open place, although the ring starts closed: playOpening moves each button
        // to its hidden place before the entrances start.
        ring[i]->setPosition(kRingPlaces[i].open);
        ring[i]->setScale(kRingScale);
    }
    buttonPlay = imageButton("gfx/ButtonPlay", [this](kapur::Ref* s) { ButtonPlayCallback(s); });
    buttonPlay->setPosition(kPlayRest);
    buttonPlay->setScale(kPlayScale);
    buttonForParents = imageButton("gfx/ButtonForParents", [this](kapur::Ref* s) { ButtonSettingCallback(s); });
    buttonForParents->setPosition(kParentsBuilt);
    buttonForParents->setScale(kParentsScale);
    // Each state is one picture, pressed or not.
    buttonMusik = kapur::MenuItemToggle::create(
        [this](kapur::Ref* s) { ButtonMusikCallback(s); },
        {kapur::MenuItemImage::create("gfx/ButtonMusik1.png", "gfx/ButtonMusik1.png", nullptr),
         kapur::MenuItemImage::create("gfx/ButtonMusik2.png", "gfx/ButtonMusik2.png", nullptr)});
    buttonMusik->setPosition(kMusikBuilt);
    // Index 0 is music on and 1 is music off; ButtonMusikCallback reads the index by the same
    // rule.
    buttonMusik->setSelectedIndex(GlobalVar::isMusicEnabled() ? 0 : 1);

    menu = kapur::Menu::create();
    for (kapur::MenuItemImage* button : ring) menu->addChild(button);
    menu->addChild(buttonPlay);
    menu->addChild(buttonForParents);
    menu->addChild(buttonMusik);
    menu->setPosition(0, 0);
    addChild(menu, 1);

    setTouchEnabled(true);
    setKeypadEnabled(true);
    // Comes last because it positions and animates the title, logo and buttons created above.
    playOpening();
    return true;
}

void SceneMenu::playOpening() {
    GlobalVar::playMainTheme();
    // Safe to combine with the entrance below: the greeting changes the title's scale, while the
    // entrance changes its position. It does not test frozen itself; touchesBegan does that for
    // taps.
    playAnimTitle();
    frozen = true;

    for (int i = 0; i < kRingButtonCount; ++i) ring[i]->setPosition(kRingPlaces[i].hidden);

    title->setPosition(kTitleStart);
    title->runAction(entrance(kTitleRest));
    logo->setPosition(kLogoStart);
    logo->runAction(kapur::MoveTo::create(kEntranceSeconds, kLogoRest));
    buttonMusik->setPosition(kMusikStart);
    buttonMusik->runAction(entrance(kMusikRest));
    buttonForParents->setPosition(kParentsStart);
    buttonForParents->runAction(entrance(kParentsRest));
    // Play grows in place from nothing to kPlayScale instead of sliding in, so its position from
    // init stands.
    buttonPlay->setScale(0);
    buttonPlay->runAction(kapur::EaseBackOut::create(kapur::ScaleTo::create(kEntranceSeconds, kPlayScale)));

    // 1.0 s is 0.1 s more than the entrances take, so afterOpening finds every node at rest.
    runAction(kapur::Sequence::create({kapur::DelayTime::create(1.0f),
                                       kapur::CallFunc::create([this] { afterOpening(); })}));
}

void SceneMenu::afterOpening() {
    GlobalVar::jniShowInterstitialAds();
    frozen = false;
    // The title drifts round a small triangle; Play breathes.
    title->runAction(kapur::RepeatForever::create(kapur::Sequence::create({
        kapur::MoveBy::create(1.0f, {10, -10}),
        kapur::MoveBy::create(1.0f, {-20, 0}),
        kapur::MoveBy::create(1.0f, {10, 10}),
    })));
    // One breath lasts 2 s and ends on kPlayScale, the size at which the entrance left the button,
    // so no cycle starts with a jump.
    buttonPlay->runAction(kapur::RepeatForever::create(kapur::Sequence::create({
        kapur::ScaleTo::create(1.0f, kPlayPulseScale),
        kapur::ScaleTo::create(1.0f, kPlayScale),
    })));
}

// Starts a greeting unless one is still under way. The flag returns only at the end of the chain
// playSubTitle, bTitleFinish: 0.5 + 1.0 s of scaling plus a pause of 3 or 4 s, so a tap is ignored
// for 4.5 or 5.5 s.
void SceneMenu::playAnimTitle() {
    if (!titleReady) return;
    // A press on Play may have put the title behind the buttons; the greeting brings it to the
    // front again.
    title->setZOrder(kTitleZ);
    titleReady = false;
    GlobalVar::playEffect("sfx/title");
    title->runAction(kapur::Sequence::create({
        kapur::ScaleTo::create(kTitleSwellSeconds, kTitleSwellScale),
        kapur::EaseBounceOut::create(kapur::ScaleTo::create(kTitleSettleSeconds, kTitleScale)),
        kapur::CallFunc::create([this] { playSubTitle(); }),
    }));
}

void SceneMenu::playSubTitle() {
    const int sub = GlobalVar::getRandom(1, 3);
    // The prefix has 13 characters and an int needs at most 11, so with the terminator 25 bytes
    // suffice and the name is never cut.
    char name[32];
    std::snprintf(name, sizeof name, "sfx/title_sub%d", sub);
    GlobalVar::playEffect(name);
    // The second sub-greeting is the longest.
    const float pause = sub == 2 ? 4.0f : 3.0f;
    // The pause runs as an action of the layer, not of the title, so stopAllActions in
    // afterClosing cancels it together with the callback.
    runAction(kapur::Sequence::create({kapur::DelayTime::create(pause),
                                       kapur::CallFunc::create([this] { bTitleFinish(); })}));
}

void SceneMenu::bTitleFinish() { titleReady = true; }

void SceneMenu::ButtonPlayCallback(kapur::Ref*) {
    if (frozen) return;
    GlobalVar::playEffect("sfx/touch");
    // Locks only Play, not the whole menu: frozen stays false, so the ring, the parents' button
    // and the music switch still answer while the ring moves.
    buttonPlay->setEnabled(false);
    // The ring passes through the title's area, so the title goes behind the buttons and stays
    // there until the next greeting.
    title->setZOrder(kTitleBehindButtonsZ);
    if (ringOpen) {
        closeRing();
    } else {
        openRing();
    }
    runAction(kapur::Sequence::create({kapur::DelayTime::create(kPlayLockSeconds),
                                       kapur::CallFunc::create([this] { unEnabled(); })}));
}

// The delays let the buttons arrive one after another: digits after 0.0 + 0.4 s, fruit last after
// 0.5 + 0.4 = 0.9 s. That is longer than Play's lock of 0.5 s, so closeRing may be called while
// some are still on their way.
void SceneMenu::openRing() {
    ringOpen = true;
    for (int i = 0; i < kRingButtonCount; ++i) {
        // A button may still be moving from the previous press. Two moves at once would pull it
        // towards different places, so the old one is dropped and the new one starts from wherever
        // the button is.
        ring[i]->stopAllActions();
        ring[i]->runAction(kapur::Sequence::create({
            kapur::DelayTime::create(kRingPlaces[i].openingDelay),
            kapur::EaseBackOut::create(kapur::MoveTo::create(kRingMoveSeconds, kRingPlaces[i].open)),
        }));
    }
}

// All six leave together after one common delay, unlike the staggered opening. The back easing
// first draws each button slightly away from its hidden place before it flies out.
void SceneMenu::closeRing() {
    ringOpen = false;
    for (int i = 0; i < kRingButtonCount; ++i) {
        ring[i]->stopAllActions();
        ring[i]->runAction(kapur::Sequence::create({
            kapur::DelayTime::create(kRingCloseDelay),
            kapur::EaseBackIn::create(kapur::MoveTo::create(kRingMoveSeconds, kRingPlaces[i].hidden)),
        }));
    }
}

void SceneMenu::unEnabled() { buttonPlay->setEnabled(true); }

void SceneMenu::ButtonAngkaCallback(kapur::Ref*) { leaveFor(kToAngka); }
void SceneMenu::ButtonHurufBesarCallback(kapur::Ref*) { leaveFor(kToHurufBesar); }
void SceneMenu::ButtonHurufKecilCallback(kapur::Ref*) { leaveFor(kToHurufKecil); }
void SceneMenu::ButtonNamaBuahCallback(kapur::Ref*) { leaveFor(kToNamaBuah); }
void SceneMenu::ButtonNamaHewanCallback(kapur::Ref*) { leaveFor(kToNamaHewan); }
void SceneMenu::ButtonWarnaCallback(kapur::Ref*) { leaveFor(kToWarna); }
void SceneMenu::ButtonSettingCallback(kapur::Ref*) { leaveFor(kToParents); }

// The common way out for the ring and the parents' button. The selector is stored before
// playClosing because afterClosing reads it within the same call; playClosing also sets frozen, so
// a second press finds the door shut.
void SceneMenu::leaveFor(int selector) {
    if (frozen) return;
    GlobalVar::playEffect("sfx/touch");
    nextScene = selector;
    playClosing();
}

void SceneMenu::ButtonMusikCallback(kapur::Ref*) {
    if (frozen) {
        // The toggle turned before this handler ran; turn it back so that it keeps showing
        // the switch as stored.
        buttonMusik->setSelectedIndex(GlobalVar::isMusicEnabled() ? 0 : 1);
        return;
    }
    GlobalVar::playEffect("sfx/touch");
    // The toggle has already turned when this runs, so the index tells the new state, not the one
    // before the press.
    const bool musicOn = buttonMusik->getSelectedIndex() == 0;
    GlobalVar::setMusicEnabled(musicOn);
    if (musicOn) {
        GlobalVar::playMainTheme();
    } else if (kapur::soundEngine().isBackgroundMusicPlaying()) {
        kapur::soundEngine().stopBackgroundMusic(false);
    }
}

void SceneMenu::gantiIcon(float) {
    ++moreAppsIndex;
    // Wraps before the index is used, so it stays within the package list: with ten entries, 9
    // becomes 10 and then 0.
    if (moreAppsIndex >= MoreAppsVar::totalMoreApps) moreAppsIndex = 0;
    moreAppsIcon->initWithFile(moreAppsIconFile(moreAppsIndex));
}

void SceneMenu::touchesBegan(const std::vector<kapur::Touch*>& touches) {
    if (touches.empty()) return;
    // Only the first touch of a group counts; further fingers landing at the same moment are
    // ignored.
    const kapur::Vec2 at = touches.front()->location();
    if (frozen) return;
    // The title is tested first and returns, so a point inside both boxes would start the greeting
    // and not leave the menu.
    if (title->boundingBox().contains(at)) {
        playAnimTitle();
        return;
    }
    if (moreAppsFrame->boundingBox().contains(at)) {
        // The press pulse runs on into the fade to the strip.
        moreAppsIcon->runAction(pressPulse(0.8f, kMoreAppsIconScale));
        moreAppsFrame->runAction(pressPulse(0.95f, 1.0f));
        GlobalVar::playEffect("sfx/touch");
        // Does the same as leaveFor, with the pulses started beforehand. They belong to the icon
        // and its frame, so the layer's stopAllActions in afterClosing leaves them running.
        nextScene = kToMoreApps;
        playClosing();
    }
}

void SceneMenu::keyBackClicked() {
    if (frozen) return;
    GlobalVar::playEffect("sfx/touch");
    // Bypasses playClosing, so nextScene keeps its value and the music is not stopped on the way
    // to the exit question.
    kapur::Director::get().replaceScene(SceneExit::scene());
}

void SceneMenu::playClosing() {
    frozen = true;
    afterClosing();
}

void SceneMenu::afterClosing() {
    GlobalVar::jniShowBannerAds();
    // Drops the layer's waiting steps, such as unEnabled and bTitleFinish, which would otherwise
    // still be due during the change of scene.
    stopAllActions();
    kapur::soundEngine().stopAllEffects();
    // The touch sound begun by the button was just silenced with all other effects, so it is
    // started again to be heard across the change.
    GlobalVar::playEffect("sfx/touch");
    kapur::Director& director = kapur::Director::get();
    // The six activities stop the music; the parents' side and the icon strip leave it playing.
    switch (nextScene) {
        case kToParents:
            director.replaceScene(ScenePersetujuan::scene());
            break;
        case kToHurufKecil:
            kapur::soundEngine().stopBackgroundMusic(false);
            // Set before scene() is called, so the category is already in place while the next
            // scene is being built. The other activities keep the same order.
            CustomVar::kategoriSelected = CustomVar::VAR_MENULIS_HURUF_KECIL;
            director.replaceScene(ScenePlay03DialogPilihHuruf::scene());
            break;
        case kToHurufBesar:
            kapur::soundEngine().stopBackgroundMusic(false);
            CustomVar::kategoriSelected = CustomVar::VAR_MENULIS_HURUF_BESAR;
            director.replaceScene(ScenePlay02DialogPilihHuruf::scene());
            break;
        case kToAngka:
            kapur::soundEngine().stopBackgroundMusic(false);
            CustomVar::kategoriSelected = CustomVar::VAR_MENULIS_ANGKA;
            director.replaceScene(ScenePlay01MenulisAngka::scene());
            break;
        case kToWarna:
            kapur::soundEngine().stopBackgroundMusic(false);
            CustomVar::kategoriSelected = CustomVar::VAR_MENULIS_WARNA;
            director.replaceScene(ScenePlay04PilihWarna::scene());
            break;
        case kToNamaBuah:
            kapur::soundEngine().stopBackgroundMusic(false);
            CustomVar::kategoriSelected = CustomVar::VAR_MENULIS_BUAH;
            director.replaceScene(ScenePlay05PilihBuah::scene());
            break;
        case kToNamaHewan:
            kapur::soundEngine().stopBackgroundMusic(false);
            CustomVar::kategoriSelected = CustomVar::VAR_MENULIS_HEWAN;
            director.replaceScene(ScenePlay06PilihHewan::scene());
            break;
        case kToMoreApps:
            director.replaceSceneWithFade(0.5f, SceneCollection::scene());
            break;
        default:
            break;  // not a value of this scene: stay, frozen
    }
}
