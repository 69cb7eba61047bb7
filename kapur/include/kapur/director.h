// The director runs one scene at a time and drives frames: input, timers, actions, scene
// changes, drawing, and the end-of-frame release of autoreleased objects.
// Frame sizes in pixels, design sizes and locations in design points, times in seconds.
#pragma once
#include <cstdint>
#include <vector>

#include "kapur/action_manager.h"
#include "kapur/scheduler.h"
#include "kapur/touch.h"
#include "kapur/view.h"

namespace kapur {

class Renderer;
class Scene;
class Layer;

class Director {
public:
    static Director& get();

    // --- scenes ---------------------------------------------------------------------------
    // The first scene; it enters at once.
    void runWithScene(Scene* scene);
    // Takes effect at the start of the next frame: the old scene gets onExit, stops and is
    // released; the frame that asked still runs and draws with the old scene.
    void replaceScene(Scene* scene);
    // Fades to black over half the time while the old scene keeps running, switches, fades
    // in. No input reaches either scene until the fade is over.
    void replaceSceneWithFade(float seconds, Scene* scene);
    Scene* getRunningScene() const { return running_; }
    // A replaceScene waits for the next frame.
    bool hasPendingScene() const { return pending_ != nullptr; }
    bool isInTransition() const { return fading_; }

    // --- the frame loop -------------------------------------------------------------------
    // While stopped nothing updates or draws; actions resume where they were.
    void startAnimation() { animating_ = true; }
    void stopAnimation() { animating_ = false; }
    bool isAnimating() const { return animating_; }
    void setAnimationInterval(double seconds) { interval_ = seconds; }
    double getAnimationInterval() const { return interval_; }
    void setDisplayStats(bool on) { displayStats_ = on; }
    bool isDisplayingStats() const { return displayStats_; }
    // The game is over: scenes are dropped, hasEnded() turns true, trace "end".
    void end();
    bool hasEnded() const { return ended_; }

    // One frame: a pending scene change, queued input, timers and actions (dt seconds), the
    // fade, drawing (when animating and a renderer is set), autorelease drain.
    void mainLoop(double dt);
    // Draws the running scene and the fade overlay through the renderer.
    void drawScene();
    // Frames since the first runWithScene (the launch is frame 0).
    uint64_t frameIndex() const { return frameIndex_; }
    double simulatedTime() const { return double(frameIndex_) / 60.0; }

    // --- view and renderer ----------------------------------------------------------------
    // The attached view, else the shared one.
    View& view() { return view_ ? *view_ : View::get(); }
    bool hasView() const { return view_ != nullptr; }
    void setView(View* view);  // not owned
    void setRenderer(Renderer* renderer);  // not owned; null = no drawing
    Renderer* renderer() const { return renderer_; }

    // --- input (queued, delivered in order at the next frame) -----------------------------
    // A touch whose position is not a finite number, or lies more than a million design points
    // off the screen, is dropped here, whatever the entry point: no game code sees it.
    // Frame pixels, origin top-left, y down.
    void handleTouchesBegan(int id, float x, float y);
    void handleTouchesMoved(int n, const int ids[], const float xs[], const float ys[]);
    void handleTouchesEnded(int id, float x, float y);
    void handleTouchesCancelled(int n, const int ids[], const float xs[], const float ys[]);
    // Design points.
    void touchBeganAt(int id, Vec2 location);
    void touchMovedAt(int id, Vec2 location);
    void touchEndedAt(int id, Vec2 location);
    void touchCancelledAt(int id, Vec2 location);
    void handleBackKey();

    TouchDispatcher& touchDispatcher() { return touches_; }
    void addKeypadDelegate(Layer* layer);
    void removeKeypadDelegate(Layer* layer);
    Scheduler& scheduler() { return scheduler_; }
    ActionManager& actionManager() { return actions_; }

    // For tests: drops the scenes and all state, back to a fresh director.
    void purge();

private:
    Director() = default;
    enum class InputKind { Began, Moved, Ended, Cancelled, Back };
    struct InputEvent {
        InputKind kind;
        int id;
        Vec2 location;
        bool lastOfGroup;  // a multi-finger move ends here
    };

    void queueTouches(InputKind kind, int n, const int ids[], const float xs[], const float ys[]);
    // The one door for touches: false when the event was dropped (bad position, full queue).
    bool queueTouch(InputKind kind, int id, Vec2 location, bool lastOfGroup);
    void deliverInput();
    void applyPendingScene();
    void switchTo(Scene* scene);
    void dropScene(Scene*& scene);
    void releaseReplacedScene();
    void advanceFade(double dt);
    void finishEnding();

    Scene* running_ = nullptr;  // retained
    Scene* pending_ = nullptr;  // retained; enters at the next switch
    bool fading_ = false;
    double fadeElapsed_ = 0, fadeDuration_ = 0;
    bool fadeSwitched_ = false;
    bool switchedThisFrame_ = false;  // the old scene's images and memory go when the frame ends

    bool animating_ = true;
    bool ended_ = false;
    bool started_ = false;
    bool displayStats_ = false;
    double interval_ = 1.0 / 60.0;
    uint64_t frameIndex_ = 0;

    View* view_ = nullptr;
    Renderer* renderer_ = nullptr;
    TouchDispatcher touches_;
    std::vector<InputEvent> input_, inputScratch_;
    std::vector<Layer*> keypad_;  // not retained; layers remove themselves
    std::vector<int> moveIds_;
    std::vector<Vec2> moveLocations_;
    Scheduler scheduler_;
    ActionManager actions_;
};

}  // namespace kapur
