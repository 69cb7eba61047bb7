// Frames are reproducible, and survive the GL context being lost and rebuilt.
#include <gtest/gtest.h>

#include "gl_test_support.h"

namespace kapur::testing {
namespace {

// Renders one fixed scene before and after the GL context is destroyed and created again, and
// compares the frames byte for byte. The renderer object and the textures survive the loss; only
// what they had on the device is gone. Recovery follows a set order: a new context, then
// forgetting the old device objects, then shaders, textures and default state, and only then the
// next frame.
struct ReleaseRef {
    void operator()(Ref* object) const { object->release(); }
};

class LostContextTest : public HeadlessRender {
protected:
    // Background, a textured quad, a colour quad under a scissor, and ink.
    Image drawScene(Texture& texture, DotList& ink) {
        begin();
        colourQuad(0, 0, 1024, 768, {240, 230, 200, 255});
        Vertex v[4];
        makeQuad(100, 100, 300, 200, {255, 255, 255, 200}, v);
        renderer->drawQuad(&texture, v);
        const Rect band{0, 300, 1024, 200};
        renderer->setScissor(&band);
        colourQuad(600, 0, 100, 768, {0, 90, 200, 255});
        renderer->setScissor(nullptr);
        renderer->drawDots(ink, {1, 0, 0, 1, 20, 10}, 255);
        return endAndRead();
    }

    // Red grows to the right, green downward, and alpha falls from 255 to 135, so a shifted or
    // flipped texture changes the picture.
    static Image gradient() {
        std::vector<Colour4B> colours;
        for (int y = 0; y < 16; ++y)
            for (int x = 0; x < 16; ++x) colours.push_back({uint8_t(x * 16), uint8_t(y * 16), 128, uint8_t(255 - x * 8)});
        return makeImage(16, 16, colours);
    }
};

TEST_F(LostContextTest, SameFrameTwiceGivesIdenticalPixels) {
    std::unique_ptr<Texture, ReleaseRef> texture(new Texture(gradient(), ""));
    DotList ink;
    for (int i = 0; i < 50; ++i) ink.dots.push_back({float(300 + i * 7), float(400 + (i % 5) * 11), 36, {0, 0, 0, 255}});
    const Image first = drawScene(*texture, ink);
    const Image second = drawScene(*texture, ink);
    // Two failed reads would give two empty images, which compare as equal.
    ASSERT_FALSE(first.empty());
    EXPECT_TRUE(first.pixels == second.pixels);
}

TEST_F(LostContextTest, RestoreStepsRenderTheSameFrameAsBeforeTheLoss) {
    std::unique_ptr<Texture, ReleaseRef> texture(new Texture(gradient(), ""));
    DotList ink;
    for (int i = 0; i < 200; ++i) ink.dots.push_back({float(200 + i * 3), float(500 - i), 36, {0, 0, 0, 255}});
    const Image before = drawScene(*texture, ink);

    // The context goes away with every GL name in it, and a new one comes.
    context.destroy();
    ASSERT_TRUE(context.create(1024, 768)) << context.error();
    // Names from the old context mean nothing in the new one, so they are dropped before anything
    // is created again.
    renderer->invalidateDeviceObjects();
    renderer->reloadShaders();
    // The texture is generated and still holds its pixels, so marking it dirty is enough for the
    // next draw to upload it.
    texture->reloadFromSource();
    renderer->restoreDefaultState();

    const Image after = drawScene(*texture, ink);
    EXPECT_EQ(renderer->stats().textureUploads, 1);
    ASSERT_EQ(after.pixels.size(), before.pixels.size());
    EXPECT_TRUE(after.pixels == before.pixels);
    // The textured quad ends at y 300 and the scissored one starts at x 600, so black here can
    // only be ink.
    EXPECT_EQ(pixelAt(after, 220, 500), (Rgba{0, 0, 0, 255})) << "the ink came back";
}

TEST_F(LostContextTest, PreparedTexturesComeBackInTheFirstFrameOfTheNewContext) {
    std::unique_ptr<Texture, ReleaseRef> shown(new Texture(gradient(), ""));
    std::unique_ptr<Texture, ReleaseRef> later(new Texture(makeImage(1, 1, {{0, 200, 0, 255}}), ""));
    renderer->prepareTextures({later.get()});
    DotList ink;
    drawScene(*shown, ink);

    context.destroy();
    ASSERT_TRUE(context.create(1024, 768)) << context.error();
    renderer->invalidateDeviceObjects();
    renderer->reloadShaders();
    shown->reloadFromSource();
    later->reloadFromSource();
    renderer->restoreDefaultState();

    const Image first = drawScene(*shown, ink);
    EXPECT_EQ(renderer->stats().textureUploads, 2) << "what the frame drew, then the prepared one";
    // The point lies inside the textured quad, so the frame that did the uploading must already
    // match the one after it.
    EXPECT_EQ(pixelAt(first, 220, 150), pixelAt(drawScene(*shown, ink), 220, 150));
    begin();
    Vertex v[4];
    makeQuad(0, 0, 100, 100, {255, 255, 255, 255}, v);
    renderer->drawQuad(later.get(), v);
    const Image next = endAndRead();
    // The prepared texture came back at the end of the first new frame, so its first draw uploads
    // nothing.
    EXPECT_EQ(renderer->stats().textureUploads, 0);
    EXPECT_EQ(pixelAt(next, 50, 50), (Rgba{0, 200, 0, 255}));
}

}  // namespace
}  // namespace kapur::testing
