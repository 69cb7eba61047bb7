/*
 * Checks the random input planner on its step lists alone, with no game running. The tests add up
 * the frames of a plan, compare plans of equal and different seeds, and replay one long plan
 * against a small model of which touches are down and whether the app is in the background. The
 * last test draws inputs one at a time and expects the same steps as the plan made in one go.
 */
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "monkey.h"

namespace {

using Kind = runner::MonkeyStep::Kind;

// Only Frames steps let time pass; a step of another kind counts as 0.
long long totalFrames(const std::vector<runner::MonkeyStep>& steps) {
    long long frames = 0;
    for (const auto& step : steps) frames += step.kind == Kind::Frames ? step.frames : 0;
    return frames;
}

TEST(Monkey, CountInputsLastCountTenthsOfASecond) {
    for (int count : {1, 7, 600, 6000}) {
        // At 60 frames a second a tenth of a second is 6 frames, so 7 inputs must last exactly 42
        // frames and 6000 inputs 36000, which is ten minutes.
        EXPECT_EQ(totalFrames(runner::planMonkey(count, 5)), count * 6LL) << count;
    }
}

TEST(Monkey, SameSeedSamePlanOtherSeedOtherPlan) {
    const auto a = runner::planMonkey(200, 11), b = runner::planMonkey(200, 11);
    const auto c = runner::planMonkey(200, 12);
    // The loop below indexes both plans by the length of the first, so unequal lengths have to
    // stop the test.
    ASSERT_EQ(a.size(), b.size());
    for (size_t i = 0; i < a.size(); ++i) {
        EXPECT_EQ(a[i].kind, b[i].kind);
        EXPECT_EQ(a[i].point, b[i].point);
    }
    // A different length settles it and skips the loop, which keeps c[i] in range. With equal
    // lengths one differing point is enough.
    bool differs = a.size() != c.size();
    for (size_t i = 0; !differs && i < a.size(); ++i) differs = !(a[i].point == c[i].point);
    EXPECT_TRUE(differs);
}

// Every touch that goes down comes up before it goes down again, a touch moves only while
// down, every background is undone, inputs stay on the screen, and every kind turns up.
TEST(Monkey, PlanIsAWellFormedInputStream) {
    const auto steps = runner::planMonkey(5000, 2024);
    // Ids of the touches that are down now. insert() fails on a second Down of the same id, and
    // erase() returns 0 for an Up that had no Down.
    std::set<int> down;
    bool inBackground = false;
    std::map<Kind, int> seen;
    for (const auto& step : steps) {
        ++seen[step.kind];
        switch (step.kind) {
        case Kind::Down:
            EXPECT_TRUE(down.insert(step.touchId).second) << "touch " << step.touchId;
            break;
        case Kind::Move:
            EXPECT_TRUE(down.count(step.touchId));
            break;
        case Kind::Up:
            EXPECT_EQ(down.erase(step.touchId), 1u);
            break;
        case Kind::Background:
            EXPECT_FALSE(inBackground);
            inBackground = true;
            break;
        case Kind::Foreground:
            EXPECT_TRUE(inBackground);
            inBackground = false;
            break;
        case Kind::Frames:
            EXPECT_GT(step.frames, 0);
            break;
        case Kind::Back:
            break;
        }
        if (step.kind == Kind::Down || step.kind == Kind::Move || step.kind == Kind::Up) {
            EXPECT_GE(step.point.x, 0.f);
            EXPECT_LE(step.point.x, 1024.f);
            EXPECT_GE(step.point.y, 0.f);
            EXPECT_LE(step.point.y, 768.f);
        }
    }
    // The plan has to end at rest, or a held touch or a paused game would carry over into what
    // comes after it.
    EXPECT_TRUE(down.empty());
    EXPECT_FALSE(inBackground);
    // Foreground needs no entry: a Background was seen and the game is not in the background at
    // the end, so a Foreground must have come between.
    for (Kind kind : {Kind::Down, Kind::Move, Kind::Up, Kind::Back, Kind::Background}) {
        EXPECT_GT(seen[kind], 0) << int(kind);
    }
    EXPECT_GT(seen[Kind::Down], 2500);  // taps and drags are most of it
}

}  // namespace

namespace {

TEST(Monkey, InputsOneAtATimeAreThePlan) {
    const auto plan = runner::planMonkey(300, 99);
    runner::MonkeyInputs inputs(99);
    std::vector<runner::MonkeyStep> one, joined;
    for (int i = 0; i < 300; ++i) {
        inputs.next(one);
        // This also shows that next() replaces the contents of `one`: if it appended, the second
        // round would count twice the frames.
        EXPECT_EQ(totalFrames(one), runner::kMonkeyFramesPerInput);
        joined.insert(joined.end(), one.begin(), one.end());
    }
    ASSERT_EQ(joined.size(), plan.size());
    for (size_t i = 0; i < plan.size(); ++i) {
        EXPECT_EQ(joined[i].kind, plan[i].kind);
        EXPECT_EQ(joined[i].point, plan[i].point);
    }
}

}  // namespace
