// Uppercase letter writing run headless: injected touches, the director stepped at 60 fps.
#include <vector>

#include "CustomVar.h"
#include "SceneMenu.h"
#include "ScenePlay02DialogPilihHuruf.h"
#include "ScenePlay02MenulisHurufBesar.h"
#include "kapur/menu.h"
#include "kapur/sprite.h"
#include "letter_writing_harness.h"

namespace {

using kapur::Vec2;

// Resting places of the buttons, in design points with y growing upward. They hold only after the
// 1 s opening, so a test must wait that out before tapping them.
const Vec2 kHome{85, 702};
const Vec2 kChooser{937, 702};
const Vec2 kNext{949, 384};
const Vec2 kPrevious{71, 382};
const Vec2 kOffPanel{60, 60};
const Vec2 kTransparentHole{512, 186};  // the stand-in blank letter's one transparent spot

using WritingScene = canvas_test::LetterWritingTest<ScenePlay02MenulisHurufBesar>;

TEST_F(WritingScene, TheOpeningSecondShowsNoLetterAndTakesNoTouch) {
    CustomVar::abjad = 1;
    run(ScenePlay02MenulisHurufBesar::scene());
    ScenePlay02MenulisHurufBesar* layer = scene();
    ASSERT_NE(layer, nullptr);
    EXPECT_TRUE(trace.has("music play sfx/gameplay.ogg loop"));

    seconds(0.5);
    // These points are in the middle of the panel, where a stroke would leave ink once the opening
    // is over, so zero dots here is down to the timing alone.
    stroke({{512, 384}, {520, 390}});
    EXPECT_EQ(layer->canvas().ink()->dotCount(), 0u);
    EXPECT_EQ(judge().strokeIndex(), 0);
    EXPECT_FALSE(trace.has("effect sfx/huruf1.ogg"));
    for (int i = 0; i < 4; ++i) EXPECT_FALSE(layer->canvas().startMarker(i)->isVisible());

    seconds(0.5);
    EXPECT_FALSE(layer->isFrozen());
    EXPECT_TRUE(trace.has("effect sfx/huruf1.ogg"));
    EXPECT_EQ(judge().record().strokeCount, 3);
    // The canvas has four marker and guide slots whatever the letter. A has three strokes, so
    // slots 0 to 2 show and slot 3 stays hidden.
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(layer->canvas().startMarker(i)->isVisible(), i < 3) << "marker " << i + 1;
        EXPECT_EQ(layer->canvas().guide(i)->isVisible(), i < 3) << "guide " << i + 1;
    }
    EXPECT_EQ(layer->canvas().startMarker(0)->getPosition(), (Vec2{453, 551}));
    EXPECT_EQ(layer->canvas().guide(2)->getPosition(), (Vec2{499, 346}));
    EXPECT_FALSE(layer->canvas().mask()->empty());
}

// The button is held as a pointer to its getter, so one row serves both the check before the
// opening and the one after it.
struct ButtonCase {
    const char* name;
    kapur::MenuItemImage* (ScenePlay02MenulisHurufBesar::*button)() const;
    Vec2 from;
    Vec2 at;
};

// The buttons are not a mirror of each other: Previous rests 2 points lower than Next and 4
// points nearer its edge.
TEST_F(WritingScene, TheButtonsComeIn712PointsToTheirOwnPlaces) {
    // Home and the chooser button come in diagonally, Next and Previous level. For Home, 85 - 712
    // = -627 and 702 + 712 = 1414.
    const ButtonCase cases[] = {
        {"Home", &ScenePlay02MenulisHurufBesar::homeButton, {-627, 1414}, kHome},
        {"chooser", &ScenePlay02MenulisHurufBesar::chooserButton, {1649, 1414}, kChooser},
        {"Next", &ScenePlay02MenulisHurufBesar::nextButton, {1661, 384}, kNext},
        {"Previous", &ScenePlay02MenulisHurufBesar::previousButton, {-641, 382}, kPrevious},
    };
    CustomVar::abjad = 1;
    run(ScenePlay02MenulisHurufBesar::scene());
    ScenePlay02MenulisHurufBesar* layer = scene();
    ASSERT_NE(layer, nullptr);
    // Checked before any time has been run, while the buttons are still at their starting places.
    for (const ButtonCase& c : cases) EXPECT_EQ((layer->*c.button)()->getPosition(), c.from) << c.name;
    seconds(1.0);
    for (const ButtonCase& c : cases) EXPECT_EQ((layer->*c.button)()->getPosition(), c.at) << c.name;
    EXPECT_FLOAT_EQ(layer->chooserButton()->getScale(), 0.5f);
    EXPECT_EQ(layer->writingPanel()->getPosition(), (Vec2{512, 384}));
    EXPECT_EQ(layer->canvas().letterImage()->describeName(), "gfx/HurufBesarBlank1.png");
}

