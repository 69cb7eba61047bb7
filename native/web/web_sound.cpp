#include "web_sound.h"

#include <SDL_mixer.h>
#include <emscripten.h>

#include <cstdint>
#include <cstdlib>

namespace web {
namespace {

// Output samples louder than about -40 dB since the device opened: tells a page (and its tests)
// that sound is really being made, not only asked for.
constexpr int kAudibleLevel = 328;
double g_audibleSamples = 0;
bool g_meterHooked = false;

void meter(void*, Uint8* stream, int bytes) {
    // The device is opened with MIX_DEFAULT_FORMAT: signed 16-bit samples.
    const auto* samples = reinterpret_cast<const int16_t*>(stream);
    const int count = bytes / int(sizeof(int16_t));
    int audible = 0;
    for (int i = 0; i < count; ++i)
        if (std::abs(int(samples[i])) > kAudibleLevel) ++audible;
    g_audibleSamples += audible;
}

}  // namespace

void watchSoundDevice() {
    if (g_meterHooked) return;
    int frequency = 0, channels = 0;
    Uint16 format = 0;
    if (Mix_QuerySpec(&frequency, &format, &channels) == 0) return;
    if (format == AUDIO_S16SYS) Mix_SetPostMix(meter, nullptr);
    g_meterHooked = true;
}

}  // namespace web

extern "C" {

// The page calls this at the first touch, just before it resumes the audio context.
EMSCRIPTEN_KEEPALIVE void menulis_web_drop_early_effects() {
    int frequency = 0, channels = 0;
    Uint16 format = 0;
    if (Mix_QuerySpec(&frequency, &format, &channels) != 0) Mix_HaltChannel(-1);
}

EMSCRIPTEN_KEEPALIVE double menulis_web_audible_samples() { return web::g_audibleSamples; }

}  // extern "C"
