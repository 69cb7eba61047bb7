// A headless GL context with a renderer on it, and small helpers to draw and read back.
#pragma once
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "kapur/gl_renderer.h"
#include "kapur/headless_context.h"
#include "kapur/texture.h"

namespace kapur::testing {

constexpr Size kDesign{1024, 768};

struct Rgba {
    int r, g, b, a;
};
inline bool operator==(Rgba x, Rgba y) { return x.r == y.r && x.g == y.g && x.b == y.b && x.a == y.a; }
inline std::ostream& operator<<(std::ostream& out, Rgba c) {
    return out << "(" << c.r << ", " << c.g << ", " << c.b << ", " << c.a << ")";
}

// Colours within `tolerance` per channel: texture filtering lands a hair off texel centres.
inline ::testing::AssertionResult colourNear(Rgba got, Rgba expected, int tolerance) {
    const bool near = std::abs(got.r - expected.r) <= tolerance && std::abs(got.g - expected.g) <= tolerance &&
                      std::abs(got.b - expected.b) <= tolerance && std::abs(got.a - expected.a) <= tolerance;
    if (near) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << got << " is not within " << tolerance << " of " << expected;
}

// A frame pixel with its row counted from the bottom, as GL and design points count.
inline Rgba pixelAt(const Image& frame, int x, int yFromBottom) {
    const size_t row = size_t(frame.height - 1 - yFromBottom);
    const uint8_t* p = frame.pixels.data() + (row * size_t(frame.width) + size_t(x)) * 4;
    return {p[0], p[1], p[2], p[3]};
}

// The pixel under design point (x, y) in a frame of the design area stretched to the frame.
inline Rgba pixelAtDesign(const Image& frame, float x, float y) {
    return pixelAt(frame, int(x * frame.width / kDesign.width), int(y * frame.height / kDesign.height));
}

// A quad from (x, y) to (x + w, y + h), premultiplied colour, texture coordinates 0..1 with
// v = 0 at the top.
inline void makeQuad(float x, float y, float w, float h, Colour4B c, Vertex out[4]) {
    const auto r = uint8_t(c.r * c.a / 255), g = uint8_t(c.g * c.a / 255), b = uint8_t(c.b * c.a / 255);
    out[0] = {x, y, 0, 1, r, g, b, c.a};
    out[1] = {x + w, y, 1, 1, r, g, b, c.a};
    out[2] = {x + w, y + h, 1, 0, r, g, b, c.a};
    out[3] = {x, y + h, 0, 0, r, g, b, c.a};
}

// A generated image (premultiplied), `colours` row by row from the top.
inline Image makeImage(int w, int h, const std::vector<Colour4B>& colours) {
    Image image;
    image.width = w;
    image.height = h;
    for (const Colour4B& c : colours) {
        image.pixels.push_back(uint8_t(c.r * c.a / 255));
        image.pixels.push_back(uint8_t(c.g * c.a / 255));
        image.pixels.push_back(uint8_t(c.b * c.a / 255));
        image.pixels.push_back(c.a);
    }
    return image;
}

class HeadlessRender : public ::testing::Test {
protected:
    void SetUp() override { openContext(1024, 768); }
    void TearDown() override {
        renderer.reset();
        context.destroy();
    }

    void openContext(int w, int h) {
        if (!context.create(w, h)) GTEST_SKIP() << "no headless GL: " << context.error();
        if (!renderer) renderer.reset(new GlRenderer);
    }

    void begin() { renderer->beginFrame(context.pixelWidth(), context.pixelHeight(), kDesign); }
    Image endAndRead() {
        renderer->endFrame();
        Image frame;
        EXPECT_TRUE(renderer->readPixels(frame));
        return frame;
    }
    void colourQuad(float x, float y, float w, float h, Colour4B c) {
        Vertex v[4];
        makeQuad(x, y, w, h, c, v);
        renderer->drawColourQuad(v);
    }
    void whiteBackground() { colourQuad(0, 0, kDesign.width, kDesign.height, {255, 255, 255, 255}); }

    HeadlessGlContext context;
    std::unique_ptr<GlRenderer> renderer;
};

}  // namespace kapur::testing
