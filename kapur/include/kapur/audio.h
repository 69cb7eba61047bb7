// The sound engine seam: one looped background-music channel and overlapping one-shot effects.
// Paths are asset paths with extension ("sfx/touch.ogg"). A missing file plays nothing.
// Backends: SDL_mixer (real) and the silent recording backend (headless, tests).
#pragma once
#include <string>

namespace kapur {

class SoundEngine {
public:
    virtual ~SoundEngine() = default;

    // Replaces whatever the music channel played.
    virtual void playBackgroundMusic(const std::string& path, bool loop) = 0;
    // Stops the music; keeps its decoded data unless releaseData.
    virtual void stopBackgroundMusic(bool releaseData = false) = 0;
    virtual void pauseBackgroundMusic() = 0;
    virtual void resumeBackgroundMusic() = 0;
    // True while a tune plays (also while paused? no: false when paused or stopped).
    virtual bool isBackgroundMusicPlaying() const = 0;

    // Starts a one-shot effect; returns an id (0 when nothing could play).
    virtual unsigned playEffect(const std::string& path, bool loop = false) = 0;
    virtual void stopAllEffects() = 0;
    virtual void pauseAllEffects() = 0;
    virtual void resumeAllEffects() = 0;

    // Frees everything; later calls do nothing.
    virtual void end() = 0;
};

// The process's sound engine (never null: a silent backend until one is installed).
SoundEngine& soundEngine();
// Installs a backend (owned by the caller, which keeps it alive while installed).
void setSoundEngine(SoundEngine* engine);

}  // namespace kapur
