// The stroke demonstration: a pencil that draws a character's strokes one by one along their
// centre lines, in order, each from its start, at a child's pace, leaving a soft trail that
// fades when it is done. As a hint it draws only the stroke that went wrong, slowly, with the
// other strokes faint beside it.
//
// It takes no input and changes nothing of the tracing: the canvas stops it at the first touch,
// and then nothing of it is left on the screen. It writes trace lines "log demo ...":
//   demo start TABLE NUMBER NAME strokes N pace P   the pencil begins (P in points a second)
//   demo hint TABLE NUMBER NAME stroke K pace P     the same as a hint on stroke K (1-based)
//   demo stroke K                                   the pencil begins stroke K
//   demo end                                        drawn, and the trail has faded
//   demo stop                                       stopped before its end (a touch, a closing)
//
// Ownership: created with create() and added to a scene's layer, which owns it; its pencil and
// trail are its own children. The trail holds one dot per few points of the character's
// strokes, cleared at every play and stop.
#pragma once
#include <string>
#include <vector>

#include "kapur/node.h"
#include "kapur/types.h"

namespace kapur {
class DotNode;
class Sprite;
}  // namespace kapur

struct DemonstrationPlan {
    std::vector<std::vector<kapur::Vec2>> strokes;  // in the parent's space (design points)
    int hintStroke = -1;        // 0-based stroke to show alone; -1 shows every stroke in order
    float pointsPerSecond = 0;  // the pencil's speed along a stroke
    std::string label;          // "TABLE NUMBER NAME" for the trace lines
};

class StrokeDemonstration : public kapur::Node {
public:
    // A child's pace: a capital letter's stem of 356 points in under two seconds.
    static constexpr float kPointsPerSecond = 200;
    // The hint's one stroke, slowly.
    static constexpr float kHintPointsPerSecond = 110;
    // After two wrong verdicts in a row on the same character, both paces times this.
    static constexpr float kSlowerFactor = 0.6f;
    // From the set-up of the character, so that its name is heard first.
    static constexpr float kStartDelay = 1.0f;
    // The pencil in the air from the end of one stroke to the start of the next.
    static constexpr float kLiftSeconds = 0.4f;
    // The trail fading away after the last stroke.
    static constexpr float kFadeSeconds = 0.6f;
    // Trail dots: one every few points along the stroke, well inside the child's ink width.
    static constexpr float kTrailSpacing = 4;
    static constexpr float kTrailRadius = 13;
    static const kapur::Colour4B kTrailColour;   // the strokes being shown
    static const kapur::Colour4B kHintColour;    // the hint's stroke
    static const kapur::Colour4B kFaintColour;   // the other strokes of a hint

    enum class Phase {
        Idle,     // nothing on the screen
        Waiting,  // the name is being spoken; nothing shown yet
        Drawing,  // the pencil draws stroke `stroke()`
        Lifting,  // the pencil moves to the start of the next stroke
        Fading,   // everything drawn, the trail and the pencil fade
    };

    static StrokeDemonstration* create();
    bool init() override;

    // Starts the plan after kStartDelay; a plan without strokes or pace does nothing. Replaces a
    // demonstration that is still playing (without a "demo stop" line).
    void play(const DemonstrationPlan& plan);
    // Ends it at once with nothing left on the screen; "demo stop" when it had begun.
    void stop();

    Phase phase() const { return phase_; }
    bool isPlaying() const { return phase_ != Phase::Idle; }
    int stroke() const { return stroke_; }  // 0-based stroke drawn or next
    const DemonstrationPlan& plan() const { return plan_; }
    kapur::Vec2 pencilTip() const;  // the pencil's point, in the parent's space
    kapur::Sprite* pencil() const { return pencil_; }
    kapur::DotNode* trail() const { return trail_; }

    std::string describeKind() const override { return "StrokeDemonstration"; }

private:
    void step(float dt);
    void beginStroke(int index);
    void beginFading();
    void finish();
    // Moves the pencil `distance` points along the current stroke, laying trail dots.
    void drawAlong(float distance);
    void placePencil(kapur::Vec2 at);
    const std::vector<kapur::Vec2>& currentLine() const { return plan_.strokes[size_t(stroke_)]; }

    DemonstrationPlan plan_;
    kapur::Sprite* pencil_ = nullptr;
    kapur::DotNode* trail_ = nullptr;
    Phase phase_ = Phase::Idle;
    bool pencilPrepared_ = false;
    int stroke_ = 0;
    float clock_ = 0;            // seconds into the current phase
    size_t segment_ = 0;         // segment of the current line the pencil is on
    float alongSegment_ = 0;     // points into that segment
    float sinceLastDot_ = 0;     // points drawn since the last trail dot
    kapur::Vec2 liftFrom_, liftTo_;
};
