// The auto-tracer's touches: one sample per frame at a child's pace along the strokes, and each
// mistake variant making exactly the mistake it names. A two-stroke "T" keeps the numbers plain.
#include <gtest/gtest.h>

#include <cmath>

#include "auto_tracer.h"

namespace {

using kapur::Vec2;
using tracer::TraceVariant;

float distance(Vec2 a, Vec2 b) { return std::hypot(a.x - b.x, a.y - b.y); }

class AutoTracer : public ::testing::Test {
protected:
    AutoTracer() {
        std::string error;
        // Source origin (0, 0): the bar from (-100, 100) to (100, 100), then the stem down to (0, -100).
        EXPECT_TRUE(tracer::parseStrokes("origin 0 0\nchar 20 T\n"
                                         "stroke\nfrom -100 100\nline 100 100\n"
                                         "stroke\nfrom 0 100\nline 0 -100\n",
                                         set_, error))
            << error;
        record_.strokeCount = 2;
        record_.checkpointCounts[0] = 2;
        record_.checkpointCounts[1] = 3;
        layout_ = {{500, 400}, 0.5f, {500, 400}, 1, 0};  // shown at half size around (500, 400)
    }
    tracer::TouchPath trace(TraceVariant variant) const {
        return tracer::traceCharacter(*set_.find(20), record_, set_.origin, layout_, panel_, variant);
    }

