// The trace lines of the sound engines, the same from the silent and the real backend:
//   effect sfx/touch.ogg [loop] | effects stop|pause|resume
//   music play sfx/theme.ogg loop|once | music stop|pause|resume
#pragma once
#include <string>

namespace kapur {
namespace audio_detail {

void traceEffect(const std::string& path, bool loop);
// what: "stop", "pause" or "resume"
void traceEffects(const char* what);
void traceMusicPlay(const std::string& path, bool loop);
void traceMusic(const char* what);

}  // namespace audio_detail
}  // namespace kapur
