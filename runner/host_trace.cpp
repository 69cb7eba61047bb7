/*
 * Builds one text per host call for both the trace and the optional echo stream, which is flushed
 * line by line.
 */
#include "host_trace.h"

#include <string>

#include "kapur/trace.h"

namespace runner {

void HostCallTracer::call(const char* method, const char* argOrNull) {
    const std::string call = argOrNull ? std::string(method) + " " + argOrNull : method;
    kapur::trace("host", call);
    if (echo_) {
        std::fprintf(echo_, "%s\n", call.c_str());
        std::fflush(echo_);
    }
}

}  // namespace runner
