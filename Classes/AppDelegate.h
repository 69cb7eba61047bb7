// The application delegate: the engine calls it once at launch and whenever the application
// goes to the background or comes back. One per process, made by the renderer start-up call
// and never destroyed while the game runs.
#pragma once
#include "kapur/application.h"

class AppDelegate : public kapur::Application {
public:
    AppDelegate();
    ~AppDelegate() override;

    // Attaches the view, 60 frames per second, the 1024 x 768 design space stretched to the
    // frame, and runs the splash. Always true.
    bool applicationDidFinishLaunching() override;
    // Stops the frame loop and pauses effects and the music that is playing.
    void applicationDidEnterBackground() override;
    // Starts the frame loop, resumes effects, and the music only if the background paused it.
    void applicationWillEnterForeground() override;

    bool isMusicPaused() const { return musicPaused; }

private:
    // Set while the music was paused by the background handler and not yet resumed, so that
    // music the player had switched off, or that was not playing, stays silent on return.
    bool musicPaused = false;
};
