// Any bytes as a letter image: decoding gives a well-formed image or an empty one, and the
// mask test and the judge read only inside its pixels, wherever the finger is.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "TracingJudge.h"
#include "kapur/image.h"

namespace {

float readFloat(const uint8_t*& data, size_t& size) {
    int16_t raw = 0;
    if (size >= sizeof raw) {
        std::memcpy(&raw, data, sizeof raw);
        data += sizeof raw;
        size -= sizeof raw;
    }
    return float(raw) / 8.0f;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // The last 16 bytes pick where the finger goes; all of it is the file.
    const uint8_t* points = size > 16 ? data + size - 16 : data;
    size_t pointBytes = size > 16 ? 16 : size;
    const kapur::Image mask = kapur::decodePngBytes(data, size);
    if (!mask.empty() && mask.pixels.size() != size_t(mask.width) * size_t(mask.height) * 4) std::abort();
    if (mask.empty() && !mask.pixels.empty()) std::abort();

    CharacterRecord record;
    record.strokeCount = 1;
    record.checkpointCounts[0] = 2;
    record.checkpoints[0][0] = {0, 0, float(mask.width), float(mask.height)};
    record.checkpoints[0][1] = {0, 0, float(mask.width) / 2, float(mask.height) / 2};
    TracingJudge judge;
    judge.start(record);
    const kapur::Rect everywhere{-4000, -4000, 8000, 8000};
    judge.touchBegan({0, 0}, everywhere);
    while (pointBytes >= 4) {
        const kapur::Vec2 at{readFloat(points, pointBytes), readFloat(points, pointBytes)};
        tapsOnNonTransparent(mask, at);
        judge.sample(at, {0, 0, float(mask.width), float(mask.height)}, at, mask);
    }
    judge.touchEnded();
    return 0;
}
