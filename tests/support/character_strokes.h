// The touches that trace a character by its record: each stroke from its start marker through
// its checkpoints' centres.
#pragma once
#include <algorithm>
#include <vector>

#include "CharacterRecord.h"
#include "scene_fixture.h"

namespace test_support {

// Stroke s of `record`, or the same points backwards (which passes its checkpoints in the wrong
// order).
inline std::vector<kapur::Vec2> checkpointStroke(const CharacterRecord& record, int s, bool reversed = false) {
    std::vector<kapur::Vec2> points{record.startMarkers[s]};
    for (int c = 0; c < record.checkpointCounts[s]; ++c) points.push_back(centre(record.checkpoints[s][c]));
    if (reversed) std::reverse(points.begin(), points.end());
    return points;
}

}  // namespace test_support
