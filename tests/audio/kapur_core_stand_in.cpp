// Stands in for the few kapur_core functions the sound and store tests need, while that library
// is not built yet: the trace sink, the log and the asset root.
#include <cstdarg>
#include <cstdio>
#include <string>

#include "kapur/assets.h"
#include "kapur/log.h"
#include "kapur/trace.h"

namespace kapur {
namespace {
TraceSink* g_sink = nullptr;
std::string g_assetRoot = "assets";
}  // namespace

void setTraceSink(TraceSink* sink) { g_sink = sink; }

void trace(const std::string& kind, const std::string& args) {
    if (g_sink) g_sink->traceEvent(kind, args);
}

void log(const char* format, ...) {
    char line[1024];
    va_list args;
    va_start(args, format);
    std::vsnprintf(line, sizeof line, format, args);
    va_end(args);
    std::fprintf(stderr, "%s\n", line);
    trace("log", line);
}

void setAssetRoot(const std::string& folder) { g_assetRoot = folder; }
const std::string& assetRoot() { return g_assetRoot; }
std::string assetPath(const std::string& relative) { return g_assetRoot + "/" + relative; }

bool assetExists(const std::string& relative) {
    std::FILE* file = std::fopen(assetPath(relative).c_str(), "rb");
    if (file) std::fclose(file);
    return file != nullptr;
}

}  // namespace kapur
