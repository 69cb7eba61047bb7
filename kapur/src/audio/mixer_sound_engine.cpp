/*
 * Plays music and effects through SDL_mixer, or only tracks their state when no audio device
 * opens. Each play, stop, pause or resume request returns at once if the engine has ended, then
 * writes its trace line, acts on the device if it is open, and records the outcome in the
 * SoundBook. The book supplies the effect ids and the music state. The first play call makes the
 * single attempt to open the device, and loading depends on it, since SDL_mixer converts effects
 * to the device's format. Loaded sounds are cached by path until close(), except a tune released
 * by a stop.
 */
#include "kapur/mixer_sound_engine.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <cstdio>
#include <unordered_map>
#include <vector>

#include "effect_decoder.h"
#include "kapur/assets.h"
#include "kapur/file_reading.h"
#include "kapur/log.h"
#include "ogg_length.h"
#include "sound_book.h"
#include "sound_trace.h"

namespace kapur {

namespace {
constexpr int kFrequency = 44100;  // Hz
constexpr int kChannels = 2;       // stereo
constexpr int kChunkSamples = 1024;  // ~23 ms of latency
// Tied to the book's slot count so that the mixer and the book can hold the same number of
// effects.
constexpr int kMixingChannels = int(audio_detail::SoundBook::kEffectSlots);
}  // namespace

struct MixerSoundEngine::Mixer {
    audio_detail::SoundBook book;
    // Set before the attempt, so a failure is final: later play calls go straight to the silent
    // path instead of retrying and logging again.
    bool deviceTried = false;
    bool deviceOpen = false;
    bool ended = false;
    // Keyed by asset path; nullptr remembers a file that failed to load, so it is logged once.
    std::unordered_map<std::string, Mix_Chunk*> effects;
    std::unordered_map<std::string, Mix_Music*> tunes;
    // Kept after a stop, so that a later stop with releaseData still knows which tune to free.
    std::string lastTune;  // the tune last put on the music channel
    // Without a device files are only checked, as the silent engine does.
    audio_detail::OggLengthCache lengths;

    bool openDevice() {
        if (deviceTried) return deviceOpen;
        deviceTried = true;
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
            log("sound: no audio (%s); playing silently", SDL_GetError());
            return false;
        }
        // Not fatal: effects reach SDL_mixer as WAV data already decoded by decodeEffect, so they
        // can play without its Ogg decoder.
        if ((Mix_Init(MIX_INIT_OGG) & MIX_INIT_OGG) == 0) log("sound: no Ogg Vorbis decoder (%s)", Mix_GetError());
        if (Mix_OpenAudio(kFrequency, MIX_DEFAULT_FORMAT, kChannels, kChunkSamples) != 0) {
            log("sound: cannot open the audio device (%s); playing silently", Mix_GetError());
            // Undone here because close() shuts SDL down only when deviceOpen is set.
            Mix_Quit();
            SDL_QuitSubSystem(SDL_INIT_AUDIO);
            return false;
        }
        Mix_AllocateChannels(kMixingChannels);
        deviceOpen = true;
        return true;
    }

    Mix_Chunk* effect(const std::string& path) {
        auto found = effects.find(path);
        if (found != effects.end()) return found->second;
        Mix_Chunk* chunk = loadEffect(path);
        effects.emplace(path, chunk);
        return chunk;
    }

    // Decodes an effect with the engine's limits; an effect too long plays as nothing.
    static Mix_Chunk* loadEffect(const std::string& path) {
        std::vector<uint8_t> bytes;
        std::string problem;
        if (!readRegularFile(assetPath(path), kMaxEffectFileBytes, &bytes, &problem)) {
            log("sound: cannot load effect %s (%s)", path.c_str(), problem.c_str());
            return nullptr;
        }
        std::vector<uint8_t> wav;
        switch (audio_detail::decodeEffect(bytes, audio_detail::kMaxEffectSeconds, &wav)) {
            case audio_detail::EffectDecoding::Decoded: break;
            case audio_detail::EffectDecoding::NotVorbis:
                log("sound: cannot load effect %s (not Ogg Vorbis)", path.c_str());
                return nullptr;
            case audio_detail::EffectDecoding::TooLong:
                log("sound: effect %s is longer than %.0f s; it plays as nothing", path.c_str(),
                    audio_detail::kMaxEffectSeconds);
                return nullptr;
            case audio_detail::EffectDecoding::Broken:
                log("sound: cannot load effect %s (broken Ogg Vorbis data)", path.c_str());
                return nullptr;
        }
        // The final 1 frees the SDL_RWops, not the bytes it reads. SDL_mixer converts the samples
        // into a buffer of its own, so wav may go out of scope afterwards.
        Mix_Chunk* chunk = Mix_LoadWAV_RW(SDL_RWFromConstMem(wav.data(), int(wav.size())), 1);
        if (!chunk) log("sound: cannot load effect %s (%s)", path.c_str(), Mix_GetError());
        return chunk;
    }

