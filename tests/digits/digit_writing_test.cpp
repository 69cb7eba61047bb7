// Digit writing run headless: injected touches, the director stepped at 60 fps.
#include <string>
#include <vector>

#include "CharacterTables.h"
#include "CustomVar.h"
#include "SceneMenu.h"
#include "ScenePlay01MenulisAngka.h"
#include "ScenePlay01MenulisAngkaHasil.h"
#include "TracingCanvas.h"
#include "digits_harness.h"
#include "kapur/dot_node.h"
#include "kapur/menu.h"
#include "kapur/sprite.h"

namespace {

using digits_test::SceneTest;
using kapur::Vec2;

// The point where the tests tap the Home button.
const Vec2 kHome{96, 694};

// Opens the digit scene and reaches into its running layer, so tests can inject strokes and then
// compare the trace, the judge and the keypad lights.
class DigitWriting : public SceneTest {
protected:
    // Opens the scene with `abjadBefore` left over from elsewhere and waits out the opening.
    void open(int abjadBefore = 0) {
        // Set before the scene is built, since building it is what resets the value.
        CustomVar::abjad = abjadBefore;
        run(ScenePlay01MenulisAngka::scene());
        // Counted from the build of the scene; the tracing is unfrozen at 3.9 s and still frozen
        // at 3.8 s.
        until(3.9);
        // A failed ASSERT returns from the function it is in, so this helper has to return void.
        ASSERT_NE(scene(), nullptr);
        ASSERT_FALSE(scene()->isFrozen());
    }
    // Looks the layer up on every call. The result is null once a different scene is running,
    // which the tests use to tell whether the scene was left.
    ScenePlay01MenulisAngka* scene() const { return runningLayer<ScenePlay01MenulisAngka>(); }
    // The reference belongs to the current scene's canvas, so fetch it again rather than keeping
    // it across a scene change.
    const TracingJudge& judge() const { return scene()->canvas().judge(); }
    void traceDigit(int digit, bool right) { traceCharacter(angkaRecord(digit), right); }
    // Reads the ten digit keys in order from 0 to 9; index 0 means unlit and 1 means lit.
    std::vector<unsigned> lightIndices() const {
        std::vector<unsigned> lit;
        for (int d = 0; d < 10; ++d) lit.push_back(scene()->digitLight(d)->getSelectedIndex());
        return lit;
    }
};

TEST_F(DigitWriting, EveryVisitStartsAtZeroAfterItsOpening) {
    // Whatever the last activity left in abjad: a letter, the 10 of a finished visit, nonsense.
    for (int before : {0, 4, 10, 26, -7}) {
        SCOPED_TRACE("abjad before: " + std::to_string(before));
        // The previous visit is removed and its trace lines cleared, so that the frame lookups
        // below find this visit's sounds and not those of the pass before.
        kapur::Director::get().purge();
        trace.clear();
        CustomVar::abjad = before;
        run(ScenePlay01MenulisAngka::scene());
        // Checked before any time passes: the reset belongs to the build and does not wait for the
        // opening to end.
        EXPECT_EQ(CustomVar::abjad, 0);
        ScenePlay01MenulisAngka* layer = scene();
        ASSERT_NE(layer, nullptr);
        EXPECT_TRUE(layer->isFrozen());
        // The title is spoken in the very frame in which the scene was built.
        EXPECT_EQ(trace.frameOf("effect sfx/title_menulis_angka.ogg"), (long long)built);

        // The two waits bracket the end of the opening: still frozen and without a digit at 3.8 s,
        // ready at 3.9 s, when the digit's name is also spoken.
        until(3.8);
        EXPECT_TRUE(layer->isFrozen());
        EXPECT_EQ(layer->canvas().judge().record().strokeCount, 0) << "no digit during the opening";
        until(3.9);
        EXPECT_FALSE(layer->isFrozen());
        EXPECT_DOUBLE_EQ(sinceBuild(trace.frameOf("effect sfx/quest_menulis_angka.ogg")), 0.9);
        EXPECT_DOUBLE_EQ(sinceBuild(trace.frameOf("effect sfx/angka0.ogg")), 3.9);
        EXPECT_EQ(layer->canvas().judge().record().checkpointCounts[0], 5) << "the 0's one stroke";
        EXPECT_EQ(layer->canvas().letterImage()->getPosition(), (Vec2{722, 384}));
        EXPECT_EQ(lightIndices(), std::vector<unsigned>(10, 0u)) << "a new visit starts unlit";
    }
}

TEST_F(DigitWriting, EachVisitCountsOneUseOfModuleOne) {
    for (int visit = 1; visit <= 3; ++visit) {
        run(ScenePlay01MenulisAngka::scene());
        frames(1);
        // The store outlives each purge, so the count grows by one per visit: 1, 2, 3. A reset or
        // a double count would show at once.
        EXPECT_EQ(store.getInteger("used1", 0), visit);
        kapur::Director::get().purge();
    }
    // Visits to this scene must leave the second module's counter alone.
    EXPECT_EQ(store.getInteger("used2", 0), 0);
}

TEST_F(DigitWriting, AStrokeMustBeginOnTheTurnedPanel) {
    open();
    const kapur::Rect box = scene()->writingPanel()->boundingBox();
    // 720 x 560 turned upright at 0.75: 420 wide, 540 high around (722, 384).
    EXPECT_NEAR(box.x, 512, 0.01);
    EXPECT_NEAR(box.width, 420, 0.01);
    EXPECT_NEAR(box.y, 114, 0.01);
    EXPECT_NEAR(box.height, 540, 0.01);
    // The panel ends at x 512 on the left, x 932 on the right and y 654 at the top, so each point
    // misses it by 6 to 8 points. None may leave ink.
    for (const Vec2& off : {Vec2{505, 384}, Vec2{722, 660}, Vec2{940, 384}}) {
        press(off);
        EXPECT_EQ(scene()->canvas().ink()->dotCount(), 0u) << off.x << "," << off.y;
        lift(off);
    }
}

TEST_F(DigitWriting, AWrongDigitLeavesItsLightUnlitAndComesBack) {
    open();
    traceDigit(0, false);
    const long long verdict = trace.frameOf("effect sfx/salah.ogg");
    // The lookup is negative when the sound never played; stopping here keeps the timing below
    // from being measured against such a value.
    ASSERT_GE(verdict, 0);
    EXPECT_EQ(lightIndices(), std::vector<unsigned>(10, 0u));
    seconds(1.1);
    // A wrong verdict does not advance the digit, so the same 0 is set up again.
    EXPECT_EQ(CustomVar::abjad, 0);
    // Once at the end of the opening and once more for the second try.
    EXPECT_EQ(trace.count("effect sfx/angka0.ogg"), 2) << "set up again, name and all";
    EXPECT_NEAR(double(trace.lastFrameOf("effect sfx/angka0.ogg") - verdict) / 60.0, 1.1, digits_test::kOneFrame);
    EXPECT_FALSE(scene()->isFrozen());
    EXPECT_EQ(lightIndices(), std::vector<unsigned>(10, 0u));
}

TEST_F(DigitWriting, ARightDigitLightsItsKeyAndTheNextFollowsWithoutPraise) {
    open();
    ScenePlay01MenulisAngka* layer = scene();
    // Taken before the trace, because a right verdict sets the body moving and its resting place
    // could no longer be read.
    const Vec2 bodyRest = layer->bodySprite()->getPosition();
    traceDigit(0, true);
    // The name was already heard at the opening, so the last occurrence is the one that marks the
    // verdict.
    const long long verdict = trace.lastFrameOf("effect sfx/angka0.ogg");
    EXPECT_TRUE(layer->isFrozen());
    // The value moves on at the verdict itself, well before the next digit appears, so it does not
    // tell which digit is on the canvas.
    EXPECT_EQ(CustomVar::abjad, 1);
    EXPECT_EQ(trace.count("effect sfx/angka0.ogg"), 2) << "the traced digit's name again";
    std::vector<unsigned> expected(10, 0u);
    expected[0] = 1;
    EXPECT_EQ(lightIndices(), expected);

    seconds(0.25);
    EXPECT_LT(layer->bodySprite()->getPositionY(), bodyRest.y) << "the telephone dips";
    // Together with the wait above this is 1.05 s after the verdict, just past the end of the dip
    // and still short of the next digit at 1.75 s.
    seconds(0.8);
    EXPECT_EQ(layer->bodySprite()->getPosition(), bodyRest) << "and is back after 1 s";
    EXPECT_TRUE(layer->digitLight(0)->isVisible()) << "the blink ends shown";

    EXPECT_FALSE(trace.has("effect sfx/angka1.ogg"));
    framesUntil([&] { return trace.has("effect sfx/angka1.ogg"); });
    EXPECT_NEAR(double(trace.frameOf("effect sfx/angka1.ogg") - verdict) / 60.0, 1.75, digits_test::kOneFrame);
    EXPECT_TRUE(trace.has("effect sfx/star.ogg"));
    for (int clip = 1; clip <= 4; ++clip) {
        EXPECT_FALSE(trace.has("effect sfx/apresiasi" + std::to_string(clip) + ".ogg")) << "no praise";
    }
    // The judge now holds the record of digit 1, so the next trace is measured against the new
    // digit.
    EXPECT_EQ(judge().record().strokeCount, angkaRecord(1).strokeCount);
    EXPECT_FALSE(layer->isFrozen());
    EXPECT_EQ(lightIndices(), expected) << "the light stays on";
}

TEST_F(DigitWriting, AfterARightNineTheKeypadPlayOpensWithAbjadTen) {
    open();
    for (int digit = 0; digit <= 9; ++digit) {
        // Makes sure that the expected digit has been set up before it is traced; otherwise one
        // missed step would make the later digits fail in confusing ways.
        ASSERT_EQ(judge().record().strokeCount, angkaRecord(digit).strokeCount) << "digit " << digit;
        traceDigit(digit, true);
        // After the 9 there is no next digit and the scene closes without unfreezing, so waiting
        // would be in vain.
        if (digit < 9) framesUntil([&] { return !scene()->isFrozen(); });
    }
    EXPECT_EQ(lightIndices(), std::vector<unsigned>(10, 1u));
    // The closing leads to the keypad play with 1, where Home leaves the selector at 0.
    EXPECT_EQ(scene()->nextSceneSelector(), 1);
    const long long verdict = trace.lastFrameOf("effect sfx/angka9.ogg");

    // Starts at a value that the scene never sets, so the check below also fails if the keypad
    // play does not open.
    int abjadAtOpening = -1;
    framesUntil([&] {
        if (runningLayer<ScenePlay01MenulisAngkaHasil>()) {
            // Read inside the condition, in the first frame in which the new layer is found,
            // before that scene has had time to change the value.
            abjadAtOpening = CustomVar::abjad;
            return true;
        }
        return false;
    });
    EXPECT_EQ(abjadAtOpening, 10);
    const auto at = [&](const std::string& line) {
        // Searches from the verdict frame onwards, because the star has already sounded for
        // earlier digits. The result is in seconds at 60 frames each.
        return double(trace.frameOf(line, uint64_t(verdict)) - verdict) / 60.0;
    };
    EXPECT_NEAR(at("effect sfx/star.ogg"), 0.5, digits_test::kOneFrame);
    int praised = 0;
    for (int clip = 1; clip <= 4; ++clip) {
        const long long frame = trace.frameOf("effect sfx/apresiasi" + std::to_string(clip) + ".ogg");
        if (frame >= 0) {
            ++praised;
            EXPECT_NEAR(double(frame - verdict) / 60.0, 1.25, digits_test::kOneFrame);
        }
    }
    // Exactly one of the four clips plays. Which one is left open, so the loop accepts any but
    // holds each to the same moment, 1.25 s after the verdict.
    EXPECT_EQ(praised, 1);
    // The closing starts at 1.75 s and takes 0.9 s; the switch happens at the next frame.
    EXPECT_NEAR(at("scene ScenePlay01MenulisAngkaHasil"), 2.65, 2 * digits_test::kOneFrame);
    EXPECT_TRUE(trace.has("music stop"));
}

// A case gives the moment, the verdict caused just before the tap and whether the tap should
// leave. Three cases fall in frozen stretches, and the last is the one where Home works.
TEST_F(DigitWriting, HomeIsIgnoredWhileFrozenAndClosesBetweenStrokes) {
    enum class Verdict { None, Right, Wrong };
    struct Case {
        const char* when;
        double at;        // seconds after the build
        Verdict verdict;  // traced just before Home
        bool leaves;
    };
    const Case cases[] = {
        {"during the opening", 2.0, Verdict::None, false},
        {"during a right verdict", 3.9, Verdict::Right, false},
        {"during a wrong verdict", 3.9, Verdict::Wrong, false},
        {"waiting for the first stroke", 3.9, Verdict::None, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.when);
        kapur::Director::get().purge();
        trace.clear();
        run(ScenePlay01MenulisAngka::scene());
        until(c.at);
        // The tap follows the verdict with no wait, so it falls within the freeze that the verdict
        // starts.
        if (c.verdict != Verdict::None) traceDigit(0, c.verdict == Verdict::Right);
        // Counted just before the tap, so the click check sees only what Home adds: one when it
        // works, none when it is ignored.
        const int touches = trace.count("effect sfx/touch.ogg");
        tap(kHome);
        EXPECT_EQ(trace.count("effect sfx/touch.ogg"), touches + (c.leaves ? 1 : 0));
        EXPECT_EQ(scene()->nextSceneSelector(), 0);
        // The closing takes 0.9 s, so by now a working Home has reached the menu, while an ignored
        // one has left this scene running.
        seconds(0.95);
        EXPECT_EQ(runningLayer<SceneMenu>() != nullptr, c.leaves);
    }
}

TEST_F(DigitWriting, HomeBetweenTwoStrokesClosesWithoutAVerdict) {
    open();
    // Digit 4 has three strokes: get there, then leave after its first.
    for (int digit = 0; digit < 4; ++digit) {
        traceDigit(digit, true);
        // Each right digit freezes the tracing until the next one is set up; a stroke made earlier
        // would not count for it.
        framesUntil([&] { return !scene()->isFrozen(); });
    }
    // One stroke of three leaves the digit unfinished, so the scene is between strokes, not
    // frozen, and Home is open.
    stroke(strokeOf(angkaRecord(4), 0));
    tap(kHome);
    EXPECT_TRUE(scene()->isFrozen());
    EXPECT_EQ(scene()->canvas().ink()->dotCount(), 0u) << "the closing wipes the ink";
    EXPECT_FALSE(scene()->canvas().letterImage()->isVisible());
    seconds(1.0);
    EXPECT_NE(runningLayer<SceneMenu>(), nullptr);
    // Leaving early is not a mistake: the unfinished digit is never judged wrong.
    EXPECT_EQ(trace.count("effect sfx/salah.ogg"), 0);
}

TEST_F(DigitWriting, KeysFlipAndClickButDigitLightsIgnorePresses) {
    open();
    ScenePlay01MenulisAngka* layer = scene();
    // A digit light is disabled: nothing flips and nothing clicks. The touch falls through to
    // the tracing, where, begun off the panel, it ends the 0's only stroke with no checkpoint.
    const int touches = trace.count("effect sfx/touch.ogg");
    tap(layer->digitLight(5)->getPosition());
    EXPECT_EQ(layer->digitLight(5)->getSelectedIndex(), 0u);
    EXPECT_EQ(trace.count("effect sfx/touch.ogg"), touches);
    EXPECT_TRUE(trace.has("effect sfx/salah.ogg"));
    EXPECT_EQ(layer->canvas().ink()->dotCount(), 0u);
    // Waits until the 0 is set up again after that wrong verdict, since the keys click only while
    // the tracing is not frozen.
    seconds(1.1);

    // The other keys flip on every press and click while the tracing is not frozen.
    std::vector<kapur::MenuItemToggle*> keys{layer->keyBintang(), layer->keyDown(), layer->keyPagar(), layer->keyUp()};
    for (kapur::MenuItemToggle* key : keys) {
        tap(key->getPosition());
        EXPECT_EQ(key->getSelectedIndex(), 1u);
        tap(key->getPosition());
        EXPECT_EQ(key->getSelectedIndex(), 0u);
    }
    // Four keys pressed twice each make eight clicks, and every key is back at index 0.
    EXPECT_EQ(trace.count("effect sfx/touch.ogg"), touches + 8);

    // Half a stroke, a key press, the rest of the stroke: the digit is still traced right.
    const std::vector<Vec2> zero = strokeOf(angkaRecord(0), 0);
    press(zero[0]);
    drag(zero[1]);
    drag(zero[2]);
    // A second finger presses the key while the first is still down. The menu claims that touch,
    // so the tracing must neither end the stroke nor take the key's position as part of it.
    tap(layer->keyUp()->getPosition(), 2);
    // Continues with the first finger from the fourth point, so the judge receives one unbroken
    // stroke.
    for (size_t i = 3; i < zero.size(); ++i) drag(zero[i]);
    lift(zero.back());
    EXPECT_EQ(CustomVar::abjad, 1);
    EXPECT_EQ(trace.count("effect sfx/salah.ogg"), 1) << "only the light's touch was wrong";

    // While frozen the key still flips, silently.
    const int clicks = trace.count("effect sfx/touch.ogg");
    // The right verdict has just frozen the tracing. The flip belongs to the toggle and still
    // happens, but the click depends on the freeze and must be missing.
    tap(layer->keyDown()->getPosition());
    EXPECT_EQ(layer->keyDown()->getSelectedIndex(), 1u);
    EXPECT_EQ(trace.count("effect sfx/touch.ogg"), clicks);
}

TEST_F(DigitWriting, TheBackKeyNeverLeaves) {
    open();
    kapur::Director::get().handleBackKey();
    // Longer than the 0.9 s closing, so a departure started by the key would have finished. The
    // frozen check also rules out one that is still under way.
    seconds(1.0);
    EXPECT_NE(scene(), nullptr);
    EXPECT_FALSE(scene()->isFrozen());
}

}  // namespace
