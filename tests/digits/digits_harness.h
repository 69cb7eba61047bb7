// Runs digit writing and the phone-keypad play headless: the silent sound engine, an in-memory
// store, one trace of sounds, scene switches and host calls, and stand-in art at the real
// images' sizes (so anchors, keys and the panel behave as with the real art) whose digit images
// are opaque all over, so a trace is judged by its checkpoints alone.
#pragma once
#include <stdlib.h>
#include <sys/stat.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "CharacterRecord.h"
#include "CustomVar.h"
#include "host_bridge.h"
#include "kapur/assets.h"
#include "kapur/director.h"
#include "kapur/image.h"
#include "kapur/layer.h"
#include "kapur/memory_preferences.h"
#include "kapur/recording_sound_engine.h"
#include "kapur/scene.h"
#include "kapur/texture.h"
#include "kapur/trace.h"

namespace digits_test {

// Every trace line as "KIND ARGS" ("effect sfx/touch.ogg", "scene SceneMenu") and every host
// call as "host METHOD [ARG]", each with the director's frame it happened in.
class Recorder : public kapur::TraceSink, public HostCallListener {
public:
    void traceEvent(const std::string& kind, const std::string& args) override {
        add(args.empty() ? kind : kind + " " + args);
    }
    void hostCall(const char* method, const char* argOrNull) override {
        add(std::string("host ") + method + (argOrNull ? std::string(" ") + argOrNull : ""));
    }
    int count(const std::string& line) const { return int(std::count(lines.begin(), lines.end(), line)); }
    bool has(const std::string& line) const { return count(line) > 0; }
    // The frame of the first `line` at or after `fromFrame`, or -1.
    long long frameOf(const std::string& line, uint64_t fromFrame = 0) const {
        for (size_t i = 0; i < lines.size(); ++i)
            if (lines[i] == line && frames[i] >= fromFrame) return (long long)frames[i];
        return -1;
    }
    // The frame of the last `line`, or -1.
    long long lastFrameOf(const std::string& line) const {
        for (size_t i = lines.size(); i-- > 0;)
            if (lines[i] == line) return (long long)frames[i];
        return -1;
    }
    void clear() {
        lines.clear();
        frames.clear();
    }
    std::vector<std::string> lines;
    std::vector<uint64_t> frames;

private:
    void add(std::string line) {
        lines.push_back(std::move(line));
        frames.push_back(kapur::Director::get().frameIndex());
    }
};

inline kapur::Image opaque(int width, int height) {
    kapur::Image image;
    image.width = width;
    image.height = height;
    image.pixels.assign(size_t(width) * height * 4, 255);
    return image;
}

inline const std::string& standInAssets() {
    static const std::string root = [] {
        char folder[] = "/tmp/digits-assets-XXXXXX";
        if (!mkdtemp(folder)) return std::string("/nonexistent");
        const std::string gfx = std::string(folder) + "/gfx/";
        mkdir(gfx.c_str(), 0755);
        struct Art {
            std::string name;
            int width, height;
        };
        std::vector<Art> art = {
            {"PanelDrop", 720, 560},   {"HPBadan", 300, 500},        {"HPDasi", 76, 44},
            {"HPTelingaKanan", 80, 84}, {"HPTelingaKiri", 80, 84},   {"HPTanganKanan", 84, 118},
            {"HPTanganKiri", 84, 118},  {"HpKakiKanan", 60, 98},     {"HpKakiKiri", 60, 98},
            {"AnimasiSetHP", 540, 540}, {"ButtonHome1", 110, 110},   {"ButtonHome2", 110, 110},
            {"ButtonClose1", 100, 100}, {"ButtonClose2", 100, 100},
        };
        for (int d = 0; d <= 9; ++d) {
            art.push_back({"AngkaBlank" + std::to_string(d), 400, 460});
            for (const char* state : {"", "A", "B"}) art.push_back({"Button" + std::to_string(d) + state, 78, 42});
        }
        for (const char* name : {"ButtonBintang", "ButtonBintangA", "ButtonBintangB", "ButtonPagar", "ButtonPagarA",
                                 "ButtonPagarB", "ButtonUpA", "ButtonUpB", "ButtonDownA", "ButtonDownB", "ButtonCall",
                                 "ButtonCallA", "ButtonStop", "ButtonStopA"}) {
            art.push_back({name, 78, 42});
        }
        for (int n = 1; n <= 4; ++n) {
            art.push_back({"Nada" + std::to_string(n), 48, 64});
            art.push_back({"Point" + std::to_string(n), 56, 56});
            art.push_back({"Serangga" + std::to_string(n), 8, 8});
        }
        for (const char* colour : {"Biru", "Hijau", "Kuning", "Merah", "Putih"}) {
            art.push_back({std::string("Partikel") + colour, 26, 16});
        }
        for (const char* name : {"Background", "CharaBenar", "CharaSalah"}) art.push_back({name, 8, 8});
        for (const Art& a : art) kapur::writePngFile(gfx + a.name + ".png", opaque(a.width, a.height));
        return std::string(folder);
    }();
    return root;
}

constexpr double kFrame = 1.0 / 60.0;
// Between two events the engine may count the frame that started an action as its first step.
constexpr double kOneFrame = 1.0 / 60.0 + 1e-9;

inline kapur::Vec2 centre(const kapur::Rect& r) { return {r.x + r.width / 2, r.y + r.height / 2}; }

class SceneTest : public ::testing::Test {
protected:
    void SetUp() override {
        kapur::Director::get().purge();
        kapur::setAssetRoot(standInAssets());
        kapur::setSoundEngine(&sound);
        kapur::setPreferences(&store);
        kapur::setTraceSink(&trace);
        setHostCallListener(&trace);
    }
    void TearDown() override {
        kapur::Director::get().purge();
        kapur::TextureCache::shared().removeAll();
        setHostCallListener(nullptr);
        kapur::setTraceSink(nullptr);
        kapur::setPreferences(nullptr);
        kapur::setSoundEngine(nullptr);
    }

