// Decodes a sound effect whole, as SDL_mixer would, but with a limit on the decoded length:
// a few kilobytes of Ogg Vorbis can hold hours of silence, and SDL_mixer decodes an effect
// wholly into memory before it plays a sample.
#pragma once
#include <cstdint>
#include <vector>

namespace kapur {
namespace audio_detail {

// The longest effect the engine keeps decoded: the game's are at most 6 s.
constexpr double kMaxEffectSeconds = 30;

enum class EffectDecoding { Decoded, NotVorbis, TooLong, Broken };

// ogg: the file's bytes. On Decoded, *wav holds the sound as a 16-bit PCM WAV file in memory
// (at the file's rate and channel count), which SDL_mixer converts for the device.
EffectDecoding decodeEffect(const std::vector<uint8_t>& ogg, double maxSeconds, std::vector<uint8_t>* wav);

}  // namespace audio_detail
}  // namespace kapur
