/*
 * Runs the teaching half of the settings page: stored switches, a button to the progress page and
 * one to erase the progress. Erasing takes two steps: ButtonHapusKemajuanCallback opens a question
 * through showQuestion, and a touch held on its picture drives holdStep until the time is full and
 * the record is cleared. Lifting the finger or pressing Cancel ends the hold through stopHolding.
 * asking_ tells whether the question or the rest of the panel answers, and the scene's frozen flag
 * holds back the other buttons and a new hold, but not Cancel.
 */
#include "SettingTeachingPanel.h"

#include <algorithm>
#include <utility>

#include "GlobalVar.h"
#include "ProgressRecord.h"
#include "SceneMoves.h"
#include "kapur/actions.h"
#include "kapur/menu.h"
#include "kapur/preferences.h"
#include "kapur/progress_bar.h"
#include "kapur/sprite.h"
#include "kapur/touch.h"

namespace {

// The switches' rows, top to bottom, in the order of TeachingSwitch.
const float kSwitchRows[TeachingSwitches::kSwitchCount] = {532, 464, 396};
constexpr float kSwitchX = 888;
const kapur::Vec2 kKemajuanAt{765, 246};
const kapur::Vec2 kHapusAt{765, 160};
const kapur::Vec2 kBatalAt{380, 340};
// Above the panel and the scene's menu while it asks.
constexpr int kQuestionZOrder = 2;
// schedule and unschedule must use the same name, or the hold would go on after the finger lifts.
const char* const kHoldTimer = "hold";
constexpr float kEntranceShift = 512;

}  // namespace

// Gives null, with the layer deleted, when init fails. frozen must be a flag that outlives the
// panel, since it is looked at on later touches.
SettingTeachingPanel* SettingTeachingPanel::create(const bool& frozen, std::function<void()> openProgress) {
    auto* layer = new SettingTeachingPanel(frozen, std::move(openProgress));
    if (!layer->init()) {
        delete layer;
        return nullptr;
    }
    layer->autorelease();
    return layer;
}

bool SettingTeachingPanel::init() {
    if (!kapur::Layer::init()) return false;
    panel = spriteAt("gfx/PanelBantuan.png", kPanelAt);
    addChild(panel);

    menu = kapur::Menu::create();
    menu->setPosition(0, 0);
    for (int i = 0; i < TeachingSwitches::kSwitchCount; ++i) {
        const auto which = static_cast<TeachingSwitch>(i);
        // Each state is one picture, pressed or not; 0 is on.
        switches_[i] = kapur::MenuItemToggle::create(
            [this, which](kapur::Ref*) { ButtonSaklarCallback(which); },
            {kapur::MenuItemImage::create("gfx/SaklarNyala.png", "gfx/SaklarNyala.png", nullptr),
             kapur::MenuItemImage::create("gfx/SaklarMati.png", "gfx/SaklarMati.png", nullptr)});
        switches_[i]->setPosition(kSwitchX, kSwitchRows[i]);
        // Index 0 means on, here and in ButtonSaklarCallback; the order of the two pictures above
        // depends on it.
        switches_[i]->setSelectedIndex(TeachingSwitches::stored(which) ? 0 : 1);
        menu->addChild(switches_[i]);
    }
    buttonKemajuan = kapur::MenuItemImage::create("gfx/ButtonKemajuan1.png", "gfx/ButtonKemajuan2.png",
                                                  [this](kapur::Ref* s) { ButtonKemajuanCallback(s); });
    buttonKemajuan->setPosition(kKemajuanAt);
    buttonHapus = kapur::MenuItemImage::create("gfx/ButtonHapusKemajuan1.png", "gfx/ButtonHapusKemajuan2.png",
                                               [this](kapur::Ref* s) { ButtonHapusKemajuanCallback(s); });
    buttonHapus->setPosition(kHapusAt);
    buttonBatal = kapur::MenuItemImage::create("gfx/ButtonBatal1.png", "gfx/ButtonBatal2.png",
                                               [this](kapur::Ref* s) { ButtonBatalCallback(s); });
    buttonBatal->setPosition(kBatalAt);
    menu->addChild(buttonKemajuan);
    menu->addChild(buttonHapus);
    addChild(menu, 1);

    // The question over everything, the screen darkened behind it, Cancel on it.
    dim = kapur::ColourLayer::create({0, 0, 0, 110});
    addChild(dim, kQuestionZOrder);
    question = spriteAt("gfx/PanelHapus.png", kConfirmAt);
    hold = spriteAt("gfx/TombolTahan.png", kHoldAt);
    ring = kapur::ProgressBar::create(kapur::Sprite::create("gfx/CincinTahan.png"));
    ring->setType(kapur::ProgressBar::Type::Bar);
    ring->setMidpoint({0, 0});
    ring->setBarChangeRate({0, 1});  // fills from the bottom up
    ring->setPercentage(0);
    ring->setPosition(kHoldAt);
    addChild(question, kQuestionZOrder);
    addChild(ring, kQuestionZOrder);
    addChild(hold, kQuestionZOrder);
    questionMenu = kapur::Menu::create();
    questionMenu->setPosition(0, 0);
    // Cancel has a menu of its own above the question, while the panel's menu stays beneath it.
    questionMenu->addChild(buttonBatal);
    addChild(questionMenu, kQuestionZOrder + 1);
    // Has to wait until all nodes exist, because it reaches the question's nodes, the switches and
    // the buttons.
    showQuestion(false);

    // In from beyond the right edge with the Back button, in the scene's 1 s opening.
    setPosition(kEntranceShift, 0);
    runAction(kapur::EaseBackOut::create(kapur::MoveTo::create(0.9f, {0, 0})));
    setTouchEnabled(true);
    return true;
}