    // The scene is built in this call (frame 0 of the run); its actions first move next frame.
    void run(kapur::Scene* scene) {
        kapur::Director::get().runWithScene(scene);
        built = kapur::Director::get().frameIndex();
    }
    void frames(int n) {
        for (int i = 0; i < n; ++i) {
            kapur::Director::get().mainLoop(kFrame);
            sound.advance(kFrame);
        }
    }
    void seconds(double s) { frames(int(std::lround(s * 60))); }
    // Runs frames until `seconds` after the build.
    void until(double s) {
        while (double(kapur::Director::get().frameIndex() - built) < s * 60 - 1e-9) frames(1);
    }
    // Seconds after the build at the end of the frame that traced an event of frame `frame`
    // (the trace carries the number of the frame being run).
    double sinceBuild(long long frame) const { return double(frame + 1 - (long long)built) / 60.0; }
    double now() const { return double(kapur::Director::get().frameIndex() - built) / 60.0; }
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
    void tap(kapur::Vec2 at, int id = 1) {
        press(at, id);
        lift(at, id);
    }
    void stroke(const std::vector<kapur::Vec2>& points) {
        press(points.front());
        for (size_t i = 1; i < points.size(); ++i) drag(points[i]);
        lift(points.back());
    }
    // Stroke s of `record` from its start marker through its checkpoint centres, or backwards.
    static std::vector<kapur::Vec2> strokeOf(const CharacterRecord& record, int s, bool reversed = false) {
        std::vector<kapur::Vec2> points{record.startMarkers[s]};
        for (int c = 0; c < record.checkpointCounts[s]; ++c) points.push_back(centre(record.checkpoints[s][c]));
        if (reversed) std::reverse(points.begin(), points.end());
        return points;
    }
    void traceCharacter(const CharacterRecord& record, bool right) {
        for (int s = 0; s < record.strokeCount; ++s) stroke(strokeOf(record, s, !right));
    }

    template <class T>
    T* runningLayer() const {
        kapur::Scene* scene = kapur::Director::get().getRunningScene();
        if (!scene || scene->getChildren().empty()) return nullptr;
        return dynamic_cast<T*>(scene->getChildren().front());
    }

    kapur::RecordingSoundEngine sound;
    kapur::MemoryPreferences store;
    Recorder trace;
    uint64_t built = 0;
};

}  // namespace digits_test
