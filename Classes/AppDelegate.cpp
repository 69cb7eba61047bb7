/*
 * Brings the game up on the shared director and view, then halts and restarts the frame loop and
 * sound as the application leaves and returns. The background and foreground handlers work as a
 * pair through musicPaused: one sets it, the other clears it.
 */
#include "AppDelegate.h"

#include "SceneSplash.h"
#include "kapur/audio.h"
#include "kapur/director.h"
#include "kapur/view.h"

namespace {
const double kFrameInterval = 0.016666666666666666;  // seconds: 60 frames per second
const float kDesignWidth = 1024, kDesignHeight = 768;
}  // namespace

AppDelegate::AppDelegate() = default;
AppDelegate::~AppDelegate() = default;

bool AppDelegate::applicationDidFinishLaunching() {
    musicPaused = false;
    kapur::Director& director = kapur::Director::get();
    director.setView(&kapur::View::get());
    director.setDisplayStats(false);
    director.setAnimationInterval(kFrameInterval);
    kapur::View::get().setDesignResolutionSize(kDesignWidth, kDesignHeight,
                                                  kapur::ResolutionPolicy::ExactFit);
    // The splash is built only now, once the view and the design size it is laid out in are set.
    director.runWithScene(SceneSplash::scene());
    return true;
}

void AppDelegate::applicationDidEnterBackground() {
    kapur::Director::get().stopAnimation();
    kapur::SoundEngine& sound = kapur::soundEngine();
    sound.pauseAllEffects();
    // The flag is left alone when nothing plays, so a repeated call does not forget an earlier
    // pause.
    if (sound.isBackgroundMusicPlaying()) {
        musicPaused = true;
        sound.pauseBackgroundMusic();
    }
}

void AppDelegate::applicationWillEnterForeground() {
    kapur::Director::get().startAnimation();
    kapur::SoundEngine& sound = kapur::soundEngine();
    sound.resumeAllEffects();
    if (musicPaused) {
        musicPaused = false;
        sound.resumeBackgroundMusic();
    }
}
