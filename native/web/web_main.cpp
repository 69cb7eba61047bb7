// The game in a browser page: the same SDL2 window and input, GLES2 (WebGL 1) renderer, SDL_mixer
// sound, fonts and preferences store as the desktop program. The browser runs the frames: one
// game frame per animation frame, presented when the callback returns. The page (page.js) owns
// everything outside the canvas; it passes "?trace" on, which writes the headless runner's trace
// lines ("T KIND ARGS", T the game's own clock) to the console.
#include <emscripten.h>
#include <emscripten/html5.h>
#include <emscripten/html5_webgl.h>

#include <cmath>
#include <cstdio>

#include "frame_trace.h"
#include "ink_load.h"
#include "kapur/application.h"
#include "kapur/assets.h"
#include "kapur/desktop_window.h"
#include "kapur/director.h"
#include "kapur/gl_renderer.h"
#include "kapur/mixer_sound_engine.h"
#include "kapur/scene.h"
#include "kapur/services.h"
#include "kapur/ttf_font.h"
#include "kapur/view.h"
#include "renderer_startup.h"
#include "window_input.h"
#include "web_host.h"
#include "web_sound.h"
#include "web_storage.h"

namespace {

// The game is away while the page is hidden (another tab, the phone's home screen) or the
// window has lost the focus; it hears one background call per absence.
class PageEvents : public entry::WindowInput {
public:
    void onBackground() override { setAway(hidden_, true); }
    void onForeground() override { setAway(hidden_, false); }
    void onQuit() override {}

    void setHidden(bool hidden) { setAway(hidden, unfocused_); }
    void restartClock() { restartClock_ = true; }
    bool away() const { return hidden_ || unfocused_; }
    // True once after coming back: the time spent away is not game time.
    bool takeClockRestart() {
        const bool restart = restartClock_;
        restartClock_ = false;
        return restart;
    }

private:
    void setAway(bool hidden, bool unfocused) {
        const bool wasAway = away();
        hidden_ = hidden;
        unfocused_ = unfocused;
        if (away() == wasAway) return;
        kapur::Application* app = kapur::Application::get();
        if (away()) {
            if (app) app->applicationDidEnterBackground();
        } else {
            restartClock_ = true;
            if (app) app->applicationWillEnterForeground();
        }
    }

    bool hidden_ = false;
    bool unfocused_ = false;
    bool restartClock_ = true;
};

// Everything the running game uses; lives as long as the page.
struct Game {
    explicit Game(bool tracing)
        : services({tracing ? &writer : nullptr, &host, &sound, &preferences, &fonts, &renderer}) {}

