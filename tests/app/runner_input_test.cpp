// How the runner's touch commands reach the game: frame by frame, in design points.
#include <gtest/gtest.h>

#include <cmath>

#include "CustomVar.h"
#include "headless_runner.h"
#include "kapur/assets.h"
#include "kapur/director.h"
#include "kapur/scene.h"
#include "menulis_process.h"
#include "touch_recorder.h"

namespace {

using test_support::TouchRecorder;

// Runs the game headless inside the test process with a recorder on the running scene, so that a
// test can execute script commands and read back each touch with its phase, frame and place.
// `folder` is declared first and so destroyed last, after the runner that keeps its data there.
class RunnerInput : public ::testing::Test {
protected:
    void SetUp() override {
        // Has to come before launch(), which starts the game and its first scene.
        kapur::setAssetRoot(MENULIS_TEST_ASSETS);
        options.headless = true;
        options.dataDir = folder.file("data");
        runner = std::make_unique<runner::HeadlessRunner>(options, trace, stderr);
        runner->launch();
        recorder = new TouchRecorder(*runner);
        recorder->init();
        recorder->setTouchEnabled(true);
        // The scene must take its reference before release() gives up ours, or the recorder would
        // be deleted. From then on `recorder` is a borrowed pointer, so a test here must stay in
        // this scene.
        kapur::Director::get().getRunningScene()->addChild(recorder, 100);
        recorder->release();  // the scene holds it now
    }
    void TearDown() override {
        // The runner was given `trace` to write to, so it has to go before the file is closed.
        // Left to the destructor it would go after.
        runner.reset();
        std::fclose(trace);
    }
    // Turns one script line into its command. The callback accepts every name it is asked about,
    // and at(0) throws if the line gave no command.
    runner::ScriptCommand command(const std::string& line) {
        const runner::ParsedScript script = runner::parseScript(line, "t", [](const std::string&) { return true; });
        EXPECT_TRUE(script.ok());
        return script.commands.at(0);
    }

    ScratchFolder folder;
    std::FILE* trace = std::fopen("/dev/null", "w");
    runner::ProgramOptions options;
    std::unique_ptr<runner::HeadlessRunner> runner;
    TouchRecorder* recorder = nullptr;
};

TEST_F(RunnerInput, TapIsDownThenUpOneFrameLater) {
    // Half a second is 30 frames, so the tap goes down at frame 31 and comes up at 32.
    runner->execute(command("wait 0.5"));
    runner->execute(command("tap 100 200"));
    // A touch is delivered at the frame after it was sent, so without this wait the release would
    // not be in the record yet.
    runner->execute(command("wait 0.1"));
    ASSERT_EQ(recorder->seen.size(), 2u);
    EXPECT_EQ(recorder->seen[0].phase, 'b');
    EXPECT_EQ(recorder->seen[0].frame, 31) << "delivered at the next frame";
    EXPECT_EQ(recorder->seen[1].phase, 'e');
    EXPECT_EQ(recorder->seen[1].frame, 32);
    EXPECT_EQ(recorder->seen[1].at, (kapur::Vec2{100, 200}));
}

TEST_F(RunnerInput, PathMovesOncePerFrameAtConstantSpeedAndEndsOnTime) {
    // Two legs of 300 and 400 points, one second: 60 frames, 700/60 points a frame.
    runner->execute(command("path 1 0 0 300 0 300 400"));
    runner->execute(command("wait 0.1"));
    const auto& seen = recorder->seen;
    // One down at frame 1, 59 moves at frames 2 to 60, and the up at frame 61.
    ASSERT_EQ(seen.size(), 61u);
    EXPECT_EQ(seen.front().phase, 'b');
    EXPECT_EQ(seen.front().frame, 1);
    EXPECT_EQ(seen.front().at, (kapur::Vec2{0, 0}));
    for (size_t i = 1; i < 60; ++i) {
        ASSERT_EQ(seen[i].phase, 'm');
        EXPECT_EQ(seen[i].frame, long(1 + i));
        // About 11.67 points a frame. Move 25 has walked 291.67 and is still on the first leg;
        // move 26 has walked 303.33, so it has turned the corner and is at (300, 3.33).
        const double walked = 700.0 * double(i) / 60.0;
        const kapur::Vec2 expected = walked <= 300 ? kapur::Vec2{float(walked), 0}
                                                   : kapur::Vec2{300, float(walked - 300)};
        EXPECT_NEAR(seen[i].at.x, expected.x, 1e-3) << i;
        EXPECT_NEAR(seen[i].at.y, expected.y, 1e-3) << i;
    }
    EXPECT_EQ(seen.back().phase, 'e');
    EXPECT_EQ(seen.back().frame, 61) << "one second after the touch began";
    EXPECT_EQ(seen.back().at, (kapur::Vec2{300, 400}));
}

TEST_F(RunnerInput, DownMoveUpKeepTheirIds) {
    runner->execute(command("down 10 20 3"));
    runner->execute(command("down 30 40"));
    // 0.05 s is 3 frames: both downs arrive at frame 1, and the three commands sent after the wait
    // arrive together at frame 4, in script order.
    runner->execute(command("wait 0.05"));
    runner->execute(command("move 11 21 3"));
    runner->execute(command("up 12 22 3"));
    runner->execute(command("up 30 40"));
    runner->execute(command("wait 0.05"));
    std::string phases;
    for (const auto& s : recorder->seen) phases += s.phase;
    EXPECT_EQ(phases, "bbmee");
    for (const auto& s : recorder->seen) EXPECT_EQ(s.frame, s.phase == 'b' ? 1 : 4);
}

// No wait follows the commands: unlike a touch, a selection changes at once and not at the next
// frame.
TEST_F(RunnerInput, SetChangesTheSharedSelections) {
    runner->execute(command("set kategoriSelected 5"));
    runner->execute(command("set itemSelected 3"));
    runner->execute(command("set abjad 26"));
    EXPECT_EQ(CustomVar::kategoriSelected, 5);
    EXPECT_EQ(CustomVar::itemSelected, 3);
    EXPECT_EQ(CustomVar::abjad, 26);
}

}  // namespace
