// The lowercase chooser opens lowercase writing at the letter chosen last: input stays open
// while a chosen letter flies, so a later letter wins and Close still leads to the menu.
#include <string>

#include "CharacterTables.h"
#include "SceneMenu.h"
#include "ScenePlay03DialogPilihHuruf.h"
#include "kapur/sprite.h"
#include "lowercase_fixture.h"

namespace {

using kapur::Vec2;
using lower_test::LowercaseTest;

// Taps letters in the chooser and steps frames until another layer runs, then reads the outcome
// from the trace, the judge, CustomVar::abjad and the store. Each case begins with openChooser,
// which purges the director, clears the trace and resets the letter to 1, so that nothing from the
// case before is counted. It then lets one second pass before the first touch.
class LowercaseChooserToWriting : public LowercaseTest {
protected:
    ScenePlay03DialogPilihHuruf* openChooser() {
        kapur::Director::get().purge();
        trace.lines.clear();
        CustomVar::abjad = 1;
        run(ScenePlay03DialogPilihHuruf::scene());
        seconds(1.0);
        return runningLayer<ScenePlay03DialogPilihHuruf>();
    }
    static Vec2 letterAt(int number) {
        return ScenePlay03DialogPilihHuruf::letterPosition(ScenePlay03DialogPilihHuruf::lowercaseLayout(), number);
    }
};

TEST_F(LowercaseChooserToWriting, TheChosenLetterIsSetUpInLowercaseWriting) {
    ASSERT_NE(openChooser(), nullptr);
    tap(letterAt(23));  // w, the one letter with four strokes
    const int toWriting = framesUntil([&] { return scene() != nullptr; }, 200);
    // The tap itself takes 2 frames, which framesUntil does not see; 2.4 s at 60 frames a second
    // is 144.
    EXPECT_NEAR(toWriting + 2, 144, 3) << "2.4 s after the touch";
    seconds(1.0);
    EXPECT_TRUE(trace.has("effect sfx/huruf23.ogg"));
    EXPECT_EQ(judge().record().strokeCount, 4);
    EXPECT_EQ(scene()->canvas().letterImage()->describeName(), "gfx/HurufKecilBlank23.png");
}

TEST_F(LowercaseChooserToWriting, ALetterTouchedDuringTheFlightWins) {
    struct LaterCase {
        int first;
        double after;  // seconds into the first flight
        int later;
    };
    // Each second touch comes well inside the 2.4 s between a touch and the writing scene.
    const LaterCase cases[] = {{2, 0.9, 20}, {1, 0.2, 26}, {15, 1.3, 7}};
    for (const LaterCase& c : cases) {
        ASSERT_NE(openChooser(), nullptr);
        tap(letterAt(c.first));
        seconds(c.after);
        tap(letterAt(c.later));
        ASSERT_GT(framesUntil([&] { return scene() != nullptr; }, 200), 0) << c.first << " then " << c.later;
        EXPECT_EQ(trace.count("scene ScenePlay03MenulisHurufKecil"), 1) << "one writing scene";
        // The letter's name is spoken once the writing scene's opening second is over, so the
        // sound checks have to wait for it.
        seconds(1.0);
        EXPECT_EQ(CustomVar::abjad, c.later);
        EXPECT_TRUE(trace.has("effect sfx/huruf" + std::to_string(c.later) + ".ogg")) << c.first << " then " << c.later;
        EXPECT_FALSE(trace.has("effect sfx/huruf" + std::to_string(c.first) + ".ogg"));
        EXPECT_EQ(judge().record().strokeCount, hurufKecilRecord(c.later).strokeCount);
    }
}

TEST_F(LowercaseChooserToWriting, CloseDuringTheFlightGoesToTheMenuAndNeverToWriting) {
    // Early, a little later and past the middle of the 2.4 s flight.
    for (double after : {0.1, 0.4, 1.4}) {
        ASSERT_NE(openChooser(), nullptr);
        tap(letterAt(5));
        seconds(after);
        tap(ScenePlay03DialogPilihHuruf::lowercaseLayout().closePosition);
        ASSERT_GT(framesUntil([&] { return runningLayer<SceneMenu>() != nullptr; }, 200), 0) << after;
        // A further second in the menu gives a flight that was not cancelled time to show itself.
        seconds(1.0);
        EXPECT_FALSE(trace.has("scene ScenePlay03MenulisHurufKecil")) << after;
        // Lowercase writing adds to this counter on each visit, so 0 confirms that it was never
        // opened.
        EXPECT_EQ(store.getInteger("used3", 0), 0) << after;
        EXPECT_NE(runningLayer<SceneMenu>(), nullptr) << after;
    }
}

}  // namespace
