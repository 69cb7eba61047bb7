/*
 * Formats a printf-style message into a fixed buffer, then sends the same text to stderr and the
 * trace.
 */
#include "kapur/log.h"

#include <cstdarg>
#include <cstdio>
#include <string>

#include "kapur/trace.h"

namespace kapur {

void log(const char* format, ...) {
    char buffer[1024];
    va_list args;
    va_start(args, format);
    std::vsnprintf(buffer, sizeof buffer, format, args);  // longer lines are cut
    va_end(args);
    std::fprintf(stderr, "%s\n", buffer);
    trace("log", buffer);
}

}  // namespace kapur
