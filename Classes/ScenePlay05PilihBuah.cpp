/*
 * Builds ten fruit figures from a body, two legs and a shadow, grows them in and keeps them
 * moving. fruitSetup configures ItemChooser, and the kFruits and kShadows tables hold the resting
 * places. addItems creates the sprites that runEntrance and startIdleAnimations then animate, so
 * it has to run first. Shadows have their own order, so a fruit's number must not be used to look
 * up its shadow.
 */
#include "ScenePlay05PilihBuah.h"

#include "CustomVar.h"
#include "SceneMoves.h"
#include "kapur/actions.h"
#include "kapur/scene.h"
#include "kapur/sprite.h"

namespace {

struct Fruit {
    const char* body;
    kapur::Vec2 bodyPosition;
    // The full size of the body, which the entrance grows to. Legs and shadows have no such field
    // and are shown at scale 1.
    float bodyScale;
    // On screen the right leg stands to the left: the legs are named as the fruit sees them.
    kapur::Vec2 rightLeg;
    kapur::Vec2 leftLeg;
};

// Counts from 1 in the row order of kFruits, so a fruit's sprites sit at its number minus 1.
// Reordering the table means reordering these names, or the idle movements go to the wrong fruit.
enum FruitNumber { kGrape = 1, kApple, kCherry, kOrange, kMango, kPapaya, kBanana, kWatermelon, kStrawberry, kMelon };

const Fruit kFruits[ScenePlay05PilihBuah::kItemCount] = {
    {"gfx/BuahAnggur.png", {404, 458}, 0.25f, {371, 391}, {415, 391}},
    {"gfx/BuahApel.png", {104, 247}, 0.25f, {82, 174}, {127, 174}},
    {"gfx/BuahCeri.png", {912, 477}, 0.25f, {889, 422}, {931, 422}},
    {"gfx/BuahJeruk.png", {122, 471}, 0.3f, {100, 398}, {145, 398}},
    {"gfx/BuahMangga.png", {432, 235}, 0.25f, {410, 166}, {455, 166}},
    {"gfx/BuahPepaya.png", {898, 269}, 0.25f, {876, 200}, {920, 200}},
    {"gfx/BuahPisang.png", {715, 529}, 0.25f, {700, 475}, {741, 475}},
    {"gfx/BuahSemangka.png", {240, 681}, 0.3f, {230, 612}, {275, 612}},
    {"gfx/BuahStrawberry.png", {638, 253}, 0.25f, {617, 203}, {658, 203}},
    {"gfx/BuahMelon.png", {594, 654}, 0.25f, {570, 586}, {614, 584}},
};

// Drawing order of the shadows; the comment names the fruit above each.
const kapur::Vec2 kShadows[ScenePlay05PilihBuah::kItemCount] = {
    {254, 598},  // watermelon
    {122, 381},  // orange
    {105, 157},  // apple
    {395, 376},  // grape
    {434, 150},  // mango
    {636, 186},  // strawberry
    {719, 457},  // banana
    {912, 406},  // cherry
    {897, 182},  // papaya
    {593, 568},  // melon
};
// Places in kShadows, also counted from 1: the orange is fruit 4, but its shadow is number 2, at
// kShadows[1].
constexpr int kOrangeShadow = 2;
constexpr int kStrawberryShadow = 6;

constexpr float kGrowSeconds = 0.4f;

// Serves shadow indexes as well, since there are as many shadows as fruits.
bool isItem(int number) { return number >= 1 && number <= ScenePlay05PilihBuah::kItemCount; }

ItemChooserSetup fruitSetup() {
    ItemChooserSetup setup;
    setup.eventName = "ScenePlay05PilihBuah";
    setup.module = CustomVar::VAR_MENULIS_BUAH;
    setup.background = "gfx/BackgroundBuah.png";
    setup.titleVoice = "sfx/title_menulis_nama_buah";
    setup.questionVoice = "sfx/quest_pilih_buah";
    setup.questionDelay = 0.8f;
    setup.homeStart = {-643, 1409};
    setup.homeRest = {69, 697};
    // As long as kGrowSeconds, though the two values are not linked.
    setup.homeMoveSeconds = 0.4f;
    return setup;
}

// Each round starts where the last one ended, so the steps must add up to no net change, or the
// node drifts or turns further with every round.
void forever(kapur::Node* node, std::initializer_list<kapur::FiniteTimeAction*> cycle) {
    node->runAction(kapur::RepeatForever::create(kapur::Sequence::create(cycle)));
}

// Rocks by `degrees` and back, one second each way.
void rock(kapur::Node* node, float degrees) {
    forever(node, {kapur::RotateBy::create(1, degrees), kapur::RotateBy::create(1, -degrees)});
}

// Up 20 points, then a bounce back down, as the orange and its legs do.
kapur::FiniteTimeAction* riseBy20() { return kapur::MoveBy::create(1, {0, 20}); }
// Undoes riseBy20 exactly; the easing changes the path down, not the distance.
kapur::FiniteTimeAction* bounceDown20() { return kapur::EaseBounceOut::create(kapur::MoveBy::create(1, {0, -20})); }

// The small hop of the strawberry, shared by its body and both legs.
void hop(kapur::Node* node) {
    // JumpBy with a zero offset lands where it took off, 10 points high at the top. With the rest,
    // a round takes 2 s.
    forever(node, {kapur::JumpBy::create(1, {0, 0}, 10, 1), kapur::DelayTime::create(1)});
}

}  // namespace

