/*
 * Shows ten animals, grows them in and gives each its own endless movement. The kAnimals table
 * supplies image, place and scale, and animalSetup configures ItemChooser. addItems creates the
 * sprites first; runEntrance and startIdleAnimations then act on those same sprites. item hands
 * out the live sprite, so its position follows the movement, while animalPosition keeps giving the
 * resting place.
 */
#include "ScenePlay06PilihHewan.h"

#include "CustomVar.h"
#include "SceneMoves.h"
#include "kapur/actions.h"
#include "kapur/scene.h"
#include "kapur/sprite.h"

namespace {

struct Animal {
    const char* image;
    kapur::Vec2 position;
    float scale;
};

// Counts from 1 in the row order of kAnimals; the two must stay in the same order, or an animal
// gets another's movement.
enum AnimalNumber { kDog = 1, kChicken, kDuck, kSheep, kTurkey, kRabbit, kBuffalo, kCat, kHorse, kCow };

const Animal kAnimals[ScenePlay06PilihHewan::kItemCount] = {
    {"gfx/HewanAnjing.png", {237, 185}, 0.2f},  {"gfx/HewanAyam.png", {923, 288}, 0.3f},
    {"gfx/HewanBebek.png", {250, 372}, 0.2f},   {"gfx/HewanDomba.png", {610, 566}, 0.25f},
    {"gfx/HewanKalkun.png", {674, 367}, 0.25f}, {"gfx/HewanKelinci.png", {448, 357}, 0.2f},
    {"gfx/HewanKerbau.png", {133, 569}, 0.3f},  {"gfx/HewanKucing.png", {557, 265}, 0.2f},
    {"gfx/HewanKuda.png", {895, 570}, 0.4f},    {"gfx/HewanSapi.png", {417, 565}, 0.3f},
};

constexpr float kGrowSeconds = 0.4f;

bool isItem(int number) { return number >= 1 && number <= ScenePlay06PilihHewan::kItemCount; }

ItemChooserSetup animalSetup() {
    ItemChooserSetup setup;
    setup.eventName = "ScenePlay06PilihHewan";
    setup.module = CustomVar::VAR_MENULIS_HEWAN;
    setup.background = "gfx/BackgroundHewan.png";
    setup.titleVoice = "sfx/title_menulis_nama_hewan";
    setup.questionVoice = "sfx/quest_pilih_hewan";
    setup.questionDelay = 1.0f;
    setup.homeStart = {-646, 1419};
    setup.homeRest = {66, 707};
    setup.homeMoveSeconds = 0.9f;
    return setup;
}

// Takes a vector so that the cycles built by the helpers below can be passed as well as braced
// lists. A cycle must end as it began, because the next round goes on from there.
void forever(kapur::Node* node, std::vector<kapur::FiniteTimeAction*> cycle) {
    node->runAction(kapur::RepeatForever::create(kapur::Sequence::create(cycle)));
}

// 100 points to the left, a rest, back facing the other way, a rest, facing front again.
std::vector<kapur::FiniteTimeAction*> walkThereAndBack() {
    // The flips take no time, so a round lasts 4 s. The two moves cancel out: the cat goes from x
    // 557 to 457 and back.
    return {kapur::MoveBy::create(1, {-100, 0}), kapur::DelayTime::create(1), kapur::FlipX::create(true),
            kapur::MoveBy::create(1, {100, 0}),  kapur::DelayTime::create(1), kapur::FlipX::create(false)};
}

// Puffs up to 0.4 and bounces back to 0.3 (cow and buffalo).
std::vector<kapur::FiniteTimeAction*> puffUp() {
    // The 0.3 must equal the scale of both animals in kAnimals, or they would settle at a
    // different size from the one they grew in to.
    return {kapur::EaseBackOut::create(kapur::ScaleTo::create(1, 0.4f)), kapur::DelayTime::create(1),
            kapur::EaseBounceOut::create(kapur::ScaleTo::create(1, 0.3f))};
}

// Puts the wait inside the cycle, so it comes back in every round and is not just a late start.
// The dog's round lasts 5.25 s against the cat's 4 s, so the two drift apart instead of walking in
// step.
std::vector<kapur::FiniteTimeAction*> after(float seconds, std::vector<kapur::FiniteTimeAction*> cycle) {
    cycle.insert(cycle.begin(), kapur::DelayTime::create(seconds));
    return cycle;
}

}  // namespace

