/*
 * Turns one solve or scribble command into touches on the running game. trace() runs frames until
 * the canvas takes a stroke, finds the stroke file that belongs to the character's table, lays the
 * strokes out as timed touches and plays them through the driver. Each error is found before the
 * first touch goes down, so a failed command leaves no half-drawn stroke behind. The game may end
 * during the wait or the trace, and either way the command simply stops.
 */
#include "script_tracing.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <typeinfo>

#include "RunnerHooks.h"
#include "auto_tracer.h"
#include "kapur/assets.h"
#include "kapur/layer.h"
#include "kapur/node.h"
#include "kapur/trace.h"

namespace runner {
namespace {

constexpr double kFramesPerSecond = 60;

const char* commandName(ChildTrace kind) { return kind == ChildTrace::Right ? "solve" : "scribble"; }

// The game's class name of a scene: that of its layer (the scene node itself is the engine's).
std::string sceneName(const kapur::Node* scene) {
    // typeid on a dereferenced node gives its run-time class. A scene without children has no
    // layer to name it, so it answers with its own class.
    if (!scene) return "no scene";
    const std::vector<kapur::Node*>& children = scene->getChildren();
    return kapur::demangledClassName(children.empty() ? typeid(*scene) : typeid(*children.front()));
}

enum class Readiness { Ready, GameEnded, TimedOut };

// Runs frames until the running scene's canvas waits for a stroke, at most kReadyWaitSeconds.
Readiness waitUntilReady(const TraceDriver& driver, TracingCharacter& character) {
    // 8 s is 480 frames. The check comes before the limit test, so a canvas that is ready at once
    // costs no frame and the state after the 480th frame still counts.
    const long long limit = std::llround(kReadyWaitSeconds * kFramesPerSecond);
    for (long long frame = 0;; ++frame) {
        // The scene switch is asked about first, so that a canvas in a scene about to be replaced
        // is not taken as ready.
        if (!driver.switchingScenes() && characterBeingTraced(driver.runningScene(), character) && character.ready) {
            return Readiness::Ready;
        }
        if (frame == limit) return Readiness::TimedOut;
        if (!driver.runFrame()) return Readiness::GameEnded;
    }
}

// After the wait ran out: what the running scene has, for the script error.
std::string whyNotReady(const TraceDriver& driver) {
    char waited[48];
    std::snprintf(waited, sizeof waited, " (waited %g s)", kReadyWaitSeconds);
    const kapur::Node* scene = driver.runningScene();
    TracingCharacter character;
    if (!characterBeingTraced(scene, character)) {
        return sceneName(scene) + " has no character set up to trace" + waited;
    }
    const std::string which = sceneName(scene) + " has character " + std::to_string(character.number);
    if (character.strokeCount == 0) return which + " set up, which has no strokes in its table" + waited;
    return which + " set up but takes no stroke: a touch is still down or the scene stays frozen" + waited;
}

// Lifts shrink for a fast trace so that they never take most of its time.
int liftFramesFor(double seconds) {
    // A lift takes 8% of the time: 1 s gives 4.8, rounded to 5 frames, and 2.5 s reaches the full
    // 12. The lower bound keeps one frame between strokes even at 0.1 s, where 0.48 would round to
    // none.
    return std::clamp(int(std::lround(seconds * kFramesPerSecond * 0.08)), 1, kLiftFrames);
}

// Plays the touches from `first` on, keeping their frame spacing; the last touch's end is
// delivered before it returns, so that the verdict has come.
void play(const tracer::TouchPath& path, size_t first, const TraceDriver& driver) {
    if (first >= path.size()) return;
    const long long start = path[first].firstFrame;
    long long ran = 0;
    // Runs frames until `frame` (counted from the first touch) is the next one.
    auto reach = [&](long long frame) {
        // The count carries over between calls, so a call runs just the frames still lacking.
        // False means the game has ended, and play() then sends nothing more.
        for (; ran < frame; ++ran) {
            if (!driver.runFrame()) return false;
        }
        return true;
    };
    for (size_t t = first; t < path.size(); ++t) {
        const tracer::Touch& touch = path[t];
        const long long at = touch.firstFrame - start;
        if (!reach(at)) return;
        // Input is handed over before the frame that delivers it. A touch with 3 samples goes down
        // at its frame 0, moves at 1 and 2 and lifts at 3, at the position of the last sample.
        driver.down(touch.samples.front());
        for (size_t s = 1; s < touch.samples.size(); ++s) {
            if (!reach(at + static_cast<long long>(s))) return;
            driver.move(touch.samples[s]);
        }
        if (!reach(at + static_cast<long long>(touch.samples.size()))) return;
        driver.up(touch.samples.back());
    }
    reach(ran + 1);
}

}  // namespace

const tracer::StrokeSet* ScriptTracing::strokeSet(const std::string& fileName, std::string& error) {
    const auto known = strokeSets_.find(fileName);
    if (known != strokeSets_.end()) return &known->second;
    tracer::StrokeSet set;
    const std::string path = kapur::assetPath("strokes/" + fileName);
    if (!tracer::loadStrokeFile(path, set, error)) return nullptr;
    // A std::map leaves its elements in place when others are added, so the pointers handed out
    // stay good as long as this object. A failed load is not stored, so the next command tries the
    // file again.
    return &strokeSets_.emplace(fileName, std::move(set)).first->second;
}

std::string ScriptTracing::trace(ChildTrace kind, double seconds, const TraceDriver& driver) {
    const std::string command = commandName(kind);
    TracingCharacter character;
    switch (waitUntilReady(driver, character)) {
    case Readiness::Ready: break;
    case Readiness::GameEnded: return {};
    case Readiness::TimedOut: return command + ": " + whyNotReady(driver);
    }
    const std::string scene = sceneName(driver.runningScene());
    const WritingSetup* table = writingSetupOf(character.table);
    if (!table) return command + ": " + scene + " traces with a character table the runner does not know";
    std::string error;
    const tracer::StrokeSet* strokes = strokeSet(table->strokeFile, error);
    if (!strokes) return command + ": " + error;
    const tracer::SourceCharacter* source = strokes->find(character.number);
    if (!source) {
        return command + ": " + table->strokeFile + " has no character " + std::to_string(character.number);
    }

    tracer::SceneLayout layout;
    layout.letterPosition = character.position;
    layout.letterScale = character.scale;
    const int strokeCount = int(source->strokes.size());
    tracer::TracePace pace;
    pace.liftFrames = liftFramesFor(seconds);
    // The lifts come out of the time asked for: 2.5 s with 3 strokes loses 2 lifts of 12 frames,
    // 0.4 s, and leaves 2.1 s for drawing. Half the time is kept for drawing at least, so a
    // character with very many strokes may run over.
    pace.secondsPerCharacter =
        std::max(float(seconds) / 2, float(seconds) - float(pace.liftFrames * (strokeCount - 1) / kFramesPerSecond));
    // The time asked for, whatever the letter's length.
    pace.minSpeed = 0;
    pace.maxSpeed = 1e9f;
    pace.displaceEveryStroke = kind == ChildTrace::Scribble;
    const tracer::TouchPath path =
        tracer::traceCharacter(*source, character.table(character.number), strokes->origin, layout,
                               character.panelBox,
                               kind == ChildTrace::Right ? tracer::TraceVariant::CentreLine
                                                         : tracer::TraceVariant::Displaced,
                               pace);
    // play() uses the canvas's stroke number as an index into the path, which holds only if both
    // count the same strokes.
    if (int(path.size()) != character.strokeCount) {
        return command + ": " + table->strokeFile + " gives " + source->name + " " +
               std::to_string(strokeCount) + " strokes, the " + table->name + " table " +
               std::to_string(character.strokeCount);
    }

    kapur::trace("log", command + " " + scene + " " + table->name + " " + std::to_string(character.number) +
                            " " + source->name);
    play(path, size_t(character.nextStroke), driver);
    return {};
}

}  // namespace runner
