/*
 * Builds a page of six counts and moves it in and out as one piece. init fetches the texts from
 * GlobalVar::getUsedModule by way of kCellModule, makes the labels and starts playOpening, which
 * keeps frozen set for a second. The labels are not children of the report panel, so their moves
 * copy the panel's distance, time and easing in both directions. Home and Close pass on a
 * destination for nextScene; playClosing clears the page and afterClosing replaces the scene by
 * that selector.
 */
#include "ScenePilihLaporan.h"

#include "CustomVar.h"
#include "GlobalVar.h"
#include "SceneButtons.h"
#include "SceneMenu.h"
#include "SceneMoves.h"
#include "SceneSetting.h"
#include "kapur/actions.h"
#include "kapur/audio.h"
#include "kapur/director.h"
#include "kapur/label.h"
#include "kapur/menu.h"
#include "kapur/scene.h"
#include "kapur/sprite.h"

// Shares its index with kCountRest and count, so a new order here needs the same order there: cell
// 4 is VAR_MENULIS_BUAH, shown at (512, 204).
const int ScenePilihLaporan::kCellModule[kCells] = {
    CustomVar::VAR_MENULIS_HURUF_KECIL, CustomVar::VAR_MENULIS_HURUF_BESAR, CustomVar::VAR_MENULIS_ANGKA,
    CustomVar::VAR_MENULIS_WARNA,       CustomVar::VAR_MENULIS_BUAH,        CustomVar::VAR_MENULIS_HEWAN,
};

namespace {

const kapur::Vec2 kPanelRest{512, 384};
const kapur::Vec2 kPanelAbove{512, 1096};
// Holds only until init calls playOpening, which puts the title at 1305 and lets it come to rest
// at 633.
const kapur::Vec2 kTitleBuilt{512, 593};
const kapur::Vec2 kTitleRest{512, 633};
const kapur::Vec2 kHomeRest{74, 693};
const kapur::Vec2 kHomeAway{-638, 1405};
const kapur::Vec2 kCloseRest{939, 694};
const kapur::Vec2 kCloseAway{1651, 1406};
const char* const kInsectFile[4] = {"gfx/Serangga1.png", "gfx/Serangga2.png", "gfx/Serangga3.png",
                                    "gfx/Serangga4.png"};
const kapur::Vec2 kInsectRest[4] = {{84, 504}, {511, 712}, {416, 86}, {936, 267}};
const kapur::Vec2 kInsectAway[4] = {{84, 1504}, {511, 1712}, {416, 1086}, {936, 1267}};
// Where each count's 200 x 49 box rests, over its cell of the report panel.
const kapur::Vec2 kCountRest[ScenePilihLaporan::kCells] = {
    {320, 417}, {512, 417}, {701, 417}, {322, 204}, {512, 204}, {701, 204},
};
// With centred alignment, a fixed box keeps short and long counts alike in the middle of the cell.
const kapur::Size kCountBox{200, 49};
const float kCountFontSize = 40;
// The panels and labels drop in from this far above their resting places.
const float kDropHeight = 712;

// Values of nextScene; 1 is not used here and would fall to the default case in afterClosing.
const int kToSetting = 0;
const int kToMenu = 2;

}  // namespace

ScenePilihLaporan* ScenePilihLaporan::create() { return kapur::createLayer<ScenePilihLaporan>(); }

kapur::Scene* ScenePilihLaporan::scene() { return kapur::createSceneWith<ScenePilihLaporan>(); }

ScenePilihLaporan::~ScenePilihLaporan() = default;

