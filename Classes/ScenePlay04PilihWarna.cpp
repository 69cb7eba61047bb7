/*
 * Shows eight colour swatches on two shelves and slides both shelves in from opposite sides.
 * colourSetup gives ItemChooser the sounds, background and Home button moves, while the kSwatches
 * table drives the sprites. addItems must run before runEntrance, which moves the sprites it
 * created.
 */
#include "ScenePlay04PilihWarna.h"

#include "CustomVar.h"
#include "SceneMoves.h"
#include "kapur/actions.h"
#include "kapur/scene.h"
#include "kapur/sprite.h"

namespace {

struct Swatch {
    const char* image;
    kapur::Vec2 position;
    // Also picks the side the swatch slides in from: true for the right, false for the left.
    bool upperRow;
};

// In item order; the lower row runs right to left.
const Swatch kSwatches[ScenePlay04PilihWarna::kItemCount] = {
    {"gfx/WarnaBiru.png", {253, 542}, true},   {"gfx/WarnaHijau.png", {440, 542}, true},
    {"gfx/WarnaHitam.png", {628, 542}, true},  {"gfx/WarnaJingga.png", {807, 542}, true},
    {"gfx/WarnaKuning.png", {732, 228}, false}, {"gfx/WarnaMerah.png", {553, 228}, false},
    {"gfx/WarnaPink.png", {364, 228}, false},  {"gfx/WarnaUngu.png", {177, 228}, false},
};

const kapur::Vec2 kUpperPanel{890, 541};
const kapur::Vec2 kLowerPanel{132, 228};
// The upper row comes in from beyond the right edge, the lower one from beyond the left.
constexpr float kEntranceShift = 1000;

ItemChooserSetup colourSetup() {
    ItemChooserSetup setup;
    setup.eventName = "ScenePlay04PilihWarna";
    setup.module = CustomVar::VAR_MENULIS_WARNA;
    setup.background = "gfx/Background.png";
    setup.titleVoice = "sfx/title_menulis_warna";
    setup.questionVoice = "sfx/quest_pilih_warna";
    setup.questionDelay = 0.6f;
    setup.homeStart = {-646, 1419};
    setup.homeRest = {66, 707};
    // The same length as the slide in slideIn, but written separately, so change both together.
    setup.homeMoveSeconds = 0.9f;
    return setup;
}

// Moves the node out first, because MoveTo starts from wherever the node stands. The first swatch
// rests at x 253, so it starts at 1253 and travels left; the last rests at 177 and starts at -823.
// EaseBackOut overshoots a little before settling.
void slideIn(kapur::Node* node, kapur::Vec2 rest, bool fromTheRight) {
    node->setPosition(rest.x + (fromTheRight ? kEntranceShift : -kEntranceShift), rest.y);
    node->runAction(kapur::EaseBackOut::create(kapur::MoveTo::create(0.9f, rest)));
}

}  // namespace

ScenePlay04PilihWarna* ScenePlay04PilihWarna::create() { return kapur::createLayer<ScenePlay04PilihWarna>(); }

kapur::Scene* ScenePlay04PilihWarna::scene() { return kapur::createSceneWith<ScenePlay04PilihWarna>(); }

ScenePlay04PilihWarna::ScenePlay04PilihWarna() : ItemChooser(colourSetup()) {}

ScenePlay04PilihWarna::~ScenePlay04PilihWarna() = default;

// Numbers count from 1 and the table from 0. The check keeps 0 or 9 from reading outside the
// table; such numbers give a default Vec2.
kapur::Vec2 ScenePlay04PilihWarna::swatchPosition(int number) {
    return number >= 1 && number <= kItemCount ? kSwatches[number - 1].position : kapur::Vec2{};
}

// Null for a number outside 1-8, and also for a valid one until addItems has run.
kapur::Node* ScenePlay04PilihWarna::item(int number) const {
    return number >= 1 && number <= kItemCount ? swatches[number - 1] : nullptr;
}

// The panels go in before the swatches at the same z order, so the swatches are drawn on top of
// them.
void ScenePlay04PilihWarna::addItems() {
    upperPanel = spriteAt("gfx/PanelWarna.png", kUpperPanel);
    lowerPanel = spriteAt("gfx/PanelWarna.png", kLowerPanel);
    addChild(upperPanel, 0);
    addChild(lowerPanel, 0);
    for (int i = 0; i < kItemCount; ++i) {
        swatches[i] = spriteAt(kSwatches[i].image, kSwatches[i].position);
        addChild(swatches[i], 0);
    }
}

void ScenePlay04PilihWarna::runEntrance() {
    slideIn(upperPanel, kUpperPanel, true);
    slideIn(lowerPanel, kLowerPanel, false);
    // A swatch gets the same shift, time and easing as its shelf, so the row moves as if fixed to
    // the panel.
    for (int i = 0; i < kItemCount; ++i) slideIn(swatches[i], kSwatches[i].position, kSwatches[i].upperRow);
}
