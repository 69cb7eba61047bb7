/*
 * Shows the app icons in a clipped band and turns touches into scrolling, taps and exits. init()
 * hangs the icons in the clipping node, between the background and the frame pieces.
 * touchesBegan() notes the start point and the icon hit, touchesMoved() shifts the icons, and
 * touchesEnded() tells a tap from a drag. The icons' own positions are the scroll state; no
 * separate offset is kept. The handlers set finishWith before they call finish(), which acts on
 * it.
 */
#include "SceneCollection.h"

#include <string>

#include "ClipNode.h"
#include "GlobalVar.h"
#include "MoreAppsVar.h"
#include "SceneButtons.h"
#include "SceneMenu.h"
#include "SceneMoves.h"
#include "kapur/actions.h"
#include "kapur/director.h"
#include "kapur/host.h"
#include "kapur/menu.h"
#include "kapur/scene.h"
#include "kapur/sprite.h"
#include "kapur/touch.h"

// The icons array has a fixed size while the loops run to totalMoreApps, so a longer table would
// run past its end.
static_assert(MoreAppsVar::totalMoreApps <= SceneCollection::kMaxIcons, "the strip holds at most 40 icons");

const kapur::Rect SceneCollection::kClippingRegion{0, 290, 1024, 480};

namespace {

const int kIconsPerRow = 5;
const float kFirstRowY = 500;
const float kRowSpacing = 200;
const float kColumnX[kIconsPerRow] = {112, 312, 512, 712, 912};
// The settle limits: the first row never rests below this, the last never above kLastRowTop.
const float kFirstRowLowest = 500;
const float kLastRowTop = 250;
const float kSettleSeconds = 0.2f;
// A touch that ends less than this far from where it began, in both axes, is a tap.
const float kTapSlop = 10;
const float kFadeSeconds = 0.5f;

const int kFinishToMenu = 0;
const int kFinishOpenApp = 1;

}  // namespace

kapur::Vec2 SceneCollection::iconHome(int index) {
    // Index 7 is column 2 of row 1, which gives (512, 300).
    return {kColumnX[index % kIconsPerRow], kFirstRowY - kRowSpacing * float(index / kIconsPerRow)};
}

SceneCollection* SceneCollection::create() { return kapur::createLayer<SceneCollection>(); }

kapur::Scene* SceneCollection::scene() { return kapur::createSceneWith<SceneCollection>(); }

SceneCollection::~SceneCollection() = default;

bool SceneCollection::init() {
    if (!kapur::Layer::init()) return false;
    GlobalVar::jniLogEvent("SceneCollection");

    background = spriteAt("collections/Background.png", {512, 384});
    addChild(background);

    stripLayer = kapur::Layer::create();
    clip = ClipNode::create();
    clip->setClippingRegion(kClippingRegion);

    buttonClose = kapur::MenuItemImage::create("collections/ButtonClose.png", "collections/ButtonClose.png",
                                               [this](kapur::Ref* s) { buttonSkipCallback(s); });
    buttonClose->setPosition(962, 706);
    // Swells to 1.2 and back without end, 2 s a round.
    buttonClose->runAction(kapur::RepeatForever::create(kapur::Sequence::create(
        {kapur::ScaleTo::create(1.0f, 1.2f), kapur::ScaleTo::create(1.0f, 1.0f)})));
    // Order 5 puts the button above the header and title, which sit at 4 in the same corner of the
    // screen.
    menu = addButtonMenu(this, {buttonClose}, 5);

    for (int i = 0; i < MoreAppsVar::totalMoreApps; ++i) {
        // The package id is also the file name, so a new entry in the table needs an icon of that
        // name.
        icons[i] = spriteAt(std::string("collections/education/") + MoreAppsVar::androidPackages[i] + ".png",
                            iconHome(i));
        clip->addChild(icons[i]);
    }
    stripLayer->addChild(clip);
    addChild(stripLayer, 0);

    // Drawn over the strip, which is at order 0. touchesEnded() also uses the header's and
    // footer's boxes as areas where a tap does not count.
    header = spriteAt("collections/HeaderClip.png", {512, 686});
    footer = spriteAt("collections/FooterClip.png", {512, 77});
    title = spriteAt("collections/Title.png", {512, 686});
    addChild(header, 4);
    addChild(footer, 4);
    addChild(title, 4);

    setTouchEnabled(true);
    setKeypadEnabled(true);
    return true;
}

