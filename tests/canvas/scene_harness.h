// Runs game scenes headless for the tests: the silent sound engine, an in-memory store, a trace
// of what happened, and the stand-in art of stand_in_art.h.
#pragma once
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "kapur/assets.h"
#include "kapur/director.h"
#include "kapur/image.h"
#include "kapur/layer.h"
#include "kapur/memory_preferences.h"
#include "kapur/recording_sound_engine.h"
#include "kapur/scene.h"
#include "kapur/texture.h"
#include "kapur/trace.h"
#include "stand_in_art.h"

namespace canvas_test {

// Every trace line of the run as "KIND ARGS", e.g. "effect sfx/touch.ogg".
class TraceLines : public kapur::TraceSink {
public:
    void traceEvent(const std::string& kind, const std::string& args) override {
        lines.push_back(kind + " " + args);
    }
    int count(const std::string& line) const { return int(std::count(lines.begin(), lines.end(), line)); }
    bool has(const std::string& line) const { return count(line) > 0; }
    std::vector<std::string> lines;
};

constexpr double kFrame = 1.0 / 60.0;

class SceneTest : public ::testing::Test {
protected:
    void SetUp() override {
        kapur::Director::get().purge();
        kapur::setAssetRoot(standInAssets());
        kapur::setSoundEngine(&sound);
        kapur::setPreferences(&store);
        kapur::setTraceSink(&trace);
    }
    void TearDown() override {
        kapur::Director::get().purge();
        kapur::TextureCache::shared().removeAll();
        kapur::setTraceSink(nullptr);
        kapur::setPreferences(nullptr);
        kapur::setSoundEngine(nullptr);
    }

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
    int framesUntil(const std::function<bool()>& done, int limit = 600) {
        for (int i = 1; i <= limit; ++i) {
            frames(1);
            if (done()) return i;
        }
        return -1;
    }

    // One finger: each call is delivered at the next frame.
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
    void tap(kapur::Vec2 at) {
        press(at);
        lift(at);
    }
    // A touch that begins at the first point, moves through the others and ends at the last.
    void stroke(const std::vector<kapur::Vec2>& points) {
        press(points.front());
        for (size_t i = 1; i < points.size(); ++i) drag(points[i]);
        lift(points.back());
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
};

}  // namespace canvas_test
