// Ink: dot lists drawn as smooth discs through the renderer's canvas.
#include <gtest/gtest.h>

#include <cmath>

#include "gl_test_support.h"

namespace kapur::testing {
namespace {

const Colour4B kInk{0, 0, 0, 255};
const Rgba kWhitePixel{255, 255, 255, 255}, kBlackPixel{0, 0, 0, 255};

// Draws a dot list on white paper and reads the frame back. Tests pass the same list to several
// frames on purpose: its ink stays in a canvas in between, so earlier frames affect what shows.
class DotsTest : public HeadlessRender {
protected:
    Image frameWithDots(DotList& list, const Affine& toScene = {}, uint8_t opacity = 255) {
        begin();
        whiteBackground();
        renderer->drawDots(list, toScene, opacity);
        return endAndRead();
    }
};

TEST_F(DotsTest, DotIsABlackDiscOfItsRadius) {
    DotList list;
    list.dots.push_back({512, 384, 36, kInk});
    const Image frame = frameWithDots(list);
    EXPECT_EQ(pixelAt(frame, 512, 384), kBlackPixel);
    // Around the circle: 34 points out is ink, 38 points out is untouched paper.
    for (int step = 0; step < 16; ++step) {
        // Sixteen steps of 22.5 degrees go once round the circle. At step 0 the two samples are
        // pixels 546 and 550, on either side of the rim at 512 + 36 = 548.
        const double angle = step * M_PI / 8;
        const double cx = 512.5, cy = 384.5;  // the pixel centre under the dot's centre
        const Rgba inside = pixelAt(frame, int(cx + 34 * std::cos(angle)), int(cy + 34 * std::sin(angle)));
        const Rgba outside = pixelAt(frame, int(cx + 38 * std::cos(angle)), int(cy + 38 * std::sin(angle)));
        EXPECT_LT(inside.r, 40) << "34 points out at angle step " << step;
        EXPECT_EQ(outside, kWhitePixel) << "38 points out at angle step " << step;
    }
    // The edge is smoothed: some pixel on the rim is neither paper nor ink.
    bool sawGrey = false;
    // Twenty rows off the centre, the rim lies sqrt(36 * 36 - 20 * 20), about 30 points, to the
    // side. That is near x = 542, so the scan from 537 to 550 must cross it.
    for (int x = 512 + 25; x <= 512 + 38; ++x) {
        const int r = pixelAt(frame, x, 384 + 20).r;
        sawGrey = sawGrey || (r > 20 && r < 235);
    }
    EXPECT_TRUE(sawGrey);
}

TEST_F(DotsTest, DotsFollowTheirTransformOpacityAndColour) {
    struct Case {
        const char* what;
        Affine toScene;
        uint8_t opacity;
        Colour4B colour;
        int x, y;  // frame pixel at the dot's centre
        Rgba expected;
    };
    // The dot itself stays at (200, 200) with radius 20; x and y are where the transform puts it,
    // such as 200 + 100 and 200 + 50. Alpha 128 over white leaves 255 - 128 = 127, whether it
    // comes from the opacity or from the ink's colour.
    const Case cases[] = {
        {"moved", {1, 0, 0, 1, 100, 50}, 255, kInk, 300, 250, kBlackPixel},
        {"scaled by 2", {2, 0, 0, 2, 0, 0}, 255, kInk, 400, 400, kBlackPixel},
        {"half opacity", {}, 128, kInk, 200, 200, {127, 127, 127, 255}},
        {"red ink", {}, 255, {255, 0, 0, 255}, 200, 200, {255, 0, 0, 255}},
        {"half-transparent ink", {}, 255, {0, 0, 0, 128}, 200, 200, {127, 127, 127, 255}},
    };
    for (const Case& c : cases) {
        DotList list;
        list.dots.push_back({200, 200, 20, c.colour});
        const Image frame = frameWithDots(list, c.toScene, c.opacity);
        const Rgba got = pixelAt(frame, c.x, c.y);
        EXPECT_NEAR(got.r, c.expected.r, 1) << c.what;
        EXPECT_NEAR(got.g, c.expected.g, 1) << c.what;
        EXPECT_NEAR(got.b, c.expected.b, 1) << c.what;
    }
    // A radius scaled by 2 reaches 2 x 20 points: 38 out is ink, 42 out is paper.
    DotList list;
    list.dots.push_back({200, 200, 20, kInk});
    const Image scaled = frameWithDots(list, {2, 0, 0, 2, 0, 0});
    EXPECT_LT(pixelAt(scaled, 438, 400).r, 40);
    EXPECT_EQ(pixelAt(scaled, 442, 400), kWhitePixel);
}

TEST_F(DotsTest, NewDotsAddToTheInkAndAClearOrMoveRedrawsIt) {
    DotList list;
    list.dots.push_back({100, 100, 10, kInk});
    frameWithDots(list);

    list.dots.push_back({300, 100, 10, kInk});
    Image frame = frameWithDots(list);
    EXPECT_EQ(pixelAt(frame, 100, 100), kBlackPixel) << "earlier dots stay";
    EXPECT_EQ(pixelAt(frame, 300, 100), kBlackPixel) << "the new dot is drawn";

    // What a dot node's clear() does: drop the dots and bump the revision.
    list.dots.clear();
    ++list.revision;
    list.dots.push_back({500, 100, 10, kInk});
    frame = frameWithDots(list);
    EXPECT_EQ(pixelAt(frame, 100, 100), kWhitePixel) << "cleared dots are gone";
    EXPECT_EQ(pixelAt(frame, 500, 100), kBlackPixel);

    // The dots and the revision are the same and only the transform differs: the ink already in
    // the canvas is in the wrong place and has to be drawn again, now at 100 + 200 = 300.
    frame = frameWithDots(list, {1, 0, 0, 1, 0, 200});
    EXPECT_EQ(pixelAt(frame, 500, 100), kWhitePixel) << "a moved node's ink leaves its old place";
    EXPECT_EQ(pixelAt(frame, 500, 300), kBlackPixel);

    list.dots.clear();  // shrunk without a new revision: still redrawn from what is there
    frame = frameWithDots(list, {1, 0, 0, 1, 0, 200});
    EXPECT_EQ(pixelAt(frame, 500, 300), kWhitePixel);
}

TEST_F(DotsTest, InkShowsFromCornerToCornerAsItGrows) {
    DotList list;
    // Centres on the corners leave only a quarter of each disc in the frame. Pixel (30, 10) is
    // about 32 points out, inside the radius of 36, and (40, 0) is past it.
    list.dots.push_back({0, 0, 36, kInk});
    Image frame = frameWithDots(list);
    EXPECT_EQ(pixelAt(frame, 0, 0), kBlackPixel);
    EXPECT_EQ(pixelAt(frame, 30, 10), kBlackPixel);
    EXPECT_EQ(pixelAt(frame, 40, 0), kWhitePixel);

    list.dots.push_back({1024, 768, 36, kInk});
    frame = frameWithDots(list);
    EXPECT_EQ(pixelAt(frame, 1023, 767), kBlackPixel) << "the shown part of the canvas grew with the ink";
    EXPECT_EQ(pixelAt(frame, 1000, 760), kBlackPixel);
    EXPECT_EQ(pixelAt(frame, 0, 0), kBlackPixel);
    EXPECT_EQ(pixelAt(frame, 512, 384), kWhitePixel);
}

TEST_F(DotsTest, TwentyThousandDotsCostOneDrawCallOnceInTheCanvas) {
    DotList list;
    // Twenty rows of a thousand dots, one point apart across and 36 apart down, from y = 20 to y =
    // 704. Dot 10500 lands at (512, 380), which makes the middle of the frame ink.
    for (int i = 0; i < 20000; ++i) list.dots.push_back({float(i % 1000) + 12, float(i / 1000) * 36 + 20, 36, kInk});
    // Leaves out the white background, so that the draw calls counted below come from the ink
    // alone.
    auto inkOnly = [&] {
        begin();
        renderer->drawDots(list, {}, 255);
        return endAndRead();
    };
    // Fills the canvas. The stats are read only after the second call, when there is no dot left
    // to add.
    inkOnly();
    const Image steady = inkOnly();
    EXPECT_EQ(renderer->stats().drawCalls, 1) << "only the canvas quad is drawn";
    EXPECT_EQ(pixelAt(steady, 512, 384), kBlackPixel);

    // The rows end at 704 + 36 = 740, so this dot, from 755 to 765, meets no black ink.
    list.dots.push_back({1000, 760, 5, {255, 0, 0, 255}});
    const Image grown = inkOnly();
    EXPECT_EQ(renderer->stats().drawCalls, 2) << "one dot added into the canvas, then the canvas";
    EXPECT_EQ(pixelAt(grown, 1000, 760), (Rgba{255, 0, 0, 255}));
}

TEST_F(DotsTest, ACanvasNotShownForHalfASecondIsFreedAndComesBackWhenNeeded) {
    DotList list;
    list.dots.push_back({100, 100, 10, kInk});
    frameWithDots(list);
    const long long canvasBytes = 1024LL * 768 * 4;
    EXPECT_EQ(renderer->stats().textureBytes, canvasBytes);
    // At 60 frames a second, 31 frames last just over half a second. The list keeps its dots
    // meanwhile, which is what lets the canvas be built again.
    for (int frame = 0; frame < 31; ++frame) {
        begin();
        whiteBackground();
        renderer->endFrame();
    }
    EXPECT_EQ(renderer->stats().textureBytes, 0);
    const Image back = frameWithDots(list);
    EXPECT_EQ(pixelAt(back, 100, 100), kBlackPixel);
    EXPECT_EQ(renderer->stats().textureBytes, canvasBytes);
}

TEST_F(DotsTest, InkIsNotCutByTheScissorWhileItIsAddedButIsWhenShown) {
    DotList list;
    list.dots.push_back({100, 100, 10, kInk});
    list.dots.push_back({100, 400, 10, kInk});
    const Rect lowerHalf{0, 0, 1024, 384};
    begin();
    whiteBackground();
    renderer->setScissor(&lowerHalf);
    renderer->drawDots(list, {}, 255);
    renderer->setScissor(nullptr);
    Image frame = endAndRead();
    EXPECT_EQ(pixelAt(frame, 100, 100), kBlackPixel);
    EXPECT_EQ(pixelAt(frame, 100, 400), kWhitePixel);

    // The list has not changed, so nothing asks for the dot to be drawn again: had the scissor cut
    // it on its way into the canvas, it would be missing here.
    frame = frameWithDots(list);
    EXPECT_EQ(pixelAt(frame, 100, 400), kBlackPixel) << "the canvas holds the dot the scissor hid";
}

TEST_F(DotsTest, BadDotsDrawNothingAndBreakNothing) {
    DotList list;
    list.dots.push_back({100, 100, 0, kInk});
    list.dots.push_back({200, 100, -5, kInk});
    list.dots.push_back({300, 100, NAN, kInk});
    // The good dot comes last, so a bad radius that stopped the list or spoiled a shared draw
    // would show as missing ink at x = 400.
    list.dots.push_back({400, 100, 10, kInk});
    Image frame = frameWithDots(list);
    EXPECT_EQ(pixelAt(frame, 100, 100), kWhitePixel);
    EXPECT_EQ(pixelAt(frame, 200, 100), kWhitePixel);
    EXPECT_EQ(pixelAt(frame, 400, 100), kBlackPixel);
    frame = frameWithDots(list, {0, 0, 0, 0, 0, 0});  // collapsed node
    EXPECT_EQ(pixelAt(frame, 400, 100), kWhitePixel);
}

}  // namespace
}  // namespace kapur::testing
