// Decoded images with pixel access.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace kapur {

// 8-bit RGBA, 4 bytes per pixel, rows from the top row down, colour premultiplied by alpha,
// so a fully transparent pixel is four zero bytes. An empty image (0 x 0, no pixels) stands
// for a file that was missing or could not be decoded.
struct Image {
    int width = 0;   // pixels
    int height = 0;  // pixels
    std::vector<uint8_t> pixels;  // width * height * 4 bytes
    bool empty() const { return width <= 0 || height <= 0 || pixels.empty(); }
};

// Decodes a PNG file. Missing, truncated or corrupt files give an empty image and one log
// line; never throws, never reads out of bounds.
Image decodePngFile(const std::string& path);
// The same from bytes in memory (the fuzzers' entry point).
Image decodePngBytes(const uint8_t* data, size_t size);
// Encodes straight-alpha-ized RGBA to a PNG file (for screenshots). Returns false on failure.
bool writePngFile(const std::string& path, const Image& image);

}  // namespace kapur
