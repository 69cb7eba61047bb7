/*
 * Plays nothing aloud: each call writes a trace line and then updates a book of what would be
 * sounding, with lengths read from the Ogg headers deciding when a sound runs out. Time moves only
 * through advance(), so the caller's clock decides when tunes and effects end. After end() the
 * play, stop, pause and resume calls return at once without a trace line, while the queries go on
 * answering from the emptied book.
 */
#include "kapur/recording_sound_engine.h"

#include "ogg_length.h"
#include "sound_book.h"
#include "sound_trace.h"

namespace kapur {

using audio_detail::OggLength;

struct RecordingSoundEngine::State {
    audio_detail::SoundBook book;
    audio_detail::OggLengthCache lengths;
    bool ended = false;
};

RecordingSoundEngine::RecordingSoundEngine() : state_(new State) {}

RecordingSoundEngine::~RecordingSoundEngine() = default;

void RecordingSoundEngine::playBackgroundMusic(const std::string& path, bool loop) {
    if (state_->ended) return;
    audio_detail::traceMusicPlay(path, loop);
    const OggLength& length = state_->lengths.lengthOf(path);
    // The request is traced even when the file cannot be used; the tune playing before it then
    // stops instead of running on.
    if (length.valid)
        state_->book.startMusic(path, loop, length.seconds);
    else
        state_->book.stopMusic();
}

void RecordingSoundEngine::stopBackgroundMusic(bool) {
    if (state_->ended) return;
    audio_detail::traceMusic("stop");
    state_->book.stopMusic();
}

void RecordingSoundEngine::pauseBackgroundMusic() {
    if (state_->ended) return;
    audio_detail::traceMusic("pause");
    state_->book.pauseMusic();
}

void RecordingSoundEngine::resumeBackgroundMusic() {
    if (state_->ended) return;
    audio_detail::traceMusic("resume");
    state_->book.resumeMusic();
}

bool RecordingSoundEngine::isBackgroundMusicPlaying() const { return state_->book.isMusicPlaying(); }

unsigned RecordingSoundEngine::playEffect(const std::string& path, bool loop) {
    if (state_->ended) return 0;
    audio_detail::traceEffect(path, loop);
    const OggLength& length = state_->lengths.lengthOf(path);
    // 0 means that no effect was started, as after end(); the book never gives out 0 as an id.
    return length.valid ? state_->book.startEffect(length.seconds, loop) : 0;
}

void RecordingSoundEngine::stopAllEffects() {
    if (state_->ended) return;
    audio_detail::traceEffects("stop");
    state_->book.stopEffects();
}

void RecordingSoundEngine::pauseAllEffects() {
    if (state_->ended) return;
    audio_detail::traceEffects("pause");
    state_->book.pauseEffects();
}

void RecordingSoundEngine::resumeAllEffects() {
    if (state_->ended) return;
    audio_detail::traceEffects("resume");
    state_->book.resumeEffects();
}

// The state object stays allocated so that the queries remain usable, and the count of started
// effects survives the clearing.
void RecordingSoundEngine::end() {
    state_->ended = true;
    state_->book.clear();
    state_->lengths.clear();
}

void RecordingSoundEngine::advance(double seconds) {
    // A negative step would lengthen the remaining times, so only positive ones pass.
    if (seconds > 0) state_->book.advance(seconds);
}

const std::string& RecordingSoundEngine::currentMusicPath() const { return state_->book.musicPath(); }
bool RecordingSoundEngine::isBackgroundMusicPaused() const { return state_->book.isMusicPaused(); }
// Tells how the latest tune was started; stopping it does not reset the flag.
bool RecordingSoundEngine::isBackgroundMusicLooping() const { return state_->book.isMusicLooping(); }
int RecordingSoundEngine::effectsPlaying() const { return state_->book.effectsSounding(); }
int RecordingSoundEngine::effectsPaused() const { return state_->book.effectsPaused(); }
unsigned RecordingSoundEngine::effectsStarted() const { return state_->book.effectsStarted(); }
bool RecordingSoundEngine::hasEnded() const { return state_->ended; }

}  // namespace kapur
