/*
 * Forwards trace events to one installed sink and drops them while none is set.
 */
#include "kapur/trace.h"

namespace kapur {

namespace {
TraceSink* g_sink = nullptr;
}

void setTraceSink(TraceSink* sink) { g_sink = sink; }

void trace(const std::string& kind, const std::string& args) {
    if (g_sink) g_sink->traceEvent(kind, args);
}

}  // namespace kapur
