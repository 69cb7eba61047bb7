// A judge of traced characters that applies the tracing canvas's verdict rules without a scene:
// a character is right when, over exactly as many touches as it has strokes, each touch began on
// the writing panel and passed all checkpoint rectangles of its stroke in order, and no sample
// inside the letter image's bounding box lay on a transparent pixel of the blank image.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "CharacterRecord.h"
#include "kapur/types.h"

namespace tracer {

// One touch: began at samples[0], moved through the rest, one sample per frame from firstFrame
// on, ended on the frame after the last sample.
struct Touch {
    int firstFrame = 0;
    std::vector<kapur::Vec2> samples;  // design points
};
using TouchPath = std::vector<Touch>;

// A decoded blank image: RGBA, 4 bytes per pixel, top row first, colour premultiplied (a
// transparent pixel is four zero bytes). Empty (0 x 0) for a file that could not be read.
struct MaskImage {
    int width = 0;   // pixels
    int height = 0;  // pixels
    std::vector<uint8_t> pixels;
    bool empty() const { return width <= 0 || height <= 0 || pixels.empty(); }
};
MaskImage loadMaskPng(const std::string& path);
// Width and height of a PNG from its header; false when the file is missing or not a PNG.
bool readPngSize(const std::string& path, int& width, int& height);

// Where a writing scene shows its panel and letter image.
struct SceneLayout {
    kapur::Vec2 letterPosition;  // centre of the letter image (anchor 0.5)
    float letterScale = 1;
    kapur::Vec2 panelPosition;   // centre of "gfx/PanelDrop.png"
    float panelScale = 1;
    float panelRotation = 0;     // degrees; -90 turns it a quarter anticlockwise
};
SceneLayout uppercaseLayout();    // letter and panel at (512, 384), scale 1
SceneLayout lowercaseLayout();    // the same
SceneLayout wordWritingLayout();  // letter at (512, 315), panel at (513, 316), both scale 0.75
SceneLayout digitLayout();        // letter at (722, 384); panel there, turned -90, scale 0.75

// Axis-aligned bounding box of a sprite of `size` pixels centred at `position`, scaled and turned.
kapur::Rect spriteBox(kapur::Size size, kapur::Vec2 position, float scale, float rotationDegrees);

struct TracingScene {
    kapur::Rect panelBox;        // a stroke must begin inside it
    kapur::Vec2 letterPosition;  // centre of the letter image
    float letterScale = 1;
    const MaskImage* mask = nullptr;  // not owned
};
// The scene of `layout` with the panel's real size (the size of gfx/PanelDrop.png under
// `assetDir`, or 784 x 608 when that file cannot be read) and the given mask.
TracingScene makeTracingScene(const SceneLayout& layout, const std::string& assetDir,
                              const MaskImage* mask);

// The canvas's mask test: `nodePoint` in the letter image's node space (pixels from its
// lower-left corner). False off the image and for an empty mask.
bool onLetter(const MaskImage& mask, kapur::Vec2 nodePoint);

struct Verdict {
    bool right = false;
    int strokesEnded = 0;         // touch ends that counted as strokes
    bool sampleOffLetter = false;  // a judged sample lay on a transparent pixel
    int firstFailedStroke = -1;   // 0-based stroke that missed a checkpoint; -1 when none
};
Verdict judgeTrace(const CharacterRecord& record, const TracingScene& scene, const TouchPath& touches);

}  // namespace tracer