    Mix_Music* tune(const std::string& path) {
        auto found = tunes.find(path);
        if (found != tunes.end()) return found->second;
        // Music streams from the file as it plays; the file is opened here, checked, and kept.
        RegularFile file = RegularFile::open(assetPath(path), kMaxMusicFileBytes);
        // Ownership passes along a chain: SDL_TRUE makes the SDL_RWops close the stream, and the 1
        // given to Mix_LoadMUS_RW makes the music free the SDL_RWops. The file therefore stays
        // open until Mix_FreeMusic.
        std::FILE* stream = file.isOpen() ? file.releaseAsStream() : nullptr;
        Mix_Music* music = nullptr;
        if (!stream)
            log("sound: cannot load music %s (%s)", path.c_str(), file.problemText().c_str());
        else if (!(music = Mix_LoadMUS_RW(SDL_RWFromFP(stream, SDL_TRUE), 1)))
            log("sound: cannot load music %s (%s)", path.c_str(), Mix_GetError());
        tunes.emplace(path, music);
        return music;
    }

    // The silent check of a file; logs the first failure of each path.
    const audio_detail::OggLength& silentLength(const std::string& path) {
        bool firstTime = false;
        const audio_detail::OggLength& length = lengths.lengthOf(path, &firstTime);
        if (firstTime && !length.valid) log("sound: cannot load %s (missing or not Ogg Vorbis)", path.c_str());
        return length;
    }

    // Erasing the entry, not just freeing the music, makes the next play of this path load it
    // again and leaves no dangling pointer in the map.
    void releaseTune(const std::string& path) {
        auto found = tunes.find(path);
        if (found == tunes.end()) return;
        if (found->second) Mix_FreeMusic(found->second);
        tunes.erase(found);
    }

    // Undoes openDevice() in reverse. Sounds are halted and freed while the mixer is still open,
    // then the device, the decoders and the SDL audio subsystem go. The maps hold loaded sounds
    // only if the device opened, so without one clearing them is enough. deviceTried stays set, so
    // the device is not opened again.
    void close() {
        if (deviceOpen) {
            Mix_HaltChannel(-1);
            Mix_HaltMusic();
            for (auto& entry : effects)
                if (entry.second) Mix_FreeChunk(entry.second);
            for (auto& entry : tunes)
                if (entry.second) Mix_FreeMusic(entry.second);
            Mix_CloseAudio();
            Mix_Quit();
            SDL_QuitSubSystem(SDL_INIT_AUDIO);
        }
        effects.clear();
        tunes.clear();
        lengths.clear();
        book.clear();
        deviceOpen = false;
    }
};

MixerSoundEngine::MixerSoundEngine() : mixer_(new Mixer) {}

MixerSoundEngine::~MixerSoundEngine() { end(); }

void MixerSoundEngine::playBackgroundMusic(const std::string& path, bool loop) {
    Mixer& m = *mixer_;
    if (m.ended) return;
    audio_detail::traceMusicPlay(path, loop);
    if (!m.openDevice()) {
        // Without a device the book works from the length in the file's header. An invalid file
        // stops the current tune, as a failed load does on the device path.
        const audio_detail::OggLength& length = m.silentLength(path);
        if (length.valid)
            m.book.startMusic(path, loop, length.seconds);
        else
            m.book.stopMusic();
        return;
    }
    Mix_Music* music = m.tune(path);
    // Mix_PlayMusic replaces the tune on the channel; a failed start leaves the channel silent.
    if (music && Mix_PlayMusic(music, loop ? -1 : 1) == 0) {
        m.lastTune = path;
        // The length is given as 0 because the mixer knows when the tune ends;
        // isBackgroundMusicPlaying() asks it.
        m.book.startMusic(path, loop, 0);
        return;
    }
    if (music) log("sound: cannot play music %s (%s)", path.c_str(), Mix_GetError());
    // When the file failed to load, Mix_PlayMusic was not called and the previous tune may still
    // be sounding. Halting it keeps the channel in step with the book.
    Mix_HaltMusic();
    m.book.stopMusic();
}

