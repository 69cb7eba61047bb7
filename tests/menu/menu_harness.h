// Runs the menu, the exit question and the farewell headless: the silent sound engine, an
// in-memory store, one trace of sounds, store writes and host calls, and stand-in art of the
// real images' sizes (written once per test program) so that every button can be hit.
#pragma once
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "CustomVar.h"
#include "GlobalVar.h"
#include "MoreAppsVar.h"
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

namespace menu_test {

// Every trace line as "KIND ARGS" ("effect sfx/touch.ogg", "music stop"), and every host call
// as "host METHOD" or "host METHOD ARG".
class Recorder : public kapur::TraceSink, public HostCallListener {
public:
    void traceEvent(const std::string& kind, const std::string& args) override {
        add(args.empty() ? kind : kind + " " + args);
    }
    void hostCall(const char* method, const char* argOrNull) override {
        add(std::string("host ") + method + (argOrNull ? std::string(" ") + argOrNull : ""));
    }
    // The director's frame of the first `line`, or -1.
    long long frameOf(const std::string& line) const {
        auto at = std::find(lines.begin(), lines.end(), line);
        return at == lines.end() ? -1 : (long long)frames[size_t(at - lines.begin())];
    }
    void clear() {
        lines.clear();
        frames.clear();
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
    std::vector<std::string> lines;
    std::vector<uint64_t> frames;  // the director's frame of each line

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

// ctest runs every test in its own process, in parallel: each file is written aside and renamed
// into place, so that no reader meets a half-written one.
inline void writeStandIn(const std::string& path, const kapur::Image& image) {
    const std::string aside = path + "." + std::to_string(getpid());
    if (kapur::writePngFile(aside, image)) std::rename(aside.c_str(), path.c_str());
}

// The stand-in art, written into the build folder once per program: the menu's, exit question's and
// farewell's images at the sizes the art draws them (backgrounds are left missing: nothing may
// depend on them), and the stand-in theme tune from fixtures/.
inline const std::string& standInAssets() {
    static const std::string root = [] {
        const std::string base = MENULIS_MENU_TEST_ASSETS;
        std::filesystem::create_directories(base + "/gfx");
        std::filesystem::create_directories(base + "/sfx");
        std::filesystem::create_directories(base + "/collections/education");
        struct Art {
            const char* name;
            int width, height;
        };
        const Art pairs[] = {
            {"ButtonAngka", 200, 200},   {"ButtonHurufBesar", 200, 200}, {"ButtonHurufKecil", 200, 200},
            {"ButtonNamaBuah", 200, 200}, {"ButtonNamaHewan", 200, 200}, {"ButtonWarna", 200, 200},
            {"ButtonPlay", 280, 280},    {"ButtonForParents", 220, 60},  {"ButtonMusik", 80, 80},
            {"ButtonClose", 100, 100},   {"ButtonNantiSaja", 230, 80},   {"ButtonReview", 300, 100},
        };
        for (const Art& art : pairs) {
            for (const char* state : {"1", "2"})
                writeStandIn(base + "/gfx/" + art.name + state + ".png", opaque(art.width, art.height));
        }
        writeStandIn(base + "/gfx/Title.png", opaque(440, 180));
        writeStandIn(base + "/gfx/PanelDrop.png", opaque(800, 600));
        writeStandIn(base + "/gfx/TextExit.png", opaque(540, 130));
        writeStandIn(base + "/gfx/ZumiraBye.png", opaque(660, 700));
        writeStandIn(base + "/collections/ButtonMore.png", opaque(140, 140));
        for (const char* id : MoreAppsVar::androidPackages)
            writeStandIn(base + "/collections/education/" + id + ".png", opaque(150, 150));
        const std::string tune = base + "/sfx/theme.ogg";
        const std::string aside = tune + "." + std::to_string(getpid());
        std::ifstream source(std::string(MENULIS_MENU_FIXTURES) + "/sfx/theme.ogg", std::ios::binary);
        std::ofstream(aside, std::ios::binary) << source.rdbuf();
        std::rename(aside.c_str(), tune.c_str());
        return base;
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
        setHostCallListener(&trace);
        GlobalVar::interstitialCounter = 0;
        CustomVar::kategoriSelected = 0;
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
    // Frames until `done` holds (at most `limit`); -1 if it never did.
    int framesUntil(const std::function<bool()>& done, int limit = 900) {
        for (int i = 1; i <= limit; ++i) {
            frames(1);
            if (done()) return i;
        }
        return -1;
    }

    // A finger down and up again, each delivered at the next frame.
    void tap(kapur::Vec2 at) {
        kapur::Director::get().touchBeganAt(1, at);
        frames(1);
        kapur::Director::get().touchEndedAt(1, at);
        frames(1);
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
    Recorder trace;
    std::vector<kapur::Ref*> kept;
};

}  // namespace menu_test
