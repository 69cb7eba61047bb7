// The parents' gate: random clues, entering values with A-E and Undo, when Open may be used,
// and the ways out.
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "SceneMenu.h"
#include "ScenePersetujuan.h"
#include "SceneSetting.h"
#include "kapur/menu.h"
#include "kapur/sprite.h"
#include "parents_harness.h"

namespace {

using kapur::Vec2;
using parents_test::SceneTest;

// Where the buttons stand once they have arrived. A tap on one of these points reaches nothing
// while its button is still on the way in, so the tests wait in openGate first. kChoose is indexed
// by value - 1.
const Vec2 kChoose[ScenePersetujuan::kChoices] = {{190, 310}, {350, 310}, {512, 310}, {674, 310}, {836, 310}};
const Vec2 kUndo{856, 502};
const Vec2 kOpen{512, 176};
const Vec2 kClose{939, 694};

class Gate : public SceneTest {
public:  // the table of cases below drives the gate through these
    // Each call builds a gate with newly drawn clues. Answers made from an earlier question() do
    // not fit it, so question() must be read again after every call.
    ScenePersetujuan* openGate() {
        gate = open<ScenePersetujuan>(2.6);  // every part has arrived, Open last at 2.5 s
        return gate;
    }
    // Takes 1 to 5; 0 would read before the array. The value goes in by a real tap, so a disabled
    // button swallows it as it would for a user.
    void choose(int value) { tap(kChoose[value - 1]); }
    void enter(const std::vector<int>& values) {
        for (int value : values) choose(value);
    }
    void undo() { tap(kUndo); }
    std::vector<int> question() const {
        return {gate->questionAt(0), gate->questionAt(1), gate->questionAt(2)};
    }
    // Sums the enabled buttons. Anything but none or all five fails here, so the single bool that
    // is returned speaks for the whole row.
    bool chooseEnabled() const {
        int enabled = 0;
        for (int v = 1; v <= ScenePersetujuan::kChoices; ++v) enabled += gate->chooseButton(v)->isEnabled();
        EXPECT_TRUE(enabled == 0 || enabled == ScenePersetujuan::kChoices) << "A-E change together";
        return enabled == ScenePersetujuan::kChoices;
    }

