// Run lengths of the quality checks: short in ./test, long from tools/endurance.sh, which sets
// these variables.
#pragma once
#include <cstdlib>

inline long environmentCount(const char* name, long fallback) {
    const char* text = std::getenv(name);
    return text && *text ? std::strtol(text, nullptr, 10) : fallback;
}