TEST_F(WritingScene, ATouchBeginningOffThePanelDrawsNothingButEndsAStroke) {
    open(1);
    press(kOffPanel);
    drag({512, 384});
    EXPECT_EQ(inkDots(), 0u) << "the stroke never began, so its moves draw nothing either";
    lift({512, 384});
    // The lift is judged even though no stroke began: the index goes from 0 to 1 with no
    // checkpoint passed, which makes the letter wrong.
    EXPECT_EQ(judge().strokeIndex(), 1);
    EXPECT_TRUE(judge().wrong());
}

TEST_F(WritingScene, LeavingThePanelMidStrokeKeepsDrawingAndJudging) {
    open(1);
    const std::vector<Vec2> points = rightStroke(0);
    press(points[0]);
    drag({1000, 740});  // off the panel and off the letter: drawn, never judged wrong
    drag({5, 5});
    // One dot for the press and one for each of the two drags: the ink follows the samples and
    // does not fill the long gaps between them.
    EXPECT_EQ(inkDots(), 3u);
    for (size_t i = 1; i < points.size(); ++i) drag(points[i]);
    EXPECT_EQ(judge().checkpointIndex(), 3) << "checkpoints still count after the finger came back";
    lift(points.back());
    EXPECT_FALSE(judge().wrong());
    EXPECT_EQ(judge().strokeIndex(), 1);
}

TEST_F(WritingScene, ARightLetterIsPraisedAndTheNextFollowsAfter275Seconds) {
    open(1);
    traceRight();
    ScenePlay02MenulisHurufBesar* layer = scene();
    EXPECT_TRUE(layer->isFrozen());
    // The number moves on as soon as the last stroke is judged right, while the screen and the
    // judge still hold letter 1 until the feedback ends.
    EXPECT_EQ(CustomVar::abjad, 2);
    EXPECT_EQ(trace.count("effect sfx/huruf1.ogg"), 2) << "once at the set-up, once as praise";
    EXPECT_GT(inkDots(), 0u) << "the ink stays during the feedback";

    // Each framesUntil counts from where the one before stopped, so the sums below run from the
    // end of the tracing: 30 frames is 0.5 s, 75 is 1.25 s and 165 is 2.75 s.
    const int toStar = framesUntil([&] { return trace.has("effect sfx/star.ogg"); });
    EXPECT_NEAR(toStar, 30, 2);
    EXPECT_EQ(layer->canvas().rightCharacter()->getOpacity(), 255);
    const int toPraise = framesUntil([&] {
        for (const std::string& line : trace.lines) {
            // A match at position 0 is a prefix test, so the rest of the praise sound's name does
            // not matter.
            if (line.rfind("effect sfx/apresiasi", 0) == 0) return true;
        }
        return false;
    });
    EXPECT_NEAR(toStar + toPraise, 75, 2);
    const int toNext = framesUntil([&] { return trace.has("effect sfx/huruf2.ogg"); });
    EXPECT_NEAR(toStar + toPraise + toNext, 165, 2);

    EXPECT_FALSE(layer->isFrozen());
    EXPECT_EQ(inkDots(), 0u);
    EXPECT_EQ(judge().strokeIndex(), 0);
    EXPECT_EQ(judge().record().strokeCount, 3) << "B has three strokes";
}

TEST_F(WritingScene, AWrongLetterComesBackCleanAfter11Seconds) {
    open(1);
    traceWrong();
    EXPECT_TRUE(scene()->isFrozen());
    EXPECT_TRUE(trace.has("effect sfx/salah.ogg"));
    EXPECT_EQ(CustomVar::abjad, 1);
    // The letter's sound plays at each set-up. The first was at the opening, so the second marks
    // the letter coming back, 66 frames or 1.1 s later.
    const int toAgain = framesUntil([&] { return trace.count("effect sfx/huruf1.ogg") == 2; });
    EXPECT_NEAR(toAgain, 66, 2);
    EXPECT_FALSE(scene()->isFrozen());
    EXPECT_EQ(inkDots(), 0u);
    EXPECT_EQ(judge().strokeIndex(), 0);
    EXPECT_FALSE(judge().wrong());
    EXPECT_FALSE(trace.has("effect sfx/star.ogg"));
}

