// Writing the stand-in art that the scene tests run on.
#pragma once
#include <unistd.h>

#include <cstdio>
#include <string>

#include "kapur/image.h"

namespace test_support {

// A width x height image, opaque white all over.
inline kapur::Image opaqueImage(int width, int height) {
    kapur::Image image;
    image.width = width;
    image.height = height;
    image.pixels.assign(size_t(width) * height * 4, 255);
    return image;
}

// ctest runs every test in its own process, in parallel: each file is written aside and renamed
// into place, so a reader never meets a half-written one.
inline void writeStandIn(const std::string& path, const kapur::Image& image) {
    const std::string aside = path + "." + std::to_string(getpid());
    if (kapur::writePngFile(aside, image)) std::rename(aside.c_str(), path.c_str());
}

}  // namespace test_support
