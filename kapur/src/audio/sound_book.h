// The sound state both engines keep: what the music channel holds and which effects sound.
// Silent itself; the recording engine is only this, the mixer keeps it beside the device.
#pragma once
#include <string>
#include <vector>

namespace kapur {
namespace audio_detail {

class SoundBook {
public:
    // Like the mixer's channel count: a burst beyond it replaces the oldest effect.
    static constexpr size_t kEffectSlots = 32;

    // seconds: the tune's length, 0 when unknown (then a tune played once never ends by itself).
    void startMusic(const std::string& path, bool loop, double seconds);
    void stopMusic();
    void pauseMusic();   // only a playing tune pauses
    void resumeMusic();  // only a paused tune resumes
    bool isMusicPlaying() const { return music_ == Music::Playing; }
    bool isMusicPaused() const { return music_ == Music::Paused; }
    bool isMusicLooping() const { return musicLoop_; }
    // The tune playing or paused; empty when stopped.
    const std::string& musicPath() const;

    // Returns the new effect's id (never 0). seconds as for startMusic.
    unsigned startEffect(double seconds, bool loop);
    void stopEffects();
    void pauseEffects();   // those sounding now; effects started later sound
    void resumeEffects();
    int effectsSounding() const;
    int effectsPaused() const;
    unsigned effectsStarted() const { return effectsStarted_; }

    // Moves the silent clock: effects and once-played tunes whose length has passed end.
    void advance(double seconds);
    void clear();

private:
    enum class Music { Stopped, Playing, Paused };
    struct Effect {
        unsigned id;
        double remaining;  // seconds; ignored when loop or length unknown
        bool loop;
        bool timed;
        bool paused;
    };

    Music music_ = Music::Stopped;
    std::string musicPath_;
    bool musicLoop_ = false;
    bool musicTimed_ = false;
    double musicRemaining_ = 0;
    std::vector<Effect> effects_;  // oldest first, at most kEffectSlots
    unsigned nextEffectId_ = 1;
    unsigned effectsStarted_ = 0;
};

}  // namespace audio_detail
}  // namespace kapur
