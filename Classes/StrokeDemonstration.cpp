/*
 * Runs the pencil demonstration as a state machine driven by a timer. play checks and copies a
 * plan, then schedules step, which goes from waiting to drawing, alternates lifting and drawing
 * until the last stroke, and ends with fading; a hint goes from its one stroke directly to fading.
 * drawAlong counts in points of travel, so distance left over at a corner carries into the next
 * segment. stop and finish both remove the timer and reset the nodes, but write different trace
 * lines.
 */
#include "StrokeDemonstration.h"

#include <cmath>
#include <cstdio>

#include "kapur/dot_node.h"
#include "kapur/sprite.h"
#include "kapur/texture.h"
#include "kapur/trace.h"

namespace {

const char* const kPencilImage = "gfx/Pencil.png";
// Where the pencil's point is in its image, as an anchor (fractions from the lower left).
const kapur::Vec2 kPencilPoint{14.0f / 120, 14.0f / 140};
const char* const kTimerKey = "demonstration";

float distance(kapur::Vec2 a, kapur::Vec2 b) { return std::hypot(b.x - a.x, b.y - a.y); }

void traceLine(const std::string& text) { kapur::trace("log", "demo " + text); }

// %g drops trailing zeros, so 200 is written as "200", where std::to_string would give
// "200.000000".
std::string paceText(float pointsPerSecond) {
    char text[32];
    std::snprintf(text, sizeof text, "%g", double(pointsPerSecond));
    return text;
}

}  // namespace

// Opaque, so that the overlapping dots make an even line (see-through ones would bead).
const kapur::Colour4B StrokeDemonstration::kTrailColour{147, 188, 255, 255};
const kapur::Colour4B StrokeDemonstration::kHintColour{242, 84, 91, 255};
const kapur::Colour4B StrokeDemonstration::kFaintColour{222, 219, 230, 255};

StrokeDemonstration* StrokeDemonstration::create() {
    auto* node = new StrokeDemonstration;
    if (!node->init()) {
        delete node;
        return nullptr;
    }
    node->autorelease();
    return node;
}

bool StrokeDemonstration::init() {
    trail_ = kapur::DotNode::create();
    pencil_ = kapur::Sprite::create(kPencilImage);
    // With the anchor on the pencil's point, placePencil puts the tip itself on the stroke, and
    // pencilTip can simply return the node's position.
    pencil_->setAnchorPoint(kPencilPoint);
    pencil_->setVisible(false);
    addChild(trail_);
    addChild(pencil_);
    return true;
}

// The earlier demonstration is taken down before the plan is checked, so a rejected plan still
// ends it and leaves the phase Idle.
void StrokeDemonstration::play(const DemonstrationPlan& plan) {
    unschedule(kTimerKey);
    trail_->clear();
    pencil_->setVisible(false);
    phase_ = Phase::Idle;
    // Written as a negated comparison so that a NaN pace is refused along with zero and negative
    // ones; drawAlong divides by the pace.
    if (plan.strokes.empty() || !(plan.pointsPerSecond > 0)) return;
    // currentLine indexes strokes with this number unchecked. Any negative value counts as no
    // hint.
    if (plan.hintStroke >= int(plan.strokes.size())) return;
    // beginStroke and drawAlong take front() and back() of a line, which need at least one point.
    for (const std::vector<kapur::Vec2>& line : plan.strokes) {
        if (line.empty()) return;
    }
    if (!pencilPrepared_) {
        // The pencil shows a second later: its image goes to the device now, in the frame that
        // sets up the character and uploads the character's own images.
        kapur::TextureCache::get().prepareImages({kPencilImage});
        pencilPrepared_ = true;
    }
    // A copy, because the strokes are read on later frames, when the caller's plan may be gone.
    plan_ = plan;
    phase_ = Phase::Waiting;
    clock_ = 0;
    stroke_ = plan_.hintStroke >= 0 ? plan_.hintStroke : 0;
    schedule(kTimerKey, [this](float dt) { step(dt); }, 0);
}

void StrokeDemonstration::stop() {
    // While waiting, no "start" or "hint" line has been written yet, so a stop then writes no
    // "stop" line either.
    const bool begun = phase_ != Phase::Idle && phase_ != Phase::Waiting;
    unschedule(kTimerKey);
    trail_->clear();
    // A stop in the middle of fading finds the trail and pencil partly transparent; the next play
    // needs them opaque.
    trail_->setOpacity(255);
    pencil_->setVisible(false);
    pencil_->setOpacity(255);
    phase_ = Phase::Idle;
    if (begun) traceLine("stop");
}

kapur::Vec2 StrokeDemonstration::pencilTip() const { return pencil_->getPosition(); }

