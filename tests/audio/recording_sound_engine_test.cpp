// The silent engine's own behaviour: its clock, its accessors and the exact trace it writes.
#include <gtest/gtest.h>

#include "kapur/assets.h"
#include "kapur/recording_sound_engine.h"
#include "trace_recorder.h"

namespace {

using kapur::RecordingSoundEngine;

// Time in these tests is simulated in steps of this length, so seconds of sound pass without any
// real waiting.
constexpr double kFrame = 1.0 / 60;

class RecordingSoundEngineTest : public testing::Test {
protected:
    // Runs after the members are built but before the test body, so the fixture folder is in place
    // before the first play asks for a file's length.
    void SetUp() override { kapur::setAssetRoot(MENULIS_AUDIO_FIXTURES); }

    void advanceFrames(int frames) {
        for (int i = 0; i < frames; ++i) sound_.advance(kFrame);
    }

    // Declared before the engine on purpose: members are built in this order and destroyed in
    // reverse, so the recorder is there for the engine's whole life.
    test_support::TraceRecorder trace_;
    RecordingSoundEngine sound_;
};

TEST_F(RecordingSoundEngineTest, AGoingToTheBackgroundAndBackSessionIsTracedExactly) {
    sound_.playBackgroundMusic("sfx/tune.ogg", true);
    sound_.playEffect("sfx/beep.ogg");
    sound_.pauseAllEffects();
    sound_.pauseBackgroundMusic();
    sound_.resumeAllEffects();
    sound_.resumeBackgroundMusic();
    sound_.stopBackgroundMusic();
    // The file does not exist, yet the request is still traced, because the trace records what was
    // asked for and not what sounded.
    sound_.playBackgroundMusic("sfx/absent.ogg", false);
    sound_.stopAllEffects();
    sound_.playEffect("sfx/beep.ogg", true);
    // Compares the whole list, so an extra line, a missing one or a changed order fails the test.
    EXPECT_EQ(trace_.lines, (std::vector<std::string>{
                                "music play sfx/tune.ogg loop",
                                "effect sfx/beep.ogg",
                                "effects pause",
                                "music pause",
                                "effects resume",
                                "music resume",
                                "music stop",
                                "music play sfx/absent.ogg once",
                                "effects stop",
                                "effect sfx/beep.ogg loop",
                            }));
}

TEST_F(RecordingSoundEngineTest, TellsWhatTheMusicChannelHolds) {
    EXPECT_EQ(sound_.currentMusicPath(), "");
    sound_.playBackgroundMusic("sfx/tune.ogg", true);
    EXPECT_EQ(sound_.currentMusicPath(), "sfx/tune.ogg");
    EXPECT_TRUE(sound_.isBackgroundMusicLooping());
    sound_.pauseBackgroundMusic();
    EXPECT_TRUE(sound_.isBackgroundMusicPaused());
    // Pausing keeps the tune on the channel, so the path stays. The next play starts with the
    // pause and loop flags set afresh, and a file that cannot play leaves the channel empty.
    EXPECT_EQ(sound_.currentMusicPath(), "sfx/tune.ogg");
    sound_.playBackgroundMusic("sfx/beep.ogg", false);
    EXPECT_FALSE(sound_.isBackgroundMusicPaused());
    EXPECT_FALSE(sound_.isBackgroundMusicLooping());
    EXPECT_EQ(sound_.currentMusicPath(), "sfx/beep.ogg");
    sound_.playBackgroundMusic("sfx/absent.ogg", true);
    EXPECT_EQ(sound_.currentMusicPath(), "");
}

TEST_F(RecordingSoundEngineTest, EffectsEndAfterTheirFileLength) {
    sound_.playEffect("sfx/beep.ogg");  // 0.25 s
    sound_.playEffect("sfx/tune.ogg");  // 1.5 s
    sound_.playEffect("sfx/beep.ogg", true);
    // 12 frames are 0.2 s, short of the beep's 0.25 s. Six more reach 0.3 s and end it, and 80
    // more make 98 frames, past the 1.5 s of the tune.
    advanceFrames(12);  // 0.2 s
    EXPECT_EQ(sound_.effectsPlaying(), 3);
    advanceFrames(6);  // 0.3 s
    EXPECT_EQ(sound_.effectsPlaying(), 2);
    advanceFrames(80);  // 1.63 s in all
    EXPECT_EQ(sound_.effectsPlaying(), 1) << "a looped effect never ends by itself";
    // Counts starts, so effects that have already ended are still included.
    EXPECT_EQ(sound_.effectsStarted(), 3u);
}

TEST_F(RecordingSoundEngineTest, PausedEffectsDoNotRunOutAndLaterOnesStillSound) {
    sound_.playEffect("sfx/beep.ogg");
    sound_.pauseAllEffects();
    // One second is four times the beep's length, so it would be gone if paused effects kept using
    // up their time.
    advanceFrames(60);
    EXPECT_EQ(sound_.effectsPaused(), 1);
    // The pause applies to effects already started, not to later ones.
    sound_.playEffect("sfx/beep.ogg");
    EXPECT_EQ(sound_.effectsPlaying(), 1);
    sound_.resumeAllEffects();
    EXPECT_EQ(sound_.effectsPlaying(), 2);
    // 16 frames are about 0.27 s, enough for both beeps to play out in full, since neither had
    // used any of its time.
    advanceFrames(16);
    EXPECT_EQ(sound_.effectsPlaying(), 0);
}

TEST_F(RecordingSoundEngineTest, ATunePlayedOnceEndsALoopedOneDoesNot) {
    sound_.playBackgroundMusic("sfx/tune.ogg", false);
    sound_.pauseBackgroundMusic();
    // Two seconds of pause exceed the 1.5 s tune, so it survives only if paused music stands
    // still.
    advanceFrames(120);
    sound_.resumeBackgroundMusic();
    advanceFrames(60);  // 1 s of the 1.5 s played
    EXPECT_TRUE(sound_.isBackgroundMusicPlaying());
    // 91 frames of play in all, one more than the 90 that make 1.5 s, which keeps rounding in the
    // summed frame times from deciding the result.
    advanceFrames(31);
    EXPECT_FALSE(sound_.isBackgroundMusicPlaying());
    EXPECT_EQ(sound_.currentMusicPath(), "");

    sound_.playBackgroundMusic("sfx/tune.ogg", true);
    // Ten seconds, more than six times the length of the tune.
    advanceFrames(600);
    EXPECT_TRUE(sound_.isBackgroundMusicPlaying());
}

TEST_F(RecordingSoundEngineTest, ALongBurstKeepsOnlyAsManyEffectsAsAMixerHasChannels) {
    // The clock is not advanced, so no effect runs out by itself and the 32 below comes from the
    // limit alone. Every start still gets a nonzero id, and the effects dropped to make room add
    // no trace lines.
    for (int i = 0; i < 1000; ++i) EXPECT_NE(sound_.playEffect("sfx/tune.ogg"), 0u);
    EXPECT_EQ(sound_.effectsPlaying(), 32);
    EXPECT_EQ(sound_.effectsStarted(), 1000u);
    EXPECT_EQ(trace_.lines.size(), 1000u);
}

TEST_F(RecordingSoundEngineTest, EndForgetsEverything) {
    sound_.playBackgroundMusic("sfx/tune.ogg", true);
    sound_.playEffect("sfx/beep.ogg");
    // Called while music and an effect are both still active, so the checks below show that end()
    // clears them without separate stop calls.
    sound_.end();
    EXPECT_TRUE(sound_.hasEnded());
    EXPECT_EQ(sound_.currentMusicPath(), "");
    EXPECT_EQ(sound_.effectsPlaying(), 0);
}

}  // namespace
