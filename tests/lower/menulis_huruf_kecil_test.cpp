// Lowercase letter writing run headless: injected touches, the director stepped at 60 fps.
#include <string>
#include <vector>

#include "SceneMenu.h"
#include "ScenePlay03DialogPilihHuruf.h"
#include "kapur/menu.h"
#include "kapur/sprite.h"
#include "lowercase_fixture.h"

namespace {

using kapur::Vec2;
using lower_test::kChooser;
using lower_test::kHome;
using lower_test::kNext;
using lower_test::kPrevious;
using lower_test::LowercaseTest;

using LowercaseWriting = LowercaseTest;

// Plays touches into the lowercase writing scene and reads the result from the sounds in the
// trace, the judge's indexes, the canvas and CustomVar::abjad. Tests mostly start with
// open(letter), take the points of a correct trace from rightStroke, and press, drag, lift or tap
// while frames advance. Timing is part of what is checked: the scene ignores touches for its
// opening second and again for its closing second. This first test covers the opening.
TEST_F(LowercaseWriting, TheOpeningSecondTakesNoTouchAndEndsWithTheButtonsInTheirPlaces) {
    CustomVar::abjad = 1;
    run(ScenePlay03MenulisHurufKecil::scene());
    ScenePlay03MenulisHurufKecil* layer = scene();
    ASSERT_NE(layer, nullptr);
    EXPECT_TRUE(trace.has("music play sfx/gameplay.ogg loop"));

    seconds(0.5);
    stroke({{512, 384}, {520, 390}});
    // Aims at where the button is at this moment and not at where it comes to rest, so an ignored
    // tap cannot be mistaken for a miss.
    tap(layer->nextButton()->getPosition());
    EXPECT_EQ(layer->canvas().ink()->dotCount(), 0u);
    // An accepted tap on Next would have made this 2.
    EXPECT_EQ(CustomVar::abjad, 1);
    EXPECT_FALSE(trace.has("effect sfx/huruf1.ogg"));
    for (int i = 0; i < 4; ++i) EXPECT_FALSE(layer->canvas().startMarker(i)->isVisible());

    // The stroke took 3 frames and the tap 2, so 30 + 3 + 2 + 30 = 65 frames have passed, just
    // over the 60 of the opening.
    seconds(0.5);
    EXPECT_FALSE(layer->isFrozen());
    EXPECT_TRUE(trace.has("effect sfx/huruf1.ogg"));
    EXPECT_EQ(layer->homeButton()->getPosition(), kHome);
    EXPECT_EQ(layer->chooserButton()->getPosition(), kChooser);
    EXPECT_FLOAT_EQ(layer->chooserButton()->getScale(), 0.5f);
    EXPECT_EQ(layer->nextButton()->getPosition(), kNext);
    EXPECT_EQ(layer->previousButton()->getPosition(), kPrevious);
    EXPECT_EQ(layer->writingPanel()->getPosition(), (Vec2{512, 384}));
    EXPECT_EQ(layer->canvas().letterImage()->describeName(), "gfx/HurufKecilBlank1.png");
}

// i: the body (two checkpoints) is stroke 1, the dot stroke 2 with one checkpoint and no guide.
TEST_F(LowercaseWriting, IIsItsBodyThenItsDotWithOneGuideAndTwoMarkers) {
    open(9);
    const TracingCanvas& canvas = scene()->canvas();
    EXPECT_TRUE(canvas.guide(0)->isVisible());
    EXPECT_EQ(canvas.guide(0)->getPosition(), (Vec2{516, 293}));
    EXPECT_EQ(canvas.guide(0)->describeName(), "gfx/HurufKecilPola091.png");
    for (int j = 1; j < 4; ++j) EXPECT_FALSE(canvas.guide(j)->isVisible()) << "guide " << j + 1;
    // Markers follow the strokes and not the guides: the dot has a marker though it has no guide.
    EXPECT_TRUE(canvas.startMarker(0)->isVisible());
    EXPECT_TRUE(canvas.startMarker(1)->isVisible());
    EXPECT_EQ(canvas.startMarker(0)->getPosition(), (Vec2{517, 408}));
    EXPECT_EQ(canvas.startMarker(1)->getPosition(), (Vec2{512, 564}));
    EXPECT_FALSE(canvas.startMarker(2)->isVisible());
    EXPECT_FALSE(canvas.startMarker(3)->isVisible());

    struct OrderCase {
        bool dotFirst;
        const char* verdictSound;
    };
    const OrderCase cases[] = {{false, "effect sfx/star.ogg"}, {true, "effect sfx/salah.ogg"}};
    for (const OrderCase& c : cases) {
        // Opened afresh, so that the strokes and the verdict of the case before do not carry over.
        open(9);
        const std::vector<Vec2> body = rightStroke(0);
        // The dot has a single checkpoint, so tapping its first point is enough to trace it.
        const Vec2 dot = rightStroke(1).front();
        if (c.dotFirst) {
            tap(dot);
            stroke(body);
        } else {
            stroke(body);
            EXPECT_FALSE(judge().wrong());
            // The index counts finished strokes: 1 means the body is done and the dot is awaited.
            EXPECT_EQ(judge().strokeIndex(), 1) << "the body alone is not the whole i";
            EXPECT_FALSE(scene()->isFrozen());
            tap(dot);
        }
        seconds(0.6);
        EXPECT_TRUE(trace.has(c.verdictSound)) << (c.dotFirst ? "dot first" : "body first");
        // A right letter has already moved on to 10 by now; a wrong one stays at 9 to be tried
        // again.
        EXPECT_EQ(CustomVar::abjad, c.dotFirst ? 9 : 10);
    }
}

// a: both strokes begin on their first checkpoint, so a careful child's touch-begin samples
// pass checkpoints; the moves pass the rest without a log line.
TEST_F(LowercaseWriting, KenaRectIsLoggedForTouchBeginSamplesOnly) {
    struct LogCase {
        const char* what;
        std::vector<std::vector<Vec2>> strokes;  // filled in below from a's record
        std::vector<std::string> logs;
    };
    // This visit serves just to read the points of a; each case below opens the letter again.
    open(1);
    const std::vector<Vec2> first = rightStroke(0);
    const std::vector<Vec2> second = rightStroke(1);
    std::vector<Vec2> firstBegunOffItsCheckpoints = first;
    firstBegunOffItsCheckpoints.front() = {700, 300};  // on the panel, in no checkpoint of a
    // A touch gives at most one line, for the checkpoint under its first sample. Begun elsewhere,
    // it gives none, though its moves go on to pass the same checkpoints.
    const LogCase cases[] = {
        {"both from their markers", {first, second}, {"log Kena Rect: 0,0", "log Kena Rect: 1,0"}},
        {"the first begun off its checkpoints", {firstBegunOffItsCheckpoints, second}, {"log Kena Rect: 1,0"}},
        {"both begun off their checkpoints", {firstBegunOffItsCheckpoints, {{700, 300}, second[1], second[2]}}, {}},
    };
    for (const LogCase& c : cases) {
        open(1);
        for (const std::vector<Vec2>& points : c.strokes) stroke(points);
        EXPECT_EQ(checkpointLogLines(), c.logs) << c.what;
        // Being spoken and frozen together is the sign of a right trace; the sound alone also
        // comes when the letter opens.
        EXPECT_TRUE(trace.has("effect sfx/huruf1.ogg") && scene()->isFrozen()) << c.what << ": traced right";
    }
}

TEST_F(LowercaseWriting, KenaRectNamesTheCheckpointBeforeItIsCounted) {
    open(1);
    const std::vector<Vec2> first = rightStroke(0);
    press(first[0], 1);  // the start marker, on checkpoint 0 of stroke 0
    press(first[2], 2);  // a second finger lands on checkpoint 1 while the stroke is open
    // Passes checkpoint 2 by a move, which is counted but not logged.
    drag(first[3], 1);
    // Stroke, then checkpoint, both counted from 0 and taken before the hit is added: the first
    // press is logged as 0,0 although the index is 1 afterwards.
    EXPECT_EQ(checkpointLogLines(), (std::vector<std::string>{"log Kena Rect: 0,0", "log Kena Rect: 0,1"}));
    // Two checkpoints came from the two presses and one from the move.
    EXPECT_EQ(judge().checkpointIndex(), 3);
}

// One step through the alphabet: the letter it starts from, the way it is left and the letter
// expected next. The stroke count shows that the new letter's record was really loaded, not just
// its number.
struct WrapCase {
    int from;
    const char* how;  // "right", "next" or "previous"
    int to;
    int strokes;  // of the letter that comes
};

TEST_F(LowercaseWriting, TheAlphabetWrapsBothWays) {
    // Both ends wrap, z to a and a to z; 13 to 14 is the plain step for comparison.
    const WrapCase cases[] = {
        {26, "right", 1, 2},
        {1, "previous", 26, 3},
        {26, "next", 1, 2},
        {13, "right", 14, 2},
    };
    for (const WrapCase& c : cases) {
        open(c.from);
        const std::string how = c.how;
        if (how == "right") {
            traceRight();
        } else {
            tap(how == "next" ? kNext : kPrevious);
        }
        EXPECT_EQ(CustomVar::abjad, c.to) << how << " from " << c.from;
        const std::string name = "effect sfx/huruf" + std::to_string(c.to) + ".ogg";
        // Zero passes as well, since the sound may already be in the trace. 180 frames allow 3 s,
        // enough for the feedback after a right trace to end.
        ASSERT_GT(framesUntil([&] { return trace.has(name); }, 180), -1) << how << " from " << c.from;
        EXPECT_FALSE(scene()->isFrozen());
        EXPECT_EQ(judge().record().strokeCount, c.strokes) << how << " from " << c.from;
        EXPECT_EQ(judge().strokeIndex(), 0);
        EXPECT_EQ(inkDots(), 0u);
        // One marker for each stroke: with 2 strokes, markers 0 and 1 show while 2 and 3 stay
        // hidden.
        for (int i = 0; i < 4; ++i) EXPECT_EQ(scene()->canvas().startMarker(i)->isVisible(), i < c.strokes);
    }
}

// Whether a node's box still overlaps the screen.
bool onScreen(const kapur::Node* node) {
    // The comparisons are strict, so a box that merely touches an edge, such as one with x = 1024,
    // counts as off the screen.
    const kapur::Rect box = node->boundingBox();
    return box.x < 1024 && box.x + box.width > 0 && box.y < 768 && box.y + box.height > 0;
}

// A button that closes the scene, the trace line left by the scene that follows, and the value
// nextSceneSelector must hold meanwhile: 0 for the menu, 1 for the chooser.
struct ClosingCase {
    Vec2 button;
    const char* nextScene;
    int selector;
};

TEST_F(LowercaseWriting, TheClosingSendsEverythingAwayForOneSecondIgnoringInput) {
    const ClosingCase cases[] = {
        {kHome, "scene SceneMenu", 0},
        {kChooser, "scene ScenePlay03DialogPilihHuruf", 1},
    };
    for (const ClosingCase& c : cases) {
        open(3);  // c: one stroke
        const std::vector<Vec2> only = rightStroke(0);
        // The explicit finger number keeps this touch apart from the one that taps the button, so
        // it stays down through the tap.
        press(only[0], 2);  // a finger is tracing c when the button is pressed
        ScenePlay03MenulisHurufKecil* layer = scene();
        layer->retain();  // read after it is replaced
        tap(c.button);
        EXPECT_TRUE(layer->isFrozen()) << c.nextScene;
        EXPECT_EQ(layer->nextSceneSelector(), c.selector);
        EXPECT_EQ(layer->canvas().ink()->dotCount(), 0u);
        EXPECT_FALSE(layer->canvas().letterImage()->isVisible());
        EXPECT_FALSE(layer->canvas().guide(0)->isVisible());
        EXPECT_FALSE(layer->canvas().startMarker(0)->isVisible());
        EXPECT_FALSE(trace.has("music stop")) << "the music plays on while the scene closes";

        // Half way: the finger goes on, a new stroke, Next and the other button; nothing counts.
        seconds(0.5);
        // Starts at 1 because point 0 was the press. The moves and the lift together take
        // only.size() frames, the figure used in the sum below.
        for (size_t i = 1; i < only.size(); ++i) drag(only[i], 2);
        lift(only.back(), 2);
        stroke({{512, 384}, {530, 400}});
        tap(layer->nextButton()->getPosition());
        // Taps whichever of the two closing buttons was not pressed, to show that the destination
        // cannot change any more.
        tap((c.selector == 0 ? layer->chooserButton() : layer->homeButton())->getPosition());
        EXPECT_EQ(layer->canvas().ink()->dotCount(), 0u) << c.nextScene;
        EXPECT_EQ(CustomVar::abjad, 3);
        EXPECT_EQ(layer->nextSceneSelector(), c.selector);
        // The one touch sound is that of the button that began the closing; the later taps made
        // none.
        EXPECT_EQ(trace.count("effect sfx/touch.ogg"), 1);
        EXPECT_EQ(runningLayer<ScenePlay03MenulisHurufKecil>(), layer) << "still closing";

        // Frames since the button took the tap: the half second, the finger's moves and lift,
        // the stroke (3) and the two taps (2 each).
        const int elapsed = 30 + int(only.size()) + 3 + 4;
        const int framesToGo = framesUntil([&] { return trace.has(c.nextScene); });
        // If c had 5 points, elapsed would be 30 + 5 + 3 + 4 = 42, leaving about 19 frames to go.
        EXPECT_NEAR(elapsed + framesToGo, 61, 2) << c.nextScene << " comes 1 s after the tap";
        EXPECT_TRUE(trace.has("music stop"));
        EXPECT_FALSE(trace.has("effect sfx/star.ogg"));
        EXPECT_FALSE(trace.has("effect sfx/salah.ogg"));
        EXPECT_EQ(layer->canvas().judge().strokeIndex(), 0) << "no stroke ended during the closing";

        // The scene has been replaced by now; these nodes can still be read because the layer was
        // retained.
        kapur::Node* const leaving[] = {layer->homeButton(),     layer->chooserButton(), layer->nextButton(),
                                        layer->previousButton(), layer->writingPanel(),  layer->insect(0),
                                        layer->insect(1),        layer->insect(2),       layer->insect(3)};
        for (kapur::Node* node : leaving) {
            EXPECT_FALSE(onScreen(node)) << node->describeName() << " at " << node->getPositionX() << ","
                                         << node->getPositionY();
        }
        // Both top buttons leave along a diagonal of 712 points each way: home from (86, 701) to
        // the upper left, the chooser from (937, 701) to the upper right.
        EXPECT_EQ(layer->homeButton()->getPosition(), (Vec2{-626, 1413}));
        EXPECT_EQ(layer->chooserButton()->getPosition(), (Vec2{1649, 1413}));
        // Balances the retain, after the last look at the layer and its nodes.
        layer->release();
    }
}

TEST_F(LowercaseWriting, EachVisitCountsOneUseOfModuleThree) {
    open(1);
    EXPECT_EQ(store.getInteger("used3", 0), 1);
    traceRight();
    // Lets the feedback for the right letter end, so that the taps on Next and Previous are not
    // ignored.
    seconds(2.8);
    tap(kNext);
    tap(kPrevious);
    EXPECT_EQ(store.getInteger("used3", 0), 1) << "letters and steps count nothing";

    tap(kChooser);
    ASSERT_GT(framesUntil([&] { return runningLayer<ScenePlay03DialogPilihHuruf>() != nullptr; }), 0);
    EXPECT_EQ(store.getInteger("used3", 0), 1) << "the chooser counts nothing";
    // The chooser gets a second to settle before its letter is tapped.
    seconds(1.0);
    tap(ScenePlay03DialogPilihHuruf::letterPosition(ScenePlay03DialogPilihHuruf::lowercaseLayout(), 4));
    ASSERT_GT(framesUntil([&] { return scene() != nullptr; }, 200), 0);
    // Coming back through the chooser is a second visit, so the counter goes from 1 to 2.
    EXPECT_EQ(store.getInteger("used3", 0), 2);
    EXPECT_EQ(store.getInteger("used2", 0), 0) << "uppercase writing's counter is not ours";
    EXPECT_EQ(CustomVar::abjad, 4);
}

TEST_F(LowercaseWriting, TheBackKeyNeverLeaves) {
    open(1);
    kapur::Director::get().handleBackKey();
    // Two frames give a change of scene time to happen, if the key had asked for one.
    frames(2);
    EXPECT_EQ(runningLayer<ScenePlay03MenulisHurufKecil>(), scene());
    // A closing scene is frozen at once, so this also rules out a departure that has begun but not
    // finished.
    EXPECT_FALSE(scene()->isFrozen());
}

}  // namespace
