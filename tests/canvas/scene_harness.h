// Runs game scenes headless for the tests: the silent sound engine, an in-memory store, a trace
// of what happened, and a small set of stand-in images (written once per test program) so that
// panels, letters and buttons have known sizes whatever the real art looks like.
#pragma once
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include "kapur/assets.h"
#include "kapur/director.h"
#include "kapur/image.h"
#include "kapur/layer.h"
#include "kapur/memory_preferences.h"
#include "kapur/recording_sound_engine.h"
#include "kapur/scene.h"
#include "kapur/texture.h"
#include "kapur/trace.h"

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

// A size x size image, opaque black, with an optional transparent square `hole` in pixels
// (x from the left, y from the top).
inline kapur::Image solidImage(int width, int height, kapur::Rect hole = {}) {
    kapur::Image image;
    image.width = width;
    image.height = height;
    image.pixels.assign(size_t(width) * height * 4, 0);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const bool inHole = x >= hole.x && x < hole.x + hole.width && y >= hole.y && y < hole.y + hole.height;
            if (!inHole) image.pixels[(size_t(y) * width + x) * 4 + 3] = 255;
        }
    }
    return image;
}

// The stand-in art: the panel 800 x 600 (so (112, 84)-(912, 684) at the centre), blank
// letters 400 x 400 ((312, 184)-(712, 584)) with one 4 x 4 transparent hole at the bottom
// middle (design points (510, 184)-(514, 188)), buttons 100 x 100, chooser letters 400 x 400
// (60 x 60 at scale 0.15).
// ctest runs every test in its own process, in parallel: each file is written aside and renamed
// into place, so a reader never meets a half-written one.
inline void writeStandIn(const std::string& path, const kapur::Image& image) {
    const std::string aside = path + "." + std::to_string(getpid());
    if (kapur::writePngFile(aside, image)) std::rename(aside.c_str(), path.c_str());
}

inline const std::string& standInAssets() {
    static const std::string root = [] {
        const std::string folder = MENULIS_CANVAS_TEST_ASSETS;
        const std::string gfx = folder + "/gfx/";
        mkdir(folder.c_str(), 0755);
        mkdir(gfx.c_str(), 0755);
        writeStandIn(gfx + "PanelDrop.png", solidImage(800, 600));
        const kapur::Image blank = solidImage(400, 400, {198, 396, 4, 4});
        const kapur::Image button = solidImage(100, 100);
        for (int n = 1; n <= 26; ++n) {
            writeStandIn(gfx + "HurufBesarBlank" + std::to_string(n) + ".png", blank);
            writeStandIn(gfx + "HurufBesar" + std::to_string(n) + ".png", blank);
            writeStandIn(gfx + "HurufKecil" + std::to_string(n) + ".png", blank);
        }
        // Decoration, start markers and the right and wrong characters: small stand-ins. The
        // stroke guides stay missing on purpose.
        for (const char* name : {"Background", "Serangga1", "Serangga2", "Serangga3", "Serangga4", "Point1",
                                 "Point2", "Point3", "Point4", "CharaBenar", "CharaSalah"}) {
            writeStandIn(gfx + name + ".png", solidImage(8, 8));
        }
        for (const char* name : {"ButtonHome", "ButtonHurufBesar", "ButtonNext", "ButtonPrevious", "ButtonClose"}) {
            writeStandIn(gfx + name + "1.png", button);
            writeStandIn(gfx + name + "2.png", button);
        }
        return folder;
    }();
    return root;
}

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
