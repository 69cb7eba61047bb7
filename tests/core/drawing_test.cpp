// What nodes hand to the renderer: quads, colours, texture rectangles, batches.
#include <gtest/gtest.h>

#include <string>

#include "core_fixture.h"
#include "kapur/dot_node.h"
#include "kapur/font.h"
#include "kapur/label.h"
#include "kapur/log.h"
#include "kapur/progress_bar.h"
#include "kapur/sprite.h"
#include "test_images.h"
#include "trace_recorder.h"

using namespace kapur;
using kapur_test::CoreTest;

namespace {

// The base SetUp runs first, then the asset root is set, as the images are written below it. The
// strings that come back serve both as paths for loading and as the expected texture source of a
// quad.
class DrawingTest : public CoreTest {
protected:
    void SetUp() override {
        CoreTest::SetUp();
        kapur_test::useTestAssetRoot();
        red = kapur_test::writeTestImage("Red.png", 40, 20, {255, 0, 0, 255});
        blue = kapur_test::writeTestImage("Blue.png", 10, 10, {0, 0, 255, 255});
    }
    // The scene is purged before the cache is emptied, so the sprites go before their textures do.
    // The cache is shared by all tests in the process.
    void TearDown() override {
        CoreTest::TearDown();
        TextureCache::get().removeAll();
    }
    // The reference points into the renderer's record of the last frame, so fetch it again after
    // running more frames.
    const NullRenderer::Quad& onlyQuad() {
        EXPECT_EQ(renderer.lastFrameQuads().size(), 1u);
        return renderer.lastFrameQuads().front();
    }
    std::string red, blue;
};

// The image is 40 x 20 and the anchor is its centre: at (100, 50) it spans x from 80 to 120 and y
// from 40 to 60.
TEST_F(DrawingTest, ASpriteDrawsOneQuadAroundItsAnchor) {
    Sprite* s = Sprite::create(red);
    s->setPosition(100, 50);
    scene->addChild(s);
    frames(1);
    const auto& q = onlyQuad();
    EXPECT_EQ(q.textureSource, red);
    // bottom-left, bottom-right, top-right, top-left; v = 0 is the image's top row
    const float expected[4][4] = {{80, 40, 0, 1}, {120, 40, 1, 1}, {120, 60, 1, 0}, {80, 60, 0, 0}};
    for (int i = 0; i < 4; ++i) {
        EXPECT_FLOAT_EQ(q.v[i].x, expected[i][0]);
        EXPECT_FLOAT_EQ(q.v[i].y, expected[i][1]);
        EXPECT_FLOAT_EQ(q.v[i].u, expected[i][2]);
        EXPECT_FLOAT_EQ(q.v[i].v, expected[i][3]);
    }
}

// The rectangle covers x from 10 to 30 and y from 5 to 15 of a 40 x 20 image. Texture coordinates
// are fractions of the whole image, so u runs from 10/40 to 30/40 and v from 5/20 to 15/20. The
// flip swaps the two u values and leaves the corners where they are.
TEST_F(DrawingTest, TextureRectanglesFlipsTintAndOpacityShapeTheQuad) {
    Texture* sheet = TextureCache::get().addImage(red);
    Sprite* s = Sprite::createWithTexture(sheet, {10, 5, 20, 10});  // pixels from the top-left
    EXPECT_EQ(s->getContentSize().width, 20);
    s->setAnchorPoint({0, 0});
    s->setFlipX(true);
    s->setColour({255, 128, 0, 255});
    s->setOpacity(128);
    scene->addChild(s);
    frames(1);
    const auto& q = onlyQuad();
    EXPECT_FLOAT_EQ(q.v[0].u, 30 / 40.0f);  // flipped: the left corner shows the rect's right edge
    EXPECT_FLOAT_EQ(q.v[1].u, 10 / 40.0f);
    EXPECT_FLOAT_EQ(q.v[0].v, 15 / 20.0f);
    EXPECT_FLOAT_EQ(q.v[2].v, 5 / 20.0f);
    EXPECT_EQ(q.v[0].a, 128);
    // Each colour channel is multiplied by opacity / 255: red 255 * 128 / 255 = 128, green 128 *
    // 128 / 255 = 64 after rounding.
    EXPECT_EQ(q.v[0].r, 128);  // premultiplied
    EXPECT_EQ(q.v[0].g, 64);
    EXPECT_EQ(q.v[0].b, 0);
}

// A missing image gives a usable sprite of size zero, not nullptr, so callers can place it as
// usual.
TEST_F(DrawingTest, MissingImagesDrawNothingAndReInitialisingKeepsPlacement) {
    Sprite* s = Sprite::create("gfx/NotThere.png");
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->getContentSize().width, 0);
    s->setPosition(300, 200);
    s->setScale(2);
    s->setRotation(30);
    scene->addChild(s);
    frames(1);
    EXPECT_TRUE(renderer.lastFrameQuads().empty());

