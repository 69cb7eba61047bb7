/*
 * Writes trace events as text lines stamped with the current frame's time, and closes the trace at
 * the end, reporting the first write that failed.
 */
#include "frame_trace.h"

#include <cerrno>
#include <cstring>

namespace runner {

bool finishTrace(std::FILE* trace, std::string* problem) {
    bool ok = std::fflush(trace) == 0 && !std::ferror(trace);
    if (!ok) *problem = std::strerror(errno);
    // fclose runs before ok is tested, so the file is closed even after a failed flush, and the
    // first message stays.
    if (trace != stdout && std::fclose(trace) != 0 && ok) {
        ok = false;
        *problem = std::strerror(errno);
    }
    return ok;
}

std::string frameTime(long long frameIndex) {
    // n/60 s in whole milliseconds, rounded to nearest: n * 50 / 3 leaves 0, 1 or 2 thirds.
    const long long millis = (frameIndex * 50 + 1) / 3;
    char text[32];
    // Frame 100 gives 5001 / 3 = 1667, shown as 1.667.
    std::snprintf(text, sizeof text, "%lld.%03lld", millis / 1000, millis % 1000);
    return text;
}

void FrameTraceWriter::traceEvent(const std::string& kind, const std::string& args) {
    const std::string time = frameTime(frameIndex_);
    if (args.empty()) {
        std::fprintf(out_, "%s %s\n", time.c_str(), kind.c_str());
    } else {
        std::fprintf(out_, "%s %s %s\n", time.c_str(), kind.c_str(), args.c_str());
    }
}

}  // namespace runner
