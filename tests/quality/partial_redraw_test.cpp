// A frame drawn over the frame before (the target keeps its pixels, so only what changed is
// redrawn) must be the very picture the same frame drawn whole gives: byte for byte, on every
// screen at its busiest moment, finger drawing included. A change the renderer missed leaves
// stale pixels behind, and they stay until something covers them again.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>

#include "busy_moments.h"
#include "kapur/gl_renderer.h"

namespace {

constexpr int kCheckedFrames = 20;
constexpr int kFingerRoundFrames = 110;  // a turn takes about 105 frames

struct Difference {
    bool any = false;
    int x = 0, y = 0;  // the first differing pixel, top row first
    int count = 0;
};

Difference compareImages(const kapur::Image& a, const kapur::Image& b) {
    Difference found;
    if (a.width != b.width || a.height != b.height || a.pixels.size() != b.pixels.size()) {
        found.any = true;
        found.count = -1;
        return found;
    }
    for (size_t i = 0; i < a.pixels.size(); i += 4) {
        if (a.pixels[i] == b.pixels[i] && a.pixels[i + 1] == b.pixels[i + 1] && a.pixels[i + 2] == b.pixels[i + 2] &&
            a.pixels[i + 3] == b.pixels[i + 3])
            continue;
        if (!found.any) {
            found.any = true;
            found.x = int(i / 4 % size_t(a.width));
            found.y = int(i / 4 / size_t(a.width));
        }
        ++found.count;
    }
    return found;
}

struct Surface {
    int width, height;
};

void checkMoment(const BusyMoment& moment, Surface surface) {
    GameStage stage(GameStage::Drawing::On, surface.width, surface.height);
    if (!stage.ok()) GTEST_SKIP() << "no GL context: " << stage.error();
    moment.prepare(stage);
    ASSERT_EQ(stage.runningLayer(), moment.sceneClass);
    kapur::GlRenderer& renderer = *stage.renderer();
    renderer.setTargetAge(1);
    const double wholePixels = double(surface.width) * surface.height;
    double redrawn = 0;
    long long frame = 0;
    // A finger once round its circle: the ink's box no longer grows, so that only the new
    // dots' texels tell what changed under the canvas's quad.
    if (moment.name.find("_finger") != std::string::npos) {
        for (; frame < kFingerRoundFrames; ++frame) {
            moment.keepBusy(stage, frame);
            stage.runFrames(1);
        }
    }
    for (const long long last = frame + kCheckedFrames; frame < last; ++frame) {
        if (moment.keepBusy) moment.keepBusy(stage, frame);
        stage.runFrames(1);
        redrawn += stage.stats().redrawnPixels;
        kapur::Image kept;
        ASSERT_TRUE(renderer.readPixels(kept));
        // The same frame again, every pixel of it (the target forgotten); the next frame is
        // drawn over this one.
        renderer.forgetTarget();
        const kapur::Image whole = stage.picture();
        const Difference difference = compareImages(kept, whole);
        ASSERT_FALSE(difference.any) << moment.name << " frame " << frame << ": " << difference.count
                                     << " pixels differ from the whole frame, the first at (" << difference.x << ", "
                                     << difference.y << ")";
    }
    std::printf("%s at %d x %d: %.1f %% of the pixels redrawn a frame\n", moment.name.c_str(), surface.width,
                surface.height, 100 * redrawn / (kCheckedFrames * wholePixels));
    EXPECT_EQ(stage.runningLayer(), moment.sceneClass) << "the busy moment left the screen";
}

class PartialRedraw : public ::testing::TestWithParam<BusyMoment> {};

TEST_P(PartialRedraw, FrameDrawnOverTheLastIsTheWholeFrame) { checkMoment(GetParam(), {1024, 768}); }

INSTANTIATE_TEST_SUITE_P(EveryScreen, PartialRedraw, ::testing::ValuesIn(busyMoments()),
                         [](const ::testing::TestParamInfo<BusyMoment>& screen) { return screen.param.name; });

// Ink on a framebuffer the design area does not fit pixel for pixel (a wide tablet): the
// canvas's texels still land on the pixels the damage names.
std::vector<BusyMoment> fingerMoments() {
    std::vector<BusyMoment> fingers;
    for (const BusyMoment& moment : busyMoments()) {
        if (moment.name.find("_finger") != std::string::npos) fingers.push_back(moment);
    }
    return fingers;
}

class PartialRedrawScaled : public ::testing::TestWithParam<BusyMoment> {};

TEST_P(PartialRedrawScaled, FrameDrawnOverTheLastIsTheWholeFrame) { checkMoment(GetParam(), {1280, 800}); }

INSTANTIATE_TEST_SUITE_P(FingerDrawing, PartialRedrawScaled, ::testing::ValuesIn(fingerMoments()),
                         [](const ::testing::TestParamInfo<BusyMoment>& screen) { return screen.param.name; });

}  // namespace
