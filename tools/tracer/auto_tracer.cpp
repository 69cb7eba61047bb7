/*
 * Builds synthetic touch paths for one character, either a faithful trace or a deliberately faulty
 * one. traceCharacter first makes one polyline per stroke in scene coordinates, from the source
 * strokes or the record's checkpoints, then alters the polylines or their order to suit the
 * variant, and last samples them at one point per frame. Lines stay indexed by the record's stroke
 * number throughout; a separate order list decides which is drawn when.
 */
#include "auto_tracer.h"

#include <algorithm>
#include <cmath>

namespace tracer {

namespace {

using kapur::Vec2;
using Line = std::vector<Vec2>;

float distance(Vec2 a, Vec2 b) { return std::hypot(a.x - b.x, a.y - b.y); }

// Points every `spacing` along a polyline, both ends included.
Line resample(const Line& line, float spacing) {
    Line out;
    if (line.empty()) return out;
    out.push_back(line.front());
    // Distance walked since the last point put out, so the spacing runs on across corners. With
    // spacing 10 and a first segment of 25, points fall at 10 and 20, d ends at 30, carry becomes
    // 25 - 20 = 5, and the next point comes 5 into the next segment. Spacing must be above zero,
    // or the inner loop never ends.
    float carry = 0;
    for (size_t i = 1; i < line.size(); ++i) {
        const Vec2 a = line[i - 1], b = line[i];
        const float seg = distance(a, b);
        // A repeated point would divide by zero below; skipping it leaves carry as it was.
        if (seg <= 0) continue;
        float d = spacing - carry;
        while (d <= seg) {
            out.push_back(a + (b - a) * (d / seg));
            d += spacing;
        }
        carry = seg - (d - spacing);
    }
    if (distance(out.back(), line.back()) > 0.01f) out.push_back(line.back());
    return out;
}

// Shifts every point to the left of the direction of travel.
Line offsetLeft(const Line& line, float amount) {
    Line out;
    for (size_t i = 0; i < line.size(); ++i) {
        const Vec2 before = line[i == 0 ? 0 : i - 1];
        const Vec2 after = line[i + 1 < line.size() ? i + 1 : i];
        Vec2 d = after - before;
        const float len = std::hypot(d.x, d.y);
        // No direction to turn from: a lone point, or neighbours that coincide where the line
        // doubles back. Moving along x still displaces it by the full amount.
        if (len <= 0) {
            out.push_back(line[i] + Vec2{amount, 0});
            continue;
        }
        d = d * (1 / len);
        out.push_back(line[i] + Vec2{-d.y, d.x} * amount);
    }
    return out;
}

Vec2 centre(const kapur::Rect& r) { return {r.x + r.width / 2, r.y + r.height / 2}; }

// Index of the longest line whose stroke has at least minCheckpoints checkpoints, or -1 when none
// has. Starting bestLength at -1 lets a zero-length dot qualify, and a tie goes to the earlier
// stroke.
int longestStroke(const std::vector<Line>& lines, const CharacterRecord& record, int minCheckpoints) {
    int best = -1;
    float bestLength = -1;
    for (int s = 0; s < static_cast<int>(lines.size()); ++s) {
        if (record.checkpointCounts[s] < minCheckpoints) continue;
        const float len = polylineLength(lines[s]);
        if (len > bestLength) {
            best = s;
            bestLength = len;
        }
    }
    return best;
}

}  // namespace

const char* variantName(TraceVariant variant) {
    switch (variant) {
        case TraceVariant::CentreLine: return "centre line";
        case TraceVariant::CheckpointCentres: return "checkpoint centres";
        case TraceVariant::NearMiss: return "near miss";
        case TraceVariant::WrongOrder: return "wrong order";
        case TraceVariant::Backwards: return "backwards";
        case TraceVariant::Displaced: return "displaced";
        case TraceVariant::OffPanel: return "off panel";
    }
    return "?";
}

bool variantApplies(const CharacterRecord& record, TraceVariant variant) {
    if (record.strokeCount < 1) return false;
    if (variant == TraceVariant::WrongOrder) return record.strokeCount >= 2;
    if (variant == TraceVariant::Backwards) {
        for (int s = 0; s < record.strokeCount; ++s) {
            if (record.checkpointCounts[s] >= 2) return true;
        }
        return false;
    }
    return true;
}

Line strokeInScene(const SourceStroke& stroke, Vec2 origin, const SceneLayout& layout) {
    Line out;
    out.reserve(stroke.points.size());
    // With origin (10, 20), scale 0.5 and letterPosition (400, 300), the point (30, 20) lands at
    // (410, 300).
    for (Vec2 p : stroke.points) out.push_back(layout.letterPosition + (p - origin) * layout.letterScale);
    return out;
}

TouchPath traceCharacter(const SourceCharacter& character, const CharacterRecord& record, Vec2 origin,
                         const SceneLayout& layout, const kapur::Rect& panelBox, TraceVariant variant,
                         const TracePace& pace) {
    const int strokes = record.strokeCount;
    if (strokes < 1 || static_cast<int>(character.strokes.size()) != strokes) return {};
    if (!variantApplies(record, variant)) return {};

    std::vector<Line> lines;
    for (int s = 0; s < strokes; ++s) {
        if (variant == TraceVariant::CheckpointCentres) {
            Line line{record.startMarkers[s]};
            for (int c = 0; c < record.checkpointCounts[s]; ++c) line.push_back(centre(record.checkpoints[s][c]));
            lines.push_back(line);
        } else {
            lines.push_back(strokeInScene(character.strokes[s], origin, layout));
        }
    }

    std::vector<int> order(strokes);
    for (int s = 0; s < strokes; ++s) order[s] = s;
    switch (variant) {
        case TraceVariant::WrongOrder:
            std::reverse(order.begin(), order.end());
            break;
        case TraceVariant::Backwards: {
            // variantApplies has already made sure that some stroke has two checkpoints, so s
            // cannot be -1 here.
            const int s = longestStroke(lines, record, 2);
            std::reverse(lines[s].begin(), lines[s].end());
            break;
        }
        case TraceVariant::NearMiss:
            // The lines are already in design points, so the shift must be scaled too: 25 at
            // letter scale 0.5 moves them 12.5.
            for (Line& line : lines) line = offsetLeft(line, pace.nearMiss * layout.letterScale);
            break;
        case TraceVariant::Displaced:
            if (pace.displaceEveryStroke) {
                for (Line& line : lines) line = offsetLeft(line, pace.displacement * layout.letterScale);
            } else {
                const int s = longestStroke(lines, record, 1);
                lines[s] = offsetLeft(lines[s], pace.displacement * layout.letterScale);
            }
            break;
        default:
            break;
    }

    float total = 0;
    for (const Line& line : lines) total += polylineLength(line);
    // At the default pace a total of 1000 gives 400 points per second, about 6.7 per frame; a
    // total of 300 gives 120, which is raised to 150, or 2.5 per frame.
    const float speed = std::clamp(total / pace.secondsPerCharacter, pace.minSpeed, pace.maxSpeed);
    const float spacing = speed / 60;

    TouchPath path;
    int frame = 0;
    for (int s : order) {
        Touch touch;
        touch.firstFrame = frame;
        if (polylineLength(lines[s]) < spacing) {
            touch.samples.assign(pace.tapFrames, lines[s].front());
        } else {
            touch.samples = resample(lines[s], spacing);
        }
        if (variant == TraceVariant::OffPanel && path.empty()) {
            // The finger lands just below the panel and slides onto the stroke's start. Below,
            // not beside: Next and Previous reach over the panel's left and right edges.
            const Vec2 start = touch.samples.front();
            touch.samples.insert(touch.samples.begin(), Vec2{start.x, panelBox.y - 20});
        }
        // Counted after any extra off-panel sample is in: 30 samples and 12 lift frames start the
        // next touch 42 frames later.
        frame += static_cast<int>(touch.samples.size()) + pace.liftFrames;
        path.push_back(std::move(touch));
    }
    return path;
}

}  // namespace tracer