    runner::FrameTraceWriter writer{stdout};
    web::PageHost host;
    kapur::MixerSoundEngine sound;
    web::BrowserPreferences preferences;
    kapur::TtfFontRasterizer fonts;
    kapur::GlRenderer renderer;
    kapur::ServiceScope services;
    PageEvents events;
    kapur::DesktopWindow* window = nullptr;
    double lastNow = 0;     // ms, the page's clock
    double gameClock = 0;   // s, the sum of the frames' times
    long long frames = 0;
    double gameMs = 0;      // time spent in the game's frames (its own thread's work), ms
    double longestStep = 0;  // s, the longest step of the game's clock in one frame
    bool backAsked = false;  // the page's Back (the Android back gesture)
    // The browser took the WebGL context away (a GPU reset, too many contexts, a tab long in
    // the background): the game holds still until it gives it back.
    bool contextLost = false;
    bool contextRestored = false;
};

Game* g_game = nullptr;

EM_JS(int, pageWantsTrace, (), { return new URLSearchParams(location.search).has('trace') ? 1 : 0; });
EM_JS(void, tellPage, (const char* what), {
    if (Module.menulisPage) Module.menulisPage(UTF8ToString(what));
});

EM_BOOL onVisibility(int, const EmscriptenVisibilityChangeEvent* event, void*) {
    if (g_game) g_game->events.setHidden(event->hidden != 0);
    return EM_FALSE;
}

// Asks the browser to give the context back (it does so only when the loss is prevented).
EM_BOOL onContextLost(int, const void*, void*) {
    if (!g_game) return EM_TRUE;
    g_game->contextLost = true;
    g_game->contextRestored = false;
    std::puts("Menulis: the WebGL context is lost; the game holds still until it comes back");
    return EM_TRUE;
}

EM_BOOL onContextRestored(int, const void*, void*) {
    if (g_game && g_game->contextLost) g_game->contextRestored = true;
    return EM_TRUE;
}

// The restored context has none of the old textures, buffers or shaders: the engine makes
// them again, as after a re-created surface on Android, and the game goes on where it was.
void restoreContext(Game& game) {
    game.contextLost = false;
    game.contextRestored = false;
    const kapur::DesktopWindow::PixelSize size = game.window->pixelSize();
    entry::surfaceCreated(size.width, size.height);
    // The time without a picture is not game time.
    game.events.restartClock();
    std::puts("Menulis: the WebGL context is back; textures and GL objects made again");
}

void frame(void*) {
    Game& game = *g_game;
    game.window->pollEvents(game.events);
    if (game.backAsked) {
        game.backAsked = false;
        game.events.onBack();
    }
    if (game.contextLost) {
        if (!game.contextRestored) return;
        restoreContext(game);
    }
    // Away, the loop only listens for the way back (a hidden page gets no animation frames at
    // all; an unfocused one does).
    if (game.events.away()) return;
    const double now = emscripten_get_now();
    const double seconds = game.events.takeClockRestart() ? 0.0 : (now - game.lastNow) / 1000.0;
    game.lastNow = now;
    game.gameClock += seconds;
    if (seconds > game.longestStep) game.longestStep = seconds;
    game.writer.setFrame(std::llround(game.gameClock * 60.0));
    kapur::Director& director = kapur::Director::get();
    director.mainLoop(seconds);
    game.gameMs += emscripten_get_now() - now;
    web::watchSoundDevice();
    ++game.frames;
    if (game.frames == 1) tellPage("first-frame");
    if (director.hasEnded()) {
        emscripten_cancel_main_loop();
        tellPage("ended");
    }
}

// The canvas's size in CSS pixels, as the page laid it out (SDL then uses that size).
void canvasSize(int& width, int& height) {
    double cssWidth = 1024, cssHeight = 768;
    emscripten_get_element_css_size("#canvas", &cssWidth, &cssHeight);
    width = int(std::lround(cssWidth));
    height = int(std::lround(cssHeight));
    if (width < 1 || height < 1) {
        width = 1024;
        height = 768;
    }
}

// The canvas and its WebGL context, opened before the game's services (the renderer needs it).
kapur::DesktopWindow* g_window = nullptr;

void startGame() {
    kapur::setAssetRoot("/assets");
    int width = 0, height = 0;
    canvasSize(width, height);
    g_window = new kapur::DesktopWindow;
    if (!g_window->open("Menulis", width, height, false)) {
        std::fprintf(stderr, "menulis: no WebGL canvas: %s\n", g_window->error().c_str());
        tellPage("failed");
        return;
    }
    g_game = new Game(pageWantsTrace() != 0);
    Game& game = *g_game;
    game.window = g_window;
    emscripten_set_visibilitychange_callback(nullptr, EM_FALSE, onVisibility);
    emscripten_set_webglcontextlost_callback("#canvas", nullptr, EM_FALSE, onContextLost);
    emscripten_set_webglcontextrestored_callback("#canvas", nullptr, EM_FALSE, onContextRestored);

    const kapur::DesktopWindow::PixelSize size = g_window->pixelSize();
    game.writer.setFrame(0);
    entry::surfaceCreated(size.width, size.height);
    game.lastNow = emscripten_get_now();
    // 0 frames a second: the browser's animation frames drive the loop.
    emscripten_set_main_loop_arg(frame, nullptr, 0, 0);
}

}  // namespace

extern "C" {

// The page's Back; the game hears it in the next frame, like a key.
EMSCRIPTEN_KEEPALIVE void menulis_web_back() {
    if (g_game) g_game->backAsked = true;
}

// For the page and its tests: frames run and the game's clock in seconds.
EMSCRIPTEN_KEEPALIVE double menulis_web_frames() { return g_game ? double(g_game->frames) : 0.0; }
EMSCRIPTEN_KEEPALIVE double menulis_web_clock() { return g_game ? g_game->gameClock : 0.0; }
// The longest step of the game's clock in one frame so far, s: what the page's events may lag
// a runner's at 60 frames a second.
EMSCRIPTEN_KEEPALIVE double menulis_web_longest_step() { return g_game ? g_game->longestStep : 0.0; }
// The time the game's frames took so far, ms: what a frame costs the page's thread.
EMSCRIPTEN_KEEPALIVE double menulis_web_game_ms() { return g_game ? g_game->gameMs : 0.0; }
// The ink on the screen now (dots), for the figures of a writing screen full of ink.
EMSCRIPTEN_KEEPALIVE double menulis_web_ink_dots() {
    kapur::Scene* scene = kapur::Director::get().getRunningScene();
    return g_game && scene ? double(runner::inkDotsUnder(*scene)) : 0.0;
}

// For the figures only: `count` dots of ink on the writing screen at once, as the desktop
// build's ink benchmark puts them. Returns false where the screen has no ink.
EMSCRIPTEN_KEEPALIVE int menulis_web_add_ink(int count) {
    kapur::Scene* scene = kapur::Director::get().getRunningScene();
    return g_game && scene && runner::addInkSpiral(*scene, count) ? 1 : 0;
}

}  // extern "C"

int main() {
    web::loadStoredFolder(startGame);
    return 0;  // the page keeps the program alive; startGame runs once the store is loaded
}