// Compares a touch location with the icon's position in its parent, so the strip layer and the
// clipping node must stay at the origin. The edges are outside: an icon 180 wide at x = 112 takes
// px from 23 to 201. Clipping is not considered here.
bool SceneCollection::isTouches(kapur::Sprite* icon, kapur::Vec2 point) const {
    const int px = int(point.x), py = int(point.y);
    const int x = int(icon->getPositionX()), y = int(icon->getPositionY());
    const int halfWidth = int(icon->getContentSize().width) / 2;
    const int halfHeight = int(icon->getContentSize().height) / 2;
    return x - halfWidth < px && px < x + halfWidth && y - halfHeight < py && py < y + halfHeight;
}

void SceneCollection::touchesBegan(const std::vector<kapur::Touch*>& touches) {
    // front() on an empty vector is undefined, so each touch handler leaves first.
    if (touches.empty()) return;
    const kapur::Vec2 at = touches.front()->location();
    lastTouch = at;
    touchStart = at;
    for (int i = 0; i < MoreAppsVar::totalMoreApps; ++i) {
        if (isTouches(icons[i], at)) {
            selected = i;
            break;
        }
    }
}

void SceneCollection::touchesMoved(const std::vector<kapur::Touch*>& touches) {
    if (touches.empty()) return;
    const kapur::Vec2 at = touches.front()->location();
    // The distance since the last event, not since the start. A touch going from y = 300 to 320
    // gives dy = -20, and each icon's y grows by 20; sideways movement is ignored.
    const float dy = lastTouch.y - at.y;
    for (int i = 0; i < MoreAppsVar::totalMoreApps; ++i) icons[i]->setPositionY(icons[i]->getPositionY() - dy);
    lastTouch = at;
}

void SceneCollection::touchesEnded(const std::vector<kapur::Touch*>& touches) {
    if (touches.empty()) return;
    const kapur::Vec2 at = touches.front()->location();
    const float offX = touchStart.x - at.x, offY = touchStart.y - at.y;
    // Measured from the first point to the last on both axes; exactly 10 points on either one is
    // already a drag.
    const bool tap = -kTapSlop < offX && offX < kTapSlop && -kTapSlop < offY && offY < kTapSlop;
    // Icons scrolled under the header or footer still pass isTouches(), so a tap there has to be
    // ruled out separately.
    const bool overFrame = header->boundingBox().contains(at) || footer->boundingBox().contains(at);
    if (tap && !overFrame) {
        for (int i = 0; i < MoreAppsVar::totalMoreApps; ++i) {
            if (!isTouches(icons[i], at)) continue;
            if (i == selected) {
                GlobalVar::playEffect("sfx/touch");
                finishWith = kFinishOpenApp;
                finish();
            }
            break;
        }
    }
    settleIcons();
}

void SceneCollection::settleIcons() {
    const int count = MoreAppsVar::totalMoreApps;
    if (count == 0) return;
    float shift = 0;
    if (icons[0]->getPositionY() < kFirstRowLowest) {
        shift = kFirstRowLowest - icons[0]->getPositionY();
    } else if (icons[count - 1]->getPositionY() > kLastRowTop) {
        shift = -(icons[count - 1]->getPositionY() - kLastRowTop);
    } else {
        return;
    }
    for (int i = 0; i < count; ++i) {
        const kapur::Vec2 to{icons[i]->getPositionX(), icons[i]->getPositionY() + shift};
        icons[i]->runAction(kapur::MoveTo::create(kSettleSeconds, to));
    }
}

// The sender is not used. finishWith is set first because finish() chooses its way by it.
void SceneCollection::buttonSkipCallback(kapur::Ref*) {
    GlobalVar::playEffect("sfx/touch");
    finishWith = kFinishToMenu;
    finish();
}

// Goes through the virtual handler, so a subclass that overrides the Close button changes Back as
// well.
void SceneCollection::keyBackClicked() { buttonSkipCallback(buttonClose); }

void SceneCollection::finish() {
    switch (finishWith) {
        case kFinishToMenu:
            kapur::Director::get().replaceSceneWithFade(kFadeSeconds, SceneMenu::scene());
            break;
        case kFinishOpenApp:
            // `selected` starts at 0 and is set only from the loop in touchesBegan(), so it stays
            // a valid index. The scene is not replaced here, so the strip is still there
            // afterwards.
            kapur::host().openOtherApps(MoreAppsVar::androidPackages[selected]);
            break;
        default:
            break;
    }
}
