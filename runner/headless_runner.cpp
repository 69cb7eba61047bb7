/*
 * Plays a script of commands against the game in simulated time and turns the outcome into an exit
 * status. runHeadless reads and parses the script, opens the trace and gives the commands to a
 * HeadlessRunner, which launches the game and passes them one by one to its Engine. The Engine
 * owns the services the game runs on and steps the director a sixtieth of a second per frame, so
 * simulated time moves only when a command runs frames. A GL context is opened only once a picture
 * is asked for. The runner has to be gone before the trace is closed, because its writer uses the
 * same FILE.
 */
#include "headless_runner.h"

#include <cerrno>
#include <cmath>
#include <cstring>
#include <fstream>
#include <iostream>
#include <iterator>
#include <optional>
#include <sstream>

#include "RunnerHooks.h"
#include "frame_trace.h"
#include "host_trace.h"
#include "kapur/application.h"
#include "kapur/director.h"
#include "kapur/file_preferences.h"
#include "kapur/file_reading.h"
#include "kapur/gl_renderer.h"
#include "kapur/headless_context.h"
#include "kapur/image.h"
#include "kapur/ref.h"
#include "kapur/services.h"
#include "kapur/recording_sound_engine.h"
#include "kapur/scene.h"
#include "kapur/texture.h"
#include "kapur/ttf_font.h"
#include "kapur/view.h"
#include "monkey.h"
#include "node_dump.h"
#include "renderer_startup.h"
#include "script_tracing.h"

namespace runner {
namespace {

constexpr double kFrameSeconds = 1.0 / 60.0;

// Rounds to the nearest frame: 0.01 s is 0.6 of a frame and runs one, 0.008 s is 0.48 and runs
// none.
long long framesFor(double seconds) { return std::llround(seconds * 60.0); }

// The point a constant-speed walk along the polyline has reached at `fraction` (0..1) of its
// length.
kapur::Vec2 pointAlong(const std::vector<kapur::Vec2>& points, double fraction) {
    double total = 0;
    for (size_t i = 1; i < points.size(); ++i) {
        const kapur::Vec2 d = points[i] - points[i - 1];
        total += std::hypot(d.x, d.y);
    }
    // A single point, or points that all coincide, have no length to walk. The list itself must
    // not be empty, since back() is taken here.
    if (total <= 0) return points.back();
    double remaining = fraction * total;
    for (size_t i = 1; i < points.size(); ++i) {
        const kapur::Vec2 d = points[i] - points[i - 1];
        const double length = std::hypot(d.x, d.y);
        // For (0,0), (30,0), (30,10) and fraction 0.875 the total is 40 and remaining starts at
        // 35. The first segment uses up 30, then 5 of the second's 10 gives (30,5). The length > 0
        // test keeps a repeated point from dividing by zero.
        if (remaining <= length && length > 0) {
            return points[i - 1] + d * float(remaining / length);
        }
        remaining -= length;
    }
    // Reached when rounding leaves remaining a hair above the last segment's length; the walk then
    // ends on the last point.
    return points.back();
}

// The script's name in "FILE:LINE: message".
std::string shownScriptName(const std::string& scriptFile) {
    return scriptFile == "-" ? "<stdin>" : scriptFile;
}

// The script: a regular file, or standard input ("-"), at most kMaxScriptFileBytes either way
// (an endless input, or --script /dev/zero, is refused instead of read until memory runs out).
// On failure *problem says why.
bool readScript(const std::string& path, std::string& text, std::string* problem) {
    if (path != "-") return kapur::readRegularFile(path, kapur::kMaxScriptFileBytes, &text, problem);
    text.clear();
    char buffer[65536];
    for (;;) {
        const size_t n = std::fread(buffer, 1, sizeof buffer, stdin);
        if (n == 0) break;
        // Tested before the append, so text never grows past the limit; input of exactly that size
        // is still accepted.
        if (text.size() + n > kapur::kMaxScriptFileBytes) {
            *problem = "larger than " + std::to_string(kapur::kMaxScriptFileBytes) + " bytes";
            return false;
        }
        text.append(buffer, n);
    }
    // fread returns 0 both at the end of input and on an error, and only ferror tells them apart.
    if (std::ferror(stdin)) {
        *problem = std::string("cannot be read (") + std::strerror(errno) + ")";
        return false;
    }
    return true;
}


}  // namespace

// All the state of one run. The services are built from pointers to the writer, host tracer,
// sound, preferences and fonts, so those members must stay declared before `services`: members are
// constructed in declaration order, whatever the order of the initializer list.
struct HeadlessRunner::Engine {
    Engine(const ProgramOptions& options, std::FILE* trace, std::FILE* errorStream)
        : settings(options),
          errors(errorStream),
          writer(trace),
          preferences(options.dataDir.empty() ? kapur::FilePreferences::defaultDataFolder()
                                              : options.dataDir),
          services(std::in_place,
                   kapur::Services{&writer, &hostTracer, &sound, &preferences, &fonts, nullptr}) {}