ScenePlay05PilihBuah* ScenePlay05PilihBuah::create() { return kapur::createLayer<ScenePlay05PilihBuah>(); }

kapur::Scene* ScenePlay05PilihBuah::scene() { return kapur::createSceneWith<ScenePlay05PilihBuah>(); }

ScenePlay05PilihBuah::ScenePlay05PilihBuah() : ItemChooser(fruitSetup()) {}

ScenePlay05PilihBuah::~ScenePlay05PilihBuah() = default;

kapur::Vec2 ScenePlay05PilihBuah::bodyPosition(int number) {
    return isItem(number) ? kFruits[number - 1].bodyPosition : kapur::Vec2{};
}
kapur::Vec2 ScenePlay05PilihBuah::rightLegPosition(int number) {
    return isItem(number) ? kFruits[number - 1].rightLeg : kapur::Vec2{};
}
kapur::Vec2 ScenePlay05PilihBuah::leftLegPosition(int number) {
    return isItem(number) ? kFruits[number - 1].leftLeg : kapur::Vec2{};
}
// Takes a place in drawing order, not a fruit number: 3 gives {105, 157}, the apple's shadow,
// while fruit 3 is the cherry.
kapur::Vec2 ScenePlay05PilihBuah::shadowPosition(int index) {
    return isItem(index) ? kShadows[index - 1] : kapur::Vec2{};
}

kapur::Node* ScenePlay05PilihBuah::item(int number) const { return isItem(number) ? bodies[number - 1] : nullptr; }
kapur::Sprite* ScenePlay05PilihBuah::rightLeg(int number) const {
    return isItem(number) ? rightLegs[number - 1] : nullptr;
}
kapur::Sprite* ScenePlay05PilihBuah::leftLeg(int number) const {
    return isItem(number) ? leftLegs[number - 1] : nullptr;
}
kapur::Sprite* ScenePlay05PilihBuah::shadow(int index) const { return isItem(index) ? shadows[index - 1] : nullptr; }

void ScenePlay05PilihBuah::addItems() {
    // All shadows are added before any figure. Since everything shares z order 0, this keeps a
    // shadow from being drawn over a neighbouring fruit.
    for (int i = 0; i < kItemCount; ++i) {
        shadows[i] = spriteAt("gfx/BayanganBuah.png", kShadows[i]);
        addChild(shadows[i], 0);
    }
    for (int i = 0; i < kItemCount; ++i) {
        rightLegs[i] = spriteAt("gfx/KakiBuahKanan.png", kFruits[i].rightLeg);
        leftLegs[i] = spriteAt("gfx/KakiBuahKiri.png", kFruits[i].leftLeg);
        bodies[i] = spriteAt(kFruits[i].body, kFruits[i].bodyPosition);
        bodies[i]->setScale(kFruits[i].bodyScale);
        // Legs before body, so that the body covers the tops of its legs.
        addChild(rightLegs[i], 0);
        addChild(leftLegs[i], 0);
        addChild(bodies[i], 0);
    }
}

