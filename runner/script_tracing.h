// The runner's `solve` and `scribble`: the character the running writing scene has set up,
// traced from the game's own stroke sources (strokes/*.strokes in the assets) as a child would,
// right or wrong. The touches go through the same touch path as a finger's, one sample a frame,
// and the scene judges them; nothing here decides the verdict.
#pragma once
#include <functional>
#include <map>
#include <string>

#include "kapur/types.h"
#include "StrokeFile.h"

namespace kapur {
class Node;
}  // namespace kapur

namespace runner {

enum class ChildTrace {
    Right,     // every stroke along its centre line, in order, from its start marker
    Scribble,  // as many strokes, each shifted well off the letter's body
};

// How the tracer reaches the game; the headless runner passes its own frame loop and touches.
struct TraceDriver {
    // The running scene, looked up afresh before every frame (a `goto` switches at a frame).
    std::function<const kapur::Node*()> runningScene;
    // True while the running scene is about to be replaced or a fade keeps touches from it.
    std::function<bool()> switchingScenes;
    // Touch id 0, delivered at the next frame.
    std::function<void(kapur::Vec2)> down, move, up;
    // Runs one frame; false once the game has ended.
    std::function<bool()> runFrame;
};

// How long `solve` waits for the scene to be ready for a stroke: a scene's opening (word writing
// takes 4 s) and the feedback of the character before (2.75 s) both fit.
constexpr double kReadyWaitSeconds = 8;
// Finger up between two strokes, at most (a fast trace lifts for less).
constexpr int kLiftFrames = 12;

class ScriptTracing {
public:
    // Waits until the running scene's tracing canvas is ready for a stroke, writes a trace line
    // "log solve|scribble SCENE TABLE NUMBER NAME", then traces the strokes that remain of the
    // character (all of them, unless a stroke was drawn by hand before) over `seconds`, lifts
    // included. Returns an empty string, or what went wrong (no character set up, no strokes).
    // A game that ends during the trace is no error.
    std::string trace(ChildTrace kind, double seconds, const TraceDriver& driver);

private:
    // The stroke set of a file under the assets' strokes/, read once; nullptr (and `error`) when
    // it cannot be read.
    const tracer::StrokeSet* strokeSet(const std::string& fileName, std::string& error);

    std::map<std::string, tracer::StrokeSet> strokeSets_;
};

}  // namespace runner