    ~Engine() {
        // The services go first (scenes, then the cached textures: while the renderer that
        // uploaded them can still free them), then the renderer and its context.
        if (renderer) gl.makeCurrent();
        services.reset();
        renderer.reset();
        gl.destroy();
    }

    kapur::Director& director() { return kapur::Director::get(); }
    bool ended() { return director().hasEnded(); }

    // The frame is counted and passed to the writer before sound and director advance, so events
    // traced during the step carry the new frame's time. The loop stops as soon as the game has
    // ended, so `frame` may grow by less than count.
    void runFrames(long long count) {
        for (long long i = 0; i < count && !ended(); ++i) {
            ++frame;
            writer.setFrame(frame);
            sound.advance(kFrameSeconds);
            director().mainLoop(kFrameSeconds);
        }
    }

    void background() {
        if (kapur::Application* app = kapur::Application::get()) app->applicationDidEnterBackground();
    }
    void foreground() {
        if (kapur::Application* app = kapur::Application::get()) app->applicationWillEnterForeground();
    }

    // Touches in design points, delivered at the next frame.
    void touch(CommandKind kind, int id, kapur::Vec2 at) {
        switch (kind) {
        case CommandKind::Down: director().touchBeganAt(id, at); break;
        case CommandKind::Move: director().touchMovedAt(id, at); break;
        case CommandKind::Up: director().touchEndedAt(id, at); break;
        default: break;
        }
    }

    // The touch goes down before the first frame, then each frame is followed by one touch event.
    // With 0.05 s there are 3 frames: down, frame, move to 1/3 of the length, frame, move to 2/3,
    // frame, up at the last point. A shorter time than one frame still runs one, so down and up
    // never fall between the same two frames.
    void path(const ScriptCommand& command) {
        const long long frames = std::max(1LL, framesFor(command.seconds));
        touch(CommandKind::Down, 0, command.points.front());
        for (long long j = 1; j <= frames && !ended(); ++j) {
            runFrames(1);
            if (j < frames) {
                touch(CommandKind::Move, 0, pointAlong(command.points, double(j) / double(frames)));
            } else {
                touch(CommandKind::Up, 0, command.points.back());
            }
        }
    }

    // command.count counts inputs, not steps or frames. The steps of an input can include frames
    // to run, so the simulated time a monkey command takes depends on what the seed produces.
    void monkey(const ScriptCommand& command) {
        MonkeyInputs inputs(command.seed);
        std::vector<MonkeyStep> steps;
        for (int input = 0; input < command.count && !ended(); ++input) {
            inputs.next(steps);
            runMonkeySteps(steps);
        }
    }

