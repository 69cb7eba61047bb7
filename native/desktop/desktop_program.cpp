/*
 * Runs the game in a desktop window from opening to exit and returns the process's exit code. It
 * opens the window first, because the renderer needs its GL context, then builds the services and
 * starts the game through the shared start-up call. Each turn of the loop passes input to the
 * engine, advances it by the measured time and shows the frame. Quitting, or the director ending,
 * stops the loop; the services are then torn down, the window is closed and the trace is finished.
 */
#include "desktop_program.h"

#include <chrono>

#include "frame_trace.h"
#include "host_trace.h"
#include "kapur/application.h"
#include "kapur/back_buffer_age.h"
#include "kapur/desktop_window.h"
#include "kapur/director.h"
#include "kapur/file_preferences.h"
#include "kapur/gl_renderer.h"
#include "kapur/mixer_sound_engine.h"
#include "kapur/services.h"
#include "kapur/ttf_font.h"
#include "kapur/view.h"
#include "renderer_startup.h"
#include "window_input.h"

namespace runner {
namespace {

using Clock = std::chrono::steady_clock;

// The window's input, and the desktop's meaning of going away, coming back and quitting.
class WindowEvents : public entry::WindowInput {
public:
    void onBackground() override {
        if (kapur::Application* app = kapur::Application::get()) app->applicationDidEnterBackground();
    }
    void onForeground() override {
        restartClock = true;  // time spent in the background is not game time
        if (kapur::Application* app = kapur::Application::get()) app->applicationWillEnterForeground();
    }
    void onQuit() override { quit = true; }

    bool quit = false;
    // Starts true so that the first frame advances by 0.0 seconds, leaving out the time spent
    // launching.
    bool restartClock = true;
};

}  // namespace

int runDesktop(const ProgramOptions& options, std::FILE* errors) {
    kapur::DesktopWindow window;
    if (!window.open("Menulis", options.width, options.height, options.fullscreen)) {
        std::fprintf(errors, "menulis: no window: %s\n", window.error().c_str());
        return 1;
    }
    std::FILE* traceFile = nullptr;
    if (!options.traceFile.empty()) {
        traceFile = std::fopen(options.traceFile.c_str(), "w");
        if (!traceFile) {
            std::fprintf(errors, "menulis: cannot write the trace '%s'\n", options.traceFile.c_str());
            return 1;
        }
        // Line buffering hands over each finished line, so a crash loses at most the line being
        // written.
        std::setvbuf(traceFile, nullptr, _IOLBF, 0);
    }
    // The block destroys the renderer while the GL context still exists, and the trace writer
    // before finishTrace takes the file.
    long long frame = 0;
    {
        FrameTraceWriter writer(traceFile);
        HostCallTracer hostCalls(stdout);
        kapur::MixerSoundEngine sound;
        kapur::FilePreferences preferences(
            options.dataDir.empty() ? kapur::FilePreferences::defaultDataFolder() : options.dataDir);
        kapur::TtfFontRasterizer fonts;
        kapur::GlRenderer renderer;
        kapur::SwapChainAge swapChain(renderer);  // a swap chain that keeps its buffers: redraw what changed
        kapur::ServiceScope services(
            {traceFile ? &writer : nullptr, &hostCalls, &sound, &preferences, &fonts, &renderer});
        kapur::Director& director = kapur::Director::get();

        const kapur::DesktopWindow::PixelSize size = window.pixelSize();
        // The services must be in place by now, since this call launches the game.
        entry::surfaceCreated(size.width, size.height);

        WindowEvents events;
        Clock::time_point last = Clock::now();
        while (!events.quit && !director.hasEnded()) {
            window.pollEvents(events);
            // Read after polling, so a return to the foreground zeroes this very frame's step. A
            // quit still lets the current frame finish.
            const Clock::time_point now = Clock::now();
            const double seconds =
                events.restartClock ? 0.0 : std::chrono::duration<double>(now - last).count();
            events.restartClock = false;
            last = now;
            writer.setFrame(++frame);
            swapChain.beforeFrame();
            director.mainLoop(seconds);
            swapChain.afterFrame();
            window.swap();
        }
    }
    window.close();
    std::string problem;
    if (traceFile && !finishTrace(traceFile, &problem)) {
        std::fprintf(errors, "menulis: could not write the trace '%s': %s\n", options.traceFile.c_str(),
                     problem.c_str());
        return 1;
    }
    return 0;
}

}  // namespace runner
