// The silent sound engine of headless runs and tests: keeps the music and effect state of a real
// engine and writes every request to the trace ("effect sfx/touch.ogg", "music play sfx/theme.ogg
// loop", "music stop", "effects pause", ...). Lengths come from the Ogg files' headers, so an
// effect stops sounding once advance() has moved past its length.
#pragma once
#include <memory>
#include <string>

#include "kapur/audio.h"

namespace kapur {

class RecordingSoundEngine : public SoundEngine {
public:
    RecordingSoundEngine();
    ~RecordingSoundEngine() override;

    // A missing or broken file is traced (it was asked for) but plays nothing: no effect id, and
    // the music channel is left stopped.
    void playBackgroundMusic(const std::string& path, bool loop) override;
    void stopBackgroundMusic(bool releaseData = false) override;
    void pauseBackgroundMusic() override;
    void resumeBackgroundMusic() override;
    bool isBackgroundMusicPlaying() const override;

    unsigned playEffect(const std::string& path, bool loop = false) override;
    void stopAllEffects() override;
    void pauseAllEffects() override;
    void resumeAllEffects() override;

    void end() override;

    // Moves the silent clock by seconds of play (the headless runner: 1/60 per frame).
    void advance(double seconds);

    // The tune playing or paused (asset path); empty when the channel is stopped.
    const std::string& currentMusicPath() const;
    bool isBackgroundMusicPaused() const;
    bool isBackgroundMusicLooping() const;
    // Effects sounding now / paused now (finished ones no longer count).
    int effectsPlaying() const;
    int effectsPaused() const;
    // Effects that started since creation (a missing file does not start one).
    unsigned effectsStarted() const;
    bool hasEnded() const;

private:
    struct State;
    std::unique_ptr<State> state_;
};

}  // namespace kapur
