// The first screens after launch: splash 4 s, a 0.5 s fade, the loading bar 1 s, the menu.
#include <gtest/gtest.h>

#include "SceneLoading.h"
#include "game_fixture.h"
#include "kapur/director.h"
#include "kapur/progress_bar.h"
#include "kapur/scene.h"

namespace {

class SplashAndLoading : public GameFixture {
protected:
    // Gives null while another scene is running. The name is compared first because static_cast
    // does no check of its own, and a wrong layer type would be undefined behaviour.
    SceneLoading* loadingLayer() {
        if (runningLayer() != "SceneLoading") return nullptr;
        return static_cast<SceneLoading*>(kapur::Director::get().getRunningScene()->getChildren()[0]);
    }

    // Events up to `seconds`, without log lines.
    std::vector<std::string> eventsUntil(double seconds) const {
        // Each trace line starts with its time, and stod reads that number and stops at the space:
        // "4.000 scene SceneLoading" gives 4.0. Stopping at the first later line relies on the
        // trace being in time order. An event exactly at the limit is kept.
        std::vector<std::string> out;
        for (const std::string& line : trace.lines) {
            if (std::stod(line) > seconds) break;
            // The spaces on both sides matter: without them "host logEvent" would be dropped as
            // well.
            if (line.find(" log ") == std::string::npos) out.push_back(line);
        }
        return out;
    }
};

TEST_F(SplashAndLoading, RunsSplashThenFadeThenLoadingOnTime) {
    surfaceCreated();
    runSeconds(6);
    const std::vector<std::string> expected = {
        "0.000 host hideBanner",
        "0.000 scene SceneSplash",
        "0.017 effect sfx/tamarek.ogg",
        "4.000 host logEvent SceneLoading",
        "4.000 host hideBanner",
        "4.000 scene SceneLoading",
    };
    // The cut just after 4 s keeps the scene change and leaves the bar's end to the range checks
    // below.
    const std::vector<std::string> events = eventsUntil(4.1);
    EXPECT_EQ(events, expected);
    // The loading bar's end stops the effects and opens the menu, about 5.5 s after launch.
    ASSERT_EQ(trace.timesOf("effects stop").size(), 1u);
    const double barEnd = std::stod(trace.timesOf("effects stop")[0]);
    // 4 + 0.5 + 1 gives 5.5 s. At 60 frames a second the upper bound leaves room for three frames
    // more.
    EXPECT_GE(barEnd, 5.2);
    EXPECT_LE(barEnd, 5.55);
    for (const std::string& menuAt : trace.timesOf("scene SceneMenu")) {
        EXPECT_NEAR(std::stod(menuAt), 5.5, 0.3);
    }
}

TEST_F(SplashAndLoading, LoadingBarIsEmptyWhenShownAndFullAtTheEnd) {
    surfaceCreated();
    while (!loadingLayer() && trace.frame < 600) runFrames(1);
    SceneLoading* loading = loadingLayer();
    ASSERT_NE(loading, nullptr);
    // The bar fills in one second, or 60 frames, so a single frame adds about 1.67 percent.
    EXPECT_LE(loading->bar()->getPercentage(), 100.f / 60.f) << "at most one frame's worth";
    EXPECT_TRUE(loading->isFrozen());
    float last = loading->bar()->getPercentage();
    // The frame limit, 10 s of game time, ends the loop if the bar never finishes.
    while (trace.count("effects stop") == 0 && trace.frame < 600) {
        runFrames(1);
        // Must come before the pointer is used again, and must be fatal: once another scene runs,
        // the old layer may be gone.
        ASSERT_EQ(loadingLayer(), loading) << "the loading screen ends only when the bar is full";
        EXPECT_GE(loading->bar()->getPercentage(), last) << "the bar only grows";
        last = loading->bar()->getPercentage();
        EXPECT_TRUE(loading->isFrozen());
    }
    EXPECT_EQ(loading->bar()->getPercentage(), 100.f);
}

TEST_F(SplashAndLoading, TouchesAndBackDuringSplashAndLoadingChangeNothing) {
    surfaceCreated();
    runSeconds(5.4);
    const std::vector<std::string> untouched = eventsUntil(5.4);

    // The same start again, this time with input.
    kapur::Director::get().purge();
    // The sounds are stopped before the trace is cleared, so whatever that writes does not end up
    // in the second run. The frame count then goes back to 0, because both runs are compared with
    // their times included.
    sound.stopBackgroundMusic();
    sound.stopAllEffects();
    trace.lines.clear();
    trace.frame = 0;
    surfaceCreated();
    kapur::Director& director = kapur::Director::get();
    // 5.4 * 60 is 324 frames, the same stretch as the untouched run and 36 full rounds of the
    // nine-step input cycle.
    for (int frame = 0; frame < 5.4 * 60; ++frame) {
        // The multipliers scatter the touches over a 1024 by 768 area in a repeatable way: frame
        // 10 gives x 370 and y 530.
        const float x = float(frame * 37 % 1024), y = float(frame * 53 % 768);
        switch (frame % 9) {
        // Within a round the touch begins, moves and ends before the back key, so id 0 is always
        // released before it begins again.
        case 0: director.touchBeganAt(0, {x, y}); break;
        case 3: director.touchMovedAt(0, {y, x}); break;
        case 5: director.touchEndedAt(0, {y, x}); break;
        case 7: director.handleBackKey(); break;
        default: break;
        }
        runFrames(1);
    }
    EXPECT_EQ(eventsUntil(5.4), untouched);
}

TEST_F(SplashAndLoading, BackgroundDuringSplashPausesItsDelay) {
    surfaceCreated();
    runSeconds(1);
    background();
    runSeconds(10);
    // By now 11 s have passed, far beyond the 4 s of the splash, so a delay that ran on in the
    // background would show up here.
    EXPECT_EQ(trace.count("scene SceneLoading"), 0);
    EXPECT_EQ(runningLayer(), "SceneSplash");
    foreground();
    runSeconds(3);
    const std::vector<std::string> loadingAt = trace.timesOf("scene SceneLoading");
    ASSERT_EQ(loadingAt.size(), 1u);
    EXPECT_EQ(loadingAt[0], "14.000") << "1 s before, 10 s away, the remaining 3 s after";
}

}  // namespace