    ScenePersetujuan* gate = nullptr;
};

// A value other than v.
int other(int v) { return v % ScenePersetujuan::kChoices + 1; }

// The clues are random, so the rule is checked over 300 builds. The range and the unequal first
// two must hold in each one; the spread of values and the repeated third clue just have to turn up
// somewhere among them.
TEST_F(Gate, TheFirstTwoCluesAlwaysDifferAndTheThirdMayRepeatEither) {
    std::set<int> seen;
    int thirdRepeats = 0;
    for (int build = 0; build < 300; ++build) {
        ScenePersetujuan* layer = ScenePersetujuan::create();
        ASSERT_NE(layer, nullptr);
        const int q0 = layer->questionAt(0), q1 = layer->questionAt(1), q2 = layer->questionAt(2);
        ASSERT_NE(q0, q1) << "build " << build;
        for (int place = 0; place < 3; ++place) {
            const int q = layer->questionAt(place);
            ASSERT_GE(q, 1);
            ASSERT_LE(q, 5);
            seen.insert(q);
            EXPECT_EQ(layer->clueSprite(place)->describeName(), "gfx/Quest" + std::to_string(q) + ".png");
            // -1 marks a place that holds no value yet.
            EXPECT_EQ(layer->answerAt(place), -1);
        }
        thirdRepeats += (q2 == q0 || q2 == q1);
        // The layers are made outside any scene, so the pool is emptied each round instead of
        // letting 300 of them gather. The layer must not be used after this.
        kapur::drainAutoreleasePool();
    }
    EXPECT_EQ(seen.size(), 5u) << "every value is asked for";
    EXPECT_GT(thirdRepeats, 0) << "a question such as 3, 5, 3 occurs";
}

TEST_F(Gate, OpenIsUsableOnlyWhileTheThreeValuesMatchInOrder) {
    // Each case builds what to enter from the question q.
    struct Case {
        const char* name;
        // Gets the fixture and the clues as arguments, because the table is written before any
        // gate exists and the clues differ from one gate to the next.
        std::function<void(Gate&, const std::vector<int>& q)> steps;
        bool openEnabled;
    };
    const Case cases[] = {
        {"right values in order", [](Gate& g, const std::vector<int>& q) { g.enter(q); }, true},
        // The first two always differ, so swapping them changes the order.
        {"right values, first two swapped",
         [](Gate& g, const std::vector<int>& q) { g.enter({q[1], q[0], q[2]}); }, false},
        // Equal to the question only if all three were equal, which the first two never are.
        {"right values rotated", [](Gate& g, const std::vector<int>& q) { g.enter({q[1], q[2], q[0]}); }, false},
        {"two right values only", [](Gate& g, const std::vector<int>& q) { g.enter({q[0], q[1]}); }, false},
        {"right three, Undo, wrong third",
         [](Gate& g, const std::vector<int>& q) {
             // Open is already enabled at this point, so the case shows that Undo and a wrong
             // value take that back. For the question 3, 5, 3 the places end as 3, 5, 4.
             g.enter(q);
             g.undo();
             g.choose(other(q[2]));
         },
         false},
        {"wrong third, Undo, right third",
         [](Gate& g, const std::vector<int>& q) {
             g.enter({q[0], q[1], other(q[2])});
             g.undo();
             g.choose(q[2]);
         },
         true},
        {"right three, Undo all, right three again",
         [](Gate& g, const std::vector<int>& q) {
             // Goes from full to empty and back, which fails if any Undo leaves a value or the
             // count behind.
             g.enter(q);
             g.undo();
             g.undo();
             g.undo();
             g.enter(q);
         },
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_NE(openGate(), nullptr);
        // Read after the gate is opened and before the steps, which build their entries from it.
        const std::vector<int> q = question();
        c.steps(*this, q);
        EXPECT_EQ(gate->openButton()->isEnabled(), c.openEnabled);
        // The disabled image has to change together with the button's state, or the padlock would
        // contradict what a press does.
        EXPECT_EQ(gate->openButton()->disabledImage()->isVisible(), !c.openEnabled) << "the grey padlock shows";
    }
}

TEST_F(Gate, ThreeValuesDisableAToEWhateverTheyAreAndUndoEnablesThemAgain) {
    // Fixed entries, whatever the question is: what disables A-E is the number of values, not
    // whether they are right. Two of the entries repeat a value.
    const std::vector<std::vector<int>> entries = {{1, 1, 1}, {5, 4, 3}, {2, 5, 2}};
    for (const std::vector<int>& entry : entries) {
        ASSERT_NE(openGate(), nullptr);
        enter({entry[0], entry[1]});
        EXPECT_TRUE(chooseEnabled());
        choose(entry[2]);
        EXPECT_EQ(gate->answerCount(), 3);
        EXPECT_FALSE(chooseEnabled());
        EXPECT_EQ(gate->lastValue(), entry[2]);
        // Clears the sounds of the three values, so that a sound found below could only come from
        // the press on the disabled button.
        trace.clear();
        choose(other(entry[2]));  // a press on a disabled button enters nothing
        EXPECT_EQ(gate->answerCount(), 3);
        EXPECT_FALSE(trace.has("effect sfx/touch.ogg"));
        undo();
        EXPECT_EQ(gate->answerCount(), 2);
        EXPECT_TRUE(chooseEnabled());
        EXPECT_EQ(gate->answerAt(2), -1);
        EXPECT_FALSE(gate->answerSprite(2)->isVisible());
    }
}

TEST_F(Gate, EachValueShowsItsAnswerImageInTheNextPlace) {
    ASSERT_NE(openGate(), nullptr);
    EXPECT_FALSE(gate->undoButton()->isVisible());
    // 4 comes twice, which shows that a place gets its own image and that a value already used may
    // be entered again.
    enter({4, 2, 4});
    for (int place = 0; place < 3; ++place) {
        const int value = place == 1 ? 2 : 4;
        EXPECT_EQ(gate->answerAt(place), value);
        EXPECT_TRUE(gate->answerSprite(place)->isVisible());
        EXPECT_EQ(gate->answerSprite(place)->describeName(), "gfx/Text" + std::to_string(value) + ".png");
    }
    EXPECT_EQ(trace.count("effect sfx/touch.ogg"), 3);
}

TEST_F(Gate, UndoAfterTheFirstValueHidesUndoAndEmptiesThePlace) {
    ASSERT_NE(openGate(), nullptr);
    choose(3);
    EXPECT_TRUE(gate->undoButton()->isVisible());
    undo();
    EXPECT_EQ(gate->answerCount(), 0);
    EXPECT_EQ(gate->answerAt(0), -1);
    EXPECT_FALSE(gate->undoButton()->isVisible());
    EXPECT_FALSE(gate->answerSprite(0)->isVisible());
    EXPECT_TRUE(chooseEnabled());
    // Goes to the same point as before. Without the hidden button ignoring it, the count could
    // drop below 0.
    undo();  // hidden: nothing to take back, the count stays at 0
    EXPECT_EQ(gate->answerCount(), 0);
}

TEST_F(Gate, PressesDuringTheOpeningSecondDoNothing) {
    // Everything is frozen for the first second. 0.85 s is inside it, and the further 0.2 s below
    // ends at 1.05 s, just past it.
    gate = open<ScenePersetujuan>(0.85);  // the gate panel and Undo have not appeared yet
    ASSERT_NE(gate, nullptr);
    EXPECT_TRUE(gate->isFrozen());
    choose(1);
    choose(2);
    // Close is refused as well, so the screen cannot be left before it has opened.
    tap(kClose);
    EXPECT_EQ(gate->answerCount(), 0);
    EXPECT_EQ(runningLayer<ScenePersetujuan>(), gate);
    EXPECT_FALSE(trace.has("effect sfx/touch.ogg"));
    seconds(0.2);
    EXPECT_FALSE(gate->isFrozen());
}

TEST_F(Gate, BackDoesNothingAndCloseReturnsToTheMenu) {
    ASSERT_NE(openGate(), nullptr);
    back();
    seconds(1.0);
    EXPECT_EQ(runningLayer<ScenePersetujuan>(), gate);
    // Back must not start the way out either: a frozen gate would be one that is already leaving.
    EXPECT_FALSE(gate->isFrozen());

    tap(kClose);
    EXPECT_TRUE(gate->isFrozen());
    // The selector is set at the press and the scene changes later: 0 leads to the menu, 1 to the
    // settings. The checks at 0.8 s and 1.0 s lie on either side of the 0.9 s flight.
    EXPECT_EQ(gate->nextSceneSelector(), 0);
    seconds(0.8);
    EXPECT_EQ(runningLayer<ScenePersetujuan>(), gate) << "the parts fly off for 0.9 s first";
    seconds(0.2);
    EXPECT_NE(runningLayer<SceneMenu>(), nullptr);
}

TEST_F(Gate, TheRightAnswerOpensTheSettingsWithTheThemePlayingOn) {
    ASSERT_NE(openGate(), nullptr);
    EXPECT_EQ(trace.count("music play sfx/theme.ogg loop"), 1);
    // The entry is still empty, so this press must neither freeze the gate nor choose a next
    // scene.
    tap(kOpen);  // still disabled
    EXPECT_FALSE(gate->isFrozen());
    enter(question());
    tap(kOpen);
    EXPECT_EQ(gate->nextSceneSelector(), 1);
    seconds(1.0);
    EXPECT_NE(runningLayer<SceneSetting>(), nullptr);
    // The trace has not been cleared since the gate was opened, so the one start counted here
    // covers both screens.
    EXPECT_EQ(trace.count("music play sfx/theme.ogg loop"), 1) << "the theme is not restarted";
    EXPECT_FALSE(trace.has("music stop"));
}

TEST_F(Gate, AThemeAlreadyPlayingGoesOnWithoutARestart) {
    sound.playBackgroundMusic("sfx/theme.ogg", true);
    // Removes the line of the start just made by the test, so any such line found later would be
    // the gate's.
    trace.clear();
    ASSERT_NE(openGate(), nullptr);
    EXPECT_FALSE(trace.has("music play sfx/theme.ogg loop"));
    EXPECT_TRUE(sound.isBackgroundMusicPlaying());
}

}  // namespace