// Switches between the panel and its question. Both ways end in stopHolding, so the question opens
// and closes with an empty ring and no timer running.
void SettingTeachingPanel::showQuestion(bool shown) {
    asking_ = shown;
    dim->setVisible(shown);
    question->setVisible(shown);
    hold->setVisible(shown);
    ring->setVisible(shown);
    buttonBatal->setVisible(shown);
    buttonBatal->setEnabled(shown);
    // While it asks, nothing else of the panel answers.
    for (kapur::MenuItemToggle* toggle : switches_) toggle->setEnabled(!shown);
    buttonKemajuan->setEnabled(!shown);
    buttonHapus->setEnabled(!shown);
    stopHolding();
}

void SettingTeachingPanel::ButtonSaklarCallback(TeachingSwitch which) {
    kapur::MenuItemToggle* toggle = switchButton(which);
    if (frozen_) {
        // The toggle turned before this handler ran; it goes back to what is stored.
        toggle->setSelectedIndex(TeachingSwitches::stored(which) ? 0 : 1);
        return;
    }
    GlobalVar::playEffect("sfx/touch");
    // The index has already turned: a tap on a switch that was on arrives here with 1 and stores
    // false.
    TeachingSwitches::setStored(which, toggle->getSelectedIndex() == 0);
}

void SettingTeachingPanel::ButtonKemajuanCallback(kapur::Ref*) {
    if (frozen_ || asking_) return;
    if (openProgress_) openProgress_();
}

// Only opens the question; the record goes in holdStep after a full hold.
void SettingTeachingPanel::ButtonHapusKemajuanCallback(kapur::Ref*) {
    if (frozen_ || asking_) return;
    GlobalVar::playEffect("sfx/touch");
    showQuestion(true);
}

void SettingTeachingPanel::ButtonBatalCallback(kapur::Ref*) {
    if (!asking_) return;
    GlobalVar::playEffect("sfx/touch");
    showQuestion(false);
}

void SettingTeachingPanel::touchesBegan(const std::vector<kapur::Touch*>& touches) {
    // holding_ keeps a second finger from starting the time again.
    if (touches.empty() || !asking_ || frozen_ || holding_) return;
    // The picture's box is in this layer's coordinates, which are shifted from the screen's while
    // the panel slides in.
    if (!hold->boundingBox().contains(convertToNodeSpace(touches.front()->location()))) return;
    holding_ = true;
    held_ = 0;
    schedule(kHoldTimer, [this](float dt) { holdStep(dt); }, 0);
}

void SettingTeachingPanel::touchesEnded(const std::vector<kapur::Touch*>& touches) {
    if (!touches.empty()) stopHolding();
}

void SettingTeachingPanel::touchesCancelled(const std::vector<kapur::Touch*>& touches) {
    if (!touches.empty()) stopHolding();
}

void SettingTeachingPanel::holdStep(float dt) {
    held_ += dt;
    // Half the time gives 50; the cap is for the last step, which may pass kHoldSeconds.
    ring->setPercentage(std::min(100.0f, 100 * held_ / kHoldSeconds));
    if (held_ < kHoldSeconds) return;
    ProgressRecord(kapur::preferences()).clear();
    GlobalVar::playEffect("sfx/touch");
    // Also removes the timer through stopHolding, so the record is cleared once for each full
    // hold.
    showQuestion(false);
}

// Runs also when nothing is held, for instance from init.
void SettingTeachingPanel::stopHolding() {
    holding_ = false;
    held_ = 0;
    unschedule(kHoldTimer);
    ring->setPercentage(0);
}
