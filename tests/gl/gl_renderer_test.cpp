// The GL ES 2 renderer drawn into a headless context and read back at chosen pixels.
#include <gtest/gtest.h>

#include <GLES2/gl2.h>

#include <cmath>

#include "gl_test_support.h"

namespace kapur::testing {
namespace {

// Draws small scenes through GlRenderer into an off-screen frame, then checks single pixels of the
// result and the renderer's counters. A frame opens with begin(), takes its draw calls, and closes
// with endFrame() or with endAndRead(), which also returns the picture; the stats are read after
// that. Textures are reference counted, so the handles give up their reference through release()
// instead of deleting, and resetting a handle is how a test lets a texture die while the renderer
// lives. Expected pixels count rows from the bottom, as the design area does, while image data
// starts at the top row.
struct ReleaseRef {
    void operator()(Ref* object) const { object->release(); }
};
using TextureHandle = std::unique_ptr<Texture, ReleaseRef>;

const Colour4B kRed{255, 0, 0, 255}, kGreen{0, 255, 0, 255}, kBlue{0, 0, 255, 255},
    kWhite{255, 255, 255, 255}, kBlack{0, 0, 0, 255};
const Rgba kWhitePixel{255, 255, 255, 255}, kBlackPixel{0, 0, 0, 255}, kRedPixel{255, 0, 0, 255};

// Red top-left, green top-right, blue bottom-left, white bottom-right.
TextureHandle makeQuadrantTexture(const std::string& source = "") {
    // The colour list reads like the picture, since makeImage stores rows from the top. The source
    // decides what happens after upload: with an empty one the texture keeps its pixels, with a
    // path it drops them.
    return TextureHandle(new Texture(makeImage(2, 2, {kRed, kGreen, kBlue, kWhite}), source));
}

class GlRendererTest : public HeadlessRender {};

TEST_F(GlRendererTest, ColourQuadCoversExactlyItsRectangle) {
    begin();
    whiteBackground();
    // The frame has the size of the design area, so one unit is one pixel. The quad owns columns
    // 100 to 399 and rows 200 to 299; its far edges at 400 and 300 belong to the neighbours.
    colourQuad(100, 200, 300, 100, kRed);
    const Image frame = endAndRead();
    ASSERT_EQ(frame.width, 1024);
    ASSERT_EQ(frame.height, 768);
    struct Case {
        int x, y;
        Rgba expected;
    };
    // Two opposite corner pixels and an inner one must be red. The other four lie one pixel beyond
    // the left, right, bottom and top edges, so a quad that is off by one on a side fails.
    const Case cases[] = {{100, 200, kRedPixel}, {399, 299, kRedPixel}, {250, 250, kRedPixel},
                          {99, 250, kWhitePixel}, {400, 250, kWhitePixel}, {250, 199, kWhitePixel},
                          {250, 300, kWhitePixel}};
    for (const Case& c : cases) EXPECT_EQ(pixelAt(frame, c.x, c.y), c.expected) << c.x << "," << c.y;
}

TEST_F(GlRendererTest, TexturedQuadShowsTheImageUprightAndFlipsThroughTextureCoordinates) {
    TextureHandle texture = makeQuadrantTexture();
    struct Case {
        bool flipX, flipY;
        Rgba topLeft, topRight, bottomLeft, bottomRight;
    };
    const Rgba red{255, 0, 0, 255}, green{0, 255, 0, 255}, blue{0, 0, 255, 255}, white = kWhitePixel;
    // Flipping u swaps the two columns and flipping v the two rows; both together turn the image
    // by 180 degrees, which puts white at the top left.
    const Case cases[] = {{false, false, red, green, blue, white},
                          {true, false, green, red, white, blue},
                          {false, true, blue, white, red, green},
                          {true, true, white, blue, green, red}};
    for (const Case& c : cases) {
        Vertex v[4];
        // Two texels stretched over 200 pixels take 100 each, so their centres lie at 50 and 150.
        // Pixel 50 is sampled at 50.5, which mixes in about half a percent of the neighbour on
        // each axis, or 1.3 of 255; hence the tolerance of 3 below.
        makeQuad(0, 0, 200, 200, kWhite, v);
        // Only the texture coordinates change, 0 to 1 and 1 to 0. The corners stay in place, so
        // the same four pixels can be checked in each case.
        for (Vertex& corner : v) {
            if (c.flipX) corner.u = 1 - corner.u;
            if (c.flipY) corner.v = 1 - corner.v;
        }
        begin();
        renderer->drawQuad(texture.get(), v);
        const Image frame = endAndRead();
        SCOPED_TRACE(::testing::Message() << "flipX " << c.flipX << " flipY " << c.flipY);
        // Quadrant centres sit on texel centres, so linear filtering gives the pure colour.
        EXPECT_TRUE(colourNear(pixelAt(frame, 50, 150), c.topLeft, 3));
        EXPECT_TRUE(colourNear(pixelAt(frame, 150, 150), c.topRight, 3));
        EXPECT_TRUE(colourNear(pixelAt(frame, 50, 50), c.bottomLeft, 3));
        EXPECT_TRUE(colourNear(pixelAt(frame, 150, 50), c.bottomRight, 3));
    }
}

TEST_F(GlRendererTest, OpacityBlendsPremultipliedOverWhite) {
    TextureHandle texture(new Texture(makeImage(1, 1, {kRed}), ""));
    // makeImage premultiplies, so this texel is stored as (128, 0, 0, 128).
    TextureHandle halfRed(new Texture(makeImage(1, 1, {{255, 0, 0, 128}}), ""));
    struct Case {
        const char* what;
        Texture* texture;  // null: colour quad
        Colour4B vertexColour;  // straight alpha, premultiplied by makeQuad
        Rgba expected;
    };
    // Worked through for the third row: the texel (128, 0, 0, 128) times the vertex colour 128/255
    // gives about (64, 0, 0, 64). White keeps 1 - 64/255 of its 255, which is 191, so red is 64 +
    // 191 = 255 and green and blue are 191. Blending as if the colours were straight would
    // multiply by alpha twice and leave red too dark.
    const Case cases[] = {
        {"opaque texture at opacity 128", texture.get(), {255, 255, 255, 128}, {255, 127, 127, 255}},
        {"half-transparent texture", halfRed.get(), kWhite, {255, 127, 127, 255}},
        {"half-transparent texture at opacity 128", halfRed.get(), {255, 255, 255, 128}, {255, 191, 191, 255}},
        {"black colour quad at alpha 128", nullptr, {0, 0, 0, 128}, {127, 127, 127, 255}},
        {"fully transparent colour quad", nullptr, {0, 0, 0, 0}, kWhitePixel},
    };
    for (const Case& c : cases) {
        begin();
        whiteBackground();
        Vertex v[4];
        makeQuad(0, 0, 100, 100, c.vertexColour, v);
        if (c.texture) renderer->drawQuad(c.texture, v);
        else renderer->drawColourQuad(v);
        const Image frame = endAndRead();
        const Rgba got = pixelAt(frame, 50, 50);
        // One step of slack covers the rounding of the premultiplied bytes and of the blend.
        EXPECT_NEAR(got.r, c.expected.r, 1) << c.what;
        EXPECT_NEAR(got.g, c.expected.g, 1) << c.what;
        EXPECT_NEAR(got.b, c.expected.b, 1) << c.what;
        // Alpha has no slack: anything blended over an opaque background has to stay opaque, as in
        // 128 + 127 = 255.
        EXPECT_EQ(got.a, 255) << c.what;
    }
}

TEST_F(GlRendererTest, NullOrEmptyTextureDrawsNothing) {
    TextureHandle empty(new Texture(Image{}, "gfx/Missing.png"));
    TextureHandle truncated(new Texture(Image{}, ""));
    // setPixels takes the size from the image, and makeImage doesn't compare the number of colours
    // with it. The texture therefore reports 4 x 4, which needs 64 bytes, and holds 4.
    truncated->setPixels([] {
        Image bad = makeImage(4, 4, {kRed});  // claims 4 x 4, holds one pixel
        return bad;
    }());
    GLint maxSize = 0;
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &maxSize);
    // If the query failed, maxSize would still be 0 and the texture below would be a valid 1 x 1
    // image that does get drawn.
    ASSERT_GT(maxSize, 0);
    TextureHandle tooWide(new Texture(makeImage(maxSize + 1, 1, std::vector<Colour4B>(size_t(maxSize) + 1, kRed)), ""));
    begin();
    whiteBackground();
    Vertex v[4];
    // With a black, opaque vertex colour a quad comes out black whatever its texels hold, so any
    // draw that slips through shows against the white.
    makeQuad(0, 0, 100, 100, kBlack, v);
    renderer->drawQuad(nullptr, v);
    renderer->drawQuad(empty.get(), v);
    renderer->drawQuad(truncated.get(), v);
    renderer->drawQuad(tooWide.get(), v);  // the driver would refuse it and sample black
    const Image frame = endAndRead();
    EXPECT_EQ(pixelAt(frame, 50, 50), kWhitePixel);
    // The textures have to be turned down before an upload is tried, not merely end up invisible.
    EXPECT_EQ(renderer->stats().textureUploads, 0);
}

TEST_F(GlRendererTest, QuadsSharingATextureGoOutAsOneDrawCall) {
    // Equal pixels but two separate objects, so each takes its own place in the atlas.
    TextureHandle a = makeQuadrantTexture(), b = makeQuadrantTexture();
    struct Case {
        const char* what;
        std::string sequence;  // a, b: textured quads; c: colour quad; s: scissor change
        int drawCalls;
    };
    // What counts is the atlas page, not the texture: a, b and the white block are all on one
    // page, so switching between them costs nothing. Only state that holds for a whole draw call
    // splits the batch, as in "aasaa", where two quads go out before the scissor change and two
    // after it.
    const Case cases[] = {
        {"one texture", "aaaaaaaaaa", 1},
        {"two textures in runs, uploaded in this frame", "aaaaabbbbb", 1},
        {"alternating textures share an atlas page", "ababab", 1},
        {"colour quads sample the page's white block", "aaccaa", 1},
        {"a scissor change ends the batch", "aasaa", 2},
        {"nothing drawn", "", 0},
    };
    // The renderer and both textures live through all the cases, so a is uploaded in the first and
    // b in the second; later cases find them on the page.
    for (const Case& c : cases) {
        begin();
        Vertex v[4];
        makeQuad(0, 0, 10, 10, kWhite, v);
        for (char step : c.sequence) {
            if (step == 'a') renderer->drawQuad(a.get(), v);
            if (step == 'b') renderer->drawQuad(b.get(), v);
            if (step == 'c') renderer->drawColourQuad(v);
            if (step == 's') {
                // Half the design width, so the scissor really differs from the unrestricted state
                // before it.
                const Rect band{0, 0, 512, 768};
                renderer->setScissor(&band);
            }
        }
        renderer->endFrame();
        // For the empty sequence this also checks that closing a frame with nothing batched issues
        // no draw call.
        EXPECT_EQ(renderer->stats().drawCalls, c.drawCalls) << c.what;
    }
}

TEST_F(GlRendererTest, ManyQuadsOfOneTextureStillDrawAll) {
    begin();
    whiteBackground();
    // More quads than one vertex buffer holds: the batch splits but every quad lands.
    for (int i = 0; i < 10000; ++i) colourQuad(float(i % 1024), 0, 1, 10, kBlack);
    const Image frame = endAndRead();
    // Quad i fills column i % 1024, so 10000 quads sweep the whole width nine times and then
    // columns 0 to 783 once more. The strip is 10 high, which makes row 10 the first white one.
    for (int x : {0, 511, 1023}) EXPECT_EQ(pixelAt(frame, x, 5), kBlackPixel) << x;
    EXPECT_EQ(pixelAt(frame, 500, 10), kWhitePixel);
}

TEST_F(GlRendererTest, TexturesUploadOnceAndAgainWhenTheirPixelsChange) {
    TextureHandle file = makeQuadrantTexture("gfx/Quadrants.png");
    TextureHandle generated = makeQuadrantTexture();
    Vertex v[4];
    makeQuad(0, 0, 200, 200, kWhite, v);
    // Draws one texture in a frame of its own, so textureUploads afterwards speaks of that texture
    // alone.
    auto frameWith = [&](Texture* texture) {
        begin();
        renderer->drawQuad(texture, v);
        return endAndRead();
    };

    frameWith(file.get());
    EXPECT_EQ(renderer->stats().textureUploads, 1);
    EXPECT_TRUE(file->pixels().empty()) << "a file texture's pixels are dropped once uploaded";
    // The pixels are gone from memory by now, so this frame can only be right if the device copy
    // is used.
    const Image again = frameWith(file.get());
    EXPECT_EQ(renderer->stats().textureUploads, 0);
    EXPECT_TRUE(colourNear(pixelAt(again, 50, 150), kRedPixel, 3)) << "the uploaded texture keeps drawing";

    frameWith(generated.get());
    EXPECT_FALSE(generated->pixels().empty()) << "generated textures keep their pixels for a reload";
    // Two textures of 2 x 2 texels at 4 bytes each, 32 in all: the file's is still on the device
    // though this frame didn't draw it.
    EXPECT_EQ(renderer->stats().textureBytes, 2 * 2 * 2 * 4);

    generated->setPixels(makeImage(1, 1, {kBlue}));
    const Image changed = frameWith(generated.get());
    EXPECT_EQ(renderer->stats().textureUploads, 1);
    EXPECT_EQ(pixelAt(changed, 150, 150), (Rgba{0, 0, 255, 255}));
    // The file, the generated image and its replacement make three; drawing the file a second time
    // added none.
    EXPECT_EQ(renderer->stats().totalTextureUploads, 3);
    // 16 bytes for the file and 4 for the new single texel. The 16 of the replaced image must have
    // been given back.
    EXPECT_EQ(renderer->stats().textureBytes, 2 * 2 * 4 + 1 * 1 * 4);

    generated->setPixels(Image{});
    const Image cleared = frameWith(generated.get());
    // This frame has no background quad, so black is the bare frame, and seeing it also proves
    // that the earlier blue isn't drawn from a stale copy.
    EXPECT_EQ(pixelAt(cleared, 150, 150), kBlackPixel) << "empty new pixels show nothing";
    EXPECT_EQ(renderer->stats().textureBytes, 2 * 2 * 4);

    // The last release runs the texture's destructor, which notifies the renderer. The generated
    // texture is still alive but empty, so nothing is left to count.
    file.reset();
    EXPECT_EQ(renderer->stats().textureBytes, 0) << "a released texture frees its GL texture";
}

TEST_F(GlRendererTest, ARendererMadeBeforeTheOldOneGoesKeepsHearingOfReleasedTextures) {
    std::unique_ptr<GlRenderer> newer(new GlRenderer);
    // Release notices go to a single global listener, so the old renderer must not unhook the
    // newer one as it goes. If it did, the bytes below would stay at 16 after the texture is gone.
    renderer.reset();  // the one it replaces goes second, as with `renderer = make_unique<...>()`
    TextureHandle texture = makeQuadrantTexture();
    Vertex v[4];
    makeQuad(0, 0, 10, 10, kWhite, v);
    // begin() works on the fixture's renderer, which is null by now, so the frame is driven on the
    // newer one directly.
    newer->beginFrame(context.pixelWidth(), context.pixelHeight(), kDesign);
    newer->drawQuad(texture.get(), v);
    newer->endFrame();
    EXPECT_EQ(newer->stats().textureBytes, 2 * 2 * 4);
    texture.reset();
    EXPECT_EQ(newer->stats().textureBytes, 0);
}

TEST_F(GlRendererTest, PreparedTexturesUploadAtTheCallAndNotAtTheirFirstDraw) {
    // Before the first frame, as when the game's first scene prepares its images.
    TextureHandle file = makeQuadrantTexture("gfx/Quadrants.png");
    TextureHandle generated(new Texture(makeImage(1, 1, {kBlue}), ""));
    TextureHandle empty(new Texture(Image{}, "gfx/Missing.png"));
    // Null and empty entries are allowed and skipped, which is why four entries give two uploads.
    renderer->prepareTextures({file.get(), nullptr, generated.get(), empty.get()});
    EXPECT_EQ(renderer->stats().totalTextureUploads, 2);
    EXPECT_EQ(renderer->stats().textureUploads, 0) << "not a frame's upload";
    EXPECT_EQ(renderer->stats().textureBytes, 2 * 2 * 4 + 1 * 1 * 4);
    EXPECT_TRUE(file->pixels().empty()) << "a file texture's pixels are dropped once uploaded";
    renderer->prepareTextures({file.get(), generated.get()});
    EXPECT_EQ(renderer->stats().totalTextureUploads, 2) << "prepared twice, uploaded once";

    begin();
    Vertex v[4];
    makeQuad(0, 0, 200, 200, kWhite, v);
    renderer->drawQuad(file.get(), v);
    // Placed apart from the first quad, so both textures can be checked in the same frame.
    makeQuad(300, 0, 100, 100, kWhite, v);
    renderer->drawQuad(generated.get(), v);
    const Image frame = endAndRead();
    EXPECT_EQ(renderer->stats().textureUploads, 0);
    EXPECT_EQ(renderer->stats().drawCalls, 1) << "both on one page";
    EXPECT_TRUE(colourNear(pixelAt(frame, 50, 150), kRedPixel, 3));
    EXPECT_TRUE(colourNear(pixelAt(frame, 150, 50), kWhitePixel, 3));
    EXPECT_EQ(pixelAt(frame, 350, 50), (Rgba{0, 0, 255, 255}));

    // A released prepared texture is gone from the device and from the renderer's list.
    generated.reset();
    EXPECT_EQ(renderer->stats().textureBytes, 2 * 2 * 4);
    // Prepared textures that lost their place are uploaded again as a frame ends, so an empty
    // frame is enough to reveal an entry left behind for the deleted one.
    begin();
    renderer->endFrame();
    EXPECT_EQ(renderer->stats().textureUploads, 0);
}

TEST_F(GlRendererTest, PreparedTexturesAreOnTheDeviceAfterFullPagesMadeRoom) {
    // 600 x 600 images, nine to a page: 40 of them are more than the pages the atlas keeps.
    std::vector<TextureHandle> big;
    // At three by three to a page, 40 images fill four pages and put four more on a fifth.
    for (int i = 0; i < 40; ++i) {
        const Colour4B colour{uint8_t(i * 6), 0, 0, 255};
        big.emplace_back(new Texture(makeImage(600, 600, std::vector<Colour4B>(600 * 600, colour)), ""));
    }
    struct Case {
        const char* what;
        int imagesPerFrame;
        long long preparedUploads;  // of the prepared texture, first upload included
    };
    const Case cases[] = {
        // Images gone from the screen make room; the prepared one, never drawn, keeps its place.
        {"one new image a frame", 1, 1},
        // Every image not drawn yet in that frame gives up its place; the prepared one comes
        // back at the frame's end.
        {"a frame with more than the pages hold", 40, 2},
    };
    for (const Case& c : cases) {
        // Totals and atlas start from zero for each case. The big textures stay alive and are
        // generated, so they still have the pixels the new renderer needs to upload them again.
        renderer.reset(new GlRenderer);
        TextureHandle prepared = makeQuadrantTexture();
        renderer->prepareTextures({prepared.get()});
        Vertex v[4];
        makeQuad(0, 0, 10, 10, kWhite, v);
        // The inner loop advances i, so this runs 40 frames of one image in the first case and a
        // single frame of 40 in the second.
        for (size_t i = 0; i < big.size();) {
            begin();
            for (int n = 0; n < c.imagesPerFrame && i < big.size(); ++n) renderer->drawQuad(big[i++].get(), v);
            renderer->endFrame();
        }
        // That makes 41 uploads when the prepared texture keeps its place and 42 when it is pushed
        // out and brought back.
        EXPECT_EQ(renderer->stats().totalTextureUploads, 40 + c.preparedUploads) << c.what;
        begin();
        makeQuad(0, 0, 200, 200, kWhite, v);
        renderer->drawQuad(prepared.get(), v);
        const Image frame = endAndRead();
        // Its first draw costs no upload in either case, which is the point of preparing it.
        EXPECT_EQ(renderer->stats().textureUploads, 0) << c.what;
        EXPECT_TRUE(colourNear(pixelAt(frame, 50, 150), kRedPixel, 3)) << c.what;
        EXPECT_TRUE(colourNear(pixelAt(frame, 150, 50), kWhitePixel, 3)) << c.what;
        EXPECT_LE(renderer->stats().deviceBytes, 5LL * 2048 * 2048 * 4) << c.what;
    }
}

TEST_F(GlRendererTest, ScreenAfterScreenOfImagesUploadsEachOnceAndNeedsNoMorePagesWithTime) {
    // Screens as the game switches them: a background and images of one size, drawn for three
    // frames, then released. The first needs four pages.
    struct Screen {
        int count, width, height;
    };
    const Screen screens[] = {{26, 600, 600}, {26, 300, 300}, {4, 1024, 768}, {20, 150, 150}, {6, 420, 420}};
    auto image = [](int w, int h) {
        return TextureHandle(new Texture(makeImage(w, h, std::vector<Colour4B>(size_t(w) * size_t(h), kRed)), ""));
    };
    Vertex v[4];
    // The quads are tiny and pile up on one spot because only the atlas matters here, not the
    // picture.
    makeQuad(0, 0, 10, 10, kWhite, v);
    std::vector<long long> mostPerRound;
    for (int round = 0; round < 4; ++round) {
        long long most = 0;
        for (const Screen& screen : screens) {
            // Declared inside the loop, so a screen's textures are all released before the next
            // screen creates its own, and their space has to become usable again.
            std::vector<TextureHandle> images;
            images.push_back(image(1024, 768));
            for (int i = 0; i < screen.count; ++i) images.push_back(image(screen.width, screen.height));
            for (int frame = 0; frame < 3; ++frame) {
                begin();
                for (const TextureHandle& texture : images) renderer->drawQuad(texture.get(), v);
                renderer->endFrame();
                most = std::max(most, renderer->stats().deviceBytes);
                // The first frame of a screen uploads its images; the two after it must find them
                // all in place, even on the screen that needs the most pages.
                if (frame > 0) {
                    EXPECT_EQ(renderer->stats().textureUploads, 0) << screen.width << " px, round " << round;
                }
            }
        }
        mostPerRound.push_back(most);
    }
    EXPECT_LE(mostPerRound[0], 4LL * 2048 * 2048 * 4);
    // Each round repeats the same screens, so a higher peak in a later round would mean that
    // released space isn't fully reused.
    for (size_t round = 1; round < mostPerRound.size(); ++round)
        EXPECT_EQ(mostPerRound[round], mostPerRound[0]) << "round " << round;
}

TEST_F(GlRendererTest, ScissorKeepsDrawingInsideTheBandAtAnyFrameSize) {
    struct Case {
        int width, height;
    };
    const Case cases[] = {{1024, 768}, {512, 384}, {1280, 720}, {800, 1000}};
    const Rect band{0, 145, 1024, 480};  // design y 145 .. 625
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.width << " x " << c.height);
        context.destroy();
        // openContext makes a renderer only when none is held, so the old one has to go for each
        // size to start with a new one.
        renderer.reset();
        openContext(c.width, c.height);
        begin();
        whiteBackground();
        renderer->setScissor(&band);
        colourQuad(0, 0, 1024, 768, kBlack);
        renderer->setScissor(nullptr);
        colourQuad(0, 0, 10, 10, kRed);  // after the scissor is off, drawing reaches everywhere
        const Image frame = endAndRead();
        const float toPixels = float(c.height) / 768;
        // The band's edges go to the nearest pixel row. At height 384 the scale is 0.5, which puts
        // them at 72.5 and 312.5; lround takes halves upward here, so rows 73 to 312 are black.
        const int bottom = int(std::lround(145 * toPixels)), top = int(std::lround(625 * toPixels));
        EXPECT_EQ(pixelAt(frame, c.width / 2, bottom - 1), kWhitePixel);
        EXPECT_EQ(pixelAt(frame, c.width / 2, bottom), kBlackPixel);
        EXPECT_EQ(pixelAt(frame, c.width / 2, top - 1), kBlackPixel);
        EXPECT_EQ(pixelAt(frame, c.width / 2, top), kWhitePixel);
        // This corner lies below the band, so it turns red only if the scissor was really lifted.
        EXPECT_EQ(pixelAt(frame, 0, 0), kRedPixel);
    }
}

