// PNG decoding and writing: good files round-trip, bad ones give empty images.
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "kapur/image.h"
#include "kapur/texture.h"
#include "test_images.h"

using namespace kapur;

namespace {

// Binary mode keeps the bytes as they are on disk. A file that cannot be opened gives an empty
// vector.
std::vector<uint8_t> readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// A 3 x 2 image: opaque red, half-transparent green, transparent; then white, black, 1/4 blue.
Image sampleImage() {
    Image image;
    image.width = 3;
    image.height = 2;
    // Four bytes per pixel, red, green, blue, alpha, with the colour already multiplied by alpha:
    // full green at half opacity is stored as 0, 128, 0, 128.
    image.pixels = {255, 0, 0, 255, 0, 128, 0, 128, 0, 0, 0, 0, 255, 255, 255, 255, 0, 0, 0, 255, 0, 0, 64, 64};
    return image;
}

class ImageTest : public ::testing::Test {
protected:
    void SetUp() override { kapur_test::useTestAssetRoot(); }
    void TearDown() override { TextureCache::get().removeAll(); }
};

// PNG stores colours that are not multiplied by alpha, so writing divides and reading multiplies
// again. Each step rounds, hence the tolerance of 1 per byte.
TEST_F(ImageTest, WrittenImagesDecodeToTheSamePremultipliedPixels) {
    const std::string path = assetPath("gfx/sample.png");
    ASSERT_TRUE(writePngFile(path, sampleImage()));
    Image back = decodePngFile(path);
    ASSERT_EQ(back.width, 3);
    ASSERT_EQ(back.height, 2);
    const Image expected = sampleImage();
    for (size_t i = 0; i < back.pixels.size(); ++i) EXPECT_NEAR(back.pixels[i], expected.pixels[i], 1) << "byte " << i;
}

TEST_F(ImageTest, BadFilesGiveEmptyImages) {
    const std::string path = assetPath("gfx/sample.png");
    ASSERT_TRUE(writePngFile(path, sampleImage()));
    const std::vector<uint8_t> good = readFile(path);
    // An ASSERT, so that a file that is too short stops the test before begin() + 8 could pass its
    // end.
    ASSERT_GT(good.size(), 60u);

    std::vector<uint8_t> truncated(good.begin(), good.begin() + long(good.size() / 2));
    // 8 bytes are just the PNG signature, with no chunk after it.
    std::vector<uint8_t> headerOnly(good.begin(), good.begin() + 8);
    std::vector<uint8_t> notPng = {'G', 'I', 'F', '8', '9', 'a', 0, 0, 0, 0, 0, 0};
    EXPECT_TRUE(decodePngBytes(truncated.data(), truncated.size()).empty());
    EXPECT_TRUE(decodePngBytes(headerOnly.data(), headerOnly.size()).empty());
    EXPECT_TRUE(decodePngBytes(notPng.data(), notPng.size()).empty());
    EXPECT_TRUE(decodePngBytes(nullptr, 0).empty());
    EXPECT_TRUE(decodePngFile(assetPath("gfx/missing.png")).empty());

    // Every single flipped bit past the signature: either a clean failure or a whole image.
    for (size_t byte = 8; byte < good.size(); ++byte) {
        // Each round starts from a fresh copy and flips bit 4 of one byte, so damage does not add
        // up. The decoder may refuse the file or return an image, but its buffer must match its
        // stated size.
        std::vector<uint8_t> flipped = good;
        flipped[byte] ^= 0x10;
        Image image = decodePngBytes(flipped.data(), flipped.size());
        if (!image.empty()) {
            // The sides are widened before multiplying, as a damaged header could give sizes whose
            // product overflows an int.
            EXPECT_EQ(image.pixels.size(), size_t(image.width) * size_t(image.height) * 4);
        }
    }
}

// The second request returns the same object, and source() keeps the name as it was asked for. A
// missing file gives a texture with no pixels instead of nullptr.
TEST_F(ImageTest, TheCacheDecodesOnceAndGivesEmptyTexturesForMissingFiles) {
    ASSERT_TRUE(writePngFile(assetPath("gfx/sample.png"), sampleImage()));
    Texture* a = TextureCache::get().addImage("gfx/sample.png");
    Texture* b = TextureCache::get().addImage("gfx/sample.png");
    EXPECT_EQ(a, b);
    EXPECT_EQ(a->pixelWidth(), 3);
    EXPECT_EQ(a->source(), "gfx/sample.png");

    Texture* missing = TextureCache::get().addImage("gfx/nothing-here.png");
    ASSERT_NE(missing, nullptr);
    EXPECT_EQ(missing->pixelWidth(), 0);
    EXPECT_TRUE(missing->pixels().empty());

    // The extra reference marks the texture as used; b is the same object, so one is enough.
    // missing must not be touched after the clean-up, and the release() at the end balances this
    // call.
    a->retain();
    TextureCache::get().removeUnusedTextures();  // the missing one goes, the held one stays
    EXPECT_EQ(TextureCache::get().count(), 1u);
    a->release();
}

}  // namespace
