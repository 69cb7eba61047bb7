/*
 * Runs the whole game without a phone, for tests that steer it frame by frame. The constructor
 * plugs recording or in-memory services and, if drawing is on, an off-screen GL context into the
 * engine, then makes the same start-up call as the host. After checking ok(), a caller enters a
 * scene and mixes input with frames; game time moves only in runFrames. The director and the view
 * are shared by the whole process, and each new stage purges the director, so stages must be used
 * one after another.
 */
#include "game_stage.h"

#include <unistd.h>

#include <cmath>
#include <cstdio>
#include <optional>
#include <typeinfo>

#include "host_trace.h"
#include "kapur/application.h"
#include "kapur/assets.h"
#include "kapur/director.h"
#include "kapur/gl_renderer.h"
#include "kapur/headless_context.h"
#include "kapur/layer.h"
#include "kapur/memory_preferences.h"
#include "kapur/recording_sound_engine.h"
#include "kapur/ref.h"
#include "kapur/scene.h"
#include "kapur/services.h"
#include "kapur/texture.h"
#include "kapur/ttf_font.h"
#include "kapur/view.h"
#include "renderer_startup.h"
#include "RunnerHooks.h"

namespace {
// runSeconds multiplies by 60 on its own, so the two must change together.
constexpr double kFrameSeconds = 1.0 / 60.0;
}

// The services point into this struct, which stays at one heap address for the stage's life.
// Members die in reverse order, so the services stay declared after what they point to, and the
// renderer after its context.
struct GameStage::Parts {
    bool drawing = true;
    std::string error;
    runner::HostCallTracer hostCalls;  // host calls go nowhere: no trace sink is installed
    kapur::RecordingSoundEngine sound;
    kapur::MemoryPreferences store;
    kapur::TtfFontRasterizer fonts;
    kapur::HeadlessGlContext gl;
    std::unique_ptr<kapur::GlRenderer> renderer;  // lives in `gl`
    std::optional<kapur::ServiceScope> services;
    long long frame = 0;
};

GameStage::GameStage(Drawing drawing, int pixelWidth, int pixelHeight) : parts_(std::make_unique<Parts>()) {
    Parts& p = *parts_;
    p.drawing = drawing == Drawing::On;
    kapur::setAssetRoot(MENULIS_QUALITY_ASSETS);
    // A scene left by an earlier stage must go before new services are installed.
    kapur::Director::get().purge();
    p.services.emplace(kapur::Services{nullptr, &p.hostCalls, &p.sound, &p.store, &p.fonts, nullptr});
    if (p.drawing) {
        // On failure the game is never started; error() keeps the reason and ok() turns false.
        if (!p.gl.create(pixelWidth, pixelHeight)) {
            p.error = p.gl.error();
            return;
        }
        // Built only now because a renderer needs a live context, which is why the services start
        // without one.
        p.renderer = std::make_unique<kapur::GlRenderer>();
        p.services->setRenderer(p.renderer.get());
    }
    kapur::View::get().setFrameSize(float(pixelWidth), float(pixelHeight));
    entry::surfaceCreated(pixelWidth, pixelHeight);
    if (p.renderer) p.services->setRenderer(p.renderer.get());
}

// The order matters: the context is made current, the services and pooled objects go while the
// renderer still exists, then the renderer while its context does, and the context last.
GameStage::~GameStage() {
    Parts& p = *parts_;
    if (p.renderer) p.gl.makeCurrent();
    p.services.reset();
    kapur::drainAutoreleasePool();
    p.renderer.reset();
    p.gl.destroy();
}

bool GameStage::ok() const { return parts_->error.empty(); }
const std::string& GameStage::error() const { return parts_->error; }

bool GameStage::knowsScene(const std::string& sceneClass) { return findGameScene(sceneClass) != nullptr; }

