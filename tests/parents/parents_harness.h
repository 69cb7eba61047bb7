// Runs the parents' gate, the settings, the usage report and the more-apps strip headless on
// the built art (so every button and icon has its real size): the silent sound engine, an
// in-memory store, and one list of sounds, store writes, log lines and host calls.
#pragma once
#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "host_bridge.h"
#include "kapur/assets.h"
#include "kapur/director.h"
#include "kapur/layer.h"
#include "kapur/memory_preferences.h"
#include "kapur/recording_sound_engine.h"
#include "kapur/scene.h"
#include "kapur/texture.h"
#include "kapur/trace.h"

namespace parents_test {

// Every trace line as "KIND ARGS" ("effect sfx/touch.ogg", "log ClipNode::setScale 1.000000"),
// and every host call as "host METHOD" or "host METHOD ARG".
class Recorder : public kapur::TraceSink, public HostCallListener {
public:
    void traceEvent(const std::string& kind, const std::string& args) override {
        lines.push_back(args.empty() ? kind : kind + " " + args);
    }
    void hostCall(const char* method, const char* argOrNull) override {
        lines.push_back(std::string("host ") + method + (argOrNull ? std::string(" ") + argOrNull : ""));
    }
    int count(const std::string& line) const { return int(std::count(lines.begin(), lines.end(), line)); }
    bool has(const std::string& line) const { return count(line) > 0; }
    // Lines that start with `prefix`, in order.
    std::vector<std::string> starting(const std::string& prefix) const {
        std::vector<std::string> out;
        for (const std::string& line : lines)
            if (line.compare(0, prefix.size(), prefix) == 0) out.push_back(line);
        return out;
    }
    void clear() { lines.clear(); }
    std::vector<std::string> lines;
};

constexpr double kFrame = 1.0 / 60.0;

class SceneTest : public ::testing::Test {
protected:
    void SetUp() override {
        kapur::Director::get().purge();
        kapur::setAssetRoot(MENULIS_ASSET_DIR);
        kapur::setSoundEngine(&sound);
        kapur::setPreferences(&store);
        kapur::setTraceSink(&trace);
        setHostCallListener(&trace);
    }
    void TearDown() override {
        for (kapur::Ref* ref : kept) ref->release();
        kapur::Director::get().purge();
        kapur::TextureCache::shared().removeAll();
        setHostCallListener(nullptr);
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

    // One finger (id 1); each event is delivered at the next frame.
    void press(kapur::Vec2 at) {
        kapur::Director::get().touchBeganAt(1, at);
        frames(1);
    }
    void drag(kapur::Vec2 to) {
        kapur::Director::get().touchMovedAt(1, to);
        frames(1);
    }
    void lift(kapur::Vec2 at) {
        kapur::Director::get().touchEndedAt(1, at);
        frames(1);
    }
    void tap(kapur::Vec2 at) {
        press(at);
        lift(at);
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

    // Runs a fresh T as the first scene, kept alive for the test; `settle` seconds later.
    template <class T>
    T* open(double settle) {
        run(T::scene());
        T* layer = runningLayer<T>();
        if (!layer) return nullptr;
        keep(layer);
        seconds(settle);
        return layer;
    }

    kapur::RecordingSoundEngine sound;
    kapur::MemoryPreferences store;
    Recorder trace;
    std::vector<kapur::Ref*> kept;
};

inline bool near(kapur::Vec2 a, kapur::Vec2 b, float tolerance = 0.5f) {
    return std::abs(a.x - b.x) <= tolerance && std::abs(a.y - b.y) <= tolerance;
}

}  // namespace parents_test
