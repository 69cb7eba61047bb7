// The renderer's atlas: the packer's bookkeeping on its own, and images drawn from shared
// pages as if each had a texture of its own (edges clamped, no neighbour bleeding in, right
// again after the pages were emptied and packed anew).
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "atlas_packer.h"
#include "gl_test_support.h"

namespace kapur::testing {
namespace {

bool overlap(const AtlasBox& a, const AtlasBox& b) {
    return a.page == b.page && a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height &&
           b.y < a.y + a.height;
}

TEST(AtlasPacker, BoxesNeverOverlapStayInsideAndFreedSpaceIsReused) {
    AtlasPacker packer(100);
    EXPECT_EQ(packer.place(10, 10).page, -1) << "no page yet";
    packer.addPage();
    std::vector<AtlasBox> boxes;
    const int sizes[][2] = {{50, 50}, {50, 50}, {40, 30}, {40, 20}, {30, 30}, {10, 10}};
    for (const auto& size : sizes) {
        const AtlasBox box = packer.place(size[0], size[1]);
        ASSERT_EQ(box.page, 0) << size[0] << "x" << size[1];
        EXPECT_TRUE(box.x >= 0 && box.y >= 0 && box.x + box.width <= 100 && box.y + box.height <= 100);
        for (const AtlasBox& other : boxes) EXPECT_FALSE(overlap(box, other));
        boxes.push_back(box);
    }
    EXPECT_EQ(packer.place(60, 60).page, -1) << "no room left for a big box";
    EXPECT_EQ(packer.place(101, 1).page, -1) << "wider than a page";

    // The first two boxes share an edge: freed, they merge and take a box of both.
    ASSERT_TRUE(boxes[1].x == 50 || boxes[1].y == 50);
    packer.release(boxes[0]);
    packer.release(boxes[1]);
    const AtlasBox merged = boxes[1].x == 50 ? packer.place(100, 50) : packer.place(50, 100);
    EXPECT_EQ(merged.page, 0) << "freed neighbours were not merged";
    EXPECT_EQ(packer.boxesOn(0), 5);

    // Emptied, a page is whole again.
    packer.release(merged);
    for (size_t i = 2; i < boxes.size(); ++i) packer.release(boxes[i]);
    EXPECT_EQ(packer.boxesOn(0), 0);
    EXPECT_EQ(packer.place(100, 100).page, 0);
}

struct ReleaseRef {
    void operator()(Ref* object) const { object->release(); }
};
using TextureHandle = std::unique_ptr<Texture, ReleaseRef>;

class AtlasDrawing : public HeadlessRender {
protected:
    Image drawMagnified(Texture* texture, float x, float y) {
        begin();
        Vertex v[4];
        makeQuad(x, y, 200, 200, {255, 255, 255, 255}, v);
        renderer->drawQuad(texture, v);
        return endAndRead();
    }
};

TEST_F(AtlasDrawing, NeighboursOnAPageNeverBleedAndEdgesSampleAsClamped) {
    // Packed side by side on one page, a red and a green image; drawn magnified at a
    // half-pixel offset, so every edge pixel is filtered.
    TextureHandle red(new Texture(makeImage(2, 2, std::vector<Colour4B>(4, {255, 0, 0, 255})), ""));
    TextureHandle green(new Texture(makeImage(2, 2, std::vector<Colour4B>(4, {0, 255, 0, 255})), ""));
    drawMagnified(green.get(), 600, 300);
    const Image frame = drawMagnified(red.get(), 100.5f, 100.5f);
    EXPECT_EQ(renderer->stats().drawCalls, 1);
    for (int y = 101; y < 300; ++y) {
        for (int x : {101, 150, 299}) ASSERT_EQ(pixelAt(frame, x, y), (Rgba{255, 0, 0, 255})) << x << "," << y;
    }
    for (int x = 101; x < 300; ++x) {
        for (int y : {101, 299}) ASSERT_EQ(pixelAt(frame, x, y), (Rgba{255, 0, 0, 255})) << x << "," << y;
    }
}

TEST_F(AtlasDrawing, FullPagesAreEmptiedAndEveryImageStillDrawsRight) {
    // 600 x 600 images, nine to a page: 40 of them are more than the pages the atlas keeps.
    std::vector<TextureHandle> textures;
    for (int i = 0; i < 40; ++i) {
        const Colour4B colour{uint8_t(i * 6), uint8_t(255 - i * 6), uint8_t(i % 2 * 255), 255};
        textures.emplace_back(new Texture(makeImage(600, 600, std::vector<Colour4B>(600 * 600, colour)), ""));
    }
    for (int round = 0; round < 2; ++round) {
        for (int i = 0; i < 40; ++i) {
            const Image frame = drawMagnified(textures[size_t(i)].get(), 10, 10);
            const Rgba expected{uint8_t(i * 6), uint8_t(255 - i * 6), uint8_t(i % 2 * 255), 255};
            ASSERT_EQ(pixelAt(frame, 100, 100), expected) << "image " << i << ", round " << round;
            ASSERT_EQ(pixelAt(frame, 11, 11), expected) << "image " << i << ", round " << round;
        }
    }
    EXPECT_LE(renderer->stats().deviceBytes, 4LL * 2048 * 2048 * 4);
    textures.clear();
    EXPECT_EQ(renderer->stats().textureBytes, 0);
}

}  // namespace
}  // namespace kapur::testing
