// Reader of the .strokes files (art/letters/*.strokes): every traceable character as centre lines,
// in tracing order, in design points of the scale-1 image centred at the set's origin, y up.
// The syntax is described in art/letters/strokes.py; curves are flattened exactly as the asset
// generator flattens them, so a centre line here lies on the middle of the drawn letter body.
#pragma once
#include <string>
#include <vector>

#include "kapur/types.h"

namespace tracer {

struct SourceStroke {
    int guide = 0;              // guide image number; 0 = no guide (the dot of i and j)
    bool guidePlaced = false;   // true when the file gives the guide's position
    kapur::Vec2 guidePosition;  // only when guidePlaced
    std::vector<kapur::Vec2> points;  // flattened centre line; one point = a dot
};

struct SourceCharacter {
    int number = 0;
    std::string name;
    std::vector<SourceStroke> strokes;
};

struct StrokeSet {
    kapur::Vec2 origin{512, 384};  // design point where every image centre of the set is shown
    std::vector<SourceCharacter> characters;
    // nullptr when the set has no such character.
    const SourceCharacter* find(int number) const;
};

// Parses a whole file's text. On a syntax error returns false, leaves `out` empty and puts
// "line N: what" into `error`.
bool parseStrokes(const std::string& text, StrokeSet& out, std::string& error);
// The same from a file; a missing file is an error too.
bool loadStrokeFile(const std::string& path, StrokeSet& out, std::string& error);

// Length of a centre line in its own units.
float polylineLength(const std::vector<kapur::Vec2>& points);

}  // namespace tracer