TEST_F(WritingScene, OneTransparentSampleMakesTheLetterWrongOnlyAtTheEnd) {
    open(1);
    std::vector<Vec2> first = rightStroke(0);
    // The hole goes in after the start marker, so the stroke still begins in the right place and
    // meets its checkpoints in order. Only the transparent sample can make it wrong, and the two
    // right strokes that follow must not undo that.
    first.insert(first.begin() + 1, kTransparentHole);
    stroke(first);
    EXPECT_TRUE(judge().wrong());
    EXPECT_FALSE(scene()->isFrozen()) << "no verdict before the last stroke";
    stroke(rightStroke(1));
    stroke(rightStroke(2));
    EXPECT_TRUE(trace.has("effect sfx/salah.ogg"));
}

TEST_F(WritingScene, AfterZComesA) {
    open(26);
    traceRight();
    EXPECT_EQ(CustomVar::abjad, 1);
    seconds(2.8);
    // The scene opened at 26, so this sound can only come from setting up A; 2.8 s just covers the
    // 2.75 s feedback.
    EXPECT_TRUE(trace.has("effect sfx/huruf1.ogg"));
}

TEST_F(WritingScene, TouchesDuringTheFeedbackChangeNothing) {
    for (bool right : {true, false}) {
        open(3);
        if (right) {
            traceRight();
        } else {
            traceWrong();
        }
        const int strokes = judge().record().strokeCount;
        const size_t ink = inkDots();
        stroke({{512, 384}, {520, 400}});
        tap({400, 300});
        // After the last stroke the index equals the stroke count. A touch judged during the
        // feedback would push it past that.
        EXPECT_EQ(judge().strokeIndex(), strokes) << (right ? "right" : "wrong");
        EXPECT_EQ(inkDots(), ink) << (right ? "right" : "wrong");
        EXPECT_EQ(trace.count("effect sfx/salah.ogg"), right ? 0 : 1);
    }
}

struct StepCase {
    int letter;
    Vec2 button;
    int expected;
};

TEST_F(WritingScene, NextAndPreviousWrapAndResetTheLetterMidTrace) {
    const StepCase cases[] = {
        {1, kPrevious, 26}, {26, kNext, 1}, {5, kNext, 6}, {5, kPrevious, 4},
    };
    for (const StepCase& c : cases) {
        open(c.letter);
        std::vector<Vec2> bad = rightStroke(0);
        // Traced backwards, so the letter is already wrong and the stroke index has moved on:
        // there is state for the button to clear.
        stroke({bad.rbegin(), bad.rend()});
        // The modulo keeps the stroke number valid for a letter with a single stroke: 1 % 1 is 0,
        // while 1 % 3 is 1.
        press(rightStroke(1 % judge().record().strokeCount)[0], 2);  // a second finger still down
        ASSERT_TRUE(judge().wrong());
        ASSERT_GT(inkDots(), 0u);

        tap(c.button);
        EXPECT_EQ(CustomVar::abjad, c.expected) << "from " << c.letter;
        EXPECT_FALSE(scene()->isFrozen());
        EXPECT_EQ(inkDots(), 0u);
        EXPECT_EQ(judge().strokeIndex(), 0);
        EXPECT_EQ(judge().checkpointIndex(), 0);
        EXPECT_FALSE(judge().wrong());
        EXPECT_TRUE(trace.has("effect sfx/huruf" + std::to_string(c.expected) + ".ogg"));
        // Lifted only after the checks, since a lift can end a stroke and would disturb the index
        // they read.
        lift({0, 0}, 2);
    }
}

TEST_F(WritingScene, EveryButtonIsIgnoredSilentlyDuringTheFeedback) {
    for (Vec2 button : {kHome, kChooser, kNext, kPrevious}) {
        open(1);
        traceWrong();
        // Drops the opening's letter sound, so the single one counted at the end is the set-up
        // that follows the feedback.
        trace.lines.clear();
        tap(button);
        EXPECT_FALSE(trace.has("effect sfx/touch.ogg"));
        EXPECT_EQ(CustomVar::abjad, 1);
        frames(1);
        EXPECT_EQ(runningLayer<ScenePlay02MenulisHurufBesar>(), scene());
        seconds(1.2);
        EXPECT_TRUE(trace.has("effect sfx/huruf1.ogg")) << "the feedback ran to its end";
        EXPECT_EQ(trace.count("effect sfx/huruf1.ogg"), 1);
    }
}

