// What only the SDL_mixer engine does: the device, the logging of bad files, channel reuse.
#include <SDL.h>
#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

#include "kapur/assets.h"
#include "kapur/mixer_sound_engine.h"
#include "trace_recorder.h"

namespace {

using kapur::MixerSoundEngine;

class MixerSoundEngineTest : public testing::Test {
protected:
    void SetUp() override {
        kapur::setAssetRoot(MENULIS_AUDIO_FIXTURES);
        setenv("SDL_AUDIODRIVER", "dummy", 1);
    }
    void TearDown() override { unsetenv("SDL_AUDIODRIVER"); }

    size_t logLinesMentioning(const std::string& text) const {
        const std::vector<std::string> logs = trace_.of({"log"});
        return size_t(std::count_if(logs.begin(), logs.end(),
                                    [&](const std::string& line) { return line.find(text) != std::string::npos; }));
    }

    test_support::TraceRecorder trace_;
};

TEST_F(MixerSoundEngineTest, OpensTheDeviceOnFirstPlayAndClosesItAtEnd) {
    MixerSoundEngine sound;
    sound.pauseAllEffects();
    EXPECT_FALSE(sound.hasAudioDevice());
    sound.playEffect("sfx/beep.ogg");
    if (!sound.hasAudioDevice()) GTEST_SKIP() << "SDL's dummy audio driver did not open here";
    sound.end();
    EXPECT_FALSE(sound.hasAudioDevice());
    // A second engine opens the device afresh.
    MixerSoundEngine again;
    EXPECT_NE(again.playEffect("sfx/beep.ogg"), 0u);
    EXPECT_TRUE(again.hasAudioDevice());
}

TEST_F(MixerSoundEngineTest, ABadFileIsLoggedOnceHoweverOftenItIsAskedFor) {
    for (const char* driver : {"dummy", "no-such-driver"}) {
        SCOPED_TRACE(driver);
        setenv("SDL_AUDIODRIVER", driver, 1);
        MixerSoundEngine sound;
        for (int i = 0; i < 3; ++i) {
            EXPECT_EQ(sound.playEffect("sfx/absent.ogg"), 0u);
            sound.playBackgroundMusic("sfx/broken.ogg", false);
        }
        EXPECT_EQ(logLinesMentioning("sfx/absent.ogg"), 1u);
        EXPECT_EQ(logLinesMentioning("sfx/broken.ogg"), 1u);
        trace_.lines.clear();
    }
}

TEST_F(MixerSoundEngineTest, ABurstBeyondTheChannelCountCutsOffTheOldestEffect) {
    MixerSoundEngine sound;
    sound.playEffect("sfx/tune.ogg");
    if (!sound.hasAudioDevice()) GTEST_SKIP() << "SDL's dummy audio driver did not open here";
    const int channels = Mix_AllocateChannels(-1);
    for (int i = 1; i < channels + 5; ++i) EXPECT_NE(sound.playEffect("sfx/tune.ogg"), 0u) << "effect " << i;
    EXPECT_EQ(Mix_Playing(-1), channels);
}

TEST_F(MixerSoundEngineTest, ATunePlayedOnceStopsPlayingWhenItEnds) {
    MixerSoundEngine sound;
    sound.playBackgroundMusic("sfx/beep.ogg", false);
    if (!sound.hasAudioDevice()) GTEST_SKIP() << "SDL's dummy audio driver did not open here";
    EXPECT_TRUE(sound.isBackgroundMusicPlaying());
    // The dummy device plays in real time; the beep lasts 0.25 s.
    for (int waited = 0; waited < 3000 && sound.isBackgroundMusicPlaying(); waited += 10) SDL_Delay(10);
    EXPECT_FALSE(sound.isBackgroundMusicPlaying());
}

// SDL_mixer decodes an effect wholly before it plays it: one longer than 30 s (a broken copy,
// a tune named as an effect, hours of silence in a few kilobytes) plays as nothing, with a log
// line, instead of filling memory. Music streams, so the same file plays as music.
TEST_F(MixerSoundEngineTest, AnEffectLongerThanTheLimitPlaysNothingButStreamsAsMusic) {
    MixerSoundEngine sound;
    EXPECT_EQ(sound.playEffect("sfx/long.ogg"), 0u);
    if (!sound.hasAudioDevice()) GTEST_SKIP() << "SDL's dummy audio driver did not open here";
    EXPECT_EQ(logLinesMentioning("sfx/long.ogg is longer than 30 s"), 1u);
    EXPECT_EQ(sound.playEffect("sfx/long.ogg"), 0u);
    EXPECT_EQ(logLinesMentioning("sfx/long.ogg"), 1u) << "logged once";
    EXPECT_NE(sound.playEffect("sfx/beep.ogg"), 0u);
    sound.playBackgroundMusic("sfx/long.ogg", true);
    EXPECT_TRUE(sound.isBackgroundMusicPlaying());
}

}  // namespace
