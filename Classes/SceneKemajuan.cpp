#include "SceneKemajuan.h"

#include <algorithm>

#include "GlobalVar.h"
#include "ProgressRecord.h"
#include "SceneButtons.h"
#include "SceneMoves.h"
#include "SceneSetting.h"
#include "WordTable.h"
#include "kapur/actions.h"
#include "kapur/audio.h"
#include "kapur/director.h"
#include "kapur/label.h"
#include "kapur/menu.h"
#include "kapur/preferences.h"
#include "kapur/scene.h"
#include "kapur/sprite.h"

namespace {

const kapur::Vec2 kPanelAt{512, 352};
const kapur::Vec2 kTitleAt{512, 712};
const kapur::Vec2 kBackAt{964, 709};
const char* const kFont = "fonts/Dimbo.ttf";
const kapur::Colour4B kInk{93, 56, 137, 255};  // the panel's words, a darker purple

// Characters: 13 to a row, 62 apart from x = 190; words 10 to a row, 84 apart from x = 200.
constexpr float kCharacterX0 = 190, kCharacterStep = 62;
constexpr float kWordX0 = 200, kWordStep = 84;
// Every band of the panel (gfx/PanelKemajuan.png) holds its rows with 6 points to spare.
constexpr float kDigitRow = 632;
const float kUppercaseRows[2] = {574, 519};
const float kLowercaseRows[2] = {453, 398};
const float kWordRows[3] = {332, 280, 228};  // colours, fruits, animals
// A character's strip starts 3 points under its baseline (13 under its centre at 30 points);
// a word's, at 16 points, under its descenders.
constexpr float kCharacterStarsBelow = 24, kWordStarsBelow = 22;
// The descenders of g, j, p, q and y reach 7 points under the baseline: the lowercase letters
// stand that much (and 1 more) higher over their strips, which keep the row's place.
constexpr float kLowercaseLift = 8;
const kapur::Vec2 kMarkOffset{25, 10};      // by a character's top right, under the row above
const kapur::Vec2 kWordMarkOffset{40, 4};   // right of a word, clear of the row above
constexpr float kCharacterSize = 30, kWordSize = 16;
// "watermelon" and "strawberry" stand side by side: long words are written smaller.
constexpr float kLongWordSize = 13;
constexpr int kLongWord = 9;

// The days: bars on the baseline, at most kDayHeight points high for the best day.
constexpr float kDayX0 = 240, kDayStep = 66, kDayBase = 88, kDayHeight = 72;

const int kToSetting = 0;

}  // namespace

SceneKemajuan* SceneKemajuan::create() { return kapur::createLayer<SceneKemajuan>(); }

kapur::Scene* SceneKemajuan::scene() { return kapur::createSceneWith<SceneKemajuan>(); }

SceneKemajuan::~SceneKemajuan() = default;

bool SceneKemajuan::init() {
    if (!kapur::Layer::init()) return false;
    GlobalVar::jniLogEvent("SceneKemajuan");
    frozen = false;
    nextScene = kToSetting;

    background = spriteAt("gfx/Background.png", {512, 384});
    panel = spriteAt("gfx/PanelKemajuan.png", kPanelAt);
    title = spriteAt("gfx/TitleKemajuan.png", kTitleAt);
    addChild(background);
    addChild(kapur::ColourLayer::create({0, 0, 0, 100}));  // as the settings screen
    addChild(panel);
    addChild(title);
    addCells();
    addDays();

    buttonBack = kapur::MenuItemImage::create("gfx/ButtonBack1.png", "gfx/ButtonBack2.png",
                                              [this](kapur::Ref* s) { ButtonBackCallback(s); });
    buttonBack->setPosition(kBackAt);
    menu = addButtonMenu(this, {buttonBack});

    setTouchEnabled(true);
    setKeypadEnabled(true);
    playOpening();
    return true;
}