TEST_F(WritingScene, TheChooserButtonLeavesAtOnceBetweenStrokes) {
    open(1);
    stroke(rightStroke(0));
    tap(kChooser);
    EXPECT_TRUE(trace.has("effect sfx/touch.ogg"));
    EXPECT_TRUE(trace.has("music stop"));
    // A replacement waits for the next frame, so the chooser cannot be found before this step.
    frames(1);
    EXPECT_NE(runningLayer<ScenePlay02DialogPilihHuruf>(), nullptr);
    EXPECT_FALSE(trace.has("effect sfx/salah.ogg"));
    EXPECT_FALSE(trace.has("effect sfx/star.ogg"));
}

TEST_F(WritingScene, HomeClosesWithCleanInkAndHiddenLetter) {
    open(1);
    stroke(rightStroke(0));
    stroke(rightStroke(1));
    const std::vector<Vec2> last = rightStroke(2);
    // Two strokes are done, so the index is 2 and this finger holds the third and last. Home is
    // then tapped with the default finger while this one is still down.
    press(last[0], 2);  // a second finger is tracing the last stroke when Home is pressed
    ScenePlay02MenulisHurufBesar* layer = scene();
    layer->retain();  // the menu replaces it at the tap; what it left behind is read after
    tap(kHome);
    frames(1);  // the replacement takes effect at the start of the next frame
    EXPECT_NE(runningLayer<SceneMenu>(), nullptr);
    EXPECT_EQ(layer->nextSceneSelector(), 0);
    EXPECT_TRUE(layer->isFrozen());
    EXPECT_EQ(layer->canvas().ink()->dotCount(), 0u);
    EXPECT_FALSE(layer->canvas().letterImage()->isVisible());
    for (int i = 0; i < 4; ++i) EXPECT_FALSE(layer->canvas().startMarker(i)->isVisible());

    for (size_t i = 1; i < last.size(); ++i) drag(last[i], 2);
    lift(last.back(), 2);
    EXPECT_EQ(layer->canvas().ink()->dotCount(), 0u) << "closing takes no touch";
    // Had the lift been judged, the index would have reached 3, A's stroke count, and a verdict
    // would have sounded.
    EXPECT_EQ(layer->canvas().judge().strokeIndex(), 2) << "and ends no stroke: no verdict for the unfinished letter";
    EXPECT_FALSE(trace.has("effect sfx/star.ogg"));
    EXPECT_FALSE(trace.has("effect sfx/salah.ogg"));
    layer->release();
}

// The count goes up when the writing scene opens, not per letter or per chooser visit: writing,
// chooser, writing gives 1, 1, 2.
TEST_F(WritingScene, EachVisitCountsOneUseOfModuleTwo) {
    open(1);
    EXPECT_EQ(store.getInteger("used2", 0), 1);
    tap(kChooser);
    frames(1);
    ASSERT_NE(runningLayer<ScenePlay02DialogPilihHuruf>(), nullptr);
    EXPECT_EQ(store.getInteger("used2", 0), 1) << "the chooser counts nothing";
    // The chooser takes no touch in its first second, and a chosen letter needs 2.4 s to reach the
    // writing scene, hence the two waits.
    seconds(1.0);
    tap(ScenePlay02DialogPilihHuruf::letterPosition(ScenePlay02DialogPilihHuruf::uppercaseLayout(), 4));
    seconds(2.5);
    ASSERT_NE(scene(), nullptr);
    EXPECT_EQ(store.getInteger("used2", 0), 2);
    EXPECT_EQ(CustomVar::abjad, 4);
}

TEST_F(WritingScene, TheBackKeyAndCancelledTouchesDoNothing) {
    open(1);
    kapur::Director::get().handleBackKey();
    frames(2);
    EXPECT_EQ(runningLayer<ScenePlay02MenulisHurufBesar>(), scene());
    EXPECT_FALSE(scene()->isFrozen());

    const std::vector<Vec2> points = rightStroke(0);
    press(points[0]);
    cancel(points[0]);
    // A lift here would have moved the index to 1, so a cancel must be handled apart from a lift.
    EXPECT_EQ(judge().strokeIndex(), 0) << "a cancelled touch ends no stroke";
    // Counted after the cancel, so whatever the cancelled press drew is in both numbers and only
    // new ink could make them differ.
    const size_t ink = inkDots();
    press(kOffPanel, 2);
    drag({512, 384}, 2);
    EXPECT_EQ(inkDots(), ink) << "the cancelled stroke is over: a new touch off the panel draws nothing";
}

}  // namespace