    // The sprite stays in the scene while it gets a new image. Name and size follow the image;
    // position, scale and rotation must survive.
    s->initWithFile(blue);
    EXPECT_EQ(s->getContentSize().width, 10);
    EXPECT_EQ(s->getPosition(), (Vec2{300, 200}));
    EXPECT_EQ(s->getScale(), 2);
    EXPECT_EQ(s->getRotation(), 30);
    EXPECT_EQ(s->describeName(), blue);
    frames(1);
    EXPECT_EQ(onlyQuad().textureSource, blue);
}

// A new draw call starts when a quad's texture differs from the one before it. Quads are not
// sorted by texture, since that would change which one lies on top: r b r b therefore costs 4
// calls, r r b b only 2.
TEST_F(DrawingTest, ConsecutiveQuadsOfOneTextureShareADrawCall) {
    const char* layouts[][4] = {{"r", "r", "r", "r"}, {"r", "b", "r", "b"}, {"r", "r", "b", "b"}};
    const int expectedCalls[] = {1, 4, 2};
    for (int i = 0; i < 3; ++i) {
        scene->removeAllChildren();
        for (const char* which : layouts[i]) scene->addChild(Sprite::create(which[0] == 'r' ? red : blue));
        frames(1);
        EXPECT_EQ(renderer.lastFrameDrawCalls(), expectedCalls[i]) << "layout " << i;
    }
}

// The midpoint's x of 0 pins the left edge, and the change rate {1, 0} lets only the width shrink.
// The image spans 80 to 120, so 25 % shows 10 points, from 80 to 90, with u cut at 0.25 to avoid
// squeezing the picture.
TEST_F(DrawingTest, AProgressBarRevealsItsImageFromTheLeft) {
    ProgressBar* bar = ProgressBar::create(Sprite::create(red));
    bar->setType(ProgressBar::Type::Bar);
    bar->setMidpoint({0, 0});
    bar->setBarChangeRate({1, 0});
    bar->setPosition(100, 100);
    scene->addChild(bar);
    frames(1);
    EXPECT_TRUE(renderer.lastFrameQuads().empty());  // 0 %
    bar->setPercentage(25);
    frames(1);
    const auto& q = onlyQuad();
    EXPECT_FLOAT_EQ(q.v[0].x, 80);
    EXPECT_FLOAT_EQ(q.v[1].x, 90);  // a quarter of 40 points
    EXPECT_FLOAT_EQ(q.v[1].u, 0.25f);
    EXPECT_FLOAT_EQ(q.v[2].y, 110);  // full height
    // Values above 100 are clamped.
    bar->setPercentage(150);
    EXPECT_EQ(bar->getPercentage(), 100);
}

// Returns an opaque white image exactly as large as the label's box, four bytes per pixel, and
// counts the requests. The quad's size then follows from the box and needs no real font.
class FakeRasterizer : public FontRasterizer {
public:
    Image renderText(const std::string& text, const TextStyle& style) override {
        ++renders;
        lastText = text;
        Image image;
        image.width = int(style.box.width);
        image.height = int(style.box.height);
        image.pixels.assign(size_t(image.width * image.height * 4), 255);
        return image;
    }
    int renders = 0;
    std::string lastText;
};

