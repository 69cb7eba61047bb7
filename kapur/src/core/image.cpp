// PNG reading and writing through SDL2_image; the only SDL user of the core.
#include "kapur/image.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstring>

#include "kapur/log.h"

namespace kapur {

namespace {

const uint8_t kPngSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};

// Larger than any image of the game and than any phone's texture limit.
constexpr uint32_t kMaxPngSide = 8192;

uint32_t bigEndian32(const uint8_t* p) { return uint32_t(p[0]) << 24 | uint32_t(p[1]) << 16 | uint32_t(p[2]) << 8 | p[3]; }

// Walks the chunks after the signature: each must lie wholly inside the bytes, IHDR first with
// a sane size, IEND last. libpng spins for a long time on a chunk that claims to be longer than
// the file (it checksums the missing bytes), and would allocate whatever a header claims.
bool chunksHoldTogether(const uint8_t* data, size_t size) {
    size_t at = sizeof kPngSignature;
    bool first = true;
    while (size - at >= 12) {
        const uint32_t length = bigEndian32(data + at);
        const uint8_t* type = data + at + 4;
        if (length > size - at - 12) return false;
        if (first) {
            if (std::memcmp(type, "IHDR", 4) != 0 || length != 13) return false;
            const uint32_t width = bigEndian32(type + 4), height = bigEndian32(type + 8);
            if (width == 0 || height == 0 || width > kMaxPngSide || height > kMaxPngSide) return false;
            first = false;
        }
        if (std::memcmp(type, "IEND", 4) == 0) return true;
        at += 12 + size_t(length);
    }
    return false;
}

// Copies an ABGR8888 surface (bytes R, G, B, A) and premultiplies.
Image imageFromSurface(SDL_Surface* rgba) {
    Image image;
    image.width = rgba->w;
    image.height = rgba->h;
    image.pixels.resize(size_t(rgba->w) * size_t(rgba->h) * 4);
    if (SDL_MUSTLOCK(rgba)) SDL_LockSurface(rgba);
    for (int y = 0; y < rgba->h; ++y) {
        const uint8_t* src = static_cast<const uint8_t*>(rgba->pixels) + size_t(y) * size_t(rgba->pitch);
        uint8_t* dst = image.pixels.data() + size_t(y) * size_t(rgba->w) * 4;
        for (int x = 0; x < rgba->w; ++x) {
            const uint8_t a = src[4 * x + 3];
            // Most pixels of the art are opaque or clear; only the edges need the multiply.
            if (a == 255) {
                std::memcpy(dst + 4 * x, src + 4 * x, 4);
            } else if (a == 0) {
                std::memset(dst + 4 * x, 0, 4);
            } else {
                for (int c = 0; c < 3; ++c) dst[4 * x + c] = uint8_t((src[4 * x + c] * a + 127) / 255);
                dst[4 * x + 3] = a;
            }
        }
    }
    if (SDL_MUSTLOCK(rgba)) SDL_UnlockSurface(rgba);
    return image;
}

}  // namespace

Image decodePngBytes(const uint8_t* data, size_t size) {
    if (!data || size < sizeof kPngSignature || std::memcmp(data, kPngSignature, sizeof kPngSignature) != 0) {
        log("image: not a PNG (%zu bytes)", size);
        return {};
    }
    if (!chunksHoldTogether(data, size)) {
        log("image: broken PNG (%zu bytes): chunks run past the end or the size is out of range", size);
        return {};
    }
    SDL_RWops* stream = SDL_RWFromConstMem(data, int(size));
    if (!stream) return {};
    SDL_Surface* decoded = IMG_LoadPNG_RW(stream);
    SDL_RWclose(stream);
    if (!decoded) {
        log("image: broken PNG (%zu bytes): %s", size, IMG_GetError());
        return {};
    }
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(decoded, SDL_PIXELFORMAT_ABGR8888, 0);
    SDL_FreeSurface(decoded);
    if (!rgba) {
        log("image: cannot convert PNG: %s", SDL_GetError());
        return {};
    }
    Image image = imageFromSurface(rgba);
    SDL_FreeSurface(rgba);
    return image;
}

Image decodePngFile(const std::string& path) {
    SDL_RWops* file = SDL_RWFromFile(path.c_str(), "rb");
    if (!file) {
        log("image: missing %s", path.c_str());
        return {};
    }
    Sint64 length = SDL_RWsize(file);
    std::vector<uint8_t> bytes;
    if (length > 0) {
        bytes.resize(size_t(length));
        if (SDL_RWread(file, bytes.data(), 1, bytes.size()) != bytes.size()) bytes.clear();
    }
    SDL_RWclose(file);
    if (bytes.empty()) {
        log("image: cannot read %s", path.c_str());
        return {};
    }
    return decodePngBytes(bytes.data(), bytes.size());
}

bool writePngFile(const std::string& path, const Image& image) {
    if (image.empty() || image.pixels.size() < size_t(image.width) * size_t(image.height) * 4) return false;
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, image.width, image.height, 32, SDL_PIXELFORMAT_ABGR8888);
    if (!surface) return false;
    for (int y = 0; y < image.height; ++y) {
        const uint8_t* src = image.pixels.data() + size_t(y) * size_t(image.width) * 4;
        uint8_t* dst = static_cast<uint8_t*>(surface->pixels) + size_t(y) * size_t(surface->pitch);
        for (int x = 0; x < image.width; ++x) {
            uint8_t a = src[4 * x + 3];
            for (int c = 0; c < 3; ++c) {
                int straight = a ? (src[4 * x + c] * 255 + a / 2) / a : 0;
                dst[4 * x + c] = uint8_t(straight > 255 ? 255 : straight);
            }
            dst[4 * x + 3] = a;
        }
    }
    bool ok = IMG_SavePNG(surface, path.c_str()) == 0;
    if (!ok) log("image: cannot write %s: %s", path.c_str(), IMG_GetError());
    SDL_FreeSurface(surface);
    return ok;
}

}  // namespace kapur
