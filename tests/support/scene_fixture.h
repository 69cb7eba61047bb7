// Runs game scenes headless for the tests: the silent sound engine, an in-memory store, one
// TraceLines of sounds, scene switches, store writes, log lines and host calls, frames of
// 1/60 s, and one finger's touches in design points. Each area says where its art is.
#pragma once
#include <cmath>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "kapur/assets.h"
#include "kapur/director.h"
#include "kapur/layer.h"
#include "kapur/memory_preferences.h"
#include "kapur/recording_sound_engine.h"
#include "kapur/scene.h"
#include "kapur/services.h"
#include "kapur/texture.h"
#include "trace_lines.h"

namespace test_support {

constexpr double kFrame = 1.0 / 60.0;

inline kapur::Vec2 centre(const kapur::Rect& r) { return {r.x + r.width / 2, r.y + r.height / 2}; }

class SceneFixture : public ::testing::Test {
protected:
    // The folder the scenes read their art from, asked once per test in SetUp.
    virtual std::string assetRoot() const = 0;

    void SetUp() override {
        kapur::Director::get().purge();
        kapur::setAssetRoot(assetRoot());
        services.emplace(kapur::Services{&trace, &trace, &sound, &store, nullptr, nullptr});
    }
    void TearDown() override {
        for (kapur::Ref* ref : kept) ref->release();
        kept.clear();
        services.reset();
    }

    // Runs `scene` and one frame, in which it is built.
    void run(kapur::Scene* scene) {
        kapur::Director::get().runWithScene(scene);
        frames(1);
    }
    void frames(int n) {
        for (int i = 0; i < n; ++i) {
            kapur::Director::get().mainLoop(kFrame);
            sound.advance(kFrame);
        }
    }
    void seconds(double s) { frames(int(std::lround(s * 60))); }
    // Frames until `done` holds (at most `limit`); -1 if it never did.
    int framesUntil(const std::function<bool()>& done, int limit = 1200) {
        for (int i = 1; i <= limit; ++i) {
            frames(1);
            if (done()) return i;
        }
        return -1;
    }

    // Each call is delivered at the next frame; `id` tells fingers apart.
    void press(kapur::Vec2 at, int id = 1) {
        kapur::Director::get().touchBeganAt(id, at);
        frames(1);
    }
    void drag(kapur::Vec2 to, int id = 1) {
        kapur::Director::get().touchMovedAt(id, to);
        frames(1);
    }
    void lift(kapur::Vec2 at, int id = 1) {
        kapur::Director::get().touchEndedAt(id, at);
        frames(1);
    }
    void cancel(kapur::Vec2 at, int id = 1) {
        kapur::Director::get().touchCancelledAt(id, at);
        frames(1);
    }
    void tap(kapur::Vec2 at, int id = 1) {
        press(at, id);
        lift(at, id);
    }
    // A touch that begins at the first point, moves through the others and ends at the last.
    void stroke(const std::vector<kapur::Vec2>& points, int id = 1) {
        press(points.front(), id);
        for (size_t i = 1; i < points.size(); ++i) drag(points[i], id);
        lift(points.back(), id);
    }
    void back() {
        kapur::Director::get().handleBackKey();
        frames(1);
    }

    // Keeps `ref` alive to the end of the test, past the switch that would free it.
    template <class T>
    T* keep(T* ref) {
        ref->retain();
        kept.push_back(ref);
        return ref;
    }

    // The running scene's layer as T, or null.
    template <class T>
    T* runningLayer() const {
        kapur::Scene* scene = kapur::Director::get().getRunningScene();
        if (!scene || scene->getChildren().empty()) return nullptr;
        return dynamic_cast<T*>(scene->getChildren().front());
    }

    kapur::RecordingSoundEngine sound;
    kapur::MemoryPreferences store;
    TraceLines trace;
    std::vector<kapur::Ref*> kept;
    std::optional<kapur::ServiceScope> services;  // installs the three above for one test
};

}  // namespace test_support
