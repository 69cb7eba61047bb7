// Saved fuzzer inputs that once hung or broke a reader: the PNG decoder refuses them at once
// (the game's own images still decode), and the runner's script reader reports them.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "kapur/image.h"
#include "script.h"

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

TEST(ScriptRegression, NumbersPastWhatTheRunnerCanUseAreBadLines) {
    // A coordinate of 1.2e69 became an infinite float in the touch; a wait of 1e300 seconds
    // overflowed the frame count.
    const std::vector<uint8_t> saved = fileBytes(std::string(MENULIS_FUZZ_CORPUS) + "/script_fuzzer/coordinate_past_float.script");
    ASSERT_FALSE(saved.empty());
    const auto noScenes = [](const std::string&) { return false; };
    EXPECT_FALSE(runner::parseScript(std::string(saved.begin(), saved.end()), "saved", noScenes).ok());
    struct Line {
        const char* text;
        bool ok;
    };
    const Line lines[] = {
        {"down 1e39 20", false},        {"move 20 -1e39", false},   {"tap 1000001 5", false},
        {"path 1 0 0 1e300 0", false},  {"wait 1e300", false},      {"wait 10000001", false}, {"path 1e300 0 0 1 1", false},
        {"down -1000000 1000000", true}, {"wait 10000000", true},   {"tap 512 384", true},
    };
    for (const Line& line : lines) {
        EXPECT_EQ(runner::parseScript(line.text, "line", noScenes).ok(), line.ok) << line.text;
    }
}

}  // namespace
