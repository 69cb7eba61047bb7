// Saved fuzzer inputs that once hung or broke the PNG decoder: each now decodes to an empty
// image at once, and the game's own images still decode.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "kapur/image.h"

namespace {

std::vector<uint8_t> fileBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::vector<uint8_t> pngCorpus(const char* name) { return fileBytes(std::string(MENULIS_FUZZ_CORPUS) + "/png_mask_fuzzer/" + name); }

TEST(PngRegression, BrokenChunkStructureIsRefusedBeforeDecoding) {
    // A tRNS chunk that claims 512 MiB in a 160-byte file: libpng checksummed for minutes.
    const std::vector<uint8_t> longChunk = pngCorpus("chunk_longer_than_file.png");
    ASSERT_FALSE(longChunk.empty());
    EXPECT_TRUE(kapur::decodePngBytes(longChunk.data(), longChunk.size()).empty());

    const std::vector<uint8_t> good = pngCorpus("palette.png");
    ASSERT_FALSE(good.empty());
    ASSERT_FALSE(kapur::decodePngBytes(good.data(), good.size()).empty());
    struct Damage {
        const char* what;
        size_t offset;
        std::vector<uint8_t> bytes;
    };
    const Damage damages[] = {
        {"IHDR width of 2^31", 16, {0x80, 0, 0, 0}},
        {"IHDR height of 100000", 20, {0, 1, 0x86, 0xa0}},
        {"zero width", 16, {0, 0, 0, 0}},
        {"first chunk is not IHDR", 12, {'P', 'L', 'T', 'E'}},
        {"IHDR longer than the file", 8, {0x7f, 0xff, 0xff, 0xff}},
    };
    for (const Damage& damage : damages) {
        std::vector<uint8_t> bytes = good;
        std::copy(damage.bytes.begin(), damage.bytes.end(), bytes.begin() + long(damage.offset));
        EXPECT_TRUE(kapur::decodePngBytes(bytes.data(), bytes.size()).empty()) << damage.what;
    }
    // Cut anywhere before the end chunk is complete: nothing, never a partial image.
    for (size_t cut = 8; cut < good.size(); cut += 7) {
        EXPECT_TRUE(kapur::decodePngBytes(good.data(), cut).empty()) << "cut at " << cut;
    }
}

}  // namespace
