/*
 * Judges a character as a small state machine: start() copies the record and resets it, sample()
 * advances through the checkpoints of the current stroke, and touchEnded() closes that stroke and
 * moves to the next. A mistake in any stroke sets a flag that lasts until the next start(), so the
 * verdict comes only with the last stroke.
 */
#include "TracingJudge.h"

#include <algorithm>

#include "kapur/log.h"

bool isZeroPixel(const uint8_t* pixel) {
    return pixel[0] == 0 && pixel[1] == 0 && pixel[2] == 0 && pixel[3] == 0;
}

bool tapsOnNonTransparent(const kapur::Image& mask, kapur::Vec2 point) {
    if (mask.empty()) return false;
    const float width = float(mask.width);
    const float height = float(mask.height);
    // Written so that a NaN point fails too.
    if (!(point.x >= 0 && point.x <= width && point.y >= 0 && point.y <= height)) return false;

    // Rows are stored from the top; the modulo folds the far borders (y = 0, x = W) back in.
    const unsigned row = unsigned(height - point.y) % unsigned(mask.height);
    const unsigned column = unsigned(point.x) % unsigned(mask.width);
    // Four bytes per pixel. In a mask 100 wide and 50 high, point (10, 20) gives row 30, column
    // 10, index 3010 and byte 12040; the corner (100, 0) wraps to row 0, column 0.
    const size_t index = size_t(mask.width) * row + column;
    if (index * 4 + 3 >= mask.pixels.size()) {
        kapur::log("index is bigger than image size.");
        return false;
    }
    return !isZeroPixel(&mask.pixels[index * 4]);
}

void TracingJudge::start(const CharacterRecord& record) {
    record_ = record;
    // With the counts clamped, an index below its count stays inside the record's arrays, which
    // sample() and touchEnded() rely on.
    record_.strokeCount = std::clamp(record_.strokeCount, 0, CharacterRecord::kMaxStrokes);
    record_.guideCount = std::clamp(record_.guideCount, 0, CharacterRecord::kMaxGuides);
    for (int& count : record_.checkpointCounts) count = std::clamp(count, 0, CharacterRecord::kMaxCheckpoints);
    wrong_ = false;
    firstWrongStroke_ = -1;
    strokeIndex_ = 0;
    checkpointIndex_ = 0;
}

bool TracingJudge::touchBegan(kapur::Vec2 location, const kapur::Rect& panelBox) {
    if (!panelBox.contains(location)) return false;
    touching_ = true;
    return true;
}

bool TracingJudge::sample(kapur::Vec2 location, const kapur::Rect& letterBox, kapur::Vec2 inLetter,
                          const kapur::Image& mask) {
    if (!mask.empty() && letterBox.contains(location) && !tapsOnNonTransparent(mask, inLetter)) {
        // Only the first mistake is recorded. strokeIndex_ equals strokeCount once all strokes
        // have ended, so the minimum names the last stroke then, and gives -1 for a record with no
        // strokes.
        if (!wrong_) firstWrongStroke_ = std::min(strokeIndex_, record_.strokeCount - 1);
        wrong_ = true;
    }
    if (strokeIndex_ >= record_.strokeCount) return false;
    // Only the next expected checkpoint counts: one per sample at most, none out of order.
    if (checkpointIndex_ < record_.checkpointCounts[strokeIndex_] &&
        record_.checkpoints[strokeIndex_][checkpointIndex_].contains(location)) {
        ++checkpointIndex_;
        return true;
    }
    return false;
}

StrokeEnd TracingJudge::touchEnded() {
    touching_ = false;
    if (strokeIndex_ >= record_.strokeCount) return StrokeEnd::Ignored;
    // A stroke lifted after 4 of 5 checkpoints makes the character wrong; a stroke with no
    // checkpoints passes here.
    if (checkpointIndex_ != record_.checkpointCounts[strokeIndex_]) {
        if (!wrong_) firstWrongStroke_ = strokeIndex_;
        wrong_ = true;
    }
    checkpointIndex_ = 0;
    ++strokeIndex_;
    if (strokeIndex_ < record_.strokeCount) return StrokeEnd::NextStroke;
    // A miss in stroke 1 of 3 still answers NextStroke twice, then Wrong.
    return wrong_ ? StrokeEnd::Wrong : StrokeEnd::Right;
}
