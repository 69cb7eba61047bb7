// Timed actions driven by the director's frames (60 per second).
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "core_fixture.h"
#include "kapur/actions.h"
#include "kapur/animation.h"
#include "kapur/sprite.h"

using namespace kapur;
using kapur_test::CoreTest;
using kapur_test::Counted;

namespace {

// The 1-based number of the frame being run.
int currentFrame() { return int(Director::get().frameIndex()) + 1; }

class ActionsTest : public CoreTest {
protected:
    void SetUp() override {
        // The base class goes first because the scene used below comes from it.
        CoreTest::SetUp();
        node = Node::create();
        scene->addChild(node);
    }
    // Not owned here: the scene holds the node as its child.
    Node* node = nullptr;
};

struct EaseCase {
    const char* name;
    std::function<FiniteTimeAction*(FiniteTimeAction*)> wrap;
    // Fractions of the whole move, which may leave the range 0 to 1: back-in first goes below 0
    // and back-out overshoots 1.
    float atTenth, atQuarter, atHalf, atThreeQuarters, atNineTenths;  // progress at those times
};

// The expected values can be worked out by hand. Ease-in raises the time to the rate, 0.1 ^ 0.4 =
// 0.398107, and ease-out to its inverse, 0.25 ^ (1 / 2) = 0.5. Back-out is back-in mirrored: 1 -
// 0.591172 = 0.408828 at a tenth.
TEST_F(ActionsTest, EasingCurvesFollowTheirFormulas) {
    const EaseCase cases[] = {
        {"ease-in 0.4", [](FiniteTimeAction* a) { return EaseIn::create(a, 0.4f); },
         0.398107f, 0.574349f, 0.757858f, 0.891301f, 0.958732f},
        {"ease-in 2", [](FiniteTimeAction* a) { return EaseIn::create(a, 2); },
         0.01f, 0.0625f, 0.25f, 0.5625f, 0.81f},
        {"ease-out 2", [](FiniteTimeAction* a) { return EaseOut::create(a, 2); },
         0.316228f, 0.5f, 0.707107f, 0.866025f, 0.948683f},
        {"back-in", [](FiniteTimeAction* a) { return EaseBackIn::create(a); },
         -0.014314f, -0.064137f, -0.087698f, 0.182590f, 0.591172f},
        {"back-out", [](FiniteTimeAction* a) { return EaseBackOut::create(a); },
         0.408828f, 0.817410f, 1.087697f, 1.064137f, 1.014314f},
        {"bounce-out", [](FiniteTimeAction* a) { return EaseBounceOut::create(a); },
         0.075625f, 0.472656f, 0.765625f, 0.972656f, 0.988125f},
    };
    for (const EaseCase& c : cases) {
        SCOPED_TRACE(c.name);
        // The node is shared by all cases, and MoveTo starts from wherever the node stands, so
        // progress equals x / 1000 only from 0.
        node->setPosition(0, 0);
        node->runAction(c.wrap(MoveTo::create(1, {1000, 0})));
        // Frame numbers out of 60 for the one-second move: a tenth is frame 6, a quarter frame 15.
        // The loop runs just the difference to the frame before, so 6, 9, 15, 15 and 9 frames.
        const std::pair<int, float> checkpoints[] = {
            {6, c.atTenth}, {15, c.atQuarter}, {30, c.atHalf}, {45, c.atThreeQuarters}, {54, c.atNineTenths}};
        int done = 0;
        for (auto [frame, progress] : checkpoints) {
            frames(frame - done);
            done = frame;
            // Over 1000 points the tolerance of 0.05 is 0.00005 of progress.
            EXPECT_NEAR(node->getPositionX(), 1000 * progress, 0.05) << "at frame " << frame;
        }
        frames(60 - done);
        // Compared exactly, unlike the points on the way: the last frame must land on the target
        // whatever the curve's rounding.
        EXPECT_EQ(node->getPositionX(), 1000.0f);
        EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
    }
}

struct EndCase {
    const char* name;
    // Called after the node is put at start, since the relative moves take their origin from
    // there.
    std::function<Action*()> make;
    Vec2 start;
    Vec2 end;
};

// These coordinates have no exact binary form, so a move that merely summed its steps could end
// slightly off. The expected end is a single addition, start + delta, and is compared without
// tolerance.
TEST_F(ActionsTest, MovesEndExactlyOnTheirEndPoint) {
    const Vec2 start{10.1f, 20.3f};
    const Vec2 delta{33.7f, -12.9f};
    const EndCase cases[] = {
        {"move-by", [&] { return MoveBy::create(1.3f, delta); }, start, start + delta},
        {"move-to", [] { return MoveTo::create(0.45f, {-7.3f, 99.9f}); }, start, {-7.3f, 99.9f}},
        {"jump-by", [&] { return JumpBy::create(0.7f, delta, 50, 3); }, start, start + delta},
        {"jump-by in place", [] { return JumpBy::create(1, {0, 0}, 100, 1); }, start, start},
        {"jump-to", [] { return JumpTo::create(0.9f, {300.3f, 1.1f}, 40, 2); }, start, {300.3f, 1.1f}},
        {"bezier-by", [&] { return BezierBy::create(0.5f, {{40, 80}, {-20, 130.5f}, delta}); }, start, start + delta},
        {"bezier-to", [] { return BezierTo::create(0.5f, {{40, 80}, {-20, 130.5f}, {512.5f, 384.25f}}); }, start,
         {512.5f, 384.25f}},
        {"eased move-by", [&] { return EaseBackOut::create(MoveBy::create(0.9f, delta)); }, start, start + delta},
    };
    for (const EndCase& c : cases) {
        SCOPED_TRACE(c.name);
        node->setPosition(c.start);
        node->runAction(c.make());
        // 90 frames are 1.5 s, longer than the slowest case at 1.3 s.
        frames(90);
        EXPECT_EQ(node->getPosition().x, c.end.x);
        EXPECT_EQ(node->getPosition().y, c.end.y);
        EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
    }
}

TEST_F(ActionsTest, JumpAndBezierFollowTheirCurvesOnTheWay) {
    node->setPosition(100, 100);
    // Two hops in one second last 30 frames each, so frame 15 is the top of the first: x = 100 +
    // 60 / 4 = 115 and y = 100 + 80 = 180.
    node->runAction(JumpBy::create(1, {60, 0}, 80, 2));
    frames(15);  // top of the first hop
    EXPECT_NEAR(node->getPositionX(), 115, 0.01);
    EXPECT_NEAR(node->getPositionY(), 180, 0.01);
    frames(15);  // between the hops, back on the ground
    EXPECT_NEAR(node->getPositionY(), 100, 0.01);

    // Lets the jump finish first; it would otherwise go on moving the node during the curve.
    frames(30);
    node->setPosition(0, 0);
    // Halfway, x = 0.375 * 0 + 0.375 * 100 + 0.125 * 100 = 50 and y = 0.375 * 100 + 0.375 * 100 =
    // 75.
    node->runAction(BezierBy::create(1, {{0, 100}, {100, 100}, {100, 0}}));
    frames(30);
    EXPECT_NEAR(node->getPositionX(), 50, 0.01);  // 0.375 c1 + 0.375 c2 + 0.125 end
    EXPECT_NEAR(node->getPositionY(), 75, 0.01);
}

// Holds only if each action adds its own change since the last frame. An action that wrote start
// plus progress would wipe out what the others did in the same frame.
TEST_F(ActionsTest, RelativeActionsOnOneNodeAddUp) {
    node->setPosition(0, 0);
    node->runAction(MoveBy::create(1, {100, 0}));
    node->runAction(JumpBy::create(1, {0, 50}, 30, 2));
    node->runAction(RotateBy::create(1, 90));
    node->runAction(RotateBy::create(0.5f, -30));
    frames(15);
    EXPECT_NEAR(node->getPositionX(), 25, 0.01);
    EXPECT_NEAR(node->getPositionY(), 12.5 + 30, 0.01);  // a quarter of the rise plus the hop's top
    frames(45);
    EXPECT_NEAR(node->getPositionX(), 100, 0.001);
    EXPECT_NEAR(node->getPositionY(), 50, 0.001);
    // 90 from the first turn and -30 from the second, which ended halfway through.
    EXPECT_NEAR(node->getRotation(), 60, 0.001);
}

struct CallbackCase {
    const char* name;
    // Builds the action; mark() records the frame it is called on.
    std::function<Action*(std::function<void()> mark)> make;
    int framesToRun;
    // Counted from 1 within the case. A number that appears twice means two calls in the same
    // frame.
    std::vector<int> expectedFrames;
};

// Delays turn into frames at 60 per second, so 0.25 s is 15 frames. Calls take no time: several in
// a row share a frame, and a call after a delay runs on the frame in which the delay ends.
TEST_F(ActionsTest, CallbacksFireOnTheFrameTheirSequenceReachesThem) {
    const CallbackCase cases[] = {
        {"lone call", [](auto mark) { return CallFunc::create(mark); }, 5, {1}},
        {"after a delay", [](auto mark) { return Sequence::create({DelayTime::create(0.5f), CallFunc::create(mark)}); },
         70, {30}},
        {"between delays",
         [](auto mark) {
             return Sequence::create({DelayTime::create(0.25f), CallFunc::create(mark), DelayTime::create(0.25f),
                                      CallFunc::create(mark)});
         },
         70, {15, 30}},
        {"calls back to back",
         [](auto mark) { return Sequence::create({CallFunc::create(mark), CallFunc::create(mark), DelayTime::create(1)}); },
         5, {1, 1}},
        {"spawned sequences",
         [](auto mark) {
             // Listed with the longer delay first, yet expected as 30, 60: spawned sequences run
             // side by side, and each fires by its own delay.
             return Spawn::create({Sequence::create({DelayTime::create(1), CallFunc::create(mark)}),
                                   Sequence::create({DelayTime::create(0.5f), CallFunc::create(mark)})});
         },
         70, {30, 60}},
        {"repeat", [](auto mark) { return Repeat::create(Sequence::create({DelayTime::create(0.25f), CallFunc::create(mark)}), 3); },
         70, {15, 30, 45}},
        {"repeat of a call", [](auto mark) { return Repeat::create(CallFunc::create(mark), 3); }, 5, {1, 1, 1}},
        {"nested",
         [](auto mark) {
             // Two rounds of 0.1 s fire on frames 6 and 12; the 0.3 s delay adds 18 frames, which
             // gives 30.
             return Sequence::create({Repeat::create(Sequence::create({DelayTime::create(0.1f), CallFunc::create(mark)}), 2),
                                      DelayTime::create(0.3f), CallFunc::create(mark)});
         },
         40, {6, 12, 30}},
        {"repeat forever",
         [](auto mark) { return RepeatForever::create(Sequence::create({DelayTime::create(0.5f), CallFunc::create(mark)})); },
         100, {30, 60, 90}},
        {"eased sequence",
         [](auto mark) { return EaseIn::create(Sequence::create({DelayTime::create(0.5f), CallFunc::create(mark), DelayTime::create(0.5f)}), 1); },
         70, {30}},
    };
    for (const CallbackCase& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<int> fired;
        // The frame index runs on from case to case, so it is subtracted to make each case start
        // at frame 1.
        const int base = int(director().frameIndex());  // frames run before this case
        node->runAction(c.make([&fired, base] { fired.push_back(currentFrame() - base); }));
        frames(c.framesToRun);
        EXPECT_EQ(fired, c.expectedFrames);
        // Needed for the endless case: its callback holds a reference to fired, which is gone once
        // this pass of the loop ends.
        node->stopAllActions();
    }
}

TEST_F(ActionsTest, TenMinutesOfARepeatedCycleDoNotDrift) {
    std::vector<int> laps;
    node->setPosition(0, 0);
    node->runAction(RepeatForever::create(Sequence::create(
        {MoveBy::create(0.5f, {10, 0}), MoveBy::create(0.5f, {-10, 0}), CallFunc::create([&] { laps.push_back(currentFrame()); })})));
    // 36000 frames, or 600 laps of one second. A cycle that lost the fraction of a frame left over
    // at each lap would fall further behind every time.
    frames(10 * 60 * 60);
    ASSERT_GE(laps.size(), 599u);
    ASSERT_LE(laps.size(), 600u);
    EXPECT_NEAR(laps.back(), 600 * 60, 1);
    // Entry 299 is the 300th lap, due at frame 18000. No base is subtracted from these numbers, so
    // they rely on the frame index being near 0 when the test starts.
    EXPECT_NEAR(laps[299], 300 * 60, 1);
    EXPECT_NEAR(node->getPositionX(), 0, 0.5);
}

TEST_F(ActionsTest, StoppingCancelsPendingCallbacks) {
    struct StopCase {
        const char* name;
        std::function<void(Node* n, Action* a)> stop;
    };
    const StopCase cases[] = {
        {"stopAllActions", [](Node* n, Action*) { n->stopAllActions(); }},
        {"stopAction", [](Node* n, Action* a) { n->stopAction(a); }},
        {"stopActionByTag", [](Node* n, Action*) { n->stopActionByTag(7); }},
        {"removeFromParent", [](Node* n, Action*) { n->removeFromParent(); }},
    };
    for (const StopCase& c : cases) {
        SCOPED_TRACE(c.name);
        Node* target = Node::create();
        scene->addChild(target);
        // Without this reference removeFromParent() could free the node, and the checks after it
        // still read it.
        target->retain();
        bool fired = false;
        Action* action = target->runAction(
            Sequence::create({DelayTime::create(0.5f), CallFunc::create([&fired] { fired = true; })}));
        action->setTag(7);
        // Stops at frame 10, well before the call due at frame 30; the 60 frames run afterwards go
        // past that point.
        frames(10);
        c.stop(target, action);
        EXPECT_EQ(target->getNumberOfRunningActions(), 0u);
        frames(60);
        EXPECT_FALSE(fired);
        target->release();
    }
}

TEST_F(ActionsTest, ActionsWaitUntilTheirNodeRuns) {
    Node* later = Node::create();
    // The node has no parent yet, so the test keeps it alive itself until the release at the end.
    later->retain();
    later->runAction(MoveBy::create(0.5f, {50, 0}));
    frames(10);
    EXPECT_EQ(later->getPositionX(), 0);
    scene->addChild(later);
    // 30 frames are exactly the 0.5 s of the move, so it has to advance from the first frame after
    // the node is added.
    frames(30);
    EXPECT_EQ(later->getPositionX(), 50);
    later->removeFromParent();
    later->release();
}

TEST_F(ActionsTest, ACallbackThatStopsItsNodesActionsEndsTheSequenceThere) {
    bool after = false;
    bool restarted = false;
    // The callback stops the very sequence that is calling it. The next call would be due in the
    // same frame, so the sequence must notice the stop at once, and the action started here must
    // survive it.
    node->runAction(Sequence::create({CallFunc::create([&] {
                                          node->stopAllActions();
                                          node->runAction(CallFunc::create([&] { restarted = true; }));
                                      }),
                                      CallFunc::create([&] { after = true; }), DelayTime::create(0.1f)}));
    frames(1);
    EXPECT_FALSE(after);
    EXPECT_FALSE(restarted);  // started during the frame: runs on the next one
    frames(1);
    EXPECT_TRUE(restarted);
    frames(10);
    EXPECT_FALSE(after);
}

TEST_F(ActionsTest, ANodeThatRemovesItselfInItsCallbackIsFreedSafely) {
    int deaths = 0;
    auto* piece = new Counted<Node>(&deaths);
    // Hands the creating reference to the pool, which leaves the scene as the holder. Removal
    // inside the callback then drops the last lasting reference while the node's own sequence is
    // still being run.
    piece->autorelease();
    scene->addChild(piece);
    bool after = false;
    // The removal comes on frame 6 of the 10 run, and the call after it would follow in the same
    // frame.
    piece->runAction(Sequence::create({DelayTime::create(0.1f), CallFuncN::create([](Node* n) { n->removeFromParent(); }),
                                       CallFunc::create([&] { after = true; })}));
    frames(10);
    EXPECT_EQ(deaths, 1);
    EXPECT_FALSE(after);
}

TEST_F(ActionsTest, ACallbackThatReplacesTheSceneMidSequenceIsSafe) {
    int deaths = 0;
    auto* first = new Counted<Scene>(&deaths);
    first->init();
    first->autorelease();
    director().replaceScene(first);
    // Gives the director a frame to make the new scene the running one before the piece is added.
    frames(1);
    Node* piece = Node::create();
    first->addChild(piece);
    bool after = false;
    // Replacing the scene takes the piece away with 0.2 s of movement still to come. 30 frames
    // would be enough for the whole sequence, so after staying false shows that it was cut off.
    piece->runAction(Sequence::create({DelayTime::create(0.1f), CallFunc::create([] { director().replaceScene(Scene::create()); }),
                                       MoveBy::create(0.2f, {10, 0}), CallFunc::create([&] { after = true; })}));
    frames(30);
    EXPECT_EQ(deaths, 1);
    EXPECT_FALSE(after);
    EXPECT_NE(director().getRunningScene(), first);
}

TEST_F(ActionsTest, BlinkEndsWithTheVisibilityItStartedWith) {
    for (bool visible : {true, false}) {
        node->setVisible(visible);
        // Two blinks in one second take 30 frames each, 15 hidden and then 15 shown. Entry i is
        // frame i + 1, so seen[40] falls in the second blink's hidden half, whichever visibility
        // the node began with.
        node->runAction(Blink::create(1, 2));
        std::vector<bool> seen;
        for (int i = 0; i < 60; ++i) {
            frames(1);
            seen.push_back(node->isVisible());
        }
        EXPECT_EQ(node->isVisible(), visible);
        EXPECT_FALSE(seen[10]);  // first quarter hidden
        EXPECT_TRUE(seen[20]);   // second quarter shown
        EXPECT_FALSE(seen[40]);
    }
    node->runAction(Blink::create(1, 2));
    frames(5);
    node->stopAllActions();
    EXPECT_FALSE(node->isVisible());  // the last pass started hidden
}

TEST_F(ActionsTest, AnimateShowsEachFrameForItsDelay) {
    Image sheet;
    sheet.width = 30;
    sheet.height = 10;
    sheet.pixels.assign(30 * 10 * 4, 255);
    auto* texture = new Texture(sheet, "");
    std::vector<SpriteFrame*> list;
    for (int i = 0; i < 3; ++i) list.push_back(SpriteFrame::create(texture, {float(10 * i), 0, 10, 10}));
    // Drops the reference from new; from here on the sprite frames have to keep the texture alive.
    texture->release();
    Animation* animation = Animation::create(list, 0.1f);
    Sprite* face = Sprite::createWithSpriteFrame(list[0]);
    scene->addChild(face);
    face->runAction(RepeatForever::create(Animate::create(animation)));
    // At 0.1 s each image lasts 6 frames and a lap 18, so frame 20 is the second frame of lap two
    // and shows image 0 again. The chosen frames keep clear of the changes at 6, 12 and 18.
    const std::pair<int, int> expected[] = {{3, 0}, {8, 1}, {14, 2}, {17, 2}, {20, 0}, {26, 1}};
    int done = 0;
    for (auto [frame, shown] : expected) {
        frames(frame - done);
        done = frame;
        EXPECT_TRUE(face->isFrameDisplayed(list[size_t(shown)])) << "frame " << frame;
    }
}

TEST_F(ActionsTest, FadesAndScalesReachTheirValues) {
    node->setOpacity(100);
    node->runAction(Sequence::create({FadeIn::create(0.2f), FadeTo::create(0.2f, 40)}));
    frames(1);
    // One of the 12 frames of the fade gives about 255 / 12 = 21, while a fade from 100 would
    // already be above 100.
    EXPECT_LT(node->getOpacity(), 30);  // fade-in starts from 0, not from 100
    frames(11);
    EXPECT_EQ(node->getOpacity(), 255);
    frames(12);
    EXPECT_EQ(node->getOpacity(), 40);
    // Both run at the same time on one node and finish together after 6 frames.
    node->runAction(FadeOut::create(0.1f));
    node->runAction(ScaleTo::create(0.1f, 2, 3));
    frames(6);
    EXPECT_EQ(node->getOpacity(), 0);
    EXPECT_EQ(node->getScaleX(), 2);
    EXPECT_EQ(node->getScaleY(), 3);
    // Multiplies the present scale instead of setting it: 2 * 0.5 = 1 and 3 * 0.5 = 1.5.
    node->runAction(ScaleBy::create(0.1f, 0.5f));
    frames(6);
    EXPECT_EQ(node->getScaleX(), 1);
    EXPECT_EQ(node->getScaleY(), 1.5f);
}

}  // namespace
