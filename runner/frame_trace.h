// The trace as the runner and the desktop program write it: "T KIND ARGS", one event a line,
// T the time of the current frame in seconds with three decimals (frame n is n/60 s).
#pragma once
#include <cstdio>
#include <string>

#include "kapur/trace.h"

namespace runner {

// Flushes and, unless it is standard output, closes the trace file; false with *problem set
// when any line of it could not be written (a full disk, /dev/full).
bool finishTrace(std::FILE* trace, std::string* problem);

// "12.345" for the frame's time, rounded to the millisecond.
std::string frameTime(long long frameIndex);

class FrameTraceWriter : public kapur::TraceSink {
public:
    // out is not owned and stays open while the writer is in use.
    explicit FrameTraceWriter(std::FILE* out) : out_(out) {}

    // The frame whose events follow; the launch is frame 0.
    void setFrame(long long frameIndex) { frameIndex_ = frameIndex; }
    long long frame() const { return frameIndex_; }

    void traceEvent(const std::string& kind, const std::string& args) override;

private:
    std::FILE* out_;
    long long frameIndex_ = 0;
};

}  // namespace runner