void MixerSoundEngine::stopBackgroundMusic(bool releaseData) {
    Mixer& m = *mixer_;
    if (m.ended) return;
    audio_detail::traceMusic("stop");
    if (m.deviceOpen) {
        Mix_HaltMusic();
        // Halted first, then freed. If the tune was already released, releaseTune finds no entry
        // and does nothing.
        if (releaseData) m.releaseTune(m.lastTune);
    }
    m.book.stopMusic();
}

void MixerSoundEngine::pauseBackgroundMusic() {
    Mixer& m = *mixer_;
    if (m.ended) return;
    audio_detail::traceMusic("pause");
    // The book is asked before it is updated, so the device is paused only if music was playing up
    // to this call.
    if (m.deviceOpen && m.book.isMusicPlaying()) Mix_PauseMusic();
    m.book.pauseMusic();
}

void MixerSoundEngine::resumeBackgroundMusic() {
    Mixer& m = *mixer_;
    if (m.ended) return;
    audio_detail::traceMusic("resume");
    if (m.deviceOpen && m.book.isMusicPaused()) Mix_ResumeMusic();
    m.book.resumeMusic();
}

bool MixerSoundEngine::isBackgroundMusicPlaying() const {
    const Mixer& m = *mixer_;
    // Both tests are needed: Mix_PlayingMusic also counts paused music, which the book rules out,
    // while the book was given no length on the device path and cannot tell that a tune played
    // once has finished.
    return m.book.isMusicPlaying() && (!m.deviceOpen || Mix_PlayingMusic() != 0);
}

bool MixerSoundEngine::isBackgroundMusicPaused() const { return mixer_->book.isMusicPaused(); }

// Returns the book's effect id, or 0 when nothing started: after end(), for an unusable file, or
// when no channel could be had.
unsigned MixerSoundEngine::playEffect(const std::string& path, bool loop) {
    Mixer& m = *mixer_;
    if (m.ended) return 0;
    audio_detail::traceEffect(path, loop);
    if (!m.openDevice()) {
        const audio_detail::OggLength& length = m.silentLength(path);
        return length.valid ? m.book.startEffect(length.seconds, loop) : 0;
    }
    Mix_Chunk* chunk = m.effect(path);
    if (!chunk) return 0;
    // Mix_PlayChannel counts extra repeats, so 0 plays once, whereas Mix_PlayMusic counts plays
    // and takes 1 for that. In both, -1 loops without end.
    const int loops = loop ? -1 : 0;
    int channel = Mix_PlayChannel(-1, chunk, loops);
    if (channel < 0) {
        // Every channel busy: the newest sound matters more than the oldest.
        const int oldest = Mix_GroupOldest(-1);
        // Negative when no channel is playing, in which case there is nothing to cut off and the
        // effect is dropped. Otherwise the new sound takes that very channel: with 32 sounding, a
        // 33rd replaces the one started first.
        if (oldest >= 0) {
            Mix_HaltChannel(oldest);
            channel = Mix_PlayChannel(oldest, chunk, loops);
        }
    }
    return channel < 0 ? 0 : m.book.startEffect(0, loop);
}

void MixerSoundEngine::stopAllEffects() {
    Mixer& m = *mixer_;
    if (m.ended) return;
    audio_detail::traceEffects("stop");
    // Here -1 means every effect channel. Music has a channel of its own and plays on.
    if (m.deviceOpen) Mix_HaltChannel(-1);
    m.book.stopEffects();
}

void MixerSoundEngine::pauseAllEffects() {
    Mixer& m = *mixer_;
    if (m.ended) return;
    audio_detail::traceEffects("pause");
    if (m.deviceOpen) Mix_Pause(-1);
    m.book.pauseEffects();
}

void MixerSoundEngine::resumeAllEffects() {
    Mixer& m = *mixer_;
    if (m.ended) return;
    audio_detail::traceEffects("resume");
    if (m.deviceOpen) Mix_Resume(-1);
    m.book.resumeEffects();
}

void MixerSoundEngine::end() {
    Mixer& m = *mixer_;
    if (m.ended) return;
    // Set before closing, so requests are ignored from here on and a second end(), such as the
    // destructor's, returns early.
    m.ended = true;
    m.close();
}

bool MixerSoundEngine::hasAudioDevice() const { return mixer_->deviceOpen; }

}  // namespace kapur
