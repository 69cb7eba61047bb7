// The kapur_core pieces the SDL backends call, for builds where kapur_core is absent.
#include <cstdarg>
#include <cstdio>

#include "kapur/assets.h"
#include "kapur/log.h"

namespace kapur {

void log(const char* format, ...) {
    va_list args;
    va_start(args, format);
    std::vfprintf(stderr, format, args);
    va_end(args);
    std::fputc('\n', stderr);
}

std::string assetPath(const std::string& relative) {
    if (!relative.empty() && relative[0] == '/') return relative;
    return "./" + relative;
}

}  // namespace kapur