    void runMonkeySteps(const std::vector<MonkeyStep>& steps) {
        for (const MonkeyStep& step : steps) {
            // Asked again before each step, because an earlier step of the same input may have
            // ended the game.
            if (ended()) return;
            switch (step.kind) {
            case MonkeyStep::Kind::Frames: runFrames(step.frames); break;
            case MonkeyStep::Kind::Down: touch(CommandKind::Down, step.touchId, step.point); break;
            case MonkeyStep::Kind::Move: touch(CommandKind::Move, step.touchId, step.point); break;
            case MonkeyStep::Kind::Up: touch(CommandKind::Up, step.touchId, step.point); break;
            case MonkeyStep::Kind::Back: director().handleBackKey(); break;
            case MonkeyStep::Kind::Background: background(); break;
            case MonkeyStep::Kind::Foreground: foreground(); break;
            }
        }
    }

    // The renderer start-up call again, as after a lost GL context: the old context and every
    // GL name in it are gone, the host reports the new surface size, then the start-up call.
    void surface(int width, int height) {
        // Without an open context only the size report and the start-up call are repeated, so
        // scripts that take no shots need no GL here either. A failed create is printed but does
        // not change the exit status; the next shot finds the context closed and tries again.
        if (gl.isOpen()) {
            gl.destroy();
            if (!gl.create(width, height)) {
                std::fprintf(errors, "menulis: no GL context after 'surface': %s\n", gl.error().c_str());
            }
        }
        kapur::View::get().setFrameSize(float(width), float(height));
        // The restore steps reach the renderer only while the director has it.
        if (renderer) services->setRenderer(renderer.get());
        // The frame size is set before this call, so start-up code that asks the view already sees
        // the new surface.
        entry::surfaceCreated(width, height);
        services->setRenderer(nullptr);
    }

    bool shot(const std::string& name) {
        const kapur::Size frameSize = kapur::View::get().frameSize();
        const int width = int(frameSize.width), height = int(frameSize.height);
        // The context is opened by the first shot and replaced when its size no longer equals the
        // frame size. The renderer is freed first, with its own context current, since its GL
        // objects belong to that context; a new one is made below.
        if (!gl.isOpen() || gl.pixelWidth() != width || gl.pixelHeight() != height) {
            if (renderer) {
                gl.makeCurrent();
                renderer.reset();
            }
            gl.destroy();
            if (!gl.create(width, height)) {
                std::fprintf(errors, "menulis: shot %s: no GL context: %s\n", name.c_str(),
                             gl.error().c_str());
                return false;
            }
        }
        gl.makeCurrent();
        if (!renderer) renderer = std::make_unique<kapur::GlRenderer>();
        services->setRenderer(renderer.get());
        // Draws the scene as it stands without running a frame: neither `frame` nor the sound
        // moves, so taking a shot does not shift the time of later events.
        director().drawScene();
        kapur::Image picture;
        // The pixels are read before the renderer is withdrawn from the services. Outside shot and
        // surface the services hold no renderer, so ordinary frames run without one.
        const bool read = renderer->readPixels(picture);
        services->setRenderer(nullptr);
        const std::string path = settings.shotsDir + "/" + name + ".png";
        if (!read || !kapur::writePngFile(path, picture)) {
            std::fprintf(errors, "menulis: shot %s: could not write %s\n", name.c_str(), path.c_str());
            return false;
        }
        return true;
    }

    // Emits one "node" event per node, stamped with the current frame; with no running scene it
    // emits nothing.
    void dump() {
        const kapur::Scene* scene = director().getRunningScene();
        if (!scene) return;
        forEachNodeInDrawingOrder(*scene, [](const kapur::Node& node, int depth) {
            kapur::trace("node", describeNode(node, depth));
        });
    }

