// The director: scene changes, fades, the frame loop, timers, ending the game.
#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "core_fixture.h"
#include "kapur/actions.h"
#include "kapur/dot_node.h"
#include "kapur/host.h"
#include "kapur/notification_center.h"
#include "trace_recorder.h"

using namespace kapur;
using kapur_test::CoreTest;
using kapur_test::Counted;

namespace {

using DirectorTest = CoreTest;

// A scene whose one layer counts the touches it hears.
struct ListeningScene {
    // The two callbacks are all a test needs: init() turns touches on, and touchesBegan() counts
    // calls, not fingers, so a group of several touches adds one.
    class Listener : public Layer {
    public:
        bool init() override {
            Layer::init();
            setTouchEnabled(true);
            return true;
        }
        void touchesBegan(const std::vector<Touch*>&) override { ++*counter; }
        int* counter = nullptr;
    };
    // createLayer() runs init() before counter is set, so init() must not touch it. The layer
    // keeps a pointer to this object's own touches field: a copied or moved ListeningScene would
    // leave the layer counting into the old one.
    ListeningScene() {
        scene = Scene::create();
        Listener* layer = createLayer<Listener>();
        layer->counter = &touches;
        scene->addChild(layer);
    }
    Scene* scene;  // owned by the director once run
    int touches = 0;  // outlives the scene
};

// replaceScene() only notes the new scene; the swap happens in the next mainLoop(). The test
// therefore looks twice, once right after the call and once a frame later, at the running scene
// and at the death count.
TEST_F(DirectorTest, ReplacingASceneFreesTheOldOneAtTheNextFrame) {
    int deaths = 0;
    // Counted has no create() of its own, so init() and autorelease() are called by hand. After
    // autorelease() the test owns no reference, and a death means that the director let go.
    auto* first = new Counted<Scene>(&deaths);
    first->init();
    first->autorelease();
    Node* child = Node::create();
    first->addChild(child);
    // This action never finishes by itself, so the node count of zero at the end can only come
    // from the old scene going away.
    child->runAction(RepeatForever::create(RotateBy::create(1, 90)));
    director().replaceScene(first);
    frames(1);
    ASSERT_EQ(director().getRunningScene(), first);

    Scene* second = Scene::create();
    director().replaceScene(second);
    EXPECT_EQ(director().getRunningScene(), first);  // not before the next frame
    EXPECT_EQ(deaths, 0);
    frames(1);
    EXPECT_EQ(director().getRunningScene(), second);
    EXPECT_EQ(deaths, 1);
    EXPECT_EQ(director().actionManager().nodeCount(), 0u);
}

// A fade of 0.5 s is 30 frames at 60 a second: 15 to darken the old scene, 15 to uncover the new
// one. At frame f the black quad has alpha 255 * f / 15 up to frame 15, then 255 * (30 - f) / 15.
// Frame 22, for example, gives 255 * 8 / 15 = 136.
TEST_F(DirectorTest, AFadeSwitchesHalfWayAndBlocksInputUntilItEnds) {
    ListeningScene before;
    director().replaceScene(before.scene);
    frames(1);
    ListeningScene after;  // made after the frame: the pool would have freed it
    Node* mover = Node::create();
    before.scene->addChild(mover);
    mover->runAction(MoveBy::create(1, {60, 0}));

    director().replaceSceneWithFade(0.5f, after.scene);
    std::vector<int> overlay;  // alpha of the black quad each frame, -1 none
    for (int frame = 1; frame <= 32; ++frame) {
        // The frame number serves as the touch id, so each frame brings a new finger. The touch is
        // sent before its frame runs: the one for frame 30 still meets the fade, and the one for
        // frame 31 is the first to be heard.
        director().touchBeganAt(frame, {10, 10});
        frames(1);
        const auto& quads = renderer.lastFrameQuads();
        // The fade's quad is told apart by having no texture and by being drawn last, on top of
        // the scene. Neither scene has anything else that draws, so a frame without a fade records
        // -1.
        overlay.push_back(!quads.empty() && !quads.back().texture ? quads.back().v[0].a : -1);
        if (frame == 14) {
            EXPECT_EQ(director().getRunningScene(), before.scene);
            // 60 points in one second is one point per frame, and the first frame counts in full:
            // an action that began with an empty step would stand at 13 here.
            EXPECT_NEAR(mover->getPositionX(), 14, 1e-3);  // the old scene keeps moving
        }
        if (frame == 15) {
            EXPECT_EQ(director().getRunningScene(), after.scene);
        }
        if (frame == 30) {
            EXPECT_FALSE(director().isInTransition());
        }
    }
    EXPECT_EQ(before.touches, 0);
    EXPECT_EQ(after.touches, 2);  // frames 31 and 32
    // Index 6 is frame 7, as the list starts at frame 1. The tolerance leaves room for rounding
    // alpha to a whole number.
    EXPECT_NEAR(overlay[6], 255 * 7 / 15.0, 1.5);
    EXPECT_EQ(overlay[14], 255);
    EXPECT_NEAR(overlay[21], 255 * 8 / 15.0, 1.5);
    EXPECT_EQ(overlay[30], -1);
}

// The mover and the timer both advance once per frame, so their values show how many frames really
// ran: 30 before the stop, none during it, 30 after.
TEST_F(DirectorTest, AStoppedFrameLoopFreezesActionsTimersAndDrawing) {
    Node* n = Node::create();
    scene->addChild(n);
    int ticks = 0;
    // An interval of 0 means a call on every frame.
    n->schedule("tick", [&](float) { ++ticks; }, 0);
    n->runAction(MoveBy::create(1, {60, 0}));
    frames(30);
    EXPECT_NEAR(n->getPositionX(), 30, 1e-3);
    int drawn = renderer.frames();

    director().stopAnimation();
    frames(100);
    // The 100 skipped frames stand for more than the half second the move has left. If the lost
    // time were caught up later, the mover would reach 60 too early and the tick count would be
    // off.
    EXPECT_NEAR(n->getPositionX(), 30, 1e-3);
    EXPECT_EQ(ticks, 30);
    EXPECT_EQ(renderer.frames(), drawn);

    director().startAnimation();
    frames(30);
    // Compared exactly, unlike the half-way position: a finished move has to land on its end point
    // without leftover rounding.
    EXPECT_EQ(n->getPositionX(), 60);
    EXPECT_EQ(ticks, 60);
}

// Covers a timer with an interval, one that runs each frame and removes itself, a key scheduled
// twice, and a node that leaves the scene while its timer is active.
TEST_F(DirectorTest, TimersFireOnTheirInterval) {
    Node* n = Node::create();
    scene->addChild(n);
    std::vector<int> halfSeconds, every;
    std::vector<float> gaps;
    int start = int(director().frameIndex());
    n->schedule("half", [&](float dt) {
        // Inside a callback the current frame is not yet counted. During the 30th frame the index
        // is still start + 29, so 1 is added to get 30.
        halfSeconds.push_back(int(director().frameIndex()) + 1 - start);
        gaps.push_back(dt);
    }, 0.5f);
    n->schedule("every", [&](float) {
        every.push_back(0);
        // The callback unschedules itself while it is running, so the scheduler must cope with its
        // list changing under it. The remaining 117 frames must add nothing to the three calls.
        if (every.size() == 3) n->unschedule("every");  // from inside its own call
    }, 0);
    frames(120);
    EXPECT_EQ(halfSeconds, (std::vector<int>{30, 60, 90, 120}));
    // The callback is given the time since its last call, half a second, and not the length of one
    // frame.
    for (float gap : gaps) EXPECT_NEAR(gap, 0.5, 1e-4);
    EXPECT_EQ(every.size(), 3u);

    // Re-scheduling a key replaces it; a removed node's timers stop.
    int replaced = 0;
    // The new function takes over the key together with its interval of 0, so two frames give two
    // calls.
    n->schedule("half", [&](float) { ++replaced; }, 0);
    frames(2);
    EXPECT_EQ(replaced, 2);
    EXPECT_EQ(halfSeconds.size(), 4u);
    // The scene may hold the last reference to n, so n is not used after this line; only the
    // counter and the scheduler are looked at.
    n->removeFromParent();
    frames(2);
    EXPECT_EQ(replaced, 2);
    EXPECT_EQ(director().scheduler().nodeCount(), 0u);
}

// SetUp has already started a scene, so the purge comes first to get a director without one. Five
// loops in that state must leave the index at 0.
TEST_F(DirectorTest, FramesAreCountedFromTheFirstScene) {
    director().purge();
    frames(5);
    EXPECT_EQ(director().frameIndex(), 0u);
    director().runWithScene(Scene::create());
    EXPECT_EQ(director().frameIndex(), 0u);
    frames(90);
    EXPECT_EQ(director().frameIndex(), 90u);
    // 90 frames of 1/60 s make 1.5 s. EXPECT_DOUBLE_EQ allows only a few units in the last place,
    // so the clock may not gather rounding errors over the frames.
    EXPECT_DOUBLE_EQ(director().simulatedTime(), 1.5);
}

// The game is ended from within an action of the scene that is being dropped, the hardest moment
// for it: the scene goes away because of a call made by its own child's sequence.
TEST_F(DirectorTest, EndingTheGameDropsTheSceneAndTracesEnd) {
    test_support::TraceRecorder recorder;
    int deaths = 0;
    auto* last = new Counted<Scene>(&deaths);
    last->init();
    last->autorelease();
    director().replaceScene(last);
    frames(1);
    Node* n = Node::create();
    last->addChild(n);
    // The delay takes about 6 of the 10 frames below. end() is then called in the middle of the
    // sequence, and the step after it must not run, neither in the same frame nor later.
    n->runAction(Sequence::create({DelayTime::create(0.1f), CallFunc::create([] { director().end(); }),
                                   CallFunc::create([] { ADD_FAILURE() << "ran after the end"; })}));
    frames(10);
    EXPECT_TRUE(director().hasEnded());
    EXPECT_EQ(director().getRunningScene(), nullptr);
    EXPECT_EQ(deaths, 1);
    // The whole trace is compared, so replacing and running the scene must not write lines of
    // their own.
    EXPECT_EQ(recorder.lines, (std::vector<std::string>{"end"}));
}

// The host hears of the end once (an Android host finishes its activity then); hosts that
// forward calls by name (the runner's trace, the desktop's printout) hear nothing new.
TEST_F(DirectorTest, TheEndOfTheGameIsToldToTheHostOnce) {
    // gameEnded() is overridden here, so the end is counted in ends, and any call forwarded by
    // name would show up in named.
    struct EndCounter : NamedCallHost {
        int ends = 0;
        std::vector<std::string> named;
        void gameEnded() override { ++ends; }
        void call(const char* method, const char*) override { named.push_back(method); }
    } host;
    // Leaves gameEnded() as NamedCallHost defines it, to check that this default does not turn the
    // end into a named call.
    struct ByName : NamedCallHost {
        std::vector<std::string> named;
        void call(const char* method, const char*) override { named.push_back(method); }
    } byName;
    setHost(&host);
    director().runWithScene(Scene::create());
    frames(1);
    director().end();
    // The second call must change nothing, and neither may the two frames that follow.
    director().end();
    frames(2);
    EXPECT_EQ(host.ends, 1);
    EXPECT_TRUE(host.named.empty());
    // Starts the director over, as SetUp does, before the second host is installed.
    director().purge();
    setHost(&byName);
    director().runWithScene(Scene::create());
    director().end();
    EXPECT_TRUE(byName.named.empty());
    // Both hosts are locals of this test and setHost() was given their addresses, so they must be
    // uninstalled before the test returns.
    setHost(nullptr);
}

class BuiltLayer : public Layer {};
// A false result from init() makes createLayer() return nullptr and leaves no line in the trace.
class FailingLayer : public Layer {
public:
    bool init() override { return false; }
};

TEST_F(DirectorTest, TheLayerFactoryTracesTheClassName) {
    test_support::TraceRecorder recorder;
    EXPECT_NE(createLayer<BuiltLayer>(), nullptr);
    EXPECT_EQ(createLayer<FailingLayer>(), nullptr);
    // The expected name is bare although the class sits in an unnamed namespace, so the factory
    // must not let a qualifier through. Renaming the class changes the trace.
    EXPECT_EQ(recorder.lines, (std::vector<std::string>{"scene BuiltLayer"}));
}

// What a game scene's scene() returns: its layer alone in a new scene, or an empty scene when
// the layer's build fails.
class SceneLayer : public Layer {
public:
    // create() passes its own class to createLayer(), so each layer class needs one of its own; an
    // inherited one would build the parent class.
    static SceneLayer* create() { return createLayer<SceneLayer>(); }
};
class FailingSceneLayer : public FailingLayer {
public:
    static FailingSceneLayer* create() { return createLayer<FailingSceneLayer>(); }
};

// A failed layer still gives a scene, never nullptr, so a caller can run the result without a
// check. Only the layer that was built is traced.
TEST_F(DirectorTest, TheSceneFactoryHoldsTheLayerOrNothing) {
    test_support::TraceRecorder recorder;
    Scene* built = createSceneWith<SceneLayer>();
    ASSERT_NE(built, nullptr);
    ASSERT_EQ(built->getChildren().size(), 1u);
    EXPECT_NE(dynamic_cast<SceneLayer*>(built->getChildren().front()), nullptr);
    Scene* empty = createSceneWith<FailingSceneLayer>();
    ASSERT_NE(empty, nullptr);
    EXPECT_TRUE(empty->getChildren().empty());
    EXPECT_EQ(recorder.lines, (std::vector<std::string>{"scene SceneLayer"}));
}

// Pixels run down from the top-left corner, design points run up from the bottom-left, and
// ExactFit scales each axis separately: x by 1024 / 800 = 1.28, y by 768 / 1280 = 0.6. Pixel (100,
// 1280) becomes x = 128 and y = 768 - 768 = 0.
TEST_F(DirectorTest, TheViewStretchesTheDesignOverTheFrame) {
    View& view = director().view();
    view.setFrameSize(800, 1280);
    view.setDesignResolutionSize(1024, 768, ResolutionPolicy::ExactFit);
    const std::pair<Vec2, Vec2> cases[] = {
        {{0, 0}, {0, 768}}, {{400, 640}, {512, 384}}, {{800, 1280}, {1024, 0}}, {{100, 1280}, {128, 0}}};
    for (auto [pixel, design] : cases) {
        Vec2 got = view.pixelsToDesign(pixel);
        EXPECT_NEAR(got.x, design.x, 1e-3);
        EXPECT_NEAR(got.y, design.y, 1e-3);
    }
}

// A is registered before B and removes B during the first post. B was on the list when that post
// began and must still not be called. In the second post A removes an observer that is already
// gone, which must do no harm.
TEST_F(DirectorTest, NotificationsReachObserversStillRegistered) {
    NotificationCenter& centre = NotificationCenter::get();
    int a = 0, b = 0, other = 0;
    int ownerA = 0, ownerB = 0;
    centre.addObserver(&ownerA, "ping", [&](Ref*) {
        ++a;
        centre.removeObserver(&ownerB, "ping");
    });
    centre.addObserver(&ownerB, "ping", [&](Ref*) { ++b; });
    // Same owner, different name: removing "ping" must leave this one registered, and posting
    // "ping" must not call it.
    centre.addObserver(&ownerB, "pong", [&](Ref*) { ++other; });
    centre.postNotification("ping");
    centre.postNotification("ping");
    EXPECT_EQ(a, 2);
    EXPECT_EQ(b, 0);
    EXPECT_EQ(other, 0);
    // The centre outlives the test and its functions refer to local variables, so both owners are
    // removed before returning. The owners serve only as addresses.
    centre.removeAllObservers(&ownerA);
    centre.removeAllObservers(&ownerB);
    EXPECT_EQ(centre.observerCount(), 0u);
}

// 500 dots have to fit in one draw call, and the foreground event must keep the dots but change
// their revision.
TEST_F(DirectorTest, DotsSurviveALostContextAndAreMarkedForUpload) {
    DotNode* ink = DotNode::create();
    scene->addChild(ink);
    for (int i = 0; i < 500; ++i) ink->addDot({float(i), 10}, 4, {0, 0, 0, 255});
    frames(1);
    EXPECT_EQ(renderer.lastFrameDots(), 500u);
    EXPECT_EQ(renderer.lastFrameDrawCalls(), 1);
    // Read after the dots were added and drawn, so a later difference can only come from the
    // event. The new value is checked without another frame, which means the event must act at
    // once.
    const unsigned revision = ink->dots().revision;
    NotificationCenter::get().postNotification("event_come_to_foreground");
    EXPECT_EQ(ink->dotCount(), 500u);
    EXPECT_NE(ink->dots().revision, revision);
    ink->clear();
    EXPECT_EQ(ink->dotCount(), 0u);
}

}  // namespace

