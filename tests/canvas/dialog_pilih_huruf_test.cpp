// The two letter choosers run headless: the grid, the flight of a chosen letter, and how each
// twin treats input during that flight.
#include "CustomVar.h"
#include "SceneMenu.h"
#include "ScenePlay02DialogPilihHuruf.h"
#include "ScenePlay02MenulisHurufBesar.h"
#include "ScenePlay03DialogPilihHuruf.h"
#include "kapur/sprite.h"
#include "scene_harness.h"

namespace {

using canvas_test::SceneTest;
using kapur::Vec2;

// Both twins run through this one fixture: the tests pass a lowercase flag, and open, layout and
// letterAt turn it into the matching scene and table. The lowercase layer is also read through the
// uppercase type, so it must stay reachable as one. Since open starts from a purged director and
// an empty trace, one test can visit both twins in a loop.
class Chooser : public SceneTest {
protected:
    // Opens a chooser; `waitOpening` waits out its 1 s opening.
    ScenePlay02DialogPilihHuruf* open(bool lowercase, bool waitOpening = true) {
        kapur::Director::get().purge();
        trace.lines.clear();
        // The opening test taps letter 2, so a touch that got through too early would show as a
        // changed number.
        CustomVar::abjad = 1;
        run(lowercase ? ScenePlay03DialogPilihHuruf::scene() : ScenePlay02DialogPilihHuruf::scene());
        if (waitOpening) seconds(1.0);
        return chooser();
    }
    ScenePlay02DialogPilihHuruf* chooser() const { return runningLayer<ScenePlay02DialogPilihHuruf>(); }
    static const LetterChooserLayout& layout(bool lowercase) {
        return lowercase ? ScenePlay03DialogPilihHuruf::lowercaseLayout() : ScenePlay02DialogPilihHuruf::uppercaseLayout();
    }
    static Vec2 letterAt(bool lowercase, int number) {
        return ScenePlay02DialogPilihHuruf::letterPosition(layout(lowercase), number);
    }
    // Design points wide, unturned: the pictures (stand-ins of 400 pixels here) are shown 90
    // points wide at rest and 150 once chosen, whatever their pixel size.
    static float shownWidth(const kapur::Sprite* letter) {
        // With the 400 pixel pictures, 90 points at rest is a scale of 0.225 and 150 points a
        // scale of 0.375.
        return letter->getScale() * letter->getContentSize().width;
    }
};

TEST_F(Chooser, TheGridMatchesTheLayoutTables) {
    struct GridCase {
        bool lowercase;
        int number;
        Vec2 at;
    };
    // Mostly row ends, which fix the spacing. Uppercase 1 to 7 span 612 points, six steps of 102;
    // the last row has only five letters and is centred, 308 and 716 averaging 512.
    const GridCase cases[] = {
        {false, 1, {205, 532}},  {false, 7, {817, 532}},  {false, 8, {205, 433}},  {false, 21, {817, 335}},
        {false, 22, {308, 236}}, {false, 26, {716, 236}}, {true, 1, {171, 548}},   {true, 14, {855, 442}},
        {true, 15, {171, 330}},  {true, 22, {285, 221}},  {true, 24, {511, 221}},  {true, 26, {737, 221}},
    };
    for (const GridCase& c : cases) {
        EXPECT_EQ(letterAt(c.lowercase, c.number), c.at) << (c.lowercase ? "lower " : "upper ") << c.number;
    }
}

TEST_F(Chooser, TheOpeningPlaysTheTitleAndTakesNoInput) {
    for (bool lowercase : {false, true}) {
        ScenePlay02DialogPilihHuruf* layer = open(lowercase, false);
        ASSERT_NE(layer, nullptr);
        EXPECT_TRUE(trace.has(lowercase ? "effect sfx/title_menulis_huruf_kecil.ogg"
                                        : "effect sfx/title_menulis_huruf_besar.ogg"));
        EXPECT_TRUE(trace.has("music play sfx/theme.ogg loop"));
        seconds(0.7);
        // Both taps fall 0.7 s into the opening. Selector 0 is also what a close leaves behind, so
        // it is the unfrozen layer at the end that shows the close tap was dropped.
        tap(letterAt(lowercase, 2));
        tap(layout(lowercase).closePosition);
        EXPECT_EQ(CustomVar::abjad, 1);
        EXPECT_EQ(layer->nextSceneSelector(), 0);
        EXPECT_FALSE(trace.has("effect sfx/touch.ogg"));
        seconds(0.3);
        EXPECT_FALSE(layer->isFrozen());
        EXPECT_FLOAT_EQ(shownWidth(layer->letter(2)), 90);
    }
}

TEST_F(Chooser, TouchesBetweenLettersDoNothing) {
    for (bool lowercase : {false, true}) {
        ScenePlay02DialogPilihHuruf* layer = open(lowercase);
        const Vec2 a = letterAt(lowercase, 1);
        const Vec2 b = letterAt(lowercase, 2);
        const Vec2 h = letterAt(lowercase, 8);
        // In uppercase this is x = 256, 51 points from either centre, while a letter 90 points
        // wide reaches only 45 from its own.
        tap({(a.x + b.x) / 2, a.y});  // between A and B
        tap({a.x, (a.y + h.y) / 2});  // between A and H
        tap({512, 384 - 300});        // on the panel's lower edge, below the letters
        EXPECT_FALSE(layer->isFrozen());
        EXPECT_EQ(layer->nextSceneSelector(), 0);
        EXPECT_FALSE(trace.has("effect sfx/touch.ogg"));
    }
}

TEST_F(Chooser, TheChosenLetterFliesToTheMiddleAndTheWritingSceneOpens) {
    ScenePlay02DialogPilihHuruf* layer = open(false);
    tap(letterAt(false, 2));
    EXPECT_EQ(CustomVar::abjad, 2);
    EXPECT_EQ(layer->nextSceneSelector(), 1);
    EXPECT_TRUE(layer->isFrozen());
    EXPECT_EQ(trace.count("effect sfx/touch.ogg"), 1);
    EXPECT_EQ(layer->letter(2)->getZOrder(), 3);

    seconds(1.0);
    EXPECT_NEAR(layer->letter(2)->getPositionX(), 512, 1);
    EXPECT_NEAR(layer->letter(2)->getPositionY(), 384, 1);
    EXPECT_NEAR(shownWidth(layer->letter(2)), 150, 1);

    const int toWriting = framesUntil([&] { return runningLayer<ScenePlay02MenulisHurufBesar>() != nullptr; });
    // Already 60 frames have gone by in the second above, so they are added to the count; 2.4 s at
    // 60 fps is 144 frames.
    EXPECT_NEAR(60 + 2 + toWriting, 144, 3) << "the writing scene comes 2.4 s after the touch";
    EXPECT_TRUE(trace.has("music stop"));
}

// The uppercase layer freezes at the first touch, so the letter, the selector and the sound count
// must all stay as that touch left them until the writing scene opens.
TEST_F(Chooser, UppercaseIgnoresASecondTouchAndCloseDuringTheFlight) {
    ScenePlay02DialogPilihHuruf* layer = open(false);
    tap(letterAt(false, 2));
    seconds(0.3);
    tap(letterAt(false, 10));
    tap(layout(false).closePosition);
    EXPECT_EQ(CustomVar::abjad, 2);
    EXPECT_EQ(layer->nextSceneSelector(), 1);
    EXPECT_EQ(trace.count("effect sfx/touch.ogg"), 1);
    seconds(2.5);
    EXPECT_NE(runningLayer<ScenePlay02MenulisHurufBesar>(), nullptr);
    EXPECT_EQ(CustomVar::abjad, 2);
}

TEST_F(Chooser, LowercaseLetsALaterLetterWin) {
    ScenePlay02DialogPilihHuruf* layer = open(true);
    // The matching release is at the end of the test. Only EXPECT checks lie between, as an ASSERT
    // that failed would return early and leak the layer.
    layer->retain();  // lowercase writing replaces it; what it left behind is read after
    tap(letterAt(true, 2));
    EXPECT_FALSE(layer->isFrozen());
    seconds(0.9);
    tap(letterAt(true, 20));  // t, well away from b's path
    EXPECT_EQ(CustomVar::abjad, 20);
    EXPECT_EQ(layer->letter(20)->getZOrder(), 3);

    // The first flight ends at 1.5 s and closes; the later flight, half way, stops where it was.
    seconds(0.6);
    EXPECT_TRUE(layer->isFrozen());
    const float stoppedScale = layer->letter(20)->getScale();
    // The bounds lie strictly between 90 and 150: the letter has done between a tenth and four
    // fifths of its growth, so it has left its place but not arrived.
    EXPECT_GT(shownWidth(layer->letter(20)), 96);
    EXPECT_LT(shownWidth(layer->letter(20)), 138);
    seconds(1.0);
    EXPECT_FLOAT_EQ(layer->letter(20)->getScale(), stoppedScale);
    // The first flight does the closing, but the letter number is shared state that the second
    // touch has overwritten, so 20 stands.
    EXPECT_EQ(CustomVar::abjad, 20);
    EXPECT_EQ(layer->nextSceneSelector(), 1);
    EXPECT_TRUE(trace.has("music stop")) << "the chooser closed";
    layer->release();
}

TEST_F(Chooser, LowercaseCloseDuringTheFlightGoesToTheMenu) {
    ScenePlay02DialogPilihHuruf* layer = open(true);
    layer->retain();  // the menu replaces it; what it left behind is read after
    tap(letterAt(true, 5));
    seconds(0.4);
    tap(layout(true).closePosition);
    EXPECT_EQ(layer->nextSceneSelector(), 0);
    EXPECT_TRUE(layer->isFrozen());
    // Read straight after the close tap, when the flight has stopped but the exit has hardly moved
    // the letter. Any flight still running would spoil the 900 point sum checked below.
    const Vec2 stoppedAt = layer->letter(5)->getPosition();
    seconds(0.9);
    EXPECT_TRUE(trace.has("music stop"));
    frames(1);
    EXPECT_NE(runningLayer<SceneMenu>(), nullptr);
    EXPECT_EQ(layer->nextSceneSelector(), 0) << "the stopped flight never calls its own closing";
    EXPECT_NEAR(layer->letter(5)->getPositionY(), stoppedAt.y + 900, 1) << "it left with the others";
    layer->release();
}

TEST_F(Chooser, TheBackKeyNeverLeaves) {
    for (bool lowercase : {false, true}) {
        ScenePlay02DialogPilihHuruf* layer = open(lowercase);
        kapur::Director::get().handleBackKey();
        // Two frames give a scene replacement time to take effect, so comparing the layer pointer
        // would catch one.
        frames(2);
        EXPECT_EQ(chooser(), layer);
        EXPECT_FALSE(layer->isFrozen());
    }
}

}  // namespace