    // Lends the tracing code this engine's touches and frames through callbacks, all on touch id
    // 0. runFrame returns false once the game has ended, which tells the tracing that no more
    // frames will come.
    void traceCharacter(const ScriptCommand& command) {
        TraceDriver driver;
        driver.runningScene = [this] { return director().getRunningScene(); };
        driver.switchingScenes = [this] { return director().hasPendingScene() || director().isInTransition(); };
        driver.down = [this](kapur::Vec2 at) { touch(CommandKind::Down, 0, at); };
        driver.move = [this](kapur::Vec2 at) { touch(CommandKind::Move, 0, at); };
        driver.up = [this](kapur::Vec2 at) { touch(CommandKind::Up, 0, at); };
        driver.runFrame = [this] {
            runFrames(1);
            return !ended();
        };
        const ChildTrace kind = command.kind == CommandKind::Solve ? ChildTrace::Right : ChildTrace::Scribble;
        const std::string error = tracing.trace(kind, command.seconds, driver);
        // The failure is kept in scriptError and not in execute's result: run() then stops, later
        // commands are skipped, and runHeadless returns 2.
        if (!error.empty()) {
            scriptError = shownScriptName(settings.scriptFile) + ":" + std::to_string(command.line) + ": " + error;
        }
    }

    // False when the command failed in a way the exit status reports (a shot).
    bool execute(const ScriptCommand& command) {
        switch (command.kind) {
        case CommandKind::Wait: runFrames(framesFor(command.seconds)); break;
        case CommandKind::Down:
        case CommandKind::Move:
        case CommandKind::Up: touch(command.kind, command.touchId, command.points.front()); break;
        // One frame runs between down and up so that the game sees them in separate frames. The up
        // waits for the first frame of a later command; a tap at the very end of a script needs a
        // wait after it to take effect.
        case CommandKind::Tap:
            touch(CommandKind::Down, 0, command.points.front());
            runFrames(1);
            touch(CommandKind::Up, 0, command.points.front());
            break;
        case CommandKind::Path: path(command); break;
        case CommandKind::Back: director().handleBackKey(); break;
        case CommandKind::Background: background(); break;
        case CommandKind::Foreground: foreground(); break;
        case CommandKind::Surface: surface(command.width, command.height); break;
        case CommandKind::Shot: return shot(command.name);
        case CommandKind::Dump: dump(); break;
        case CommandKind::Goto:
            if (const SceneEntry* entry = findGameScene(command.name)) director().replaceScene(entry->scene());
            // Between frames nothing else holds on to what the build left unowned; without
            // this, goto after goto with no frame between would keep every scene built.
            kapur::drainAutoreleasePool();
            break;
        case CommandKind::Set:
            // The name is tried as a selection first and becomes a teaching switch only when
            // setSelection refuses it. For a switch any value but 0 means on.
            if (!setSelection(command.name, command.value)) holdTeachingSwitch(command.name, command.value != 0);
            break;
        case CommandKind::Monkey: monkey(command); break;
        case CommandKind::Solve:
        case CommandKind::Scribble: traceCharacter(command); break;
        }
        return true;
    }