TEST_F(GlRendererTest, DesignAreaIsStretchedOntoAnyFrameShape) {
    struct Case {
        int width, height;
    };
    const Case cases[] = {{1280, 720}, {960, 960}, {2048, 768}};
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.width << " x " << c.height);
        context.destroy();
        renderer.reset();
        openContext(c.width, c.height);
        begin();
        whiteBackground();
        // Its upper right corner, (512, 384), falls on the middle of any frame. At 1280 x 720 that
        // is (640, 360), so (639, 359) is the last black pixel and the three around it are white.
        colourQuad(0, 0, 512, 384, kBlack);  // lower-left quarter of the design area
        const Image frame = endAndRead();
        EXPECT_EQ(pixelAt(frame, c.width / 2 - 1, c.height / 2 - 1), kBlackPixel);
        EXPECT_EQ(pixelAt(frame, c.width / 2, c.height / 2), kWhitePixel) << "(512, 384) is the centre";
        EXPECT_EQ(pixelAt(frame, c.width / 2, c.height / 2 - 1), kWhitePixel);
        EXPECT_EQ(pixelAt(frame, c.width / 2 - 1, c.height / 2), kWhitePixel);
        // With the opposite corner this rules out bars at the sides: the white background reaches
        // the last pixel and the black quad the first.
        EXPECT_EQ(pixelAt(frame, c.width - 1, c.height - 1), kWhitePixel);
        EXPECT_EQ(pixelAt(frame, 0, 0), kBlackPixel);
    }
}

}  // namespace
}  // namespace kapur::testing
