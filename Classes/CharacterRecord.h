// The tracing data of one character: its strokes, the checkpoint rectangles each stroke must pass
// in order, where the numbered start markers and the stroke guide images stand.
// Units: design points of the scene that shows the character, y up; rectangles are
// {x, y, width, height} with (x, y) the lower-left corner.
#pragma once
#include "kapur/types.h"

struct CharacterRecord {
    static constexpr int kMaxStrokes = 4;      // there are four start-marker sprites
    static constexpr int kMaxCheckpoints = 6;  // per stroke
    static constexpr int kMaxGuides = 4;

    int strokeCount = 0;  // 1-4; 0 for "no character"
    int checkpointCounts[6] = {};
    // Row = stroke, column = checkpoint in tracing order; entries past the counts are unused.
    kapur::Rect checkpoints[6][6] = {};
    kapur::Vec2 startMarkers[4] = {};  // start of stroke s at index s - 1
    // Usually the stroke count; smaller when a stroke (the dot of i and j) has no guide image.
    int guideCount = 0;
    kapur::Vec2 guidePositions[4] = {};  // centre of guide image j at index j - 1
};