namespace {

// Writes down every touch phase and position the running scene hears, one group per call.
class TouchLog : public Layer {
public:
    // lines is still null while init() runs, as createLayer() calls it; the test sets lines before
    // the scene can hear a touch.
    bool init() override {
        Layer::init();
        setTouchEnabled(true);
        return true;
    }
    void touchesBegan(const std::vector<Touch*>& t) override { note("began", t); }
    void touchesMoved(const std::vector<Touch*>& t) override { note("moved", t); }
    void touchesEnded(const std::vector<Touch*>& t) override { note("ended", t); }
    std::vector<std::string>* lines = nullptr;

private:
    // Builds lines such as "moved 5@120 6@220": the phase, then each finger's id and its x cut to
    // a whole number. The y value is not written.
    void note(const char* phase, const std::vector<Touch*>& touches) {
        std::string line = phase;
        for (Touch* touch : touches)
            line += " " + std::to_string(touch->id()) + "@" + std::to_string(int(touch->location().x));
        lines->push_back(line);
    }
};

// Whatever the host sends, a position that is not a finite number near the screen never reaches
// a scene, through the pixel entry points or the design-point ones; the rest of a group does.
TEST_F(DirectorTest, TouchesAtNonFiniteOrAbsurdPositionsAreDropped) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    std::vector<std::string> lines;
    Scene* listening = Scene::create();
    TouchLog* layer = createLayer<TouchLog>();
    layer->lines = &lines;
    listening->addChild(layer);
    Director::get().runWithScene(listening);
    Director::get().mainLoop(1.0 / 60);

