// The exit question and the farewell run headless: Review, Later and Close, and the end of the
// game two seconds after the farewell is built.
#include <cmath>

#include "GlobalVar.h"
#include "SceneBye.h"
#include "SceneExit.h"
#include "SceneMenu.h"
#include "kapur/menu.h"
#include "kapur/sprite.h"
#include "menu_harness.h"

namespace {

using kapur::Vec2;
using menu_test::SceneTest;

// Taps and steps the exit question and the farewell through counted frames, then checks positions,
// the trace and the running layer. Exit starts the theme before it builds the question and keeps
// the layer, so a test can still read it after the scene has changed; Bye runs the farewell
// directly. A test calls open(), mostly lets the slide finish with settle(), then taps, and looks
// for the next scene only after a further frame. The three points here are where the buttons come
// to rest, so they serve both as tap targets and as the expected end of the slide.
const Vec2 kClose{930, 693};
const Vec2 kLater{130, 720};
const Vec2 kReview{512, 194};

// Which frame of the farewell sheet the sprite shows: 1-4, or 0 for none of them.
int shownFrame(const kapur::Sprite* sprite) {
    // The frame is found by comparing the texture rectangle exactly with each of the four: {330,
    // 0, 330, 350} gives 2, and a rectangle that is only close to it gives 0.
    const kapur::Rect shown = sprite->getTextureRect();
    for (int frame = 1; frame <= 4; ++frame) {
        const kapur::Rect r = SceneBye::frameRect(frame);
        if (shown.x == r.x && shown.y == r.y && shown.width == r.width && shown.height == r.height) return frame;
    }
    return 0;
}

class Exit : public SceneTest {
protected:
    // The exit question as the menu's Back key opens it: the main theme already playing.
    SceneExit* open() {
        // Must come before the scene is built: the tests below count this one start of the theme
        // and check that it plays on.
        GlobalVar::playMainTheme();
        run(SceneExit::scene());
        SceneExit* layer = runningLayer<SceneExit>();
        return layer ? keep(layer) : nullptr;
    }
    // The slide test finds the last part at rest after 0.95 + 0.2 = 1.15 s, so 1.2 s leaves a
    // small margin.
    void settle() { seconds(1.2); }  // every part has slid in
};

TEST_F(Exit, ThePanelSlidesInWhileTheButtonsAlreadyAnswer) {
    SceneExit* layer = open();
    ASSERT_NE(layer, nullptr);
    EXPECT_TRUE(trace.has("host logEvent SceneExit"));
    EXPECT_FALSE(layer->isFrozen()) << "input from the frame after the build";
    EXPECT_GT(layer->panelSprite()->getPositionY(), 900);

    struct Rest {
        kapur::Node* node;
        Vec2 at;
    };
    // The order matters: the checks below use entries 0 and 1 as the parts without a delay, 2 and
    // 3 as the delayed ones.
    const Rest rests[] = {
        {layer->panelSprite(), {512, 384}},
        {layer->closeButton(), kClose},
        {layer->laterButton(), kLater},
        {layer->reviewButton(), kReview},
    };
    seconds(0.95);  // 0.9 s for those without a delay
    EXPECT_EQ(rests[0].node->getPosition(), rests[0].at);
    EXPECT_EQ(rests[1].node->getPosition(), rests[1].at);
    EXPECT_FALSE(rests[2].node->getPosition() == rests[2].at) << "Later is still on its way";
    EXPECT_FALSE(rests[3].node->getPosition() == rests[3].at) << "Review is still on its way";
    seconds(0.2);  // Later waits 0.1 s, Review 0.2 s
    for (const Rest& rest : rests) EXPECT_EQ(rest.node->getPosition(), rest.at);
}

TEST_F(Exit, ReviewAsksForTheRatingPageEachTimeAndStays) {
    SceneExit* layer = open();
    settle();
    tap(kReview);
    tap(kReview);
    EXPECT_EQ(trace.count("host showRate"), 2);
    EXPECT_EQ(runningLayer<SceneExit>(), layer);
    EXPECT_FALSE(layer->isFrozen());
    EXPECT_EQ(trace.count("effect sfx/touch.ogg"), 2);
}

TEST_F(Exit, ReviewThenCloseReturnsToAMenuWhoseThemePlaysOn) {
    SceneExit* layer = open();
    settle();
    tap(kReview);
    tap(kClose);
    EXPECT_EQ(layer->nextSceneSelector(), 1);
    frames(1);
    SceneMenu* menu = runningLayer<SceneMenu>();
    ASSERT_NE(menu, nullptr);
    EXPECT_TRUE(trace.has("host logEvent SceneMenu"));
    // The one start is the one from open(); a menu that started the theme anew would make it 2.
    EXPECT_EQ(trace.count("music play sfx/theme.ogg loop"), 1) << "the theme is not restarted";
    EXPECT_TRUE(sound.isBackgroundMusicPlaying());
    seconds(1.0);
    EXPECT_FALSE(menu->isFrozen());
}

TEST_F(Exit, ReviewThenLaterSaysGoodbyeAndEndsTheGameTwoSecondsLater) {
    open();
    settle();
    tap(kReview);
    tap(kLater);
    frames(1);
    SceneBye* bye = runningLayer<SceneBye>();
    ASSERT_NE(bye, nullptr);
    // Kept because the mascot is read again below, after the game has ended.
    keep(bye);
    EXPECT_TRUE(trace.has("effect sfx/bye.ogg"));
    EXPECT_FALSE(sound.isBackgroundMusicPlaying());
    EXPECT_FALSE(trace.has("host logEvent SceneBye"));

    const int toEnd = framesUntil([] { return kapur::Director::get().hasEnded(); }, 300);
    EXPECT_TRUE(trace.has("end"));
    // 120 frames are two seconds at 60 a second. The distance between two trace entries is used
    // because toEnd starts counting only after the frame run above.
    EXPECT_NEAR(trace.frameOf("end") - trace.frameOf("scene SceneBye"), 120, 2);
    EXPECT_GT(toEnd, 0);
    EXPECT_TRUE(sound.hasEnded());
    EXPECT_EQ(shownFrame(bye->mascotSprite()), 4) << "the last frame shown";
}

TEST_F(Exit, BackDoesNothingOnThePanelOrTheFarewell) {
    SceneExit* layer = open();
    settle();
    back();
    frames(1);
    EXPECT_EQ(runningLayer<SceneExit>(), layer);
    EXPECT_FALSE(layer->isFrozen());
    EXPECT_FALSE(trace.has("effect sfx/touch.ogg"));

    tap(kLater);
    frames(1);
    ASSERT_NE(runningLayer<SceneBye>(), nullptr);
    back();
    tap({512, 384});
    EXPECT_NE(runningLayer<SceneBye>(), nullptr);
    EXPECT_EQ(trace.count("effect sfx/bye.ogg"), 1);
}

class Bye : public SceneTest {};

TEST_F(Bye, TheSheetIsCutIntoFourFramesRowByRow) {
    // Two columns 330 wide and two rows 350 high make up the 660 x 700 sheet, so frame 3 starts
    // the second row at {0, 350}.
    const Vec2 origins[] = {{0, 0}, {330, 0}, {0, 350}, {330, 350}};
    for (int frame = 1; frame <= 4; ++frame) {
        const kapur::Rect r = SceneBye::frameRect(frame);
        EXPECT_EQ((Vec2{r.x, r.y}), origins[frame - 1]) << frame;
        EXPECT_EQ((Vec2{r.width, r.height}), (Vec2{330, 350})) << frame;
    }
}

TEST_F(Bye, TheMascotPopsUpAndWavesTwiceThenStaysOnTheLastFrame) {
    run(SceneBye::scene());
    SceneBye* bye = keep(runningLayer<SceneBye>());
    kapur::Sprite* mascot = bye->mascotSprite();
    EXPECT_EQ(mascot->getPosition(), (Vec2{512, 384}));
    EXPECT_EQ(shownFrame(mascot), 1);
    EXPECT_LT(mascot->getScale(), 0.2f) << "it pops up from nothing";
    // From the build: the pop (0.5 s), then frames 1, 2, 3, 4, 1, 2, 3, 4 of 0.1 s each.
    struct Moment {
        double at;  // seconds after the build
        int frame;
    };
    // Each moment but the last lies in the middle of a 0.1 s step, 0.05 s from either change: 0.65
    // is 0.5 for the pop, 0.1 for frame 1 and half of frame 2. The last, 1.9, is long after the
    // waving stops at 1.3 and just before the end at 2.
    const Moment moments[] = {{0.55, 1}, {0.65, 2}, {0.75, 3}, {0.85, 4}, {0.95, 1},
                              {1.05, 2}, {1.15, 3}, {1.25, 4}, {1.9, 4}};
    // One frame counts as already spent when the scene starts, so the first wait is 0.55 - 1/60 s.
    double now = 1.0 / 60;
    for (const Moment& moment : moments) {
        seconds(moment.at - now);
        now = moment.at;
        EXPECT_FLOAT_EQ(mascot->getScale(), 1.0f);
        EXPECT_EQ(shownFrame(mascot), moment.frame) << "at " << moment.at << " s";
    }
    EXPECT_FALSE(kapur::Director::get().hasEnded());
    seconds(0.15);
    EXPECT_TRUE(kapur::Director::get().hasEnded());
}

TEST_F(Bye, AMissingSheetShowsNothingAndStillEndsTheGame) {
    kapur::setAssetRoot("/nonexistent");
    run(SceneBye::scene());
    ASSERT_NE(runningLayer<SceneBye>(), nullptr);
    EXPECT_GT(framesUntil([] { return kapur::Director::get().hasEnded(); }, 200), 0);
}

}  // namespace
