/*
 * Keeps one music state and a bounded list of effects as countdowns in seconds. Starting a sound
 * sets its countdown, advance() lowers those that are timed and not paused, and whatever reaches
 * zero ends. Looped sounds and those of unknown length are untimed.
 */
#include "sound_book.h"

#include <algorithm>

namespace kapur {
namespace audio_detail {

void SoundBook::startMusic(const std::string& path, bool loop, double seconds) {
    music_ = Music::Playing;
    musicPath_ = path;
    musicLoop_ = loop;
    musicTimed_ = !loop && seconds > 0;
    musicRemaining_ = seconds;
}

void SoundBook::stopMusic() { music_ = Music::Stopped; }

void SoundBook::pauseMusic() {
    if (music_ == Music::Playing) music_ = Music::Paused;
}

void SoundBook::resumeMusic() {
    if (music_ == Music::Paused) music_ = Music::Playing;
}

const std::string& SoundBook::musicPath() const {
    static const std::string none;
    // musicPath_ still holds the old path after stopMusic(), so the state decides; the empty
    // string is static because a reference is returned.
    return music_ == Music::Stopped ? none : musicPath_;
}

unsigned SoundBook::startEffect(double seconds, bool loop) {
    // The 33rd effect pushes out the first in the list, even if that one is looping or paused.
    if (effects_.size() >= kEffectSlots) effects_.erase(effects_.begin());
    const unsigned id = nextEffectId_;
    // After the highest value the counter goes on at 1, which keeps 0 free.
    nextEffectId_ = nextEffectId_ == ~0u ? 1 : nextEffectId_ + 1;
    effects_.push_back({id, seconds, loop, !loop && seconds > 0, false});
    ++effectsStarted_;
    return id;
}

void SoundBook::stopEffects() { effects_.clear(); }

void SoundBook::pauseEffects() {
    for (Effect& e : effects_) e.paused = true;
}

void SoundBook::resumeEffects() {
    for (Effect& e : effects_) e.paused = false;
}

int SoundBook::effectsSounding() const {
    return int(std::count_if(effects_.begin(), effects_.end(), [](const Effect& e) { return !e.paused; }));
}

int SoundBook::effectsPaused() const { return int(effects_.size()) - effectsSounding(); }

void SoundBook::advance(double seconds) {
    if (music_ == Music::Playing && musicTimed_) {
        musicRemaining_ -= seconds;
        if (musicRemaining_ <= 0) music_ = Music::Stopped;
    }
    for (Effect& e : effects_) {
        if (!e.paused && e.timed) e.remaining -= seconds;
    }
    // An untimed effect may have 0 seconds remaining from the start, so the timed flag must be
    // tested too.
    effects_.erase(std::remove_if(effects_.begin(), effects_.end(),
                                  [](const Effect& e) { return e.timed && e.remaining <= 0; }),
                   effects_.end());
}

void SoundBook::clear() {
    music_ = Music::Stopped;
    musicPath_.clear();
    effects_.clear();
}

}  // namespace audio_detail
}  // namespace kapur
