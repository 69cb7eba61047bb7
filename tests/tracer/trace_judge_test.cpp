// The tracer judges with the tracing canvas's verdict rules; these fixtures show each rule on a
// character small enough to see whole.
#include <gtest/gtest.h>

#include "TracingJudge.h"
#include "trace_judge.h"

namespace {

using kapur::Vec2;
using tracer::Touch;
using tracer::TouchPath;

// A 10 x 10 mask whose left half is opaque, right half transparent, plus one opaque pixel at the
// top-right corner (row 0, column 9) to show the wrap of the far borders.
kapur::Image halfMask() {
    kapur::Image m;
    m.width = m.height = 10;
    m.pixels.assign(10 * 10 * 4, 0);
    auto set = [&](int row, int column) {
        for (int c = 0; c < 4; ++c) m.pixels[(row * 10 + column) * 4 + c] = 255;
    };
    for (int row = 0; row < 10; ++row)
        for (int column = 0; column < 5; ++column) set(row, column);
    set(0, 9);
    return m;
}

TEST(MaskTest, ReadsTheCanvasPixelForEveryPoint) {
    const kapur::Image mask = halfMask();
    struct Case {
        Vec2 point;
        bool on;
        const char* why;
    };
    const Case cases[] = {
        {{2, 5}, true, "left half"},
        {{7, 5}, false, "right half"},
        {{9.5f, 9.5f}, true, "top-right pixel, y up"},
        {{9.5f, 0.5f}, false, "bottom-right pixel"},
        {{9.5f, 0}, true, "bottom border reads the top row"},
        {{10, 5}, true, "right border reads column 0"},
        {{-0.1f, 5}, false, "left of the image"},
        {{5, 10.1f}, false, "above the image"},
    };
    for (const Case& c : cases) EXPECT_EQ(tapsOnNonTransparent(mask, c.point), c.on) << c.why;
    EXPECT_FALSE(tapsOnNonTransparent(kapur::Image{}, {0, 0})) << "an empty mask is never on";
}

TEST(SpriteBox, QuarterTurnSwapsWidthAndHeight) {
    const kapur::Rect box = tracer::spriteBox({600, 560}, {722, 384}, 0.75f, -90);
    EXPECT_NEAR(box.width, 420, 1e-3);
    EXPECT_NEAR(box.height, 450, 1e-3);
    EXPECT_NEAR(box.x, 722 - 210, 1e-3);
    EXPECT_NEAR(box.y, 384 - 225, 1e-3);
}

// Two strokes on the 10 x 10 mask shown at (105, 105), scale 1, so the image spans 100-110:
// stroke 1 passes A then B going up the opaque left half; stroke 2 has the single checkpoint C.
class JudgeRules : public ::testing::Test {
protected:
    JudgeRules() : mask_(halfMask()) {
        record_.strokeCount = 2;
        record_.checkpointCounts[0] = 2;
        record_.checkpointCounts[1] = 1;
        record_.checkpoints[0][0] = {100, 100, 4, 2};  // A
        record_.checkpoints[0][1] = {100, 107, 4, 2};  // B
        record_.checkpoints[1][0] = {101, 104, 2, 2};  // C
        scene_.panelBox = {90, 90, 30, 30};
        scene_.letterPosition = {105, 105};
        scene_.mask = &mask_;
    }
    tracer::Verdict judge(const TouchPath& path) const { return tracer::judgeTrace(record_, scene_, path); }

    static Touch touch(std::initializer_list<Vec2> samples) { return Touch{0, samples}; }

    kapur::Image mask_;
    CharacterRecord record_;
    tracer::TracingScene scene_;
    const Touch up_ = touch({{102, 101}, {102, 104}, {102, 108}});
    const Touch dot_ = touch({{102, 105}});
};

TEST_F(JudgeRules, BothStrokesInOrderAreRight) {
    const tracer::Verdict v = judge({up_, dot_});
    EXPECT_TRUE(v.right);
    EXPECT_EQ(v.strokesEnded, 2);
    EXPECT_EQ(v.firstFailedStroke, -1);
}

TEST_F(JudgeRules, EachBrokenRuleMakesTheCharacterWrong) {
    struct Case {
        const char* why;
        TouchPath path;
        int failedStroke;
        bool offLetter;
    };
    const Case cases[] = {
        {"checkpoints in reverse: only the first expected one counts",
         {touch({{102, 108}, {102, 104}, {102, 101}}), dot_}, 0, false},
        {"strokes swapped", {dot_, up_}, 0, false},
        {"a sample on a transparent pixel inside the image",
         {touch({{102, 101}, {107, 104}, {102, 108}}), dot_}, -1, true},
        {"the first touch began off the panel, so none of it counts",
         {touch({{80, 101}, {102, 101}, {102, 104}, {102, 108}}), dot_}, 0, false},
        {"one touch too few", {up_}, -1, false},
    };
    for (const Case& c : cases) {
        const tracer::Verdict v = judge(c.path);
        EXPECT_FALSE(v.right) << c.why;
        EXPECT_EQ(v.firstFailedStroke, c.failedStroke) << c.why;
        EXPECT_EQ(v.sampleOffLetter, c.offLetter) << c.why;
    }
}

TEST_F(JudgeRules, SamplesOutsideTheImageAreNeverJudged) {
    // The first stroke wanders 5 points right of the image (x 115) and back.
    const Touch wander = touch({{102, 101}, {115, 104}, {102, 108}});
    EXPECT_TRUE(judge({wander, dot_}).right);
}

TEST_F(JudgeRules, TouchesAfterTheLastStrokeChangeNothing) {
    const Touch offLetter = touch({{108, 104}});
    EXPECT_TRUE(judge({up_, dot_, offLetter}).right);
}

TEST_F(JudgeRules, AMissingImageJudgesNoSampleOffItsCentre) {
    const kapur::Image empty;
    scene_.mask = &empty;
    EXPECT_TRUE(judge({up_, dot_}).right) << "a missing image has no box to judge samples in";
}

}  // namespace
