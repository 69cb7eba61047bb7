// Hours of simulated play with the renderer off, the monkey's random input moving from screen
// to screen: resident memory flat after the first hour (or half of a shorter run, and never
// before every screen has been seen), and the frame clock exact at the end. Length in simulated minutes:
// MENULIS_SOAK_MINUTES (default 20; tools/endurance.sh runs 480).
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "CustomVar.h"
#include "busy_moments.h"
#include "kapur/director.h"
#include "monkey.h"
#include "quality_env.h"

namespace {

constexpr long long kMiB = 1024 * 1024;
// Allocator slack, and images of a word or letter the first round did not reach.
constexpr long long kResidentGrowthAllowed = 8 * kMiB;

// What the choosers would have left for the screen entered next: a letter, a word's module and item.
void chooseAsAChildWould(long minute) {
    CustomVar::abjad = int32_t(1 + minute % 26);
    CustomVar::kategoriSelected = int32_t(CustomVar::VAR_MENULIS_WARNA + minute % 3);
    CustomVar::itemSelected = int32_t(1 + minute % 8);
}

// One minute of the monkey on the running scene, its steps applied as the runner applies them.
void monkeyMinute(GameStage& stage, unsigned seed) {
    for (const runner::MonkeyStep& step : runner::planMonkey(600, seed)) {
        // The monkey may find the way out through the exit question; the child starts again.
        if (kapur::Director::get().hasEnded()) stage.enter("SceneMenu");
        switch (step.kind) {
        case runner::MonkeyStep::Kind::Frames: stage.runFrames(step.frames); break;
        case runner::MonkeyStep::Kind::Down: stage.down(step.point, step.touchId); break;
        case runner::MonkeyStep::Kind::Move: stage.move(step.point, step.touchId); break;
        case runner::MonkeyStep::Kind::Up: stage.up(step.point, step.touchId); break;
        case runner::MonkeyStep::Kind::Back: stage.back(); break;
        case runner::MonkeyStep::Kind::Background: stage.background(); break;
        case runner::MonkeyStep::Kind::Foreground: stage.foreground(); break;
        }
    }
}

TEST(Soak, HoursOfPlayKeepMemoryFlatAndTheFrameClockExact) {
    const long minutes = environmentCount("MENULIS_SOAK_MINUTES", 20);
    GameStage stage(GameStage::Drawing::Off);
    const std::vector<BusyMoment> screens = oneMomentPerScreen();
    ASSERT_FALSE(screens.empty());
    // Every screen once, and at least the first hour of a long run (half of a short one).
    const long settleMinutes = std::max(long(screens.size()), std::min(60L, minutes / 2));
    const long long startFrame = stage.frame();
    long long settled = 0, most = 0;
    for (long minute = 0; minute < minutes; ++minute) {
        // Every screen for a minute, then a new one every five minutes; between, the monkey
        // goes wherever its taps lead.
        chooseAsAChildWould(minute);
        if (minute < long(screens.size())) {
            stage.enter(screens[size_t(minute)].sceneClass);
        } else if (minute % 5 == 0) {
            stage.enter(screens[size_t(minute / 5) % screens.size()].sceneClass);
        }
        monkeyMinute(stage, unsigned(minute) + 1);
        // Each screen holds its own images, so memory is read on one screen, the menu, every time;
        // entered twice, so that the images kept for the way back are the menu's own as well.
        stage.enter("SceneMenu");
        stage.runSeconds(0.5);
        stage.enter("SceneMenu");
        stage.runSeconds(0.5);
        if (minute < settleMinutes) settled = std::max(settled, residentBytes());
        if (minute + 1 > settleMinutes) most = std::max(most, residentBytes());
    }
    const long long frames = stage.frame() - startFrame;
    std::printf("%lld frames (%.1f simulated minutes); resident on the menu at most %lld MiB in the first %ld minutes, at most %lld MiB later\n",
                frames, double(frames) / 3600.0, settled / kMiB, settleMinutes, most / kMiB);
    EXPECT_DOUBLE_EQ(kapur::Director::get().getAnimationInterval(), 1.0 / 60.0);
    EXPECT_GE(frames, minutes * 3600LL) << "minutes of play went missing";
#if defined(__SANITIZE_ADDRESS__)
    // AddressSanitizer holds freed memory in quarantine and adds shadow pages, so resident
    // memory says nothing here; its leak check at exit does the job. The normal build checks it.
    std::printf("sanitizer build: resident memory is not judged\n");
#else
    if (most > 0) {
        EXPECT_LE(most - settled, kResidentGrowthAllowed) << "resident memory grew after settling";
    }
#endif
}

}  // namespace