    ProgramOptions settings;
    std::FILE* errors;
    FrameTraceWriter writer;
    HostCallTracer hostTracer;
    kapur::RecordingSoundEngine sound;
    kapur::FilePreferences preferences;
    kapur::TtfFontRasterizer fonts;
    kapur::HeadlessGlContext gl;                 // opened by the first shot
    std::unique_ptr<kapur::GlRenderer> renderer;  // lives in `gl`
    // Optional so that the destructor can end the services early, before the renderer and the
    // context.
    std::optional<kapur::ServiceScope> services;
    long long frame = 0;                          // the launch is frame 0
    ScriptTracing tracing;
    std::string scriptError;  // "FILE:LINE: message" of a command that could not run
};

// Simulated time has a calendar too: the progress record's "today" is always this day
// (1 January 2026), so that a run's trace is the same on any date.
constexpr int kHeadlessDay = 20454;

HeadlessRunner::HeadlessRunner(const ProgramOptions& options, std::FILE* trace, std::FILE* errors)
    : engine_(std::make_unique<Engine>(options, trace, errors)) {
    setProgressDay(kHeadlessDay);
}

// A script's `set demo|hint|progress` lasts for its run only.
HeadlessRunner::~HeadlessRunner() { releaseTeachingSwitches(); }

// Must come before the first execute; run() does it itself. Events traced during start-up are
// stamped 0.000.
void HeadlessRunner::launch() {
    engine_->writer.setFrame(0);
    entry::surfaceCreated(engine_->settings.width, engine_->settings.height);
}

// Once the game has ended or a command could not run, further commands are skipped and count as
// successful, so they are not mistaken for failed shots.
bool HeadlessRunner::execute(const ScriptCommand& command) {
    if (engine_->ended() || !engine_->scriptError.empty()) return true;
    return engine_->execute(command);
}

bool HeadlessRunner::hasEnded() const { return engine_->ended(); }

long long HeadlessRunner::frame() const { return engine_->frame; }

const std::string& HeadlessRunner::scriptError() const { return engine_->scriptError; }

// A failed shot is remembered but does not stop the script, so later shots are still attempted.
// The result speaks only of shots; a command that could not run is found in scriptError().
bool HeadlessRunner::run(const std::vector<ScriptCommand>& commands) {
    launch();
    bool allShotsWritten = true;
    for (const ScriptCommand& command : commands) {
        if (hasEnded() || !scriptError().empty()) break;
        if (!execute(command)) allShotsWritten = false;
    }
    return allShotsWritten;
}

// Returns 2 when the script cannot be read or parsed, the trace cannot be opened or a command
// could not run, 1 when a shot or the trace could not be written, and 0 otherwise. If both kinds
// happen, 2 wins.
int runHeadless(const ProgramOptions& options, std::FILE* errors) {
    std::string text;
    std::string problem;
    if (!readScript(options.scriptFile, text, &problem)) {
        std::fprintf(errors, "menulis: cannot read the script '%s': %s\n", shownScriptName(options.scriptFile).c_str(),
                     problem.c_str());
        return 2;
    }
    const std::string shownName = shownScriptName(options.scriptFile);
    const ParsedScript script = parseScript(text, shownName, [](const std::string& name) {
        return findGameScene(name) != nullptr;
    });
    if (!script.ok()) {
        for (const std::string& error : script.errors) std::fprintf(errors, "%s\n", error.c_str());
        return 2;
    }
    std::FILE* trace = stdout;
    if (!options.traceFile.empty()) {
        // Opened only after the script has parsed, because "w" empties an existing file: a script
        // with errors leaves the previous trace untouched.
        trace = std::fopen(options.traceFile.c_str(), "w");
        if (!trace) {
            std::fprintf(errors, "menulis: cannot write the trace '%s'\n", options.traceFile.c_str());
            return 2;
        }
    }
    // A line at a time, so that a run that crashes still leaves its trace up to the crash
    // (main() does the same for standard output).
    if (trace != stdout) std::setvbuf(trace, nullptr, _IOLBF, 0);
    bool ok = false;
    std::string scriptError;
    {
        // The inner block destroys the runner, and with it the scenes and services that hold the
        // trace writer, before finishTrace closes the file. scriptError is copied out because the
        // runner returns only a reference into its engine.
        HeadlessRunner runner(options, trace, errors);
        ok = runner.run(script.commands);
        scriptError = runner.scriptError();
    }
    // Done before either failure is reported, so the file is closed on the early returns too.
    const bool traceWritten = finishTrace(trace, &problem);
    if (!scriptError.empty()) {
        std::fprintf(errors, "%s\n", scriptError.c_str());
        return 2;
    }
    if (!traceWritten) {
        std::fprintf(errors, "menulis: could not write the trace '%s': %s\n",
                     options.traceFile.empty() ? "<stdout>" : options.traceFile.c_str(), problem.c_str());
        return 1;
    }
    return ok ? 0 : 1;
}

}  // namespace runner
