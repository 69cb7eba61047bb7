/*
 * Turns the line-based text of a strokes file into characters made of flattened centre lines.
 * parseStrokes keeps a current character and a current stroke: "char" and "stroke" open them, and
 * the drawing commands add points to the open stroke, mostly continuing from its last point. The
 * result is built aside and moved to the caller only when the whole text is good, so an error
 * leaves an empty set. loadStrokeFile reads the file, passes its text on and puts the path before
 * any message.
 */
#include "StrokeFile.h"

#include "kapur/file_reading.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <sstream>

namespace tracer {

namespace {

// The generator's flattening steps (art/letters/strokes.py).
constexpr int kCurveSteps = 32;
constexpr int kSpanSteps = 16;
constexpr double kArcDegreesPerStep = 3.0;
constexpr double kPi = 3.14159265358979323846;

struct Point {
    double x, y;
};

kapur::Vec2 toVec(Point p) { return {static_cast<float>(p.x), static_cast<float>(p.y)}; }
Point toPoint(kapur::Vec2 v) { return {v.x, v.y}; }

// Each span is a cubic Hermite curve whose tangent at a point is half the difference of its two
// neighbours. The first point is not added, since the caller's line already ends there. For x
// values 0, 10, 20 the first span has tangents 5 and 10 and passes 4.375 at its middle.
void appendCatmullRom(const std::vector<Point>& pts, std::vector<kapur::Vec2>& out) {
    const size_t n = pts.size();
    for (size_t i = 0; i + 1 < n; ++i) {
        // At either end the missing neighbour is replaced by the end point itself, which halves
        // the tangent there on evenly spaced points.
        const Point p0 = pts[i == 0 ? 0 : i - 1];
        const Point p1 = pts[i];
        const Point p2 = pts[i + 1];
        const Point p3 = pts[i + 2 < n ? i + 2 : n - 1];
        const Point m1{(p2.x - p0.x) / 2, (p2.y - p0.y) / 2};
        const Point m2{(p3.x - p1.x) / 2, (p3.y - p1.y) / 2};
        for (int k = 1; k <= kSpanSteps; ++k) {
            const double t = static_cast<double>(k) / kSpanSteps;
            const double t2 = t * t, t3 = t2 * t;
            const double h00 = 2 * t3 - 3 * t2 + 1, h10 = t3 - 2 * t2 + t;
            const double h01 = -2 * t3 + 3 * t2, h11 = t3 - t2;
            out.push_back(toVec({h00 * p1.x + h10 * m1.x + h01 * p2.x + h11 * m2.x,
                                 h00 * p1.y + h10 * m1.y + h01 * p2.y + h11 * m2.y}));
        }
    }
}

// Reads to the end of the line; no words at all is a success with no values, and the caller checks
// the count.
bool readNumbers(std::istringstream& in, std::vector<double>& values) {
    std::string word;
    while (in >> word) {
        char* end = nullptr;
        const double v = std::strtod(word.c_str(), &end);
        // The whole word must be used up, so "12x" is refused instead of being read as 12.
        if (end == word.c_str() || *end != '\0') return false;
        values.push_back(v);
    }
    return true;
}

}  // namespace

// With duplicate numbers the first in file order wins. The pointer goes into characters and lasts
// only while that vector is unchanged.
const SourceCharacter* StrokeSet::find(int number) const {
    for (const SourceCharacter& c : characters) {
        if (c.number == number) return &c;
    }
    return nullptr;
}

// Zero for an empty line or a single dot. The sum is kept in double so that many short segments
// add up with little rounding.
float polylineLength(const std::vector<kapur::Vec2>& points) {
    double total = 0;
    for (size_t i = 1; i < points.size(); ++i) {
        total += std::hypot(points[i].x - points[i - 1].x, points[i].y - points[i - 1].y);
    }
    return static_cast<float>(total);
}

bool parseStrokes(const std::string& text, StrokeSet& out, std::string& error) {
    StrokeSet result;
    SourceCharacter* character = nullptr;
    SourceStroke* stroke = nullptr;
    std::istringstream lines(text);
    std::string raw;
    int lineNumber = 0;
    // Gives back false so that each check can report and leave in one statement.
    auto fail = [&](const std::string& what) {
        error = "line " + std::to_string(lineNumber) + ": " + what;
        out = StrokeSet{};
        return false;
    };
    while (std::getline(lines, raw)) {
        ++lineNumber;
        // Without a '#', find gives npos and substr keeps the whole line.
        const std::string line = raw.substr(0, raw.find('#'));
        std::istringstream in(line);
        std::string command;
        // Blank and comment-only lines are skipped after being counted, so error messages keep the
        // file's own numbering.
        if (!(in >> command)) continue;

        if (command == "char") {
            SourceCharacter c;
            if (!(in >> c.number >> c.name)) return fail("char NUMBER NAME");
            result.characters.push_back(c);
            // Taken again after each push_back, which may move the elements and leave an older
            // pointer dangling.
            character = &result.characters.back();
            // Otherwise a drawing command before the first "stroke" of this character would add to
            // the previous character's line.
            stroke = nullptr;
            continue;
        }
        if (command == "stroke") {
            if (!character) return fail("stroke outside a char");
            SourceStroke s;
            // The default is the stroke's place in the character, counting strokes without a
            // guide: after one plain stroke and one "noguide", the third gets guide 3.
            s.guide = static_cast<int>(character->strokes.size()) + 1;
            std::string word;
            if (in >> word) {
                if (word == "noguide") {
                    s.guide = 0;
                } else if (word == "guide") {
                    if (!(in >> s.guide) || s.guide < 1) return fail("guide NUMBER");
                    if (in >> word) {
                        if (word != "at" || !(in >> s.guidePosition.x >> s.guidePosition.y)) {
                            return fail("guide NUMBER at X Y");
                        }
                        s.guidePlaced = true;
                    }
                } else {
                    return fail("stroke [guide N [at X Y]] or stroke noguide");
                }
            }
            character->strokes.push_back(s);
            stroke = &character->strokes.back();
            continue;
        }

        std::vector<double> v;
        if (!readNumbers(in, v)) return fail("numbers expected after " + command);
        auto wants = [&](size_t count) { return v.size() == count; };
        // Handled before the check for an open stroke because it belongs to the whole set; a later
        // origin replaces an earlier one.
        if (command == "origin") {
            if (!wants(2)) return fail("origin X Y");
            result.origin = toVec({v[0], v[1]});
            continue;
        }
        if (!stroke) return fail(command + " outside a stroke");
        if (command == "from") {
            if (!wants(2)) return fail("from X Y");
            // Starts the line afresh: points already gathered in this stroke are dropped.
            stroke->points.assign(1, toVec({v[0], v[1]}));
        } else if (command == "arc") {
            if (!wants(6)) return fail("arc CX CY RX RY A0 A1");
            const double cx = v[0], cy = v[1], rx = v[2], ry = v[3], a0 = v[4], a1 = v[5];
            // A sweep of 90 degrees gives 30 steps; one of 10 degrees would give 4 and is raised
            // to 8. The sign of a1 - a0 sets the direction.
            const int steps = std::max(8, static_cast<int>(std::ceil(std::fabs(a1 - a0) / kArcDegreesPerStep)));
            int first = 0;
            if (!stroke->points.empty()) {
                const kapur::Vec2 last = stroke->points.back();
                const double sx = cx + rx * std::cos(a0 * kPi / 180), sy = cy + ry * std::sin(a0 * kPi / 180);
                // An arc starting within half a point of the line's end skips its first point, to
                // avoid a near duplicate; from further away the point is kept and a straight
                // segment joins them.
                first = std::hypot(sx - last.x, sy - last.y) > 0.5 ? 0 : 1;
            }
            for (int k = first; k <= steps; ++k) {
                const double a = (a0 + (a1 - a0) * k / steps) * kPi / 180;
                stroke->points.push_back(toVec({cx + rx * std::cos(a), cy + ry * std::sin(a)}));
            }
        } else {
            if (stroke->points.empty()) return fail(command + " before from");
            // A copy rather than a reference, because the push_back calls below may reallocate the
            // points.
            const Point p0 = toPoint(stroke->points.back());
            if (command == "line") {
                if (!wants(2)) return fail("line X Y");
                stroke->points.push_back(toVec({v[0], v[1]}));
            } else if (command == "curve") {
                if (!wants(6)) return fail("curve X1 Y1 X2 Y2 X Y");
                for (int k = 1; k <= kCurveSteps; ++k) {
                    const double t = static_cast<double>(k) / kCurveSteps, u = 1 - t;
                    // Cubic Bezier weights, 0.125, 0.375, 0.375 and 0.125 at the middle. Starting
                    // at k = 1 leaves out p0, which is already in the line.
                    const double b0 = u * u * u, b1 = 3 * u * u * t, b2 = 3 * u * t * t, b3 = t * t * t;
                    stroke->points.push_back(toVec({b0 * p0.x + b1 * v[0] + b2 * v[2] + b3 * v[4],
                                                    b0 * p0.y + b1 * v[1] + b2 * v[3] + b3 * v[5]}));
                }
            } else if (command == "through") {
                if (v.size() < 2 || v.size() % 2 != 0) return fail("through takes pairs of numbers");
                std::vector<Point> pts{p0};
                for (size_t i = 0; i < v.size(); i += 2) pts.push_back({v[i], v[i + 1]});
                appendCatmullRom(pts, stroke->points);
            } else {
                return fail("unknown command " + command);
            }
        }
    }
    for (const SourceCharacter& c : result.characters) {
        for (const SourceStroke& s : c.strokes) {
            if (s.points.empty()) {
                lineNumber = 0;
                return fail("char " + std::to_string(c.number) + " has a stroke with no points");
            }
        }
    }
    out = std::move(result);
    error.clear();
    return true;
}

bool loadStrokeFile(const std::string& path, StrokeSet& out, std::string& error) {
    std::string text;
    std::string problem;
    if (!kapur::readRegularFile(path, kapur::kMaxStrokeFileBytes, &text, &problem)) {
        // A missing file gives just "cannot open PATH"; other problems are added after a colon.
        error = "cannot open " + path + (problem == "missing" ? "" : ": " + problem);
        out = StrokeSet{};
        return false;
    }
    if (!parseStrokes(text, out, error)) {
        error = path + ": " + error;
        return false;
    }
    return true;
}

}  // namespace tracer
