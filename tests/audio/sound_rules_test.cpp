// The sound rules every backend keeps, run on the silent recording engine, on the SDL_mixer
// engine with SDL's dummy audio device, and on the SDL_mixer engine with no device at all.
#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>

#include "kapur/assets.h"
#include "kapur/mixer_sound_engine.h"
#include "kapur/recording_sound_engine.h"
#include "trace_recorder.h"

namespace {

using kapur::MixerSoundEngine;
using kapur::RecordingSoundEngine;
using kapur::SoundEngine;

enum class Backend { Recording, MixerDummyDevice, MixerNoDevice };

const char* nameOf(Backend backend) {
    switch (backend) {
        case Backend::Recording: return "Recording";
        case Backend::MixerDummyDevice: return "MixerDummyDevice";
        case Backend::MixerNoDevice: return "MixerNoDevice";
    }
    return "Unknown";
}

// Names the backend in test names and failure messages.
void PrintTo(Backend backend, std::ostream* out) { *out << nameOf(backend); }
std::string backendName(const testing::TestParamInfo<Backend>& tested) { return nameOf(tested.param); }

class SoundRules : public testing::TestWithParam<Backend> {
protected:
    void SetUp() override {
        kapur::setAssetRoot(MENULIS_AUDIO_FIXTURES);
        if (GetParam() == Backend::Recording) {
            engine_.reset(new RecordingSoundEngine);
            return;
        }
        // Read when the engine opens the device, at its first play.
        setenv("SDL_AUDIODRIVER", GetParam() == Backend::MixerDummyDevice ? "dummy" : "no-such-driver", 1);
        mixer_ = new MixerSoundEngine;
        engine_.reset(mixer_);
    }

    void TearDown() override {
        engine_->end();
        unsetenv("SDL_AUDIODRIVER");
    }

    // Channels SDL_mixer is really mixing; only meaningful with a device.
    bool hasDevice() const { return mixer_ && mixer_->hasAudioDevice(); }