void StrokeDemonstration::step(float dt) {
    clock_ += dt;
    switch (phase_) {
        case Phase::Idle:
            break;
        case Phase::Waiting:
            if (clock_ < kStartDelay) break;
            if (plan_.hintStroke >= 0) {
                traceLine("hint " + plan_.label + " stroke " + std::to_string(plan_.hintStroke + 1) + " pace " +
                          paceText(plan_.pointsPerSecond));
                // The others stand faint beside it at once, so the child sees where it belongs.
                for (size_t s = 0; s < plan_.strokes.size(); ++s) {
                    if (int(s) == plan_.hintStroke) continue;
                    const std::vector<kapur::Vec2>& line = plan_.strokes[s];
                    trail_->addDot(line.front(), kTrailRadius, kFaintColour);
                    for (size_t i = 1; i < line.size(); ++i) {
                        const float length = distance(line[i - 1], line[i]);
                        // Dots are spread evenly over each segment: a length of 10 gives 2 dots 5
                        // points apart, and one shorter than kTrailSpacing still gets a dot at its
                        // end.
                        const int dots = std::max(1, int(length / kTrailSpacing));
                        for (int k = 1; k <= dots; ++k) {
                            const float t = float(k) / float(dots);
                            trail_->addDot(line[i - 1] + (line[i] - line[i - 1]) * t, kTrailRadius, kFaintColour);
                        }
                    }
                }
            } else {
                traceLine("start " + plan_.label + " strokes " + std::to_string(plan_.strokes.size()) + " pace " +
                          paceText(plan_.pointsPerSecond));
            }
            pencil_->setVisible(true);
            beginStroke(stroke_);
            // The time beyond the delay already counts as drawing.
            drawAlong((clock_ - kStartDelay) * plan_.pointsPerSecond);
            break;
        case Phase::Drawing:
            drawAlong(dt * plan_.pointsPerSecond);
            break;
        case Phase::Lifting: {
            const float t = std::min(1.0f, clock_ / kLiftSeconds);
            placePencil(liftFrom_ + (liftTo_ - liftFrom_) * t);
            if (t >= 1) {
                // Worked out before beginStroke, which sets clock_ to zero. At 0.42 seconds and
                // 200 points a second, the new stroke starts about 4 points along.
                const float beyond = (clock_ - kLiftSeconds) * plan_.pointsPerSecond;
                beginStroke(stroke_ + 1);
                drawAlong(beyond);
            }
            break;
        }
        case Phase::Fading: {
            // Falls from 1 to 0 over kFadeSeconds and is held at 0 when a frame overshoots: at 0.3
            // seconds it is 0.5, an opacity of 128.
            const float left = std::max(0.0f, 1 - clock_ / kFadeSeconds);
            const auto opacity = static_cast<uint8_t>(std::lround(255 * left));
            trail_->setOpacity(opacity);
            pencil_->setOpacity(opacity);
            if (left <= 0) finish();
            break;
        }
    }
}

// The dot laid on the first point is why sinceLastDot_ starts at zero: the next one is due a full
// kTrailSpacing further on.
void StrokeDemonstration::beginStroke(int index) {
    phase_ = Phase::Drawing;
    stroke_ = index;
    clock_ = 0;
    segment_ = 0;
    alongSegment_ = 0;
    sinceLastDot_ = 0;
    traceLine("stroke " + std::to_string(index + 1));
    const std::vector<kapur::Vec2>& line = currentLine();
    placePencil(line.front());
    trail_->addDot(line.front(), kTrailRadius, plan_.hintStroke >= 0 ? kHintColour : kTrailColour);
}

void StrokeDemonstration::drawAlong(float budget) {
    const std::vector<kapur::Vec2>& line = currentLine();
    const kapur::Colour4B colour = plan_.hintStroke >= 0 ? kHintColour : kTrailColour;
    // One frame may cross several short segments. A line of a single point has none, so the loop
    // is skipped and the stroke ends at once as a dot.
    while (budget > 0 && segment_ + 1 < line.size()) {
        const kapur::Vec2 a = line[segment_];
        const kapur::Vec2 b = line[segment_ + 1];
        const float length = distance(a, b);
        const float room = length - alongSegment_;
        const float advance = std::min(budget, room);
        // A dot every kTrailSpacing points of the way, wherever a frame ends.
        if (length > 0) {
            const float to = alongSegment_ + advance;
            // Spacing carries over corners. With 3 points drawn since the last dot, a segment of
            // 10 gets dots at 1, 5 and 9, and sinceLastDot_ becomes 1 for the next segment.
            float next = alongSegment_ + (kTrailSpacing - sinceLastDot_);
            for (; next <= to; next += kTrailSpacing) trail_->addDot(a + (b - a) * (next / length), kTrailRadius, colour);
            sinceLastDot_ = to - (next - kTrailSpacing);
        }
        alongSegment_ += advance;
        budget -= advance;
        // Repeated points make a segment of length zero, which would divide by zero here; it uses
        // no budget and is passed over.
        placePencil(length > 0 ? a + (b - a) * (alongSegment_ / length) : b);
        if (alongSegment_ >= length) {
            ++segment_;
            alongSegment_ = 0;
        }
    }
    if (segment_ + 1 < line.size()) return;

    // The end of this stroke.
    trail_->addDot(line.back(), kTrailRadius, colour);
    placePencil(line.back());
    // A hint ends after its own stroke, even when others follow it in the plan.
    const bool more = plan_.hintStroke < 0 && stroke_ + 1 < int(plan_.strokes.size());
    if (!more) {
        beginFading();
        return;
    }
    phase_ = Phase::Lifting;
    // Leftover distance becomes time already spent in the air: 10 points at 200 a second start the
    // lift at 0.05 seconds.
    clock_ = budget / plan_.pointsPerSecond;
    liftFrom_ = line.back();
    liftTo_ = plan_.strokes[size_t(stroke_) + 1].front();
}

void StrokeDemonstration::beginFading() {
    phase_ = Phase::Fading;
    clock_ = 0;
}

void StrokeDemonstration::finish() {
    unschedule(kTimerKey);
    trail_->clear();
    trail_->setOpacity(255);
    pencil_->setVisible(false);
    pencil_->setOpacity(255);
    phase_ = Phase::Idle;
    traceLine("end");
}

void StrokeDemonstration::placePencil(kapur::Vec2 at) { pencil_->setPosition(at); }
