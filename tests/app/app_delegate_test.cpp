// Start-up, lifecycle and the renderer start-up call.
#include <gtest/gtest.h>

#include "AppDelegate.h"
#include "GlobalVar.h"
#include "game_fixture.h"
#include "kapur/application.h"
#include "kapur/director.h"
#include "kapur/notification_center.h"
#include "kapur/scene.h"
#include "kapur/view.h"

namespace {

class AppLifecycle : public GameFixture {
protected:
    // The cast is not checked at run time: it relies on the test process having an AppDelegate as
    // its application.
    AppDelegate& delegate() { return *static_cast<AppDelegate*>(kapur::Application::get()); }
};

TEST_F(AppLifecycle, LaunchFixesDesignSpaceAndFrameRateAndRunsTheSplash) {
    surfaceCreated(800, 600);
    kapur::Director& director = kapur::Director::get();
    EXPECT_TRUE(director.hasView());
    EXPECT_FALSE(director.isDisplayingStats());
    // Compared exactly, not within a tolerance: this is the double nearest to 1/60.
    EXPECT_EQ(director.getAnimationInterval(), 0.016666666666666666);
    EXPECT_EQ(kapur::View::get().frameSize().width, 800.f);
    EXPECT_EQ(kapur::View::get().frameSize().height, 600.f);
    EXPECT_EQ(kapur::View::get().designSize().width, 1024.f);
    EXPECT_EQ(kapur::View::get().designSize().height, 768.f);
    EXPECT_EQ(runningLayer(), "SceneSplash");
    EXPECT_FALSE(delegate().isMusicPaused());
    // The splash hides the banner and logs no analytics event.
    const std::vector<std::string> expected = {"host hideBanner", "scene SceneSplash"};
    // The whole list is compared, so an extra event or another order fails too. events() has
    // already dropped the log lines.
    EXPECT_EQ(trace.events(), expected);
}

TEST_F(AppLifecycle, DesignAreaIsStretchedOverAnyFrame) {
    const struct {
        int width, height;
    } frames[] = {{1024, 768}, {800, 600}, {1920, 1080}, {600, 1024}, {2048, 1536}};
    for (const auto& f : frames) {
        // Without the purge a later call would find the game running and keep the first frame
        // size, as the next test shows.
        kapur::Director::get().purge();
        surfaceCreated(f.width, f.height);
        const kapur::View& view = kapur::View::get();
        // Pixels count y downwards and design points count it upwards, so pixel (0, 0) is design
        // (0, 768). Each axis has its own scale: at 600x1024 the centre pixel (300, 512) becomes
        // (512, 384), with x stretched by about 1.71 and y shrunk to 0.75.
        const kapur::Vec2 centre = view.pixelsToDesign({f.width / 2.f, f.height / 2.f});
        const kapur::Vec2 topLeft = view.pixelsToDesign({0, 0});
        const kapur::Vec2 bottomRight = view.pixelsToDesign({float(f.width), float(f.height)});
        EXPECT_NEAR(centre.x, 512, 1e-3) << f.width << "x" << f.height;
        EXPECT_NEAR(centre.y, 384, 1e-3) << f.width << "x" << f.height;
        EXPECT_NEAR(topLeft.x, 0, 1e-3);
        EXPECT_NEAR(topLeft.y, 768, 1e-3);
        EXPECT_NEAR(bottomRight.x, 1024, 1e-3);
        EXPECT_NEAR(bottomRight.y, 0, 1e-3);
    }
}

TEST_F(AppLifecycle, SecondStartUpCallOnlyRestoresAndKeepsTheScene) {
    surfaceCreated(800, 600);
    runSeconds(2);
    const kapur::Scene* before = kapur::Director::get().getRunningScene();
    int foregroundNotices = 0;
    // The observer is registered under this fixture and captures a local by reference, so it has
    // to be removed before the test returns.
    kapur::NotificationCenter::get().addObserver(this, "event_come_to_foreground",
                                                 [&](kapur::Ref*) { ++foregroundNotices; });
    const size_t linesBefore = trace.lines.size();

    surfaceCreated(640, 480);

    kapur::NotificationCenter::get().removeAllObservers(this);
    EXPECT_EQ(foregroundNotices, 1);
    EXPECT_EQ(kapur::Director::get().getRunningScene(), before);
    EXPECT_EQ(trace.lines.size(), linesBefore) << "no second launch, no host call";
    // The 640x480 of the second call is ignored; the view keeps the size of the launch.
    EXPECT_EQ(kapur::View::get().frameSize().width, 800.f);
    // The splash goes on counting from where it was: 2 s more to the loading screen.
    runSeconds(1.9);
    // 120 frames before the second call and 114 after it make 3.9 s, just short of the change at 4
    // s. The next 12 frames pass it. A splash restarted by the second call would still be showing
    // then.
    EXPECT_EQ(trace.count("scene SceneLoading"), 0);
    runSeconds(0.2);
    EXPECT_EQ(trace.count("scene SceneLoading"), 1);
}

// Each row: what plays when the application goes to the background, what comes back.
TEST_F(AppLifecycle, BackgroundPausesAndForegroundResumesOnlyWhatWasPlaying) {
    surfaceCreated();
    kapur::SoundEngine& engine = kapur::soundEngine();

    GlobalVar::playBackgroundMusic("sfx/theme", true);
    ASSERT_TRUE(engine.isBackgroundMusicPlaying()) << "the test needs the built sfx/theme.ogg";
    background();
    EXPECT_FALSE(kapur::Director::get().isAnimating());
    EXPECT_FALSE(engine.isBackgroundMusicPlaying());
    // Paused is checked apart from not playing, because a stopped tune would look the same to the
    // check above but could not be resumed.
    EXPECT_TRUE(sound.isBackgroundMusicPaused());
    EXPECT_TRUE(delegate().isMusicPaused());
    foreground();
    EXPECT_TRUE(kapur::Director::get().isAnimating());
    EXPECT_TRUE(engine.isBackgroundMusicPlaying());
    EXPECT_EQ(sound.currentMusicPath(), "sfx/theme.ogg");
    EXPECT_FALSE(delegate().isMusicPaused());

    // The game stops the tune; the next pair must not bring it back.
    engine.stopBackgroundMusic();
    background();
    // The delegate's flag is set only when going to the background really paused something. Here
    // the channel was already stopped, so coming back has nothing to resume.
    EXPECT_FALSE(delegate().isMusicPaused());
    foreground();
    EXPECT_FALSE(engine.isBackgroundMusicPlaying());
}

TEST_F(AppLifecycle, MusicSwitchedOffStaysOffAcrossBackground) {
    // Switched off before the launch, so that no part of the start-up can begin a tune.
    GlobalVar::setMusicEnabled(false);
    surfaceCreated();
    GlobalVar::playMainTheme();
    background();
    EXPECT_FALSE(delegate().isMusicPaused());
    foreground();
    EXPECT_FALSE(kapur::soundEngine().isBackgroundMusicPlaying());
    EXPECT_FALSE(delegate().isMusicPaused());
    // Silence alone would not prove this: a resume sent to an empty channel makes no sound but
    // would leave a line.
    EXPECT_EQ(trace.count("music resume"), 0);
}

TEST_F(AppLifecycle, EffectsArePausedNotStoppedAndResume) {
    surfaceCreated();
    runFrames(1);  // the jingle starts on the first frame
    ASSERT_GT(sound.effectsPlaying(), 0) << "the test needs the built sfx/tamarek.ogg";
    // The number is kept from before the pause, and the assertion above makes sure it is not zero;
    // otherwise the comparisons below could hold with no effect at all.
    const int playing = sound.effectsPlaying();
    background();
    EXPECT_EQ(sound.effectsPaused(), playing);
    EXPECT_EQ(sound.effectsPlaying(), 0);
    foreground();
    EXPECT_EQ(sound.effectsPlaying(), playing);
    EXPECT_EQ(trace.count("effects stop"), 0);
}

}  // namespace