    test_support::TraceRecorder trace_;
    std::unique_ptr<SoundEngine> engine_;
    MixerSoundEngine* mixer_ = nullptr;
};

TEST_P(SoundRules, ANewTuneReplacesTheOneOnTheMusicChannel) {
    SoundEngine& sound = *engine_;
    sound.playBackgroundMusic("sfx/tune.ogg", true);
    EXPECT_TRUE(sound.isBackgroundMusicPlaying());
    sound.playBackgroundMusic("sfx/beep.ogg", true);
    EXPECT_TRUE(sound.isBackgroundMusicPlaying());
    if (GetParam() == Backend::MixerDummyDevice) { EXPECT_TRUE(hasDevice()); }
    EXPECT_EQ(trace_.of({"music"}),
              (std::vector<std::string>{"music play sfx/tune.ogg loop", "music play sfx/beep.ogg loop"}));
}

TEST_P(SoundRules, PausedMusicIsNotPlayingAndResumesWherePaused) {
    SoundEngine& sound = *engine_;
    sound.playBackgroundMusic("sfx/tune.ogg", true);
    sound.pauseBackgroundMusic();
    EXPECT_FALSE(sound.isBackgroundMusicPlaying());
    if (hasDevice()) { EXPECT_EQ(Mix_PausedMusic(), 1); }
    sound.resumeBackgroundMusic();
    EXPECT_TRUE(sound.isBackgroundMusicPlaying());
    if (hasDevice()) { EXPECT_EQ(Mix_PausedMusic(), 0); }
}

TEST_P(SoundRules, StoppedMusicStaysStoppedThroughPauseAndResume) {
    SoundEngine& sound = *engine_;
    sound.playBackgroundMusic("sfx/tune.ogg", true);
    sound.stopBackgroundMusic();
    EXPECT_FALSE(sound.isBackgroundMusicPlaying());
    // The background/foreground pair must not bring back music that was stopped.
    sound.pauseBackgroundMusic();
    sound.resumeBackgroundMusic();
    EXPECT_FALSE(sound.isBackgroundMusicPlaying());
    if (hasDevice()) { EXPECT_EQ(Mix_PlayingMusic(), 0); }
    // Kept data or released data, the tune can start again.
    sound.playBackgroundMusic("sfx/tune.ogg", false);
    sound.stopBackgroundMusic(true);
    sound.playBackgroundMusic("sfx/tune.ogg", true);
    EXPECT_TRUE(sound.isBackgroundMusicPlaying());
}

TEST_P(SoundRules, EffectsStartedInOneFrameAllSound) {
    SoundEngine& sound = *engine_;
    const unsigned first = sound.playEffect("sfx/beep.ogg");
    const unsigned second = sound.playEffect("sfx/beep.ogg");
    const unsigned third = sound.playEffect("sfx/tune.ogg");
    EXPECT_NE(first, 0u);
    EXPECT_NE(second, 0u);
    EXPECT_NE(third, 0u);
    EXPECT_NE(first, second);
    EXPECT_NE(second, third);
    if (hasDevice()) { EXPECT_EQ(Mix_Playing(-1), 3); }
    EXPECT_EQ(trace_.of({"effect"}),
              (std::vector<std::string>{"effect sfx/beep.ogg", "effect sfx/beep.ogg", "effect sfx/tune.ogg"}));
}

TEST_P(SoundRules, PauseStopAndResumeAllEffects) {
    SoundEngine& sound = *engine_;
    sound.playEffect("sfx/tune.ogg");
    sound.playEffect("sfx/tune.ogg");
    sound.pauseAllEffects();
    if (hasDevice()) { EXPECT_EQ(Mix_Paused(-1), 2); }
    sound.resumeAllEffects();
    if (hasDevice()) { EXPECT_EQ(Mix_Paused(-1), 0); }
    sound.stopAllEffects();
    if (hasDevice()) { EXPECT_EQ(Mix_Playing(-1), 0); }
    // Effects and music are separate channels: stopping effects leaves the tune alone.
    sound.playBackgroundMusic("sfx/tune.ogg", true);
    sound.stopAllEffects();
    EXPECT_TRUE(sound.isBackgroundMusicPlaying());
    EXPECT_EQ(trace_.of({"effects"}), (std::vector<std::string>{"effects pause", "effects resume",
                                                                 "effects stop", "effects stop"}));
}

TEST_P(SoundRules, AMissingOrBrokenFilePlaysNothing) {
    SoundEngine& sound = *engine_;
    for (const char* path : {"sfx/absent.ogg", "sfx/broken.ogg"}) {
        SCOPED_TRACE(path);
        EXPECT_EQ(sound.playEffect(path), 0u);
        sound.playBackgroundMusic("sfx/tune.ogg", true);
        // The request replaces the tune even though the new one cannot play.
        sound.playBackgroundMusic(path, true);
        EXPECT_FALSE(sound.isBackgroundMusicPlaying());
        if (hasDevice()) { EXPECT_EQ(Mix_PlayingMusic(), 0); }
        // It was asked for, so it is in the trace.
        EXPECT_EQ(trace_.of({"music"}).back(), std::string("music play ") + path + " loop");
    }
    // A good file still plays afterwards.
    EXPECT_NE(sound.playEffect("sfx/beep.ogg"), 0u);
}

TEST_P(SoundRules, AfterEndEveryCallDoesNothing) {
    SoundEngine& sound = *engine_;
    sound.playBackgroundMusic("sfx/tune.ogg", true);
    sound.playEffect("sfx/beep.ogg");
    sound.end();
    EXPECT_FALSE(sound.isBackgroundMusicPlaying());
    const size_t tracedBefore = trace_.lines.size();
    EXPECT_EQ(sound.playEffect("sfx/beep.ogg"), 0u);
    sound.playBackgroundMusic("sfx/tune.ogg", true);
    sound.pauseBackgroundMusic();
    sound.resumeBackgroundMusic();
    sound.pauseAllEffects();
    sound.resumeAllEffects();
    sound.stopAllEffects();
    sound.stopBackgroundMusic(true);
    sound.end();
    EXPECT_FALSE(sound.isBackgroundMusicPlaying());
    EXPECT_EQ(trace_.lines.size(), tracedBefore);
}

INSTANTIATE_TEST_SUITE_P(Backends, SoundRules,
                         testing::Values(Backend::Recording, Backend::MixerDummyDevice, Backend::MixerNoDevice),
                         backendName);

}  // namespace
