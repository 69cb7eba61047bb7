// Every screen at its busiest moment, drawn by the GL renderer: at most 8 draw calls a frame,
// and no texture upload once the screen is built (a new character set up may upload its own).
// Built means made and its first frame drawn: what a screen shows only later, as the menu's
// corner icon does, goes to the device with the build.
#include <gtest/gtest.h>

#include <cmath>

#include "busy_moments.h"

namespace {

constexpr int kDrawCallBudget = 8;
constexpr int kMeasuredFrames = 60;
// Counting needs no pixels: a small framebuffer takes the same draw calls and uploads as the
// full 1024 x 768 and costs a fraction of the fill (the design area is stretched onto it).
constexpr int kCountingWidth = 128, kCountingHeight = 96;

class ScreenBudget : public ::testing::TestWithParam<BusyMoment> {};

TEST_P(ScreenBudget, BusiestMomentStaysWithinTheDrawCallsAndUploadsNothing) {
    const BusyMoment& moment = GetParam();
    GameStage stage(GameStage::Drawing::On, kCountingWidth, kCountingHeight);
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

// Uploads of the frames that follow, as totals so that none made between frames is missed.
struct Uploads {
    long long total = 0;
    int framesWithAny = 0;  // the settling press counts as one frame
};

class UploadCounter {
public:
    explicit UploadCounter(GameStage& stage) : stage_(stage), last_(stage.stats().totalTextureUploads) {}
    void step() {
        const long long now = stage_.stats().totalTextureUploads;
        if (now > last_) {
            counted_.total += now - last_;
            ++counted_.framesWithAny;
        }
        last_ = now;
    }
    Uploads counted() const { return counted_; }

private:
    GameStage& stage_;
    long long last_;
    Uploads counted_;
};

// The entrance, the way to the busiest moment and that moment kept going until watchSeconds
// have passed since the first frame.
Uploads uploadsAfterTheFirstFrame(GameStage& stage, const BusyMoment& moment) {
    UploadCounter counter(stage);
    const long long start = stage.frame();
    const long long entrance = std::llround(BusyMoment::kEntranceSeconds * 60);
    while (stage.frame() - start < entrance) {
        stage.runFrames(1);
        counter.step();
    }
    if (moment.settle) moment.settle(stage);
    counter.step();
    const long long watched = std::llround(moment.watchSeconds * 60);
    for (long long frame = 0; stage.frame() - start < watched; ++frame) {
        if (moment.keepBusy) moment.keepBusy(stage, frame);
        stage.runFrames(1);
        counter.step();
    }
    return counter.counted();
}

void expectNothingLazy(const BusyMoment& moment, const Uploads& uploads) {
    if (moment.setsUpACharacter) {
        EXPECT_LE(uploads.framesWithAny, 1) << moment.name << ": " << uploads.total << " uploads";
    } else {
        EXPECT_EQ(uploads.total, 0) << moment.name << ": in " << uploads.framesWithAny << " frames";
    }
}

TEST_P(ScreenBudget, NothingUploadsAfterTheFirstFrame) {
    const BusyMoment& moment = GetParam();
    GameStage stage(GameStage::Drawing::On, kCountingWidth, kCountingHeight);
    if (!stage.ok()) GTEST_SKIP() << "no GL context: " << stage.error();
    const long long launched = stage.stats().totalTextureUploads;
    moment.enter(stage);
    ASSERT_EQ(stage.runningLayer(), moment.sceneClass);
    const long long built = stage.stats().totalTextureUploads - launched;
    const Uploads later = uploadsAfterTheFirstFrame(stage, moment);
    std::printf("%s: %lld uploads with the build, then %lld in %d frames over %.0f s\n", moment.name.c_str(), built,
                later.total, later.framesWithAny, moment.watchSeconds);
    expectNothingLazy(moment, later);
    EXPECT_EQ(stage.runningLayer(), moment.sceneClass) << "the screen was left";
}

INSTANTIATE_TEST_SUITE_P(EveryScreen, ScreenBudget, ::testing::ValuesIn(busyMoments()),
                         [](const ::testing::TestParamInfo<BusyMoment>& screen) { return screen.param.name; });

// A lost context in the middle of the icons' round: the first frame in the new context uploads
// what the menu shows and every icon still to come, and nothing uploads after it.
TEST(MenuAfterALostContext, UploadsOnlyInTheFirstFrameInTheNewContext) {
    GameStage stage(GameStage::Drawing::On, kCountingWidth, kCountingHeight);
    if (!stage.ok()) GTEST_SKIP() << "no GL context: " << stage.error();
    ASSERT_TRUE(stage.enter("SceneMenu"));
    stage.runSeconds(4.5);
    stage.recreateSurface(kCountingWidth, kCountingHeight);
    ASSERT_TRUE(stage.ok()) << stage.error();
    stage.runFrames(1);
    const long long restored = stage.stats().textureUploads;
    UploadCounter counter(stage);
    for (int frame = 0; frame < 11 * 60; ++frame) {
        stage.runFrames(1);
        counter.step();
    }
    std::printf("menu after a lost context: %lld uploads in its first frame, %lld over the next 11 s\n", restored,
                counter.counted().total);
    EXPECT_GT(restored, 10) << "the shown images and the icons come back in the first frame";
    EXPECT_EQ(counter.counted().total, 0);
    EXPECT_EQ(stage.runningLayer(), "SceneMenu");
}

}  // namespace