void SceneKemajuan::addCells() {
    const ProgressRecord record(kapur::preferences());
    auto add = [&](std::string item, std::string text, kapur::Vec2 at, float size, kapur::Vec2 markOffset,
                   float starsBelow) {
        Cell cell;
        const ProgressCounts counts = record.counts(item);
        cell.item = std::move(item);
        cell.text = std::move(text);
        cell.at = at;
        cell.stars = ProgressRecord::stars(counts);
        cell.oftenWrong = ProgressRecord::oftenWrong(counts);
        kapur::Label* label = kapur::Label::create(cell.text, kFont, size, {kWordStep, size * 1.4f});
        label->setColour(kInk);
        label->setPosition(at);
        addChild(label);
        cell.starStrip = spriteAt("gfx/Bintang" + std::to_string(cell.stars) + ".png", {at.x, at.y - starsBelow});
        addChild(cell.starStrip);
        if (cell.oftenWrong) {
            cell.mark = spriteAt("gfx/TandaSering.png", at + markOffset);
            addChild(cell.mark);
        }
        cells_.push_back(std::move(cell));
    };
    for (int digit = 0; digit <= 9; ++digit) {
        add(ProgressRecord::digitItem(digit), std::to_string(digit), {kCharacterX0 + kCharacterStep * float(digit), kDigitRow},
            kCharacterSize, kMarkOffset, kCharacterStarsBelow);
    }
    for (int letter = 1; letter <= 26; ++letter) {
        const float x = kCharacterX0 + kCharacterStep * float((letter - 1) % 13);
        const int row = (letter - 1) / 13;
        add(ProgressRecord::uppercaseItem(letter), std::string(1, char('A' + letter - 1)), {x, kUppercaseRows[row]},
            kCharacterSize, kMarkOffset, kCharacterStarsBelow);
        add(ProgressRecord::lowercaseItem(letter), std::string(1, char('a' + letter - 1)),
            {x, kLowercaseRows[row] + kLowercaseLift}, kCharacterSize, kMarkOffset - kapur::Vec2{0, kLowercaseLift},
            kCharacterStarsBelow + kLowercaseLift);
    }
    for (int module = 4; module <= 6; ++module) {
        for (int item = 1; item <= wordCount(module); ++item) {
            const WordEntry* word = findWord(module, item);
            if (!word) continue;
            add(ProgressRecord::wordItem(module, item), word->word,
                {kWordX0 + kWordStep * float(item - 1), kWordRows[module - 4]},
                word->length() >= kLongWord ? kLongWordSize : kWordSize, kWordMarkOffset, kWordStarsBelow);
        }
    }
}

void SceneKemajuan::addDays() {
    const ProgressRecord record(kapur::preferences());
    const std::array<int, ProgressRecord::kDays> days = record.lastSevenDays();
    const int best = std::max(1, *std::max_element(days.begin(), days.end()));
    for (int i = 0; i < ProgressRecord::kDays; ++i) {
        const int count = days[size_t(i)];
        const float x = kDayX0 + kDayStep * float(i);
        kapur::Sprite* bar = spriteAt("gfx/BatangHari.png", {x, kDayBase});
        bar->setAnchorPoint({0.5f, 0});
        // The best day fills the height; a day with nothing shows no bar at all.
        bar->setScaleY(kDayHeight / bar->getContentSize().height * float(count) / float(best));
        bar->setVisible(count > 0);
        addChild(bar);
        kapur::Label* number = kapur::Label::create(std::to_string(count), kFont, 20, {kDayStep, 26});
        number->setColour(kInk);
        number->setPosition(x, kDayBase + 14 + kDayHeight * float(count) / float(best));
        addChild(number);
        dayCounts_.push_back(count);
        dayBars_.push_back(bar);
    }
}

void SceneKemajuan::playOpening() {
    // Nothing moves in: the page is all there in its first frame.
    frozen = true;
    afterOpening();
}

void SceneKemajuan::afterOpening() { frozen = false; }

void SceneKemajuan::ButtonBackCallback(kapur::Ref*) { leaveUnlessFrozen(*this, frozen, nextScene, kToSetting); }

void SceneKemajuan::keyBackClicked() { ButtonBackCallback(buttonBack); }

void SceneKemajuan::playClosing() {
    frozen = true;
    afterClosing();
}

void SceneKemajuan::afterClosing() {
    stopAllActions();
    kapur::soundEngine().stopAllEffects();
    switch (nextScene) {
        case kToSetting:
            kapur::Director::get().replaceScene(SceneSetting::scene());
            break;
        default:
            break;  // not a value of this scene: stay, frozen
    }
}