    // 1e30 is a finite number, so a check for finiteness alone would let it through. Each round
    // puts the bad value once in x and once in y, for the pixel calls and for the design-point
    // calls.
    for (float bad : {nan, inf, -inf, 1e30f}) {
        Director::get().handleTouchesBegan(1, bad, 10);
        Director::get().handleTouchesBegan(2, 10, bad);
        Director::get().touchBeganAt(3, {bad, 10});
        Director::get().touchEndedAt(4, {10, bad});
    }
    Director::get().mainLoop(1.0 / 60);
    // The message is only evaluated when the check fails, and then lines has a first element.
    EXPECT_TRUE(lines.empty()) << lines.front();

    Director::get().handleTouchesBegan(5, 100, 100);
    Director::get().handleTouchesBegan(6, 200, 100);
    const int ids[] = {5, 6, 7};
    // Finger 6 has a bad y and finger 7 a bad x, so a group of three shrinks to one and is still
    // delivered.
    const float xs[] = {110, 210, nan}, ys[] = {100, inf, 100};
    Director::get().handleTouchesMoved(3, ids, xs, ys);  // only finger 5 moves, and alone
    const float xs2[] = {120, 220, 0}, ys2[] = {100, 100, 0};
    Director::get().handleTouchesMoved(2, ids, xs2, ys2);  // a group of its own
    // A dropped end must not lift the finger: 5 stays down, and the proper end that follows is
    // heard.
    Director::get().touchEndedAt(5, {nan, 0});
    Director::get().touchEndedAt(5, {130, 100});
    Director::get().mainLoop(1.0 / 60);
    // The x values come out as the pixels that went in, so the test relies on the frame being as
    // wide as the design. The two moves stay separate lines although no frame runs between them.
    const std::vector<std::string> expected = {"began 5@100", "began 6@200", "moved 5@110", "moved 5@120 6@220",
                                               "ended 5@130"};
    EXPECT_EQ(lines, expected);
}

}  // namespace
