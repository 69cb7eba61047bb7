// Every screen at its busiest moment, drawn by the GL renderer: at most 8 draw calls a frame,
// and no texture upload once the screen is built (a new character set up may upload its own).
#include <gtest/gtest.h>

#include "busy_moments.h"

namespace {

constexpr int kDrawCallBudget = 8;
constexpr int kMeasuredFrames = 60;

class ScreenBudget : public ::testing::TestWithParam<BusyMoment> {};

TEST_P(ScreenBudget, BusiestMomentStaysWithinTheDrawCallsAndUploadsNothing) {
    const BusyMoment& moment = GetParam();
    GameStage stage;
    if (!stage.ok()) GTEST_SKIP() << "no GL context: " << stage.error();
    moment.prepare(stage);
    ASSERT_EQ(stage.runningLayer(), moment.sceneClass);
    int most = 0;
    long long uploads = 0;
    for (long long frame = 0; frame < kMeasuredFrames; ++frame) {
        if (moment.keepBusy) moment.keepBusy(stage, frame);
        stage.runFrames(1);
        most = std::max(most, stage.stats().drawCalls);
        uploads += stage.stats().textureUploads;
    }
    std::printf("%s: at most %d draw calls, %lld uploads over %d frames, %lld KiB of textures\n",
                moment.name.c_str(), most, uploads, kMeasuredFrames, stage.stats().deviceBytes / 1024);
    EXPECT_LE(most, kDrawCallBudget) << moment.name;
    EXPECT_EQ(uploads, 0) << moment.name;
    EXPECT_EQ(stage.runningLayer(), moment.sceneClass) << "the busy moment left the screen";
}

INSTANTIATE_TEST_SUITE_P(EveryScreen, ScreenBudget, ::testing::ValuesIn(busyMoments()),
                         [](const ::testing::TestParamInfo<BusyMoment>& screen) { return screen.param.name; });

}  // namespace