// The text is rendered while drawing, not when it is set, so a rasterizer installed after the
// label was made is still picked up. The box is 200 wide and centred on 512, which puts its left
// edge at 412.
TEST_F(DrawingTest, LabelsRenderTheirTextOnlyWhenItChanges) {
    Label* label = Label::create("satu", "fonts/Dimbo.ttf", 40, {200, 60}, HAlign::Centre, VAlign::Centre);
    label->setPosition(512, 384);
    scene->addChild(label);
    frames(1);
    EXPECT_TRUE(renderer.lastFrameQuads().empty());  // no rasterizer: nothing drawn

    FakeRasterizer fonts;
    setFontRasterizer(&fonts);
    frames(3);
    EXPECT_EQ(fonts.renders, 1);
    EXPECT_FLOAT_EQ(onlyQuad().v[0].x, 412);
    // Setting the same text again asks for nothing, and a colour change is left to the quad. Of
    // these three calls only "dua" costs a render, which makes 2 in all.
    label->setString("satu");
    label->setString("dua");
    label->setColour({10, 20, 30, 255});
    frames(2);
    EXPECT_EQ(fonts.renders, 2);
    EXPECT_EQ(fonts.lastText, "dua");
    EXPECT_EQ(label->describeName(), "dua");
    // The rasterizer is a local variable, so it is taken out before the test ends.
    setFontRasterizer(nullptr);
}

// Premultiplied at alpha 128: 200 * 128 / 255 = 100 and 100 * 128 / 255 = 50. Corner 2 is the top
// right and so gives the size of the filled area.
TEST_F(DrawingTest, AColourLayerFillsTheDesignAreaWithItsPremultipliedColour) {
    scene->addChild(ColourLayer::create({200, 100, 0, 128}));
    frames(1);
    const auto& q = onlyQuad();
    EXPECT_EQ(q.texture, nullptr);
    EXPECT_FLOAT_EQ(q.v[2].x, 1024);
    EXPECT_FLOAT_EQ(q.v[2].y, 768);
    EXPECT_EQ(q.v[0].r, 100);
    EXPECT_EQ(q.v[0].g, 50);
    EXPECT_EQ(q.v[0].a, 128);
}

TEST_F(DrawingTest, TheScissorGoesThroughTheViewToTheRenderer) {
    // A node that clips its children the way the game's clipping node does.
    class Clipper : public Node {
    public:
        // The order matters: the children are drawn inside Node::visit(), so the scissor must be
        // set before it and lifted after it, or later nodes would be clipped too. Each of the two
        // calls reaches the renderer as one entry.
        void visit(RenderContext& ctx, const Affine& parentToScene) override {
            ctx.view.setScissorInPoints({0, 145, 1024, 480});
            Node::visit(ctx, parentToScene);
            ctx.view.disableScissor();
        }
    };
    auto* clip = new Clipper;
    clip->autorelease();
    clip->addChild(Sprite::create(red));
    scene->addChild(clip);
    frames(1);
    ASSERT_EQ(renderer.lastFrameScissors().size(), 2u);
    EXPECT_EQ(renderer.lastFrameScissors()[0].y, 145);
    EXPECT_EQ(renderer.lastFrameScissors()[1].width, -1);  // off again
    EXPECT_FALSE(director().view().isScissorEnabled());
}

TEST_F(DrawingTest, LogLinesGoToTheTrace) {
    test_support::TraceRecorder recorder;
    // The text is formatted as with printf, and the trace puts "log " in front of it.
    kapur::log("Kena Rect: %d,%d", 3, 4);
    EXPECT_EQ(recorder.lines, (std::vector<std::string>{"log Kena Rect: 3,4"}));
}

}  // namespace
