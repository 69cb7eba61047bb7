// Writes small PNG files into a fresh asset folder so sprites and buttons have real images.
#pragma once
#include <ftw.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "kapur/assets.h"
#include "kapur/image.h"
#include "kapur/texture.h"

namespace kapur_test {

inline std::string testAssetRoot() { return "/tmp/kapur_core_tests_" + std::to_string(getpid()); }

inline void removeTestAssetRoot() {
    nftw(testAssetRoot().c_str(), [](const char* path, const struct stat*, int, struct FTW*) { return std::remove(path); },
         8, FTW_DEPTH | FTW_PHYS);
}

// A per-process folder under /tmp that becomes the asset root; removed when the program exits.
inline std::string useTestAssetRoot() {
    static const bool cleanupRegistered = std::atexit(removeTestAssetRoot) == 0;
    (void)cleanupRegistered;
    std::string root = testAssetRoot();
    mkdir(root.c_str(), 0755);
    mkdir((root + "/gfx").c_str(), 0755);
    kapur::setAssetRoot(root);
    kapur::TextureCache::get().removeAll();
    return root;
}

// Writes gfx/<name> of w x h pixels in one straight-alpha colour; returns its asset path.
inline std::string writeTestImage(const std::string& name, int w, int h, kapur::Colour4B c = {}) {
    kapur::Image image;
    image.width = w;
    image.height = h;
    image.pixels.resize(size_t(w) * size_t(h) * 4);
    for (size_t i = 0; i < image.pixels.size(); i += 4) {
        image.pixels[i] = uint8_t(c.r * c.a / 255);
        image.pixels[i + 1] = uint8_t(c.g * c.a / 255);
        image.pixels[i + 2] = uint8_t(c.b * c.a / 255);
        image.pixels[i + 3] = c.a;
    }
    std::string asset = "gfx/" + name;
    kapur::writePngFile(kapur::assetPath(asset), image);
    return asset;
}

}  // namespace kapur_test
