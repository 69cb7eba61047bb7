// A lost GL context, again and again, on screens that show a lot: a writing screen with ink, a
// chooser and the keypad play mid-dance. No time passes between the pictures, so the picture
// after the last re-creation must equal the one before the first and the ink must still be
// there. Equal within one step of 255 per channel: after a loss the images are packed into the
// atlas in drawing order, not in the order they first appeared, and a rotated image filtered
// at another place on the page may round a channel the other way. Cycles: MENULIS_SURFACE_CYCLES (default 8).
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>

#include "busy_moments.h"
#include "quality_env.h"

namespace {

struct LossCase {
    const char* sceneClass;
    int inkDots;  // added before the first picture
};

void PrintTo(const LossCase& c, std::ostream* out) { *out << c.sceneClass; }

class ContextLoss : public ::testing::TestWithParam<LossCase> {};

TEST_P(ContextLoss, PicturesAndInkSurviveRepeatedSurfaceRecreation) {
    const LossCase& c = GetParam();
    const long cycles = environmentCount("MENULIS_SURFACE_CYCLES", 8);
    GameStage stage;
    if (!stage.ok()) GTEST_SKIP() << "no GL context: " << stage.error();
    bool prepared = false;
    for (const BusyMoment& moment : busyMoments()) {
        if (moment.sceneClass != c.sceneClass) continue;
        moment.prepare(stage);
        prepared = true;
        break;  // the screen's first moment: no finger on it
    }
    ASSERT_TRUE(prepared) << c.sceneClass << " is not in the scene table";
    if (c.inkDots > 0) {
        ASSERT_TRUE(addInk(c.inkDots));
    }
    stage.runFrames(1);
    const size_t dots = inkDots();
    const kapur::Image before = stage.picture();
    ASSERT_FALSE(before.empty());

    for (long cycle = 0; cycle < cycles; ++cycle) {
        stage.recreateSurface();
        ASSERT_TRUE(stage.ok()) << stage.error();
        // Draw once in every new context, as the host does right after the start-up call.
        ASSERT_FALSE(stage.picture().empty()) << "cycle " << cycle;
    }
    const kapur::Image after = stage.picture();
    EXPECT_EQ(inkDots(), dots) << "ink was lost";
    ASSERT_EQ(after.width, before.width);
    ASSERT_EQ(after.height, before.height);
    size_t differing = 0;
    int largest = 0;
    for (size_t i = 0; i < before.pixels.size(); ++i) {
        const int difference = std::abs(int(before.pixels[i]) - int(after.pixels[i]));
        if (difference > 1) ++differing;
        largest = std::max(largest, difference);
    }
    EXPECT_EQ(differing, 0u) << "channels differ after " << cycles << " re-created surfaces, by up to " << largest;
    EXPECT_EQ(stage.runningLayer(), c.sceneClass);
}

INSTANTIATE_TEST_SUITE_P(BusyScreens, ContextLoss,
                         ::testing::Values(LossCase{"ScenePlay02MenulisHurufBesar", 3000},
                                           LossCase{"ScenePlay05PilihBuah", 0},
                                           LossCase{"ScenePlay01MenulisAngkaHasil", 0}),
                         [](const ::testing::TestParamInfo<LossCase>& loss) { return std::string(loss.param.sceneClass); });

}  // namespace