bool ScenePilihLaporan::init() {
    if (!kapur::Layer::init()) return false;
    GlobalVar::jniLogEvent("ScenePilihLaporan");
    frozen = false;
    nextScene = kToSetting;

    background = spriteAt("gfx/Background.png", {512, 384});
    dropPanel = spriteAt("gfx/PanelDrop.png", kPanelRest);
    title = spriteAt("gfx/TitleLaporanPenggunaan.png", kTitleBuilt);
    for (int i = 0; i < 4; ++i) insect[i] = spriteAt(kInsectFile[i], kInsectRest[i]);
    reportPanel = spriteAt("gfx/PanelLaporan.png", kPanelRest);
    for (int cell = 0; cell < kCells; ++cell) {
        count[cell] = kapur::Label::create("\t", "fonts/Dimbo.ttf", kCountFontSize, kCountBox,
                                           kapur::HAlign::Centre, kapur::VAlign::Centre);
        count[cell]->setPosition(kCountRest[cell]);
        count[cell]->setColour({0, 0, 0, 255});
        // Read once: the counts do not change while the report is shown.
        count[cell]->setString(GlobalVar::getUsedModule(kCellModule[cell]));
    }

    addChild(kapur::ColourLayer::create({0, 0, 0, 255}));
    addChild(background);
    addChild(dropPanel);
    addChild(reportPanel);
    addChild(title);
    for (kapur::Sprite* sprite : insect) addChild(sprite);
    for (kapur::Label* label : count) addChild(label);

    buttonHome = kapur::MenuItemImage::create("gfx/ButtonHome1.png", "gfx/ButtonHome2.png",
                                              [this](kapur::Ref* s) { ButtonHomeCallback(s); });
    buttonHome->setPosition(kHomeRest);
    buttonClose = kapur::MenuItemImage::create("gfx/ButtonClose1.png", "gfx/ButtonClose2.png",
                                               [this](kapur::Ref* s) { ButtonCloseCallback(s); });
    buttonClose->setPosition(kCloseRest);
    menu = addButtonMenu(this, {buttonHome, buttonClose});

    setTouchEnabled(true);
    setKeypadEnabled(true);
    playOpening();
    return true;
}

// Panels, counts and insects drop together and are down by 0.9 s. The title arrives at 0.7 + 0.9 =
// 1.6 s and Close at 0.8 + 0.9 = 1.7 s.
void ScenePilihLaporan::playOpening() {
    GlobalVar::playMainTheme();
    frozen = true;
    easeIn(dropPanel, kPanelAbove, kPanelRest, 0);
    easeIn(reportPanel, kPanelAbove, kPanelRest, 0);
    for (int cell = 0; cell < kCells; ++cell) {
        // The move is relative, so its start has to be set first: 417 + 712 = 1129, and falling
        // 712 ends at 417 again. The panel drops the same 712, from 1096 to 384, in step.
        count[cell]->setPosition(kCountRest[cell] + kapur::Vec2{0, kDropHeight});
        count[cell]->runAction(kapur::EaseBackOut::create(kapur::MoveBy::create(kSceneMoveSeconds, {0, -kDropHeight})));
    }
    for (int i = 0; i < 4; ++i) easeIn(insect[i], kInsectRest[i] + kapur::Vec2{0, kDropHeight}, kInsectRest[i], 0);
    easeIn(title, {512, 1305}, kTitleRest, 0.7f);
    slideIn(buttonHome, kHomeAway, kHomeRest, 0.5f);
    slideIn(buttonClose, kCloseAway, kCloseRest, 0.8f);
    // Input comes back while the title and Close are still arriving.
    runAction(callAfter(1.0f, [this] { afterOpening(); }));
}

void ScenePilihLaporan::afterOpening() { frozen = false; }

void ScenePilihLaporan::ButtonHomeCallback(kapur::Ref*) { leaveUnlessFrozen(*this, frozen, nextScene, kToMenu); }

void ScenePilihLaporan::ButtonCloseCallback(kapur::Ref*) { leaveUnlessFrozen(*this, frozen, nextScene, kToSetting); }

void ScenePilihLaporan::playClosing() {
    frozen = true;
    // slideOut and easeOut stop a late entrance first, so on leaving at 1.2 s the title and Close
    // are not pulled back to their resting places.
    slideOut(buttonHome, kHomeAway);
    slideOut(buttonClose, kCloseAway);
    easeOut(dropPanel, {512, 1384});
    easeOut(title, {512, 1593});
    for (int i = 0; i < 4; ++i) easeOut(insect[i], kInsectAway[i]);
    for (kapur::Label* label : count) {
        label->stopAllActions();
        // 1000 up, as the panel goes from 384 to 1384 with the same easing, so the numbers stay
        // over their cells on the way out.
        label->runAction(kapur::EaseBackIn::create(kapur::MoveBy::create(kSceneMoveSeconds, {0, 1000})));
    }
    easeOut(reportPanel, {512, 1384});
    // As long as the moves themselves, so the scene is not replaced while the page is still
    // leaving.
    runAction(callAfter(kSceneMoveSeconds, [this] { afterClosing(); }));
}

void ScenePilihLaporan::afterClosing() {
    stopAllActions();
    kapur::soundEngine().stopAllEffects();
    switch (nextScene) {
        case kToSetting:
            kapur::Director::get().replaceScene(SceneSetting::scene());
            break;
        case kToMenu:
            kapur::Director::get().replaceScene(SceneMenu::scene());
            break;
        default:
            break;  // not a value of this scene: stay, frozen
    }
}
