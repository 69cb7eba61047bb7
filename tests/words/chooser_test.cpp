// The three item choosers run headless on stand-in art: the opening, the choice by each item's
// current box in item order, Home, and the switch to word writing.
#include <cmath>
#include <string>

#include "SceneMenu.h"
#include "ScenePlay04PilihWarna.h"
#include "ScenePlay05PilihBuah.h"
#include "ScenePlay06PilihHewan.h"
#include "words_fixture.h"

namespace {

using kapur::Vec2;
using words_test::WordsTest;

// Drives the colour, fruit and animal choosers through shared tests, each chooser described by one
// ChooserKind row. A test opens a scene through Chooser::open, steps time with seconds or frames,
// and taps, often at places read from the live items. Results are read from the trace of sounds
// and host calls, from the CustomVar statics that carry the choice to word writing, and from the
// running scene. Those statics outlive a scene, so tests seed them before the action they check. A
// chooser ignores touches for its first second, so a tap that should count has to wait at least
// that long.
struct ChooserKind {
    const char* name;
    kapur::Scene* (*scene)();
    int module;
    const char* titleVoice;
    const char* questionVoice;
    double questionAt;  // seconds after the build
    Vec2 home;
};

const ChooserKind kColours{"colours", ScenePlay04PilihWarna::scene, CustomVar::VAR_MENULIS_WARNA,
                           "sfx/title_menulis_warna", "sfx/quest_pilih_warna", 1.6, {66, 707}};
const ChooserKind kFruits{"fruits", ScenePlay05PilihBuah::scene, CustomVar::VAR_MENULIS_BUAH,
                          "sfx/title_menulis_nama_buah", "sfx/quest_pilih_buah", 1.8, {69, 697}};
const ChooserKind kAnimals{"animals", ScenePlay06PilihHewan::scene, CustomVar::VAR_MENULIS_HEWAN,
                           "sfx/title_menulis_nama_hewan", "sfx/quest_pilih_hewan", 2.0, {66, 707}};
const ChooserKind* const kAllChoosers[] = {&kColours, &kFruits, &kAnimals};

std::string effect(const std::string& name) { return "effect " + name + ".ogg"; }

float distance(Vec2 a, Vec2 b) { return std::hypot(a.x - b.x, a.y - b.y); }

class Chooser : public WordsTest {
protected:
    ItemChooser* open(const ChooserKind& kind) {
        // The old scene is purged before the trace is cleared, so nothing logged while it leaves
        // can satisfy a check on the new one.
        kapur::Director::get().purge();
        trace.lines.clear();
        CustomVar::kategoriSelected = kind.module;
        run(kind.scene());
        return chooser();
    }
    // Reads the box at the moment of the call, so it follows items that are still coming in or
    // moving.
    Vec2 itemCentre(int number) const { return words_test::centre(chooser()->item(number)->boundingBox()); }
    // True while the chooser is still the running scene and has chosen nothing.
    bool stayed(int itemBefore) const {
        // The touch sound is part of this because pressing Home leaves itemSelected as it was; the
        // sound shows that the press was taken.
        return chooser() != nullptr && CustomVar::itemSelected == itemBefore && !trace.has(effect("sfx/touch"));
    }
};

TEST_F(Chooser, OpensWithItsTitleAndAsksItsQuestionAtItsOwnDelay) {
    for (const ChooserKind* kind : kAllChoosers) {
        ItemChooser* scene = open(*kind);
        ASSERT_NE(scene, nullptr) << kind->name;
        EXPECT_TRUE(trace.has(effect(kind->titleVoice))) << kind->name;
        EXPECT_TRUE(trace.has("music play sfx/theme.ogg loop")) << kind->name;
        EXPECT_TRUE(trace.has(std::string("host logEvent ") + scene->setup().eventName));
        EXPECT_TRUE(scene->isFrozen());

        // Looks 0.05 s before and 0.05 s after the expected moment: for the colours at 1.55 s and
        // 1.65 s. Since open clears the trace, each chooser's question is counted alone.
        seconds(kind->questionAt - 0.05);
        EXPECT_FALSE(trace.has(effect(kind->questionVoice))) << kind->name;
        seconds(0.1);
        EXPECT_TRUE(trace.has(effect(kind->questionVoice))) << kind->name;
        EXPECT_EQ(trace.count(effect(kind->questionVoice)), 1);
    }
}

TEST_F(Chooser, TheItemsComeInDuringTheFirstSecond) {
    ItemChooser* colours = open(kColours);
    // The left edge is past the 1024-point screen width, so the whole item is still outside.
    for (int n = 1; n <= 4; ++n) EXPECT_GT(colours->item(n)->boundingBox().x, 1024) << "upper row from the right";
    for (int n = 5; n <= 8; ++n) {
        const kapur::Rect box = colours->item(n)->boundingBox();
        EXPECT_LT(box.x + box.width, 0) << "lower row from the left";
    }
    seconds(1.0);
    for (int n = 1; n <= 8; ++n) {
        EXPECT_FLOAT_EQ(colours->item(n)->getPositionX(), ScenePlay04PilihWarna::swatchPosition(n).x) << n;
    }

    for (const ChooserKind* kind : {&kFruits, &kAnimals}) {
        ItemChooser* scene = open(*kind);
        // Fruits and animals grow instead of sliding in, so their entrance shows in the scale:
        // nearly nothing at first, full size by 0.45 s for item 1.
        EXPECT_LT(scene->item(1)->getScale(), 0.05f) << kind->name;
        seconds(0.45);
        EXPECT_FLOAT_EQ(scene->item(1)->getScale(), kind == &kFruits ? 0.25f : ScenePlay06PilihHewan::animalScale(1));
    }
}

// The first second is the entrance: neither the items nor Home take a touch.
TEST_F(Chooser, TouchesInTheFirstSecondAreIgnored) {
    for (const ChooserKind* kind : kAllChoosers) {
        open(*kind);
        CustomVar::itemSelected = 0;
        seconds(0.5);
        tap(itemCentre(2));
        ASSERT_TRUE(stayed(0)) << kind->name << ": an item at 0.5 s";
        tap(kind->home);
        ASSERT_TRUE(stayed(0)) << kind->name << ": Home at 0.5 s";
        // With the 0.5 s before it this comes to 0.85 s, plus whatever frames the taps use, which
        // is still inside the entrance.
        seconds(0.35);
        tap(itemCentre(2));
        ASSERT_TRUE(stayed(0)) << kind->name << ": an item at 0.9 s";
        EXPECT_TRUE(chooser()->isFrozen()) << kind->name;
        EXPECT_TRUE(chooser()->item(2)->isRunning());
    }
}

struct ChoiceCase {
    const ChooserKind* kind;
    int item;
    const char* word;
};

TEST_F(Chooser, TouchingAnItemOpensWordWritingForIt) {
    const ChoiceCase cases[] = {
        {&kColours, 7, "pink"},   {&kColours, 1, "blue"},       {&kColours, 8, "purple"},
        {&kFruits, 1, "grape"},   {&kFruits, 8, "watermelon"},  {&kFruits, 10, "melon"},
        {&kAnimals, 2, "chicken"}, {&kAnimals, 7, "buffalo"},   {&kAnimals, 10, "cow"},
    };
    for (const ChoiceCase& c : cases) {
        open(*c.kind);
        CustomVar::kategoriSelected = 0;  // the chooser sets it on its way out
        seconds(1.0);
        tap(itemCentre(c.item));
        EXPECT_TRUE(trace.has(effect("sfx/touch")));
        EXPECT_TRUE(trace.has("music stop"));
        EXPECT_EQ(CustomVar::itemSelected, c.item);
        // The category was zeroed after opening, so a match here can come only from the chooser.
        EXPECT_EQ(CustomVar::kategoriSelected, c.kind->module);
        // Fatal, because the next line reads through words(), which is null unless word writing is
        // the running scene.
        ASSERT_NE(words(), nullptr) << c.kind->name << " " << c.item;
        ASSERT_NE(words()->entry(), nullptr);
        EXPECT_STREQ(words()->entry()->word, c.word);
    }
}

TEST_F(Chooser, HomeLeavesForTheMenuWithTheItemUnchangedAndBackDoesNothing) {
    for (const ChooserKind* kind : kAllChoosers) {
        open(*kind);
        // Seeded so that a different value written on the way out shows up below.
        CustomVar::itemSelected = 4;
        seconds(1.0);
        kapur::Director::get().handleBackKey();
        frames(2);
        ASSERT_TRUE(stayed(4)) << kind->name;
        ASSERT_FALSE(chooser()->isFrozen());
        tap(kind->home);
        EXPECT_TRUE(trace.has(effect("sfx/touch")));
        frames(1);
        EXPECT_NE(runningLayer<SceneMenu>(), nullptr) << kind->name;
        EXPECT_EQ(CustomVar::itemSelected, 4);
    }
}

TEST_F(Chooser, ATouchOnAShelfOrOnTheBackgroundChoosesNothing) {
    open(kColours);
    seconds(1.0);
    CustomVar::itemSelected = 0;
    for (Vec2 at : {Vec2{990, 541}, Vec2{30, 228}, Vec2{512, 384}, Vec2{900, 60}}) {
        tap(at);
        EXPECT_TRUE(stayed(0)) << at.x << "," << at.y;
    }
}

// lower and higher are item numbers, not positions on the screen; lower is the one expected to be
// chosen.
struct OverlapCase {
    const ChooserKind* kind;
    int lower;
    int higher;
};

// Later items draw on top, yet where two boxes overlap the lower number wins, whichever of the
// two was moved onto the other.
TEST_F(Chooser, WhereItemsOverlapTheLowerNumberWins) {
    const OverlapCase cases[] = {
        {&kColours, 2, 5}, {&kColours, 1, 8}, {&kFruits, 3, 9},
        {&kFruits, 1, 10}, {&kAnimals, 1, 10}, {&kAnimals, 4, 6},
    };
    for (const OverlapCase& c : cases) {
        // Both directions are tried so that the winner can be explained only by the item numbers
        // and not by which item was moved.
        for (bool moveHigher : {true, false}) {
            open(*c.kind);
            seconds(1.0);
            kapur::Node* still = chooser()->item(moveHigher ? c.lower : c.higher);
            kapur::Node* moved = chooser()->item(moveHigher ? c.higher : c.lower);
            // Idle movements would pull the two items apart again between setPosition and the tap,
            // so both are stopped first.
            moved->stopAllActions();
            still->stopAllActions();
            moved->setPosition(still->getPosition());
            tap(still->getPosition());
            EXPECT_EQ(CustomVar::itemSelected, c.lower)
                << c.kind->name << " " << c.lower << " and " << c.higher
                << (moveHigher ? ", higher moved" : ", lower moved");
        }
    }
}

struct MovingCase {
    const ChooserKind* kind;
    int item;
    double at;  // seconds after the build, when the item is well away from its resting place
    Vec2 rest;
};

// The hit test follows the item: a walking animal or a jumping fruit is chosen where it is now,
// and the place it left chooses nothing.
TEST_F(Chooser, AMovingItemIsChosenOnlyWhereItIsNow) {
    const MovingCase cases[] = {
        {&kAnimals, 8, 2.2, ScenePlay06PilihHewan::animalPosition(8)},  // cat, 100 to the left
        {&kAnimals, 3, 2.2, ScenePlay06PilihHewan::animalPosition(3)},  // duck, 100 to the left
        {&kAnimals, 1, 3.4, ScenePlay06PilihHewan::animalPosition(1)},  // dog, after its wait
        {&kAnimals, 3, 4.4, ScenePlay06PilihHewan::animalPosition(3)},  // duck, on its way right
        {&kFruits, 10, 1.5, ScenePlay05PilihBuah::bodyPosition(10)},   // melon, top of its jump
    };
    for (const MovingCase& c : cases) {
        open(*c.kind);
        CustomVar::itemSelected = 0;
        seconds(c.at);
        // Taken before the first tap, and only to prove that the item is well away from its rest.
        // The tap on the item itself reads its box again, because the item may move on while the
        // first tap is handled.
        const Vec2 now = chooser()->item(c.item)->getPosition();
        ASSERT_GT(distance(now, c.rest), 45) << c.kind->name << " " << c.item << " has not moved";
        tap(c.rest);
        EXPECT_NE(CustomVar::itemSelected, c.item) << c.kind->name << " " << c.item << " chosen where it was";
        // Must be fatal: had some other item been chosen there, the chooser would be gone and
        // chooser() null on the next line.
        ASSERT_TRUE(stayed(0));
        EXPECT_FALSE(chooser()->isFrozen());
        tap(words_test::centre(chooser()->item(c.item)->boundingBox()));
        EXPECT_EQ(CustomVar::itemSelected, c.item) << c.kind->name << " " << c.item;
    }
}

TEST_F(Chooser, ATouchOnAFruitsLegOrShadowDoesNothing) {
    ScenePlay05PilihBuah* fruits = dynamic_cast<ScenePlay05PilihBuah*>(open(kFruits));
    ASSERT_NE(fruits, nullptr);
    CustomVar::itemSelected = 0;
    seconds(1.0);
    for (int n = 1; n <= ScenePlay05PilihBuah::kItemCount; ++n) {
        for (kapur::Sprite* part : {fruits->rightLeg(n), fruits->leftLeg(n), fruits->shadow(n)}) {
            const Vec2 at = part->getPosition();
            // A precondition, checked anew before each tap since the fruits jump: if a body
            // covered this point, the tap would choose it and prove nothing about the part.
            for (int body = 1; body <= ScenePlay05PilihBuah::kItemCount; ++body) {
                ASSERT_FALSE(fruits->item(body)->boundingBox().contains(at)) << "the stand-in art must keep bodies off "
                                                                             << part->describeName() << " " << n;
            }
            tap(at);
            ASSERT_TRUE(stayed(0)) << part->describeName() << " of item " << n;
        }
    }
    // A control: the silence above would mean little if touches were not reaching the scene at
    // all.
    tap(ScenePlay05PilihBuah::bodyPosition(5));
    EXPECT_EQ(CustomVar::itemSelected, 5) << "the bodies themselves are touchable";
}

// Every chooser shows, as item n, the picture that word writing shows for item n.
TEST_F(Chooser, EachItemShowsThePictureOfItsWord) {
    for (const ChooserKind* kind : kAllChoosers) {
        ItemChooser* scene = open(*kind);
        // The counts must match first, because the loop looks up a word for each item number and
        // reads its picture straight away.
        ASSERT_EQ(scene->itemCount(), wordCount(kind->module));
        for (int n = 1; n <= scene->itemCount(); ++n) {
            EXPECT_EQ(scene->item(n)->describeName(), findWord(kind->module, n)->itemPicture) << kind->name << " " << n;
        }
    }
}

}  // namespace
