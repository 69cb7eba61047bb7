// The real sound engine on SDL_mixer: Ogg Vorbis music on the music channel, effects on 32 mixing
// channels (a burst of effects in one frame all sound; past 32 the oldest is cut off).
// The device opens on the first play call. With no device (none present, or SDL_AUDIODRIVER
// cannot open) it keeps the same state as RecordingSoundEngine and is silent. Requests are traced
// like RecordingSoundEngine's, so desktop and headless traces read alike.
#pragma once
#include <memory>
#include <string>

#include "kapur/audio.h"

namespace kapur {

class MixerSoundEngine : public SoundEngine {
public:
    MixerSoundEngine();
    ~MixerSoundEngine() override;  // calls end()
    MixerSoundEngine(const MixerSoundEngine&) = delete;
    MixerSoundEngine& operator=(const MixerSoundEngine&) = delete;

    // A missing or broken file plays nothing and is logged once per path.
    void playBackgroundMusic(const std::string& path, bool loop) override;
    void stopBackgroundMusic(bool releaseData = false) override;
    void pauseBackgroundMusic() override;
    void resumeBackgroundMusic() override;
    // False while paused or stopped, and once a tune played once has finished.
    bool isBackgroundMusicPlaying() const override;

    // Effects are loaded once per path and kept until end().
    unsigned playEffect(const std::string& path, bool loop = false) override;
    void stopAllEffects() override;
    void pauseAllEffects() override;
    void resumeAllEffects() override;

    // Frees every sound, closes the device; later calls do nothing.
    void end() override;

    // True while the audio device is open (false before the first play, without a device, after end()).
    bool hasAudioDevice() const;
    bool isBackgroundMusicPaused() const;

private:
    struct Mixer;
    std::unique_ptr<Mixer> mixer_;
};

}  // namespace kapur
