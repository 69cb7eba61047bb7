// The frame's one pass: what it leaves out (quads that add nothing, what an opaque quad over
// the whole screen hides), opaque quads drawn with blending off, and kept quads that still
// show what their texture held when they were given.
#include <gtest/gtest.h>

#include <GLES2/gl2.h>

#include <array>
#include <cmath>

#include "frame_quads.h"
#include "gl_test_support.h"
#include "kapur/dot_node.h"

namespace kapur::testing {
namespace {

// Lets a unique_ptr give up a Ref through release() instead of delete, because the object is
// reference counted and other holders may still need it.
struct ReleaseRef {
    void operator()(Ref* object) const { object->release(); }
};
using TextureHandle = std::unique_ptr<Texture, ReleaseRef>;

Vertex corner(float x, float y, Colour4B c = {255, 255, 255, 255}) { return {x, y, 0, 0, c.r, c.g, c.b, c.a}; }

// Asks two separate questions of a quad: whether it leaves the picture as it was, and whether its
// shape covers the design area. The second ignores colour, so the transparent black quad answers
// yes to both.
TEST(FrameQuadsPlan, WhatAddsNothingAndWhatCoversTheScreen) {
    const Size design{1024, 768};
    const Colour4B clear{0, 0, 0, 0}, glow{40, 0, 0, 0};  // premultiplied: glow adds light
    struct Case {
        const char* what;
        Vertex v[4];
        bool showsNothing, coversScreen;
    };
    // The turned quad leaves the screen's corners at (1024, 0) and (0, 768) bare. The glow quad
    // has alpha 0 throughout but red in one corner, which premultiplied blending would still add.
    const Case cases[] = {
        {"screen", {corner(0, 0), corner(1024, 0), corner(1024, 768), corner(0, 768)}, false, true},
        {"larger than the screen, corners the other way round",
         {corner(-10, 800), corner(-10, -5), corner(1030, -5), corner(1030, 800)}, false, true},
        {"one pixel short", {corner(0, 0), corner(1023, 0), corner(1023, 768), corner(0, 768)}, false, false},
        {"turned a little", {corner(0, 0), corner(1024, 1), corner(1024, 768), corner(0, 767)}, false, false},
        {"transparent black", {corner(0, 0, clear), corner(1024, 0, clear), corner(1024, 768, clear),
                               corner(0, 768, clear)}, true, true},
        {"additive light at alpha 0", {corner(0, 0, glow), corner(9, 0, clear), corner(9, 9, clear),
                                       corner(0, 9, clear)}, false, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(showsNothing(c.v), c.showsNothing) << c.what;
        EXPECT_EQ(coversDesignArea(c.v, design), c.coversScreen) << c.what;
    }
}

// What counts is the quad's true area after clipping, in frame pixels. The square is 100 points a
// side but only a 50 x 50 quarter of it lies in the frame; at two pixels a point that quarter is
// 100 x 100.
TEST(FrameQuadsPlan, CoveredPixelsAreTheQuadsAreaInsideTheFrameAndTheScissor) {
    const Vertex square[4] = {corner(-50, -50), corner(50, -50), corner(50, 50), corner(-50, 50)};
    EXPECT_DOUBLE_EQ(coveredPixels(square, 1, 1, 1024, 768, nullptr), 2500) << "three quarters off the frame";
    EXPECT_DOUBLE_EQ(coveredPixels(square, 2, 2, 1024, 768, nullptr), 10000) << "twice the pixels a side";
    // The box is x, y, width and height: rows 10 to 30 of the visible quarter, which is 50 wide.
    const PixelBox band{0, 10, 1024, 20};
    EXPECT_DOUBLE_EQ(coveredPixels(square, 1, 1, 1024, 768, &band), 50 * 20);
    // Diagonals of 200 give 200 * 200 / 2 = 20000; the bounding box would give 40000.
    const Vertex diamond[4] = {corner(100, 0), corner(200, 100), corner(100, 200), corner(0, 100)};
    EXPECT_NEAR(coveredPixels(diamond, 1, 1, 1024, 768, nullptr), 20000, 1e-6);
}

// Where pixel centres meet texel centres, filtering between texels changes nothing, so nearest
// filtering gives the same picture. An offset, a scale or a quarter turn breaks this.
TEST(FrameQuadsPlan, TexelsOnPixelsOnlyWhereEveryPixelCentreMeetsATexelCentre) {
    // A 100 x 50 box at (10, 20) sampling texels (30..130, 40..90) of a 256 x 128 texture.
    auto quad = [](float x, float y, float w, float h, float u0, float v0, float u1, float v1) {
        // Texel positions become fractions of the texture's size, as a vertex holds them. v0
        // belongs to the edge at y, so v0 > v1 flips the rows.
        const float tw = 256, th = 128;
        std::array<Vertex, 4> v{{{x, y, u0 / tw, v0 / th, 255, 255, 255, 255},
                                 {x + w, y, u1 / tw, v0 / th, 255, 255, 255, 255},
                                 {x + w, y + h, u1 / tw, v1 / th, 255, 255, 255, 255},
                                 {x, y + h, u0 / tw, v1 / th, 255, 255, 255, 255}}};
        return v;
    };
    const float nan = std::nanf("");
    struct Case {
        const char* what;
        std::array<Vertex, 4> v;
        float toPixel;
        bool onPixels;
    };
    // With the quad at 10.5, pixel 11 has its centre at 11.5, one point in, which is texel
    // position 31: the border between two texels. At two pixels a point, 100 points cover 200
    // pixels with 100 texels, while 50 points cover 100 and fit.
    const Case cases[] = {
        {"one texel a pixel", quad(10, 20, 100, 50, 30, 40, 130, 90), 1, true},
        {"rows upside down (how images sit on a page)", quad(10, 20, 100, 50, 30, 90, 130, 40), 1, true},
        {"mirrored sideways", quad(10, 20, 100, 50, 130, 40, 30, 90), 1, true},
        {"half a pixel off", quad(10.5f, 20, 100, 50, 30, 40, 130, 90), 1, false},
        {"a quarter texel off", quad(10, 20, 100, 50, 30, 40.25f, 130, 90.25f), 1, false},
        {"scaled down to half", quad(10, 20, 50, 25, 30, 40, 130, 90), 1, false},
        {"one texel too many across", quad(10, 20, 100, 50, 30, 40, 131, 90), 1, false},
        {"design points at two pixels, texels at one", quad(10, 20, 100, 50, 30, 40, 130, 90), 2, false},
        {"design points at two pixels, twice the texels", quad(5, 10, 50, 25, 30, 40, 130, 90), 2, true},
        {"a corner not a number", quad(nan, 20, 100, 50, 30, 40, 130, 90), 1, false},
    };
    for (const Case& c : cases) EXPECT_EQ(texelsOnPixels(c.v.data(), 256, 128, c.toPixel, c.toPixel), c.onPixels) << c.what;
    // A quarter turn maps x onto v: no axis keeps its texels on its pixels.
    std::array<Vertex, 4> turned = quad(10, 20, 50, 50, 30, 40, 80, 90);
    // Swapping the coordinates of two opposite corners makes v change along x and u along y. The
    // quad is 50 x 50 for 50 x 50 texels, so its size fits and only the crossed axes can fail it.
    std::swap(turned[1].u, turned[3].u);
    std::swap(turned[1].v, turned[3].v);
    EXPECT_FALSE(texelsOnPixels(turned.data(), 256, 128, 1, 1));
}

// To hide the earlier quads, a quad must be opaque, cover the screen and have no scissor; the last
// such quad decides where drawing starts. Here that is quad 2, though quads 4 and 6 cover the
// screen too.
TEST(FrameQuadsPlan, TheLastOpaqueScreenCoverWithoutAScissorHidesWhatCameBefore) {
    const Size design{1024, 768};
    const Vertex screen[4] = {corner(0, 0), corner(1024, 0), corner(1024, 768), corner(0, 768)};
    const Vertex small[4] = {corner(0, 0), corner(10, 0), corner(10, 10), corner(0, 10)};
    FrameQuads frame;
    frame.add(1, screen, true);   // 0: hidden by 2
    frame.add(1, small, false);   // 1: hidden by 2
    frame.add(2, screen, true);   // 2: shown
    frame.add(1, small, false);   // 3
    PixelBox box{0, 0, 5, 5};
    frame.setScissor(&box);
    frame.add(3, screen, true);   // 4: scissored, hides nothing
    frame.setScissor(&box);
    frame.add(3, small, true);    // the same box again: the same scissor, one batch with 4
    frame.setScissor(nullptr);
    frame.add(1, screen, false);  // 6: not opaque, hides nothing
    // Setting an equal box again must not make a new scissor, or two quads that could share a
    // batch would be split.
    EXPECT_EQ(frame.quads()[4].scissor, frame.quads()[5].scissor);
    EXPECT_EQ(frame.firstShown(design), 2u);
    EXPECT_TRUE(frame.coversEverything(design));
    EXPECT_TRUE(frame.uses(3));
    EXPECT_FALSE(frame.uses(4));

    FrameQuads open;
    open.add(1, small, true);
    open.add(1, screen, false);
    EXPECT_EQ(open.firstShown(design), 0u);
    EXPECT_FALSE(open.coversEverything(design)) << "the clear is still needed";
}

// A black shade of alpha 100 leaves (255 - 100) / 255 of what is under it, which equals scaling
// the cover's corner colours: 255 becomes 155. The cover's alpha stays 255, so it still hides what
// lies below, and the shade needs no quad of its own.
TEST(FrameQuadsPlan, BlackShadesOverTheCoverDarkenItAndOthersStay) {
    const Size design{1024, 768};
    auto screen = [](Colour4B c) {
        return std::vector<Vertex>{corner(0, 0, c), corner(1024, 0, c), corner(1024, 768, c), corner(0, 768, c)};
    };
    const Colour4B white{255, 255, 255, 255}, shade{0, 0, 0, 100}, redShade{100, 0, 0, 100};
    struct Case {
        const char* what;
        bool secondIsSolid;
        Colour4B second;
        bool scissored;
        size_t quadsLeft;
        int coverRed;
    };
    // The tinted layer's red is premultiplied and would have to be added, which scaling the
    // cover's colour cannot do. The scissored shade would darken the whole cover instead of its
    // own box.
    const Case cases[] = {
        {"a black shade folds in", true, shade, false, 1, 155},
        {"a tinted layer adds colour: kept", true, redShade, false, 2, 255},
        {"an image at alpha 100 is no colour layer: kept", false, shade, false, 2, 255},
        {"a scissored shade covers part of the screen: kept", true, shade, true, 2, 255},
    };
    for (const Case& c : cases) {
        FrameQuads frame;
        // The vector that screen() returns is gone at the end of this statement, so add() has to
        // copy the corners for quads() to show them later.
        frame.add(1, screen(white).data(), true);
        PixelBox box{0, 0, 10, 10};
        if (c.scissored) frame.setScissor(&box);
        frame.add(1, screen(c.second).data(), false, c.secondIsSolid);
        frame.foldShadesIntoCover(design);
        ASSERT_EQ(frame.quads().size(), c.quadsLeft) << c.what;
        EXPECT_EQ(frame.quads()[0].v[2].r, c.coverRed) << c.what;
        EXPECT_EQ(frame.quads()[0].v[2].a, 255) << c.what;
    }
    FrameQuads twice;
    twice.add(1, screen(white).data(), true);
    twice.add(1, screen(shade).data(), false, true);
    twice.add(1, screen(shade).data(), false, true);
    twice.foldShadesIntoCover(design);
    ASSERT_EQ(twice.quads().size(), 1u);
    EXPECT_EQ(twice.quads()[0].v[0].g, 94) << "255 * 155 / 255 * 155 / 255, rounded at each step";
}

class FramePassTest : public HeadlessRender {};

TEST_F(FramePassTest, AShadeOverTheBackgroundGivesItsPictureWithinOneStep) {
    TextureHandle background(new Texture(makeImage(2, 2, {{200, 120, 40, 255}, {90, 250, 10, 255},
                                                          {33, 66, 99, 255}, {255, 255, 255, 255}}), ""));
    TextureHandle sprite(new Texture(makeImage(1, 1, {{255, 0, 0, 255}}), ""));
    // Background, shade, sprite, in that order. Alpha 0 leaves the shade with nothing to add and
    // gives the unshaded picture to compare with.
    auto drawFrame = [&](int shadeAlpha) {
        begin();
        Vertex v[4];
        makeQuad(0, 0, 1024, 768, {255, 255, 255, 255}, v);
        renderer->drawQuad(background.get(), v);
        colourQuad(0, 0, 1024, 768, {0, 0, 0, uint8_t(shadeAlpha)});
        makeQuad(100, 100, 50, 50, {255, 255, 255, 255}, v);
        renderer->drawQuad(sprite.get(), v);
        return endAndRead();
    };
    const Image shaded = drawFrame(100);
    // Read before the loop below, whose drawFrame(0) calls replace the stats.
    const double filled = renderer->stats().filledPixels;
    EXPECT_DOUBLE_EQ(filled, 1024.0 * 768 + 50 * 50) << "the shade is not a pass of its own";
    for (const auto& at : {std::pair<int, int>{10, 700}, {1000, 700}, {10, 10}, {1000, 10}, {512, 384}}) {
        const Rgba got = pixelAt(shaded, at.first, at.second);
        // The same background under a shade drawn as its own blended layer, by hand.
        const Rgba unshaded = [&] {
            const Image plain = drawFrame(0);
            return pixelAt(plain, at.first, at.second);
        }();
        // 155 is 255 - 100, and adding 127 rounds to the nearest step: 200 gives 31127 / 255 =
        // 122. One step of difference is allowed because a folded shade is rounded in the quad's
        // corner colours, not in the finished pixel.
        const Rgba expected{(unshaded.r * 155 + 127) / 255, (unshaded.g * 155 + 127) / 255,
                            (unshaded.b * 155 + 127) / 255, 255};
        EXPECT_TRUE(colourNear(got, expected, 1)) << at.first << "," << at.second;
    }
    EXPECT_EQ(pixelAt(shaded, 120, 120), (Rgba{255, 0, 0, 255})) << "what comes after the shade is not shaded";
}

TEST_F(FramePassTest, HiddenAndInvisibleQuadsAreNotFilledAndThePictureIsTheSame) {
    TextureHandle opaque(new Texture(makeImage(2, 2, std::vector<Colour4B>(4, {20, 90, 200, 255})), ""));
    TextureHandle sprite(new Texture(makeImage(1, 1, {{255, 0, 0, 255}}), ""));
    const float screenPixels = 1024.0f * 768.0f;
    // The colour layer, the opaque background, a sprite; then the same with an invisible
    // sprite over all of it and the layer under the background dropped.
    auto drawFrame = [&](bool withHiddenLayer, bool withInvisibleSprite) {
        begin();
        if (withHiddenLayer) colourQuad(0, 0, 1024, 768, {0, 0, 0, 255});
        Vertex v[4];
        makeQuad(0, 0, 1024, 768, {255, 255, 255, 255}, v);
        renderer->drawQuad(opaque.get(), v);
        makeQuad(100, 100, 200, 100, {255, 255, 255, 128}, v);
        renderer->drawQuad(sprite.get(), v);
        if (withInvisibleSprite) {
            makeQuad(0, 0, 1024, 768, {255, 255, 255, 0}, v);
            renderer->drawQuad(sprite.get(), v);
        }
        return endAndRead();
    };
    const Image plain = drawFrame(false, false);
    // Kept now because the next frame replaces the stats. The fill is 786432 for the background
    // and 200 * 100 for the sprite; the hidden layer and the invisible sprite would each add a
    // full screen.
    const double plainFill = renderer->stats().filledPixels;
    const Image busy = drawFrame(true, true);
    EXPECT_DOUBLE_EQ(renderer->stats().filledPixels, plainFill);
    EXPECT_DOUBLE_EQ(plainFill, screenPixels + 200 * 100);
    EXPECT_EQ(busy.pixels, plain.pixels);
    EXPECT_TRUE(colourNear(pixelAt(plain, 500, 500), {20, 90, 200, 255}, 1));
    EXPECT_TRUE(colourNear(pixelAt(plain, 150, 150), {137, 45, 100, 255}, 2)) << "half red over the background";
}

TEST_F(FramePassTest, OpaqueQuadsReplaceWhatIsUnderThemExactly) {
    // With blending off an opaque quad must still come out as blending would give it: exactly
    // its texels, whatever lies under it, and a quad at partial opacity must still blend.
    TextureHandle opaque(new Texture(makeImage(2, 1, {{10, 20, 30, 255}, {250, 200, 150, 255}}), ""));
    begin();
    whiteBackground();
    Vertex v[4];
    makeQuad(0, 0, 200, 100, {255, 255, 255, 255}, v);
    renderer->drawQuad(opaque.get(), v);
    // The texture is the same opaque one, but alpha 128 in the corners makes this quad
    // see-through, so it has to be blended: 10 * 128 / 255 + 127 gives 132.
    makeQuad(300, 0, 200, 100, {255, 255, 255, 128}, v);
    renderer->drawQuad(opaque.get(), v);
    const Image frame = endAndRead();
    // The texels have their centres at x = 50 and x = 150, so pixels 10 and 190 lie outside the
    // stretch where one fades into the other and must show the exact texel.
    EXPECT_EQ(pixelAt(frame, 10, 50), (Rgba{10, 20, 30, 255}));
    EXPECT_EQ(pixelAt(frame, 190, 50), (Rgba{250, 200, 150, 255}));
    EXPECT_TRUE(colourNear(pixelAt(frame, 310, 50), {132, 137, 142, 255}, 2)) << "half over white";
}

TEST_F(FramePassTest, TexelsOnPixelsShowExactlyAndEverythingElseStaysFiltered) {
    // Quads whose texels land on pixels are drawn with nearest filtering (white ones as a
    // plain copy); the page must be filtered again for the quads after them, in this frame and
    // the next, and a tinted quad keeps its tint.
    TextureHandle stripes(new Texture(makeImage(2, 1, {{0, 0, 0, 255}, {255, 255, 255, 255}}), ""));
    // Three quads from one texture: one fixed on whole pixels, one that the arguments move or
    // stretch, and one tinted. Exact and filtered quads so follow one another within a frame and
    // across frames.
    auto drawFrame = [&](float x, float width, float height) {
        begin();
        Vertex v[4];
        makeQuad(0, 0, 2, 1, {255, 255, 255, 255}, v);  // one texel a pixel
        renderer->drawQuad(stripes.get(), v);
        makeQuad(x, 100, width, height, {255, 255, 255, 255}, v);
        renderer->drawQuad(stripes.get(), v);
        makeQuad(500, 100, 2, 1, {255, 0, 0, 255}, v);  // tinted: the colour still counts
        renderer->drawQuad(stripes.get(), v);
        return endAndRead();
    };
    const Image exact = drawFrame(300, 2, 1);
    EXPECT_EQ(pixelAt(exact, 300, 100), (Rgba{0, 0, 0, 255}));
    EXPECT_EQ(pixelAt(exact, 301, 100), (Rgba{255, 255, 255, 255}));
    EXPECT_EQ(pixelAt(exact, 501, 100), (Rgba{255, 0, 0, 255}));
    const Image stretched = drawFrame(300, 200, 100);
    const Image offHalf = drawFrame(300.5f, 2, 1);
    for (const Image* frame : {&exact, &stretched, &offHalf}) {
        EXPECT_EQ(pixelAt(*frame, 0, 0), (Rgba{0, 0, 0, 255})) << "the exact quad, alone or in a filtered batch";
        EXPECT_EQ(pixelAt(*frame, 1, 0), (Rgba{255, 255, 255, 255}));
    }
    // The stretched quad runs from x = 300 to 500, with the border between its texels at 400.
    // Placed at 300.5, the small quad has that border at 301.5, the centre of pixel 301. Both
    // pixels therefore mix black and white about equally.
    EXPECT_TRUE(colourNear(pixelAt(stretched, 400, 150), {128, 128, 128, 255}, 3)) << "filtered between the texels";
    EXPECT_TRUE(colourNear(pixelAt(offHalf, 301, 100), {128, 128, 128, 255}, 3)) << "half a pixel off: filtered";
}

TEST_F(FramePassTest, AQuadShowsItsTextureAsItWasWhenGivenEvenIfItChangesLaterInTheFrame) {
    TextureHandle label(new Texture(makeImage(1, 1, {{255, 0, 0, 255}}), ""));
    begin();
    whiteBackground();
    Vertex v[4];
    makeQuad(0, 0, 100, 100, {255, 255, 255, 255}, v);
    renderer->drawQuad(label.get(), v);
    // The red quad may still be waiting to be drawn here. Drawn after the change, it would come
    // out green like the second, since both name the same texture.
    label->setPixels(makeImage(1, 1, {{0, 255, 0, 255}}));  // the text re-rendered mid-frame
    makeQuad(200, 0, 100, 100, {255, 255, 255, 255}, v);
    renderer->drawQuad(label.get(), v);
    const Image frame = endAndRead();
    EXPECT_EQ(pixelAt(frame, 50, 50), (Rgba{255, 0, 0, 255}));
    EXPECT_EQ(pixelAt(frame, 250, 50), (Rgba{0, 255, 0, 255}));
}

TEST_F(FramePassTest, InkDrawnTwiceInAFrameWithAnotherTransformShowsEachAsGiven) {
    // The second drawDots redraws the canvas: the first composite must already be on screen.
    DotList list;
    list.dots.push_back({50, 50, 20, {0, 0, 0, 255}});
    begin();
    whiteBackground();
    renderer->drawDots(list, Affine{}, 255);
    Affine moved;
    // Moves the dot from x = 50 to 450. If the first composite were held back until the canvas had
    // been redrawn, the pixel at 50 would be white.
    moved.tx = 400;
    renderer->drawDots(list, moved, 255);
    const Image frame = endAndRead();
    EXPECT_EQ(pixelAt(frame, 50, 50), (Rgba{0, 0, 0, 255}));
    EXPECT_EQ(pixelAt(frame, 450, 50), (Rgba{0, 0, 0, 255}));
    EXPECT_EQ(pixelAt(frame, 250, 50), (Rgba{255, 255, 255, 255}));
}

TEST_F(FramePassTest, ARecordedFrameHoldsWhatTheRendererWasGivenInOrder) {
    TextureHandle sprite(new Texture(makeImage(1, 1, {{255, 0, 0, 255}}), ""));
    RecordedFrame recorded;
    // The recorder takes what the renderer is handed, before invisible quads are dropped or
    // texture coordinates moved into the atlas. It stays attached until recordFrames(nullptr), so
    // recorded has to outlive that call.
    renderer->recordFrames(&recorded);
    DotList list;
    list.dots.push_back({50, 50, 20, {0, 0, 0, 255}});
    begin();
    whiteBackground();
    const Rect band{0, 0, 512, 100};
    renderer->setScissor(&band);
    Vertex v[4];
    makeQuad(0, 0, 100, 100, {255, 255, 255, 0}, v);  // invisible: recorded all the same
    renderer->drawQuad(sprite.get(), v);
    renderer->setScissor(nullptr);
    renderer->drawDots(list, Affine{}, 200);
    endAndRead();
    ASSERT_EQ(recorded.items.size(), 3u);
    EXPECT_EQ(recorded.items[0].kind, RecordedFrame::Item::Colour);
    EXPECT_FALSE(recorded.items[0].scissored);
    EXPECT_EQ(recorded.items[1].kind, RecordedFrame::Item::Image);
    EXPECT_EQ(recorded.items[1].texture, sprite.get());
    EXPECT_TRUE(recorded.items[1].scissored);
    EXPECT_EQ(recorded.items[1].scissor.width, 512);
    EXPECT_EQ(recorded.items[1].v[2].u, 1) << "texture coordinates as given, not the atlas's";
    EXPECT_EQ(recorded.items[2].kind, RecordedFrame::Item::Ink);
    // The item points at the caller's own list and notes how many dots it had, so the list has to
    // stay alive for as long as the item is used.
    EXPECT_EQ(recorded.items[2].dots, &list);
    EXPECT_EQ(recorded.items[2].dotCount, 1u);
    EXPECT_EQ(recorded.items[2].opacity, 200);
    renderer->recordFrames(nullptr);
    begin();
    whiteBackground();
    endAndRead();
    EXPECT_EQ(recorded.items.size(), 3u) << "no longer recorded";
}

}  // namespace
}  // namespace kapur::testing
