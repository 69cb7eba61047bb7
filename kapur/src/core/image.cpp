// PNG reading and writing through libpng; the only image-library user of the core.
#include "kapur/image.h"

#include <png.h>

#include <cerrno>
#include <csetjmp>
#include <cstdio>
#include <cstring>

#include "kapur/file_reading.h"
#include "kapur/log.h"

namespace kapur {

namespace {

const uint8_t kPngSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};

// The game's largest pictures are 1024 x 768; these limits keep one broken or foreign file
// from taking more than 16 MiB decoded, or a side beyond what every phone's textures allow.
constexpr uint32_t kMaxPngSide = 4096;
constexpr uint64_t kMaxPngPixels = 4096 * 1024;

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

// Premultiplies straight RGBA in place.
void premultiply(std::vector<uint8_t>& pixels) {
    for (size_t i = 0; i + 3 < pixels.size(); i += 4) {
        const uint8_t a = pixels[i + 3];
        // Most pixels of the art are opaque or clear; only the edges need the multiply.
        if (a == 255) continue;
        if (a == 0) {
            std::memset(&pixels[i], 0, 4);
            continue;
        }
        for (int c = 0; c < 3; ++c) pixels[i + c] = uint8_t((pixels[i + c] * a + 127) / 255);
    }
}

// libpng reads from memory and reports errors through a longjmp back into the function that
// called setjmp; the two functions below hold no object with a destructor for that reason.
struct PngSource {
    const uint8_t* data;
    size_t size;
    size_t at;
    char error[160];
};

void readFromSource(png_structp png, png_bytep out, size_t length) {
    auto* source = static_cast<PngSource*>(png_get_io_ptr(png));
    if (length > source->size - source->at) png_error(png, "the data ends early");
    std::memcpy(out, source->data + source->at, length);
    source->at += length;
}

void onPngError(png_structp png, png_const_charp message) {
    auto* source = static_cast<PngSource*>(png_get_error_ptr(png));
    std::snprintf(source->error, sizeof source->error, "%s", message);
    png_longjmp(png, 1);
}

void onPngWarning(png_structp, png_const_charp) {}

// Reads the header and asks libpng for 8-bit RGBA rows whatever the file holds: palettes and
// grey expanded, a transparent colour (tRNS) turned into alpha, 16 bits scaled to 8, opaque
// alpha added. Gamma is not applied: the art is drawn as its numbers say.
bool readPngHeader(png_structp png, png_infop info, uint32_t* width, uint32_t* height) {
    if (setjmp(png_jmpbuf(png))) return false;
    png_set_user_limits(png, kMaxPngSide, kMaxPngSide);
    png_read_info(png, info);
    *width = png_get_image_width(png, info);
    *height = png_get_image_height(png, info);
    if (uint64_t(*width) * *height > kMaxPngPixels) png_error(png, "more pixels than an image may have");
    const int colour = png_get_color_type(png, info);
    const int depth = png_get_bit_depth(png, info);
    if (colour == PNG_COLOR_TYPE_PALETTE) png_set_palette_to_rgb(png);
    if (colour == PNG_COLOR_TYPE_GRAY && depth < 8) png_set_expand_gray_1_2_4_to_8(png);
    if (png_get_valid(png, info, PNG_INFO_tRNS)) png_set_tRNS_to_alpha(png);
    if (depth == 16) png_set_scale_16(png);
    if (colour == PNG_COLOR_TYPE_GRAY || colour == PNG_COLOR_TYPE_GRAY_ALPHA) png_set_gray_to_rgb(png);
    png_set_add_alpha(png, 0xff, PNG_FILLER_AFTER);  // no effect where there is alpha already
    png_set_interlace_handling(png);
    png_read_update_info(png, info);
    if (png_get_rowbytes(png, info) != size_t(*width) * 4) png_error(png, "unexpected row size");
    return true;
}

bool readPngRows(png_structp png, png_bytepp rows) {
    if (setjmp(png_jmpbuf(png))) return false;
    png_read_image(png, rows);
    return true;
}

// name: the file's path followed by a blank, or empty for bytes from memory; for the log.
Image decodePng(const uint8_t* data, size_t size, const std::string& name) {
    if (!data || size < sizeof kPngSignature || std::memcmp(data, kPngSignature, sizeof kPngSignature) != 0) {
        log("image: not a PNG %s(%zu bytes)", name.c_str(), size);
        return {};
    }
    if (!chunksHoldTogether(data, size)) {
        log("image: broken PNG %s(%zu bytes): chunks run past the end or the size is out of range", name.c_str(), size);
        return {};
    }
    PngSource source{data, size, 0, "unknown error"};
    png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, &source, onPngError, onPngWarning);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    if (!info) {
        png_destroy_read_struct(&png, nullptr, nullptr);
        log("image: no memory to decode a PNG %s(%zu bytes)", name.c_str(), size);
        return {};
    }
    png_set_read_fn(png, &source, readFromSource);
    Image image;
    uint32_t width = 0, height = 0;
    bool decoded = readPngHeader(png, info, &width, &height);
    if (decoded) {
        image.width = int(width);
        image.height = int(height);
        image.pixels.resize(size_t(width) * height * 4);
        std::vector<png_bytep> rows(height);
        for (uint32_t y = 0; y < height; ++y) rows[y] = image.pixels.data() + size_t(y) * width * 4;
        decoded = readPngRows(png, rows.data());
    }
    png_destroy_read_struct(&png, &info, nullptr);
    if (!decoded) {
        log("image: broken PNG %s(%zu bytes): %s", name.c_str(), size, source.error);
        return {};
    }
    premultiply(image.pixels);
    return image;
}

}  // namespace