    tracer::StrokeSet set_;
    CharacterRecord record_;
    tracer::SceneLayout layout_;
    kapur::Rect panel_{300, 200, 400, 400};
};

TEST_F(AutoTracer, CentreLineFollowsEachStrokeInOrderAtAChildsPace) {
    const tracer::TouchPath path = trace(TraceVariant::CentreLine);
    ASSERT_EQ(path.size(), 2u);
    // In the scene the bar runs (450, 450) -> (550, 450) and the stem (500, 450) -> (500, 350).
    EXPECT_NEAR(distance(path[0].samples.front(), {450, 450}), 0, 1e-3);
    EXPECT_NEAR(distance(path[0].samples.back(), {550, 450}), 0, 1e-3);
    EXPECT_NEAR(distance(path[1].samples.front(), {500, 450}), 0, 1e-3);
    EXPECT_NEAR(distance(path[1].samples.back(), {500, 350}), 0, 1e-3);
    // 200 points in 2.5 s is slower than a child's slowest pace: 150 points a second, 2.5 a frame.
    const tracer::TracePace pace;
    for (const tracer::Touch& t : path) {
        for (size_t i = 1; i + 1 < t.samples.size(); ++i) {
            EXPECT_NEAR(distance(t.samples[i - 1], t.samples[i]), pace.minSpeed / 60, 1e-2);
        }
    }
    // The second touch begins after the first has ended and the finger was lifted.
    EXPECT_EQ(path[0].firstFrame, 0);
    EXPECT_EQ(path[1].firstFrame, static_cast<int>(path[0].samples.size()) + pace.liftFrames);
}

TEST_F(AutoTracer, EachMistakeIsTheOneItsNameSays) {
    const tracer::TouchPath right = trace(TraceVariant::CentreLine);

    const tracer::TouchPath swapped = trace(TraceVariant::WrongOrder);
    ASSERT_EQ(swapped.size(), 2u);
    EXPECT_EQ(swapped[0].samples.front(), right[1].samples.front());
    EXPECT_EQ(swapped[1].samples.front(), right[0].samples.front());

    // The longest stroke with two checkpoints or more is drawn end to start: both are 200 long
    // in the source, the first wins.
    const tracer::TouchPath backwards = trace(TraceVariant::Backwards);
    EXPECT_EQ(backwards[0].samples.front(), right[0].samples.back());
    EXPECT_EQ(backwards[0].samples.back(), right[0].samples.front());
    EXPECT_EQ(backwards[1].samples.front(), right[1].samples.front());

    // Displaced to the left of travel by 60 source points, 30 in the scene: the bar moves up.
    const tracer::TouchPath displaced = trace(TraceVariant::Displaced);
    for (Vec2 p : displaced[0].samples) EXPECT_NEAR(p.y, 480, 1e-3);

    // A near miss shifts every stroke 25 source points (12.5 in the scene) to the left of its
    // travel: the bar up, the stem, which goes down, to the east.
    const tracer::TouchPath near = trace(TraceVariant::NearMiss);
    for (Vec2 p : near[0].samples) EXPECT_NEAR(p.y, 462.5f, 1e-3);
    for (Vec2 p : near[1].samples) EXPECT_NEAR(p.x, 512.5f, 1e-3);

    // Off the panel: the first touch lands just below the panel.
    const tracer::TouchPath off = trace(TraceVariant::OffPanel);
    EXPECT_FALSE(panel_.contains(off[0].samples.front()));
    EXPECT_LT(off[0].samples.front().y, panel_.y) << "beside the panel stand Next and Previous";
    EXPECT_EQ(off[0].samples.size(), right[0].samples.size() + 1);
    EXPECT_EQ(off[1].samples, right[1].samples);
}

TEST_F(AutoTracer, CheckpointCentresRunFromTheMarkerThroughEachCentre) {
    record_.startMarkers[0] = {450, 450};
    record_.checkpoints[0][0] = {440, 440, 20, 20};
    record_.checkpoints[0][1] = {540, 440, 20, 20};
    record_.startMarkers[1] = {500, 450};
    record_.checkpoints[1][0] = {490, 440, 20, 20};
    record_.checkpoints[1][1] = {490, 390, 20, 20};
    record_.checkpoints[1][2] = {490, 340, 20, 20};
    const tracer::TouchPath path = trace(TraceVariant::CheckpointCentres);
    ASSERT_EQ(path.size(), 2u);
    EXPECT_EQ(path[0].samples.back(), (Vec2{550, 450}));
    EXPECT_EQ(path[1].samples.front(), (Vec2{500, 450}));
    EXPECT_EQ(path[1].samples.back(), (Vec2{500, 350}));
}

TEST_F(AutoTracer, MeaninglessVariantsAndMismatchedRecordsGiveNoTouches) {
    CharacterRecord dot;
    dot.strokeCount = 1;
    dot.checkpointCounts[0] = 1;
    EXPECT_FALSE(tracer::variantApplies(dot, TraceVariant::WrongOrder)) << "one stroke has no order";
    EXPECT_FALSE(tracer::variantApplies(dot, TraceVariant::Backwards)) << "one checkpoint has no direction";
    EXPECT_TRUE(tracer::variantApplies(dot, TraceVariant::Displaced));

    record_.strokeCount = 3;  // the source has two strokes
    record_.checkpointCounts[2] = 1;
    EXPECT_TRUE(trace(TraceVariant::CentreLine).empty());
    EXPECT_TRUE(tracer::traceCharacter(*set_.find(20), CharacterRecord{}, set_.origin, layout_, panel_,
                                       TraceVariant::CentreLine)
                    .empty());
}

TEST_F(AutoTracer, ADotIsATapHeldForAFewFrames) {
    std::string error;
    ASSERT_TRUE(tracer::parseStrokes("origin 0 0\nchar 9 i\nstroke\nfrom 0 -50\nline 0 50\n"
                                     "stroke noguide\nfrom 0 100\n",
                                     set_, error));
    record_.checkpointCounts[1] = 1;
    const tracer::TouchPath path = tracer::traceCharacter(*set_.find(9), record_, set_.origin, layout_,
                                                          panel_, TraceVariant::CentreLine);
    ASSERT_EQ(path.size(), 2u);
    EXPECT_EQ(path[1].samples.size(), static_cast<size_t>(tracer::TracePace{}.tapFrames));
    for (Vec2 p : path[1].samples) EXPECT_EQ(p, (Vec2{500, 450}));
}

}  // namespace