bool GameStage::enter(const std::string& sceneClass) {
    const SceneEntry* entry = findGameScene(sceneClass);
    // An unknown name leaves the running scene untouched.
    if (!entry) return false;
    kapur::Director& director = kapur::Director::get();
    if (director.hasEnded() || !director.getRunningScene()) {
        // The game ended itself (the farewell): start it again on this scene, as a new launch would.
        director.purge();
        // The purged director needs its renderer again before it runs a scene.
        if (parts_->renderer) director.setRenderer(parts_->renderer.get());
        director.runWithScene(entry->scene());
    } else {
        director.replaceScene(entry->scene());
    }
    // A replacement takes effect at the start of the next frame, so the scene is in place and
    // drawn when this returns.
    runFrames(2);
    return true;
}

std::string GameStage::runningLayer() const {
    const kapur::Scene* scene = kapur::Director::get().getRunningScene();
    if (!scene || scene->getChildren().empty()) return "";
    const kapur::Node& layer = *scene->getChildren()[0];
    // typeid on a reference gives the object's real class, so a menu reads "SceneMenu" and not the
    // base class.
    return kapur::demangledClassName(typeid(layer));
}

// Stops early once the game has ended, so frame() counts only frames really run. Sound advances
// first, so the game sees a tune that ends in this frame as over.
void GameStage::runFrames(long long count) {
    kapur::Director& director = kapur::Director::get();
    for (long long i = 0; i < count && !director.hasEnded(); ++i) {
        ++parts_->frame;
        parts_->sound.advance(kFrameSeconds);
        director.mainLoop(kFrameSeconds);
    }
}

// Rounds to the nearest frame: 0.2 s gives 12 frames, 0.005 s gives none.
void GameStage::runSeconds(double seconds) { runFrames(std::llround(seconds * 60)); }
long long GameStage::frame() const { return parts_->frame; }

void GameStage::down(kapur::Vec2 at, int id) { kapur::Director::get().touchBeganAt(id, at); }
void GameStage::move(kapur::Vec2 at, int id) { kapur::Director::get().touchMovedAt(id, at); }
void GameStage::up(kapur::Vec2 at, int id) { kapur::Director::get().touchEndedAt(id, at); }

// The finger stays down for one frame, so a tap takes two frames in all.
void GameStage::tap(kapur::Vec2 at) {
    down(at);
    runFrames(1);
    up(at);
    runFrames(1);
}

void GameStage::back() { kapur::Director::get().handleBackKey(); }

void GameStage::background() {
    if (kapur::Application* app = kapur::Application::get()) app->applicationDidEnterBackground();
}

void GameStage::foreground() {
    if (kapur::Application* app = kapur::Application::get()) app->applicationWillEnterForeground();
}

// The renderer object and the running scene are kept; only the context beneath them is new. A
// failed re-creation shows in ok(), so check it afterwards.
void GameStage::recreateSurface(int pixelWidth, int pixelHeight) {
    Parts& p = *parts_;
    if (p.drawing) {
        // Every GL name of the old context dies with it, as on a phone whose surface was lost.
        p.gl.destroy();
        if (!p.gl.create(pixelWidth, pixelHeight)) p.error = p.gl.error();
    }
    kapur::View::get().setFrameSize(float(pixelWidth), float(pixelHeight));
    entry::surfaceCreated(pixelWidth, pixelHeight);
}

kapur::RenderStats GameStage::stats() const {
    return parts_->renderer ? parts_->renderer->stats() : kapur::RenderStats{};
}

// Draws without advancing time, so two pictures in a row show the same moment. The image is empty
// when there is no renderer.
kapur::Image GameStage::picture() {
    kapur::Image out;
    if (!parts_->renderer) return out;
    kapur::Director::get().drawScene();
    parts_->renderer->readPixels(out);
    return out;
}

kapur::GlRenderer* GameStage::renderer() { return parts_->renderer.get(); }

long long residentBytes() {
    std::FILE* statm = std::fopen("/proc/self/statm", "r");
    if (!statm) return 0;
    long long pages = 0, resident = 0;
    const int read = std::fscanf(statm, "%lld %lld", &pages, &resident);
    std::fclose(statm);
    // The second field counts pages in memory: 5000 pages of 4096 bytes give 20480000. Zero means
    // the figure could not be read.
    return read == 2 ? resident * sysconf(_SC_PAGESIZE) : 0;
}