Image decodePngBytes(const uint8_t* data, size_t size) { return decodePng(data, size, ""); }

Image decodePngFile(const std::string& path) {
    RegularFile file = RegularFile::open(path, kMaxImageFileBytes);
    std::vector<uint8_t> bytes;
    if (!file.isOpen() || !file.readAll(&bytes)) {
        if (file.problem() == FileProblem::Missing)
            log("image: missing %s", path.c_str());
        else
            log("image: cannot read %s: %s", path.c_str(), file.problemText().c_str());
        return {};
    }
    if (bytes.empty()) {
        log("image: cannot read %s: the file is empty", path.c_str());
        return {};
    }
    return decodePng(bytes.data(), bytes.size(), path + " ");
}

namespace {

void appendToBuffer(png_structp png, png_bytep data, size_t length) {
    auto* out = static_cast<std::vector<uint8_t>*>(png_get_io_ptr(png));
    out->insert(out->end(), data, data + length);
}

void flushNothing(png_structp) {}

// Encodes straight RGBA rows; no object with a destructor lives here (see readPngHeader).
bool encodePngRows(png_structp png, png_infop info, uint32_t width, uint32_t height, png_bytepp rows) {
    if (setjmp(png_jmpbuf(png))) return false;
    png_set_IHDR(png, info, width, height, 8, PNG_COLOR_TYPE_RGB_ALPHA, PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    png_write_image(png, rows);
    png_write_end(png, nullptr);
    return true;
}

// Writes all bytes to "<path>.tmp" and renames it over path: a full disk leaves no half file.
bool writeWholeFile(const std::string& path, const std::vector<uint8_t>& bytes, std::string* problem) {
    const std::string temporary = path + ".tmp";
    std::FILE* out = std::fopen(temporary.c_str(), "wb");
    if (!out) {
        *problem = std::strerror(errno);
        return false;
    }
    const bool written = std::fwrite(bytes.data(), 1, bytes.size(), out) == bytes.size() && std::fflush(out) == 0;
    if (!written) *problem = std::strerror(errno);
    const bool closed = std::fclose(out) == 0;
    if (written && !closed) *problem = std::strerror(errno);
    if (written && closed && std::rename(temporary.c_str(), path.c_str()) == 0) return true;
    if (written && closed) *problem = std::strerror(errno);
    std::remove(temporary.c_str());
    return false;
}

}  // namespace

bool writePngFile(const std::string& path, const Image& image) {
    if (image.empty() || image.pixels.size() < size_t(image.width) * size_t(image.height) * 4) return false;
    const uint32_t width = uint32_t(image.width), height = uint32_t(image.height);
    std::vector<uint8_t> straight(size_t(width) * height * 4);
    for (size_t i = 0; i < straight.size(); i += 4) {
        const uint8_t a = image.pixels[i + 3];
        for (int c = 0; c < 3; ++c) {
            const int value = a ? (image.pixels[i + c] * 255 + a / 2) / a : 0;
            straight[i + c] = uint8_t(value > 255 ? 255 : value);
        }
        straight[i + 3] = a;
    }
    std::vector<png_bytep> rows(height);
    for (uint32_t y = 0; y < height; ++y) rows[y] = straight.data() + size_t(y) * width * 4;

    PngSource errors{nullptr, 0, 0, "unknown error"};  // only its message is used
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, &errors, onPngError, onPngWarning);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    if (!info) {
        png_destroy_write_struct(&png, nullptr);
        log("image: cannot write %s: no memory", path.c_str());
        return false;
    }
    std::vector<uint8_t> encoded;
    png_set_write_fn(png, &encoded, appendToBuffer, flushNothing);
    const bool ok = encodePngRows(png, info, width, height, rows.data());
    png_destroy_write_struct(&png, &info);
    if (!ok) {
        log("image: cannot write %s: %s", path.c_str(), errors.error);
        return false;
    }
    std::string problem;
    if (!writeWholeFile(path, encoded, &problem)) {
        log("image: cannot write %s: %s", path.c_str(), problem.c_str());
        return false;
    }
    return true;
}

}  // namespace kapur
