#include "kapur/director.h"

#include <algorithm>
#include <cmath>

#include "kapur/action.h"
#include "kapur/host.h"
#include "kapur/layer.h"
#include "kapur/memory.h"
#include "kapur/renderer.h"
#include "kapur/scene.h"
#include "kapur/texture.h"
#include "kapur/trace.h"

namespace kapur {

namespace {
// Input beyond this many queued events (a host that keeps sending while frames are stopped)
// is dropped.
constexpr size_t kMaxQueuedInput = 4096;
}  // namespace

Director& Director::get() {
    static Director director;
    return director;
}

// --- scenes -------------------------------------------------------------------------------

void Director::runWithScene(Scene* scene) {
    if (!scene || ended_) return;
    if (!started_) {
        started_ = true;
        frameIndex_ = 0;
    }
    switchTo(scene);
}

void Director::replaceScene(Scene* scene) {
    if (!scene || ended_) return;
    scene->retain();
    if (pending_) pending_->release();
    pending_ = scene;
}

void Director::replaceSceneWithFade(float seconds, Scene* scene) {
    if (!scene || ended_) return;
    if (seconds <= 0 || !running_) {
        replaceScene(scene);
        return;
    }
    replaceScene(scene);
    fading_ = true;
    fadeSwitched_ = false;
    fadeElapsed_ = 0;
    fadeDuration_ = seconds;
}

void Director::switchTo(Scene* scene) {
    scene->retain();
    Scene* old = running_;
    running_ = scene;
    if (old) {
        old->onExit();
        old->cleanup();
    }
    // Fingers down across the switch belong to the old scene; the new one never hears them.
    touches_.forgetTouches();
    scene->onEnter();
    // Images neither the new scene nor the one it replaces shows go now: without this the cache
    // kept every image the game had ever shown (hundreds of megabytes after an hour of play).
    // The replaced scene's own stay until the next switch, so that going back where the child
    // came from (the menu after an activity, a chooser after its writing scene) decodes nothing.
    TextureCache::get().removeUnusedTextures();
    if (old) old->release();
    switchedThisFrame_ = true;
}

void Director::releaseReplacedScene() {
    switchedThisFrame_ = false;
    if (renderer_) renderer_->sceneReplaced();
    // The old scene's nodes are gone only now, with the frame's autoreleased objects; then the
    // allocator can give back what they and the dropped images held.
    releaseFreeMemory();
}

void Director::dropScene(Scene*& scene) {
    if (!scene) return;
    Scene* leaving = scene;
    scene = nullptr;
    if (leaving->isRunning()) leaving->onExit();
    leaving->cleanup();
    leaving->release();
}

void Director::applyPendingScene() {
    if (!pending_ || fading_) return;
    Scene* next = pending_;
    pending_ = nullptr;
    switchTo(next);
    next->release();
}

void Director::advanceFade(double dt) {
    fadeElapsed_ += dt;
    const double half = fadeDuration_ / 2;
    if (!fadeSwitched_ && fadeElapsed_ >= half - kTimeSlack) {
        fadeSwitched_ = true;
        if (pending_) {
            Scene* next = pending_;
            pending_ = nullptr;
            switchTo(next);
            next->release();
        }
    }
    if (fadeElapsed_ >= fadeDuration_ - kTimeSlack) fading_ = false;
}

void Director::end() {
    if (ended_) return;
    ended_ = true;
    fading_ = false;
    input_.clear();
    // At once, also from inside a call-back: what the frame still holds it has retained.
    finishEnding();
    trace("end", "");
    host().gameEnded();
}

void Director::finishEnding() {
    dropScene(pending_);
    dropScene(running_);
    touches_.forgetTouches();
}

// --- frames -------------------------------------------------------------------------------

void Director::mainLoop(double dt) {
    if (ended_ || !animating_) {
        if (started_ && !ended_) ++frameIndex_;
        drainAutoreleasePool();
        return;
    }
    // A replacement asked for during the last frame (or between frames) happens first, so the
    // frame that asked still finishes, and draws, with the old scene.
    applyPendingScene();
    deliverInput();
    scheduler_.update(float(dt));
    actions_.update(float(dt));
    if (fading_) advanceFade(dt);
    if (renderer_ && !ended_) drawScene();
    drainAutoreleasePool();
    if (switchedThisFrame_) releaseReplacedScene();
    if (started_) ++frameIndex_;
}

void Director::drawScene() {
    if (!renderer_) return;
    View& v = view();
    v.setRenderer(renderer_);
    const Size frame = v.frameSize();
    renderer_->beginFrame(int(frame.width), int(frame.height), v.designSize());
    RenderContext ctx{*renderer_, v};
    if (running_) running_->visit(ctx, Affine{});
    if (v.isScissorEnabled()) v.disableScissor();  // a clip left on must not cut the overlay
    if (fading_) {
        const double half = fadeDuration_ / 2;
        double dark = fadeElapsed_ < half ? fadeElapsed_ / half : 1 - (fadeElapsed_ - half) / half;
        dark = std::clamp(dark, 0.0, 1.0);
        const uint8_t a = uint8_t(dark * 255 + 0.5);
        const Size d = v.designSize();
        const Vertex quad[4] = {{0, 0, 0, 0, 0, 0, 0, a},
                                {d.width, 0, 0, 0, 0, 0, 0, a},
                                {d.width, d.height, 0, 0, 0, 0, 0, a},
                                {0, d.height, 0, 0, 0, 0, 0, a}};
        if (a) renderer_->drawColourQuad(quad);
    }
    renderer_->endFrame();
}

void Director::setView(View* view) {
    view_ = view;
    if (view_) view_->setRenderer(renderer_);
}

void Director::setRenderer(Renderer* renderer) {
    renderer_ = renderer;
    view().setRenderer(renderer);
}

// --- input --------------------------------------------------------------------------------

namespace {

// Far beyond any screen, yet small enough that every game computation on it stays in range
// (the scenes turn positions into ints).
constexpr float kMaxTouchDistance = 1e6f;

bool usableTouchLocation(Vec2 at) {
    return std::isfinite(at.x) && std::isfinite(at.y) && std::fabs(at.x) <= kMaxTouchDistance &&
           std::fabs(at.y) <= kMaxTouchDistance;
}

}  // namespace

bool Director::queueTouch(InputKind kind, int id, Vec2 location, bool lastOfGroup) {
    if (input_.size() >= kMaxQueuedInput || !usableTouchLocation(location)) return false;
    input_.push_back({kind, id, location, lastOfGroup});
    return true;
}

void Director::queueTouches(InputKind kind, int n, const int ids[], const float xs[], const float ys[]) {
    const size_t groupStart = input_.size();
    for (int i = 0; i < n; ++i) queueTouch(kind, ids[i], view().pixelsToDesign({xs[i], ys[i]}), false);
    // The group ends at its last touch that was kept.
    if (input_.size() > groupStart) input_.back().lastOfGroup = true;
}

void Director::handleTouchesBegan(int id, float x, float y) { queueTouches(InputKind::Began, 1, &id, &x, &y); }

void Director::handleTouchesMoved(int n, const int ids[], const float xs[], const float ys[]) {
    queueTouches(InputKind::Moved, n, ids, xs, ys);
}

void Director::handleTouchesEnded(int id, float x, float y) { queueTouches(InputKind::Ended, 1, &id, &x, &y); }

void Director::handleTouchesCancelled(int n, const int ids[], const float xs[], const float ys[]) {
    queueTouches(InputKind::Cancelled, n, ids, xs, ys);
}

void Director::touchBeganAt(int id, Vec2 location) { queueTouch(InputKind::Began, id, location, true); }

void Director::touchMovedAt(int id, Vec2 location) { queueTouch(InputKind::Moved, id, location, true); }

void Director::touchEndedAt(int id, Vec2 location) { queueTouch(InputKind::Ended, id, location, true); }

void Director::touchCancelledAt(int id, Vec2 location) { queueTouch(InputKind::Cancelled, id, location, true); }

void Director::handleBackKey() {
    if (input_.size() < kMaxQueuedInput) input_.push_back({InputKind::Back, 0, {}, true});
}

void Director::addKeypadDelegate(Layer* layer) {
    if (std::find(keypad_.begin(), keypad_.end(), layer) == keypad_.end()) keypad_.push_back(layer);
}

void Director::removeKeypadDelegate(Layer* layer) {
    auto it = std::find(keypad_.begin(), keypad_.end(), layer);
    if (it != keypad_.end()) keypad_.erase(it);
}

void Director::deliverInput() {
    if (fading_) {
        input_.clear();  // nothing reaches either scene during a fade
        return;
    }
    inputScratch_.clear();
    inputScratch_.swap(input_);  // input queued by handlers waits for the next frame
    for (const InputEvent& e : inputScratch_) {
        if (fading_ || ended_) break;  // a handler started a fade or ended the game
        switch (e.kind) {
            case InputKind::Began: touches_.touchesBegan(e.id, e.location); break;
            case InputKind::Moved:
                moveIds_.push_back(e.id);
                moveLocations_.push_back(e.location);
                if (e.lastOfGroup) {
                    touches_.touchesMoved(moveIds_, moveLocations_);
                    moveIds_.clear();
                    moveLocations_.clear();
                }
                break;
            case InputKind::Ended: touches_.touchesEnded(e.id, e.location); break;
            case InputKind::Cancelled: touches_.touchesCancelled(e.id, e.location); break;
            case InputKind::Back: {
                // A handler may remove or free any listener: keep them all until the end.
                const std::vector<RefPtr<Layer>> listeners(keypad_.begin(), keypad_.end());
                for (const RefPtr<Layer>& layer : listeners)
                    if (std::find(keypad_.begin(), keypad_.end(), layer.get()) != keypad_.end())
                        layer->keyBackClicked();
                break;
            }
        }
    }
    moveIds_.clear();
    moveLocations_.clear();
    inputScratch_.clear();
}

void Director::purge() {
    fading_ = false;
    dropScene(pending_);
    dropScene(running_);
    input_.clear();
    touches_.removeAll();
    keypad_.clear();
    animating_ = true;
    ended_ = false;
    started_ = false;
    displayStats_ = false;
    interval_ = 1.0 / 60.0;
    frameIndex_ = 0;
    view_ = nullptr;
    View::get().reset();
    renderer_ = nullptr;
    View::get().setRenderer(nullptr);
    drainAutoreleasePool();
}

}  // namespace kapur
