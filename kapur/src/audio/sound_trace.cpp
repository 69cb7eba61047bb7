/*
 * Builds the text for each sound call and passes it to trace() under "effect", "effects" or
 * "music"; a single effect play gets no suffix.
 */
#include "sound_trace.h"

#include "kapur/trace.h"

namespace kapur {
namespace audio_detail {

void traceEffect(const std::string& path, bool loop) { trace("effect", loop ? path + " loop" : path); }

void traceEffects(const char* what) { trace("effects", what); }

void traceMusicPlay(const std::string& path, bool loop) {
    trace("music", "play " + path + (loop ? " loop" : " once"));
}

void traceMusic(const char* what) { trace("music", what); }

}  // namespace audio_detail
}  // namespace kapur
