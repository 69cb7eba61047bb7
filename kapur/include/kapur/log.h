// The engine's debug log: printf-style lines to stderr and, as "log TEXT", to the trace.
#pragma once

namespace kapur {

void log(const char* format, ...) __attribute__((format(printf, 1, 2)));

}  // namespace kapur