// Shrinks all the sprites to nothing, then grows them together to full size in 0.4 s. Positions
// stay as addItems set them.
void ScenePlay05PilihBuah::runEntrance() {
    auto grow = [](kapur::Node* node, float scale) {
        node->setScale(0);
        node->runAction(kapur::ScaleTo::create(kGrowSeconds, scale));
    };
    for (int i = 0; i < kItemCount; ++i) {
        grow(shadows[i], 1);
        grow(rightLegs[i], 1);
        grow(leftLegs[i], 1);
        // Must be the table's scale: growing to 1 would show the body at several times its size.
        grow(bodies[i], kFruits[i].bodyScale);
    }
}

// Starts the endless movements, which assume sprites at rest: the relative steps return to
// wherever they began, and the scale steps aim at fixed sizes that would clash with a running
// entrance.
void ScenePlay05PilihBuah::startIdleAnimations() {
    // Leans 10 degrees, holds for 2.2 s and swings back, 4.2 s a round.
    forever(bodies[kGrape - 1], {kapur::EaseBackIn::create(kapur::RotateBy::create(1, -10)),
                                 kapur::DelayTime::create(2.2f),
                                 kapur::EaseBackIn::create(kapur::RotateBy::create(1, 10))});
    // Widens from 0.25 to 0.3 and back while the height stays 0.25. These are absolute scales, so
    // a new apple scale in kFruits must be repeated here.
    forever(bodies[kApple - 1], {kapur::EaseBounceOut::create(kapur::ScaleTo::create(1, 0.3f, 0.25f)),
                                 kapur::DelayTime::create(1),
                                 kapur::EaseBounceOut::create(kapur::ScaleTo::create(1, 0.25f, 0.25f))});
    rock(bodies[kCherry - 1], 5);

    // Body, legs and shadow each take 3 s a round and start together, so they stay in step. While
    // the body spins for the middle second, legs and shadow wait; change one duration and the
    // others must follow.
    forever(bodies[kOrange - 1], {riseBy20(), kapur::RotateBy::create(1, 360), bounceDown20()});
    for (kapur::Node* leg : {rightLegs[kOrange - 1], leftLegs[kOrange - 1]}) {
        forever(leg, {riseBy20(), kapur::DelayTime::create(1), bounceDown20()});
    }
    // Narrows to three quarters as the orange rises and widens again as it drops, with the same
    // bounce.
    forever(shadows[kOrangeShadow - 1], {kapur::ScaleTo::create(1, 0.75f, 1), kapur::DelayTime::create(1),
                                         kapur::EaseBounceOut::create(kapur::ScaleTo::create(1, 1, 1))});

    rock(bodies[kMango - 1], 5);
    // Two 2 s sequences run side by side: squashing goes with sinking 5 points, stretching with
    // rising again. After the first round the scale swings between the two given shapes and does
    // not pass through a rest at 0.25 by 0.25.
    bodies[kPapaya - 1]->runAction(kapur::RepeatForever::create(kapur::Spawn::create({
        kapur::Sequence::create({kapur::ScaleTo::create(1, 0.25f, 0.2f), kapur::ScaleTo::create(1, 0.23f, 0.27f)}),
        kapur::Sequence::create({kapur::MoveBy::create(1, {0, -5}), kapur::MoveBy::create(1, {0, 5})}),
    })));
    forever(bodies[kBanana - 1], {kapur::EaseBackOut::create(kapur::RotateBy::create(1, 15)),
                                  kapur::EaseBackOut::create(kapur::RotateBy::create(1, -15))});
    rock(bodies[kWatermelon - 1], 5);

    hop(bodies[kStrawberry - 1]);
    hop(rightLegs[kStrawberry - 1]);
    hop(leftLegs[kStrawberry - 1]);
    // Half a second narrower, half a second back, then 1 s of rest: 2 s in all, matching hop, so
    // the shadow is narrowest at the top of the jump.
    forever(shadows[kStrawberryShadow - 1], {kapur::ScaleTo::create(0.5f, 0.75f, 1),
                                             kapur::ScaleTo::create(0.5f, 1, 1), kapur::DelayTime::create(1)});

    // After the jump the melon turns to 15 degrees, then to -15, and RotateTo brings it upright in
    // 0.2 s. Being absolute, that last step also keeps rounding errors from piling up.
    forever(bodies[kMelon - 1], {kapur::JumpBy::create(1, {0, 0}, 60, 1), kapur::RotateBy::create(1, 15),
                                 kapur::RotateBy::create(1, -30), kapur::RotateTo::create(0.2f, 0)});
}