ScenePlay06PilihHewan* ScenePlay06PilihHewan::create() { return kapur::createLayer<ScenePlay06PilihHewan>(); }

kapur::Scene* ScenePlay06PilihHewan::scene() { return kapur::createSceneWith<ScenePlay06PilihHewan>(); }

ScenePlay06PilihHewan::ScenePlay06PilihHewan() : ItemChooser(animalSetup()) {}

ScenePlay06PilihHewan::~ScenePlay06PilihHewan() = default;

kapur::Vec2 ScenePlay06PilihHewan::animalPosition(int number) {
    return isItem(number) ? kAnimals[number - 1].position : kapur::Vec2{};
}

// An unknown number gives 0, which as a scale would make a sprite vanish.
float ScenePlay06PilihHewan::animalScale(int number) { return isItem(number) ? kAnimals[number - 1].scale : 0; }

kapur::Node* ScenePlay06PilihHewan::item(int number) const { return isItem(number) ? animals[number - 1] : nullptr; }

void ScenePlay06PilihHewan::addItems() {
    for (int i = 0; i < kItemCount; ++i) {
        animals[i] = spriteAt(kAnimals[i].image, kAnimals[i].position);
        animals[i]->setScale(kAnimals[i].scale);
        addChild(animals[i], 0);
    }
}

void ScenePlay06PilihHewan::runEntrance() {
    for (int i = 0; i < kItemCount; ++i) {
        // Replaces the full scale set in addItems, so that ScaleTo has something to grow from.
        animals[i]->setScale(0);
        animals[i]->runAction(kapur::ScaleTo::create(kGrowSeconds, kAnimals[i].scale));
    }
}

// Expects the entrance to be over: puffUp also drives the scale, and two scale actions on one
// sprite would fight.
void ScenePlay06PilihHewan::startIdleAnimations() {
    auto animal = [this](int number) { return animals[number - 1]; };
    // The chicken jumps in the first second of a 3 s round and the turkey, below, in the last, so
    // they take turns.
    forever(animal(kChicken), {kapur::JumpBy::create(1, {0, 0}, 50, 1), kapur::DelayTime::create(2)});
    forever(animal(kTurkey), {kapur::DelayTime::create(2), kapur::JumpBy::create(1, {0, 0}, 50, 1)});
    forever(animal(kCat), walkThereAndBack());
    forever(animal(kDog), after(1.25f, walkThereAndBack()));
    forever(animal(kCow), puffUp());
    forever(animal(kBuffalo), after(1.25f, puffUp()));
    // Three hops within half a second, each 10 points high, then a 1 s rest.
    forever(animal(kRabbit), {kapur::JumpBy::create(0.5f, {0, 0}, 10, 3), kapur::DelayTime::create(1)});
    // Both jumps land where they started and the turn is a full 360 degrees, so each 2 s round
    // ends upright and in place.
    forever(animal(kSheep), {kapur::Spawn::create({kapur::JumpBy::create(1, {0, 0}, 100, 1),
                                                   kapur::RotateBy::create(1, 360)}),
                             kapur::FlipX::create(true),
                             kapur::Spawn::create({kapur::JumpBy::create(1, {0, 0}, 50, 1),
                                                   kapur::FlipX::create(false)})});
    // Walks to both sides of its resting place: x goes from 250 to 150, then 350, then 250. The
    // middle stretch is twice as long and gets 2 s, which keeps the average pace at 100 points a
    // second.
    forever(animal(kDuck), {kapur::MoveBy::create(1, {-100, 0}), kapur::FlipX::create(true),
                            kapur::DelayTime::create(0.5f), kapur::MoveBy::create(2, {200, 0}),
                            kapur::FlipX::create(false), kapur::DelayTime::create(0.5f),
                            kapur::MoveBy::create(1, {-100, 0})});
    // Two nods, slower out than back, then a 1 s rest; the turns of 10 and -10 degrees cancel out.
    forever(animal(kHorse), {kapur::RotateBy::create(0.5f, 10), kapur::RotateBy::create(0.25f, -10),
                             kapur::RotateBy::create(0.5f, 10), kapur::RotateBy::create(0.25f, -10),
                             kapur::DelayTime::create(1)});
}
