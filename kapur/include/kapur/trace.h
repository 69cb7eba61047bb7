// The engine's event trace: one line per thing that happened, for the headless runner and tests.
// Lines read "T KIND ARGS" with T the simulated time of the frame (frame n is n/60 s).
#pragma once
#include <string>

namespace kapur {

class TraceSink {
public:
    virtual ~TraceSink() = default;
    // kind: "scene", "host", "effect", "effects", "music", "prefs", "log", "end", "node".
    virtual void traceEvent(const std::string& kind, const std::string& args) = 0;
};

// Installs the sink (not owned; nullptr removes it). Events with no sink are dropped.
void setTraceSink(TraceSink* sink);
void trace(const std::string& kind, const std::string& args);

}  // namespace kapur
